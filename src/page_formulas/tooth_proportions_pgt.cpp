#include "page_formulas/tooth_proportions_pgt.h"

#include <array>
#include <cmath>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/mating_teeth_limits.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_factors.h"
#include "core/tooth_proportions_pgt.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/mating_teeth_limits.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

namespace {

void PgtProportions(Program& program, int form, int16_t n1, int16_t n2, double pitch, double& addendum,
                    double& dedendum, double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const PgtForm& f = PgtFormData(form);
  const double upi = program.design.units.UnitsPerInch;
  const int i = isGear ? 2 : 1;
  if (form == 4) {
    spur.MinGearTeeth = MatingTeethLimitB(program, spur.intToothProportions, n1);
    spur.MinPinionTeeth = MatingTeethLimitA(program, spur.intToothProportions, n2);
  } else {
    spur.MinPinionTeeth = 6;
  }
  SetProportionCoefficients(spur, f.addendumCoef, f.clearanceCoef, f.filletCoef);
  spur.StandardAddendum = f.addendumCoef / pitch * upi;
  spur.StandardDedendum = f.dedendumCoef / pitch * upi;
  spur.NormalCircularThickness = Divide(upi * kStandardThicknessFactor / pitch, spur.CosHelixAngle);
  filletRadius = spur.FilletCoeff[2] / pitch * upi;

  if (AllowModification(program) == ModificationMode::Automatic) {
    const PgtAutomatic choice = PgtAutomaticFactors(f, n1);
    spur.MinGearTeeth = choice.smallestGear;
    ColorToothCountBoxes(program, true);
    SetAddendumModification(program, choice.gearAddendum, choice.pinionAddendum, pitch);
  }
  // The thickness rule and the modification it stands for are one: the
  // teeth, addendum and dedendum follow from the modification about the
  // form's standard depths, which stay in the design, as they do when the
  // set is opened.
  ComputeModifiedThicknesses(spur, upi);
  dedendum = spur.StandardDedendum - spur.AddendumModification[i];
  addendum = spur.StandardAddendum + spur.AddendumModification[i];
}

}  // namespace

void PGT1Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear) {
  PgtProportions(program, 1, n1, n2, pitch, addendum, dedendum, filletRadius, isGear);
}

void PGT2Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear) {
  PgtProportions(program, 2, n1, n2, pitch, addendum, dedendum, filletRadius, isGear);
}

void PGT3Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear) {
  PgtProportions(program, 3, n1, n2, pitch, addendum, dedendum, filletRadius, isGear);
}

void PGT4Proportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                     double& filletRadius, bool isGear) {
  PgtProportions(program, 4, n1, n2, pitch, addendum, dedendum, filletRadius, isGear);
}

}  // namespace rovindel
