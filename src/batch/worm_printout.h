// The printed results of a worm set built from the command line: the pitch
// and its kind, the threads, hand, lead and lead angle, both members'
// pitch and outside diameters, the gear's throat and the centre distance.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"

namespace rovindel {

class Program;

void PrintWormSet(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
