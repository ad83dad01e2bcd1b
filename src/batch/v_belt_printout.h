// The printed results of a V-belt or Poly-V pulley built from the command
// line: the section, the grooves and the pulley's diameters and width.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"

namespace rovindel {

class Program;

void PrintVBeltPulley(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
