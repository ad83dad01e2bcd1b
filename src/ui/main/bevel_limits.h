// The arithmetic behind the bevel page's warning colours: the face width
// limit, the largest mounting distance a member's hub allows and the web
// check. Lengths in the current unit, angles in degrees.
#pragma once

namespace rovindel {

// The smaller of a third of the cone distance and ten inches over the
// diametral pitch; a zero pitch is a division error.
double BevelFaceWidthLimit(double coneDistance, double unitsPerInch, double diametralPitch);

// The largest mounting distance of a member of pitch diameter D: the back of
// the hub (the larger of bore and first-side hub diameter) meets the back
// cone.
double BevelMaxHubDistance(double D, double pitchAngle, double bore, double hubDiameter);

// Axial distance from the pitch apex to the pitch circle, as the blank keeps
// it in single precision; a zero pitch angle is a division error.
float BevelApexDistanceOf(double D, double pitchAngle);

// Whether the gear's web leaves too little room behind the teeth.
bool BevelWebQuestionable(float mountingDistance, float apexDistance, double gearPitchAngle, double gearFaceWidth,
                          double addendum, double web);

}  // namespace rovindel
