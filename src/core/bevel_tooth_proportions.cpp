#include "core/bevel_tooth_proportions.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_thickness_table.h"
#include "core/checked_arithmetic.h"
#include "support/number_format.h"

namespace rovindel {

namespace {


double TanDegrees(double degrees) { return std::tan(degrees * kRadiansPerDegree); }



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

}  // namespace rovindel
