/*
 * Checks the setters that derive circular pitch and pressure angle from the design record and
 * write them both to the record and to the page's text fields. Each test puts its inputs into a
 * fresh program, calls one setter, then compares the stored number closely and the field text as
 * shown. Zero pitches are tried as well: the spur setter throws, the bevel setter returns, and
 * both leave the field's text alone. The last test also covers the background colour that marks a
 * field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/units.h"
#include "page_formulas/units.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/test_program.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {
namespace {

constexpr double kPi = 3.14159265358979;

class ValueDisplaySettersTest : public ::testing::Test {
 protected:
  Program& program() { return *t_; }
  SpurDesign& spur() { return t_->design.spur; }
  BevelDesign& bevel() { return t_->design.bevel; }
  // Chooses the unit by index: 3 is inches, 0 millimetres and 1 centimetres in the cases below.
  void Unit(int32_t index) { SetUnitSystem(program(), index); }

 private:
  testing::TestProgram t_;
};

// Whatever the pitch list's text: a helical set's list rounds its
// transverse pitch to four decimals.
TEST_F(ValueDisplaySettersTest, CircularPitchIsPiOverThePitchInTheCurrentUnit) {
  struct Case {
    int unit;
    int16_t pitchOption;
    // A module m in millimetres is 25.4 / m teeth per inch of diameter, so module 2 is stored as
    // 12.7.
    double pitch;  // transverse, per inch
    const char* list;
    const char* shown;
  } cases[] = {
      {3, 0, 20, "20 Diametral Pitch", "0.1571in"},  // pi / 20 in
      {0, 1, 25.4 / 2, "2 Module", "6.2832mm"},      // pi x 2 mm
      {1, 1, 25.4 / 2, "2 Module", "0.6283cm"},
      {3, 0, 8 * std::cos(20 * kPi / 180), "7.5175 Diametral Pitch", "0.4179in"},
  };
  for (const Case& c : cases) {
    Unit(c.unit);
    spur().PitchOption = c.pitchOption;
    spur().DiametralPitch = c.pitch;
    program().main.cmbGearDP.SetText(c.list);
    SetCircularPitch(program());
    EXPECT_EQ(program().main.txtGearCircularPitch.Text(), c.shown) << "case: " << c.list;
    // Module 2 in millimetres: pi / 12.7 x 25.4 = 6.2832. For the helical case the exact pitch is
    // 7.517541; working from the list's 7.5175 would be off by about 5e-6 of the value, far beyond
    // the tolerance below.
    const double p = kPi / c.pitch * program().design.units.UnitsPerInch;
    EXPECT_NEAR(spur().CircularPitch, p, 1e-12 * p) << c.list;  // the program's pi is 3.14159265359
    EXPECT_EQ(spur().NormalCircularPitch, spur().CircularPitch) << "case: " << c.list;
  }
}

TEST_F(ValueDisplaySettersTest, NonStandardPitchesUseTheStoredPitchAndAZeroPitchFails) {
  Unit(3);
  spur().PitchOption = 2;
  spur().DiametralPitch = 8;
  spur().HelixAngle = 30;
  SetCircularPitch(program());
  EXPECT_NEAR(spur().CircularPitch, kPi / 8, 1e-10);
  // The normal pitch is the transverse one times the cosine of the helix: 0.3927 x 0.8660 = 0.3401
  // in.
  EXPECT_NEAR(spur().NormalCircularPitch, kPi / 8 * std::cos(30 * kPi / 180), 1e-10);
  spur().DiametralPitch = 0;
  program().main.txtGearCircularPitch.SetText("before");
  EXPECT_THROW(SetCircularPitch(program()), RuntimeError);
  // The failure has to come before the field is written.
  EXPECT_EQ(program().main.txtGearCircularPitch.Text(), "before");
}

TEST_F(ValueDisplaySettersTest, PressureAngleOfTheStandardTurnsWithTheHelix) {
  spur().PitchOption = 0;
  spur().intToothProportions = 6;  // Fine Pitch Involute 14.5 deg
  spur().HelixAngle = 30;
  spur().CosHelixAngle = std::cos(30 * kPi / 180);
  SetPressureAngle(program());
  EXPECT_EQ(spur().NormalPressureAngle, 14.5);
  // The standard's angle is the normal one, and the transverse angle is steeper: 14.5 degrees at a
  // 30 degree helix gives about 16.63. The field shows the normal angle.
  EXPECT_NEAR(spur().PressureAngle, std::atan(std::tan(14.5 * kPi / 180) / std::cos(30 * kPi / 180)) * 180 / kPi,
              1e-9);
  EXPECT_EQ(program().main.txtGearPressureAngle.Text(), "14.500deg");

  // Without a helix both angles are the standard's.
  for (auto [standard, angle] : {std::pair<int16_t, double>{5, 25}, {8, 25}, {3, 20}, {17, 20}}) {
    spur().intToothProportions = standard;
    // HelixAngle is still 30 here; setting the stored cosine to 1 is enough to make both angles
    // equal, so the two fields must be kept in step by whoever changes the helix.
    spur().CosHelixAngle = 1;
    SetPressureAngle(program());
    EXPECT_EQ(spur().PressureAngle, angle) << "standard " << standard;
    EXPECT_EQ(spur().NormalPressureAngle, angle) << "standard " << standard;
  }
}

TEST_F(ValueDisplaySettersTest, BevelCircularPitchAndTheWarningColour) {
  Unit(0);
  bevel().BevelDiametralPitch = 8;
  SetBevelCirclePitch(program());
  EXPECT_NEAR(bevel().BevelCircularPitch, kPi / 8 * 25.4, 1e-9);
  EXPECT_EQ(program().main.txtBevelCircularPitch.Text(), FormatNumber(kPi / 8 * 25.4, "##0.0000") + "mm");

  // Unlike the spur setter, this one takes a zero pitch without throwing.
  bevel().BevelDiametralPitch = 0;
  program().main.txtBevelCircularPitch.SetText("before");
  SetBevelCirclePitch(program());
  EXPECT_EQ(program().main.txtBevelCircularPitch.Text(), "before");

  forms::Control& box = program().main.txtGearNumberofTeeth;
  // The flag says whether the value is acceptable: false paints the field yellow, true puts it
  // back to white.
  SetColor(box, false);
  EXPECT_EQ(box.BackColor.Get(), forms::kColorYellow);
  SetColor(box, true);
  EXPECT_EQ(box.BackColor.Get(), forms::kColorWhite);
}

}  // namespace
}  // namespace rovindel
