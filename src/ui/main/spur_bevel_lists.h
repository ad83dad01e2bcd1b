// The pitch lists of the spur and bevel pages and the spur set's two
// tooth-count commits.
#pragma once

namespace rovindel {

class Program;

void cmbGearDP_Click(Program& program);
void cmbBevelDiametralModule_Click(Program& program);
void cmbBevelDiametralPitch_Click(Program& program);
// The tooth proportions of the bevel pinion, then of the bevel gear.
void BevelProportions(Program& program);

// Commit of the spur gear's tooth count.
void txtGearNumberofTeeth_LostFocus(Program& program);
// Commit of the spur pinion's tooth count.
void txtPinionNumberofTeeth_LostFocus(Program& program);

}  // namespace rovindel
