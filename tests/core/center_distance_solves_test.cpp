// The values solved back from an edited centre distance or base diameter,
// held against worked examples of the gear-design literature.
#include "core/center_distance_solves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/angle_functions.h"
#include "core/units.h"

namespace rovindel {
namespace {

constexpr double kMm = kMillimetresPerInch;

TEST(CenterDistanceSolves, HelixAngleThatGivesACentreDistance) {
  const struct {
    const char* source;
    int16_t n1, n2;
    double normalPitch, centerInches, helixDegrees, tolerance;
  } cases[] = {
      // KHK Gear Technical Reference, normal-system helical pair: mn 3, z 12
      // and 60, beta 30 deg, a = 124.7077 mm.
      {"KHK helical pair", 12, 60, kMm / 3, 124.7077 / kMm, 30.0, 2e-4},
      // cos(beta) = 46 / (2 * 10 * 2.4): 18 and 28 teeth at Pn 10, C 2.4 in.
      {"18/28 at 2.4 in", 18, 28, 10, 2.4, std::acos(46.0 / 48.0) * 180 / std::numbers::pi, 1e-9},
      // The pair already reaches the distance without a helix.
      {"no helix needed", 18, 28, 10, 2.3, 0.0, 0.0},
      {"closer than a spur pair", 18, 28, 10, 2.2, 0.0, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(HelixAngleForCenterDistance(c.n1, c.n2, c.normalPitch, c.centerInches), c.helixDegrees, c.tolerance)
        << "case: " << c.source;
}

TEST(CenterDistanceSolves, PressureAngleFromBaseAndPitchDiameters) {
  // KHK standard spur gear, m 3, z 12, alpha 20 deg: d 36, db 33.8289 mm.
  EXPECT_NEAR(*PressureAngleFromBaseDiameter(33.8289, 36), 20.0, 3e-4);  // db to four decimals
  // 28 teeth at P 10: D 2.8 in; a base diameter of 2.6311 in is 20.0024 deg.
  EXPECT_NEAR(*PressureAngleFromBaseDiameter(2.6311, 2.8), 20.0024, 1e-4);
  // No real angle when the base circle reaches the pitch circle.
  EXPECT_FALSE(PressureAngleFromBaseDiameter(2.8, 2.8));
  EXPECT_FALSE(PressureAngleFromBaseDiameter(2.9, 2.8));
  EXPECT_FALSE(PressureAngleFromBaseDiameter(0, 2.8));
}

// KHK Gear Technical Reference, profile-shifted spur pair: m 3, alpha 20
// deg, z 12 and 24, x1 0.6 and x2 0.36 give inv(alpha_w) 0.034316, alpha_w
// 26.0886 deg and a = 56.4999 mm. With the gear's shift given, the pinion's
// is found back from the centre distance.
TEST(CenterDistanceSolves, PinionModificationThatGivesTheCentreDistanceOfAShiftedPair) {
  const double m = 3, phi = 20 * kRadiansPerDegree, p = std::numbers::pi * m;
  const double gearThickness = p / 2 + 2 * 0.36 * m * std::tan(phi);
  const PinionForCenterDistance found =
      SolvePinionForCenterDistance(20, kMm / m, 12, 24, gearThickness, 56.4999, kMm);
  ASSERT_EQ(found.result, PinionForCenterDistance::Result::Found);
  EXPECT_NEAR(found.modification, 0.6 * m, 3e-4);
  EXPECT_NEAR(found.tightThickness, p / 2 + 2 * 0.6 * m * std::tan(phi), 3e-4);
  // Standard distance, no shift: the pinion keeps half the circular pitch.
  const PinionForCenterDistance standard = SolvePinionForCenterDistance(20, kMm / m, 12, 24, p / 2, 54, kMm);
  EXPECT_NEAR(standard.modification, 0, 1e-6);
  // A pinion thicker than a whole pitch, or closer than the base circles.
  EXPECT_EQ(SolvePinionForCenterDistance(20, kMm / m, 12, 24, p / 2, 70, kMm).result,
            PinionForCenterDistance::Result::TooLarge);
  EXPECT_EQ(SolvePinionForCenterDistance(20, kMm / m, 12, 24, p / 2, 50, kMm).result,
            PinionForCenterDistance::Result::TooSmall);
}

}  // namespace
}  // namespace rovindel
