#include "core/center_distance_solves.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"

namespace rovindel {

double HelixAngleForCenterDistance(int16_t pinionTeeth, int16_t gearTeeth, double normalDiametralPitch,
                                   double centerDistanceInches) {
  const double x = Divide(pinionTeeth + gearTeeth, 2 * normalDiametralPitch * centerDistanceInches);
  return ArcCos(x) / kRadiansPerDegree;
}

std::optional<double> PressureAngleFromBaseDiameter(double baseDiameter, double pitchDiameter) {
  if (!(baseDiameter > 0) || !(baseDiameter < pitchDiameter)) return std::nullopt;
  return std::acos(baseDiameter / pitchDiameter) / kRadiansPerDegree;
}

PinionForCenterDistance SolvePinionForCenterDistance(double pressureAngleDegrees, double diametralPitch,
                                                     int16_t pinionTeeth, int16_t gearTeeth,
                                                     double gearTightThickness, double centerDistance,
                                                     double unitsPerInch) {
  using Result = PinionForCenterDistance::Result;
  const double phi = pressureAngleDegrees * kRadiansPerDegree;
  const int sum = pinionTeeth + gearTeeth;
  const double P = Divide(diametralPitch, unitsPerInch);  // per current unit
  const double cosWorking = Divide(sum * std::cos(phi), 2 * P * centerDistance);
  // Closer than the base circles allow: no working angle at all.
  if (!(centerDistance > 0) || cosWorking >= 1) return {Result::TooSmall};
  const double working = std::acos(cosWorking);
  const double thickness = (kPi + sum * (Involute(working) - Involute(phi))) / P - gearTightThickness;
  const double circularPitch = kPi / P;
  if (thickness <= 0) return {Result::TooSmall};
  if (thickness > circularPitch) return {Result::TooLarge};
  return {Result::Found, thickness, (thickness - circularPitch / 2) / (2 * std::tan(phi))};
}

}  // namespace rovindel
