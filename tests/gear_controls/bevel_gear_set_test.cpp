#include "core/bevel_gear_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gear_controls/bevel_gear_set.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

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

class BevelPageFormulas : public ::testing::Test {
 protected:
  void UseMillimetres() {
    UnitSystem& u = program->design.units;
    u.UnitsPerInch = 25.4;
    u.UnitsPerMeter = 1000;
    u.strUnit = "mm";
    u.strNumberFormat = "##0.0000";
  }
  testing::TestProgram program;
};

TEST_F(BevelPageFormulas, PitchDiametersInTheCurrentUnit) {
  UseMillimetres();
  BevelDesign& b = program->design.bevel;
  b.BevelNumberOfTeeth = {0, 20, 40};
  b.BevelDiametralPitch = 5;
  b.BevelPressureAngle = 20;
  b.BevelMemberIndex = 1;
  CalcBevelPitchDiameters(*program);
  EXPECT_NEAR(b.BevelPitchDiameter[1], 101.6, 1e-9);
  EXPECT_NEAR(b.BevelPitchDiameter[2], 203.2, 1e-9);
  EXPECT_NEAR(b.BevelBaseDiameter[2], 203.2 * std::cos(20 * kDeg), 1e-9);
  EXPECT_EQ(program->main.txtBevelPitchDiameter.Text(), "101.6000mm");
}

TEST_F(BevelPageFormulas, OutsideDiametersShowThreeDecimals) {
  UseMillimetres();
  BevelDesign& b = program->design.bevel;
  b.BevelPitchDiameter = {0, 71.12, 142.24};
  b.BevelAddendum = {0, 6.8326, 3.3274};
  b.BevelDedendum = {0, 4.33324, 7.83844};
  b.BevelPitchAngle = {90, 26.56505117707799, 63.43494882292201};
  b.BevelMemberIndex = 2;
  CalcBevelOutsideDiameters(*program);
  EXPECT_NEAR(b.BevelAddendumCircle[1], 71.12 + 2 * 6.8326, 1e-9);
  EXPECT_NEAR(b.BevelDedendumCircle[2], 142.24 - 2 * 7.83844, 1e-9);
  // Across the crown the addendum counts only along the back cone's radius.
  EXPECT_NEAR(b.BevelOutsideDiameter[2], 142.24 + 2 * 3.3274 / std::sqrt(5.0), 1e-6);
  EXPECT_EQ(program->main.txtBevelOutsideDiameter.Text(), "145.216mm");
}

TEST_F(BevelPageFormulas, AnActiveMemberOutsideThePairIsRefused) {
  UseMillimetres();
  program->design.bevel.BevelMemberIndex = 0;
  try {
    CalcBevelOutsideDiameters(*program);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
  }
}

TEST_F(BevelPageFormulas, ShowBevelPitchByPitchKind) {
  struct Case {
    double pitch;
    int16_t option;
    double storedPitch;
    const char* shown;
  };
  const Case cases[] = {
      {0, 1, 5, "5.0800"}, {0, 0, 5, "5.0000"}, {12.7, 1, 12.7, "2.0000"}, {2.5, 2, 2.5, "2.5000"},
  };
  for (const Case& c : cases) {
    BevelDesign& b = program->design.bevel;
    b.BevelDiametralPitch = c.pitch;
    b.BevelPitchOption = c.option;
    ShowBevelPitch(*program);
    EXPECT_EQ(b.BevelDiametralPitch, c.storedPitch);
    EXPECT_NEAR(b.BevelModularPitch, 25.4 / c.storedPitch, 1e-12);
    EXPECT_EQ(program->main.txtBevelDiametralPitch.Text(), c.shown) << c.pitch << " option " << c.option;
  }
}

}  // namespace
}  // namespace rovindel

namespace rovindel {
namespace {

// The blank stands each member's back face on that member's first-side hub.
TEST(BevelHubProjection, IsTheFirstSideHubOfEachMember) {
  testing::TestProgram t;
  CurrentMounting& m = t->design.mounting;
  m.BevelPinionHubProjection = {0, 0.3, 0.9};
  m.BevelGearHubProjection = {0, 0.5, 0.7};
  EXPECT_EQ(BevelHubProjection(*t, 1), 0.3);
  EXPECT_EQ(BevelHubProjection(*t, 2), 0.5);
}

}  // namespace
}  // namespace rovindel
