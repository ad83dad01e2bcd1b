// The mounting of a part built from the command line, as Create made it:
// the bore, the keyway with its key, the hubs or counterbores, the set screw
// or the taper bushing.
#pragma once

#include <ostream>

#include "batch/spur_printout.h"
#include "core/part_kinds.h"

namespace rovindel {

class Program;

// Nothing for a part Create gave no mounting.
void PrintMounting(Program& program, const PartKindRow& kind, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
