#include "core/sprocket_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/chain_catalogue.h"
#include "core/units.h"

namespace rovindel {
namespace {

ChainData Chain(const char* text, double upi = 1) {
  ChainData c;
  EXPECT_EQ(LoadChainValues(c, text, upi), ChainFound::kCatalogue) << text;
  return c;
}

// Expected values worked by hand (calculator, four-figure tables checked)
// from the tooth-form formulas of ANSI B29.1: PD = P / sin(180/N),
// OD = P (0.6 + cot(180/N)), bottom = PD - Dr, caliper across an odd count
// PD cos(90/N) - Dr, hub = P (cot(180/N) - 1) - 0.030, seating radius
// (1.005 Dr + 0.003) / 2, working radius E = 1.3025 Dr + 0.0015, topping radius
// F = Dr (0.8 cos B + 1.4 cos(17 - 64/N) - 1.3025) - 0.0015 with
// B = 18 - 56/N, H = sqrt(F^2 - (1.4 Dr - P/2)^2). Inches.
TEST(SprocketGeometry, AnsiSprocketsMatchTheStandardsFormulasWorkedByHand) {
  struct Row {
    const char* chain;
    double teeth;
    double pd, od, bottom, caliper, hub, seat, working, topping, h;
  } rows[] = {
      // 40, 20 teeth; a maker's table lists PD 3.196 and OD 3.45 for it.
      {"40 (08A) ANSI (ISO) Chain Number", 20, 3.19623, 3.45688, 2.88423, 2.88423, 2.62688, 0.15828, 0.40788, 0.25718,
       0.17677},
      // 40, 15 teeth, odd.
      {"40 (08A) ANSI (ISO) Chain Number", 15, 2.40487, 2.65232, 2.09287, 2.07969, 1.82232, 0.15828, 0.40788, 0.26008,
       0.18096},
      // 60, 21 teeth, odd.
      {"60 (12A) ANSI (ISO) Chain Number", 21, 5.03213, 5.42592, 4.56313, 4.54906, 4.19592, 0.23717, 0.61237, 0.38670,
       0.26502},
      // 80, 12 teeth.
      {"80 (16A) ANSI (ISO) Chain Number", 12, 3.86370, 4.33205, 3.23870, 3.23870, 2.70205, 0.31556, 0.81556, 0.52788,
       0.37153},
      // 35, 17 teeth, odd.
      {"35 (06C) ANSI (ISO) Chain Number", 17, 2.04082, 2.23107, 1.84082, 1.83212, 1.60107, 0.10200, 0.26200, 0.16532,
       0.13702},
  };
  for (const Row& r : rows) {
    ChainData c = Chain(r.chain);
    ASSERT_EQ(ComputeSprocketGeometry(c, {}, r.teeth, 1), SprocketFault::kNone);
    const double tol = 5e-5;
    EXPECT_NEAR(c.SprocketPitchDiameter, r.pd, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.ToothFormPitchDiameter, r.pd, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.SprocketOutsideDiameter, r.od, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.SprocketRootDiameter, r.bottom, tol) << r.chain << r.teeth;
    EXPECT_NEAR(SprocketCaliperDiameter(c), r.caliper, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.SprocketMaxHubDiameter, r.hub, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.SeatingCurveRadius, r.seat, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.WorkingCurveRadius, r.working, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.ToppingCurveRadius, r.topping, tol) << r.chain << r.teeth;
    EXPECT_NEAR(c.ToothFormH, r.h, tol) << r.chain << r.teeth;
    // The working curve is tangent inside the seating curve: its centre lies
    // 0.8 Dr from the roller's centre along angle A, so E = R + 0.8 Dr.
    EXPECT_NEAR(std::hypot(c.WorkingCurveOffsetX, c.WorkingCurveOffsetY), 0.8 * c.ToothFormRollerDiameter, 1e-12);
    EXPECT_NEAR(c.WorkingCurveRadius, c.SeatingCurveRadius + 0.8 * c.ToothFormRollerDiameter, 1e-12);
  }
}

// DIN 8187-1 / ISO 606 B series, chain 08B-1 (p 12.7, d1 8.51, h2 11.8 mm):
// d = p / sin(180/z), da = d + 1.25 p - d1, df = d - d1, ri = 0.505 d1,
// alpha = 140 - 90/z, re = 0.12 d1 (z + 2), worked by hand; the hub under the
// chain p cot(180/z) - 1.05 h2 - 2 ra - 1 with ra 0.6 mm. Millimetres.
TEST(SprocketGeometry, DinSprocketMatchesTheStandardsFormulasWorkedByHand) {
  struct Row {
    double teeth;
    double pd, od, bottom, caliper, hub;
  } rows[] = {
      {19, 77.15928, 84.52428, 68.64928, 68.38574, 61.51693},
      {20, 81.18416, 88.54916, 72.67416, 72.67416, 65.59464},
  };
  for (const Row& r : rows) {
    ChainData c = Chain("08B-1 DIN 8187-1", kMillimetresPerInch);
    ASSERT_EQ(ComputeSprocketGeometry(c, {.din = true}, r.teeth, kMillimetresPerInch), SprocketFault::kNone);
    EXPECT_NEAR(c.SprocketPitchDiameter, r.pd, 1e-4) << r.teeth;
    EXPECT_NEAR(c.SprocketOutsideDiameter, r.od, 1e-4) << r.teeth;
    EXPECT_NEAR(c.SprocketRootDiameter, r.bottom, 1e-4) << r.teeth;
    EXPECT_NEAR(SprocketCaliperDiameter(c), r.caliper, 1e-4) << r.teeth;
    EXPECT_NEAR(c.SprocketMaxHubDiameter, r.hub, 1e-4) << r.teeth;
    EXPECT_NEAR(c.ShroudFilletRadius, 0.6, 1e-12);
  }
  ChainData c = Chain("08B-1 DIN 8187-1", kMillimetresPerInch);
  ComputeSprocketGeometry(c, {.din = true}, 19, kMillimetresPerInch);
  EXPECT_NEAR(c.DinSeatingRadius, 4.29755, 1e-9);
  EXPECT_NEAR(c.DinSeatingAngle, 135.26316, 1e-5);
  EXPECT_NEAR(c.DinFlankRadius, 21.4452, 1e-9);
}

TEST(SprocketGeometry, DinShroudFilletFollowsThePitchAndCountsWholeTeeth) {
  struct Row {
    const char* chain;
    double ra;
  } rows[] = {{"06B-1 DIN 8187-1", 0.4}, {"08B-1 DIN 8187-1", 0.6}, {"24B-1 DIN 8187-1", 0.8}, {"28B-1 DIN 8187-1", 1.0}};
  for (const Row& r : rows) {
    ChainData c = Chain(r.chain, kMillimetresPerInch);
    ComputeSprocketGeometry(c, {.din = true}, 20, kMillimetresPerInch);
    EXPECT_NEAR(c.ShroudFilletRadius, r.ra, 1e-12) << r.chain;
  }
  // 20.4 typed: the DIN form counts 20 teeth, the ANSI form 20.4.
  ChainData din = Chain("08B-1 DIN 8187-1", kMillimetresPerInch);
  ComputeSprocketGeometry(din, {.din = true}, 20.4, kMillimetresPerInch);
  EXPECT_EQ(din.SprocketTeeth, 20);
  ChainData ansi = Chain("40 (08A) ANSI (ISO) Chain Number");
  ComputeSprocketGeometry(ansi, {}, 20.4, 1);
  EXPECT_EQ(ansi.SprocketTeeth, 20.4);
}

TEST(SprocketGeometry, PointedTeethReachTheToppingCurvesIntersection) {
  ChainData c = Chain("40 (08A) ANSI (ISO) Chain Number");
  ComputeSprocketGeometry(c, {.pointedTooth = 1}, 20, 1);
  EXPECT_NEAR(c.SprocketOutsideDiameter, 3.51492, 5e-5);  // P cot + cos(180/N)(2R - Dr) + 2H, by hand
  // A greyed box keeps the outside diameter the sprocket had.
  ComputeSprocketGeometry(c, {.pointedTooth = 2}, 30, 1);
  EXPECT_NEAR(c.SprocketOutsideDiameter, 3.51492, 5e-5);
}

TEST(SprocketGeometry, Chain41IsFormedByItsNumberInEveryUnit) {
  for (double upi : {1.0, kMillimetresPerInch}) {
    ChainData c = Chain("41 (085) ANSI (ISO) Chain Number", upi);
    ComputeSprocketGeometry(c, {.chain41 = IsChain41("41 (085) ANSI (ISO) Chain Number")}, 20, upi);
    EXPECT_NEAR(c.ToothFormRollerDiameter, 0.312 * upi, 1e-12);
    EXPECT_NEAR(c.SeatingCurveRadius, 0.15828 * upi, 1e-12);
  }
  // A special chain with chain 41's roller is formed with its own roller.
  ChainData special;
  special.ChainPitch = 0.5;
  special.RollerDiameter = 0.306;
  ASSERT_EQ(LoadChainValues(special, "Special geometry (ASA)", 1), ChainFound::kSpecial);
  ComputeSprocketGeometry(special, {.chain41 = IsChain41("Special geometry (ASA)")}, 20, 1);
  EXPECT_DOUBLE_EQ(special.ToothFormRollerDiameter, 0.306);
  EXPECT_NEAR(special.SeatingCurveRadius, (1.005 * 0.306 + 0.003) / 2, 1e-12);
}

// ANSI B29.3: a single-duty sprocket has one tooth a pitch of the chain,
// so its pitch diameter is P / sin(180/N); a double-duty sprocket engages
// every other tooth, P / sin(360/N). The tooth form sits on the same circle
// the page shows.
TEST(SprocketGeometry, DoublePitchSprocketsSitOnTheStandardsPitchCircle) {
  for (bool singleDuty : {true, false}) {
    ChainData c = Chain("2040/C-2040 Double Pitch Chain");
    ASSERT_TRUE(c.blnDoublePitch);
    ComputeSprocketGeometry(c, {.singleDuty = singleDuty}, 20, 1);
    const double expected = 1.0 / std::sin((singleDuty ? 9.0 : 18.0) * std::numbers::pi / 180);
    EXPECT_NEAR(c.SprocketPitchDiameter, expected, 1e-12) << singleDuty;
    EXPECT_NEAR(c.ToothFormPitchDiameter, expected, 1e-12) << singleDuty;
  }
}

TEST(SprocketGeometry, ToothFormsWithoutARealValueOrTeethAreReported) {
  // A long special pitch with a small roller: the topping curve cannot reach.
  ChainData c;
  c.ChainPitch = 1;
  c.RollerDiameter = 0.1;
  LoadChainValues(c, "Special geometry (ASA)", 1);
  EXPECT_EQ(ComputeSprocketGeometry(c, {}, 20, 1), SprocketFault::kNoToothForm);
  EXPECT_LE(SinglePitchHRoot(c), 0);
  EXPECT_EQ(c.ToothFormH, 0);
  EXPECT_TRUE(std::isfinite(c.SprocketOutsideDiameter));

  ChainData none = Chain("40 (08A) ANSI (ISO) Chain Number");
  ComputeSprocketGeometry(none, {}, 20, 1);
  const double od = none.SprocketOutsideDiameter;
  EXPECT_EQ(ComputeSprocketGeometry(none, {}, 0, 1), SprocketFault::kNoTeeth);
  EXPECT_EQ(none.SprocketOutsideDiameter, od);
  EXPECT_EQ(SprocketPitchDiameterOf(none, {}, 0), 0);
}

}  // namespace
}  // namespace rovindel
