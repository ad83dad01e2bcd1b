// The controls around the mesh previews of the spur and bevel pages: the
// step, play and pause buttons, the picture's double click and readout, the
// line-of-action, readout and mesh boxes and the size and speed lists.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// One drawing of the spur mesh on picTooth in the given direction, with the
// spur set's values.
void DrawSpurMesh(Program& program, int16_t Direction);
// The same on picBevel with the equivalent spur pair of the bevel set.
void DrawBevelMesh(Program& program, int16_t Direction);

// The preview buttons: 0 to 3 step back, step forward, play and pause of the
// spur page, 4 to 7 the same of the bevel page. With a modifier key held the
// spur page's step buttons turn the gear against the pinion instead.
void cmdPIC_MouseDown(Program& program, int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
void SpurPreviewButton(Program& program, int16_t Index, int16_t Shift);
void BevelPreviewButton(Program& program, int16_t Index, int16_t Shift);
// Leaving a page ends a play of its preview after the current step.
void StopPlayOfPageLeft(Program& program, int16_t PreviousTab);
void StopSpurPlay(Program& program);
void StopBevelPlay(Program& program);
// The pointer over a preview button hides the readout.
void cmdPIC_MouseMove(Program& program, int16_t Index);
// Back to the starting mesh position.
void picTooth_DblClick(Program& program);
// The design coordinates under the pointer, origin at the pitch point.
void picTooth_MouseMove(Program& program, int16_t Button, int16_t Shift, float X, float Y);
void picTooth_GotFocus(Program& program);
void picTooth_LostFocus(Program& program);
// Index 0 the spur page's box, 1 the bevel page's.
void chkLineOfAction_Click(Program& program, int16_t Index);
void chkReadout_Click(Program& program, int16_t Index);
void chkShowMesh_Click(Program& program);
// Index 0 the size: redraws at the new size; 1 the speed takes effect at the
// next step.
void cmbScale_Click(Program& program, int16_t Index);

void AttachMeshPreviewControls(Program& program);

}  // namespace rovindel
