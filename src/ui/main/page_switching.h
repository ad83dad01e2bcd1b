// The change of the main window's page: what the new page needs refreshed,
// the mounting page prepared for the part page it is opened from, the tab
// order moved to the new page and the window laid out for it.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// PreviousTab: the page shown before the change; on the mounting page it
// names the part page whose mounting is edited.
void SSTab1_Click(Program& program, int16_t PreviousTab);

void AttachPageSwitching(Program& program);

}  // namespace rovindel
