/*
 * Bounds the sum of a pair's modification coefficients by straight-line pieces and splits a chosen
 * sum between the members.
 */
#include "core/addendum_modification_limits.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"

namespace rovindel {

float VirtualTeeth(int teeth, double helixAngle) {
  return static_cast<float>(teeth / std::cos(helixAngle * kRadiansPerDegree));
}

std::optional<CoefficientSumLimits> CoefficientSumLimitsFor(float S) {
  if (S < 20) return std::nullopt;
  const double s = S;
  CoefficientSumLimits l;
  l.convUpper = S <= 80 ? static_cast<double>(static_cast<float>((S + 100.0f) / 120.0f)) : 1.5;
  // The pieces meet at 0 for S = 40 and at -0.6 for S = 160, so the limit has no jump.
  l.convLower = S <= 40 ? (40 - s) * 0.0375 : S <= 160 ? (40 - s) * 0.005 : -0.6;
  l.recUpper = 1.0;
  // At S = 20 this gives 1.0, equal to recUpper: the recommended range is a single value there.
  l.recLower = S <= 60 ? (60 - s) * 0.025 : 0.0;
  return l;
}

double PinionCoefficient(float virtualTeethPinion, float virtualTeethGear, double lambda, double sum) {
  // With u = 3, lambda 0.5 and sum 0.4 the pinion gets 0.25 + 0.1 = 0.35. Equal counts give u = 1,
  // where lambda drops out and the sum is halved.
  const double u = std::min(5.0, static_cast<double>(virtualTeethGear / virtualTeethPinion));
  return (u - 1) / (u + 1) * lambda + sum / (u + 1);
}

}  // namespace rovindel
