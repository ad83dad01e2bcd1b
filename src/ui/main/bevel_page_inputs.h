// The commits of the bevel page's input fields: the tooth counts of pinion
// and gear with their up-down buttons, the thickness factor K and the spiral
// angle. The up-down buttons' lower limits carry the least tooth counts of a
// straight bevel pair from one entry to the next.
#pragma once

namespace rovindel {

class Program;

// More than 5 teeth and no more than the gear's.
void txtBevelPinionNumberofTeeth_LostFocus(Program& program);
// No fewer teeth than the pinion's.
void txtBevelNumberofTeeth_LostFocus(Program& program);
void txtKFactor_LostFocus(Program& program);
void txtSpiral_LostFocus(Program& program);

void AttachBevelPageInputs(Program& program);

}  // namespace rovindel
