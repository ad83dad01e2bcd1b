// The toolkit services of the desktop: message boxes, the common dialogs and
// the clipboard as real Qt dialogs and the system clipboard. Every dialog is
// application-modal and returns only when the designer has answered it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/clipboard.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/message_boxes.h"

namespace rovindel::desktop {

class QtMessageBoxes : public forms::MessageBoxes {
 public:
  // Closing the box without a button answers Cancel where the box offers
  // it, else its default button.
  int Show(const forms::Message& message) override;
};

// The common dialogs' flags this toolkit reads.
inline constexpr int kOverwritePrompt = forms::kOverwritePrompt;
inline constexpr int kFileMustExist = forms::kFileMustExist;

class QtCommonDialogs : public forms::CommonDialogs {
 public:
  std::optional<std::string> ShowOpen(const forms::FileDialogRequest& request) override;
  std::optional<std::string> ShowSave(const forms::FileDialogRequest& request) override;
  bool ShowPrinter() override;
  // Opens the help file with the desktop's viewer; a missing file is said so.
  void ShowHelp(const forms::HelpRequest& request) override;
};

class QtClipboard : public forms::Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  void SetImage(const forms::Image& image) override;
  forms::Image GetImage() const override;
};

// Opens a web address with the desktop's browser, or a file with its
// program; false when the desktop has none for it.
bool OpenAddress(const std::string& address);
// The designer's documents folder.
std::filesystem::path DocumentsFolder();

}  // namespace rovindel::desktop
