// The rules a spline's limits keep for its part to be built, checked on
// every spline the standards give and on limits broken one at a time.
#include "core/spline_limit_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/spline_inch_dimensions.h"
#include "core/spline_limits.h"
#include "core/spline_metric_dimensions.h"
#include "core/spline_pitch.h"
#include "core/units.h"

namespace rovindel {
namespace {

UnitSystem Inches() { return {39.37007874015748, 1, "in", "#0.0000"}; }
UnitSystem Millimetres() { return {1000, 25.4, "mm", "##0.0000"}; }

// Every spline the page offers, each class and fit of each style, with each
// tooth count its list allows: the standards' limits keep every rule, so no
// design the program writes is refused when it is opened again; except
// where the tolerance of the class is wider than the tooth, which no part
// could be built to.
TEST(SplineLimitRules, EverySplineOfTheStandardsKeepsThem) {
  int checked = 0;
  for (int16_t style = 0; style <= 3; ++style) {
    for (int16_t code = kFirstSplinePitchCode; code <= kLastSplinePitchCode; ++code) {
      if (!SplineStyleOffers(style, code)) continue;
      const bool inch = code < kFirstSplineModuleCode;
      for (int fit = 0; fit <= (style == 1 || style == 2 ? 0 : 2); ++fit) {
        for (int cls : {0, 4, 5, 6, 7}) {
          const int most = MostSplineTeeth(style, inch, cls == 0);
          for (int teeth = 6; teeth <= most; teeth += teeth < 60 ? 1 : 17) {
            SplineData s;
            s.SplinePressureAngleStyle = style;
            s.SplinePressureAngle = style == 3 ? 35 : kSplineStyleAngles[static_cast<size_t>(style)];
            s.Pitch = *SplinePitchOfCode(code);
            s.intSplineTeeth = static_cast<int16_t>(teeth);
            s.intSplineFit = static_cast<int16_t>(fit);
            s.intSplineClass = static_cast<int16_t>(cls);
            s.SplineLengthInt = s.SplineLengthExt = inch ? 1 : 25;
            if (inch)
              CalculateInchSpline(s, fit, Inches(), false);
            else
              CalculateMetricSpline(s, fit, Millimetres(), false);
            const auto fault = CheckSplineLimits(s);
            if (s.SplineToothThicknessActMin <= 0 || s.SplineSpaceWidthActMax >= s.SplineCircularPitch) {
              EXPECT_TRUE(fault && (fault->rule == SplineLimitRule::kNotBelowPitch ||
                                    fault->rule == SplineLimitRule::kNotPositive));
              continue;
            }
            EXPECT_FALSE(fault) << "style " << style << ", code " << code << ", fit " << fit << ", class " << cls
                                << ", " << teeth << " teeth: rule " << static_cast<int>(fault->rule);
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 10000);
}

// An inch spline of N 24, P 8, class 5 with one limit broken at a time.
TEST(SplineLimitRules, EachRuleNamesTheLimitAndTheOneItIsHeldTo) {
  using D = SplineData;
  SplineData good;
  good.intSplineTeeth = 24;
  good.Pitch = {.metric = false, .value = 8};
  good.SplinePressureAngle = 30;
  good.intSplineClass = 5;
  good.SplineLengthInt = good.SplineLengthExt = 1;
  CalculateInchSpline(good, 1, Inches(), false);
  ASSERT_FALSE(CheckSplineLimits(good));
  struct Case {
    const char* name;
    double D::*field;
    double value;
    SplineLimitRule rule;
    double D::*other;
  } cases[] = {
      {"negative fillet", &D::SplineFilletRadius, -0.01, SplineLimitRule::kNotPositive, nullptr},
      {"zero width", &D::SplineSpaceWidthActMin, 0, SplineLimitRule::kNotPositive, nullptr},
      {"tooth minimum above its maximum", &D::SplineToothThicknessActMin, 0.2, SplineLimitRule::kMinimumAboveMaximum,
       &D::SplineToothThicknessActMax},
      {"minor minimum above its maximum", &D::SplineMinorDiaExtMin, 2.9, SplineLimitRule::kMinimumAboveMaximum,
       &D::SplineMinorDiaExtMax},
      {"a width of a whole pitch", &D::SplineToothThicknessEffMax, 3.1416 / 8, SplineLimitRule::kNotBelowPitch,
       nullptr},
      {"minor above major", &D::SplineMinorDiaExtMax, 3.2, SplineLimitRule::kMinorNotBelowMajor,
       &D::SplineMajorDiaExtMax},
  };
  for (const Case& c : cases) {
    SplineData s = good;
    s.*c.field = c.value;
    const auto fault = CheckSplineLimits(s);
    ASSERT_TRUE(fault) << c.name;
    EXPECT_EQ(fault->field, c.field) << c.name;
    EXPECT_EQ(fault->rule, c.rule) << c.name;
    EXPECT_EQ(fault->other, c.other) << c.name;
  }
  // A limit not computed is not checked.
  SplineData blank = good;
  blank.SplineToothThicknessActMax = kSplineNotComputed;
  blank.SplineToothThicknessActMin = 0.2 * 0.99;
  EXPECT_FALSE(CheckSplineLimits(blank));
  EXPECT_EQ(SplineLimitRuleText({&D::SplineToothThicknessActMin, SplineLimitRule::kMinimumAboveMaximum,
                                 &D::SplineToothThicknessActMax},
                                "\"-Max Actual\" = \"0.0966in\"", "Please enter a number greater than 0."),
            "The minimum must not be above the maximum, \"-Max Actual\" = \"0.0966in\".");
}

}  // namespace
}  // namespace rovindel
