// What a command tells the designer while it works. The main window's
// status panel shows it; a program whose window is never shown (a command
// line run) has none, and its commands work on untold.
#pragma once

#include <string>

namespace rovindel {

class StatusDisplay {
 public:
  virtual ~StatusDisplay() = default;
  // Waiting for the designer.
  virtual void Idle() = 0;
  virtual void Working(const std::string& message) = 0;
  // A question interrupts the work.
  virtual void Paused() = 0;
  virtual void Finished() = 0;
  virtual void Hidden() = 0;
};

}  // namespace rovindel
