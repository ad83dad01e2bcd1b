#include "page_formulas/internal_gear_proportions.h"

#include <array>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/internal_gear_proportions.h"
#include "core/tooth_proportion_factors.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "program/program.h"

namespace rovindel {

void InternalGearProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum,
                             double& dedendum, double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  spur.MinPinionTeeth = kInternalSmallestPinion;
  spur.MinGearTeeth = kInternalSmallestGear;
  spur.AddendumCoef[2] = kStandardAddendumCoef;
  spur.ClearanceCoef[2] = kStandardDedendumCoef - kStandardAddendumCoef;
  spur.StandardAddendum = Divide(spur.AddendumCoef[2], spur.NormalDiametralPitch) * upi;
  spur.StandardDedendum = (spur.ClearanceCoef[2] + spur.AddendumCoef[2]) / spur.NormalDiametralPitch * upi;
  spur.FilletCoeff[2] = 0.3;
  filletRadius = spur.FilletCoeff[2] / pitch * upi;
  SetProportionCoefficients(spur, spur.AddendumCoef[2], spur.ClearanceCoef[2], spur.FilletCoeff[2]);

  InternalFactors f{};
  if (AllowModification(program) == ModificationMode::Manual) {
    f = InternalManualFactors(Divide(spur.AddendumModification[1] * pitch, upi),
                              Divide(spur.AddendumModification[2] * pitch, upi), TanPressureAngle(spur));
  } else {
    f = InternalAutomaticFactors(n1, n2);
    ColorToothCountBoxes(program, !f.outOfTable);
  }
  SetAddendumModification(program, f.gearAddendum, f.pinionAddendum, pitch);

  const auto scaled = [upi](float factor) { return static_cast<float>(factor * upi); };
  const double tp = scaled(f.pinionThickness) / pitch;
  const double tg = scaled(f.gearThickness) / pitch;
  spur.ToothThickness[2] = Divide(tg - spur.Backlash[2], spur.CosHelixAngle);
  spur.ToothThickness[1] = Divide(tp - spur.Backlash[1], spur.CosHelixAngle);
  spur.NormalToothThickness[2] = tg - spur.Backlash[2];
  spur.NormalToothThickness[1] = tp - spur.Backlash[1];
  addendum = scaled(isGear ? f.gearAddendum : f.pinionAddendum) / pitch;
  dedendum = scaled(isGear ? f.gearDedendum : f.pinionDedendum) / pitch;
}

}  // namespace rovindel
