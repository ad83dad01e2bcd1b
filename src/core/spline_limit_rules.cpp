#include "core/spline_limit_rules.h"

#include <array>
#include <utility>

#include "core/spline_model.h"

namespace rovindel {

namespace {

using D = SplineData;
using Field = double SplineData::*;

// Minimum first.
constexpr std::array<std::pair<Field, Field>, 8> kPairs = {{
    {&D::SplineSpaceWidthEffMin, &D::SplineSpaceWidthEffMax},
    {&D::SplineSpaceWidthActMin, &D::SplineSpaceWidthActMax},
    {&D::SplineToothThicknessActMin, &D::SplineToothThicknessActMax},
    {&D::SplineToothThicknessEffMin, &D::SplineToothThicknessEffMax},
    {&D::SplineMajorDiaIntMin, &D::SplineMajorDiaIntMax},
    {&D::SplineMajorDiaExtMin, &D::SplineMajorDiaExtMax},
    {&D::SplineMinorDiaIntMin, &D::SplineMinorDiaIntMax},
    {&D::SplineMinorDiaExtMin, &D::SplineMinorDiaExtMax},
}};

constexpr std::array<Field, 8> kWidths = {
    &D::SplineSpaceWidthEffMin,     &D::SplineSpaceWidthEffMax,     &D::SplineSpaceWidthActMin,
    &D::SplineSpaceWidthActMax,     &D::SplineToothThicknessActMin, &D::SplineToothThicknessActMax,
    &D::SplineToothThicknessEffMin, &D::SplineToothThicknessEffMax,
};

// The minor and major circles the builder draws each member between.
constexpr std::array<std::pair<Field, Field>, 2> kMembers = {{
    {&D::SplineMinorDiaExtMax, &D::SplineMajorDiaExtMax},
    {&D::SplineMinorDiaIntMin, &D::SplineMajorDiaIntMin},
}};

template <class Container>
bool Among(const Container& fields, Field field) {
  for (Field f : fields)
    if (f == field) return true;
  return false;
}

std::optional<SplineLimitFault> FaultOf(const SplineData& s, Field field) {
  const double value = s.*field;
  if (!SplineComputed(value)) return std::nullopt;
  if (!(value > 0)) return SplineLimitFault{field, SplineLimitRule::kNotPositive};
  for (const auto& [minimum, maximum] : kPairs)
    if (field == minimum && SplineComputed(s.*maximum) && value > s.*maximum)
      return SplineLimitFault{field, SplineLimitRule::kMinimumAboveMaximum, maximum};
  if (Among(kWidths, field) && SplineComputed(s.SplineCircularPitch) && value >= s.SplineCircularPitch)
    return SplineLimitFault{field, SplineLimitRule::kNotBelowPitch};
  for (const auto& [minor, major] : kMembers)
    if (field == minor && SplineComputed(s.*major) && value >= s.*major)
      return SplineLimitFault{field, SplineLimitRule::kMinorNotBelowMajor, major};
  return std::nullopt;
}

}  // namespace

std::optional<SplineLimitFault> CheckSplineLimits(const SplineData& s) {
  for (Field field : kSplineLimitFields)
    if (auto fault = FaultOf(s, field)) return fault;
  return std::nullopt;
}

std::string SplineLimitRuleText(const SplineLimitFault& fault, const std::string& other,
                                const std::string& greaterThanZero) {
  switch (fault.rule) {
    case SplineLimitRule::kNotPositive: return greaterThanZero;
    case SplineLimitRule::kMinimumAboveMaximum: return "The minimum must not be above the maximum, " + other + ".";
    case SplineLimitRule::kNotBelowPitch: return "A width must be less than the circular pitch, " + other + ".";
    case SplineLimitRule::kMinorNotBelowMajor:
      return "The minor diameter must be less than the major diameter, " + other + ".";
  }
  return {};
}

}  // namespace rovindel
