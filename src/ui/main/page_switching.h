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

// The design builds the kind the shown page makes (on the V-belt page, the
// one the pulley list names); the mounting page, which makes none, leaves
// the kind of the page it was opened from.
void SetDesignKindOfShownPage(Program& program);

void AttachPageSwitching(Program& program);

}  // namespace rovindel
