#include "core/bevel_tooth_proportions.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_thickness_table.h"
#include "core/checked_arithmetic.h"

namespace rovindel {

namespace {

constexpr int16_t kNonStandardPitch = 2;

double TanDegrees(double degrees) { return std::tan(degrees * kRadiansPerDegree); }

int ShownMember(const BevelDesign& b) { return BevelActiveIndex(b); }

// The thickness of the gear of the set, given in inches, gives both
// members': the pinion takes the rest of the pitch, and each its backlash
// less. Each is worked out in inches and then scaled once, so that a set
// worked out in another unit holds what the inch set holds converted.
void SetThicknesses(BevelDesign& b, double tInches, double UPI) {
  const double P = b.BevelDiametralPitch;
  b.BevelGearCircularThickness = tInches * UPI;
  b.BevelToothThickness[2] = tInches * UPI - b.BevelBacklash[2];
  b.BevelToothThickness[1] = (kPi / P - tInches) * UPI - b.BevelBacklash[1];
}

}  // namespace

BevelAddenda StraightBevelAddenda(double P, int16_t N1, int16_t N2) {
  const double ratio = Divide(N2, N1);
  BevelAddenda a;
  a.gear = 0.54 / P + Divide(0.46, P * ratio * ratio);
  a.pinion = 2.0 / P - a.gear;
  return a;
}

BevelAddenda SpiralBevelAddenda(double P, int16_t N1, int16_t N2) {
  const double ratio = Divide(N1, N2);
  BevelAddenda a;
  a.gear = (0.46 + 0.39 * ratio * ratio) / P;
  a.pinion = 1.7 / P - a.gear;
  return a;
}

double StraightBevelKFactor(double P, double pressureAngle, BevelAddenda addenda, double t,
                            double unitsPerInch) {
  return kPi / 2 - P * TanDegrees(pressureAngle) * (addenda.pinion - addenda.gear) - P * t / unitsPerInch;
}

double SpiralBevelGearThickness(double P, double pressureAngle, double spiralAngle, double K,
                                BevelAddenda addenda, double unitsPerInch) {
  const double shift =
      P * (addenda.pinion - addenda.gear) * TanDegrees(pressureAngle) / std::cos(spiralAngle * kRadiansPerDegree);
  return (kPi / 2 - shift - K) / P * unitsPerInch;
}

void SetStraightBevelMember(BevelDesign& b, int i, double UPI) {
  const double P = b.BevelDiametralPitch;
  const int16_t N1 = b.BevelNumberOfTeeth[1];
  const int16_t N2 = b.BevelNumberOfTeeth[2];
  const int m = ShownMember(b);
  const BevelAddenda inches = StraightBevelAddenda(P, N1, N2);
  if (b.BevelPitchOption != kNonStandardPitch) {
    b.BevelAddendumCoef = 1.0;
    b.BevelClearanceCoef = 0.188;
    b.BevelFilletCoeff[1] = 0.282;
  }
  b.BevelWholeDepth[1] = ((2 * b.BevelAddendumCoef + b.BevelClearanceCoef) / P + 0.002) * UPI;
  b.BevelWholeDepth[2] = b.BevelWholeDepth[1];
  b.BevelStandardAddendum = b.BevelAddendumCoef / P * UPI;
  b.BevelStandardDedendum = (b.BevelClearanceCoef + b.BevelAddendumCoef) / P * UPI;
  b.BevelFilletCoeff[2] = b.BevelFilletCoeff[1];
  b.BevelFillet[i] = 1.5 * (b.BevelStandardDedendum - b.BevelStandardAddendum);

  // Large pinions take their thickness from the addenda of the finished
  // pair, so either member's call gives the same thickness.
  const double t = StraightBevelGearThickness(N1, N2, kPi / P, b.BevelPressureAngle, inches.pinion, inches.gear);
  b.KFactor = StraightBevelKFactor(P, b.BevelPressureAngle, inches, t, 1);
  SetThicknesses(b, t, UPI);

  const double addendum = i == 2 ? inches.gear : inches.pinion;
  b.BevelAddendum[i] = addendum * UPI;
  b.BevelAddendumModification[i] = (addendum - 1 / P) * UPI;
  b.BevelAddendumModificationCoef[i] = (addendum - 1 / P) / (1 / P);
  // The teeth reach into each other by their two addenda; the allowance of
  // 0.002in deepens the root, so it is the clearance's, not the mesh's.
  b.BevelWorkingDepth = (inches.pinion + inches.gear) * UPI;
  b.BevelDedendum[i] = b.BevelWholeDepth[m] - b.BevelAddendum[i];
}

void SetSpiralBevelMember(BevelDesign& b, int i, double UPI) {
  const double P = b.BevelDiametralPitch;
  const int m = ShownMember(b);
  const BevelAddenda inches = SpiralBevelAddenda(P, b.BevelNumberOfTeeth[1], b.BevelNumberOfTeeth[2]);
  if (b.BevelPitchOption != kNonStandardPitch) {
    b.BevelAddendumCoef = 1.7 / 2;
    b.BevelClearanceCoef = 0.188;
  }
  b.BevelWholeDepth[1] = (2 * b.BevelAddendumCoef + b.BevelClearanceCoef) / P * UPI;
  b.BevelWholeDepth[2] = b.BevelWholeDepth[1];

  const double gearAddendum = inches.gear * UPI;
  b.BevelStandardAddendum = gearAddendum;
  const double modification = (0.85 / P - inches.gear) * (i == 2 ? -1 : 1);
  b.BevelAddendumModification[i] = modification * UPI;
  b.BevelAddendumModificationCoef[i] = modification / inches.gear;
  b.BevelAddendum[i] = (i == 2 ? inches.gear : 1.7 / P - inches.gear) * UPI;
  b.BevelDedendum[i] = b.BevelWholeDepth[m] - b.BevelAddendum[i];

  SetThicknesses(b, SpiralBevelGearThickness(P, b.BevelPressureAngle, b.SpiralAngle, b.KFactor, inches, 1), UPI);
  b.BevelFilletCoeff[1] = 0.282;
  b.BevelFilletCoeff[2] = 0.282;
  b.BevelFillet[i] = 0.188 / P * 1.5 * UPI;
  b.BevelWorkingDepth = 1.7 / P * UPI;
}

void SetManualBevelMember(BevelDesign& b, int i, double UPI) {
  const double P = b.BevelDiametralPitch;
  const double s = UPI / P;
  b.BevelAddendumCoef = 1.0;
  b.BevelClearanceCoef = 0.188;
  b.BevelStandardAddendum = s;
  b.BevelStandardDedendum = (1.188 / P + 0.002) * UPI;
  b.BevelFilletCoeff[2] = 0.282;
  b.BevelFilletCoeff[1] = 0.282;
  b.BevelFillet[i] = 1.5 * (b.BevelStandardDedendum - s);
  // Both members share the straight system's depths.
  b.BevelWholeDepth[1] = b.BevelWholeDepth[2] = (2.188 / P + 0.002) * UPI;
  for (int j : {2, 1}) {
    b.BevelAddendum[j] = s + b.BevelAddendumModification[j];
    b.BevelDedendum[j] = b.BevelWholeDepth[j] - b.BevelAddendum[j];
    b.BevelAddendumModificationCoef[j] = b.BevelAddendumModification[j] / s;
  }
  b.BevelWorkingDepth = b.BevelAddendum[1] + b.BevelAddendum[2];
  BevelThicknessFromModifications(b);
}

void BevelThicknessFromModifications(BevelDesign& b) {
  for (int j : {2, 1})
    b.BevelToothThickness[j] = b.BevelCircularPitch / 2 +
                               2 * TanDegrees(b.BevelPressureAngle) * b.BevelAddendumModification[j] -
                               b.BevelBacklash[j];
}

void BevelClearanceOfSet(BevelDesign& b) { b.BevelClearance = b.BevelWholeDepth[1] - b.BevelWorkingDepth; }

}  // namespace rovindel
