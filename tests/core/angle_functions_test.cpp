/*
 * Pins the angle helpers to their exact results, including the values they return where the
 * mathematics has none. The inverse involute is a stepped search, so it is tested as a grid point
 * just above the true angle and not as an exact inverse. Log10 and IncrementCounter report bad
 * input by throwing RuntimeError, while the other helpers tested here return a fixed value.
 */
#include "core/angle_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr double k = kRadiansPerDegree;

TEST(InvInvolute, ReturnsTheGridPointOfItsLastPass) {
  struct Case {
    const char* name;
    double v;
    double expected;
  };
  // The last two rows are not angles: an involute beyond that of 1.5 rad gives 0, and a negative
  // one gives about -0.111111.
  const Case cases[] = {
      {"inv(20 deg)", 0.014904383867336446, 0.3490659},
      {"inv(14.5 deg)", Involute(14.5 * k), 0.2530728},
      {"inv(25 deg)", Involute(25 * k), 0.4363324},
      {"5.0, missed by the first pass", 5.0, 1.4161844},
      {"12.6, just below inv(1.5)", 12.6, 1.4999929},
      {"above inv(1.5)", 12.60143, 0},
      {"negative", -0.0149, -0.111111},
  };
  for (const Case& c : cases) {
    // The grid points of the last pass are multiples of 1e-7 up to the
    // rounding of the additions that built them.
    const double tolerance = c.expected == -0.111111 ? 5e-7 : 1e-12;
    EXPECT_NEAR(InvInvolute(c.v), c.expected, tolerance) << "case: " << c.name;
  }
  EXPECT_EQ(InvInvolute(0), 1.0000000000000002e-7) << "at 0 the involute is not strictly greater";
}

TEST(InvInvolute, LiesLessThanOneLastStepAboveTheTrueAngle) {
  for (double degrees = 5; degrees <= 60; degrees += 2.5) {
    const double v = Involute(degrees * k);
    const double x = InvInvolute(v);
    EXPECT_GT(Involute(x), v) << degrees;
    // Nearly one step back the involute no longer exceeds v, so the search stopped at the first
    // grid point that does.
    EXPECT_LE(Involute(x - 1e-7 * (1 - 1e-6)), v) << degrees;
    EXPECT_GE(x, degrees * k) << degrees;
    EXPECT_LT(x - degrees * k, 1e-7) << degrees;
  }
}

// Zero also stands for "no result" here: ArcCos(1) is truly 0, but ArcCos(-1) would be pi and
// ArcCos(1.5) does not exist.
TEST(AngleFunctions, ArcSinAndArcCosGiveZeroWhereTheirStepFails) {
  EXPECT_NEAR(ArcSin(0.5), 0.5235988, 5e-8);
  EXPECT_NEAR(ArcSin(-0.5), -std::asin(0.5), 1e-15);
  EXPECT_EQ(ArcSin(1), 0);
  EXPECT_EQ(ArcSin(-1), 0);
  EXPECT_NEAR(ArcCos(0.5), 1.0471976, 5e-8);
  EXPECT_NEAR(ArcCos(-0.5), std::acos(-0.5), 1e-15);
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_EQ(ArcCos(-1), 0);
  EXPECT_EQ(ArcCos(1.5), 0);
  EXPECT_EQ(ArcCos(-2), 0);
}

TEST(AngleFunctions, CotSecAndLog10) {
  EXPECT_EQ(Cot(0), 0);
  EXPECT_NEAR(Cot(std::atan(0.25)), 4, 1e-12);
  // Sec takes degrees, whereas Cot above takes radians.
  EXPECT_NEAR(Sec(60), 2, 1e-9);
  EXPECT_DOUBLE_EQ(Log10(1000), 3);
  for (double bad : {0.0, -1.0}) {
    try {
      Log10(bad);
      // Reached only if Log10 returned without throwing.
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::InvalidCall);
    }
  }
}

TEST(AngleFunctions, IncrementCounterOverflowsAt32767AndKeepsTheCounter) {
  int16_t counter = 0;
  IncrementCounter(counter);
  EXPECT_EQ(counter, 1);
  counter = 32767;
  try {
    IncrementCounter(counter);
    ADD_FAILURE() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
  // The exception must leave the counter at its old value and not wrapped to -32768.
  EXPECT_EQ(counter, 32767);
}

}  // namespace
}  // namespace rovindel
