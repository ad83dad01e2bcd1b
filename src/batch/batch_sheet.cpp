#include "batch/batch_sheet.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "addin/available_builders.h"
#include "addin/class1.h"
#include "batch/build_interruption.h"
#include "batch/batch_design_open.h"
#include "batch/kind_printouts.h"
#include "persistence/design_check.h"
#include "persistence/kind_sections.h"
#include "persistence/design_file.h"
#include "persistence/design_file_unit.h"
#include "page_formulas/units.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "reports/data_sheet_command.h"
#include "reports/read_gear_data_sheet.h"
#include "reports/read_spline_data_sheet.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {

const char* const kSheetSynopsis = "rovindel sheet DESIGN.rvd --out FILE.xlsx [--units in|mm]";
const char* const kReadSheetSynopsis = "rovindel read-sheet FILE.xlsx --out DESIGN.rvd";

namespace {

namespace fs = std::filesystem;

// Puts the command's file in place: an interruption from then on says it
// was written, and one just before finds it where it was.
void PutInPlace(StagedFile& file, BuildInterruption* interruption) {
  std::optional<std::unique_lock<std::recursive_mutex>> held;
  if (interruption != nullptr) held.emplace(interruption->Hold());
  file.PutInPlace();
  if (interruption != nullptr) interruption->Written();
}

// The one workbook of the command goes to the file named.
class OneWorkbookFile : public sheet::Application {
 public:
  OneWorkbookFile(fs::path file, const BatchServices& services)
      : file_(std::move(file)), calls_(*services.files), interruption_(services.interruption) {}
  bool Written() const { return written_; }

 protected:
  void Show(const sheet::Workbook& workbook) override {
    StagedFile staged(file_, calls_);
    sheet::WriteXlsx(workbook, staged);
    PutInPlace(staged, interruption_);
    written_ = true;
  }

 private:
  fs::path file_;
  const FileSystemCalls& calls_;
  BuildInterruption* interruption_;
  bool written_ = false;
};

// The program's unit, as the Units menu puts it in force; a unit the
// settings do not keep is told as the menu tells it.
void ChangeUnitForBatch(Program& program, int unit) {
  if (const std::optional<RuntimeError> notSaved = PutUnitInForce(program, static_cast<int16_t>(unit)))
    ShowSettingsNotSaved(program, *notSaved);
}

struct Arguments {
  std::optional<std::string> input;
  std::optional<std::string> out;
  std::optional<std::string> units;
};

// None, with the reason and the synopsis on `err`, when not understood.
std::optional<Arguments> Parse(const std::vector<std::string>& args, const char* command, const char* synopsis,
                               bool takesUnits, std::ostream& err) {
  Arguments a;
  const auto usage = [&](const std::string& reason) -> std::optional<Arguments> {
    err << "rovindel: " << reason << "\nusage: " << synopsis << "\n";
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--out" || (takesUnits && arg == "--units")) {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        return usage(std::string(command) + " " + arg + " needs a value after it");
      (arg == "--out" ? a.out : a.units) = args[++i];
      if (arg == "--units" && *a.units != "in" && *a.units != "mm")
        return usage(std::string(command) + " --units takes in or mm, not '" + *a.units + "'");
    } else if (!a.input && !arg.starts_with("--")) {
      a.input = arg;
    } else {
      return usage(std::string(command) + " does not take '" + arg + "'");
    }
  }
  if (!a.input) return usage(std::string(command) + " needs its input file");
  if (!a.out) return usage(std::string(command) + " needs --out");
  return a;
}

// The file --out names, refused before anything is read or written where
// it is the input itself (through links too), or where it is not a regular
// file a command may replace. Gives the refusal.
std::optional<std::string> OutRefusal(const Arguments& a) {
  if (SameFile(*a.input, *a.out))
    return "--out " + *a.out + " is the input file " + *a.input + " itself; nothing was read or written.";
  try {
    WritableFile(*a.out);
  } catch (const RuntimeError& error) {
    const std::string& why = error.description();
    return why + (why.ends_with(".") ? " Nothing was read or written." : "; nothing was read or written.");
  }
  return std::nullopt;
}

int WriteSheet(const std::optional<Arguments>& a, std::ostream& out, std::ostream& err,
               const BatchServices& services) {
  const std::string design = *a->input;
  if (const std::optional<std::string> refusal = OutRefusal(*a)) {
    err << "rovindel: " << *refusal << "\n";
    return 1;
  }
  DesignTemplateFile read;
  if (!ReadDesignForBatch(design, read, err)) return 1;
  OneWorkbookFile workbook(*a->out, services);
  BatchProgram batch(services, err, &workbook);
  if (!batch.Connect()) {
    err << "rovindel: the add-in did not connect to the CAD session\n";
    return 1;
  }
  Program& program = batch.program();
  // The sheet is in the unit asked for, else in the one the design's lengths
  // carry in its file, as build prints it: the program takes that unit before
  // the design is opened, so its lengths are read into it as they stand.
  const bool inches = a->units ? *a->units == "in" : DesignFilePrintUnit(read, program.partKinds).name == "in";
  ChangeUnitForBatch(program, inches ? kInchesUnit : kMillimetresUnit);
  // A sheet is of the design as it reads, built or not.
  if (!OpenDesignForBatch(program, read, design, batch.messages(), err, DesignCheckFor::kOpen)) return 1;
  try {
    CreateExcelDataSheet(program, false);
  } catch (const RuntimeError& error) {
    err << "rovindel: the data sheet of " << design << " was not written: error " << error.number() << ": "
        << error.description() << "\n";
    return 1;
  }
  if (!workbook.Written()) {
    err << "rovindel: the data sheet of " << design << " was not written\n";
    return 1;
  }
  out << "Files written:\n  " << *a->out << "\n";
  return 0;
}

int ReadSheet(const std::optional<Arguments>& a, std::ostream& out, std::ostream& err,
              const BatchServices& services) {
  if (const std::optional<std::string> refusal = OutRefusal(*a)) {
    err << "rovindel: " << *refusal << "\n";
    return 1;
  }
  std::optional<sheet::Workbook> book;
  try {
    book.emplace(sheet::ReadXlsx(*a->input, sheet::WorksheetsRead::First));
  } catch (const RuntimeError& error) {
    err << "rovindel: " << *a->input << " cannot be read: " << error.description() << "\n";
    return 1;
  }
  const fs::path target = *a->out;
  BatchProgram batch(services, err, nullptr);
  if (!batch.Connect()) {
    err << "rovindel: the add-in did not connect to the CAD session\n";
    return 1;
  }
  Program& program = batch.program();
  const SheetWindow window = ReadSheetWindow(*book->AllWorksheets().front());
  // The design is read in the unit the sheet's lengths are written in, as
  // `sheet` writes a design in the unit of its file, so it is saved in it.
  const std::string unit = SheetLengthUnit(window);
  ChangeUnitForBatch(program, unit == "in" || unit == "ft" ? kInchesUnit : kMillimetresUnit);
  const bool spline = IsSplineSheet(window);
  program.design.active.kind = spline ? PartKind::kSpline : PartKind::kSpurHelical;
  // Warnings are printed and the reading goes on; only a sheet not read
  // whole stops it.
  SheetRead read = SheetRead::NotWhole;
  try {
    read = spline ? ReadSplineDataSheetIntoDesign(program, window, [] {})
                  : ReadGearDataSheetIntoDesign(program, window, [] {});
  } catch (const RuntimeError& error) {
    err << "rovindel: " << *a->input << ": error " << error.number() << ": " << error.description() << "\n";
    return 1;
  }
  if (read != SheetRead::Whole) {
    err << "rovindel: " << *a->input << " was not read whole; nothing was written\n";
    return 1;
  }
  // The design is written as Save writes it, and checked as Open checks it
  // first: only a design that Open takes replaces the target, which keeps
  // its mode, and a link stays a link. One Create cannot build is written,
  // as the sheet was written of it, for Create to refuse.
  try {
    const std::string text = DesignFileText(program);
    DesignTemplateFile saved;
    ReadDesignPairs(text, saved);
    if (const auto fault = CheckDesignValues(saved, program.messages, program.partKinds, kInchesUnit,
                                             KindSectionsOf(program), DesignCheckFor::kOpen)) {
      err << "rovindel: " << *a->input << ": " << *fault << "\n";
      return 1;
    }
    StagedFile file(target, *services.files);
    file.Write(text);
    PutInPlace(file, services.interruption);
  } catch (const RuntimeError& error) {
    err << "rovindel: the design read from " << *a->input << " could not be saved: " << error.description() << "\n";
    return 1;
  }
  out << "Files written:\n  " << target.string() << "\n";
  // A sheet lists the teeth only: the designer who wrote it from a mounted
  // part must not take the design read back for the whole part.
  err << "rovindel: " << *a->input << ": a data sheet holds the teeth, not the mounting: the design written has "
      << "no bore, keyway, hub, set screw or bushing; give them on the mounting page or in the design file\n";
  return 0;
}

// What a command's reading, checking or writing throws ends it, naming the
// file it was given.
template <typename Command>
int NamingTheFile(const Arguments& a, std::ostream& err, Command command) {
  try {
    return command();
  } catch (const std::exception& error) {
    err << "rovindel: " << *a.input << ": " << error.what() << "\n";
    return 1;
  }
}

}  // namespace

int RunSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const BatchServices& services) {
  const std::optional<Arguments> a = Parse(args, "sheet", kSheetSynopsis, true, err);
  if (!a) return 2;
  return NamingTheFile(*a, err, [&] { return WriteSheet(a, out, err, services); });
}

int RunReadSheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const BatchServices& services) {
  const std::optional<Arguments> a = Parse(args, "read-sheet", kReadSheetSynopsis, false, err);
  if (!a) return 2;
  return NamingTheFile(*a, err, [&] { return ReadSheet(a, out, err, services); });
}

}  // namespace rovindel
