// The involute spline section of the gear property set: a common block, then
// the external or the internal member's block, whichever the design now
// describes. A spline set has no mounting tail.
#pragma once

#include <string>

namespace rovindel {

class Program;

// Recalculates the spline, refreshes the pins unless the options keep them,
// and writes the section with the set prefix in the writer's mode. A value
// the calculation does not define is written "N/A".
void WriteSplinePropertyFields(Program& program, const std::string& prefix, const std::string& mode);

}  // namespace rovindel
