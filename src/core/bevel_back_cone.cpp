/*
 * Turns a bevel member into the spur gear equivalent to its back cone and converts one computed
 * involute flank of that gear to sketch coordinates. FillInvoluteFlank fills a local array, whose
 * rows are then moved into the returned profile.
 */
#include "core/bevel_back_cone.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/involute_array.h"

namespace rovindel {

float BevelEquivalentPitch(const BevelDesign& b, int m, double listPitch, double unitsPerInch) {
  switch (b.BevelPitchOption) {
    case 0:
      return static_cast<float>(listPitch);
    case 1:
    case 2:
      // Dividing by unitsPerInch first gives the diameter in inches: 20 teeth on 101.6 mm at 25.4
      // is 20 / 4 = 5.
      return static_cast<float>(b.BevelNumberOfTeeth[m] / (b.BevelPitchDiameter[m] / unitsPerInch));
    default:
      return 0;
  }
}

BevelToothProfile ComputeBevelToothProfile(const BevelDesign& b, int m, float DP, int16_t precision,
                                           double unitsPerInch) {
  BevelToothProfile p;
  const double phi = b.BevelPressureAngle;
  const double cosPhi = std::cos(phi * kRadiansPerDegree);
  for (int k = 1; k <= 2; ++k)
    p.BevelBaseDiameter[k] = cosPhi * b.BevelPitchDiameter[k] / std::cos(b.BevelPitchAngle[k] * kRadiansPerDegree);
  const double Dv = b.BevelPitchDiameter[m] / std::cos(b.BevelPitchAngle[m] * kRadiansPerDegree);
  const double Db = Dv * cosPhi;
  p.BackConePitchDiameter = Dv;
  p.BackConeBaseDiameter = Db;
  p.BackConeRootDiameter = Dv - 2 * b.BevelDedendum[m];

  InvoluteFlankSetting setting;
  setting.unitsPerInch = unitsPerInch;
  setting.steps = InvoluteStepCount(precision, b.BevelNumberOfTeeth[m]);
  ToothGeometryArrays arrays;
  // The flank runs 5 % past the tip and the end allowance beyond, so the
  // loft's tool clears the blank's crown.
  const double correction = b.BevelCircularPitch / 2 - b.BevelToothThickness[m];
  // The correction is 0 when the tooth is half the circular pitch thick and positive when it is
  // thinner.
  p.ok = FillInvoluteFlank(arrays, setting, DP, Dv, Db, phi, 0, 1.05 * b.BevelAddendum[m], b.BevelDedendum[m],
                           b.BevelFillet[m], correction, 0.02f);
  p.RootCircleCase = arrays.RootCircleCase;
  if (!p.ok) return p;
  const int16_t count = arrays.ToothPointCount;
  // BevelToothPoints has rows 0 to 90, so a longer flank is refused, not truncated;
  // ToothPointCount then stays 0 while the diameters remain filled in.
  if (count - 1 > 90) {
    p.ok = false;
    return p;
  }
  p.ToothPointCount = count;
  const double rb = Db / 2;
  for (int i = 1; i < count; ++i) {
    // Here rho is a length along the base circle's tangent at angle theta, not a radius from the
    // gear centre; subtracting Dv / 2 moves the origin from that centre to the pitch circle.
    const double rho = arrays.InvolutePoints[i][1], theta = arrays.InvolutePoints[i][2];
    p.BevelToothPoints[i] = {0, rho * std::cos(theta) - rb * std::sin(theta),
                             rho * std::sin(theta) + rb * std::cos(theta) - Dv / 2, 0};
  }
  return p;
}

}  // namespace rovindel
