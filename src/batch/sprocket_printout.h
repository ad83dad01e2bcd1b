// The printed results of a roller-chain sprocket built from the command
// line: the chain, the counts and the sprocket's diameters and width.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"

namespace rovindel {

class Program;

void PrintSprocket(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
