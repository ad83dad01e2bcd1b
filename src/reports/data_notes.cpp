#include "reports/data_notes.h"

#include <stdlib.h>

#include <cctype>
#include <optional>

#include "platform/cad/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/sheet/application.h"
#include "program/program.h"
#include "session/cad_session.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

constexpr int kPartDocument = 1;
constexpr int kDrawingDocument = 3;
constexpr int kTableRows = 50;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Labels naming a unit keep their letters in the property they link.
bool NamesAUnit(const std::string& text) {
  return text.find("mm") != std::string::npos || text.find("in") != std::string::npos;
}

bool IsHeading(const std::string& label) {
  const std::string upper = Upper(label);
  return upper == "CIRCULAR TOOTH THICKNESS" || upper == "CIRCULAR SPACE WIDTH";
}

std::string SetPrefix(const std::string& prefix) { return prefix.empty() ? "" : prefix + "."; }

constexpr int kMajorDiameterFit = 2;

using Labels = DataTableLabels;
using Boxes = OptionsWindowControls;

const DataNote kSpur[] = {
    {.kind = DataNoteKind::Spur,
     .title = "INVOLUTE SPUR GEAR DATA",
     .labels = &Labels::SpurDataLabels,
     .boxes = &Boxes::chkSpur},
    {.kind = DataNoteKind::Helical,
     .title = "INVOLUTE HELICAL GEAR DATA",
     .labels = &Labels::HelicalDataLabels,
     .boxes = &Boxes::chkHelical},
};
const DataNote kBevel[] = {
    {.kind = DataNoteKind::Bevel, .title = "BEVEL GEAR DATA", .labels = &Labels::BevelDataLabels, .boxes = &Boxes::chkBevel},
};
const DataNote kSprocket[] = {
    {.kind = DataNoteKind::Sprocket,
     .title = "SPROCKET DATA",
     .labels = &Labels::SprocketDataLabels,
     .boxes = &Boxes::chkSprocket},
};
const DataNote kTimingPulley[] = {
    {.kind = DataNoteKind::GearBelt,
     .title = "SYNCHRONOUS BELT PULLEYS",
     .labels = &Labels::GearBeltDataLabels,
     .boxes = &Boxes::chkGearBelt},
};
const DataNote kBeltPulley[] = {
    {.kind = DataNoteKind::BeltPulley,
     .title = "BELT PULLEY",
     .labels = &Labels::BeltPulleyDataLabels,
     .boxes = &Boxes::chkBeltPulley},
};
const DataNote kWorm[] = {
    {.kind = DataNoteKind::Worm, .title = "WORM GEAR DATA", .labels = &Labels::WormDataLabels, .boxes = &Boxes::chkWorm},
};
const DataNote kSpline[] = {
    {.kind = DataNoteKind::SplineInternal,
     .title = "INTERNAL INVOLUTE SPLINE DATA",
     .labels = &Labels::SplineInternalDataLabels,
     .boxes = &Boxes::chkSplineInternal,
     .majorFitLabels = &Labels::SplineInternalMajorFitDataLabels},
    {.kind = DataNoteKind::SplineExternal,
     .title = "EXTERNAL INVOLUTE SPLINE DATA",
     .labels = &Labels::SplineExternalDataLabels,
     .boxes = &Boxes::chkSplineExternal,
     .sharedBoxes = &Boxes::chkSplineInternal,
     .sharedRows = {17, 18}},
};

void ShowTableFailure(Program& program, const RuntimeError& error) {
  if (error.number() == 429) {
    program.messageBoxes.MsgBox("Excel not available", Critical | SetForeground);
    return;
  }
  program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) + " occured.");
}

// The table workbook: the title merged and bold over the framed rows.
sheet::Workbook TableWorkbook(const std::string& title, const std::vector<std::pair<std::string, std::string>>& rows) {
  using sheet::BorderEdge;
  using sheet::BorderWeight;
  sheet::Workbook book("TempList");
  sheet::Worksheet& ws = book.ActiveSheet();
  std::vector<std::vector<sheet::CellValue>> cells(kTableRows, std::vector<sheet::CellValue>(2));
  for (size_t i = 0; i < rows.size() && i < cells.size(); ++i) cells[i] = {rows[i].first, rows[i].second};
  ws.SetRangeValues("a2:b" + std::to_string(kTableRows + 1), cells);
  const std::string frame = "a1:b" + std::to_string(rows.size() + 1);
  ws.AutoFitColumns(frame);
  for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
    ws.SetBorder(frame, edge, BorderWeight::Thick);
  if (!rows.empty()) {
    ws.SetBorder(frame, BorderEdge::InsideVertical, BorderWeight::Thin);
    if (rows.size() > 1) ws.SetBorder(frame, BorderEdge::InsideHorizontal, BorderWeight::Thin);
  }
  ws.SetCell(1, 1, title);
  ws.SetBold("A1:B1");
  ws.SetBorder("A1:B1", BorderEdge::Bottom, BorderWeight::Thick);
  ws.SetHorizontalAlignment("A1:B1", sheet::HorizontalAlignment::Center);
  ws.Merge("A1:B1");
  return book;
}

void InsertTable(Program& program, cad::Document& doc, const DataNoteRows& rows, const TableFiles& files) {
  const auto table = DataTableRows(rows, [&doc](const std::string& name) { return doc.CustomInfo(name); });
  // A fresh folder of its own, removed on every path: nothing of the table
  // stays outside the part.
  std::string pattern = (files.temporaryRoot / "rovindel-table-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ShowTableFailure(program, RuntimeError(err::FileNotFound, "The temporary folder could not be made in " +
                                                                  files.temporaryRoot.string() + "."));
    return;
  }
  const std::filesystem::path folder = pattern;
  ScopeGuard removeFolder([&folder] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  // The writer makes only the newer format, whatever the options choose.
  const std::filesystem::path file = folder / "TempList.xlsx";
  try {
    sheet::SaveXlsx(TableWorkbook(rows.title, table), file, *files.calls);
  } catch (const RuntimeError& error) {
    ShowTableFailure(program, error);
    return;
  }
  doc.InsertObjectFromFile(file, false, 0.1, 0.1, 0);
}

void AddGearDataTable(Program& program, const DataNoteRows& rows, const TableFiles& files) {
  cad::Application& host = *program.session.SWApp;
  cad::Document* doc = host.ActiveDoc();
  if (doc == nullptr) {
    host.SendMsgToUser("Please activate a drawing view (green outline) and try again.");
    return;
  }
  const bool drawing = doc->GetType() == kDrawingDocument;
  if (drawing || program.annotations.chkUseExcel.Value() == 0) {
    doc->InsertNewNote3(DataNoteText(rows, drawing), true, false, 1, 0, 0, 0, 0, 0);
    return;
  }
  InsertTable(program, *doc, rows, files);
}

void AddNote(Program& program, DataNoteKind kind, const std::string& prefix, const TableFiles& files) {
  if (const DataNote* note = FindDataNote(KindNotesOf(program), kind))
    AddGearDataTable(program, DataNoteRowsOf(program, *note, prefix), files);
}

}  // namespace

std::span<const KindNotes> BuiltInKindNotes() {
  static const KindNotes notes[] = {
      {PartKind::kSpurHelical, kSpur},    {PartKind::kBevel, kBevel},
      {PartKind::kSprocket, kSprocket},   {PartKind::kTimingPulley, kTimingPulley},
      {PartKind::kVBeltPulley, kBeltPulley}, {PartKind::kPolyVPulley, kBeltPulley},
      {PartKind::kWorm, kWorm},           {PartKind::kSpline, kSpline},
  };
  return notes;
}

std::span<const KindNotes> KindNotesOf(const Program& program) {
  return program.kindEntries.Of<KindNotes>(BuiltInKindNotes());
}

const DataNote* FindDataNote(std::span<const KindNotes> kinds, DataNoteKind kind) {
  for (const KindNotes& row : kinds) {
    for (const DataNote& note : row.notes)
      if (note.kind == kind) return &note;
  }
  return nullptr;
}

std::string DataNoteText(const DataNoteRows& rows, bool drawing) {
  const std::string link = drawing ? "$PRPSHEET:" : "$PRP:";
  const std::string set = SetPrefix(rows.prefix);
  const auto reference = [&](const std::string& name) { return link + "\"" + set + name + "\""; };
  const std::string title = rows.title;
  std::string text = title == "INVOLUTE SPUR GEAR DATA" || title == "WORM GEAR DATA"
                         ? title + "\r\n" + reference("ToothProportions")
                         : title + ":";
  for (size_t i = 0; i < rows.labels.size(); ++i) {
    if (i >= rows.chosen.size() || !rows.chosen[i]) continue;
    const std::string& label = rows.labels[i];
    text += "\r\n" + (rows.upperCase ? Upper(label) : label) + ":  ";
    if (IsHeading(label)) continue;
    text += reference(rows.upperCase && !NamesAUnit(label) ? Upper(label) : label);
  }
  return text;
}

std::vector<std::pair<std::string, std::string>> DataTableRows(
    const DataNoteRows& rows, const std::function<std::string(const std::string&)>& property) {
  std::vector<std::pair<std::string, std::string>> table;
  const std::string set = SetPrefix(rows.prefix);
  for (size_t i = 0; i < rows.labels.size(); ++i) {
    if (i >= rows.chosen.size() || !rows.chosen[i]) continue;
    const std::string& label = rows.labels[i];
    std::string value = property(set + label);
    if (rows.upperCase && !NamesAUnit(value)) value = Upper(value);
    table.emplace_back(rows.upperCase ? Upper(label) : label, value);
  }
  return table;
}

DataNoteRows DataNoteRowsOf(Program& program, const DataNote& note, const std::string& prefix) {
  DataNoteRows rows;
  rows.title = note.title;
  rows.prefix = prefix;
  rows.upperCase = program.annotations.chkUpperCase.Value() == 1;
  rows.labels = note.majorFitLabels != nullptr && program.design.spline.intSplineFit == kMajorDiameterFit
                    ? program.labels.*note.majorFitLabels
                    : program.labels.*note.labels;
  for (size_t i = 0; i < rows.labels.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const bool shared = note.sharedBoxes != nullptr &&
                        (index == note.sharedRows[0] || index == note.sharedRows[1]);
    const forms::ControlArray& from = program.options.*(shared ? note.sharedBoxes : note.boxes);
    rows.chosen.push_back(from.Has(index) && from(index).Value() == 1);
  }
  return rows;
}

bool AddAnnotation(Program& program, int16_t kind, const std::string& prefix, const TableFiles& files) {
  StartSolidWorks(program);
  cad::Application& host = *program.session.SWApp;
  cad::Document* doc = host.ActiveDoc();
  host.Visible = true;
  host.UserControl = true;
  if (doc == nullptr) return false;
  if (doc->GetType() != kDrawingDocument && doc->GetType() != kPartDocument) {
    const std::string message = "To add a note, the active CAD document must be a part or a drawing.";
    if (program.blnKeepOnTop) {
      program.messageBoxes.MsgBox(message, Information);
    } else {
      host.SendMsgToUser(message);
    }
    return false;
  }
  const DataNote* note = FindDataNote(KindNotesOf(program), static_cast<DataNoteKind>(kind));
  if (note == nullptr) return false;
  AddGearDataTable(program, DataNoteRowsOf(program, *note, prefix), files);
  return true;
}

void AddSpurGearNote(Program& program, const std::string& prefix) { AddNote(program, DataNoteKind::Spur, prefix, {}); }
void AddHelicalGearNote(Program& program, const std::string& prefix) {
  AddNote(program, DataNoteKind::Helical, prefix, {});
}
void AddBevelGearNote(Program& program, const std::string& prefix) { AddNote(program, DataNoteKind::Bevel, prefix, {}); }
void AddSprocketNote(Program& program, const std::string& prefix) {
  AddNote(program, DataNoteKind::Sprocket, prefix, {});
}
void AddGearBeltNote(Program& program, const std::string& prefix) {
  AddNote(program, DataNoteKind::GearBelt, prefix, {});
}
void AddBeltPulleyNote(Program& program, const std::string& prefix) {
  AddNote(program, DataNoteKind::BeltPulley, prefix, {});
}
void AddWormGearNote(Program& program, const std::string& prefix) { AddNote(program, DataNoteKind::Worm, prefix, {}); }
void AddInternalSplineNote(Program& program, const std::string& prefix) {
  AddNote(program, DataNoteKind::SplineInternal, prefix, {});
}
void AddExternalSplineNote(Program& program, const std::string& prefix) {
  AddNote(program, DataNoteKind::SplineExternal, prefix, {});
}

}  // namespace rovindel
