// The keyboard tab order of the main window: only the input controls of the
// current page are tab stops.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// OnOff True makes the input controls of page WhichTab tab stops (of an
// option group only the chosen option); False takes every control of the
// window out of the tab order, whatever WhichTab.
void SetTabStops(Program& program, int16_t WhichTab, bool OnOff);

}  // namespace rovindel
