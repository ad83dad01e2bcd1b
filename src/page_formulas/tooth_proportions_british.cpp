#include "page_formulas/tooth_proportions_british.h"

#include <array>
#include <cmath>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_factors.h"
#include "core/tooth_proportions_british.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

void BritishStandardProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum,
                                double& dedendum, double& filletRadius, std::string_view classText, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double pn = spur.NormalDiametralPitch;
  const int i = isGear ? 2 : 1;
  spur.MinPinionTeeth = 6;
  spur.AddendumCoef[2] = 1.0;
  addendum = Divide(1, pn) * upi;
  if (classText == "A1") {
    spur.ClearanceCoef[2] = 0.439818;
    spur.FilletCoeff[2] = 0.29469;
  } else {
    spur.ClearanceCoef[2] = 0.25;
    spur.FilletCoeff[2] = 0.39;
  }
  dedendum = (1.0 + spur.ClearanceCoef[2]) / pn * upi;
  filletRadius = spur.FilletCoeff[2] * addendum;
  SetProportionCoefficients(spur, spur.AddendumCoef[2], spur.ClearanceCoef[2], spur.FilletCoeff[2]);
  spur.StandardAddendum = addendum;
  spur.StandardDedendum = dedendum;
  spur.CenterDistanceExtension = 0;
  const double wholeDepth = addendum + dedendum;

  const BritishStandardShifts shifts = BritishStandardShiftsFor(n1, n2, spur.HelixAngle, InternalSetTicked(program));
  // A set whose modifications are the standard's own shifts is the
  // standard's, its pinion's tip eased, however it came to hold them.
  if (AllowModification(program) == ModificationMode::Manual &&
      !ModificationsAreTheStandards(program, shifts.x1, shifts.x2)) {
    ComputeModifiedThicknesses(spur, upi);
    dedendum = spur.StandardDedendum - spur.AddendumModification[i];
    addendum += spur.AddendumModification[i];
    return;
  }

  if (shifts.extension) spur.CenterDistanceExtension = *shifts.extension / pn * upi;
  addendum = ((isGear ? shifts.x2 : shifts.x1) + 1) / pn * upi;
  dedendum = wholeDepth - addendum;
  spur.NormalCircularThickness = Divide(kPi / 2 * upi / pitch, spur.CosHelixAngle);

  // Both members' own shifts on every call, so the gear's call and the
  // pinion's leave the same pair, each member as thick as its own shift makes it.
  spur.AddendumModification[1] = shifts.x1 / pn * upi;
  spur.AddendumModification[2] = shifts.x2 / pn * upi;
  if (spur.StandardAddendum != 0) {
    spur.AddendumModificationCoef[2] = ModificationCoefficient(program, spur.AddendumModification[2]);
    spur.AddendumModificationCoef[1] = ModificationCoefficient(program, spur.AddendumModification[1]);
  }
  // A design being read is shown once it is whole.
  if (!spur.blnReadingDesign) ShowActiveModification(program);
  ComputeModifiedThicknesses(spur, upi);

  // A pinion below 17 virtual teeth has its tip eased against interference
  // with the gear's root; the root stays where it was.
  const double zv1 = n1 * std::pow(Sec(spur.HelixAngle), 3);
  if (!isGear && zv1 < 17) {
    const double easing = (17 - zv1) * 0.04 / pn * upi;
    addendum -= easing / 2;
  }
}

}  // namespace rovindel
