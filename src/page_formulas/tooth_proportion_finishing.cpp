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
  ComputeModifiedThicknesses(spur, upi);
  spur.StandardAddendum = Divide(1, spur.NormalDiametralPitch) * upi;
  const double dedendumCoef = spur.ManufacturingMethod == 2 ? 1.335 : 1.25;
  spur.StandardDedendum = dedendumCoef / pitch * upi + program.design.rack.ProportionDedendumAllowance * upi;
}

}  // namespace

void ShowToothProportions(Program& program, double pinionAddendumFactor, double gearAddendumFactor,
                          bool outOfTable, double pitch, double& addendum, double& dedendum, double wholeDepth,
                          bool isGear) {
  if (outOfTable) {
    FinishOutOfTable(program, pitch, addendum, dedendum, wholeDepth, isGear);
    return;
  }
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  SetAddendumModification(program, gearAddendumFactor, pinionAddendumFactor, pitch);
  ColorToothCountBoxes(program, true);
  spur.StandardAddendum = addendum;
  spur.StandardDedendum = dedendum;
  spur.NormalCircularThickness = Divide(upi * kStandardThicknessFactor / pitch, spur.CosHelixAngle);
  if (EnlargedPinionTicked(program)) {
    // The gear stays standard; only the pinion is enlarged.
    if (!isGear) addendum += spur.AddendumModification[1];
    dedendum = wholeDepth - addendum;
    PutMemberThickness(spur, upi, 2, 0);
    PutMemberThickness(spur, upi, 1, spur.AddendumModification[1]);
  } else {
    ComputeModifiedThicknesses(spur, upi);
    addendum *= isGear ? gearAddendumFactor : pinionAddendumFactor;
    dedendum = wholeDepth - addendum;
  }
}

}  // namespace rovindel
