/*
 * Pins the AGMA gear tolerances to worked values, to the ranges outside which they give zero, and
 * to their rounding. The formulas yield a raw T in ten-thousandths of an inch, which is rounded
 * and then stated in the unit of the UnitSystem passed in. Six of the tolerances share one call
 * signature through a table, so the range and quality tests can loop over them. Tooth thickness
 * also takes a class letter and has its own test.
 */
#include "core/agma_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace rovindel {
namespace {

// The first figure is units per metre (39.37 for inches, 1000 for millimetres) and the second is
// units per inch. The name and the display format follow.
UnitSystem Inches() { return {1 / 0.0254, 1, "in", "#0.0000"}; }
UnitSystem Millimetres() { return {1000, 25.4, "mm", "##0.0000"}; }

using Tolerance = std::function<double(const UnitSystem&, int16_t, float, double)>;

// Tooth alignment also needs a face width. Fixing it at 1 gives it the signature of the other
// tolerances, so it fits in kTolerances.
double Alignment(const UnitSystem& units, int16_t Q, float N, double P) {
  return ToothAlignmentTolerance(units, Q, N, P, 1.0);
}

struct Named {
  const char* name;
  Tolerance tolerance;
};
// The range test finds a tolerance by comparing these names with the strings in its rows, so a row
// is checked only while both spellings agree.
const Named kTolerances[] = {{"runout", MaxRunoutTolerance},          {"pitch variation", PitchVariationTolerance},
                             {"profile", ProfileTolerance},           {"alignment", Alignment},
                             {"total index", TotalIndexTolerance},    {"total composite", TotalCompositeTolerance}};

// The T beside each line is the value before rounding. For runout, 24.31 is 0.002431 in and is
// stated as 0.0025.
TEST(AgmaTolerance, QualityEightTwentyEightTeethTenPitch) {
  const UnitSystem in = Inches();
  EXPECT_DOUBLE_EQ(MaxRunoutTolerance(in, 8, 28, 10), 0.0025);          // T = 24.31
  EXPECT_DOUBLE_EQ(PitchVariationTolerance(in, 8, 28, 10), 0.00075);    // T = 7.522
  EXPECT_DOUBLE_EQ(ProfileTolerance(in, 8, 28, 10), 0.00093);           // T = 9.253
  EXPECT_DOUBLE_EQ(TotalIndexTolerance(in, 8, 28, 10), 0.0015);         // T = 14.59
  EXPECT_DOUBLE_EQ(TotalCompositeTolerance(in, 8, 28, 10), 0.0039);     // T = 38.97
  EXPECT_DOUBLE_EQ(ToothAlignmentTolerance(in, 8, 28, 10, 1), 0.0005);  // T = 4.901
}

TEST(AgmaTolerance, ResultIsInTheCurrentUnitAsTheReportShowsIt) {
  EXPECT_DOUBLE_EQ(MaxRunoutTolerance(Inches(), 10, 40, 8), 0.0016);
  // 0.0016 in is 0.04064 mm, which is stated as 0.041.
  EXPECT_DOUBLE_EQ(MaxRunoutTolerance(Millimetres(), 10, 40, 8), 0.041);
  // 0.00052 in from the rounding, four decimals in the report.
  EXPECT_DOUBLE_EQ(RoundTolerance(5.195), 0.00052);
  EXPECT_DOUBLE_EQ(MaxRunoutTolerance(Inches(), 12, 100, 20), 0.0005);
  // Pitch variation keeps its fifth decimal, where the runout above is cut from 0.00052 to 0.0005.
  EXPECT_DOUBLE_EQ(PitchVariationTolerance(Inches(), 12, 100, 20), 0.00018);
  const UnitSystem feet{1 / 0.0254 / 12, 1.0 / 12, "ft", "#0.0000"};
  // The 0.0039 in of the first test is 0.000325 ft, which four decimals show as 0.0003.
  EXPECT_DOUBLE_EQ(TotalCompositeTolerance(feet, 8, 28, 10), 0.0003);
}

TEST(AgmaTolerance, ToothAlignmentGrowsWithFaceWidthUpToTenInches) {
  const UnitSystem in = Inches();
  struct Case {
    int16_t Q;
    double F;
    double expected;
  };
  // Widths of 0.5 and 1 give the same tolerance, and growth shows only from there on. A width of
  // 11 and qualities 7 and 16 lie outside the range and give zero.
  for (const Case c : {Case{8, 0.5, 0.0005}, Case{8, 1, 0.0005}, Case{8, 2, 0.0008}, Case{8, 10, 0.0026},
                       Case{8, 11, 0}, Case{7, 1, 0}, Case{15, 1, 0.0001}, Case{16, 1, 0}})
    EXPECT_DOUBLE_EQ(ToothAlignmentTolerance(in, c.Q, 28, 10, c.F), c.expected) << "Q " << c.Q << " F " << c.F;
}

TEST(AgmaTolerance, OutsideItsRangeEveryToleranceIsZero) {
  const UnitSystem in = Inches();
  struct Case {
    const char* tolerance;
    int16_t Q;
    float N;
    double P;
  };
  // Each row names one tolerance because the ranges differ and depend on quality, teeth and pitch
  // together. Quality 5 has no runout at pitch 10, yet it has one at pitch 8, as the checks below
  // show.
  const Case outside[] = {
      {"runout", 5, 28, 10},          {"runout", 2, 28, 5},           {"runout", 16, 28, 5},
      {"runout", 8, 28, 20.5},        {"runout", 8, 28, 0.4},         {"runout", 8, 250, 0.5},
      {"pitch variation", 8, 28, 21}, {"profile", 8, 5, 10},          {"profile", 8, 1300, 10},
      {"alignment", 7, 28, 10},       {"total index", 5, 28, 10},     {"total index", 15, 28, 19},
      {"total index", 8, 28, 121},    {"total index", 4, 28, 20},     {"total composite", 8, 1300, 10},
      {"total composite", 8, 150, 0.5}, {"total composite", 15, 28, 10},
  };
  for (const Case& c : outside) {
    for (const Named& t : kTolerances) {
      if (std::string(t.name) == c.tolerance) {
        EXPECT_EQ(t.tolerance(in, c.Q, c.N, c.P), 0) << c.tolerance << " Q " << c.Q << " N " << c.N << " P " << c.P;
      }
    }
  }
  // Quality 2 and 5 teeth are outside every formula.
  for (const Named& t : kTolerances) {
    EXPECT_EQ(t.tolerance(in, 2, 28, 10), 0) << t.name;
    EXPECT_EQ(t.tolerance(in, 8, 5, 10), 0) << t.name;
  }
  // The ends of the ranges are inside.
  EXPECT_GT(MaxRunoutTolerance(in, 5, 28, 8), 0);
  // These points pair with rows above: 200 teeth at pitch 0.5 are inside and 250 outside, and
  // total index at quality 15 starts at pitch 20, with 19 outside.
  EXPECT_GT(MaxRunoutTolerance(in, 8, 200, 0.5), 0);
  EXPECT_GT(TotalIndexTolerance(in, 5, 28, 12), 0);
  EXPECT_GT(TotalIndexTolerance(in, 15, 28, 20), 0);
  EXPECT_GT(TotalCompositeTolerance(in, 8, 1200, 10), 0);
  EXPECT_GT(ProfileTolerance(in, 8, 6, 20), 0);
}

TEST(AgmaTolerance, FinerQualityNeverHasTheLargerTolerance) {
  const UnitSystem in = Inches();
  for (const Named& t : kTolerances) {
    for (const double P : {1.0, 4.0, 10.0, 20.0}) {
      // Starts at 9 so that the coarsest quality compared is 8. Alignment is zero at 7, and a
      // positive tolerance at 8 would fail against it. A finer quality that is out of range gives
      // zero and passes.
      for (int16_t Q = 9; Q <= 15; ++Q)
        EXPECT_LE(t.tolerance(in, Q, 40, P), t.tolerance(in, static_cast<int16_t>(Q - 1), 40, P))
            << t.name << " Q " << Q << " P " << P;
    }
  }
}

TEST(AgmaTolerance, TotalCompositeOfFewTeethAtFinePitch) {
  const UnitSystem in = Inches();
  // Up to 20.2 teeth the tooth count leaves the formula, except for the
  // allowance that fine pitches (20 and up) add for fewer teeth; 20.2
  // itself still counts as few.
  EXPECT_EQ(TotalCompositeTolerance(in, 8, 10, 10), TotalCompositeTolerance(in, 8, 20.2f, 10));
  EXPECT_GT(TotalCompositeTolerance(in, 5, 6, 120), TotalCompositeTolerance(in, 5, 20, 120));
  EXPECT_EQ(TotalCompositeTolerance(in, 5, 20, 120), TotalCompositeTolerance(in, 5, 20.2f, 120));
  // 20.3 teeth are past the limit, so the tooth count enters the formula again and the result must
  // change.
  EXPECT_NE(TotalCompositeTolerance(in, 8, 20.2f, 10), TotalCompositeTolerance(in, 8, 20.3f, 10));
}

TEST(AgmaTolerance, ToothThicknessByClass) {
  const UnitSystem in = Inches();
  struct Case {
    const char* toleranceClass;
    int16_t Q;
    double P;
    double expected;
  };
  // Class letters are case-sensitive: "a" gives 0.0061 where "A" gives 0.0031, and an unlisted "x"
  // still gives a value. The last row shows that a pitch of zero gives zero and no division error.
  const Case cases[] = {
      {"A", 8, 10, 0.0031}, {"B", 8, 10, 0.0015}, {"D", 8, 10, 0.0004}, {"B", 8, 60, 0},
      {"C", 8, 10, 0},      {"C", 7, 10, 0.0008}, {"a", 8, 10, 0.0061}, {"A", 0, 10, 0},
      {"A", 4, 5, 0.0073},  {"A", 4, 5.5, 0},     {"D", 20, 10, 0.0004}, {"A", 8, 0.5, 0.0754},
      {"A", 8, 120, 0},     {"x", 1, 0.25, 0.3015}, {"x", 1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ToothThicknessTolerance(in, c.Q, 28, c.P, c.toleranceClass), c.expected)
        << c.toleranceClass << " Q " << c.Q << " P " << c.P;
  // Converting the 0.0031 in above would give 0.0787, so the millimetre figure is not simply the
  // rounded inch result times 25.4.
  EXPECT_DOUBLE_EQ(ToothThicknessTolerance(Millimetres(), 8, 28, 10, "A"), 0.078);
}

TEST(AgmaTolerance, RoundingStatesTheNextStep) {
  struct Case {
    double T;
    double inches;
  };
  // T of 9.97 becomes 10 ten-thousandths, 0.001 in, and 147.9 becomes 150, 0.015 in. The step
  // grows with T, so neighbouring inputs such as 147.9 and 148.0 share a result.
  const Case cases[] = {{0.3, 0.00004}, {0.4, 0.00004}, {0.41, 0.00004}, {9.99, 0.001},  {9.97, 0.001},
                        {9.96, 0.00100}, {10.5, 0.0011}, {99.7, 0.0100}, {150.2, 0.015}, {147.9, 0.015},
                        {147.99, 0.015}, {148.0, 0.015}, {157.99, 0.016}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundTolerance(c.T), c.inches) << c.T;
}

}  // namespace
}  // namespace rovindel
