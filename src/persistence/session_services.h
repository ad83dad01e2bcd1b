// What the property writer and the design reader use of the add-in's status
// panel and CAD session. Those sit in the add-in, above this library, so the
// add-in hands its own routines in with every call.
#pragma once

#include <functional>
#include <string>

namespace rovindel {

class Program;

struct SessionServices {
  std::function<void(Program&, const std::string& Message)> ShowGearAVI;
  std::function<void(Program&)> FinishGearAVI;
  // Attaches program.session.SWApp to the host; a host that cannot be reached
  // raises the error.
  std::function<void(Program&)> StartSolidWorks;
};

}  // namespace rovindel
