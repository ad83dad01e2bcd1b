// The advice behind the "?" button beside the worm gear's face width.
#pragma once

namespace rovindel {

class Program;

// The least face width of a worm gear: 1.125 times the chord the worm's
// outside circle cuts at the gear's root circle, D = worm outside diameter,
// a and b the worm's addendum and dedendum. Computed in single precision, as
// the advice always showed it.
float MinimumWormGearFaceWidth(double D, double a, double b);

// Shows the advised face width; stores nothing.
void cmdGearFaceWidthInfo_Click(Program& program);

void AttachWormFaceWidthAdvice(Program& program);

}  // namespace rovindel
