#include "core/bevel_tooth_proportions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/bevel_thickness_table.h"
#include "page_formulas/bevel_tooth_proportions.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kPi = 3.14159265359;
constexpr double kTan20 = 0.36397023426620234;

class BevelToothProportions : public ::testing::Test {
 protected:
  BevelToothProportions() {
    BevelDesign& b = bevel();
    b.BevelDiametralPitch = 5;
    UseUnit(1, "in");
    b.BevelPitchAngle[0] = 90;
    b.BevelNumberOfTeeth = {0, 14, 28};
    b.BevelPressureAngle = 20;
    b.SpiralAngle = 35;
    b.BevelMemberIndex = 2;
  }

  BevelDesign& bevel() { return program->design.bevel; }

  void UseUnit(double unitsPerInch, const char* unit) {
    program->design.units.UnitsPerInch = unitsPerInch;
    program->design.units.strUnit = unit;
    // The circular pitch as the page's pitch setter leaves it.
    bevel().BevelCircularPitch = kPi / bevel().BevelDiametralPitch * unitsPerInch;
  }
  void SetMember(int i) {
    SetBevelToothProportions(*program, i == 2);
  }
  // As the page's handlers do: the pinion first, then the gear.
  void SetBoth() {
    SetMember(1);
    SetMember(2);
  }

  testing::TestProgram program;
};

TEST_F(BevelToothProportions, StraightBevelAnchor) {
  BevelDesign& b = bevel();
  b.BevelBacklash = {0, 0.002, 0.003};
  SetBoth();
  EXPECT_NEAR(b.BevelWholeDepth[1], 0.4396, 1e-12);
  EXPECT_NEAR(b.BevelWholeDepth[2], 0.4396, 1e-12);
  EXPECT_EQ(program->main.txtBevelWholeDepth.Text(), "0.4396in");
  // The straight bevel system: hk = 2.000 / P, c = 0.188 / P + 0.002; the
  // working depth is the two addenda, the clearance what the whole depth
  // leaves below the mate's tip.
  EXPECT_NEAR(b.BevelWorkingDepth, 2.0 / 5, 1e-12);
  EXPECT_NEAR(b.BevelWorkingDepth, b.BevelAddendum[1] + b.BevelAddendum[2], 1e-12);
  EXPECT_NEAR(b.BevelClearance, 0.188 / 5 + 0.002, 1e-12);
  EXPECT_NEAR(b.BevelClearance, b.BevelDedendum[1] - b.BevelAddendum[2], 1e-12);
  EXPECT_NEAR(b.BevelAddendum[2], (0.54 + 0.46 / 4) / 5, 1e-12);
  EXPECT_NEAR(b.BevelAddendum[1], 0.269, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModificationCoef[2], -0.345, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModificationCoef[1], 0.345, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModification[1], 0.069, 1e-12);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(b.BevelDedendum[i], 0.4396 - b.BevelAddendum[i], 1e-12) << i;
    EXPECT_NEAR(b.BevelFillet[i], 1.5 * 0.188 / 5, 1e-12) << i;
  }
  // K of 14/28 in the straight bevel system's chart is 0.025.
  EXPECT_EQ(program->main.txtKFactor.Text(), "0.025");
  EXPECT_NEAR(b.BevelGearCircularThickness, BevelThicknessFactor(14, 28) / 5.0, 1e-7);
  EXPECT_NEAR(b.BevelToothThickness[2], b.BevelGearCircularThickness - 0.003, 1e-12);
  EXPECT_NEAR(b.BevelToothThickness[1] + b.BevelToothThickness[2], kPi / 5 - 0.005, 1e-12);
  EXPECT_NEAR(b.BevelPitchDiameter[2], 5.6, 1e-12);
  EXPECT_EQ(program->main.sbBevel.Min, 20);
}

TEST_F(BevelToothProportions, SpiralBevelAnchor) {
  BevelDesign& b = bevel();
  bevel().BevelSpiral = true;
  b.KFactor = 0;
  b.BevelBacklash = {0, 0.002, 0.003};
  SetBoth();
  EXPECT_NEAR(b.BevelAddendum[2], 0.1115, 1e-12);
  EXPECT_NEAR(b.BevelAddendum[1], 0.2285, 1e-12);
  EXPECT_NEAR(b.BevelWholeDepth[1], 0.3776, 1e-12);
  EXPECT_EQ(program->main.txtBevelWholeDepth.Text(), "0.3776in");
  EXPECT_NEAR(b.BevelWorkingDepth, 0.34, 1e-12);
  EXPECT_NEAR(b.BevelClearance, 0.0376, 1e-12);
  const double gear = (kPi / 2 - 5 * 0.117 * kTan20 / std::cos(35 * kPi / 180) - 0) / 5;
  EXPECT_NEAR(b.BevelGearCircularThickness, gear, 1e-12);
  EXPECT_NEAR(b.BevelToothThickness[1] + b.BevelToothThickness[2], kPi / 5 - 0.005, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModification[1], 0.17 - 0.1115, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModification[2], -(0.17 - 0.1115), 1e-12);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(b.BevelDedendum[i], 0.3776 - b.BevelAddendum[i], 1e-12) << i;
    EXPECT_NEAR(b.BevelFillet[i], 0.0564, 1e-12) << i;
  }
}

// With modification by hand a spiral set keeps the designer's
// modifications as a straight one does: each addendum is UPI / P and its
// modification, and the spiral system's own (0.46 + 0.39 / 4) / 5 for the
// gear) does not replace them.
TEST_F(BevelToothProportions, ASpiralSetKeepsTheDesignersModificationsWithModificationByHand) {
  BevelDesign& b = bevel();
  program->options.chkBevelModification.SetValue(1);
  bevel().BevelSpiral = true;
  b.KFactor = 0;
  b.BevelAddendumModification = {0, 0.05, -0.05};
  SetBoth();
  EXPECT_NEAR(b.BevelAddendum[2], 0.2 - 0.05, 1e-12);
  EXPECT_NEAR(b.BevelAddendum[1], 0.2 + 0.05, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModification[1], 0.05, 1e-12);
  EXPECT_NEAR(b.BevelAddendumModificationCoef[1], 0.05 / 0.2, 1e-12);
}

TEST_F(BevelToothProportions, LengthsScaleWithTheUnitAndFactorsDoNot) {
  for (int spiral : {0, 1}) {
    bevel().BevelSpiral = spiral != 0;
    bevel().KFactor = 0.01;
    UseUnit(1, "in");
    SetBoth();
    const BevelDesign inches = bevel();
    UseUnit(25.4, "mm");
    bevel().KFactor = 0.01;
    SetBoth();
    const BevelDesign& mm = bevel();
    EXPECT_NEAR(mm.KFactor, inches.KFactor, 1e-6) << "spiral " << spiral;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(mm.BevelAddendum[i], 25.4 * inches.BevelAddendum[i], 1e-9) << "spiral " << spiral;
      EXPECT_NEAR(mm.BevelDedendum[i], 25.4 * inches.BevelDedendum[i], 1e-9) << "spiral " << spiral;
      EXPECT_NEAR(mm.BevelToothThickness[i], 25.4 * inches.BevelToothThickness[i], 1e-6) << "spiral " << spiral;
      EXPECT_NEAR(mm.BevelFillet[i], 25.4 * inches.BevelFillet[i], 1e-9) << "spiral " << spiral;
      EXPECT_NEAR(mm.BevelAddendumModificationCoef[i], inches.BevelAddendumModificationCoef[i], 1e-12);
    }
    EXPECT_NEAR(mm.BevelWholeDepth[1], 25.4 * inches.BevelWholeDepth[1], 1e-9) << "spiral " << spiral;
    EXPECT_NEAR(mm.BevelClearance, 25.4 * inches.BevelClearance, 1e-9) << "spiral " << spiral;
  }
}

TEST_F(BevelToothProportions, LargePinionsContinueTheTable) {
  // 30/60 and 31/62 have the same ratio and pitch, so the same addenda: the
  // gear's thickness may differ only by the table's rounding and K (0 here),
  // not by a jump where the formula takes over.
  BevelDesign& b = bevel();
  b.BevelNumberOfTeeth = {0, 30, 60};
  SetBoth();
  const double fromTable = b.BevelGearCircularThickness;
  EXPECT_NEAR(fromTable, 1.320 / 5, 1e-7);

  b.BevelNumberOfTeeth = {0, 31, 62};
  SetBoth();
  EXPECT_NEAR(b.BevelGearCircularThickness, fromTable, 0.0005 / 5);
  EXPECT_EQ(program->main.txtKFactor.Text(), "0.000");

  // Whatever addenda an earlier design left, and whichever member is set,
  // the thickness is the same.
  const double settled = b.BevelGearCircularThickness;
  for (int member : {1, 2}) {
    b.BevelAddendum = {0, 0.9, 0.05};
    SetMember(member);
    EXPECT_DOUBLE_EQ(b.BevelGearCircularThickness, settled) << "member " << member;
  }
}

TEST_F(BevelToothProportions, ManualModificationKeepsTheDesignersValues) {
  BevelDesign& b = bevel();
  program->options.chkBevelModification.SetValue(1);
  b.BevelAddendumModification = {0, 0.05, -0.05};
  b.BevelBacklash = {0, 0.002, 0.003};
  b.BevelMemberIndex = 1;
  SetBoth();
  const double wholeDepth = 2.188 / 5 + 0.002;
  EXPECT_NEAR(b.BevelWholeDepth[1], wholeDepth, 1e-12);
  EXPECT_EQ(program->main.txtBevelWholeDepth.Text(), "0.4396in");
  for (int j = 1; j <= 2; ++j) {
    const double mod = b.BevelAddendumModification[j];
    EXPECT_NEAR(b.BevelAddendum[j], 0.2 + mod, 1e-12) << j;
    EXPECT_NEAR(b.BevelDedendum[j], wholeDepth - b.BevelAddendum[j], 1e-12) << j;
    // A profile shift x thickens the tooth by 2 x tan(phi) at the pitch circle.
    EXPECT_NEAR(b.BevelToothThickness[j], kPi / 10 + 2 * mod * kTan20 - b.BevelBacklash[j], 1e-12) << j;
    // One and a half clearances, the clearance here with its 0.002 in allowance.
    EXPECT_NEAR(b.BevelFillet[j], 1.5 * (0.188 / 5 + 0.002), 1e-12) << j;
  }
  // The designer's addenda meet as deep as they reach, and the rest of the
  // whole depth is the clearance under each tip.
  EXPECT_NEAR(b.BevelWorkingDepth, 0.4, 1e-12);
  EXPECT_NEAR(b.BevelClearance, 0.188 / 5 + 0.002, 1e-12);
  EXPECT_NEAR(b.BevelPitchAngle[1], std::atan(0.5) * 180 / kPi, 1e-4);
}

TEST_F(BevelToothProportions, ZeroPitchComputesNothing) {
  for (int spiral : {0, 1}) {
    BevelDesign& b = bevel();
    b.BevelDiametralPitch = 0;
    b.BevelAddendum = {0, 0.3, 0.1};
    b.BevelWholeDepth = {0, 0.5, 0.5};
    bevel().BevelSpiral = spiral != 0;
    SetBoth();
    EXPECT_EQ(b.BevelAddendum[1], 0.3) << spiral;
    EXPECT_EQ(b.BevelWholeDepth[2], 0.5) << spiral;
    EXPECT_EQ(b.BevelPitchDiameter[2], 0) << spiral;
  }
}

TEST_F(BevelToothProportions, APairWithoutTeethFailsBeforeWritingAnything) {
  for (int spiral : {0, 1}) {
    BevelDesign& b = bevel();
    b.BevelNumberOfTeeth = {0, static_cast<int16_t>(spiral == 0 ? 0 : 14), static_cast<int16_t>(spiral == 0 ? 28 : 0)};
    b.BevelWholeDepth = {0, 0.5, 0.5};
    b.BevelAddendum = {0, 0.3, 0.1};
    bevel().BevelSpiral = spiral != 0;
    try {
      SetMember(2);
      FAIL() << "spiral " << spiral;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::DivisionByZero) << spiral;
    }
    EXPECT_EQ(b.BevelWholeDepth[1], 0.5) << spiral;
    EXPECT_EQ(b.BevelAddendum[2], 0.1) << spiral;
  }
}

TEST_F(BevelToothProportions, ToothThicknessOfBothMembers) {
  BevelDesign& b = bevel();
  b.BevelBacklash = {0, 0.002, 0.003};
  b.BevelAddendumModification = {0, 0.04, -0.04};
  b.BevelAddendum = {0, 0.3, 0.1};

  b.BevelPitchOption = 2;
  CalcBevelToothThickness(*program);
  for (int i = 1; i <= 2; ++i)
    EXPECT_NEAR(b.BevelToothThickness[i],
                kPi / 10 + 2 * kTan20 * b.BevelAddendumModification[i] - b.BevelBacklash[i], 1e-12)
        << i;
  EXPECT_EQ(b.BevelAddendum[1], 0.3);

  b.BevelPitchOption = 0;
  CalcBevelToothThickness(*program);
  EXPECT_NEAR(b.BevelAddendum[1], 0.269, 1e-12);
  EXPECT_NEAR(b.BevelAddendum[2], 0.131, 1e-12);
  EXPECT_NEAR(b.BevelToothThickness[1] + b.BevelToothThickness[2], kPi / 5 - 0.005, 1e-12);
}

}  // namespace
}  // namespace rovindel
