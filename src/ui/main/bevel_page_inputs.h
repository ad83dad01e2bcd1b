// The commits of the bevel page's input fields: the tooth counts of pinion
// and gear with their up-down buttons, the thickness factor K and the spiral
// angle. The up-down buttons' lower limits carry the least tooth counts of a
// straight bevel pair from one entry to the next.
#pragma once

#include <vector>

namespace rovindel {

class Program;
namespace forms {
class Control;
}

// More than 5 teeth and no more than the gear's.
void txtBevelPinionNumberofTeeth_LostFocus(Program& program);
// No fewer teeth than the pinion's.
void txtBevelNumberofTeeth_LostFocus(Program& program);
void txtKFactor_LostFocus(Program& program);
void txtSpiral_LostFocus(Program& program);

void AttachBevelPageInputs(Program& program);

// The up-down buttons' least tooth counts for the pair the design holds, as
// committing its gear's count and then its pinion's leaves them.
void ShowBevelTeethLimits(Program& program);

// The bevel page comes to the front: its pitch and base style as the set
// has them.
void EnterBevelPage(Program& program);
// The mounting page opened from the bevel page: the member's heading, and a
// hub on the blank's back only.
void PrepareBevelMounting(Program& program);
std::vector<forms::Control*> BevelTabStops(Program& program);
// Commit of the count of teeth to draw, which the member keeps: up to its
// teeth, from 2.
void TakeBevelTeethToDraw(Program& program, forms::Control& box, bool numeric, double value);

}  // namespace rovindel
