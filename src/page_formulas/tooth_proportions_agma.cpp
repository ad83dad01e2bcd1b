#include "page_formulas/tooth_proportions_agma.h"

#include <array>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/mating_teeth_limits.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_standards.h"
#include "core/tooth_proportions_agma.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/mating_teeth_limits.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "page_formulas/tooth_proportion_finishing.h"
#include "program/program.h"

namespace rovindel {

namespace {

bool FullRadiusHob(const SpurDesign& spur) { return spur.ManufacturingMethod == 2; }

double DedendumAllowance(const Program& program) {
  return program.design.rack.ProportionDedendumAllowance * program.design.units.UnitsPerInch;
}

// "Manual only" for the forms that finish by themselves: the designer's
// modifications widen the teeth and move addendum and dedendum directly.
void FinishManually(Program& program, double pitch, double& addendum, double& dedendum, double& filletRadius,
                    bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const int i = isGear ? 2 : 1;
  ComputeModifiedThicknesses(spur, upi);
  // The standard depths stay in the design: whatever moves a modification
  // later (the information window, the modification window) moves the
  // member's addendum and dedendum about them.
  spur.StandardAddendum = spur.AddendumCoef[i] / pitch * upi;
  spur.StandardDedendum = (spur.AddendumCoef[i] + spur.ClearanceCoef[i]) / pitch * upi + DedendumAllowance(program);
  dedendum = spur.StandardDedendum - spur.AddendumModification[i];
  addendum = spur.StandardAddendum + spur.AddendumModification[i];
  filletRadius = spur.FilletCoeff[i] / pitch * upi;
}

void Finish(Program& program, const ProportionFactors& factors, double pitch, double& addendum, double& dedendum,
            bool isGear) {
  ShowToothProportions(program, factors.pinionAddendum, factors.gearAddendum, factors.outOfTable, pitch, addendum,
                       dedendum, addendum + dedendum, isGear);
}

}  // namespace

void StubInvolute20(Program& program, int16_t, int16_t, double pitch, double& addendum, double& dedendum,
                    double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const int i = isGear ? 2 : 1;
  spur.MinPinionTeeth = 6;
  spur.MinGearTeeth = 6;
  SetProportionCoefficients(spur, 0.8, 0.2, 0.3333333);
  spur.StandardAddendum = 0.8 / pitch * upi;
  addendum = spur.StandardAddendum;
  spur.StandardDedendum = 1.0 / pitch * upi;
  dedendum = spur.StandardDedendum;
  filletRadius = (dedendum - addendum) * 1.3333333;
  // The gear of an enlarged-pinion set stays standard whatever its modification.
  if (!(EnlargedPinionTicked(program) && isGear)) {
    addendum = spur.StandardAddendum + spur.AddendumModification[i];
    dedendum = spur.StandardAddendum + spur.StandardDedendum - addendum;
  }
  ColorToothCountBoxes(program, true);
  CalcToothThickness(program);
  if (spur.StandardAddendum != 0) {
    spur.AddendumModificationCoef[i] = ModificationCoefficient(program, spur.AddendumModification[i]);
    ShowModificationCoefficient(program, spur.AddendumModificationCoef[i]);
  }
}

void CoarsePitch20(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                   double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double clearance = FullRadiusHob(spur) ? 0.335 : 0.25;
  const double fillet = FullRadiusHob(spur) ? 0.428 : 0.3;
  SetProportionCoefficients(spur, 1.0, clearance, fillet);
  // This form lets "Manual only" win over the enlarged-pinion box.
  if (AllowModification(program) == ModificationMode::Manual) {
    FinishManually(program, pitch, addendum, dedendum, filletRadius, isGear);
    return;
  }
  ProportionFactors factors;
  if (EnlargedPinionTicked(program)) {
    spur.MinPinionTeeth = 5;
    spur.MinGearTeeth = 5;
  } else {
    spur.MinPinionTeeth = 10;
    const LongShortChoice choice = CoarsePitch20Factors(n1, n2);
    if (choice.smallestGear) spur.MinGearTeeth = *choice.smallestGear;
    factors = choice.factors;
  }
  addendum = 1 / pitch * upi;
  dedendum = (1.0 + clearance) / pitch * upi + DedendumAllowance(program);
  filletRadius = fillet / pitch * upi;
  Finish(program, factors, pitch, addendum, dedendum, isGear);
}

void CoarsePitch25(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                   double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double clearance = FullRadiusHob(spur) ? 0.257 : 0.25;
  const double fillet = FullRadiusHob(spur) ? 0.3125 : 0.3;
  // Stored, unlike the other forms' habit of leaving them to the last
  // standard, so that the coefficients always describe the lengths below.
  SetProportionCoefficients(spur, 1.0, clearance, fillet);
  ProportionFactors factors;
  if (EnlargedPinionTicked(program)) {
    spur.MinPinionTeeth = 5;
    spur.MinGearTeeth = 5;
  } else if (AllowModification(program) == ModificationMode::Manual) {
    spur.MinPinionTeeth = 5;
    factors = ManualFactors(spur, pitch, upi);
  } else {
    spur.MinPinionTeeth = 5;
    const LongShortChoice choice = CoarsePitch25Factors(n1, n2);
    if (choice.smallestGear) spur.MinGearTeeth = *choice.smallestGear;
    factors = choice.factors;
  }
  addendum = 1 / pitch * upi;
  dedendum = (1.0 + clearance) / pitch * upi;
  filletRadius = fillet / pitch * upi;
  SetAddendumModification(program, factors.gearAddendum, factors.pinionAddendum, pitch);
  Finish(program, factors, pitch, addendum, dedendum, isGear);
}

void FinePitch145(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                  double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double clearance = FullRadiusHob(spur) ? 0.387 : 0.2;
  const double fillet = FullRadiusHob(spur) ? 0.55 : 0.3;
  SetProportionCoefficients(spur, 1.0, clearance, fillet);
  ProportionFactors factors;
  if (EnlargedPinionTicked(program)) {
    spur.MinPinionTeeth = 6;
    spur.MinGearTeeth = 10;
  } else if (AllowModification(program) == ModificationMode::Manual) {
    FinishManually(program, pitch, addendum, dedendum, filletRadius, isGear);
    return;
  } else {
    spur.MinPinionTeeth = MatingTeethLimitA(program, tooth_standard::FinePitch145, n2);
    spur.MinGearTeeth = MatingTeethLimitB(program, tooth_standard::FinePitch145, n1);
    const FinePitch145Choice choice = FinePitch145Factors(n1, n2);
    factors = choice.factors;
    const double x = choice.m / 2;
    spur.AddendumModification[1] = x / pitch * upi;
    spur.AddendumModification[2] = -spur.AddendumModification[1];
    ShowModification(program, spur.AddendumModification[1]);
  }
  addendum = 1 / pitch * upi;
  dedendum = (1.0 + clearance) / pitch * upi + DedendumAllowance(program);
  filletRadius = fillet / pitch * upi;
  Finish(program, factors, pitch, addendum, dedendum, isGear);
}

void FinePitch20(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                 double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double clearance = FullRadiusHob(spur) ? 0.297 : 0.2;
  const double fillet = FullRadiusHob(spur) ? 0.447 : 0.3;
  SetProportionCoefficients(spur, 1.0, clearance, 0.3333333);
  ProportionFactors factors;
  if (EnlargedPinionTicked(program)) {
    spur.MinPinionTeeth = 6;
    spur.MinGearTeeth = 10;
  } else {
    spur.MinPinionTeeth = 5;
    factors = AllowModification(program) == ModificationMode::Manual ? ManualFactors(spur, pitch, upi)
                                                                      : FinePitch20Factors(n1, n2).factors;
  }
  addendum = 1 / pitch * upi;
  dedendum = (1.0 + clearance) / pitch * upi + DedendumAllowance(program);
  filletRadius = fillet / pitch * upi;
  SetAddendumModification(program, factors.gearAddendum, factors.pinionAddendum, pitch);
  Finish(program, factors, pitch, addendum, dedendum, isGear);
}

void FinePitch25(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum, double& dedendum,
                 double& filletRadius, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  const double clearance = FullRadiusHob(spur) ? 0.257 : 0.25;
  const double fillet = FullRadiusHob(spur) ? 0.3125 : 0.3;
  SetProportionCoefficients(spur, 1.0, clearance, fillet);
  spur.MinPinionTeeth = MatingTeethLimitA(program, tooth_standard::FinePitch25, n2);
  spur.MinGearTeeth = MatingTeethLimitB(program, tooth_standard::FinePitch25, n1);
  ProportionFactors factors;
  if (!EnlargedPinionTicked(program)) {
    factors = AllowModification(program) == ModificationMode::Manual ? ManualFactors(spur, pitch, upi)
                                                                      : FinePitch25Factors(n1, n2).factors;
  }
  addendum = 1 / pitch * upi;
  dedendum = (1.0 + clearance) / pitch * upi;
  filletRadius = fillet / pitch * upi;
  SetAddendumModification(program, factors.gearAddendum, factors.pinionAddendum, pitch);
  Finish(program, factors, pitch, addendum, dedendum, isGear);
}

}  // namespace rovindel
