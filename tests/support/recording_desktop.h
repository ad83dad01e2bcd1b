// The desktop's capture and printer as recording doubles: each answers with
// a picture or a result the test chose, records what it was asked, and
// fails on demand with the reason the test gave.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/printing.h"
#include "platform/system/window_capture.h"
#include "support/runtime_error.h"

namespace rovindel::testing {

// A picture of one colour.
inline forms::Image SolidPicture(int width, int height, uint32_t argb) {
  return forms::Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb)};
}

class RecordingCapture : public sys::WindowCapture {
 public:
  forms::Image Capture(forms::Form& form) override {
    captured.push_back(form.Name());
    if (onCapture) onCapture(form);
    if (failure) throw RuntimeError(err::InvalidCall, *failure);
    return picture;
  }

  forms::Image picture = SolidPicture(12, 7, 0xFF336699u);
  std::optional<std::string> failure;            // set: every capture fails with it
  std::function<void(forms::Form&)> onCapture;  // sees the window as it is captured
  std::vector<std::string> captured;             // the forms, in order
};

class RecordingPrinting : public sys::Printing {
 public:
  bool Setup() override {
    ++setups;
    if (failure) throw RuntimeError(err::InvalidCall, *failure);
    return true;
  }
  bool Print(const forms::Image& picture, const std::string& title) override {
    if (failure) throw RuntimeError(err::InvalidCall, *failure);
    printed.push_back(picture);
    titles.push_back(title);
    return true;
  }

  std::optional<std::string> failure;
  int setups = 0;
  std::vector<forms::Image> printed;
  std::vector<std::string> titles;
};

}  // namespace rovindel::testing
