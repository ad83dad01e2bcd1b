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

void ShowToothProportions(Program& program, double pinionAddendumFactor, double gearAddendumFactor,
                          bool outOfTable, double pitch, double& addendum, double& dedendum, double wholeDepth,
                          bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  // Out of table the set keeps standard proportions; only a modification
  // the set already carries moves the addendum.
  if (!outOfTable) SetAddendumModification(program, gearAddendumFactor, pinionAddendumFactor, pitch);
  ColorToothCountBoxes(program, !outOfTable);
  // The form's own standard depths, in or out of its table: a set opened
  // works its members out about them.
  spur.StandardAddendum = addendum;
  spur.StandardDedendum = dedendum;
  spur.NormalCircularThickness = Divide(upi * kStandardThicknessFactor / pitch, spur.CosHelixAngle);
  if (!outOfTable && EnlargedPinionTicked(program)) {
    // The gear stays standard; only the pinion is enlarged.
    if (!isGear) addendum += spur.AddendumModification[1];
    dedendum = wholeDepth - addendum;
    PutMemberThickness(spur, upi, 2, 0);
    PutMemberThickness(spur, upi, 1, spur.AddendumModification[1]);
  } else {
    // The member's depths moved by its modification, as a set opened works
    // them out from the modification it stores.
    ComputeModifiedThicknesses(spur, upi);
    const int i = isGear ? 2 : 1;
    addendum = spur.StandardAddendum + spur.AddendumModification[i];
    dedendum = spur.StandardDedendum - spur.AddendumModification[i];
  }
}

}  // namespace rovindel
