// The choice handlers of the spur and bevel pages' lists that the start-up
// runs, and the spur set's two tooth-count commits. The pitch handler of the
// spur page and the tooth-count commits are built; the pitch-kind, tooth
// standard, gear type and bevel handlers stand in with what the start-up
// relies on (storing the choice, the setting it is kept in, the recompute).
#pragma once

#include "program/program.h"

namespace rovindel {

void cmbGearDP_Click(Program& program);
void cmbDiametralPitch_Click(Program& program);
void cmbToothProportions_Click(Program& program);
void cmbGearType_Click(Program& program);
void cmbBevelDiametralModule_Click(Program& program);
void cmbBevelDiametralPitch_Click(Program& program);

// Commit of the spur gear's tooth count.
void txtGearNumberofTeeth_LostFocus(Program& program);
// Commit of the spur pinion's tooth count.
void txtPinionNumberofTeeth_LostFocus(Program& program);

}  // namespace rovindel
