// The backlash window frmBacklash: the AGMA recommended backlash range of
// the spur or bevel set of the main window's page, and the backlash of the
// pinion and the gear, stepped, typed and applied to the design.
#pragma once

#include "program/program.h"

namespace rovindel {

// The backlash buttons of the spur and bevel pages: the window, modal, with
// the main window out of the top-most layer while it shows.
void cmdGearBacklash_Click(Program& program);
void cmdBevelBacklash_Click(Program& program);

// The window's public procedures.
void LoadCoarseSpur(Program& program);
void LoadFineSpur(Program& program);
void SetBacklashColors(Program& program);

// The colours of a total backlash below and above the range.
inline constexpr int32_t kBacklashBelowRange = 0x80FFFF;
inline constexpr int32_t kBacklashAboveRange = 0x80FF80;

}  // namespace rovindel
