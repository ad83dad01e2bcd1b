// The tooth points of the active spur member computed for a command of the
// main window, which then shows on the page what the computation left: the
// member's base circle, or the box a refusal sends the designer to.
#pragma once

namespace rovindel {

class Program;

// False where the points were not computed (the builder has said why).
bool PrepareGearInvoluteOnPage(Program& program);

}  // namespace rovindel
