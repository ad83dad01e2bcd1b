#include "page_formulas/bevel_tooth_proportions.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_thickness_table.h"
#include "core/bevel_tooth_proportions.h"
#include "core/checked_arithmetic.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/bevel_thickness_table.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

double TanDegrees(double degrees) { return std::tan(degrees * kRadiansPerDegree); }

enum class ProportionMode { PitchAnglesOnly, Manual, Straight, Spiral, CommonEndOnly };

// The options' manual-modification box and the bevel page's spiral box
// (0 straight, 1 spiral, 2 grey as a design read back can leave it).
ProportionMode ChooseMode(bool modificationByHand, int spiral) {
  if (modificationByHand) return spiral == 0 ? ProportionMode::Manual : ProportionMode::PitchAnglesOnly;
  if (spiral == 0) return ProportionMode::Straight;
  if (spiral == 1) return ProportionMode::Spiral;
  return ProportionMode::CommonEndOnly;
}

constexpr int16_t kNonStandardPitch = 2;

void ShowWholeDepth(Program& program, int m) {
  program.main.txtBevelWholeDepth.SetText(
      FormatNumber(program.design.bevel.BevelWholeDepth[m], "#0.0000") + program.design.units.strUnit);
}

void CommonEnd(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  bevel.BevelClearance = bevel.BevelWholeDepth[1] - bevel.BevelWorkingDepth;
  CalcBevelPitchDiameters(program);
}

void ManualModification(Program& program, double& fillet) {
  BevelDesign& bevel = program.design.bevel;
  const double P = bevel.BevelDiametralPitch;
  const double UPI = program.design.units.UnitsPerInch;
  const int m = BevelActiveIndex(bevel);

  bevel.BevelWholeDepth[m] = (2.188 / P + 0.002) * UPI;
  ShowWholeDepth(program, m);
  const double s = UPI / P;
  bevel.BevelAddendumCoef = 1.0;
  bevel.BevelClearanceCoef = 0.188;
  bevel.BevelStandardAddendum = s;
  bevel.BevelStandardDedendum = (1.188 / P + 0.002) * UPI;
  bevel.BevelFilletCoeff[2] = 0.282;
  bevel.BevelFilletCoeff[1] = 0.282;
  fillet = 1.5 * (bevel.BevelStandardDedendum - s);

  // The designer's modifications stand; both members follow them.
  for (int j : {2, 1}) {
    bevel.BevelAddendum[j] = s + bevel.BevelAddendumModification[j];
    bevel.BevelToothThickness[j] = bevel.BevelCircularPitch / 2 +
                                   2 * TanDegrees(bevel.BevelPressureAngle) * bevel.BevelAddendumModification[j] -
                                   bevel.BevelBacklash[j];
    bevel.BevelDedendum[j] = bevel.BevelWholeDepth[m] - bevel.BevelAddendum[j];
  }
  CalcBevelPitchAngles(program);
  CommonEnd(program);
}

void StraightBevel(Program& program, double& addendum, double& dedendum, double& addendumModificationCoef,
                   double& addendumModification, double& fillet, bool isGear) {
  BevelDesign& bevel = program.design.bevel;
  const double P = bevel.BevelDiametralPitch;
  const double UPI = program.design.units.UnitsPerInch;
  const int16_t N1 = bevel.BevelNumberOfTeeth[1];
  const int16_t N2 = bevel.BevelNumberOfTeeth[2];
  const int m = BevelActiveIndex(bevel);
  const BevelAddenda inches = StraightBevelAddenda(P, N1, N2);

  if (bevel.BevelPitchOption != kNonStandardPitch) {
    bevel.BevelAddendumCoef = 1.0;
    bevel.BevelClearanceCoef = 0.188;
    bevel.BevelFilletCoeff[1] = 0.282;
  }
  bevel.BevelWholeDepth[1] = ((2 * bevel.BevelAddendumCoef + bevel.BevelClearanceCoef) / P + 0.002) * UPI;
  bevel.BevelWholeDepth[2] = bevel.BevelWholeDepth[1];
  ShowWholeDepth(program, m);

  addendum = bevel.BevelStandardAddendum = bevel.BevelAddendumCoef / P * UPI;
  dedendum = bevel.BevelStandardDedendum = (bevel.BevelClearanceCoef + bevel.BevelAddendumCoef) / P * UPI;
  bevel.BevelFilletCoeff[2] = bevel.BevelFilletCoeff[1];
  fillet = 1.5 * (dedendum - addendum);

  // Large pinions take their thickness from the addenda of the finished
  // pair, never from what the record happens to hold mid-way: either member's
  // call must give the same thickness.
  const double t = bevel.BevelGearCircularThickness =
      BevelThicknessTable(program, N1, N2, inches.pinion * UPI, inches.gear * UPI);
  bevel.KFactor = StraightBevelKFactor(P, bevel.BevelPressureAngle, inches, t, UPI);
  program.main.txtKFactor.SetText(FormatNumber(bevel.KFactor, "0.000"));
  bevel.BevelToothThickness[2] = t - bevel.BevelBacklash[2];
  bevel.BevelToothThickness[1] = bevel.BevelCircularPitch - t - bevel.BevelBacklash[1];

  addendum = (isGear ? inches.gear : inches.pinion) * UPI;
  addendumModification = addendum - UPI / P;
  addendumModificationCoef = addendumModification / (UPI / P);
  bevel.BevelWorkingDepth = 2 / P * UPI + 0.002 * UPI;
  dedendum = bevel.BevelWholeDepth[m] - addendum;
  CommonEnd(program);
}

void SpiralBevel(Program& program, double& addendum, double& dedendum, double& addendumModificationCoef,
                 double& addendumModification, double& fillet, bool isGear) {
  BevelDesign& bevel = program.design.bevel;
  const double P = bevel.BevelDiametralPitch;
  const double UPI = program.design.units.UnitsPerInch;
  const int m = BevelActiveIndex(bevel);
  const BevelAddenda inches = SpiralBevelAddenda(P, bevel.BevelNumberOfTeeth[1], bevel.BevelNumberOfTeeth[2]);

  if (bevel.BevelPitchOption != kNonStandardPitch) {
    bevel.BevelAddendumCoef = 1.7 / 2;
    bevel.BevelClearanceCoef = 0.188;
  }
  bevel.BevelWholeDepth[1] = (2 * bevel.BevelAddendumCoef + bevel.BevelClearanceCoef) / P * UPI;
  bevel.BevelWholeDepth[2] = bevel.BevelWholeDepth[1];
  ShowWholeDepth(program, m);

  const double gearAddendum = inches.gear * UPI;
  bevel.BevelStandardAddendum = gearAddendum;
  addendumModification = (0.85 / P - inches.gear) * UPI * (isGear ? -1 : 1);
  addendumModificationCoef = addendumModification / gearAddendum;

  const double pinionAddendum = 1.7 / P * UPI - gearAddendum;
  addendum = isGear ? gearAddendum : pinionAddendum;
  dedendum = bevel.BevelWholeDepth[m] - addendum;

  const double t = bevel.BevelGearCircularThickness = SpiralBevelGearThickness(
      P, bevel.BevelPressureAngle, bevel.SpiralAngle, bevel.KFactor, inches, UPI);
  bevel.BevelToothThickness[2] = t - bevel.BevelBacklash[2];
  bevel.BevelToothThickness[1] = bevel.BevelCircularPitch - t - bevel.BevelBacklash[1];

  bevel.BevelFilletCoeff[1] = 0.282;
  bevel.BevelFilletCoeff[2] = 0.282;
  fillet = 0.188 / P * 1.5 * UPI;
  bevel.BevelWorkingDepth = 1.7 / P * UPI;
  CommonEnd(program);
}

}  // namespace

void CalcBevelToothThickness(Program& program) {
  BevelDesign& bevel = program.design.bevel;
  if (bevel.BevelPitchOption == kNonStandardPitch) {
    for (int i : {2, 1})
      bevel.BevelToothThickness[i] = bevel.BevelCircularPitch / 2 +
                                     2 * TanDegrees(bevel.BevelPressureAngle) * bevel.BevelAddendumModification[i] -
                                     bevel.BevelBacklash[i];
    return;
  }
  for (int i : {1, 2})
    SetBevelToothProportions(program, bevel.BevelAddendum[i], bevel.BevelDedendum[i],
                             bevel.BevelAddendumModificationCoef[i], bevel.BevelAddendumModification[i],
                             bevel.BevelFillet[i], i == 2);
}

void SetBevelToothProportions(Program& program, double& addendum, double& dedendum,
                              double& addendumModificationCoef, double& addendumModification,
                              double& fillet, bool isGear) {
  const ProportionMode mode =
      ChooseMode(program.options.chkBevelModification.Value() == 1, program.main.chkSpiral.Value());
  const bool systemMode = mode == ProportionMode::Manual || mode == ProportionMode::Straight ||
                          mode == ProportionMode::Spiral;
  // Without a pitch the systems have nothing to scale by.
  if (systemMode && program.design.bevel.BevelDiametralPitch == 0) return;

  switch (mode) {
    case ProportionMode::PitchAnglesOnly:
      CalcBevelPitchAngles(program);
      CommonEnd(program);
      break;
    case ProportionMode::Manual:
      ManualModification(program, fillet);
      break;
    case ProportionMode::Straight:
      StraightBevel(program, addendum, dedendum, addendumModificationCoef, addendumModification, fillet, isGear);
      break;
    case ProportionMode::Spiral:
      SpiralBevel(program, addendum, dedendum, addendumModificationCoef, addendumModification, fillet, isGear);
      break;
    case ProportionMode::CommonEndOnly:
      CommonEnd(program);
      break;
  }
}

}  // namespace rovindel
