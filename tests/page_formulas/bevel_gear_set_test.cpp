#include "page_formulas/bevel_gear_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/bevel_gear_set.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kDeg = 3.14159265359 / 180;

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
  EXPECT_EQ(program->main.txtBevelOutsideDiameter.Text(), "145.2161mm");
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
