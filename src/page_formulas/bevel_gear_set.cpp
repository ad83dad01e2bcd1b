#include "page_formulas/bevel_gear_set.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/checked_arithmetic.h"
#include "core/units.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

double BevelHubProjection(const Program& program, int member) {
  const CurrentMounting& m = program.design.mounting;
  return member == 2 ? m.BevelGearHubProjection[1] : m.BevelPinionHubProjection[1];
}

void CalcBevelPitchAngles(Program& program) {
  CalcBevelPitchAngles(program.design.bevel, BevelHubProjection(program, 1),
                       BevelHubProjection(program, 2));
}

void CalcBevelPitchDiameters(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  const UnitSystem& units = program.design.units;
  CalcBevelPitchDiameters(bevel, units.UnitsPerInch);
  program.main.txtBevelPitchDiameter.SetText(
      FormatNumber(bevel.BevelPitchDiameter[BevelActiveIndex(bevel)], "##0.0000") + units.strUnit);
}

void CalcBevelOutsideDiameters(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  CalcBevelOutsideDiameters(bevel);
  program.main.txtBevelOutsideDiameter.SetText(
      FormatNumber(bevel.BevelOutsideDiameter[BevelActiveIndex(bevel)], "#0.000") +
      program.design.units.strUnit);
}

void ShowBevelPitch(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  if (bevel.BevelDiametralPitch == 0) bevel.BevelDiametralPitch = 5.0;
  // The module is in millimetres whatever the length unit.
  bevel.BevelModularPitch = kMillimetresPerInch / bevel.BevelDiametralPitch;
  const double shown = bevel.BevelPitchOption == 1 ? bevel.BevelModularPitch : bevel.BevelDiametralPitch;
  program.main.txtBevelDiametralPitch.SetText(FormatNumber(shown, "##0.0000"));
}

}  // namespace rovindel
