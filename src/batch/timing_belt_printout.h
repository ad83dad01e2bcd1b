// The printed results of a timing-belt pulley built from the command line:
// the belt, the teeth, the diameters of the pulley and its flanges and the
// widths.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"

namespace rovindel {

class Program;

void PrintTimingBeltPulley(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
