// The inputs of the worm page: the commits of the worm set's boxes, the
// thread count, the choice of what Create builds and the standard lead
// angles. Each accepted value is stored in the worm set and the page is
// refreshed from it.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// The commits of the txtWorm boxes that take input.
void ValidateWormInput1(Program& program);   // pressure angle
void ValidateWormInput4(Program& program);   // gear face width
void ValidateWormInput10(Program& program);  // worm length
void SetWormPitchDiameter(Program& program);
void SetWormLeadAngle(Program& program);
void SetWormPitch(Program& program);           // the lead
void SetWormDiametralPitch(Program& program);  // the axial pitch

void txtWorm_LostFocus(Program& program, int16_t Index);
void txtWormThreads_LostFocus(Program& program);
void optWormCreate_Click(Program& program, int16_t Index);
void cmdWormHelixAngle_Click(Program& program);

void AttachWormPageHandlers(Program& program);

}  // namespace rovindel
