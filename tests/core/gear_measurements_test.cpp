// The inspection formulas against the textbook relations of gear metrology,
// written here in terms of module, tooth count and profile shift (not of the
// code's own pitch diameters and thicknesses), with the inverse involute
// solved by Newton's method rather than by the program's grid search.
#include "core/gear_measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/involute_reference.h"

namespace rovindel {
namespace {

using testing::InvInverse;
using testing::Inv;
using testing::kPiExact;
using testing::Rad;

// Measurement over two pins (balls) of diameter dp, external spur or helical
// gear of z teeth, normal module m, normal angle an, helix b, normal profile
// shift x (ISO/TR 10064-2; KHK Gear Technical Reference, "over pins"):
//   inv(phi) = dp / (m z cos an) - pi / (2z) + inv(at) + 2 x tan(an) / z,
//   M = z m cos(at) / (cos b cos phi) [x cos(90/z) for odd z] + dp.
double TextbookOverPins(double m, int z, double an, double b, double x, double dp) {
  const double at = std::atan(std::tan(Rad(an)) / std::cos(Rad(b)));
  const double phi =
      InvInverse(dp / (m * z * std::cos(Rad(an))) - kPiExact / (2 * z) + Inv(at) + 2 * x * std::tan(Rad(an)) / z);
  const double odd = z % 2 ? std::cos(Rad(90.0 / z)) : 1.0;
  return z * m * std::cos(at) / (std::cos(Rad(b)) * std::cos(phi)) * odd + dp;
}

// Between two pins of an internal gear of z teeth with the normal space
// width e at its pitch circle (same sources):
//   inv(phi) = e / (m z) + inv(at) - dp / (m z cos an),
//   M = z m cos(at) / (cos b cos phi) [x cos(90/z) for odd z] - dp.
double TextbookBetweenPins(double m, int z, double an, double b, double e, double dp) {
  const double at = std::atan(std::tan(Rad(an)) / std::cos(Rad(b)));
  const double phi = InvInverse(e / (m * z) + Inv(at) - dp / (m * z * std::cos(Rad(an))));
  const double odd = z % 2 ? std::cos(Rad(90.0 / z)) : 1.0;
  return z * m * std::cos(at) / (std::cos(Rad(b)) * std::cos(phi)) * odd - dp;
}

// The span over k teeth (ISO 21771; Maag Gear Book):
//   W = m cos(an) [(k - 0.5) pi + z inv(at)] + 2 x m sin(an).
double TextbookSpan(double m, int z, double an, double b, double x, int k) {
  const double at = std::atan(std::tan(Rad(an)) / std::cos(Rad(b)));
  return m * std::cos(Rad(an)) * ((k - 0.5) * kPiExact + z * Inv(at)) + 2 * x * m * std::sin(Rad(an));
}

// The normal tooth thickness of a shifted tooth: (pi / 2 + 2 x tan an) m.
double Thickness(double m, double an, double x) { return (kPiExact / 2 + 2 * x * std::tan(Rad(an))) * m; }

struct PinCase {
  const char* name;
  double m;  // normal module (inches per tooth for a diametral pitch: 1 / P)
  int z;
  double an, helix, x, dp;
  bool internal;
};

TEST(MeasurementOverPins, MatchesTheTextbookRelation) {
  const PinCase cases[] = {
      {"28 teeth, 10 DP, 20 deg, even count", 0.1, 28, 20, 0, 0, 0.1728, false},
      {"27 teeth, 10 DP, 20 deg, odd count", 0.1, 27, 20, 0, 0, 0.1728, false},
      {"18 teeth, module 3, 20 deg, shifted +0.4", 3, 18, 20, 0, 0.4, 5.184, false},
      {"17 teeth, module 2, 25 deg, shifted -0.2", 2, 17, 25, 0, -0.2, 3.5, false},
      {"14.5 deg, 40 teeth, 4 DP", 0.25, 40, 14.5, 0, 0, 0.432, false},
      {"internal 60 teeth, 8 DP", 0.125, 60, 20, 0, 0, 0.18, true},
      {"internal 61 teeth, module 2, shifted +0.3", 2, 61, 20, 0, 0.3, 3.456, true},
      {"helical 30 teeth, 20 deg helix, 8 NDP", 0.125, 30, 20, 20, 0, 0.216, false},
      {"helical 31 teeth, 30 deg helix, module 3, shifted +0.25", 3, 31, 20, 30, 0.25, 5.184, false},
      {"internal helical 72 teeth, 15 deg helix", 2, 72, 20, 15, 0, 2.88, true},
  };
  for (const PinCase& c : cases) {
    const double at = std::atan(std::tan(Rad(c.an)) / std::cos(Rad(c.helix))) * 180 / kPiExact;
    const double D = c.z * c.m / std::cos(Rad(c.helix));
    const double pitch = kPiExact * D / c.z;  // transverse circular pitch
    // An internal gear's shift widens its space.
    const double tooth = Thickness(c.m, c.an, c.x) / std::cos(Rad(c.helix));
    const int16_t z = static_cast<int16_t>(c.z);
    double expected = 0, got = 0;
    if (!c.internal) {
      expected = TextbookOverPins(c.m, c.z, c.an, c.helix, c.x, c.dp);
      got = c.helix == 0 ? SpurMeasurementOverPins(at, z, D, c.dp, tooth, true)
                         : HelicalMeasurementOverBalls(at, c.helix, z, D, c.dp, tooth);
    } else {
      // The space is shaped as the external tooth is: e_n = (pi / 2 + 2 x tan an) m.
      const double space = tooth;
      expected = TextbookBetweenPins(c.m, c.z, c.an, c.helix, Thickness(c.m, c.an, c.x), c.dp);
      got = c.helix == 0 ? SpurMeasurementOverPins(at, z, D, c.dp, pitch - space, false)
                         : HelicalMeasurementBetweenBalls(at, c.helix, z, D, c.dp, space);
    }
    // The thickness is taken to 5 decimals, so the measurement is good to
    // about 1e-5 of the unit.
    EXPECT_NEAR(got, expected, 2e-5 * std::max(1.0, c.m)) << "case: " << c.name;
  }
}

TEST(MeasurementOverPins, ZeroInputsGiveZero) {
  EXPECT_EQ(SpurMeasurementOverPins(0, 28, 2.8, 0.17, 0.157, true), 0);
  EXPECT_EQ(SpurMeasurementOverPins(20, 0, 2.8, 0.17, 0.157, true), 0);
  EXPECT_EQ(SpurMeasurementOverPins(20, 28, 0, 0.17, 0.157, true), 0);
}

TEST(SpanTeeth, FollowsTheGagingTables) {
  struct Case {
    double angle;
    int teeth;
    int16_t expected;
  };
  const Case cases[] = {
      {20, 28, 4}, {20, 27, 3}, {20, 11, 0}, {20, 12, 2}, {20, 285, 32}, {20, 89, 10}, {20, 90, 11},
      {20, 300, 34}, {20, 301, 0}, {14.5, 280, 24}, {14.5, 300, 26}, {14.5, 301, 0}, {15, 18, 2},
      {16, 21, 2}, {16, 97, 0}, {22.5, 16, 2}, {25, 65, 9}, {25, 66, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpanTeeth(c.angle, c.teeth, 7), c.expected) << c.angle << " deg, " << c.teeth << " teeth";
  // No table above 25 degrees: the count stays.
  EXPECT_EQ(SpanTeeth(30, 28, 7), 7);
  // The tables agree with the textbook's rule of thumb k = z a / 180 + 0.5.
  for (int z : {20, 40, 60, 100})
    EXPECT_NEAR(SpanTeeth(20, z, 0), z * 20.0 / 180 + 0.5, 1.0) << z;
}

TEST(SpanMeasurement, MatchesTheTextbookRelation) {
  struct Case {
    const char* name;
    double m;
    int z;
    double an, helix, x;
    int k;
  } const cases[] = {
      {"28 teeth, 10 DP, k 4", 0.1, 28, 20, 0, 0, 4},
      {"27 teeth, module 2, k 3", 2, 27, 20, 0, 0, 3},
      {"shifted +0.5, module 3", 3, 24, 20, 0, 0.5, 3},
      {"14.5 deg, 280 teeth, k 24", 0.25, 280, 14.5, 0, 0, 24},
      {"helical 45 teeth, 20 deg helix, 8 NDP", 0.125, 45, 20, 20, 0, 6},
      {"helical 30 teeth, 30 deg helix, shifted -0.2", 2.5, 30, 20, 30, -0.2, 4},
  };
  for (const auto& c : cases) {
    // The normal pitch diameter z m and the normal tooth thickness.
    const double got = SpanMeasurement(c.z * c.m, c.an, c.z, Thickness(c.m, c.an, c.x), c.k, c.helix);
    EXPECT_NEAR(got, TextbookSpan(c.m, c.z, c.an, c.helix, c.x, c.k), 1e-9 * std::max(1.0, c.m) + 2e-10 * c.z)
        << "case: " << c.name;
  }
  EXPECT_EQ(SpanMeasurement(2.8, 20, 28, 0.157, 1, 0), 0);
  EXPECT_EQ(SpanMeasurement(2.8, 20, 28, 0.157, 0, 0), 0);
}

TEST(ThicknessFromMeasurement, ReturnsTheThicknessThatGaveTheMeasurement) {
  struct Case {
    const char* name;
    int16_t z;
    double D, dp, t;
    bool over;
  } const cases[] = {
      {"external even", 28, 2.8, 0.1728, 0.15508, true},
      {"external odd", 27, 2.7, 0.1728, 0.15208, true},
      {"internal", 60, 7.5, 0.18, 0.19635, false},
      {"millimetres", 21, 63, 5.184, 4.9123, true},
  };
  for (const auto& c : cases) {
    const auto measure = [&](double t) { return SpurMeasurementOverPins(20, c.z, c.D, c.dp, t, c.over); };
    const double M = measure(c.t);
    const std::optional<double> t = ThicknessFromMeasurement(measure, RoundHalfEven(M, 5), c.over, 5 * 25.4);
    ASSERT_TRUE(t.has_value()) << c.name;
    EXPECT_NEAR(*t, c.t, 1.1e-5) << c.name;
    // The measurement takes the thickness to 5 decimals, so it comes back to
    // within the measurement of one such step.
    EXPECT_NEAR(measure(*t), M, 3e-5 * (c.D > 10 ? 2 : 1)) << c.name;
  }
}

TEST(ThicknessFromMeasurement, AnUnreachableMeasurementStopsAfterOnePass) {
  int evaluations = 0;
  const auto measure = [&](double t) {
    ++evaluations;
    return SpurMeasurementOverPins(20, 28, 2.8, 0.1728, t, true);
  };
  EXPECT_FALSE(ThicknessFromMeasurement(measure, 1000, true, 5).has_value());
  EXPECT_LE(evaluations, 6);
  // A reachable one needs about a dozen evaluations per pass.
  evaluations = 0;
  EXPECT_TRUE(ThicknessFromMeasurement(measure, measure(0.157), true, 5).has_value());
  EXPECT_LE(evaluations, 6 + 7 * 25);
}

TEST(HelicalFromBalls, TheClosedFormsInvertTheMeasurement) {
  struct Case {
    const char* name;
    double at, helix;
    int16_t z;
    double D, dp, value;
  } const cases[] = {
      {"even, right hand", 21.1728, 20, 45, 5.98604, 0.216, 0.20478},
      {"odd, 30 deg", 22.7959, 30, 31, 107.3894, 5.184, 5.6712},
  };
  for (const auto& c : cases) {
    const double over = HelicalMeasurementOverBalls(c.at, c.helix, c.z, c.D, c.dp, c.value);
    EXPECT_NEAR(HelicalThicknessFromBalls(c.at, c.helix, c.z, c.D, c.dp, over), c.value, 1e-6) << c.name;
    const double between = HelicalMeasurementBetweenBalls(c.at, c.helix, c.z, c.D, c.dp, c.value);
    EXPECT_NEAR(HelicalSpaceWidthFromBalls(c.at, c.helix, c.z, c.D, c.dp, between), c.value, 1e-6) << c.name;
  }
}

}  // namespace
}  // namespace rovindel
