#include "core/bevel_gear_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr double kDeg = 3.14159265359 / 180;

TEST(BevelPinionPitchAngle, AnchorsAtThreeShaftAngles) {
  struct Case {
    double shaft;
    int n1, n2;
    double pinion;
  };
  const Case cases[] = {
      {90, 14, 28, 26.5651}, {90, 20, 20, 45}, {60, 20, 20, 30}, {120, 20, 20, 60},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(BevelPinionPitchAngle(c.shaft, c.n1, c.n2), c.pinion, 5e-5) << "shaft " << c.shaft;
  EXPECT_NEAR(90 - BevelPinionPitchAngle(90, 14, 28), 63.4349, 5e-5);
}

TEST(BevelPinionPitchAngle, ConeSinesFollowTheToothRatio) {
  // Rolling pitch cones share their back edge, so sin g1 / sin g2 = N1 / N2
  // at every shaft angle, and at a right angle tan g1 = N1 / N2.
  for (double shaft : {45.0, 60.0, 90.0, 105.0, 120.0, 150.0}) {
    for (auto [n1, n2] : {std::pair{13, 30}, {14, 28}, {20, 21}, {31, 97}}) {
      const double g1 = BevelPinionPitchAngle(shaft, n1, n2);
      const double g2 = shaft - g1;
      EXPECT_NEAR(std::sin(g1 * kDeg) / std::sin(g2 * kDeg), double(n1) / n2, 1e-9)
          << "shaft " << shaft << ", " << n1 << "/" << n2;
      if (shaft == 90.0) {
        EXPECT_NEAR(std::tan(g1 * kDeg), double(n1) / n2, 1e-9) << n1 << "/" << n2;
      }
    }
  }
}

TEST(BevelPinionPitchAngle, ZeroPinionIsADivisionError) {
  try {
    BevelPinionPitchAngle(60, 0, 20);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::DivisionByZero);
  }
}

// 14/28 teeth at 5 diametral pitch in inches with the straight bevel addenda.
BevelDesign RightAnglePair() {
  BevelDesign b;
  b.BevelPitchAngle[0] = 90;
  b.BevelNumberOfTeeth = {0, 14, 28};
  b.BevelPitchDiameter = {0, 2.8, 5.6};
  b.BevelAddendum = {0, 0.269, 0.131};
  b.BevelDedendum = {0, 0.1706, 0.3086};
  b.CrowntoBack = {0, 0.25, 0.5};
  return b;
}

TEST(CalcBevelPitchAngles, BlankOfARightAnglePair) {
  BevelDesign b = RightAnglePair();
  CalcBevelPitchAngles(b, 0.4, 0.3);
  const double g1 = b.BevelPitchAngle[1], g2 = b.BevelPitchAngle[2];
  EXPECT_NEAR(g1, 26.5651, 5e-5);
  EXPECT_NEAR(g1 + g2, 90, 1e-12);
  // At a right angle the pinion's pitch circle sits the gear's pitch radius
  // from the apex, and the gear's the pinion's; the crown lies one addendum
  // times sin g nearer.
  EXPECT_NEAR(b.PitchApexToCrown[1], 2.8 - 0.269 * std::sin(g1 * kDeg), 1e-9);
  EXPECT_NEAR(b.PitchApexToCrown[2], 1.4 - 0.131 * std::sin(g2 * kDeg), 1e-9);
  EXPECT_NEAR(b.PitchApextoBack[1], b.PitchApexToCrown[1] + 0.25, 1e-12);
  EXPECT_NEAR(b.MountingDistance[1], b.PitchApextoBack[1] - 0.4, 1e-12);
  EXPECT_NEAR(b.MountingDistance[2], b.PitchApextoBack[2] - 0.3, 1e-12);
  // The cone distance is the hypotenuse of the two pitch radii.
  EXPECT_NEAR(b.ConeDistance, std::hypot(1.4, 2.8), 1e-9);
  EXPECT_NEAR(b.BevelDedendumAngle[2], std::atan(0.3086 / b.ConeDistance) / kDeg, 1e-9);
  // Two routes to each face angle agree.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(b.BevelFaceAngleOfBlank[i], b.BevelFaceAngle[i], 1e-9) << i;
    EXPECT_LT(b.BevelRootAngle[i], b.BevelPitchAngle[i]) << i;
  }
}

TEST(CalcBevelPitchAngles, FaceAnglesAgreeAtOtherShaftAngles) {
  for (double shaft : {60.0, 120.0}) {
    BevelDesign b = RightAnglePair();
    b.BevelPitchAngle[0] = shaft;
    CalcBevelPitchAngles(b, 0, 0);
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(b.BevelFaceAngleOfBlank[i], b.BevelFaceAngle[i], 1e-9) << shaft;
  }
}

TEST(CalcBevelPitchAngles, MissingTeethOrDiametersKeepThePreviousAngles) {
  BevelDesign b = RightAnglePair();
  b.BevelNumberOfTeeth[1] = 0;
  b.BevelPitchAngle = {90, 30, 60};
  CalcBevelPitchAngles(b, 0, 0);
  EXPECT_EQ(b.BevelPitchAngle[1], 30);
  EXPECT_EQ(b.BevelPitchAngle[2], 60);
  EXPECT_NEAR(b.PitchApexToCrown[1], 1.4 / std::tan(30 * kDeg) - 0.269 * 0.5, 1e-9);

  b = RightAnglePair();
  b.BevelPitchDiameter[1] = 0;
  b.ConeDistance = 7;
  b.BevelRootAngle = {0, 1, 2};
  CalcBevelPitchAngles(b, 0, 0);
  EXPECT_NEAR(b.BevelPitchAngle[1], 26.5651, 5e-5);
  EXPECT_EQ(b.ConeDistance, 7);
  EXPECT_EQ(b.BevelRootAngle[2], 2);
}

}  // namespace
}  // namespace rovindel
