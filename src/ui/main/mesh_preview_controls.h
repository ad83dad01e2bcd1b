// The controls around the mesh preview that redraw it: the picture's double
// click, the line-of-action boxes, the mesh box and the size list.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Back to the starting mesh position.
void picTooth_DblClick(Program& program);
// Index 0 the spur page's box, 1 the bevel page's.
void chkLineOfAction_Click(Program& program, int16_t Index);
void chkShowMesh_Click(Program& program);
// Index 0 the size: redraws at the new size; 1 the speed takes effect at the
// next step.
void cmbScale_Click(Program& program, int16_t Index);

void AttachMeshPreviewControls(Program& program);

}  // namespace rovindel
