/*
 * Recomputes pitch and pressure-angle values of the spur and bevel sets and writes each into its
 * box on the main window. The result is stored in the design first and the text is made from the
 * stored value, so only the text is rounded.
 */
#include "ui/main/value_display_setters.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/helix_angle.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/units.h"
#include "page_formulas/page_text.h"
#include "program/program.h"

namespace rovindel {

namespace {



}  // namespace

void SetColor(forms::Control& txtBox, bool OK) { txtBox.BackColor = OK ? forms::kColorWhite : forms::kColorYellow; }

void SetCircularPitch(Program& program) {
  SpurDesign& spur = program.design.spur;
  const UnitSystem& units = program.design.units;
  ComputeCircularPitch(spur, units.UnitsPerInch);
  program.main.txtGearCircularPitch.SetText(LengthText(spur.CircularPitch, "##0.0000", units));
}

void SetPressureAngle(Program& program) {
  SpurDesign& spur = program.design.spur;
  ComputePressureAngles(spur);
  program.main.txtGearPressureAngle.SetText(AngleText(spur.NormalPressureAngle, "#0.000"));
}

void SetBevelCirclePitch(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  // Dividing by a pitch of 0 is avoided here; the stored circular pitch and the box keep what they
  // had.
  if (bevel.BevelDiametralPitch == 0) return;
  const UnitSystem& units = program.design.units;
  // A pitch of 8 gives 0.3927 at 1 unit per inch and 9.9746 at 25.4.
  bevel.BevelCircularPitch = kPi / bevel.BevelDiametralPitch * units.UnitsPerInch;
  program.main.txtBevelCircularPitch.SetText(LengthText(bevel.BevelCircularPitch, units));
}

}  // namespace rovindel
