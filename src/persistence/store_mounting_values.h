// The copy of the current mounting values into the stored mounting of the
// page a design was read onto, the reverse of SetMountingValues.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Copies the current hub values, bore, hub ticks, key style, set screw and
// taper bushing into the slot of `page` (on the spur and bevel pages the
// active member's, on the worm page the worm gear's). `kNoPage` names the
// slot of the design's kind when that kind has no page; any other page
// outside 0 to 6 changes nothing.
void StoreMountingValues(Program& program, int16_t page);

}  // namespace rovindel
