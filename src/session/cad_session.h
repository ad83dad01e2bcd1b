// The CAD session: how a command attaches to the host application at its
// start and lets go of it and its document at its end, and the check that
// the host's version is one the program supports.
#pragma once

#include <string>
#include <string_view>

namespace rovindel {

class Program;

namespace cad {
class Application;
}

// The host application class the options' start-up choice asks for.
std::string StartupClassName(std::string_view startupChoice);

// The running host application if it answers to `className`; error 429
// otherwise, as automation reported a class it could not create.
cad::Application* CreateHostObject(const Program& program, const std::string& className);

// Attaches program.session.SWApp to the host by the start-up choice, falling
// back silently once to the plain class, and makes it visible and under the
// designer's control. A failure after the fallback reaches the caller.
void StartSolidWorks(Program& program);

// Empties SWDoc, then SWApp; the axis references stay as they are.
void SetObjectsToNothing(Program& program);

// The host acceptance check of the Create command: a build date code of at
// least 1999207 and a major version of at most 18. A refused host is
// detached, the status panel finished and the reason shown; gives whether
// the host was accepted.
bool HostAccepted(Program& program);

}  // namespace rovindel
