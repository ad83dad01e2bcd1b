// The desktop's printer: its set-up dialog, and a picture printed on one page
// after the print dialog.
#pragma once

#include <string>

#include "platform/forms/clipboard.h"

namespace rovindel::sys {

class Printing {
 public:
  virtual ~Printing() = default;
  // The printer set-up dialog; false when the designer cancelled it.
  virtual bool Setup() = 0;
  // Asks for the printer and prints the picture on one page, scaled to fit.
  // False when the designer cancelled; a printer that fails throws
  // RuntimeError with the reason.
  virtual bool Print(const forms::Image& picture, const std::string& title) = 0;
};

}  // namespace rovindel::sys
