// Message boxes as a service: a prompt with its buttons, icon and modality
// goes out, the button the designer pressed comes back. The style numbers are
// the toolkit's, because the program combines them as it did.
#pragma once

#include <string>

namespace rovindel::forms {

// Style bits: one button set, one icon, a default button, the modality.
namespace msgbox {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
inline constexpr int SystemModal = 4096;
inline constexpr int SetForeground = 65536;

// The answers.
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;

inline constexpr int Buttons(int style) { return style & 0x0F; }
inline constexpr int Icon(int style) { return style & 0x70; }
inline constexpr bool IsSystemModal(int style) { return (style & SystemModal) != 0; }
// The answer of the default button of the style.
int DefaultAnswer(int style);
// Whether `answer` is one of the buttons of the style.
bool Offers(int style, int answer);
}  // namespace msgbox

// The title every message box of the program carries.
inline constexpr const char* kApplicationTitle = "Rovindel";

struct Message {
  std::string prompt;
  int style = msgbox::OkOnly;
  std::string title = kApplicationTitle;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the message and waits; returns the answer (msgbox::Ok...).
  virtual int Show(const Message& message) = 0;

  int MsgBox(std::string prompt, int style = msgbox::OkOnly, std::string title = kApplicationTitle) {
    return Show(Message{std::move(prompt), style, std::move(title)});
  }
};

}  // namespace rovindel::forms
