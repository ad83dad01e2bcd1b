/*
 * Shared arithmetic for tooth proportions, working on a spur set whose arrays hold the pinion at
 * index 1 and the gear at index 2. Thickness lengths are taken in the normal plane, and the helix
 * cosine carries them to the transverse plane.
 */
#include "core/tooth_proportion_factors.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"

namespace rovindel {

double TanNormalPressureAngle(const SpurDesign& spur) {
  return std::tan(spur.PressureAngle * kRadiansPerDegree) * spur.CosHelixAngle;
}

void SetProportionCoefficients(SpurDesign& spur, double addendumCoef, double clearanceCoef, double filletCoef) {
  spur.AddendumCoef[2] = addendumCoef;
  spur.ClearanceCoef[2] = clearanceCoef;
  spur.FilletCoeff[2] = filletCoef;
  spur.AddendumCoef[1] = spur.AddendumCoef[2];
  spur.ClearanceCoef[1] = spur.ClearanceCoef[2];
  spur.FilletCoeff[1] = spur.FilletCoeff[2];
}

void StoreToothThicknesses(SpurDesign& spur, double gearLength, double pinionLength) {
  // The normal length less backlash is divided by the helix cosine: 0.157 less 0.002 at cosine
  // 0.866 stores about 0.179.
  spur.ToothThickness[2] = Divide(gearLength - spur.Backlash[2], spur.CosHelixAngle);
  spur.ToothThickness[1] = Divide(pinionLength - spur.Backlash[1], spur.CosHelixAngle);
  spur.NormalToothThickness[2] = gearLength - spur.Backlash[2];
  spur.NormalToothThickness[1] = pinionLength - spur.Backlash[1];
}

ProportionFactors ManualFactors(const SpurDesign& spur, double pitch, double unitsPerInch) {
  const double t = TanNormalPressureAngle(spur);
  // Multiplying by pitch and dividing by unitsPerInch makes the modification dimensionless: 1.27
  // at pitch 10 and 25.4 units per inch gives 0.5, so an addendum factor of 1.5.
  const double x1 = Divide(spur.AddendumModification[1] * pitch, unitsPerInch);
  const double x2 = Divide(spur.AddendumModification[2] * pitch, unitsPerInch);
  ProportionFactors factors;
  factors.pinionAddendum = x1 + 1;
  factors.gearAddendum = x2 + 1;
  factors.pinionThickness = kPi / 2 + 2 * t * x1;
  factors.gearThickness = kPi / 2 + 2 * t * x2;
  return factors;
}

}  // namespace rovindel
