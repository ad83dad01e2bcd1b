// The limits of the sum of the addendum modification coefficients of a pair
// by the sum of its virtual tooth counts, and the split of a sum between
// pinion and gear with the variation lambda.
#pragma once

#include <optional>

namespace rovindel {

struct CoefficientSumLimits {
  double convUpper = 0, convLower = 0;  // conventional
  double recUpper = 0, recLower = 0;    // recommended
};

// The virtual tooth count of a helical member: N / cos(beta), beta in degrees.
float VirtualTeeth(int teeth, double helixAngle);

// No formula covers a sum of virtual tooth counts below 20: nothing then.
std::optional<CoefficientSumLimits> CoefficientSumLimitsFor(float virtualTeethSum);

// The pinion's coefficient x1 of the sum; the gear takes sum - x1. The ratio
// of the virtual counts is capped at 5.
double PinionCoefficient(float virtualTeethPinion, float virtualTeethGear, double lambda, double sum);

}  // namespace rovindel
