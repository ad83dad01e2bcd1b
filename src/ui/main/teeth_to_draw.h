// The teeth-to-draw box of the current page: the tooth count when the page's
// pattern box is ticked, else a locked "1".
#pragma once

#include "program/program.h"

namespace rovindel {

// Nothing on the V-belt and mounting pages, which have no such box.
void MaxGearTeeth(Program& program, double dblMaxTeeth);

}  // namespace rovindel
