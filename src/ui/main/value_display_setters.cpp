#include "ui/main/value_display_setters.h"

#include <cmath>
#include <optional>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/helix_angle.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "page_formulas/page_text.h"
#include "program/program.h"

namespace rovindel {

namespace {


// The pressure angle of a tooth-proportion standard by its index; none
// outside the standards 3 to 17.
std::optional<double> StandardPressureAngle(int16_t standard) {
  if (standard < 3 || standard > 17) return std::nullopt;
  switch (standard) {
    case 5:
    case 8: return 25.0;
    case 6: return 14.5;
    default: return 20.0;
  }
}

bool StandardPitch(int16_t pitchOption) { return pitchOption == 0 || pitchOption == 1; }

}  // namespace

void SetColor(forms::Control& txtBox, bool OK) { txtBox.BackColor = OK ? forms::kColorWhite : forms::kColorYellow; }

void SetCircularPitch(Program& program) {
  SpurDesign& spur = program.design.spur;
  const UnitSystem& units = program.design.units;
  const double v = StandardPitch(spur.PitchOption) ? ParseDecimal(program.main.cmbGearDP.Text()) : spur.DiametralPitch;
  spur.CircularPitch = spur.PitchOption == 1 ? kPi * v / kMillimetresPerInch * units.UnitsPerInch
                                             : Divide(kPi, v) * units.UnitsPerInch;
  spur.NormalCircularPitch = spur.CircularPitch * std::cos(spur.HelixAngle * kRadiansPerDegree);
  program.main.txtGearCircularPitch.SetText(LengthText(spur.CircularPitch, "##0.0000", units));
}

void SetPressureAngle(Program& program) {
  SpurDesign& spur = program.design.spur;
  if (StandardPitch(spur.PitchOption)) {
    if (auto angle = StandardPressureAngle(spur.intToothProportions)) spur.PressureAngle = *angle;
    spur.NormalPressureAngle = spur.PressureAngle;
    if (spur.CosHelixAngle != 1)
      spur.PressureAngle = TransversePressureAngle(spur.NormalPressureAngle, spur.HelixAngle);
  } else if (spur.CosHelixAngle == 1) {
    spur.NormalPressureAngle = spur.PressureAngle;
  } else {
    spur.PressureAngle = TransversePressureAngle(spur.NormalPressureAngle, spur.HelixAngle);
  }
  program.main.txtGearPressureAngle.SetText(AngleText(spur.NormalPressureAngle, "#0.000"));
}

void SetBevelCirclePitch(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  if (bevel.BevelDiametralPitch == 0) return;
  const UnitSystem& units = program.design.units;
  bevel.BevelCircularPitch = kPi / bevel.BevelDiametralPitch * units.UnitsPerInch;
  program.main.txtBevelCircularPitch.SetText(LengthText(bevel.BevelCircularPitch, units));
}

}  // namespace rovindel
