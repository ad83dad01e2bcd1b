#include "reports/data_sheet_command.h"

#include "core/part_kinds.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/part_kind.h"
#include "page_formulas/spline_calculation.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "reports/bevel_data_sheet.h"
#include "reports/spline_data_sheet.h"
#include "reports/spur_data_sheet.h"
#include "session/written_files.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

constexpr const char* kValueFormat = "0.0000";

std::optional<DataSheetTable> SpurDataSheet(Program& program) {
  if (program.optionValues.KeepPinValues != forms::kChecked) CalcPinDiameters(program);
  return BuildSpurSheet(program.design.spur, program.design.units, SpurSheetInputsOf(program));
}

std::optional<DataSheetTable> BevelDataSheet(Program& program) {
  return BuildBevelSheet(program.design.bevel, program.design.units, BevelSheetInputsOf(program));
}

std::optional<DataSheetTable> SplineDataSheet(Program& program) {
  // The spline the part is built to, not the values an opened file gave to
  // its decimals.
  ComputeSplineForBuild(program);
  if (program.optionValues.KeepPinValues != forms::kChecked) CalcPinDiameters(program);
  return BuildSplineSheet(program.design.spline, program.design.units, SplineSheetInputsOf(program));
}

}  // namespace

std::optional<DataSheetTable> BuildDataSheet(Program& program) {
  // The command is the window's: the mounting page shows no part's values.
  if (program.mainState.PageShown == kMountingPage) return std::nullopt;
  // The data sheet is only available for spur/helical, bevel gears and
  // splines.
  static constexpr struct {
    PartKind kind;
    std::optional<DataSheetTable> (*sheet)(Program&);
  } kSheets[] = {{PartKind::kSpurHelical, SpurDataSheet},
                 {PartKind::kBevel, BevelDataSheet},
                 {PartKind::kSpline, SplineDataSheet}};
  const PartKindRow* kind = DesignPartKind(program);
  if (kind == nullptr) return std::nullopt;
  for (const auto& entry : kSheets)
    if (entry.kind == kind->kind) return entry.sheet(program);
  return std::nullopt;
}

void WriteDataSheet(const DataSheetTable& table, sheet::Worksheet& sheet) {
  using sheet::BorderEdge;
  using sheet::BorderWeight;
  sheet.SetColumnWidth(1, 2, 12);
  const std::string frame = table.TableRange();
  for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
    sheet.SetBorder(frame, edge, BorderWeight::Thick);
  sheet.SetBorder(frame, BorderEdge::InsideVertical, BorderWeight::Medium);
  sheet.SetBorder(frame, BorderEdge::InsideHorizontal, BorderWeight::Medium);
  sheet.SetBold("A1:D1");
  sheet.SetHorizontalAlignment("A1:D1", sheet::HorizontalAlignment::Center);
  for (int section : {1, 2}) {
    const std::string title = table.TitleRange(section);
    sheet.SetBold(title);
    sheet.SetHorizontalAlignment(title, sheet::HorizontalAlignment::Center);
    sheet.Merge(title);
  }
  std::vector<std::vector<sheet::CellValue>> cells(static_cast<size_t>(table.rowCount),
                                                   std::vector<sheet::CellValue>(4));
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const SheetRow& row = table.rows[i];
    cells[i] = {row.symbol, row.value, row.unit, row.term};
  }
  sheet.SetRangeValues(table.DataRange(), cells);
  // Values are numbers in every language; the spreadsheet shows them with
  // the reader's own decimal sign.
  sheet.SetNumberFormat("b2:b100", kValueFormat);
  sheet.SetCell(1, 1, std::string("SYMBOL"));
  sheet.SetCell(1, 2, std::string("VALUE"));
  sheet.SetCell(1, 3, std::string("UNIT"));
  sheet.SetCell(1, 4, std::string("TERM"));
  sheet.AutoFitColumns(frame);
}

void CreateExcelDataSheet(Program& program, bool askToJoin) {
  std::optional<DataSheetTable> table = BuildDataSheet(program);
  if (!table) {
    program.messageBoxes.MsgBox("Sorry, this feature is only available for spur/helical, bevel gears and splines.",
                                Information);
    return;
  }
  sheet::Application* app = program.spreadsheet;
  if (app == nullptr) {
    program.messageBoxes.MsgBox("Excel not available.", Critical | SetForeground);
    return;
  }
  sheet::Workbook* book = askToJoin ? app->LastWorkbookOf(kDataSheetPurpose) : nullptr;
  sheet::Worksheet* sheet = nullptr;
  if (book != nullptr) {
    const int answer = program.messageBoxes.MsgBox(kNewWorkbookQuestion, YesNoCancel | Question);
    if (answer == Cancel) return;
    if (answer == No) sheet = &book->AddWorksheet();
  }
  if (sheet == nullptr) {
    book = &app->AddWorkbook();
    sheet = &book->ActiveSheet();
  }
  WriteDataSheet(*table, *sheet);
  app->SetLastWorkbookOf(kDataSheetPurpose, *book);
  try {
    ShowWorkbooks(program);
  } catch (const RuntimeError& error) {
    // The file is written whole or not at all; the designer learns which
    // file and why.
    program.messageBoxes.MsgBox("The data sheet could not be written.\r" + error.description(), Critical);
  }
}

}  // namespace rovindel
