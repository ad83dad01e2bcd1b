#include "batch/batch_build.h"
#include "page_formulas/mounting_tables.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "addin/available_builders.h"
#include "addin/class1.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "addin/settings_sections.h"
#include "batch/batch_design_open.h"
#include "batch/kind_printouts.h"
#include "batch/mounting_printout.h"
#include "batch/part_files.h"
#include "core/units.h"
#include "builders/bevel_worm/worm_assembly.h"
#include "builders/spur/spline_point_export.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "platform/cad/application.h"
#include "platform/cad/assembly.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch_svg.h"
#include "platform/cad/solid.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "platform/sheet/application.h"
#include "program/program.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "page_formulas/part_kind.h"
#include "ui/main/main_window_handlers.h"

namespace rovindel {

const char* const kBuildSynopsis =
    "rovindel build DESIGN.rvd [--out DIR] [--units in|mm] [--stl] [--png] [--assembly] [--export-points FILE.xlsx]";

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path design;
  fs::path folder;
  std::optional<PrintUnit> unit;
  bool stl = false;
  bool png = false;
  bool assembly = false;  // "Create assembly", which the design file does not keep
  std::optional<fs::path> points;
};

// The spline points a build shows as a workbook go to the file the option
// names; a second workbook of the same build goes beside it, numbered, and
// a workbook shown again, which gained a member's worksheet, to its own file.
// Each is staged as Create shows it and put in place with the part's files,
// or not at all.
class PointWorkbooks : public sheet::Application {
 public:
  PointWorkbooks(fs::path file, const FileSystemCalls& calls) : file_(std::move(file)), calls_(calls) {}
  const std::vector<fs::path>& Written() const { return written_; }
  void PutInPlace() {
    for (const fs::path& file : written_) staged_.at(file)->PutInPlace();
  }

 protected:
  void Show(const sheet::Workbook& workbook) override {
    auto [at, added] = files_.try_emplace(&workbook, file_);
    if (added && !written_.empty())
      at->second = file_.parent_path() /
                   (file_.stem().string() + "-" + std::to_string(written_.size() + 1) + file_.extension().string());
    std::unique_ptr<StagedFile>& staged = staged_[at->second];
    staged.reset();
    staged = std::make_unique<StagedFile>(at->second, calls_);
    sheet::WriteXlsx(workbook, *staged);
    if (added) written_.push_back(at->second);
  }

 private:
  fs::path file_;
  const FileSystemCalls& calls_;
  std::map<const sheet::Workbook*, fs::path> files_;
  std::map<fs::path, std::unique_ptr<StagedFile>> staged_;
  std::vector<fs::path> written_;
};

// The STEP files of a build that writes several (a worm set's parts and
// its assembly) are each numbered and written on a thread of its own while
// the files after them are written, as their text is most of what the build
// writes; a build of one part writes its files one after the other.
class StepWrites {
 public:
  explicit StepWrites(bool sideBySide) : sideBySide_(sideBySide) {}
  bool SideBySide() const { return sideBySide_; }
  bool LastBegun() const { return last_.valid(); }
  void Add(std::function<void()> write) {
    if (!sideBySide_) return write();
    pending_.push_back(std::async(std::launch::async, std::move(write)));
  }
  // Begins, side by side only, the write of the file that comes after
  // every other.
  void BeginLast(std::function<void()> write) { last_ = std::async(std::launch::async, std::move(write)); }
  // Waits for every write; the first to fail, in the order the files come
  // in, fails the build, as it would have written one after the other.
  void Finish() {
    WaitBefore();
    if (last_.valid()) last_.get();
  }
  // Where a file failed that comes before the last one: waits for every
  // write, and throws the failure of a file before that one.
  void FinishBefore() {
    if (last_.valid()) last_.wait();
    WaitBefore();
  }

 private:
  void WaitBefore() {
    for (std::future<void>& write : pending_) write.get();
    pending_.clear();
  }

  bool sideBySide_;
  std::vector<std::future<void>> pending_;
  std::future<void> last_;
};

// The files of one part, named by `stem`.
void SavePart(cad::Document& part, const std::string& stem, const Options& options, const BatchServices& services,
              PartFiles& files, StepWrites& steps) {
  files.Write(stem + ".json", cad::DocumentToJson(part));
  steps.Add(cad::StepFileWriter(part, files.Path(stem + ".step"), stem, files.Calls()));
  if (options.stl) {
    const cad::SolidMesh mesh = cad::MeshSolid(part, cad::MeshDeflection(part));
    files.Write(stem + ".stl", cad::BinaryStl(mesh, stem));
  }
  if (options.png) services.savePicture(part, files.Path(stem + ".png"), files.Calls());
  for (const auto& [name, sketch] : SketchDrawings(part, stem)) files.Write(name, cad::SketchToSvg(*sketch));
}

// Every part the build made, each under the design's name; the parts of a
// build that made several under the design's name and their member.
void SaveParts(const BuiltParts& parts, const Options& options, const BatchServices& services, PartFiles& files,
               StepWrites& steps) {
  const std::string stem = options.design.stem().string();
  for (size_t k = 0; k < parts.size(); ++k) {
    const BuiltPart& part = parts[k];
    std::string name = stem;
    if (parts.size() > 1)
      name += "-" + (part.member.empty() ? "part" + std::to_string(k + 1) : FileNamePart(part.member));
    SavePart(*part.document, name, options, services, files, steps);
  }
}

// The builders with each part's STEP body printed on a thread of its own
// once Create has recorded the last part: what Create does after that (a
// worm set's assembly, with its members saved) and the files written before
// a part's STEP file (the parts before it, its JSON document) then run
// beside the print of its body, which alone would keep one core busy for
// tens of milliseconds on a worm gear.
CreateBuilders PrintingAhead(CreateBuilders builders, std::vector<std::future<void>>& prints) {
  for (auto& [kind, builder] : builders.kinds)
    builder.afterRecord = [&prints, then = std::move(builder.afterRecord)](Program& program, const PartBuild& built) {
      for (const BuiltPart& part : program.builtParts)
        if (part.document != nullptr) prints.push_back(cad::PrintStepAhead(*part.document));
      if (then) then(program, built);
    };
  return builders;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(err::PathFileAccess, "Cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string AssemblyStem(const cad::Document& assembly) { return assembly.GetPathName().stem().string(); }

// The assembly's STEP file, the last and the largest the build writes,
// begun before the parts' files: it waits for the parts' bodies printed
// ahead, and its name takes its place after theirs (SaveAssembly); a
// failure to begin it is its own, in its turn. Not where the parts are
// meshed, which writes onto the faces it might read.
void BeginAssemblyStep(const cad::Document& assembly, const Options& options, PartFiles& files,
                       StepWrites& steps) {
  if (!steps.SideBySide() || options.stl || options.png) return;
  const std::string stem = AssemblyStem(assembly);
  std::function<void()> write;
  try {
    write = cad::AssemblyStepFileWriter(cad::PlacedParts(assembly), files.PathAhead(stem + ".step"), stem);
  } catch (...) {
    write = [failure = std::current_exception()] { std::rethrow_exception(failure); };
  }
  steps.BeginLast(std::move(write));
}

// The assembly Create made: its file and the part files it refers to, as
// Create saved them side by side, and one STEP file with every part placed.
void SaveAssembly(const cad::Document& assembly, const fs::path& saved, PartFiles& files, StepWrites& steps) {
  const std::string stem = AssemblyStem(assembly);
  files.Write(stem + ".json", FileText(saved / (stem + ".json")));
  for (const auto& component : assembly.Components()) {
    const std::string name = component->Part().GetPathName().filename().string();
    files.Write(name, FileText(saved / name));
  }
  const fs::path step = files.Path(stem + ".step");
  if (!steps.LastBegun()) steps.Add(cad::AssemblyStepFileWriter(cad::PlacedParts(assembly), step, stem));
}

// The kinds whose teeth may be drawn through spline points, which
// --export-points writes: the others' have none.
constexpr PartKind kKindsWithSplinePoints[] = {PartKind::kSpurHelical, PartKind::kSpline};

// Why a build asked for its spline points wrote none.
std::string NoPointsReason(const PartKindRow* kind) {
  if (kind != nullptr && std::find(std::begin(kKindsWithSplinePoints), std::end(kKindsWithSplinePoints),
                                   kind->kind) != std::end(kKindsWithSplinePoints))
    return "the part's teeth were drawn without spline points";
  return std::string("a \"") + std::string(kind != nullptr ? kind->productType : std::string_view("")) +
         "\" part has no spline points: only spur and helical gears and splines draw their teeth through them";
}

// The names the build may write in its folder: the design's files and,
// with the assembly, a worm set's own, named from the set.
std::function<bool(const std::string&)> WrittenNames(const Options& options, const PartKindRow* kind,
                                                     const Program* program) {
  std::set<std::string> assembly;
  if (options.assembly && kind != nullptr && program != nullptr && kind->kind == PartKind::kWorm) {
    const WormSetNames names = NamesOfWormSet(program->design.worm);
    for (const std::string& stem : {names.worm, names.gear, names.assembly})
      for (const char* extension : {".json", ".step"}) assembly.insert(stem + extension);
  }
  return [stem = options.design.stem().string(), assembly](const std::string& name) {
    return NamedAsFileOf(stem, name) || assembly.contains(name);
  };
}

// A build never puts one of its files in the place of what it reads or
// writes besides: the design file, or the points workbook, which would
// otherwise be two files of one name.
void RefuseWritingOverInputs(const Options& options, const PartKindRow* kind, const Program* program) {
  const auto written = WrittenNames(options, kind, program);
  const auto is = [](const fs::path& over) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(over, ec)) ? ", a file the build writes, is a link to "
                                                        : ", a file the build writes, is ";
  };
  if (const std::optional<fs::path> over = BuildWritesOver(options.folder, written, options.design))
    throw RuntimeError(err::PathFileAccess, over->string() + is(*over) + "the design file " + options.design.string() +
                                                " itself: build into another folder (--out) or give the design "
                                                "another name. Nothing was built or written.");
  if (options.points)
    if (const std::optional<fs::path> over = BuildWritesOver(options.folder, written, *options.points))
      throw RuntimeError(err::PathFileAccess, "--export-points " + options.points->string() + ": " + over->string() +
                                                  " is a file the build writes itself: name another file for the "
                                                  "points. Nothing was built or written.");
}

int Build(const Options& options, const BatchServices& services, std::ostream& out, std::ostream& err) {
  const std::string design = options.design.string();
  ReadOnlySettingsStore settings(services.settings, err, ProgramSettingsSections());
  cad::Application cad;
  PrintedMessages messages(err, options.points ? kSplinePointQuestion : "");
  CancelledDialogs dialogs;
  std::optional<PointWorkbooks> workbooks;
  // The design's own names are refused here, a worm set's assembly's once
  // the set is read.
  RefuseWritingOverInputs(options, nullptr, nullptr);
  if (options.points) {
    // Create writes the workbook, long before the part's files: a name it
    // cannot take is refused before anything is built.
    if (SameFile(*options.points, options.design))
      throw RuntimeError(err::PathFileAccess, "--export-points " + options.points->string() +
                                                  " is the design file itself; nothing was built or written.");
    if (options.points->has_parent_path()) MakeFolder(options.points->parent_path());
    WritableFile(*options.points);
    workbooks.emplace(*options.points, *services.files);
  }
  // Each part's STEP body printed on a thread of its own while Create goes
  // on (`PrintingAhead`). Every way out of the build waits for the prints;
  // each holds its own body, so the documents may go before it ends.
  std::vector<std::future<void>> printsAhead;
  // The program is large; it lives on the heap, not on the stack.
  auto owned = std::make_unique<Program>(ProgramServices{.settings = settings,
                                                         .cad = &cad,
                                                         .messageBoxes = &messages,
                                                         .dialogs = &dialogs,
                                                         .spreadsheet = workbooks ? &*workbooks : nullptr,
                                                         .partKinds = services.partKinds,
                                                         .kindEntries = services.kindEntries});
  Program& program = *owned;
  const CreateBuilders builders =
      PrintingAhead(services.builders ? services.builders() : AvailableCreateBuilders(), printsAhead);
  Class1 addin(program, [&program, &builders] { LoadUnshownMainWindow(program, builders); });
  if (!cad.LoadAddin(addin)) {
    err << "rovindel: the add-in did not connect to the CAD session\n";
    return 1;
  }
  // The program starts as the product's menu item starts it.
  addin.RovindelCallback();

  // The file is read and checked whole before Open takes it, so a refusal
  // names the file or the value and nothing is built or written.
  DesignTemplateFile read;
  if (!ReadDesignForBatch(options.design, read, err) || !OpenDesignForBatch(program, read, design, messages, err))
    return 1;
  const DesignFileReport report = ReportDesignFile(program);
  for (const std::string& note : report.notes) err << "rovindel: warning: " << design << ": " << note << "\n";
  if (!report.lacking.empty()) {
    err << "rovindel: warning: " << design << " lacks " << report.lacking.size()
        << " of the values its kind writes; the build takes the values in force:";
    for (const DesignField& field : report.lacking)
      err << (&field == &report.lacking.front() ? " \"" : ", \"") << field.name << "\" = \"" << field.value << "\"";
    err << "\n";
  }

  const PartKindRow* kind = DesignPartKind(program);
  RefuseWritingOverInputs(options, kind, &program);
  // Create saves a worm set's members and its assembly in the session's
  // document folder; here that is a scratch folder in the build's own, whose
  // files go out with the parts' below.
  PartFiles files(options.folder, options.design.stem().string(), *services.files, services.interruption);
  cad.SetDocumentFolder(files.Scratch());
  // What the build writes besides the parts is in the unit it prints in.
  const PrintUnit printUnit = options.unit.value_or(DesignFilePrintUnit(read, program.partKinds));
  program.exportUnits = UnitSystem{.UnitsPerMeter = printUnit.perInch / kMillimetresPerInch * 1000,
                                   .UnitsPerInch = printUnit.perInch,
                                   .strUnit = printUnit.name,
                                   .strNumberFormat = {}};
  CreateDesignPart(program, builders, {.assembly = options.assembly});
  const BuiltParts& parts = program.builtParts;
  if (parts.empty() || parts.back().document == nullptr || parts.back().document->CustomInfo("ProductType").empty()) {
    messages.PrintQuestions(design);
    err << "rovindel: the part of " << design << " was not built\n";
    return 1;
  }

  if (kind != nullptr)
    if (const KindPrintout* printout = KindPrintoutOf(kind->kind, KindPrintoutsOf(program)); printout != nullptr)
      printout->print(program, printUnit, out);
  if (kind != nullptr) PrintMounting(program, *kind, printUnit, out);
  for (const std::optional<std::string>& note : {BushingHubNote(program), SetScrewNote(program)})
    if (note) out << "Note: " << *note << "\n";
  const cad::Document* assembly = cad.ActiveDoc();
  if (assembly != nullptr && assembly->GetType() != static_cast<int>(cad::DocumentType::Assembly)) assembly = nullptr;
  StepWrites steps(parts.size() > 1 || assembly != nullptr);
  if (assembly != nullptr) BeginAssemblyStep(*assembly, options, files, steps);
  try {
    SaveParts(parts, options, services, files, steps);
    if (assembly != nullptr) SaveAssembly(*assembly, files.Scratch(), files, steps);
  } catch (...) {
    // A STEP file before the one that failed, which failed too, is the
    // build's failure.
    steps.FinishBefore();
    throw;
  }
  steps.Finish();
  const std::vector<fs::path> placed = files.PutInPlace();
  if (workbooks) workbooks->PutInPlace();
  out << "Files written:\n";
  for (const fs::path& file : placed) out << "  " << file.string() << "\n";
  for (const fs::path& file : files.LeftAlone())
    err << "rovindel: warning: " << file.string()
        << " is named as a file of this design, but no build is known to have written it; it is left as it is.\n";
  if (workbooks)
    for (const fs::path& file : workbooks->Written()) out << "  " << file.string() << "\n";
  if (workbooks && workbooks->Written().empty())
    err << "rovindel: warning: --export-points " << options.points->string() << ": " << NoPointsReason(kind)
        << "; nothing was written there.\n";
  return 0;
}

// The options of the command line; none, with the reason on `err`, when
// they are not understood.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const BatchServices& services,
                                    std::ostream& err) {
  Options options;
  bool haveDesign = false;
  std::optional<fs::path> folder;
  const auto usage = [&err](const std::string& reason) -> std::optional<Options> {
    err << "rovindel: " << reason << "\nusage: " << kBuildSynopsis << "\n";
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool valueFollows = i + 1 < args.size() && !args[i + 1].starts_with("--");
    if (arg == "--out" || arg == "--units" || arg == "--export-points") {
      if (!valueFollows) return usage("build " + arg + " needs a value after it");
      const std::string& value = args[++i];
      if (arg == "--out") {
        folder = value;
      } else if (arg == "--export-points") {
        options.points = value;
      } else if (value == "in") {
        options.unit = InchUnit();
      } else if (value == "mm") {
        options.unit = MillimetreUnit();
      } else {
        return usage("build --units takes in or mm, not '" + value + "'");
      }
    } else if (arg == "--assembly") {
      options.assembly = true;
    } else if (arg == "--stl") {
      options.stl = true;
    } else if (arg == "--png") {
      if (!services.savePicture) return usage("build --png needs the desktop program, which is not installed");
      options.png = true;
    } else if (!haveDesign && !arg.starts_with("--")) {
      options.design = arg;
      haveDesign = true;
    } else {
      return usage("build does not take '" + arg + "'");
    }
  }
  if (!haveDesign) return usage("build needs a design file");
  // Beside the design, in a folder named after it.
  options.folder = folder ? *folder : options.design.parent_path() / options.design.stem();
  return options;
}

}  // namespace

int RunBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const BatchServices& services) {
  const std::optional<Options> options = ParseOptions(args, services, err);
  if (!options) return 2;
  try {
    return Build(*options, services, out, err);
  } catch (const std::exception& error) {
    err << "rovindel: " << options->design.string() << ": " << error.what() << "\n";
    return 1;
  }
}

}  // namespace rovindel
