// Tooth proportions of every standard as the spur page applies them: the
// standards' own worked anchors, the relations every standard must keep, the
// choice of routine by name, and the colouring of out-of-table sets.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/mating_teeth_limits.h"
#include "core/tooth_proportion_selection.h"
#include "core/tooth_proportion_standards.h"
#include "page_formulas/mating_teeth_limits.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "platform/forms/message_boxes.h"
#include "tooth_proportion_fixture.h"

namespace rovindel {
namespace {

using testing::ToothProportionTest;
using ToothProportions = ToothProportionTest;

// The expected values rest on this literal and not on a constant of the program, so an error there
// could not cancel out of both sides of a comparison.
constexpr double kTruePi = 3.14159265358979323846;
double TanDeg(double degrees) { return std::tan(degrees * kTruePi / 180); }

// PGT-1's pinion of 12 teeth: thickness factor 2.3329 - 0.0426 x 12, and the
// shift that gives it by s = pi/2 + 2 x tan(20 deg).
const double kPgt1Shift12 = (2.3329 - 0.0426 * 12 - kTruePi / 2) / (2 * TanDeg(20));

// How an anchor leaves the tooth-count boxes: the British Standard has no
// table of counts and leaves them alone.
enum class Colour { White, Yellow, Untouched };

// One set with its expected results. n1 is the pinion and n2 the gear. Lengths are in inches at
// pitch 10, whereas x1 and x2 are coefficients ten times the shift: 0.351 stands for 0.0351 in.
struct Anchor {
  const char* name;
  const char* standard;
  int16_t n1, n2;
  bool internal;
  double pinionAddendum, gearAddendum, pinionDedendum, gearDedendum, filletRadius;
  int16_t minPinion, minGear;
  double x1, x2;  // modification coefficients
  Colour boxes;
};

// Works the anchors through both members and checks lengths, smallest counts, coefficients and box
// colours. For coarse 20 with 12/30 teeth the pinion's addendum is 0.1 + 0.0351 = 0.1351 and its
// dedendum 0.225 - 0.1351 = 0.0899. The gear takes the opposite shift, giving 0.0649 and 0.1601.
TEST_F(ToothProportions, StandardsAtTheirAnchors) {
  // Inches, 10 diametral pitch, "Automatic only", gear active.
  const Anchor anchors[] = {
      {"coarse 20, 12/30", "Coarse Pitch Involute 20 deg", 12, 30, false,  //
       0.1351, 0.0649, 0.225 - 0.1351, 0.225 - 0.0649, 0.03, 10, 23, 0.351, -0.351, Colour::White},
      {"coarse 20, 12/20 out of table", "Coarse Pitch Involute 20 deg", 12, 20, false,  //
       0.1, 0.1, 0.125, 0.125, 0.03, 10, 23, 0, 0, Colour::Yellow},
      {"coarse 25, 10/16", "Coarse Pitch Involute 25 deg", 10, 16, false,  //
       0.1184, 0.0816, 0.225 - 0.1184, 0.225 - 0.0816, 0.03, 5, 16, 0.184, -0.184, Colour::White},
      {"coarse 25, 13/14 out of table", "Coarse Pitch Involute 25 deg", 13, 14, false,  //
       0.1, 0.1, 0.125, 0.125, 0.03, 5, 15, 0, 0, Colour::Yellow},
      {"fine 14.5, 29/40", "Fine Pitch Involute 14.5 deg", 29, 40, false,  //
       0.1091, 0.0909, 0.222 - 0.1091, 0.222 - 0.0909, 0.03, 24, 35, 0.091, -0.091, Colour::White},
      {"fine 20, 10/33", "Fine Pitch Involute 20 deg", 10, 33, false,  //
       0.14151, 0.05849, 0.222 - 0.14151, 0.222 - 0.05849, 0.03, 5, 0, 0.4151, -0.4151, Colour::White},
      {"fine 20, 20/16 out of table", "Fine Pitch Involute 20 deg", 20, 16, false,  //
       0.1, 0.1, 0.122, 0.122, 0.03, 5, 0, 0, 0, Colour::Yellow},
      {"fine 25, 8/15", "Fine Pitch Involute 25 deg", 8, 15, false,  //
       0.12856, 0.07144, 0.225 - 0.12856, 0.225 - 0.07144, 0.03, 8, 15, 0.2856, -0.2856, Colour::White},
      {"stub 20, 12/30", "Stub Involute 20 deg", 12, 30, false,  //
       0.08, 0.08, 0.1, 0.1, 0.02 * 1.3333333, 6, 6, 0, 0, Colour::White},
      {"PGT-1, 12/30", "PGT-1 Tooth Form", 12, 30, false,  //
       (1 + kPgt1Shift12) / 10, (1 - kPgt1Shift12) / 10, (1.33 - kPgt1Shift12) / 10, (1.33 + kPgt1Shift12) / 10,
       0.043032635, 6, 24, kPgt1Shift12, -kPgt1Shift12, Colour::White},
      // x1 = 0.02 (30 - 14) and x2 = 0.02 (30 - 30); the 14-tooth pinion's tip
      // is eased by (17 - 14) x 0.02 / P.
      {"British A2, 14/30", "British Standard Class A2, B, and C", 14, 30, false,  //
       0.132 - 0.006, 0.1, 0.225 - 0.132, 0.125, 0.039, 6, 0, 0.32, 0, Colour::Untouched},
      {"British A1, 20/60", "British Standard Class A1", 20, 60, false,  //
       (1 + 0.4 * 2 / 3) / 10, (1 - 0.4 * 2 / 3) / 10, 0.2439818 - (1 + 0.4 * 2 / 3) / 10,
       0.2439818 - (1 - 0.4 * 2 / 3) / 10, 0.029469, 6, 0, 0.4 * 2 / 3, -0.4 * 2 / 3, Colour::Untouched},
      {"internal coarse 20, 5/28", "Coarse Pitch Involute 20 deg", 5, 28, true,  //
       0.1458, 0.0259, 0.04494, 0.1806, 0.03, 5, 28, 0.458, -0.458, Colour::White},
      {"internal fine 20, 16/80", "Fine Pitch Involute 20 deg", 16, 80, true,  //
       0.125, 0.06, 0.0907, 0.1494, 0.03, 5, 28, 0.25, -0.25, Colour::White},
      // Too small for the internal tables: the internal form's standard
      // proportions, marked as out of table.
      {"internal fine 20, 4/60 out of table", "Fine Pitch Involute 20 deg", 4, 60, true,  //
       0.1, 0.1, 0.125, 0.125, 0.03, 5, 28, 0, 0, Colour::Yellow},
      {"internal coarse 20, 12/27 out of table", "Coarse Pitch Involute 20 deg", 12, 27, true,  //
       0.1, 0.1, 0.125, 0.125, 0.03, 5, 28, 0, 0, Colour::Yellow},
  };
  for (const Anchor& a : anchors) {
    // A new program keeps one anchor's colours, smallest counts and shifts from satisfying the
    // checks of the next.
    testing::TestProgram fresh;
    Program& p = *fresh;
    SCOPED_TRACE(a.name);
    // A fresh program per anchor, set up as the fixture sets up its own.
    p.design.units = program.design.units;
    p.main.SSTab1.SetTab(0);
    p.optionValues.AllowModification = kAutomatic;
    p.design.active = program.design.active;
    p.design.spur.PressureAngle = 20;
    p.design.spur.NormalDiametralPitch = 10;
    p.design.spur.DiametralPitch = 10;
    p.design.spur.NumberOfTeeth[1] = a.n1;
    p.design.spur.NumberOfTeeth[2] = a.n2;
    p.design.spur.Internal = a.internal ? 1 : 0;
    SpurDesign& s = p.design.spur;
    p.main.cmbToothProportions.SetText(a.standard);
    // The index kept in the design selects the standard; the list's text alone would not.
    s.intToothProportions = IndexOf(a.standard);
    // The allowance is a fixed length in inches, added to 2.2/P for the 14.5 and 20 degree fine
    // forms: 0.22 + 0.002 = 0.222. It is set for the 25 degree one too, whose depth still comes
    // out at 0.225.
    p.design.rack.ProportionDedendumAllowance = std::string(a.standard).starts_with("Fine") ? 0.002f : 0.0f;
    // The pitch diameter is passed as 0, and the anchors hold without it. The results are written
    // through the last three lengths straight into the set, and the closing flag tells the gear
    // from the pinion.
    SetToothProportions(p, a.n2, 0, s.intToothProportions, 10, s.Addendum[2], s.Dedendum[2], s.FilletRadius[2], true);
    SetToothProportions(p, a.n1, 0, s.intToothProportions, 10, s.Addendum[1], s.Dedendum[1], s.FilletRadius[1],
                        false);

    EXPECT_NEAR(s.Addendum[1], a.pinionAddendum, 1e-6);
    EXPECT_NEAR(s.Addendum[2], a.gearAddendum, 1e-6);
    EXPECT_NEAR(s.Dedendum[1], a.pinionDedendum, 1e-6);
    EXPECT_NEAR(s.Dedendum[2], a.gearDedendum, 1e-6);
    EXPECT_NEAR(s.FilletRadius[1], a.filletRadius, 1e-6);
    EXPECT_NEAR(s.FilletRadius[2], a.filletRadius, 1e-6);
    EXPECT_EQ(s.MinPinionTeeth, a.minPinion);
    EXPECT_EQ(s.MinGearTeeth, a.minGear);
    EXPECT_NEAR(s.AddendumModificationCoef[1], a.x1, 1e-6);
    EXPECT_NEAR(s.AddendumModificationCoef[2], a.x2, 1e-6);
    // The British anchors are left out here, as their routine does not colour the boxes.
    if (a.boxes != Colour::Untouched) {
      const int32_t colour = a.boxes == Colour::Yellow ? forms::kColorYellow : forms::kColorWhite;
      EXPECT_EQ(p.main.txtGearNumberofTeeth.BackColor, colour);
      EXPECT_EQ(p.main.txtPinionNumberofTeeth.BackColor, colour);
    }
  }
}

TEST_F(ToothProportions, DinModuleTwoInMillimetres) {
  UseUnit(kMillimetres);
  // Module 2 is a diametral pitch of 25.4 / 2 = 12.7, so the addendum is one module, 2 mm, and the
  // dedendum 1.25 modules, 2.5 mm.
  SetPitch(25.4 / 2);
  SetTeeth(20, 40);
  Apply("DIN-867");
  EXPECT_NEAR(spur.Addendum[2], 2.0, 1e-9);
  EXPECT_NEAR(spur.Dedendum[2], 2.5, 1e-9);
  EXPECT_NEAR(spur.FilletRadius[2], 0.75, 1e-9);
  EXPECT_EQ(spur.MinPinionTeeth, 6);
  EXPECT_TRUE(BoxesWhite());

  // The designer's modification moves the addendum and keeps the whole depth.
  spur.AddendumModification[1] = 0.4;
  // The mode is still the automatic one, yet this standard takes the shift held in the design: 2 +
  // 0.4 and 2.5 - 0.4 keep the depth of 4.5 mm.
  Apply("DIN-867");
  EXPECT_NEAR(spur.Addendum[1], 2.4, 1e-6);
  EXPECT_NEAR(spur.Dedendum[1], 2.1, 1e-6);
  EXPECT_NEAR(spur.FilletRadius[1], 0.75, 1e-9);
}

TEST_F(ToothProportions, JisMeasuresOnTheTransversePitch) {
  // The normal pitch is 10 and the transverse one 10 x cos 25 = 9.063. Lengths measured on the
  // smaller pitch are longer, 0.1103 against 0.1 in for the addendum.
  SetPitch(10, 25);
  SetTeeth(20, 40);
  Apply("DIN-867");
  // The DIN lengths are copied out now, because the next Apply writes over them in the same set.
  const double dinAddendum = spur.Addendum[2];
  const double dinDedendum = spur.Dedendum[2];
  Apply("JIS B 1701 - 1973");
  // Single precision in the whole depth limits the agreement.
  EXPECT_NEAR(spur.Addendum[2], dinAddendum / spur.CosHelixAngle, 1e-7);
  EXPECT_NEAR(spur.Dedendum[2], dinDedendum / spur.CosHelixAngle, 1e-7);
  EXPECT_EQ(spur.MinPinionTeeth, 7);
}

// The whole depth each standard prescribes, in units of 1/P (the fine-pitch
// 14.5 and 20 degree forms add 0.002 in). Both members of every set keep it,
// whatever their tooth counts, in the automatic and the enlarged-pinion modes.
TEST_F(ToothProportions, AddendumPlusDedendumIsTheWholeDepth) {
  // The coefficient is divided by the pitch and the allowance is not, so the allowance weighs more
  // the finer the teeth are.
  struct Depth {
    const char* standard;
    double coefficient;
    double allowance;
  };
  const Depth depths[] = {
      {"Stub Involute 20 deg", 1.8, 0},         {"Coarse Pitch Involute 20 deg", 2.25, 0},
      {"Coarse Pitch Involute 25 deg", 2.25, 0}, {"Fine Pitch Involute 14.5 deg", 2.2, 0.002},
      {"Fine Pitch Involute 20 deg", 2.2, 0.002}, {"Fine Pitch Involute 25 deg", 2.25, 0},
      {"DIN-867", 2.25, 0},                      {"JIS B 1701 - 1973", 2.25, 0},
      {"PGT-1 Tooth Form", 2.33, 0},             {"PGT-2 Tooth Form", 2.63, 0},
      {"PGT-3 Tooth Form", 2.83, 0},             {"PGT-4 Tooth Form", 3.03, 0},
      {"British Standard Class A1", 2.439818, 0}, {"British Standard Class A2, B, and C", 2.25, 0},
  };
  struct Pair {
    int16_t n1, n2;
  };
  // The pairs run from 9/17 to 30/90 and include equal counts, so the depth is checked over small
  // and large sets.
  const Pair pairs[] = {{12, 30}, {18, 40}, {24, 24}, {30, 90}, {9, 17}};
  for (const bool enlarged : {false, true}) {
    // The set is not cleared between combinations. A shift carried over cannot upset the sums,
    // since it goes onto the addendum and off the dedendum by the same length.
    spur.EnlargedPinion = enlarged;
    for (const Depth& d : depths) {
      for (const Pair& pair : pairs) {
        const bool british = std::string(d.standard).starts_with("British");
        if (british && (pair.n1 < 17 || enlarged)) continue;  // eased pinion tips; no enlarged pinion there
        SCOPED_TRACE(std::string(d.standard) + (enlarged ? ", enlarged, " : ", ") + std::to_string(pair.n1) + "/" +
                     std::to_string(pair.n2));
        SetTeeth(pair.n1, pair.n2);
        Apply(d.standard);
        // For fine 20 this is 2.2 / 10 + 0.002 = 0.222 in.
        const double whole = d.coefficient / 10 + d.allowance;
        EXPECT_NEAR(spur.Addendum[1] + spur.Dedendum[1], whole, 1e-6);
        EXPECT_NEAR(spur.Addendum[2] + spur.Dedendum[2], whole, 1e-6);
      }
    }
  }
}

// A long-and-short-addendum set keeps the standard centre distance: the
// pinion's shift and the gear's cancel, and each member's addendum moves by
// exactly its own modification.
TEST_F(ToothProportions, AutomaticShiftsCancelWhereTheCentreDistanceStaysStandard) {
  // The last field is the unshifted addendum times the pitch. It is 1 except for PGT-2 to PGT-4,
  // whose teeth are taller: 1.15 / 10 = 0.115 in for PGT-2.
  struct Case {
    const char* standard;
    int16_t n1, n2;
    double standardAddendumCoef;
  };
  const Case cases[] = {
      {"Coarse Pitch Involute 20 deg", 12, 30, 1.0}, {"Coarse Pitch Involute 20 deg", 17, 18, 1.0},
      {"Coarse Pitch Involute 25 deg", 11, 20, 1.0}, {"Fine Pitch Involute 14.5 deg", 15, 49, 1.0},
      {"Fine Pitch Involute 20 deg", 14, 23, 1.0},   {"Fine Pitch Involute 25 deg", 9, 14, 1.0},
      {"PGT-1 Tooth Form", 10, 40, 1.0},             {"PGT-2 Tooth Form", 12, 40, 1.15},
      {"PGT-3 Tooth Form", 16, 40, 1.25},            {"PGT-4 Tooth Form", 20, 40, 1.35},
      {"British Standard Class A1", 20, 60, 1.0},   {"British Standard Class A2, B, and C", 25, 100, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.n1) + "/" + std::to_string(c.n2));
    SetTeeth(c.n1, c.n2);
    Apply(c.standard);
    // Without this a routine that shifted nothing would pass, as two zeros cancel as well.
    EXPECT_GT(spur.AddendumModification[1], 0);
    EXPECT_NEAR(spur.AddendumModificationCoef[1] + spur.AddendumModificationCoef[2], 0, 1e-9);
    EXPECT_NEAR(spur.AddendumModification[1] + spur.AddendumModification[2], 0, 1e-12);
    const double standardAddendum = c.standardAddendumCoef / 10;
    // What is left after taking off the standard addendum must be the member's own shift, positive
    // for the pinion and negative for the gear.
    EXPECT_NEAR(spur.Addendum[1] - standardAddendum, spur.AddendumModification[1], 1e-6);
    EXPECT_NEAR(spur.Addendum[2] - standardAddendum, spur.AddendumModification[2], 1e-6);
  }
}

TEST_F(ToothProportions, OutOfTableColoursTheBoxesUntilTheSetFitsAgain) {
  SetTeeth(12, 20);
  // With a 12-tooth pinion this form asks for 23 gear teeth, so 20 is out of table and 30, further
  // down, is in it.
  Apply("Coarse Pitch Involute 20 deg");
  EXPECT_TRUE(BoxesYellow());
  // Out of table the set keeps the standard addendum and dedendum.
  EXPECT_NEAR(spur.StandardAddendum, 0.1, 1e-12);
  EXPECT_NEAR(spur.StandardDedendum, 0.125, 1e-12);
  SetTeeth(12, 30);
  Apply("Coarse Pitch Involute 20 deg");
  EXPECT_TRUE(BoxesWhite());

  // The full-radius hob deepens the out-of-table standard dedendum.
  spur.ManufacturingMethod = 2;
  // The set goes back out of table, because the deeper standard dedendum is expected there.
  SetTeeth(12, 20);
  Apply("Coarse Pitch Involute 20 deg");
  // 1.335 / 10 in place of the 1.25 / 10 checked above.
  EXPECT_NEAR(spur.StandardDedendum, 0.1335, 1e-12);
}

TEST_F(ToothProportions, FullRadiusHobDeepensFinePitch20) {
  spur.ManufacturingMethod = 2;
  SetPitch(32);
  SetTeeth(20, 40);
  Apply("Fine Pitch Involute 20 deg");
  // The clearance adds to an addendum of 1, which gives the 1.297 in the dedendum below; the
  // allowance of 0.002 in is not divided by the pitch: 0.04053 + 0.002 = 0.04253 in.
  EXPECT_DOUBLE_EQ(spur.ClearanceCoef[2], 0.297);
  EXPECT_DOUBLE_EQ(spur.FilletCoeff[1], 0.3333333);
  EXPECT_NEAR(spur.Dedendum[2], 1.297 / 32 + 0.002, 1e-7);
  // The radius follows 0.447 and not the 0.3333333 stored as the fillet coefficient.
  EXPECT_NEAR(spur.FilletRadius[2], 0.447 / 32, 1e-12);
}

// Sets "Manual only" and the enlarged pinion at once, where the forms disagree about which one
// rules. The gear tells them apart: its own shift of -0.02 gives 0.08 in, the enlarged-pinion rule
// leaves it at 0.1 in.
TEST_F(ToothProportions, ManualOnlyAndTheEnlargedPinionBox) {
  program.optionValues.AllowModification = kManual;
  spur.EnlargedPinion = true;
  SetTeeth(12, 30);
  // 99 is a marker; it stays as long as no routine writes its smallest counts.
  spur.MinGearTeeth = 99;

  // Coarse Pitch 20 deg lets "Manual only" win: both members take their own
  // modification and the smallest counts stay.
  spur.AddendumModification = {0, 0.02, -0.02};
  Apply("Coarse Pitch Involute 20 deg");
  EXPECT_NEAR(spur.Addendum[1], 0.12, 1e-12);
  EXPECT_NEAR(spur.Addendum[2], 0.08, 1e-12);
  // The gear's negative shift deepens its dedendum, 0.125 + 0.02.
  EXPECT_NEAR(spur.Dedendum[2], 0.145, 1e-12);
  EXPECT_EQ(spur.MinGearTeeth, 99);

  // The other forms let the ticked box win: the gear stays standard.
  spur.AddendumModification = {0, 0.02, -0.02};
  Apply("Fine Pitch Involute 20 deg");
  EXPECT_NEAR(spur.Addendum[1], 0.12, 1e-6);
  EXPECT_NEAR(spur.Addendum[2], 0.1, 1e-6);
  // The enlarged-pinion rule brings smallest counts of its own, 6 and 10, and so replaces the 99
  // that outlived the coarse form.
  EXPECT_EQ(spur.MinPinionTeeth, 6);
  EXPECT_EQ(spur.MinGearTeeth, 10);
}

// In manual mode the shifts must pass through the routines unchanged, although 12/30 teeth would
// get automatic ones from several of these standards.
TEST_F(ToothProportions, ManualOnlyTakesTheDesignersModifications) {
  program.optionValues.AllowModification = kManual;
  SetTeeth(12, 30);
  spur.Backlash = {0, 0.002, 0.003};
  const char* standards[] = {"Coarse Pitch Involute 20 deg", "Coarse Pitch Involute 25 deg",
                             "Fine Pitch Involute 14.5 deg", "Fine Pitch Involute 20 deg",
                             "Fine Pitch Involute 25 deg",   "PGT-2 Tooth Form",
                             "British Standard Class A1"};
  for (const char* standard : standards) {
    SCOPED_TRACE(standard);
    // The shifts are entered afresh, so a standard that changed them could not affect the one
    // after it.
    spur.AddendumModification = {0, 0.015, -0.005};
    Apply(standard);
    EXPECT_NEAR(spur.AddendumModification[1], 0.015, 1e-12);
    EXPECT_NEAR(spur.AddendumModification[2], -0.005, 1e-12);
    // Both members start from the same standard addendum, so it drops out of the difference
    // whatever the standard: 0.015 + 0.005 = 0.02.
    EXPECT_NEAR(spur.Addendum[1] - spur.Addendum[2], 0.02, 1e-6);
    // Each member as thick as its own shift makes it: pi/(2P) + 2 x tan(phi) - backlash.
    for (int i : {1, 2}) {
      // The thickness goes by the design's pressure angle, which the fixture holds at 20 degrees,
      // even for the 14.5 and 25 degree standards. The pinion comes to 0.15708 + 0.01092 - 0.002 =
      // 0.1660 in.
      EXPECT_NEAR(spur.ToothThickness[i],
                  kTruePi / 20 + 2 * spur.AddendumModification[i] * TanDeg(20) - spur.Backlash[i], 1e-6)
          << "member " << i;
    }
  }
}

TEST_F(ToothProportions, StubGearOfAnEnlargedPinionSetStaysStandard) {
  spur.EnlargedPinion = true;
  SetTeeth(12, 30);
  spur.AddendumModification = {0, 0.03, -0.03};
  Apply("Stub Involute 20 deg");
  EXPECT_NEAR(spur.Addendum[2], 0.08, 1e-12);
  EXPECT_NEAR(spur.Dedendum[2], 0.1, 1e-12);
  EXPECT_NEAR(spur.Addendum[1], 0.11, 1e-12);
  EXPECT_NEAR(spur.Dedendum[1], 0.07, 1e-12);
}

TEST_F(ToothProportions, CoefficientIsTheSameInEveryUnit) {
  SetTeeth(12, 30);
  Apply("Coarse Pitch Involute 20 deg");
  // A copy of the text, because the second Apply fills the same box again.
  const std::string inches = program.main.txtAddModCoef.Text();
  EXPECT_EQ(program.main.txtGearModification.Text(), "-0.0351in");
  UseUnit(kMillimetres);
  Apply("Coarse Pitch Involute 20 deg");
  // The shift itself becomes -0.8915 mm, but dividing by 25.4 / 10 = 2.54 mm brings back -0.351.
  EXPECT_EQ(program.main.txtAddModCoef.Text(), inches);
  EXPECT_EQ(inches, "-0.3510");
  EXPECT_NEAR(spur.Addendum[1], 1.351 * 2.54, 1e-5);
}

// The British Standard gives each member its own shift: its coefficient, its
// modification and its thickness, whichever member was computed last.
TEST_F(ToothProportions, BritishStandardKeepsEachMembersOwnShift) {
  spur.Backlash = {0, 0.002, 0.003};
  SetTeeth(20, 60);
  // This longer set leaves shifts behind, so a member that the second run failed to renew would
  // show up below.
  Apply("British Standard Class A2, B, and C");
  SetTeeth(14, 30);  // a short set: x1 = 0.32, x2 = 0, no longer opposite
  Apply("British Standard Class A2, B, and C");
  EXPECT_NEAR(spur.AddendumModificationCoef[1], 0.32, 1e-9);
  EXPECT_NEAR(spur.AddendumModificationCoef[2], 0, 1e-9);
  EXPECT_NEAR(spur.AddendumModification[1], 0.032, 1e-9);
  EXPECT_NEAR(spur.AddendumModification[2], 0, 1e-9);
  // The extension is a little less than the sum of the two shifts, 0.032 in.
  EXPECT_NEAR(spur.CenterDistanceExtension, 0.03104, 1e-9);
  // The thickness relation pi/(2P) + 2 tan(phi) x - backlash, per member.
  EXPECT_NEAR(spur.ToothThickness[1], kTruePi / 20 + 2 * TanDeg(20) * 0.032 - 0.002, 1e-9);
  EXPECT_NEAR(spur.ToothThickness[2], kTruePi / 20 - 0.003, 1e-9);
  EXPECT_GT(spur.ToothThickness[1], spur.ToothThickness[2]);
  // The boxes show the active member, the gear.
  EXPECT_EQ(program.main.txtGearModification.Text(), "0.0000in");
  // Apply works out the pinion last, so a box filled by the latest call would read 0.3200 here.
  EXPECT_EQ(program.main.txtAddModCoef.Text(), "0.0000");

  // With the gear no longer active the same two calls must show the pinion's shift.
  program.design.active.blnGearActive = false;
  Apply("British Standard Class A2, B, and C");
  EXPECT_EQ(program.main.txtGearModification.Text(), "0.0320in");
  EXPECT_EQ(program.main.txtAddModCoef.Text(), "0.3200");
}

TEST_F(ToothProportions, BritishStandardInternalSetShiftsCancel) {
  spur.Internal = 1;
  SetTeeth(20, 40);
  Apply("British Standard Class A1");
  // The external 20/60 anchor of this standard has 0.4 x 2/3, while this internal set has the full
  // 0.4. The gear takes the opposite shift, which leaves the centre distance without an extension.
  EXPECT_NEAR(spur.AddendumModificationCoef[1], 0.4, 1e-9);
  EXPECT_NEAR(spur.AddendumModificationCoef[2], -0.4, 1e-9);
  EXPECT_EQ(spur.CenterDistanceExtension, 0);
}

TEST_F(ToothProportions, InternalBoxChoosesTheInternalRoutineOnlyForThe20DegreeForms) {
  spur.Internal = 1;
  SetTeeth(5, 28);
  Apply("Fine Pitch Involute 20 deg");
  // 5/28 teeth give the same 0.1458 in as the internal anchor of the coarse 20 degree form.
  EXPECT_NEAR(spur.Addendum[1], 0.1458, 1e-6);
  // The 25 degree form has no internal proportions: its own, out of table.
  Apply("Coarse Pitch Involute 25 deg");
  // Out of table there is no shift, so the plain 1 / 10 remains and the depth is still 2.25 / 10.
  EXPECT_NEAR(spur.Addendum[1], 0.1, 1e-6);
  EXPECT_NEAR(spur.Addendum[1] + spur.Dedendum[1], 0.225, 1e-6);
  EXPECT_TRUE(BoxesYellow());
}

TEST_F(ToothProportions, ChangesNothingWithoutAStandardToApply) {
  SetTeeth(12, 30);
  // 1 to 6 are markers far larger than the lengths a pitch of 10 gives, so one overwritten value
  // is enough to be noticed.
  spur.Addendum = {0, 1, 2};
  spur.Dedendum = {0, 3, 4};
  spur.FilletRadius = {0, 5, 6};
  // The lambda captures by reference, so it looks at the lengths as they are at the time of each
  // call.
  const auto unchanged = [&] {
    return spur.Addendum[1] == 1 && spur.Addendum[2] == 2 && spur.Dedendum[1] == 3 && spur.Dedendum[2] == 4 &&
           spur.FilletRadius[1] == 5 && spur.FilletRadius[2] == 6;
  };

  program.main.cmbToothProportions.SetText("Coarse Pitch Involute 20 deg");
  // Called directly, because Apply would take a pitch of 0 as not given and put the normal pitch
  // in its place.
  SetToothProportions(program, 30, 3, 4, 0, spur.Addendum[2], spur.Dedendum[2], spur.FilletRadius[2], true);
  EXPECT_TRUE(unchanged()) << "pitch 0";

  program.design.active.kind = PartKind::kBevel;
  Apply("Coarse Pitch Involute 20 deg");
  EXPECT_TRUE(unchanged()) << "a bevel set";
  // The kind is put back, or the checks after it would pass merely because the set is a bevel one.
  program.design.active.kind = PartKind::kSpurHelical;

  for (int16_t option : {2, 3}) {
    spur.PitchOption = option;
    Apply("Coarse Pitch Involute 20 deg");
    EXPECT_TRUE(unchanged()) << "pitch option " << option;
  }
  // Option 1 does not hold the routine back, so the next checks depend on the missing standard
  // alone.
  spur.PitchOption = 1;

  // A design holding no standard keeps its lengths, whatever the list shows.
  for (int16_t none : {int16_t{0}, tooth_standard::NoStandard}) {
    // The design has to hold no standard either: an argument of 0 falls back on the design's
    // index, as the next test shows.
    spur.intToothProportions = none;
    program.main.cmbToothProportions.SetText("Coarse Pitch Involute 20 deg");
    SetToothProportions(program, 30, 3, none, 10, spur.Addendum[2], spur.Dedendum[2], spur.FilletRadius[2], true);
    EXPECT_TRUE(unchanged()) << "standard " << none;
  }
}

// The design's standard shapes the teeth, not a text the list shows.
TEST_F(ToothProportions, FollowTheDesignsStandardNotTheListsText) {
  SetTeeth(18, 30);
  Apply("DIN-867");
  const double din = spur.FilletRadius[2];
  Apply("Coarse Pitch Involute 20 deg");
  // If the two standards had the same fillet radius, the last check could not tell which of them
  // was applied.
  ASSERT_NE(spur.FilletRadius[2], din);
  program.main.cmbToothProportions.SetText("Coarse Pitch Involute 20 deg");
  spur.intToothProportions = tooth_standard::Din867;
  // The argument 0 names no standard, so the design's index decides, against the coarse form shown
  // in the list.
  SetToothProportions(program, 30, 3, 0, 10, spur.Addendum[2], spur.Dedendum[2], spur.FilletRadius[2], true);
  EXPECT_EQ(spur.FilletRadius[2], din);
}

TEST_F(ToothProportions, MatingLimitsFollowTheSpurPageBoxesFirst) {
  // This is the index IndexOf gives for "Fine Pitch Involute 20 deg": position 4 in its table plus
  // 3.
  const int16_t fine20 = 7;
  // The first limit is the smallest pinion for a given gear and the second the smallest gear for a
  // given pinion. They agree: 10 teeth need a gear of 33, so a gear of 32 needs a pinion of 11.
  EXPECT_EQ(MatingTeethLimitA(program, fine20, 32), 11);
  EXPECT_EQ(MatingTeethLimitB(program, fine20, 10), 33);
  spur.Internal = 1;
  // The internal limits are 5 and 28, the same counts as in the internal anchors.
  EXPECT_EQ(MatingTeethLimitA(program, fine20, 32), 5);
  EXPECT_EQ(MatingTeethLimitB(program, fine20, 10), 28);
  spur.EnlargedPinion = true;  // wins over the internal set
  EXPECT_EQ(MatingTeethLimitA(program, fine20, 32), 6);
  EXPECT_EQ(MatingTeethLimitB(program, fine20, 10), 10);
}

TEST_F(ToothProportions, WormDefaultsNeedAPitchAndAStandard) {
  WormDesign& worm = program.design.worm;
  // Markers again: the first two calls, one without a pitch and one without a standard, must leave
  // them alone.
  worm.WormAddendum = 1;
  worm.WormDedendum = 2;
  worm.WormFilletRadius = 3;
  DefaultToothProportions(program, 30, 3, 3, 0, worm.WormAddendum, worm.WormDedendum, worm.WormFilletRadius, 0);
  DefaultToothProportions(program, 30, 3, 0, 10, worm.WormAddendum, worm.WormDedendum, worm.WormFilletRadius, 0);
  EXPECT_EQ(worm.WormAddendum, 1);
  EXPECT_EQ(worm.WormDedendum, 2);
  EXPECT_EQ(worm.WormFilletRadius, 3);
  // Index 3 is the 20 degree stub form, so the lengths are 0.8 / 10 and 1 / 10 in, the same as in
  // the spur page's stub anchor.
  DefaultToothProportions(program, 30, 3, 3, 10, worm.WormAddendum, worm.WormDedendum, worm.WormFilletRadius, 0);
  EXPECT_NEAR(worm.WormAddendum, 0.08, 1e-12);
  EXPECT_NEAR(worm.WormDedendum, 0.1, 1e-12);
  EXPECT_NEAR(worm.WormFilletRadius, 0.026666666, 5e-10);
}

}  // namespace
}  // namespace rovindel
