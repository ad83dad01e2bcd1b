#include "addin/design_file_command.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/spur_formulas.h"
#include "page_formulas/part_kind.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/retrieve_gear_data.h"
#include "persistence/write_custom_info.h"
#include "program/program.h"
#include "support/atomic_file.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/dialogs/option_folders.h"
#include "ui/main/design_page.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mesh_preview.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_switching.h"

namespace rovindel {

namespace {

constexpr const char* kFilter = "Rovindel Files (*.rvd)|*.rvd";
constexpr int16_t kFileMode = -1;
// The only design file the program ever has open.
constexpr int16_t kTemplateFileNumber = 1;

void ShowSaveFailure(Program& program, const RuntimeError& error) {
  program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) +
                              " occured saving template.  The template will not be usable.");
}

// A file that cannot be opened or read is named with the reason, so the
// designer knows which file to look at and what to mend.
void ShowOpenFailure(Program& program, const RuntimeError& error) {
  const std::string& path = program.main.cdbOpenSave.FileName;
  program.messageBoxes.MsgBox(DesignFileFailure(error.number(), path, error.description()));
}

// Asks for the file; false when the designer cancelled.
template <typename Show>
bool AskForFile(Show show) {
  try {
    show();
    return true;
  } catch (const RuntimeError& error) {
    if (error.number() == err::CancelPressed) return false;
    throw;
  }
}

void RedrawToothPicture(Program& program) {
  const SpurDesign& s = program.design.spur;
  UpdateToothPicture(program, program.main.picTooth, 0, s.NumberOfTeeth[2], s.NumberOfTeeth[1], s.NormalDiametralPitch,
                     s.NormalPitchDiameter[2], s.NormalPitchDiameter[1], s.NormalToothThickness[2],
                     s.NormalToothThickness[1], s.NormalBaseDiameter[2], s.NormalBaseDiameter[1], s.NormalPressureAngle,
                     s.Addendum[2], s.Dedendum[2], s.Addendum[1], s.Dedendum[1], s.Backlash[2], s.Backlash[1],
                     s.FilletRadius[2], s.FilletRadius[1], s.NormalCenterDistance, s.NormalCircularPitch,
                     s.ToppingAdjustment[2], s.ToppingAdjustment[1], s.ManufacturingMethod, s.MeshRotation);
}

// The values the window's refresh works out of a design just read, so that a
// design opened with no window shown holds the same numbers.
void WorkOutOpenedDesign(Program& program) {
  WorkOutToothThickness(program);
  // A design just read holds no centre distance the information dialog fixed.
  if (const PartKindRow* kind = DesignPartKind(program); kind != nullptr && kind->page == kSpurPage)
    WorkOutSpurSet(program.design, false);
}

void OpenDesign(Program& program) {
  forms::CommonDialog& dialog = program.main.cdbOpenSave;
  DesignTemplateFile& file = program.templateFile;
  dialog.Filter = kFilter;
  dialog.CancelError = true;
  if (!AskForFile([&] { dialog.ShowOpen(program.dialogs); })) return;
  file.TemplateFileNumber = kTemplateFileNumber;
  ScopeGuard close([&file] { file.TemplateFileNumber = 0; });
  file.TemplateNames.clear();
  file.TemplateValues.clear();
  ReadDesignFile(dialog.FileName, file);
  file.TemplateFileNumber = 0;
  GiveBareLengthsTheirUnit(program, file);
  // The whole file is checked before any of it reaches the page, so a value
  // the page would refuse leaves the design as it was; one the page reaches
  // but cannot build is taken back, for Create to refuse.
  if (const auto fault = CheckDesignFile(program, file, DesignCheckFor::kOpen)) {
    program.messageBoxes.MsgBox(*fault, forms::msgbox::Exclamation);
    return;
  }
  const OpenedDesign opened = OpenCheckedDesign(program, file);
  ShowOpenedDesign(program, opened);
  if (opened.opened) KeepDocumentFolder(program, std::filesystem::absolute(dialog.FileName).parent_path());
}

void SaveDesign(Program& program) {
  forms::CommonDialog& dialog = program.main.cdbOpenSave;
  dialog.FileName = "*.rvd";
  dialog.Filter = kFilter;
  dialog.CancelError = true;
  if (!AskForFile([&] { dialog.ShowSave(program.dialogs); })) return;
  const std::filesystem::path path = dialog.FileName;
  int answer = forms::msgbox::Ok;
  if (std::filesystem::is_regular_file(path))
    answer = program.messageBoxes.MsgBox("File already exists.  Select OK to overwrite.",
                                         forms::msgbox::OkCancel | forms::msgbox::Information);
  if (answer != forms::msgbox::Ok) {
    program.messageBoxes.MsgBox("Template was not saved.");
    return;
  }
  // The set is gathered whole before the file is replaced, so a failure
  // part-way leaves the file as it was.
  WriteFileAtomically(path, DesignFileText(program));
  KeepDocumentFolder(program, std::filesystem::absolute(path).parent_path());
}

}  // namespace

OpenedDesign OpenCheckedDesign(Program& program, DesignTemplateFile file) {
  program.templateFile = std::move(file);
  // Which names a design of the file's kind has is known only once the
  // file is read, so a mistyped name is found then, and the design held
  // before is read back. Its record is put back first: the page works out
  // what each value it reads gives from those already in force, which a
  // reading that failed part-way may have left with no teeth.
  DesignTemplateFile& read = program.templateFile;
  const std::string held = DesignFileText(program);
  const DesignRecord heldRecord = program.design;
  OpenedDesign opened;
  std::optional<std::string> mistyped;
  try {
    const bool retrieved = RetrieveGearData(program, kFileMode);
    mistyped = CheckMistypedNames(program);
    opened.pageToShow = retrieved && !mistyped;
  } catch (const RuntimeError&) {
    // The reading may have failed for the want of the value the name meant.
    mistyped = CheckMistypedNames(program);
    if (!mistyped) throw;
  }
  if (mistyped) {
    program.messageBoxes.MsgBox(*mistyped, forms::msgbox::Exclamation);
    program.design = heldRecord;
    ReadDesignPairs(held, read);
    IgnoreErrors([&] { opened.pageToShow = RetrieveGearData(program, kFileMode); });
  }
  opened.opened = !mistyped;
  WorkOutOpenedDesign(program);
  return opened;
}

void ShowOpenedDesign(Program& program, const OpenedDesign& opened) {
  if (opened.pageToShow) {
    // The design held before, read back after a mistyped name, comes to its
    // page as well as it can.
    if (opened.opened) ShowDesignPage(program);
    else IgnoreErrors([&] { ShowDesignPage(program); });
  }
  CalcToothThickness(program);
  Update_Form(program);
  RedrawToothPicture(program);
}

void mnuOpenSave_Click(Program& program, int16_t Index) {
  try {
    if (Index == 0)
      OpenDesign(program);
    else if (Index == 1) {
      // The design is saved from its part's page, which takes the mounting
      // page's values with it.
      LeaveMountingPage(program);
      SaveDesign(program);
    }
  } catch (const RuntimeError& error) {
    if (Index == 0)
      ShowOpenFailure(program, error);
    else
      ShowSaveFailure(program, error);
  }
}

void AttachDesignFileCommand(Program& program) {
  for (int16_t index : {int16_t{0}, int16_t{1}})
    program.main.mnuOpenSave(index).Click = [&program, index] {
      mnuOpenSave_Click(program, index);
    };
}

}  // namespace rovindel
