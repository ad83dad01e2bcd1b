#include "reports/sheet_window.h"

#include <cctype>
#include <cmath>

#include "core/number_entry.h"
#include "persistence/design_check.h"
#include "persistence/kind_sections.h"
#include "persistence/design_file.h"
#include "persistence/write_custom_info.h"
#include "platform/forms/message_boxes.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

std::string CellName(int row, char column) { return column + std::to_string(row); }

// A text that reads as a number only with a decimal comma or grouped digits.
bool ReadsOnlyAnotherWay(const std::string& text) {
  for (const NumberLocale locale : {NumberLocale{'.', ','}, NumberLocale{',', '.'}, NumberLocale{'.', ' '},
                                    NumberLocale{',', ' '}})
    if (LocaleNumber(text, locale)) return true;
  return false;
}

// Blanks around, a sign, digits with one point among them, an exponent.
bool IsPlainNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E')
      return false;
  return LocaleNumber(text, NumberLocale{'.', ','}).has_value();
}

std::string Of(const SheetWindow& window, int row) {
  return "The cell " + CellName(row, 'B') + " of \"" + CellText(window[row][4]) + "\"";
}

}  // namespace

SheetWindow ReadSheetWindow(const sheet::Worksheet& sheet) {
  SheetWindow window;
  for (int r = 1; r <= kSheetWindowRows; ++r)
    for (int c = 1; c <= 4; ++c) window[r][c] = sheet.Cell(r, c);
  return window;
}

std::optional<SheetWindow> AskForSheetWindow(Program& program, std::string& file) {
  forms::FileDialogRequest request;
  request.title = "Read a Data Sheet";
  request.filter = "Excel workbooks (*.xlsx)|*.xlsx|All files (*.*)|*.*";
  request.defaultExtension = "xlsx";
  const std::optional<std::string> chosen = program.dialogs.ShowOpen(request);
  if (!chosen) return std::nullopt;
  file = *chosen;
  try {
    const sheet::Workbook book = sheet::ReadXlsx(file, sheet::WorksheetsRead::First);
    return ReadSheetWindow(*book.AllWorksheets().front());
  } catch (const RuntimeError& error) {
    program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) + " occured reading Excel file.\r" +
                                error.description());
    return std::nullopt;
  }
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string CellText(const sheet::CellValue& cell) { return sheet::DisplayText(cell, ""); }

bool Matches(const sheet::CellValue& cell, std::string_view literal) {
  return Upper(CellText(cell)) == Upper(std::string(literal));
}

std::string SheetLengthUnit(const SheetWindow& window) {
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    if (!Matches(window[r][4], "Pitch Diameter")) continue;
    std::string unit = CellText(window[r][3]);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    return unit;
  }
  return {};
}

ValueCell ReadValueCell(const SheetWindow& window, int row) {
  const sheet::CellValue& cell = window[row][2];
  ValueCell read;
  if (std::holds_alternative<std::monostate>(cell)) {
    read.number = 0.0;
  } else if (const double* number = std::get_if<double>(&cell)) {
    read.number = *number;
  } else if (const sheet::SharedText* text = std::get_if<sheet::SharedText>(&cell)) {
    if (IsPlainNumber(text->str()))
      read.number = LocaleNumber(text->str(), NumberLocale{'.', ','});
    else if (ReadsOnlyAnotherWay(text->str()))
      read.refusal = Of(window, row) + " holds \"" + text->str() +
                     "\", which is no number as the sheet writes them: \".\" is the decimal point and digits are not "
                     "grouped.";
  }
  if (read.number && !(std::fabs(*read.number) <= kLargestEntry)) {
    read.refusal = Of(window, row) + " holds " + CharsOf(*read.number) + ", more than the " + CharsOf(kLargestEntry) +
                   " a field of the page holds.";
    read.number.reset();
  }
  return read;
}

std::optional<std::string> CheckSheetFields(Program& program, const std::vector<SheetField>& fields) {
  DesignTemplateFile file;
  for (const SheetField& field : fields) {
    file.TemplateNames.push_back(field.name);
    file.TemplateValues.push_back(field.value);
  }
  const std::optional<std::string> fault =
      CheckDesignValues(file, program.messages, program.partKinds, kInchesUnit, KindSectionsOf(program));
  if (!fault) return std::nullopt;
  for (const SheetField& field : fields)
    if (!field.cell.empty() && fault->starts_with("\"" + field.name + "\" = "))
      return "The cell " + field.cell + " of the sheet: " + *fault;
  return fault;
}

std::optional<std::string> LimitPairRefusal(const SheetWindow& window, int minimumRow, int maximumRow, double minimum,
                                            double maximum, const std::string& unit) {
  if (!(minimum > maximum)) return std::nullopt;
  const auto named = [&](int row, double value) {
    return "\"" + CellText(window[row][4]) + "\" (cell " + CellName(row, 'B') + "), " + CharsOf(value) + unit;
  };
  return "A minimum is above its maximum: " + named(minimumRow, minimum) + ", is above " + named(maximumRow, maximum) +
         ".";
}

SheetRead RefuseSheet(Program& program, const std::string& refusal) {
  program.messageBoxes.MsgBox(refusal, Exclamation);
  return SheetRead::NotWhole;
}

SheetRead EndSheetRead(Program& program, const std::string& missing, const std::function<void()>& create) {
  if (!missing.empty()) {
    program.messageBoxes.MsgBox(kNotDeterminedHeading + missing);
    return SheetRead::NotWhole;
  }
  if (program.messageBoxes.MsgBox("The Excel sheet has been read successfully.\rWould you like to create the model now?",
                                  YesNo | Question) == Yes) {
    // The design is checked as a design file is before it is opened, so a
    // sheet never builds what Open would refuse.
    if (const auto fault = CheckDesignInForce(program))
      program.messageBoxes.MsgBox(*fault, Exclamation);
    else
      create();
  }
  return SheetRead::Whole;
}

void ReadSheetFile(Program& program, const WindowReader& read, const std::function<void()>& create) {
  std::string file;
  const std::optional<SheetWindow> window = AskForSheetWindow(program, file);
  if (!window) return;
  bool creating = false;
  try {
    read(program, *window, [&] {
      creating = true;
      create();
    });
  } catch (const RuntimeError& error) {
    if (creating) throw;
    program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) + " occured reading Excel file.\r" + file +
                                ": " + error.description());
  }
}

}  // namespace rovindel
