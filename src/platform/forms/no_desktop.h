// The toolkit services of a program that runs without a desktop (a batch
// run): there is nobody to answer, so showing a message, a dialog or a modal
// window is a programming error and says so. Pumping events does nothing.
#pragma once

#include "platform/forms/clipboard.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"

namespace rovindel::forms {

class NoDesktop : public MessageBoxes, public CommonDialogs, public Clipboard, public WindowSystem {
 public:
  int Show(const Message& message) override;
  std::optional<std::string> ShowOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSave(const FileDialogRequest& request) override;
  bool ShowPrinter() override;
  void ShowHelp(const HelpRequest& request) override;
  void Clear() override;
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  void SetImage(const Image& image) override;
  Image GetImage() const override;
  void RunModal(Form& form) override;
  void DoEvents() override {}
};

}  // namespace rovindel::forms
