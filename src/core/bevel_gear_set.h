// The geometry of a straight or spiral bevel pair from its tooth counts,
// pitch, shaft angle and tooth proportions: the pitch angles, the blank's
// apex distances and angles, the cone distance and the pitch, base and
// outside diameters. Lengths in the current unit, angles in degrees.
#pragma once

#include <cstdint>

#include "records/bevel_design.h"

namespace rovindel {

class Program;

// Index of the member the bevel page shows into the pair arrays; error 9
// unless it is 1 or 2.
int BevelActiveIndex(const BevelDesign& bevel);

// Projection of hub side 1 of the pinion (member 1) or of the gear (member 2).
double BevelHubProjection(const Program& program, int member);

// Pitch angle of the pinion of N1 teeth meshing with a gear of N2 teeth on
// shafts at shaftAngle degrees; the gear's is the shaft angle less this.
// Error 11 when N1 is 0.
double BevelPinionPitchAngle(double shaftAngle, int16_t N1, int16_t N2);

// Axial distance from the pitch apex to the crown of a member with the given
// pitch diameter, pitch angle and addendum.
double BevelPitchApexToCrown(double pitchDiameter, double pitchAngle, double addendum);

// The pitch angles and everything that follows from them, given the
// projections of hub side 1 of pinion and gear. With a tooth count of 0 the
// pitch angles keep their values; with a zero pitch diameter or pitch angle
// the cone distance and the blank angles keep theirs.
void CalcBevelPitchAngles(BevelDesign& bevel, double pinionHubProjection, double gearHubProjection);
// The same on the program's design, with the stored hub projections.
void CalcBevelPitchAngles(Program& program);

// Pitch and base diameters from the tooth counts and the diametral pitch.
void CalcBevelPitchDiameters(BevelDesign& bevel, double unitsPerInch);
// The same, and shows the active member's pitch diameter on the bevel page.
void CalcBevelPitchDiameters(Program& program);

// Dedendum, addendum and outside circles of both members.
void CalcBevelOutsideDiameters(BevelDesign& bevel);
// The same, and shows the active member's outside diameter on the bevel page.
void CalcBevelOutsideDiameters(Program& program);

// Puts a missing diametral pitch at 5, derives the module and shows the
// pitch of the chosen pitch kind on the bevel page.
void ShowBevelPitch(Program& program);

}  // namespace rovindel
