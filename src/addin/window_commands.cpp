/*
 * Holds click handlers for the main window's menu items and buttons, and the function that binds
 * them. AttachWindowCommands stores lambdas in the controls' Click slots, and a click then runs
 * its handler on the shared Program. The options, annotation and help-topics handlers go through
 * BelowModal, so that a pinned main window does not cover what they open. Reading a data sheet
 * depends on the part kind in front and hands the reader a callback that runs Create.
 */
#include "addin/window_commands.h"

#include <filesystem>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/custom_dump.h"
#include "addin/design_file_command.h"
#include "builders/services/keep_on_top.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "core/part_kinds.h"
#include "reports/data_sheet_command.h"
#include "reports/read_gear_data_sheet.h"
#include "reports/read_spline_data_sheet.h"
#include "support/scope_guard.h"
#include "ui/dialogs/annotations_window.h"
#include "ui/dialogs/backlash_window.h"
#include "ui/dialogs/form_capture.h"
#include "ui/dialogs/more_bevel_information.h"
#include "ui/dialogs/more_information.h"
#include "ui/dialogs/more_spur_information.h"
#include "ui/dialogs/options_window.h"
#include "ui/dialogs/small_windows.h"
#include "ui/main/page_switching.h"
#include "ui/main/units_menu.h"

namespace rovindel {

namespace {

// Runs `show` with the main window out of the top-most layer when it is kept
// on top, and puts it back afterwards.
template <typename F>
void BelowModal(Program& program, F&& show) {
  // Copied before the first click, because cmdPin_Click serves both directions and the guard must
  // see the state from before `show`, not the one in between.
  const bool keptOnTop = program.blnKeepOnTop;
  if (keptOnTop) cmdPin_Click(program);
  // Set up before `show`, so that the second click also happens when `show` leaves by an
  // exception.
  ScopeGuard restore([&] {
    if (keptOnTop) cmdPin_Click(program);
  });
  show();
}

// The help pages are installed in this folder beside the programs.
constexpr const char* kHelpFolder = "help";

// The page is looked up as a file first, so a missing page and a desktop that cannot show it give
// different messages.
void OpenHelpPage(Program& program, const char* page) {
  const std::filesystem::path file = program.programFolder / kHelpFolder / page;
  if (!std::filesystem::is_regular_file(file)) {
    program.messageBoxes.MsgBox("The help page " + file.string() + " cannot be found.", forms::msgbox::Exclamation);
    return;
  }
  // An unset shellOpen is tested before the call and counts the same as one that returns false:
  // the user is told the path to open by hand.
  if (!program.shellOpen || !program.shellOpen(file.string()))
    program.messageBoxes.MsgBox("No program on this desktop shows the help page " + file.string() +
                                    ": open it in a web browser.",
                                forms::msgbox::Information);
}

}  // namespace

void RovindelHelp_Click(Program& program) {
  BelowModal(program, [&] { OpenHelpPage(program, kHelpTopicsPage); });
}

void mnuTutorial_Click(Program& program) { OpenHelpPage(program, kTutorialPage); }

void cmdExit_Click(Program& program) { program.main.Unload(); }

void file1_Click(Program& program, int16_t) { program.main.Unload(); }

void Options_Click(Program& program) {
  BelowModal(program, [&] { program.options.Show(forms::ShowMode::Modal); });
}

void mnuInsert_Click(Program& program) {
  BelowModal(program, [&] { ShowAnnotationsWindow(program); });
}

void ReadExcelSplineFile_Click(Program& program) {
  const PartKindRow* kind = PartKindInFront(program);
  if (kind != nullptr && kind->kind == PartKind::kSpline) {
    // Create goes in as a callback, so the builders are fetched and the part drawn only if the
    // reader calls it.
    ReadSplineDataSheetFile(program, [&program] { cmdDraw_Click(program, DesktopCreateBuilders()); });
    return;
  }
  // The null test comes first, as there may be no kind in front. The message then says "not
  // available on this page"; for a kind other than bevel it says "for" and the kind's productType.
  if (kind == nullptr || kind->kind != PartKind::kSpurHelical) {
    // Bevel sets write a data sheet too, so the designer is told why theirs
    // is not read.
    const std::string what = kind == nullptr                   ? "on this page"
                             : kind->kind == PartKind::kBevel ? "for bevel gears: their data sheets are written, not"
                                                                " read back"
                                                              : "for " + std::string(kind->productType);
    program.messageBoxes.MsgBox("Reading a data sheet is not available " + what +
                                    ". It reads the data sheets of spur and helical gears and of splines.",
                                forms::msgbox::Information);
    return;
  }
  ReadGearDataSheetFile(program, [&program] { cmdDraw_Click(program, DesktopCreateBuilders()); });
}

// The lambdas keep a reference to `program`, which must therefore outlive the handlers.
void AttachWindowCommands(Program& program) {
  MainWindowControls& w = program.main;
  AttachOptionsWindow(program);
  AttachSplashWindow(program);
  w.Options.Click = [&program] { Options_Click(program); };
  w.mnuInsert.Click = [&program] { mnuInsert_Click(program); };
  AttachUnitsMenu(program);
  w.TipoftheDay.Click = [&program] { TipoftheDay_Click(program); };
  w.About.Click = [&program] { About_Click(program); };
  w.CreateExcelFile.Click = [&program] { CreateExcelDataSheet(program); };
  w.mnuCustomDump.Click = [&program] { mnuCustomDump_Click(program); };
  w.RovindelHelp.Click = [&program] { RovindelHelp_Click(program); };
  w.mnuTutorial.Click = [&program] { mnuTutorial_Click(program); };
  w.cmdExit.Click = [&program] { cmdExit_Click(program); };
  w.file1(0).Click = [&program] { file1_Click(program, 0); };
  // `index` is captured by value, since the handler runs after the loop variable is gone:
  // mnuCaptureForm(2) passes 2.
  for (int16_t index = 0; index <= 3; ++index)
    w.mnuCaptureForm(index).Click = [&program, index] { mnuCaptureForm_Click(program, index); };
  for (int16_t index : {int16_t{0}, int16_t{1}}) w.print1(index).Click = [&program, index] { print1_Click(program, index); };
  w.ReadExcelSplineFile.Click = [&program] { ReadExcelSplineFile_Click(program); };
  // The backlash buttons open a window of the dialogs, which sit above the
  // main window's own handlers.
  w.cmdGearBacklash.Click = [&program] { cmdGearBacklash_Click(program); };
  w.cmdBevelBacklash.Click = [&program] { cmdBevelBacklash_Click(program); };
  // The control's own index is passed on; cmdSpur and cmdBevel count from 1, cmdSpline from 0.
  for (int16_t group = 1; group <= 17; ++group) w.cmdSpur(group).Click = [&program, group] { cmdSpur_Click(program, group); };
  for (int16_t group = 1; group <= 20; ++group)
    w.cmdBevel(group).Click = [&program, group] { cmdBevel_Click(program, group); };
  for (int16_t index = 0; index <= 16; ++index)
    w.cmdSpline(index).Click = [&program, index] { cmdSpline_Click(program, index); };
}

}  // namespace rovindel
