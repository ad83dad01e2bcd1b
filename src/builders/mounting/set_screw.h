// The tapped hole of a standard set screw, radially through one side's hub
// over the keyway: a half profile in a plane through the part axis at the
// keyway's angle, revolved as a cut about the hole's axis.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// position: of the hole's axis along the part axis, metres (drawn at
// -position); side: the hub, 1 or 2; angle: of the sketch plane from the
// part's second plane, degrees.
void CutSetScrew(Program& program, double& position, int16_t& side, double& angle);

}  // namespace rovindel
