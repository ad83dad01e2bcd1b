// A spur set on the spur page, ready for the tooth-proportion routines: the
// unit, the pitch, the pressure angle and the modification mode, and a
// helper that applies a standard as the page does, gear first and then
// pinion.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/tooth_proportion_selection.h"
#include "core/units.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "platform/forms/control.h"
#include "program/program.h"
#include "support/test_program.h"

namespace rovindel::testing {

class ToothProportionTest : public ::testing::Test {
 protected:
  static constexpr int kInches = 3;
  static constexpr int kMillimetres = 0;
  static constexpr int kAutomatic = 0;
  static constexpr int kManual = 1;

  ToothProportionTest() {
    UseUnit(kInches);
    program.main.SSTab1.SetTab(0);
    program.optionValues.AllowModification = kAutomatic;
    program.design.active.blnGearActive = true;
    program.design.active.blnPinionActive = false;
    spur.PressureAngle = 20;
    SetPitch(10);
  }

  void UseUnit(int index) { program.design.units = UnitSystemForIndex(index); }

  // A spur set of diametral pitch p: normal and transverse pitch equal.
  void SetPitch(double p, double helixAngle = 0) {
    spur.HelixAngle = helixAngle;
    spur.CosHelixAngle = std::cos(helixAngle * 3.14159265358979323846 / 180);
    spur.NormalDiametralPitch = p;
    spur.DiametralPitch = p * spur.CosHelixAngle;
  }

  void SetTeeth(int16_t pinion, int16_t gear) {
    spur.NumberOfTeeth[1] = pinion;
    spur.NumberOfTeeth[2] = gear;
  }

  // Applies the named standard to the gear and then the pinion, with the
  // pitch the page passes (the normal pitch unless given). Choosing the
  // standard on the page stores its index and its dedendum allowance.
  void Apply(const std::string& standard, double pitch = 0) {
    program.main.cmbToothProportions.SetText(standard);
    spur.intToothProportions = IndexOf(standard);
    program.design.rack.ProportionDedendumAllowance = standard.starts_with("Fine Pitch") ? 0.002f : 0.0f;
    const double p = pitch != 0 ? pitch : spur.NormalDiametralPitch;
    SetToothProportions(program, spur.NumberOfTeeth[2], spur.PitchDiameter[2], spur.intToothProportions, p,
                        spur.Addendum[2], spur.Dedendum[2], spur.FilletRadius[2], true);
    SetToothProportions(program, spur.NumberOfTeeth[1], spur.PitchDiameter[1], spur.intToothProportions, p,
                        spur.Addendum[1], spur.Dedendum[1], spur.FilletRadius[1], false);
  }

  static int16_t IndexOf(const std::string& standard) {
    const char* names[] = {"Stub Involute 20 deg", "Coarse Pitch Involute 20 deg", "Coarse Pitch Involute 25 deg",
                           "Fine Pitch Involute 14.5 deg", "Fine Pitch Involute 20 deg", "Fine Pitch Involute 25 deg",
                           "DIN-867", "", "PGT-1 Tooth Form", "PGT-2 Tooth Form", "PGT-3 Tooth Form",
                           "PGT-4 Tooth Form", "British Standard Class A1", "British Standard Class A2, B, and C",
                           "JIS B 1701 - 1973"};
    for (int16_t i = 0; i < 15; ++i) {
      if (standard == names[i]) return static_cast<int16_t>(i + 3);
    }
    return 0;
  }

  bool BoxesYellow() {
    return program.main.txtGearNumberofTeeth.BackColor == forms::kColorYellow &&
           program.main.txtPinionNumberofTeeth.BackColor == forms::kColorYellow;
  }
  bool BoxesWhite() {
    return program.main.txtGearNumberofTeeth.BackColor == forms::kColorWhite &&
           program.main.txtPinionNumberofTeeth.BackColor == forms::kColorWhite;
  }

  TestProgram test;
  Program& program = *test;
  SpurDesign& spur = program.design.spur;
};

}  // namespace rovindel::testing
