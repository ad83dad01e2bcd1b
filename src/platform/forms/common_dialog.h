// The common dialogs (open, save, printer, help) as a service, and the
// common-dialog control of a window, which carries the properties a command
// sets before it asks. With CancelError set, the designer's cancel is error
// 32755, which ends a command quietly.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/control.h"

namespace rovindel::forms {

// What a file dialog is asked to show.
struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Design files (*.rvd)|*.rvd|All files (*.*)|*.*"
  int filterIndex = 1;
  std::string initialDirectory;
  std::string fileName;  // proposed name
  std::string defaultExtension;
  int flags = 0;
};

// A help file and the command to open it with (contents, topics...).
struct HelpRequest {
  std::string helpFile;
  int command = 0;
  std::string key;
};

class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;
  // The chosen path, or nothing when the designer cancelled.
  virtual std::optional<std::string> ShowOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ShowSave(const FileDialogRequest& request) = 0;
  // Printer set-up; false when cancelled.
  virtual bool ShowPrinter() = 0;
  virtual void ShowHelp(const HelpRequest& request) = 0;
};

inline constexpr int kCancelError = 32755;
// The file dialogs' flags: ask before replacing a file; the file must exist.
inline constexpr int kOverwritePrompt = 0x2;
inline constexpr int kFileMustExist = 0x1000;

class CommonDialog : public Control {
 public:
  CommonDialog(Form& form, std::string name, const Design& design = {});
  explicit CommonDialog(std::string name);

  std::string FileName;
  std::string FileTitle;  // the name without its folder, set by a choice
  std::string Filter;
  int FilterIndex = 1;
  std::string DialogTitle;
  std::string InitDir;
  std::string DefaultExt;
  int Flags = 0;
  bool CancelError = false;
  std::string HelpFile;
  int HelpCommand = 0;
  std::string HelpKey;

  // Each asks `dialogs`; a choice sets FileName and FileTitle. A cancel
  // leaves them and throws error 32755 when CancelError is set.
  void ShowOpen(CommonDialogs& dialogs);
  void ShowSave(CommonDialogs& dialogs);
  void ShowPrinter(CommonDialogs& dialogs);
  void ShowHelp(CommonDialogs& dialogs);

  void Reset() override;
  void CaptureDesignState() override;

 private:
  FileDialogRequest Request() const;
  void Chosen(const std::optional<std::string>& path);
  void Cancelled();

  struct Saved {
    std::string fileName, filter, dialogTitle, initDir, defaultExt, helpFile;
    int filterIndex = 1, flags = 0, helpCommand = 0;
    bool cancelError = false;
  } design_;
};

}  // namespace rovindel::forms
