// The inch and metric involute spline chains and their tables, checked
// against the spline standards' formulas worked by hand and the worked
// examples of the design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/spline_inch_dimensions.h"
#include "core/spline_inch_tables.h"
#include "core/spline_metric_dimensions.h"
#include "core/spline_metric_tolerances.h"
#include "core/spline_model.h"
#include "core/spline_pitch.h"

namespace rovindel {
namespace {

constexpr double kPiRef = std::numbers::pi;
double Deg(double degrees) { return degrees * kPiRef / 180; }

UnitSystem Inches() { return {39.37007874015748, 1, "in", "#0.0000"}; }
UnitSystem Millimetres() { return {1000, 25.4, "mm", "##0.0000"}; }

SplineData InchSpline(int N, double P, double alpha, int fit, int cls) {
  SplineData s;
  s.intSplineTeeth = static_cast<int16_t>(N);
  s.Pitch = {.metric = false, .value = P};
  s.SplinePressureAngle = alpha;
  s.intSplineFit = static_cast<int16_t>(fit);
  s.intSplineClass = static_cast<int16_t>(cls);
  s.SplineLengthInt = s.SplineLengthExt = 1;
  return s;
}

SplineData MetricSpline(int Z, double m, double alpha, int fit, int cls, int16_t style) {
  SplineData s = InchSpline(Z, 25.4 / m, alpha, fit, cls);
  s.Pitch = {.metric = true, .value = m};
  s.SplinePressureAngleStyle = style;
  s.SplineLengthInt = s.SplineLengthExt = 30;
  return s;
}

// ---- Inch dimensions ------------------------------------------------------

// The diameters of a 30-degree inch spline from the formulas of ANSI
// B92.1-1996 worked by hand (D = N/P, the basic dimension formulas of each
// fit), and the design's own worked example.
TEST(InchSpline, ThirtyDegreeDiametersFollowTheStandardsFormulas) {
  struct Case {
    const char* source;
    int N;
    double P;
    int fit;
    double majorIntMin, majorExtMax, minorIntMin, minorExtMax, formIntExact, formExtExact;
  };
  // cF = 0.001 D clamped to 0.002..0.010 in.
  const Case cases[] = {
      // Worked example of the design: N 12, P 10, fillet root side fit (cF 0.002).
      {"design example", 12, 10, 0, 1.38, 1.3, 1.1, 1.02, 1.3 + 0.004, 1.1 - 0.004},
      // B92.1 formulas, N 24, P 8 (D = 3 in, cF = 0.003): fillet root side fit.
      {"B92.1 fillet root", 24, 8, 0, 25.8 / 8, 25.0 / 8, 23.0 / 8, 22.2 / 8, 25.0 / 8 + 0.006, 23.0 / 8 - 0.006},
      // Flat root side fit.
      {"B92.1 flat root side", 24, 8, 1, 25.35 / 8, 25.0 / 8, 23.0 / 8, 22.65 / 8, 25.0 / 8 + 0.006,
       23.0 / 8 - 0.006},
      // Flat root major diameter fit: DFi = (N + 0.8)/P - 0.004 + 2cF.
      {"B92.1 major diameter fit", 24, 8, 2, 25.0 / 8, 25.0 / 8, 23.0 / 8, 22.65 / 8, 24.8 / 8 - 0.004 + 0.006,
       23.0 / 8 - 0.006},
      // Fine pitch, fillet root: the external minor is (N - 2)/P above P 12.
      {"B92.1 fillet root, P 16", 40, 16, 0, 41.8 / 16, 41.0 / 16, 39.0 / 16, 38.0 / 16, 41.0 / 16 + 0.005,
       39.0 / 16 - 0.005},
  };
  for (const Case& c : cases) {
    SplineData s = InchSpline(c.N, c.P, 30, c.fit, 5);
    ASSERT_EQ(CalculateInchSpline(s, c.fit, Inches(), false), SplineOutcome::kComputed) << c.source;
    EXPECT_NEAR(s.SplinePitchDiameter, c.N / c.P, 1e-12) << c.source;
    EXPECT_NEAR(s.SplineBaseDiameter, c.N / c.P * std::cos(Deg(30)), 1e-9) << c.source;
    EXPECT_NEAR(s.SplineMajorDiaIntMin, c.majorIntMin, 1e-12) << c.source;
    EXPECT_NEAR(s.SplineMajorDiaExtMax, c.majorExtMax, 1e-12) << c.source;
    EXPECT_NEAR(s.SplineMinorDiaIntMin, c.minorIntMin, 1e-12) << c.source;
    EXPECT_NEAR(s.SplineMinorDiaExtMax, c.minorExtMax, 1e-12) << c.source;
    // The form diameters are given to 0.001 in, the internal one rounded
    // up and the external one down, by less than 0.001 in.
    EXPECT_GE(s.SplineFormDiameterInt, c.formIntExact - 1e-12) << c.source;
    EXPECT_LT(s.SplineFormDiameterInt, c.formIntExact + 0.001) << c.source;
    EXPECT_LE(s.SplineFormDiameterExt, c.formExtExact + 1e-12) << c.source;
    EXPECT_GT(s.SplineFormDiameterExt, c.formExtExact - 0.001) << c.source;
    EXPECT_NEAR(s.SplineFormDiameterInt * 1e3, std::round(s.SplineFormDiameterInt * 1e3), 1e-6) << c.source;
    EXPECT_NEAR(s.SplineFormDiameterExt * 1e3, std::round(s.SplineFormDiameterExt * 1e3), 1e-6) << c.source;
    // The minimum effective space width is the basic pi / 2P.
    EXPECT_NEAR(s.SplineSpaceWidthEffMin, kPiRef / (2 * c.P), 1e-10) << c.source;
  }
}

// The form diameters are rounded to the precision the standard gives them
// to, 0.001 in (0.0001 in above 48 diametral pitch), the internal one up
// and the external one down so that the form clearance is kept: rounded,
// not shifted by half a step. In millimetres the same steps are shown, so
// the spline is the same in either unit. Worked by hand from ANSI B92.1:
//   N 12, P 10, 30 deg (cF 0.002): DFi = 13/10 + 0.004 = 1.304 and
//     DFe = 11/10 - 0.004 = 1.096, already on the step;
//   N 40, P 12, 30 deg (D 3.3333, cF 0.0033333): DFi = 41/12 + 0.0066667 =
//     3.4233333 -> 3.424, DFe = 39/12 - 0.0066667 = 3.2433333 -> 3.243;
//   N 40, P 64, 45 deg (D 0.625, cF 0.002): DFi = 41/64 + 0.004 = 0.644625
//     -> 0.6447, DFe = 39.4/64 - 0.004 = 0.611625 -> 0.6116.
TEST(InchSpline, FormDiametersRoundAwayFromTheToothToTheStandardsStep) {
  struct Case {
    int N;
    double P, alpha;
    bool millimetres;
    double formInt, formExt;
  } cases[] = {{12, 10, 30, false, 1.304, 1.096},
               {40, 12, 30, false, 3.424, 3.243},
               {40, 12, 30, true, 3.424 * 25.4, 3.243 * 25.4},
               {40, 64, 45, false, 0.6447, 0.6116}};
  for (const Case& c : cases) {
    SplineData s = InchSpline(c.N, c.P, c.alpha, 0, 5);
    CalculateInchSpline(s, 0, c.millimetres ? Millimetres() : Inches(), false);
    EXPECT_NEAR(s.SplineFormDiameterInt, c.formInt, 1e-9) << c.N << "/" << c.P;
    EXPECT_NEAR(s.SplineFormDiameterExt, c.formExt, 1e-9) << c.N << "/" << c.P;
  }
}

// Design example, fit 1: 12 teeth is few for P 10 (threshold 17), so the
// external form and the internal minor diameter come from the construction
// through the base circle: 2 sqrt((D/2 sin a - h/sin a)^2 + (Db/2)^2) with
// h = 0.5625/P + 0.002 in, which at 30 degrees is sqrt(3N^2 + (N - 0.016P -
// 4.5)^2) / 2P.
TEST(InchSpline, FewTeethTakeTheBaseCircleConstruction) {
  SplineData s = InchSpline(12, 10, 30, 1, 5);
  CalculateInchSpline(s, 1, Inches(), false);
  const double D = 1.2, h = 0.5625 / 10 + 0.002;
  const double construction =
      2 * std::hypot(D / 2 * std::sin(Deg(30)) - h / std::sin(Deg(30)), D / 2 * std::cos(Deg(30)));
  EXPECT_NEAR(s.SplineFormDiameterExt, std::floor(construction * 1e3) / 1e3, 1e-12);
  EXPECT_NEAR(s.SplineMinorDiaIntMin, construction + 0.004 + 0.000499, 1e-9);
}

TEST(InchSpline, FormClearanceIsATenthPercentOfThePitchDiameterWithinLimits) {
  struct Case {
    int N;
    double P, clearance;
  } cases[] = {{10, 10, 0.002}, {40, 2, 0.010}, {40, 8, 0.005}};  // D 1, 20 and 5 in
  for (const Case& c : cases) {
    SplineData s = InchSpline(c.N, c.P, 30, 0, 0);
    CalculateInchSpline(s, 0, Inches(), false);
    EXPECT_NEAR(s.SplineFormClearance, c.clearance, 1e-15) << c.N << "/" << c.P;
  }
}

// ANSI B92.1: the basic space width is pi/2P at 30 degrees, (pi/2 + 0.1)/P at
// 37.5 and (pi/2 + 0.2)/P at 45 degrees.
TEST(InchSpline, BasicSpaceWidthOfEachStandardAngle) {
  for (const auto& [alpha, width] :
       {std::pair{30.0, kPiRef / 2 / 12}, {37.5, (kPiRef / 2 + 0.1) / 12}, {45.0, (kPiRef / 2 + 0.2) / 12}}) {
    SplineData s = InchSpline(24, 12, alpha, 0, 5);
    CalculateInchSpline(s, 0, Inches(), false);
    EXPECT_NEAR(s.SplineSpaceWidthEffMin, width, 1e-10) << alpha;
    EXPECT_NEAR(s.SplineBaseDiameter, 2 * std::cos(Deg(alpha)), 1e-9) << alpha;
    EXPECT_TRUE(SplineComputed(s.SplineFormDiameterExt)) << alpha;
  }
}

// Class 5 tolerances of N 24, P 8 (ANSI B92.1 class 5: m = 0.000015 N + 0.0011,
// lambda = 0.00002 N + 0.0015): the limits stack as the standard draws them.
TEST(InchSpline, SideFitLimitsStackTheClassTolerances) {
  SplineData s = InchSpline(24, 8, 30, 1, 5);
  CalculateInchSpline(s, 1, Inches(), false);
  const double m = 0.000015 * 24 + 0.0011, lambda = 0.00002 * 24 + 0.0015, basic = kPiRef / 16;
  EXPECT_NEAR(s.SplineSpaceWidthEffMin, basic, 1e-10);
  EXPECT_NEAR(s.SplineSpaceWidthActMax, basic + m + lambda, 1e-10);
  EXPECT_NEAR(s.SplineSpaceWidthActMin, basic + lambda, 1e-10);
  EXPECT_NEAR(s.SplineToothThicknessEffMax, basic, 1e-10);
  EXPECT_NEAR(s.SplineToothThicknessActMin, basic - m - lambda, 1e-10);
  EXPECT_NEAR(s.SplineToothThicknessActMax, basic - lambda, 1e-10);
  // The model defaults to the loosest pair.
  EXPECT_NEAR(s.SplineModelSpaceWidth, s.SplineSpaceWidthActMax, 1e-15);
  EXPECT_NEAR(s.SplineModelToothThickness, s.SplineToothThicknessActMin, 1e-15);
  EXPECT_NEAR(s.SplineToothClearance, 2 * (m + lambda), 1e-10);
  // Class 7 doubles both.
  SplineData wide = InchSpline(24, 8, 30, 1, 7);
  CalculateInchSpline(wide, 1, Inches(), false);
  EXPECT_NEAR(wide.SplineSpaceWidthActMax, basic + 2 * (m + lambda), 1e-10);
}

// Fit 2 at 30 degrees: the tooth is thinner than the basic space by the
// major diameter fit's allowance.
TEST(InchSpline, MajorDiameterFitTakesTheAllowanceOffTheTooth) {
  SplineData s = InchSpline(24, 8, 30, 2, 5);
  CalculateInchSpline(s, 2, Inches(), false);
  const double allowance = 0.00001 * 24 + 0.0014;
  EXPECT_NEAR(s.SplineSpaceWidthEffMin - s.SplineToothThicknessEffMax, allowance, 1e-12);
  EXPECT_NEAR(s.SplineMinEffectiveClearance, allowance, 1e-12);
}

TEST(InchSpline, ModelWidthsFollowTheSpaceAndToothChoice) {
  SplineData s = InchSpline(24, 8, 30, 1, 5);
  CalculateInchSpline(s, 1, Inches(), true);
  EXPECT_EQ(s.SplineModelSpaceWidth, s.SplineSpaceWidthActMin);
  EXPECT_EQ(s.SplineModelToothThickness, s.SplineToothThicknessActMax);
  EXPECT_EQ(s.SplineToothClearance, s.SplineSpaceWidthActMin - s.SplineToothThicknessActMax);
}

// Without a class the chain has no tolerance limits, never those another
// design left behind: the model is the basic width. The diameters do not
// depend on the class and are those of the standard's formulas.
TEST(InchSpline, NoClassComputesTheDiametersAndBuildsTheBasicWidths) {
  SplineData s = InchSpline(24, 8, 30, 1, 5);
  CalculateInchSpline(s, 1, Inches(), false);
  s.intSplineClass = 0;
  s.intSplineTeeth = 30;
  s.Pitch.value = 10;
  CalculateInchSpline(s, 1, Inches(), false);
  EXPECT_NEAR(s.SplineModelSpaceWidth, kPiRef / 20, 1e-10);
  EXPECT_NEAR(s.SplineModelToothThickness, kPiRef / 20, 1e-10);
  EXPECT_EQ(s.SplineToothClearance, 0);
  EXPECT_NEAR(s.SplinePitchDiameter, 3, 1e-12);
  // Flat root side fit, N 30, P 10 (D 3, cF 0.003).
  EXPECT_NEAR(s.SplineMajorDiaExtMax, 31.0 / 10, 1e-12);
  EXPECT_NEAR(s.SplineMajorDiaIntMin, 31.35 / 10, 1e-12);
  EXPECT_NEAR(s.SplineMinorDiaExtMax, 28.65 / 10, 1e-12);
  EXPECT_NEAR(s.SplineMinorDiaIntMin, 29.0 / 10, 1e-12);
  EXPECT_NEAR(s.SplineFormDiameterExt, 2.894, 1e-12);  // 2.9 - 0.006
  EXPECT_NEAR(s.SplineFilletRadius, 0.133 / 10, 1e-12);
  EXPECT_NEAR(s.SplineToothThicknessEffMax, kPiRef / 20, 1e-12);
  EXPECT_NEAR(s.SplineSpaceWidthEffMin, kPiRef / 20, 1e-12);
  for (double v : {s.SplineSpaceWidthActMax, s.SplineSpaceWidthActMin, s.SplineSpaceWidthEffMax,
                   s.SplineToothThicknessActMin, s.SplineToothThicknessActMax, s.SplineToothThicknessEffMin,
                   s.SplineTotalTolerance, s.SplineLeadVariationExt})
    EXPECT_FALSE(SplineComputed(v));
}

// A spline of no class is built to the limits the designer typed for it:
// the chain keeps them, in either standard, and the model takes the typed
// actual limits; a limit not typed is not computed. Choosing a class
// computes every limit afresh and forgets the typed ones.
TEST(SplineNoClass, TypedLimitsStayAndTheModelTakesThem) {
  for (bool metric : {false, true}) {
    SplineData s = metric ? MetricSpline(23, 2, 30, 1, 0, 0) : InchSpline(23, 16, 30, 1, 0);
    const auto run = [&] {
      return metric ? CalculateMetricSpline(s, 1, Millimetres(), false) : CalculateInchSpline(s, 1, Inches(), false);
    };
    run();
    const double basic = s.SplineBasicSpaceWidth;
    s.SplineToothThicknessActMin = 0.9 * basic;
    s.SplineSpaceWidthActMax = 1.1 * basic;
    s.SplineMinorDiaExtMax = 0.99 * s.SplineMinorDiaExtMax;
    for (double SplineData::*typed : {&SplineData::SplineToothThicknessActMin, &SplineData::SplineSpaceWidthActMax,
                                      &SplineData::SplineMinorDiaExtMax})
      MarkSplineLimitTyped(s, typed);
    const double minor = s.SplineMinorDiaExtMax;
    s.intSplineTeeth = 24;  // a recalculation keeps what was typed
    run();
    EXPECT_EQ(s.SplineToothThicknessActMin, 0.9 * basic) << metric;
    EXPECT_EQ(s.SplineSpaceWidthActMax, 1.1 * basic) << metric;
    EXPECT_EQ(s.SplineMinorDiaExtMax, minor) << metric;
    EXPECT_EQ(s.SplineModelToothThickness, 0.9 * basic) << metric;
    EXPECT_EQ(s.SplineModelSpaceWidth, 1.1 * basic) << metric;
    EXPECT_NEAR(s.SplineToothClearance, 0.2 * basic, 1e-12) << metric;
    EXPECT_FALSE(SplineComputed(s.SplineToothThicknessActMax)) << metric;
    EXPECT_FALSE(SplineComputed(s.SplineSpaceWidthActMin)) << metric;
    // The other diameters follow the new count.
    EXPECT_NEAR(s.SplinePitchDiameter, 24 / SplineDiametralPitch(s.Pitch) * (metric ? 25.4 : 1), 1e-9) << metric;

    s.intSplineClass = 5;
    run();
    EXPECT_EQ(s.SplineTypedLimits, 0u) << metric;
    EXPECT_NE(s.SplineMinorDiaExtMax, minor) << metric;
    EXPECT_TRUE(SplineComputed(s.SplineToothThicknessActMax)) << metric;
  }
}

// A typed 35 degrees interpolates with t = 1/3; the three diameters the
// standard gives only at its own angles are not computed, never stale.
TEST(InchSpline, NonStandardAngleInterpolatesAndLeavesUndefinedDiametersBlank) {
  SplineData s = InchSpline(24, 8, 30, 0, 5);
  CalculateInchSpline(s, 0, Inches(), false);
  s.SplinePressureAngle = 35;
  CalculateInchSpline(s, 0, Inches(), false);
  const double t = 1.0 / 3;
  EXPECT_NEAR(s.SplineMajorDiaIntMin, (24 + 1.8 - 0.4 * t) / 8, 1e-12);
  EXPECT_NEAR(s.SplineMinorDiaExtMax, (24 - (1.8 - 0.4 * t)) / 8, 1e-12);
  EXPECT_NEAR(s.SplineMinorDiaIntMin, (24 - (1 - 0.4 * t)) / 8, 1e-12);
  EXPECT_FALSE(SplineComputed(s.SplineFormDiameterExt));
  EXPECT_FALSE(SplineComputed(s.SplineMajorDiaIntMax));
  EXPECT_FALSE(SplineComputed(s.SplineMinorDiaExtMin));
  EXPECT_TRUE(SplineComputed(s.SplineFormDiameterInt));
}

TEST(InchSpline, NoPitchOrNoFitChangesNothing) {
  SplineData s = InchSpline(24, 0, 30, 0, 5);
  s.SplinePitchDiameter = 7;
  EXPECT_EQ(CalculateInchSpline(s, 0, Inches(), false), SplineOutcome::kNoPitch);
  EXPECT_EQ(s.SplinePitchDiameter, 7);
  EXPECT_EQ(s.SplineStandard, "");
  s.Pitch.value = 8;
  for (int fit : {-1, 3}) {
    EXPECT_EQ(CalculateInchSpline(s, fit, Inches(), false), SplineOutcome::kNoFit);
    EXPECT_EQ(s.SplinePitchDiameter, 7);
  }
}

// ---- Inch tables ----------------------------------------------------------

TEST(InchSplineTables, EdgesOfTheTables) {
  // A pitch outside the series: every exact-pitch table gives its other
  // value, the fillet radius 0.428 / P; band tables still give their band.
  EXPECT_EQ(GetMajorFitAllowance(2.6, 20), 0);
  EXPECT_EQ(GetExternalDiameterTolerance(30, 0, 2.6, 8, 1), 0);
  EXPECT_EQ(GetInternalDiameterTolerance(30, 1, 2.6, 1), 0.005);
  EXPECT_FALSE(IsSmallToothCount(30, 1, 2.6, 6));
  EXPECT_DOUBLE_EQ(GetMinFilletRadiusExternal(2.6, 20, 1), 0.428 / 2.6);
  EXPECT_EQ(GetMinFilletRadiusInternal(2.6, 20, 1), 0);
  EXPECT_DOUBLE_EQ(GetSplineToleranceA(5, 2.6, 20, 1), 0.000035 * 20 + 0.002);
  // No class gives no tolerance.
  EXPECT_EQ(GetSplineToleranceA(0, 10, 20, 1), 0);
  EXPECT_EQ(GetSplineToleranceB(0, 10, 20, 1), 0);
  EXPECT_EQ(GetLeadVariation(1, 0, 1), 0);
  // The last band ends below 128.1.
  EXPECT_DOUBLE_EQ(GetSplineToleranceB(5, 128, 20, 1), 0.000005 * 20 + 0.0009);
  EXPECT_EQ(GetSplineToleranceA(5, 128.1, 20, 1), 0);
  EXPECT_EQ(GetSplineToleranceB(5, 128.1, 20, 1), 0);
  // The fine pitches' major fit allowance does not grow with the teeth.
  EXPECT_EQ(GetMajorFitAllowance(16, 6), 0.000015);
  EXPECT_EQ(GetMajorFitAllowance(16, 60), 0.000015);
  EXPECT_FALSE(IsSmallToothCount(30, 2, 2.5, 6));
  EXPECT_TRUE(IsSmallToothCount(30, 1, 10, 17));
  EXPECT_FALSE(IsSmallToothCount(30, 1, 10, 18));
  EXPECT_FALSE(IsSmallToothCount(45, 0, 10, 6));
  // P 20 has no published radius for 35 to 49 teeth: the 29-34 value holds.
  EXPECT_DOUBLE_EQ(GetMinFilletRadiusExternal(20, 34, 1), 0.011);
  EXPECT_DOUBLE_EQ(GetMinFilletRadiusExternal(20, 35, 1), 0.011);
  EXPECT_DOUBLE_EQ(GetMinFilletRadiusExternal(20, 49, 1), 0.011);
  EXPECT_DOUBLE_EQ(GetMinFilletRadiusExternal(20, 50, 1), 0.010);
  // In millimetres.
  EXPECT_DOUBLE_EQ(GetMinFilletRadiusExternal(10, 12, 25.4), 0.036 * 25.4);
  EXPECT_DOUBLE_EQ(GetLeadVariation(25.4, 5, 25.4), 0.0004 * 25.4);
  EXPECT_DOUBLE_EQ(GetMajorFitAllowance(10, 20), 0.000007 * 20 + 0.0014);  // inches whatever the unit
}

TEST(InchSplineTables, VariationsByBand) {
  struct Case {
    double P;
    int N;
    double index;  // 0.0001 in
    double profilePos, profileNeg;
  } cases[] = {{3, 10, 20, 7, -10}, {3, 61, 0, 7, -10}, {12, 100, 31, 4, -6},
               {20, 11, 15, 3, -5}, {24, 45, 17, 2, -4}, {80, 41, 0, 2, -4}, {96, 10, 0, 2, -4}};
  for (const Case& c : cases) {
    EXPECT_NEAR(GetTotalIndexVariation(c.N, c.P, 1), c.index * 1e-4, 1e-15) << c.P << "/" << c.N;
    const ProfileVariation p = GetProfileVariation(c.P, 1);
    EXPECT_NEAR(p.positive, c.profilePos * 1e-4, 1e-15) << c.P;
    EXPECT_NEAR(p.negative, c.profileNeg * 1e-4, 1e-15) << c.P;
  }
  EXPECT_NEAR(GetLeadVariation(0.3, 5, 1), 0.0002, 1e-15);
  EXPECT_NEAR(GetLeadVariation(9.5, 6, 1), 0.0013 * 1.4, 1e-15);
}

// ---- Metric ---------------------------------------------------------------

// ANSI B92.2M-1980 formulas worked by hand, m 2, Z 20 (D 40, cF = 0.1 m =
// 0.2): major internal minimum m(Z + 1.8), (Z + 1.5) or (Z + 1) by fit at 30
// degrees, m(Z + 1.4) at 37.5, m(Z + 1.2) at 45; major external maximum
// m(Z + 1), m(Z + 0.9), m(Z + 0.8); DFi = major external maximum + 2cF; the
// external minor maximum m(Z - 1.8), m(Z - 1.5), m(Z - 1.4), m(Z - 1.2) less
// es / tan alpha, es = 0 for the fit h the tooth limits are computed to;
// DFe through the base circle with hs 0.6m, 0.55m, 0.5m.
TEST(MetricSpline, DiametersFollowTheStandardsFormulas) {
  struct Case {
    const char* source;
    double alpha;
    int fit;
    int16_t style;
    double majorIntMin, majorExtMax, formInt, minorExtK, hs;
  } cases[] = {
      {"B92.2M 30 fillet root (design example)", 30, 0, 0, 43.6, 42, 42.4, 18.2, 1.2},
      {"B92.2M 30 flat root side fit", 30, 1, 0, 43, 42, 42.4, 18.5, 1.2},
      {"B92.2M 30 major diameter fit", 30, 2, 0, 42, 42, 42.4, 18.5, 1.2},
      {"B92.2M 37.5 (design example)", 37.5, 0, 1, 42.8, 41.8, 42.2, 18.6, 1.1},
      {"B92.2M 45", 45, 0, 2, 42.4, 41.6, 42.0, 18.8, 1.0},
  };
  for (const Case& c : cases) {
    SplineData s = MetricSpline(20, 2, c.alpha, c.fit, 5, c.style);
    ASSERT_EQ(CalculateMetricSpline(s, c.fit, Millimetres(), false), SplineOutcome::kComputed) << c.source;
    const double a = Deg(c.alpha), D = 40, Db = 40 * std::cos(a);
    EXPECT_NEAR(s.SplinePitchDiameter, D, 1e-12) << c.source;
    EXPECT_NEAR(s.SplineBaseDiameter, Db, 1e-9) << c.source;
    EXPECT_NEAR(s.SplineFormClearance, 0.2, 1e-15) << c.source;
    EXPECT_NEAR(s.SplineSpaceWidthEffMin, kPiRef, 1e-10) << c.source;
    EXPECT_NEAR(s.SplineMajorDiaIntMin, c.majorIntMin, 1e-9) << c.source;
    EXPECT_NEAR(s.SplineMajorDiaExtMax, c.majorExtMax, 1e-9) << c.source;
    EXPECT_NEAR(s.SplineFormDiameterInt, c.formInt, 1e-9) << c.source;
    EXPECT_NEAR(s.SplineMinorDiaExtMax, 2 * c.minorExtK, 1e-9) << c.source;
    const double dfe = 2 * std::hypot(D / 2 * std::sin(a) - c.hs / std::sin(a), Db / 2);
    EXPECT_NEAR(s.SplineFormDiameterExt, dfe, 1e-9) << c.source;
    EXPECT_NEAR(s.SplineMinorDiaIntMin, dfe + 0.4, 1e-9) << c.source;
  }
}

// The root diameters of ANSI B92.2M-1980 (ISO 4156) for each class 4 to 7,
// the standard's formulas written out: the tooth limits of "Class Nh" are
// those of the fit h (es = 0), so the external minor maximum is m(Z - k) -
// es / tan alpha = m(Z - k) whatever the class; both root diameters take the
// total tolerance of class 7, T + lambda = 40 i* + 160 i** micrometres, i* =
// 0.45 D^(1/3) + 0.001 D, i** = 0.45 E^(1/3) + 0.001 E, over tan alpha:
// DIE min = DIE max - (T + lambda) / tan alpha, DEI max = DEI min + (T +
// lambda) / tan alpha. And the tooth thickness of every class is at most
// the basic pi m / 2: one part, one fit.
TEST(MetricSpline, RootDiametersOfEveryClassFollowTheStandardsFormulas) {
  struct Case {
    double m;
    int Z;
    double alpha;
    int fit;
    int16_t style;
    double kMinorExt, kMajorInt;
  } shapes[] = {{2, 20, 30, 1, 0, -1.5, 1.5}, {2.5, 24, 30, 0, 0, -1.8, 1.8}, {1.25, 36, 37.5, 0, 1, -1.4, 1.4},
                {1, 30, 45, 0, 2, -1.2, 1.2}};
  for (const Case& c : shapes) {
    const double D = c.m * c.Z, E = kPiRef * c.m / 2;
    const double iStar = 0.45 * std::cbrt(D) + 0.001 * D, iStar2 = 0.45 * std::cbrt(E) + 0.001 * E;
    const double class7 = (40 * iStar + 160 * iStar2) / 1000 / std::tan(Deg(c.alpha));
    for (int cls = 4; cls <= 7; ++cls) {
      SplineData s = MetricSpline(c.Z, c.m, c.alpha, c.fit, cls, c.style);
      CalculateMetricSpline(s, c.fit, Millimetres(), false);
      const std::string name = std::to_string(c.Z) + "z " + std::to_string(c.m) + "m class " + std::to_string(cls);
      EXPECT_NEAR(s.SplineMinorDiaExtMax, c.m * (c.Z + c.kMinorExt), 1e-9) << name;
      EXPECT_NEAR(s.SplineMinorDiaExtMin, c.m * (c.Z + c.kMinorExt) - class7, 1e-9) << name;
      EXPECT_NEAR(s.SplineMajorDiaIntMax, c.m * (c.Z + c.kMajorInt) + class7, 1e-9) << name;
      EXPECT_NEAR(s.SplineToothThicknessEffMax, E, 1e-12) << name;
      EXPECT_LT(s.SplineToothThicknessActMax, E) << name;
    }
  }
}

// The form diameter DFe = 2 sqrt((D/2 sin a - hs / sin a)^2 + (Db/2)^2), with
// hs 0.6 m at 30 degrees, 0.55 m at 37.5 and 0.5 m at 45.
double StandardFormDiameter(double D, double alphaDegrees, double hs) {
  const double a = Deg(alphaDegrees);
  return 2 * std::hypot(D / 2 * std::sin(a) - hs / std::sin(a), D / 2 * std::cos(a));
}

// A typed 35 degrees lies two thirds of the way from 30 to 37.5 degrees: hs
// is 0.6 m - (2/3) 0.05 m, so the form circle lies below the pitch circle
// and between those of the standard angles either side, never on it.
TEST(MetricSpline, NonStandardAngle) {
  SplineData s = MetricSpline(20, 2, 35, 0, 5, 3);
  CalculateMetricSpline(s, 0, Millimetres(), false);
  const double D = 40, m = 2;
  EXPECT_NEAR(s.SplineMajorDiaIntMin, 2 * (21.8 - 0.4 / 3), 1e-9);
  EXPECT_NEAR(s.SplineMinorDiaExtMax, 36.4, 1e-12);
  const double dfe = StandardFormDiameter(D, 35, (0.6 - 2.0 / 3 * 0.05) * m);
  EXPECT_NEAR(s.SplineFormDiameterExt, dfe, 1e-9);
  EXPECT_NEAR(s.SplineMinorDiaIntMin, dfe + 0.4, 1e-9);
  EXPECT_LT(s.SplineFormDiameterExt, StandardFormDiameter(D, 37.5, 0.55 * m));
  EXPECT_GT(s.SplineFormDiameterExt, StandardFormDiameter(D, 30, 0.6 * m));
}

// The allowance moves with the angle: a hair past 30 degrees gives the
// 30 degree form circle, and an angle below 30 keeps the 30 degree
// allowance, its form circle still well inside the pitch circle.
TEST(MetricSpline, FormAllowanceHasNoStepAtAStandardAngle) {
  const double D = 40, m = 2;
  const struct {
    double alpha;
    double hs;
  } cases[] = {{30.0001, 0.6 * m}, {37.4999, 0.55 * m}, {44.9999, 0.5 * m}, {25, 0.6 * m}, {20, 0.6 * m}};
  for (const auto& c : cases) {
    SplineData s = MetricSpline(20, 2, c.alpha, 0, 5, 3);
    CalculateMetricSpline(s, 0, Millimetres(), false);
    EXPECT_NEAR(s.SplineFormDiameterExt, StandardFormDiameter(D, c.alpha, c.hs), 1e-3) << c.alpha;
    EXPECT_LT(s.SplineFormDiameterExt, D - c.hs) << c.alpha;
  }
}

// Class 5 of m 2, Z 20, both lengths 30 mm: the space and tooth limits are
// the basic pi m / 2 and the total tolerance T + lambda, split by lambda from
// Fp, ff and F-beta (ANSI B92.2M formulas).
TEST(MetricSpline, LimitsStackTotalToleranceAndEffectiveVariation) {
  SplineData s = MetricSpline(20, 2, 30, 1, 5, 0);
  CalculateMetricSpline(s, 1, Millimetres(), false);
  const double iStar = 0.45 * std::cbrt(40.0) + 0.001 * 40, iStar2 = 0.45 * std::cbrt(kPiRef) + 0.001 * kPiRef;
  const double total = (16 * iStar + 64 * iStar2) / 1000;
  const double Fp = 3.55 * std::sqrt(kPiRef * 2 * 20 / 2) + 9, ff = 22.25, Fb = std::sqrt(30.0) + 5;
  const double lambda = 0.6 * std::sqrt(Fp * Fp + ff * ff + Fb * Fb) / 1000;
  EXPECT_NEAR(s.SplineTotalTolerance, total, 1e-9);
  EXPECT_NEAR(s.SplineEffVariationInt, lambda, 1e-9);
  EXPECT_NEAR(s.SplineEffVariationExt, lambda, 1e-9);
  EXPECT_NEAR(s.SplineSpaceWidthActMax, kPiRef + total, 1e-9);
  EXPECT_NEAR(s.SplineSpaceWidthActMin, kPiRef + lambda, 1e-9);
  EXPECT_NEAR(s.SplineToothThicknessActMin, kPiRef - total, 1e-9);
  EXPECT_NEAR(s.SplineToothThicknessActMax, kPiRef - lambda, 1e-9);
  EXPECT_NEAR(s.SplineMachiningToleranceInt, total - lambda, 1e-9);
  EXPECT_NEAR(s.SplineEffectiveClearance, 2 * (total - lambda), 1e-9);
  // Pins from the recommended tables: m 2, Z 20, 30 degrees.
  EXPECT_EQ(s.SplinePinDiameterInt, 3.75);
  EXPECT_EQ(s.SplinePinDiameterExt, 4.25);
}

TEST(MetricSpline, NoClassModelsTheBasicWidthAndComputesTheDiameters) {
  SplineData s = MetricSpline(20, 2, 30, 0, 5, 0);
  CalculateMetricSpline(s, 0, Millimetres(), false);
  s.intSplineClass = 0;
  CalculateMetricSpline(s, 0, Millimetres(), false);
  EXPECT_NEAR(s.SplineModelSpaceWidth, kPiRef, 1e-10);
  EXPECT_NEAR(s.SplineModelToothThickness, kPiRef, 1e-10);
  EXPECT_NEAR(s.SplineMajorDiaIntMin, 43.6, 1e-9);
  EXPECT_NEAR(s.SplineMajorDiaExtMax, 42, 1e-9);
  EXPECT_NEAR(s.SplineMinorDiaExtMax, 36.4, 1e-9);
  EXPECT_FALSE(SplineComputed(s.SplineToothThicknessActMin));
  EXPECT_FALSE(SplineComputed(s.SplineEffectiveClearance));
}

// Every length of the record the chains set.
std::vector<std::pair<const char*, double SplineData::*>> SplineLengths() {
  using D = SplineData;
  return {{"pitch diameter", &D::SplinePitchDiameter},     {"base diameter", &D::SplineBaseDiameter},
          {"circular pitch", &D::SplineCircularPitch},     {"basic space", &D::SplineBasicSpaceWidth},
          {"form clearance", &D::SplineFormClearance},     {"major int min", &D::SplineMajorDiaIntMin},
          {"major int max", &D::SplineMajorDiaIntMax},     {"major ext max", &D::SplineMajorDiaExtMax},
          {"major ext min", &D::SplineMajorDiaExtMin},     {"minor int min", &D::SplineMinorDiaIntMin},
          {"minor int max", &D::SplineMinorDiaIntMax},     {"minor ext max", &D::SplineMinorDiaExtMax},
          {"minor ext min", &D::SplineMinorDiaExtMin},     {"fillet", &D::SplineFilletRadius},
          {"tooth act min", &D::SplineToothThicknessActMin}, {"tooth act max", &D::SplineToothThicknessActMax},
          {"tooth eff min", &D::SplineToothThicknessEffMin}, {"tooth eff max", &D::SplineToothThicknessEffMax},
          {"space act min", &D::SplineSpaceWidthActMin},   {"space act max", &D::SplineSpaceWidthActMax},
          {"space eff min", &D::SplineSpaceWidthEffMin},   {"space eff max", &D::SplineSpaceWidthEffMax},
          {"total tolerance", &D::SplineTotalTolerance},   {"model space", &D::SplineModelSpaceWidth},
          {"model tooth", &D::SplineModelToothThickness},  {"tooth clearance", &D::SplineToothClearance},
          {"form int", &D::SplineFormDiameterInt},         {"form ext", &D::SplineFormDiameterExt}};
}

// The metric standard is in millimetres: a metric spline computed with the
// page in inches is the same spline, every length 25.4 times smaller, and
// an inch spline shown in millimetres every length 25.4 times larger.
TEST(SplineUnits, EachChainGivesTheSameSplineInEitherUnit) {
  struct Case {
    const char* name;
    bool metric;
  } cases[] = {{"metric", true}, {"inch", false}};
  for (const Case& c : cases) {
    SplineData mm = c.metric ? MetricSpline(23, 2, 30, 1, 5, 0) : InchSpline(23, 16, 30, 0, 5);
    mm.SplineLengthInt = mm.SplineLengthExt = 20;
    SplineData in = mm;
    in.SplineLengthInt = in.SplineLengthExt = 20 / 25.4;
    const auto run = [&](SplineData& s, const UnitSystem& u) {
      return c.metric ? CalculateMetricSpline(s, s.intSplineFit, u, false)
                      : CalculateInchSpline(s, s.intSplineFit, u, false);
    };
    ASSERT_EQ(run(mm, Millimetres()), SplineOutcome::kComputed) << c.name;
    ASSERT_EQ(run(in, Inches()), SplineOutcome::kComputed) << c.name;
    for (const auto& [what, field] : SplineLengths())
      EXPECT_NEAR(in.*field * 25.4, mm.*field, 1e-9 * std::max(1.0, std::abs(mm.*field))) << c.name << ": " << what;
    EXPECT_NEAR(in.SplinePinDiameterExt * 25.4, mm.SplinePinDiameterExt, 1e-12) << c.name;
  }
  // The metric example in inches: D 46 mm, the external minor maximum
  // m(Z - 1.5) = 43 mm, the form clearance 0.1 m = 0.2 mm.
  SplineData s = MetricSpline(23, 2, 30, 1, 5, 0);
  CalculateMetricSpline(s, 1, Inches(), false);
  EXPECT_NEAR(s.SplinePitchDiameter, 46 / 25.4, 1e-12);
  EXPECT_NEAR(s.SplineMinorDiaExtMax, 43 / 25.4, 1e-12);
  EXPECT_NEAR(s.SplineFormClearance, 0.2 / 25.4, 1e-12);
}

TEST(MetricSpline, NoPitchSetsOnlyTheStandardAndTheBasicWidth) {
  SplineData s = MetricSpline(20, 2, 30, 0, 5, 0);
  s.Pitch.value = 0;
  EXPECT_EQ(CalculateMetricSpline(s, 0, Millimetres(), false), SplineOutcome::kNoPitch);
  EXPECT_EQ(s.SplineStandard, "ANSI B92.2M-1980 (R1989)");
  EXPECT_EQ(s.SplineBasicSpaceWidthMetric, 0);
  EXPECT_EQ(s.SplinePitchDiameter, 0);
}

TEST(MetricSplineTolerances, FormulaExamples) {
  const double iStar = 0.45 * std::cbrt(40.0) + 0.04, iStar2 = 0.45 * std::cbrt(kPiRef) + 0.001 * kPiRef;
  EXPECT_NEAR(GetTotalTolerance(40, kPiRef, 5), 16 * iStar + 64 * iStar2, 1e-9);
  EXPECT_NEAR(GetTotalTolerance(40, kPiRef, 7), 40 * iStar + 160 * iStar2, 1e-9);
  EXPECT_EQ(GetTotalTolerance(40, kPiRef, 0), 0);
  EXPECT_DOUBLE_EQ(GetToleranceUnitPitchDiameter(600), 4.5);
  EXPECT_NEAR(GetIndexDeviation(2, 20, 5), 3.55 * std::sqrt(kPiRef * 20) + 9, 1e-6);
  EXPECT_DOUBLE_EQ(GetProfileDeviation(2, 20, 5), 22.25);
  EXPECT_NEAR(GetProfileToleranceFactor(2, 20), 2.5 * 0.001 * 25.4, 1e-15);
  EXPECT_NEAR(GetLeadDeviation(30, 5), std::sqrt(30.0) + 5, 1e-12);
}

}  // namespace
}  // namespace rovindel
