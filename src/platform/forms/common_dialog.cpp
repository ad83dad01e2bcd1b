/*
 * Packs the control's public properties into a request, hands it to the dialog service the caller
 * passes, and writes the answer back. Open and save share Chosen for that answer, and a cancel
 * there or in the printer dialog ends in Cancelled, which throws or returns quietly.
 */
#include "platform/forms/common_dialog.h"

#include "support/runtime_error.h"

namespace rovindel::forms {

CommonDialog::CommonDialog(Form& form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::CommonDialog, design) {}

CommonDialog::CommonDialog(std::string name) : Control(std::move(name), ControlKind::CommonDialog) {}

FileDialogRequest CommonDialog::Request() const {
  return FileDialogRequest{DialogTitle, Filter, FilterIndex, InitDir, FileName, DefaultExt, Flags};
}

void CommonDialog::Chosen(const std::optional<std::string>& path) {
  if (!path) {
    Cancelled();
    return;
  }
  FileName = *path;
  // Either separator counts: "jobs/worm.rvd" gives the title "worm.rvd", and a path without one is
  // its own title.
  const auto slash = FileName.find_last_of("/\\");
  FileTitle = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
}

void CommonDialog::Cancelled() {
  if (CancelError) throw RuntimeError(kCancelError, "Cancel was selected.");
}

void CommonDialog::ShowOpen(CommonDialogs& dialogs) { Chosen(dialogs.ShowOpen(Request())); }

void CommonDialog::ShowSave(CommonDialogs& dialogs) { Chosen(dialogs.ShowSave(Request())); }

void CommonDialog::ShowPrinter(CommonDialogs& dialogs) {
  if (!dialogs.ShowPrinter()) Cancelled();
}

void CommonDialog::ShowHelp(CommonDialogs& dialogs) { dialogs.ShowHelp(HelpRequest{HelpFile, HelpCommand, HelpKey}); }

// Control's constructor runs its own version of this, not the override, so design_ keeps its
// defaults until this is called on the finished control.
void CommonDialog::CaptureDesignState() {
  Control::CaptureDesignState();
  design_ = Saved{FileName, Filter, DialogTitle, InitDir, DefaultExt, HelpFile, FilterIndex, Flags, HelpCommand, CancelError};
}

void CommonDialog::Reset() {
  Control::Reset();
  FileName = design_.fileName;
  FileTitle.clear();
  Filter = design_.filter;
  DialogTitle = design_.dialogTitle;
  InitDir = design_.initDir;
  DefaultExt = design_.defaultExt;
  HelpFile = design_.helpFile;
  FilterIndex = design_.filterIndex;
  Flags = design_.flags;
  HelpCommand = design_.helpCommand;
  HelpKey.clear();
  CancelError = design_.cancelError;
}

}  // namespace rovindel::forms
