// The commits of the spur and helical page's input fields: the two tooth
// counts with their spin buttons, the helix angle and the outside diameter
// of an internal gear's blank.
#pragma once

#include <cstdint>
#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// Accepts 0 to 75 degrees and recomputes the set with the new angle, then
// again with the tooth proportions reapplied. An unreadable text keeps the
// angle but still reapplies the proportions.
void txtHelicalAngle_LostFocus(Program& program);
// A helix angle, in degrees, put in force as the helix box puts a typed one.
void TakeHelixAngle(Program& program, double helixAngle);
// Enter refreshes the page with an accepted diameter; a refused one shows
// the previous diameter again.
void txtOutsideDiameter2_KeyPress(Program& program, int16_t& KeyAscii);
void txtOutsideDiameter2_LostFocus(Program& program);

void AttachSpurPageInputs(Program& program);

// The mounting page opened from the spur page: the member's heading; an
// internal set's gear takes no hub, bore or set screw.
void PrepareSpurMounting(Program& program);
std::vector<forms::Control*> SpurTabStops(Program& program);
// Commit of the count of teeth to draw: up to the member's teeth, from 2.
void TakeSpurTeethToDraw(Program& program, forms::Control& box, bool numeric, double value);

}  // namespace rovindel
