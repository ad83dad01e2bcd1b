// A picture of a window of the program as the desktop shows it. The desktop
// grabs the window's own widget; a test answers with a picture of its own.
#pragma once

#include "platform/forms/clipboard.h"
#include "platform/forms/form.h"

namespace rovindel::sys {

class WindowCapture {
 public:
  virtual ~WindowCapture() = default;
  // The whole window at its size on the screen. Throws RuntimeError when
  // the window has no picture to give (it is not shown).
  virtual forms::Image Capture(forms::Form& form) = 0;
};

}  // namespace rovindel::sys
