/*
 * Takes a picture of the main or the options window and sends it to a file, the clipboard or the
 * printer. The click handlers choose the window and the target by Index, and the helpers fetch the
 * capture and printing services, which throw when the desktop has none. StoppingAtFailure turns
 * such an error into one message, so the steps inside a command simply run in order and need no
 * checks of their own. For the main window a guard object hides the readout box while the command
 * runs.
 */
#include "ui/dialogs/form_capture.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/common_dialog.h"
#include "platform/forms/message_boxes.h"
#include "platform/system/png.h"
#include "program/program.h"
#include "session/written_files.h"
#include "support/atomic_file.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

// These are the Index values the controls pass in. The main window's menu uses all four, the
// options window's buttons only the first two.
constexpr int16_t kToFile = 0, kToClipboard = 1, kCaptureAndOpen = 2, kEmptyClipboard = 3;
constexpr int16_t kPrintSetup = 0, kPrintForm = 1;

constexpr const char* kCaptured = "The Rovindel window has been captured";
constexpr const char* kCaptureFailed = "An error occured capturing the Rovindel window.";
constexpr const char* kCannotPrint = "The form can't be printed.";
constexpr const char* kPictureFilter = "PNG pictures (*.png)|*.png";
constexpr const char* kPrintTitle = "Rovindel";

// Throws instead of returning null, so callers must run inside StoppingAtFailure, which shows the
// reason to the designer.
sys::WindowCapture& CaptureService(Program& program) {
  if (program.capture == nullptr)
    throw RuntimeError(err::NoAutomationServer, "There is no desktop here to take a picture of the window.");
  return *program.capture;
}

sys::Printing& PrintingService(Program& program) {
  if (program.printing == nullptr) throw RuntimeError(err::NoAutomationServer, "There is no printer on this desktop.");
  return *program.printing;
}

// The designer's file for the picture, offered in the workbook folder;
// nothing when cancelled.
std::optional<std::filesystem::path> AskPictureFile(Program& program, const std::string& proposed) {
  forms::FileDialogRequest request;
  request.title = "Save Picture As";
  request.filter = kPictureFilter;
  request.initialDirectory = program.options.txtWorkbookFolder.Text();
  request.fileName = proposed;
  request.defaultExtension = "png";
  // With this flag the dialog itself asks before an existing file is chosen, so ToFile doesn't
  // check for one.
  request.flags = forms::kOverwritePrompt;
  const std::optional<std::string> chosen = program.dialogs.ShowSave(request);
  if (!chosen) return std::nullopt;
  return std::filesystem::path(*chosen);
}

void ToFile(Program& program, forms::Form& form, const std::string& proposed) {
  // The picture is taken before the save dialog opens, so the dialog can't cover the window, and a
  // failed capture is reported before a name is asked for.
  const forms::Image picture = CaptureService(program).Capture(form);
  const auto path = AskPictureFile(program, proposed);
  if (!path) return;
  WriteFileAtomically(*path, sys::EncodePng(picture));
  program.messageBoxes.MsgBox(std::string(kCaptured) + "\rand is stored in " + path->string(),
                              forms::msgbox::Information);
}

void ToClipboard(Program& program, forms::Form& form) {
  // Capturing comes before clearing, so a failed capture leaves the clipboard's contents alone.
  const forms::Image picture = CaptureService(program).Capture(form);
  program.clipboard.Clear();
  program.clipboard.SetImage(picture);
  program.messageBoxes.MsgBox(std::string(kCaptured) + "\rand is stored in the clip board.", forms::msgbox::Information);
}

// One message for the first failure, with its reason.
template <typename F>
void StoppingAtFailure(Program& program, const char* message, int style, F&& command) {
  // Only a RuntimeError is caught; other exceptions pass through. Without a printer the text reads
  // "The form can't be printed." followed on a new line by "There is no printer on this desktop."
  try {
    command();
  } catch (const RuntimeError& e) {
    program.messageBoxes.MsgBox(std::string(message) + "\r" + e.description(), style);
  }
}

// A print of a form has always left the clipboard empty, whatever it held.
void PrintForm(Program& program, forms::Form& form) {
  // This stands outside the guarded command, so the clipboard is emptied even when the capture or
  // the print then fails.
  program.clipboard.Clear();
  StoppingAtFailure(program, kCannotPrint, forms::msgbox::OkOnly, [&] {
    const forms::Image picture = CaptureService(program).Capture(form);
    PrintingService(program).Print(picture, kPrintTitle);
  });
}

void PrintSetup(Program& program) {
  // Errors are dropped here, so choosing the setup without a printer does nothing and shows no
  // message.
  IgnoreErrors([&] { PrintingService(program).Setup(); });
}

// The readout box over the preview stays out of the picture.
class ReadoutLeftOut {
 public:
  explicit ReadoutLeftOut(Program& program) : readout_(program.main.txtReadout), shown_(readout_.Visible.Get()) {
    // The box is hidden after the initializers have noted whether it was showing.
    readout_.Visible = false;
  }
  // Runs on every way out of the scope, exceptions included. A readout that was already hidden
  // stays hidden.
  ~ReadoutLeftOut() {
    if (shown_) readout_.Visible = true;
  }
  // A copy would bring the readout back when it is destroyed, possibly before the picture is
  // taken.
  ReadoutLeftOut(const ReadoutLeftOut&) = delete;
  ReadoutLeftOut& operator=(const ReadoutLeftOut&) = delete;

 private:
  // The order of these two members matters: shown_ is initialized by reading through readout_, so
  // readout_ must be declared first.
  forms::Control& readout_;
  bool shown_;
};

}  // namespace

void mnuCaptureForm_Click(Program& program, int16_t Index) {
  // The guard lasts until the function returns, so the readout stays hidden while the messages of
  // a command are up as well.
  ReadoutLeftOut readout(program);
  forms::Form& window = program.main;
  switch (Index) {
    case kToFile:
      StoppingAtFailure(program, kCaptureFailed, forms::msgbox::Information,
                        [&] { ToFile(program, window, "Capture.png"); });
      break;
    case kToClipboard:
      StoppingAtFailure(program, kCaptureFailed, forms::msgbox::Information, [&] { ToClipboard(program, window); });
      break;
    case kCaptureAndOpen:
      StoppingAtFailure(program, kCannotPrint, forms::msgbox::OkOnly, [&] {
        const forms::Image picture = CaptureService(program).Capture(window);
        // A new file of its own, so that no earlier picture is written over.
        const std::filesystem::path file = UnusedFilePath(WorkbookFolder(program), "Capture", ".png");
        WriteFileAtomically(file, sys::EncodePng(picture));
        ShowWrittenFile(program, file);
      });
      break;
    case kEmptyClipboard: program.clipboard.Clear(); break;
    default: break;
  }
}

void print1_Click(Program& program, int16_t Index) {
  if (Index == kPrintSetup) {
    PrintSetup(program);
  } else if (Index == kPrintForm) {
    // The guard belongs to this branch alone, so opening the printer setup doesn't make the
    // readout flicker.
    ReadoutLeftOut readout(program);
    PrintForm(program, program.main);
  }
}

void cmdCapture_Click(Program& program, int16_t Index) {
  // The readout box belongs to the main window, so a picture of the options window needs no guard.
  forms::Form& window = program.options;
  if (Index == kToFile)
    StoppingAtFailure(program, kCaptureFailed, forms::msgbox::Information,
                      [&] { ToFile(program, window, "Measurement.png"); });
  else if (Index == kToClipboard)
    StoppingAtFailure(program, kCaptureFailed, forms::msgbox::Information, [&] { ToClipboard(program, window); });
}

void cmdPrint_Click(Program& program, int16_t Index) {
  if (Index == kPrintSetup)
    PrintSetup(program);
  else if (Index == kPrintForm)
    PrintForm(program, program.options);
}

}  // namespace rovindel
