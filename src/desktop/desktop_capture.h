// The desktop's window capture and printer: a window's own widget grabbed
// into a picture (it works under the offscreen platform too), and a picture
// printed on one page through Qt's print support.
#pragma once

#include <filesystem>
#include <memory>

#include "desktop/desktop_windows.h"
#include "platform/system/printing.h"
#include "platform/system/window_capture.h"

class QPrinter;

namespace rovindel::desktop {

class DesktopCapture : public sys::WindowCapture {
 public:
  explicit DesktopCapture(DesktopWindows& windows) : windows_(windows) {}
  forms::Image Capture(forms::Form& form) override;

 private:
  DesktopWindows& windows_;
};

class QtPrinting : public sys::Printing {
 public:
  // Prints on the printer the designer picks in the print dialog; given a
  // file, prints into it as PDF without asking.
  explicit QtPrinting(std::filesystem::path pdf = {});
  ~QtPrinting() override;
  QtPrinting(const QtPrinting&) = delete;
  QtPrinting& operator=(const QtPrinting&) = delete;

  bool Setup() override;
  bool Print(const forms::Image& picture, const std::string& title) override;

 private:
  QPrinter& Printer();

  std::filesystem::path pdf_;
  // Kept from the set-up to the print, as the designer chose it.
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace rovindel::desktop
