#include "core/bevel_gear_set.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_section.h"
#include "core/checked_arithmetic.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

double Radians(double degrees) { return degrees * kRadiansPerDegree; }
double Degrees(double radians) { return radians / kRadiansPerDegree; }

}  // namespace

int BevelActiveIndex(const BevelDesign& bevel) {
  if (bevel.BevelMemberIndex != 1 && bevel.BevelMemberIndex != 2)
    throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  return bevel.BevelMemberIndex;
}

double BevelPinionPitchAngle(double shaftAngle, int16_t N1, int16_t N2) {
  const double ratio = Divide(N2, N1);
  if (shaftAngle > 90.0) {
    // Beyond a right angle the supplement keeps the denominator's cosine positive.
    const double supplement = kPi - Radians(shaftAngle);
    return Degrees(std::atan(std::sin(supplement) / (ratio - std::cos(supplement))));
  }
  return Degrees(std::atan(std::sin(Radians(shaftAngle)) / (ratio + std::cos(Radians(shaftAngle)))));
}

double BevelPitchApexToCrown(double pitchDiameter, double pitchAngle, double addendum) {
  return pitchDiameter / 2 * std::tan(Radians(90 - pitchAngle)) - addendum * std::sin(Radians(pitchAngle));
}

void CalcBevelPitchAngles(BevelDesign& bevel, double pinionHubProjection, double gearHubProjection) {
  auto& g = bevel.BevelPitchAngle;
  const auto& N = bevel.BevelNumberOfTeeth;
  const auto& D = bevel.BevelPitchDiameter;
  const double S = g[0];
  // A pair without teeth has no pitch angles to find; the previous ones stand.
  if (N[1] != 0 && N[2] != 0) {
    g[1] = BevelPinionPitchAngle(S, N[1], N[2]);
    g[2] = S - g[1];
  }

  for (int i = 1; i <= 2; ++i)
    bevel.PitchApexToCrown[i] = BevelPitchApexToCrown(D[i], g[i], bevel.BevelAddendum[i]);
  // The crown-to-back length is the stored one; the apex and mounting
  // distances are rebuilt from it on every call.
  bevel.PitchApextoBack[2] = bevel.CrowntoBack[2] + bevel.PitchApexToCrown[2];
  bevel.PitchApextoBack[1] = bevel.CrowntoBack[1] + bevel.PitchApexToCrown[1];
  bevel.MountingDistance[2] = bevel.PitchApextoBack[2] - gearHubProjection;
  bevel.MountingDistance[1] = bevel.PitchApextoBack[1] - pinionHubProjection;

  if (D[1] == 0 || D[2] == 0 || g[1] == 0 || g[2] == 0) {
    bevel.BevelBodyWidth = 0;
    return;
  }

  bevel.ConeDistance = D[2] / (2 * std::sin(Radians(g[2])));
  for (int i = 1; i <= 2; ++i)
    bevel.BevelDedendumAngle[i] = Degrees(std::atan(bevel.BevelDedendum[i] / bevel.ConeDistance));
  // Each face follows the mate's root, so the tip clearance is even along the face.
  bevel.BevelFaceAngleOfBlank[1] = g[1] + bevel.BevelDedendumAngle[2];
  bevel.BevelFaceAngleOfBlank[2] = g[2] + bevel.BevelDedendumAngle[1];
  for (int i = 1; i <= 2; ++i) {
    const double memberConeDistance = D[i] / 2 / std::sin(Radians(g[i]));
    bevel.BevelRootAngle[i] = g[i] - Degrees(std::atan(bevel.BevelDedendum[i] / memberConeDistance));
  }
  bevel.BevelFaceAngle[1] = S - bevel.BevelRootAngle[2];
  bevel.BevelFaceAngle[2] = S - bevel.BevelRootAngle[1];
  // The mounting features cut through the body whether or not a preview was
  // ever drawn, so its width belongs to the geometry.
  bevel.BevelBodyWidth = BevelBodyWidth(bevel, bevel.BevelMemberIndex);
}

void CalcBevelPitchDiameters(BevelDesign& bevel, double unitsPerInch) {
  const double pitchPerUnit = bevel.BevelDiametralPitch / unitsPerInch;
  for (int i = 1; i <= 2; ++i) {
    bevel.BevelPitchDiameter[i] = Divide(bevel.BevelNumberOfTeeth[i], pitchPerUnit);
    bevel.BevelBaseDiameter[i] = bevel.BevelPitchDiameter[i] * std::cos(Radians(bevel.BevelPressureAngle));
  }
}

void CalcBevelOutsideDiameters(BevelDesign& bevel) {
  for (int i = 1; i <= 2; ++i) {
    const double D = bevel.BevelPitchDiameter[i];
    bevel.BevelDedendumCircle[i] = D - 2 * bevel.BevelDedendum[i];
    bevel.BevelAddendumCircle[i] = D + 2 * bevel.BevelAddendum[i];
    bevel.BevelOutsideDiameter[i] = D + 2 * bevel.BevelAddendum[i] * std::cos(Radians(bevel.BevelPitchAngle[i]));
  }
}

void ScaleBevelBlank(BevelDesign& bevel, CurrentMounting& mounting, double q) {
  for (int i : {2, 1}) {
    bevel.BevelFaceWidth[i] *= q;
    bevel.CrowntoBack[i] *= q;
    bevel.PitchApexToCrown[i] *= q;
    bevel.PitchApextoBack[i] *= q;
  }
  for (int i : {2, 1}) bevel.MountingDistance[i] = bevel.PitchApexToCrown[i] + bevel.CrowntoBack[i];
  mounting.BevelGearHubProjection[1] *= q;
  mounting.BevelPinionHubProjection[1] *= q;
  mounting.BevelGearHubDiameter[1] *= q;
  mounting.BevelPinionHubDiameter[1] *= q;
  bevel.Web *= q;
}

}  // namespace rovindel
