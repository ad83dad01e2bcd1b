// The rules every limit of a spline keeps for its part to be built: the
// information window holds the designer to them, and a design file is
// checked by them before it is opened.
#pragma once

#include <optional>
#include <string>

#include "records/spline_data.h"

namespace rovindel {

enum class SplineLimitRule {
  kNotPositive,          // a width, a diameter or the fillet of 0 or less
  kMinimumAboveMaximum,  // `other` is the maximum of the pair
  kNotBelowPitch,        // a width of the circular pitch or more
  kMinorNotBelowMajor,   // `other` is the member's major diameter
};

struct SplineLimitFault {
  double SplineData::*field;
  SplineLimitRule rule;
  double SplineData::*other = nullptr;
};

// The first limit of `s` that breaks a rule, in the order of
// kSplineLimitFields; limits not computed are not checked, and the widths
// are held to SplineCircularPitch when it is computed.
std::optional<SplineLimitFault> CheckSplineLimits(const SplineData& s);

// The rule a fault breaks, in words: `other` names the other limit with its
// value (the circular pitch for a width too wide), `greaterThanZero` is the
// page's own message for a value of 0 or less.
std::string SplineLimitRuleText(const SplineLimitFault& fault, const std::string& other,
                                const std::string& greaterThanZero);

}  // namespace rovindel
