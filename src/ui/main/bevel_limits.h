// The arithmetic behind the bevel page's warning colours: the face width
// limit and the web check (the largest mounting distance a member's hub
// allows is the design's, page_formulas/bevel_gear_set.h). Lengths in the current unit, angles in degrees.
#pragma once

namespace rovindel {

// The smaller of a third of the cone distance and ten inches over the
// diametral pitch; a zero pitch is a division error.
double BevelFaceWidthLimit(double coneDistance, double unitsPerInch, double diametralPitch);

// Whether the gear's web leaves too little room behind the teeth.
bool BevelWebQuestionable(double mountingDistance, double apexDistance, double gearPitchAngle, double gearFaceWidth,
                          double addendum, double web);

}  // namespace rovindel
