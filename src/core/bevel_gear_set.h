// The geometry of a straight or spiral bevel pair from its tooth counts,
// pitch, shaft angle and tooth proportions: the pitch angles, the blank's
// apex distances and angles, the cone distance and the pitch, base and
// outside diameters. Lengths in the current unit, angles in degrees.
#pragma once

#include <cstdint>

#include "records/bevel_design.h"
#include "records/mounting.h"

namespace rovindel {

// Index of the member the bevel page shows into the pair arrays; error 9
// unless it is 1 or 2.
int BevelActiveIndex(const BevelDesign& bevel);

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
// the cone distance and the blank angles keep theirs. The active member's
// body width follows.
void CalcBevelPitchAngles(BevelDesign& bevel, double pinionHubProjection, double gearHubProjection);

// Pitch and base diameters from the tooth counts and the diametral pitch.
void CalcBevelPitchDiameters(BevelDesign& bevel, double unitsPerInch);

// Dedendum, addendum and outside circles of both members.
void CalcBevelOutsideDiameters(BevelDesign& bevel);

// A new pitch of the same teeth: the blank's face widths, apex and crown
// distances, the first-side hubs and the web are multiplied by q, and each
// mounting distance is apex-to-crown plus crown-to-back again.
void ScaleBevelBlank(BevelDesign& bevel, CurrentMounting& mounting, double q);

}  // namespace rovindel
