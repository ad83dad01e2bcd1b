#include "page_formulas/tooth_proportion_finishing.h"

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/spur_formulas.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "core/tooth_proportion_factors.h"
#include "program/program.h"

namespace rovindel {

namespace {

// Out of table the set keeps standard proportions; only a modification the
// set already carries moves the addendum.
void FinishOutOfTable(Program& program, double pitch, double& addendum, double& dedendum, double wholeDepth,
                      bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  ColorToothCountBoxes(program, false);
  addendum += spur.AddendumModification[isGear ? 2 : 1];
  dedendum = wholeDepth - addendum;
  const double t = TanNormalPressureAngle(spur);
  const double sg = 2 * spur.AddendumModification[2] * t + upi * kStandardThicknessFactor / pitch;
  const double sp = 2 * spur.AddendumModification[1] * t + upi * kStandardThicknessFactor / pitch;
  StoreToothThicknesses(spur, sg, sp);
  spur.StandardAddendum = Divide(1, spur.NormalDiametralPitch) * upi;
  const double dedendumCoef = spur.ManufacturingMethod == 2 ? 1.335 : 1.25;
  spur.StandardDedendum = dedendumCoef / pitch * upi + program.design.rack.ProportionDedendumAllowance * upi;
}

}  // namespace

void ShowToothProportions(Program& program, float, float, float pinionAddendumFactor, float gearAddendumFactor,
                          bool outOfTable, double pitch, double& addendum, double& dedendum, double wholeDepth,
                          bool isGear) {
  if (outOfTable) {
    FinishOutOfTable(program, pitch, addendum, dedendum, wholeDepth, isGear);
    return;
  }
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double t = TanNormalPressureAngle(spur);
  SetAddendumModification(program, gearAddendumFactor, pinionAddendumFactor, pitch);
  ColorToothCountBoxes(program, true);
  spur.StandardAddendum = addendum;
  spur.StandardDedendum = dedendum;
  spur.NormalCircularThickness = Divide(upi * kStandardThicknessFactor / pitch, spur.CosHelixAngle);
  if (EnlargedPinionTicked(program)) {
    // The gear stays standard; only the pinion is enlarged.
    if (!isGear) addendum += spur.AddendumModification[1];
    dedendum = wholeDepth - addendum;
    spur.ToothThickness[2] = Divide(upi * kStandardThicknessFactor / pitch - spur.Backlash[2], spur.CosHelixAngle);
    spur.ToothThickness[1] = Divide(
        upi * kStandardThicknessFactor / pitch + 2 * spur.AddendumModification[1] * t - spur.Backlash[1],
        spur.CosHelixAngle);
    spur.NormalToothThickness[2] = spur.CosHelixAngle * spur.ToothThickness[2];
    spur.NormalToothThickness[1] = spur.CosHelixAngle * spur.ToothThickness[1];
  } else {
    ComputeModifiedThicknesses(spur, upi);
    addendum *= isGear ? gearAddendumFactor : pinionAddendumFactor;
    dedendum = wholeDepth - addendum;
  }
}

}  // namespace rovindel
