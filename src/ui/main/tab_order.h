// The keyboard tab order of the main window: only the input controls of the
// current page are tab stops.
#pragma once

#include <cstdint>
#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
class ControlArray;
}

// OnOff True makes the input controls of page WhichTab tab stops (of an
// option group only the chosen option); False takes every control of the
// window out of the tab order, whatever WhichTab.
void SetTabStops(Program& program, int16_t WhichTab, bool OnOff);

// The chosen options of a group: the only ones of it that take a tab stop.
std::vector<forms::Control*> ChosenOptions(forms::ControlArray& group);

}  // namespace rovindel
