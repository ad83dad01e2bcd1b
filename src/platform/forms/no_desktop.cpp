#include "platform/forms/no_desktop.h"

#include <stdexcept>

namespace rovindel::forms {

namespace {
[[noreturn]] void Unavailable(const std::string& what) {
  throw std::logic_error("no desktop to " + what);
}
}  // namespace

int NoDesktop::Show(const Message& message) { Unavailable("show the message \"" + message.prompt + "\""); }
std::optional<std::string> NoDesktop::ShowOpen(const FileDialogRequest&) { Unavailable("show the open dialog"); }
std::optional<std::string> NoDesktop::ShowSave(const FileDialogRequest&) { Unavailable("show the save dialog"); }
bool NoDesktop::ShowPrinter() { Unavailable("show the printer dialog"); }
void NoDesktop::ShowHelp(const HelpRequest& request) { Unavailable("show the help file " + request.helpFile); }
void NoDesktop::Clear() { Unavailable("clear the clipboard"); }
void NoDesktop::SetText(const std::string&) { Unavailable("put text on the clipboard"); }
std::string NoDesktop::GetText() const { Unavailable("read the clipboard"); }
void NoDesktop::SetImage(const Image&) { Unavailable("put an image on the clipboard"); }
Image NoDesktop::GetImage() const { Unavailable("read the clipboard"); }
void NoDesktop::RunModal(Form& form) { Unavailable("show " + form.Name() + " modal"); }

}  // namespace rovindel::forms
