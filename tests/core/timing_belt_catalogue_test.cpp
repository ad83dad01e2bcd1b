#include "core/timing_belt_catalogue.h"

#include <gtest/gtest.h>

#include "core/units.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rovindel {
namespace {

constexpr double kInch = 1;
constexpr double kMm = 25.4;  // units per inch of a design in millimetres
const double kPi = std::numbers::pi;

// The pulley's outside diameter is its pitch diameter N p / pi less the
// belt's pitch-line differential. Each row's outside diameter is a maker's
// published figure for that pulley, never this program's output.
TEST(TimingBeltCatalogue, OutsideDiameterIsThePitchDiameterLessThePublishedDifferential) {
  struct Case {
    const char* belt;
    int teeth;
    double pitch;      // in the row's unit
    double unitsPerInch;
    double publishedOD;
    double tolerance;
  };
  for (const Case& c : std::vector<Case>{
           // Inch pulley tables (pitch and outside diameters to three decimals).
           {"0.080in Pitch 'MXL'", 20, 0.08, kInch, 0.489, 6e-4},   // MXL 20: PD 0.509, OD 0.489
           {"0.200in Pitch 'XL'", 10, 0.2, kInch, 0.617, 6e-4},     // XL 10: PD 0.637, OD 0.617
           {"0.375in Pitch 'L'", 12, 0.375, kInch, 1.402, 6e-4},    // L 12: PD 1.432, OD 1.402
           {"0.500in Pitch 'H'", 20, 0.5, kInch, 3.129, 6e-4},      // H 20: PD 3.183, OD 3.129
           {"0.875in Pitch 'XH'", 18, 0.875, kInch, 4.903, 6e-4},   // XH 18: PD 5.013, OD 4.903
           // Curvilinear pulley tables, millimetres to two decimals.
           {"HTD 3mm", 20, 3, kMm, 18.34, 6e-3},    // 3M 20: PD 19.10, OD 18.34
           {"HTD 5mm", 20, 5, kMm, 30.69, 6e-3},    // 5M 20: PD 31.83, OD 30.69
           {"HTD 8mm", 22, 8, kMm, 54.65, 6e-3},    // 8M 22: PD 56.02, OD 54.65
           {"HTD 14mm", 28, 14, kMm, 121.98, 6e-3}, // 14M 28: PD 124.78, OD 121.98
           {"HTS 14mm", 28, 14, kMm, 121.98, 6e-3},
       }) {
    GearBeltPulley g;
    EXPECT_EQ(LoadGearBeltToothValues(g, c.belt, c.unitsPerInch), "") << c.belt;
    const double pd = c.teeth * c.pitch / kPi;
    EXPECT_NEAR(pd + g.GearBeltPitchLineOffset, c.publishedOD, c.tolerance) << "case: " << c.belt;
  }
}

TEST(TimingBeltCatalogue, Din7721PulleysByToothCount) {
  // The standard's own row: T 10, 20 teeth, outside 61.8 mm, pitch 63.8 mm.
  GearBeltPulley g;
  std::string message;
  ASSERT_TRUE(LoadDin7721Values(g, "T 10 Form SE DIN 7721", 20, kMm, message));
  EXPECT_EQ(message, "");
  EXPECT_NEAR(g.GearBeltPitchDiameter, 63.8, 1e-9);
  EXPECT_NEAR(g.GearBeltPitchDiameter + g.GearBeltPitchLineOffset, 61.8, 1e-9);
  EXPECT_NEAR(g.GearBeltFlangeOD, 0.4, 1e-9) << "2 (g - f)";
  EXPECT_NEAR(g.GearBeltGrooveDepth, 2.6, 1e-6);
  EXPECT_NEAR(g.GearBeltFlangeID, 4 * 2.6, 1e-5);

  // Between the rows the pitch diameter is N p / pi for every T pitch.
  struct Case {
    const char* belt;
    int teeth;
    double pitch;
  };
  for (const Case& c : std::vector<Case>{{"T 2,5 Form N DIN 7721", 21, 2.5},
                                         {"T 5 Form SE DIN 7721", 23, 5},
                                         {"T 10 Form SE DIN 7721", 21, 10},
                                         {"T 20 Form N DIN 7721", 14, 20}}) {
    ASSERT_TRUE(LoadDin7721Values(g, c.belt, c.teeth, kMm, message)) << c.belt;
    EXPECT_NEAR(g.GearBeltPitchDiameter, c.teeth * c.pitch / kPi, 1e-9) << "case: " << c.belt;
  }

  // The bottom width follows the groove width at the outside circle, less
  // the flanks' fall over the depth below the chord: T 2,5 with 10 teeth.
  ASSERT_TRUE(LoadDin7721Values(g, "T 2,5 Form SE DIN 7721", 10, kMm, message));
  const double R = 7.45 / 2 - 0.3;
  const double sagitta = R - std::sqrt(R * R - 0.875 * 0.875);
  EXPECT_NEAR(g.GearBeltGrooveBottomWidth, 1.75 - 2 * (0.75 - sagitta) * std::tan(22.5 * kPi / 180), 1e-6);
  EXPECT_EQ(g.GearBeltGrooveAngle, 45);

  // A belt that is no DIN 7721 type changes nothing.
  GearBeltPulley before = g;
  EXPECT_FALSE(LoadDin7721Values(g, "0.200in Pitch 'XL'", 20, kMm, message));
  EXPECT_EQ(message, kDin7721TypeNotFound);
  EXPECT_EQ(g.GearBeltPitchDiameter, before.GearBeltPitchDiameter);
}

TEST(TimingBeltCatalogue, ToothDataKeysAndFallback) {
  GearBeltPulley g;
  EXPECT_EQ(LoadGearBeltToothValues(g, "0.0816in Pitch 'XXL'", kInch), "");
  EXPECT_DOUBLE_EQ(g.GearBeltPitchLineOffset, -0.0144);

  // In millimetres the L groove is the inch table's times 25.4, and the
  // flange clears four groove depths.
  EXPECT_EQ(LoadGearBeltToothValues(g, "0.375in Pitch 'L'", kMm), "");
  EXPECT_NEAR(g.GearBeltGrooveDepth, 0.105 * 25.4, 1e-5);
  EXPECT_NEAR(g.GearBeltFlangeID, 4 * 0.105 * 25.4, 2e-5);

  // There is no 20 mm HTD row: the XL space comes with the message.
  EXPECT_EQ(LoadGearBeltToothValues(g, "HTD 20mm", kInch), kBeltTypeNotFound);
  EXPECT_DOUBLE_EQ(g.GearBeltPitchLineOffset, -0.02);
  EXPECT_FLOAT_EQ(g.GearBeltGrooveDepth, 0.065f);
  EXPECT_FLOAT_EQ(g.GearBeltGrooveAngle, 50);
}

// Mended: an HTD or HTS flange's inside diameter cleared whatever groove an
// earlier belt had left. It now clears this belt's own groove, which lies
// 0.6 pitch less the pitch-line differential below the outside circle.
TEST(TimingBeltCatalogue, CurvilinearFlangeClearsItsOwnGroove) {
  for (const char* earlier : {"0.875in Pitch 'XH'", "0.080in Pitch 'MXL'"}) {
    GearBeltPulley g;
    LoadGearBeltToothValues(g, earlier, kMm);
    LoadGearBeltToothValues(g, "HTD 8mm", kMm);
    EXPECT_NEAR(g.GearBeltGrooveDepth, 0.6 * 8 - 1.372, 2e-3) << earlier;
    EXPECT_NEAR(g.GearBeltFlangeID, 4 * g.GearBeltGrooveDepth, 1e-9) << earlier;
  }
}

// Mended: the width routine and the tooth data gave MXL different groove
// depths, and the one run last stood. Both give the one depth now.
TEST(TimingBeltCatalogue, MxlHasOneGrooveDepth) {
  GearBeltPulley g;
  LoadGearBeltToothValues(g, "0.080in Pitch 'MXL'", kInch);
  const double fromToothData = g.GearBeltGrooveDepth;
  LoadGearBeltPulleyWidths(g, "0.080in Pitch 'MXL'", "0.250in Belt Width", kInch);
  EXPECT_EQ(g.GearBeltGrooveDepth, fromToothData);
  EXPECT_FLOAT_EQ(fromToothData, 0.025f);
}

TEST(TimingBeltCatalogue, WidthsFlangesAndShoulders) {
  struct Case {
    const char* name;
    const char* belt;
    const char* width;
    int16_t flange;
    double unitsPerInch;
    double pulley, tooth, flangeThickness, shoulder;
  };
  for (const Case& c : std::vector<Case>{
           {"MXL drawn", "0.080in Pitch 'MXL'", "0.250in Belt Width", kDrawFlange, kInch, 0.389, 0.285, 0.02, 0.032},
           {"MXL cast", "0.080in Pitch 'MXL'", "0.250in Belt Width", kCastFlange, kInch, 0.325, 0.285, 0.02, 0.02},
           // The cast-flange override is MXL's alone.
           {"XXL cast", "0.0816in Pitch 'XXL'", "0.250in Belt Width", kCastFlange, kInch, 0.389, 0.285, 0.02, 0.032},
           {"XL", "0.200in Pitch 'XL'", "0.250in Belt Width", kDrawFlange, kInch, 0.5625, 0.40625, 0.0299,
            0.078125 - 0.0299},
           {"XL other width", "0.200in Pitch 'XL'", "0.375in Belt Width", kNoFlange, kInch, 0.5625, 0.40625, 0.0299,
            0.078125 - 0.0299},
           {"L", "0.375in Pitch 'L'", "0.750in Belt Width", kDrawFlange, kInch, 1.0, 1.0 - 2 * 0.09375, 0.0598,
            0.09375 - 0.0598},
           {"T10 N bare", "T 10 Form N DIN 7721", "32mm Belt Width", kNoFlange, kMm, 37, 34, 2.2, 0.01},
           {"T10 N flanged", "T 10 Form N DIN 7721", "32mm Belt Width", kDrawFlange, kMm, 38.42, 34, 2.2, 0.01},
       }) {
    GearBeltPulley g;
    g.FlangeType = c.flange;
    EXPECT_EQ(LoadGearBeltPulleyWidths(g, c.belt, c.width, c.unitsPerInch), "") << c.name;
    EXPECT_NEAR(g.GearBeltPulleyWidth, c.pulley, 1e-9) << "case: " << c.name;
    EXPECT_NEAR(g.GearBeltToothWidth, c.tooth, 1e-9) << "case: " << c.name;
    EXPECT_NEAR(g.GearBeltFlangeThickness, c.flangeThickness, 1e-9) << "case: " << c.name;
    EXPECT_NEAR(g.GearBeltShoulderWidth, c.shoulder, 1e-9) << "case: " << c.name;
  }
}

// The catalogue's tooth widths are exact binary fractions of an inch (XL's
// 0.5625 - 2 x 0.078125 = 0.40625): each is that figure in inches and, in
// any other unit, that figure converted as the Units menu converts it, so a
// pulley started in a unit and one changed to it hold one width.
TEST(TimingBeltCatalogue, AToothWidthIsTheInchFigureInEveryUnit) {
  constexpr int kInches = 3;
  struct Case {
    const char* belt;
    const char* width;
    double inches;
  };
  for (const Case& c : std::vector<Case>{{"0.200in Pitch 'XL'", "0.250in Belt Width", 0.40625},
                                         {"0.375in Pitch 'L'", "0.750in Belt Width", 0.8125},
                                         {"0.500in Pitch 'H'", "1.000in Belt Width", 1.3125 - 2 * 0.125},
                                         {"unknown", "", 0.375}})
    for (int unit = 0; unit <= 4; ++unit) {
      GearBeltPulley g;
      LoadGearBeltPulleyWidths(g, c.belt, c.width, UnitSystemForIndex(unit).UnitsPerInch);
      EXPECT_EQ(g.GearBeltToothWidth, ConvertLength(c.inches, kInches, unit)) << c.belt << " in unit " << unit;
    }
}

TEST(TimingBeltCatalogue, AWidthWithoutARowTakesTheNamedOne) {
  GearBeltPulley g;
  EXPECT_EQ(LoadGearBeltPulleyWidths(g, "0.375in Pitch 'L'", "0.250in Belt Width", kInch),
            "Pulley width could not determined. \rUsing 0.500in wide belt.");
  EXPECT_NEAR(g.GearBeltPulleyWidth, 0.75, 1e-12);
  EXPECT_EQ(LoadGearBeltPulleyWidths(g, "HTD 5mm", "99mm Belt Width", kInch),
            " Pulley width could not determined.\rUsing 15mm wide belt.");
  EXPECT_NEAR(g.GearBeltPulleyWidth, 0.807, 1e-12);
  EXPECT_EQ(LoadGearBeltPulleyWidths(g, "1.250in Pitch 'XXH'", "2.000in Belt Width", kInch), kBeltTypeNotFound);
  EXPECT_TRUE(IsGearBeltWidthOf("HTS 20mm", "115mm Belt Width"));
  EXPECT_FALSE(IsGearBeltWidthOf("HTS 20mm", "9mm Belt Width"));
}

TEST(TimingBeltCatalogue, HubAllowanceByBelt) {
  EXPECT_DOUBLE_EQ(GearBeltHubAllowanceInches("0.375in Pitch 'L'"), 0.5865);
  EXPECT_DOUBLE_EQ(GearBeltHubAllowanceInches("0.0816in Pitch 'XXL'"), 0.3);
  EXPECT_DOUBLE_EQ(GearBeltHubAllowanceInches("T 5 Form SE DIN 7721"), 0.3);
  EXPECT_EQ(ProfileOfBelt("HTS 5mm"), GearBeltProfile::kCurvilinear);
  EXPECT_EQ(ProfileOfBelt("T 5 Form SE DIN 7721"), GearBeltProfile::kDin7721);
  EXPECT_EQ(ProfileOfBelt("0.500in Pitch 'H'"), GearBeltProfile::kTrapezoidal);
}

}  // namespace
}  // namespace rovindel
