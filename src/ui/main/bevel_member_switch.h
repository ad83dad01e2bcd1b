// The bevel page's member switch, the spiral options and the colours of its
// information buttons.
#pragma once

#include <optional>
#include <string_view>

#include "program/program.h"

namespace rovindel {

// Make the bevel gear (or the pinion) the member the page shows: the flag,
// the captions and the teeth to draw. Neither recomputes nor refreshes.
void SetBevelGearActive(Program& program);
void SetBevelPinionActive(Program& program);
// Green for the groups the designer may change in the information window,
// grey for those only shown.
void ColorBevelButtons(Program& program);

void cmdBevelGearActive_Click(Program& program);
void chkSpiral_Click(Program& program);
void cmbSpiralDirection_Click(Program& program);
// The hand list's own texts, "Right hand" and "Left hand". A text naming a
// hand in any case (older design files write "Right Hand") gives the hand,
// true for right; any other text none.
const char* SpiralHandText(bool right);
std::optional<bool> SpiralHandOf(std::string_view text);
// Leaving the hand list sets the hands of both members, opposite.
void cmbSpiralDirection_LostFocus(Program& program);

void AttachBevelMemberSwitch(Program& program);

}  // namespace rovindel
