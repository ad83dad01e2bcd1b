// The printed results of a straight or spiral bevel set built from the
// command line: the pitch, the angles and the cone, and both members'
// diameters, face width, face and root angles.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"

namespace rovindel {

class Program;

void PrintBevelSet(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
