// The controls beside the bevel preview: the view list, the visibility boxes
// of the "Visibles" frame, the click on the picture and its readout.
#pragma once

#include <cstdint>

#include "program/program.h"

namespace rovindel {

void cmbBevelVisibles_Click(Program& program);
// Unticking a member's box grays its ticked angle boxes; ticking it again
// restores them.
void chkVisibles_Click(Program& program, int16_t Index);
// In the gear-mesh view, back to the starting mesh position.
void picBevel_Click(Program& program);
// The design coordinates under the pointer, from the pitch apex (outline) or
// the pitch point (gear mesh).
void picBevel_MouseMove(Program& program, int16_t Button, int16_t Shift, float X, float Y);

void AttachBevelPreviewControls(Program& program);

}  // namespace rovindel
