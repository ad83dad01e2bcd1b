// The printed results of an involute spline built from the command line:
// its standard, pitch, pressure angle, fit, class and teeth, and the pitch,
// base, major, minor and form diameters of each side.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"

namespace rovindel {

class Program;

void PrintSpline(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
