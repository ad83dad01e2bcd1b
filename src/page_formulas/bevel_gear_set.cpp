#include "page_formulas/bevel_gear_set.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_section.h"
#include "core/bevel_set.h"
#include "core/checked_arithmetic.h"
#include "core/units.h"
#include "page_formulas/page_text.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

double TanOfDegrees(double degrees) { return std::tan(degrees * kRadiansPerDegree); }

}  // namespace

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
  // Four decimals, as the page's other lengths.
  program.main.txtBevelOutsideDiameter.SetText(
      LengthText(bevel.BevelOutsideDiameter[BevelActiveIndex(bevel)], program.design.units));
}

double BevelMaxHubDistance(double D, double pitchAngle, double bore, double hubDiameter) {
  const double b = std::max(bore, hubDiameter);
  return 0.5 * D * TanOfDegrees(90 - pitchAngle) + (D - b) / 2 * TanOfDegrees(pitchAngle);
}

double BevelApexDistanceOf(double D, double pitchAngle) { return Divide(D / 2, TanOfDegrees(pitchAngle)); }

void ComputeBevelPageValues(DesignRecord& design) {
  BevelDesign& b = design.bevel;
  const UnitSystem& units = design.units;
  if (b.BevelDiametralPitch != 0) b.BevelCircularPitch = kPi / b.BevelDiametralPitch * units.UnitsPerInch;
  CalcBevelPitchDiameters(b, units.UnitsPerInch);
  const int m = design.active.blnBevelGearActive ? 2 : 1;
  b.BevelMemberIndex = static_cast<int16_t>(m);
  const CurrentMounting& hubs = design.mounting;
  const MountingSlots& stored = design.mountingSlots;
  const double bores[3] = {0, stored.BevelPinion.bore, stored.BevelGear.bore};
  const double hubDiameters[3] = {0, hubs.BevelPinionHubDiameter[1], hubs.BevelGearHubDiameter[1]};
  for (int k = 1; k <= 2; ++k) {
    b.MinHubDist[k] = b.PitchApexToCrown[k];
    b.MaxHubDist[k] = BevelMaxHubDistance(b.BevelPitchDiameter[k], b.BevelPitchAngle[k], bores[k], hubDiameters[k]);
  }
  CalcBevelOutsideDiameters(b);
  BevelBlank& blank = design.bevelBlank;
  blank.BevelMountingDistance = b.MountingDistance[m];
  blank.BevelApexDistance = BevelApexDistanceOf(b.BevelPitchDiameter[m], b.BevelPitchAngle[m]);
  b.BevelModularPitch = Divide(kMillimetresPerInch, b.BevelDiametralPitch);
  b.BevelBodyWidth = BevelBodyWidth(b, m);
}

int16_t BevelBaseStyleOf(const DesignRecord& design) {
  return design.active.blnBevelGearActive && design.bevel.BevelPitchAngle[2] > 45 ? 1 : 0;
}

bool ComputeHeldBevelSet(DesignRecord& design, bool givesModification) {
  BevelDesign& b = design.bevel;
  const double UPI = design.units.UnitsPerInch;
  const BevelProportionSystem system =
      BevelSystemOfFile(HeldBevelSystem(b, b.BevelSpiral, UPI), givesModification, b.BevelSpiral);
  const CurrentMounting& hubs = design.mounting;
  if (!ComputeBevelSet(b, system, UPI, hubs.BevelPinionHubProjection[1], hubs.BevelGearHubProjection[1]))
    return false;
  ComputeBevelPageValues(design);
  b.BevelBaseStyle = BevelBaseStyleOf(design);
  return true;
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
