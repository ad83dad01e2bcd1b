#include "page_formulas/tooth_proportions_din_jis.h"

#include "core/checked_arithmetic.h"
#include "core/spur_formulas.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "core/tooth_proportion_factors.h"
#include "program/program.h"

namespace rovindel {

namespace {

// Both forms round the root with 0.375 of a module, one and a half times
// the clearance of their 1.25-module dedendum.
constexpr double kFilletCoef = 0.375;
constexpr double kFilletPerClearance = 1.5;

void SetMetricCoefficients(SpurDesign& spur, float dedendumCoef) {
  SetProportionCoefficients(spur, 1.0, dedendumCoef - 1.0, kFilletCoef);
}

void AddModification(const Program& program, double& addendum, double& dedendum, double wholeDepth, bool isGear) {
  addendum += program.design.spur.AddendumModification[isGear ? 2 : 1];
  dedendum = wholeDepth - addendum;
}

void StoreNormalCircularThickness(Program& program, double pitch) {
  SpurDesign& spur = program.design.spur;
  spur.NormalCircularThickness =
      Divide(program.design.units.UnitsPerInch * kStandardThicknessFactor / pitch, spur.CosHelixAngle);
}

}  // namespace

void DIN867Proportions(Program& program, int16_t, int16_t, double pitch, double& addendum, double& dedendum,
                       double& filletRadius, float dedendumCoef, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  spur.MinPinionTeeth = 6;
  SetMetricCoefficients(spur, dedendumCoef);
  spur.StandardAddendum = Divide(1, spur.NormalDiametralPitch) * upi;
  spur.StandardDedendum = Divide(dedendumCoef, spur.NormalDiametralPitch) * upi;
  addendum = spur.StandardAddendum;
  dedendum = spur.StandardDedendum;
  const double wholeDepth = addendum + dedendum;
  filletRadius = (dedendum - addendum) * kFilletPerClearance;
  CalcToothThickness(program);
  AddModification(program, addendum, dedendum, wholeDepth, isGear);
  ColorToothCountBoxes(program, true);
  StoreNormalCircularThickness(program, pitch);
}

void JISProportions(Program& program, int16_t, int16_t, double pitch, double& addendum, double& dedendum,
                    double& filletRadius, float dedendumCoef, bool isGear) {
  SpurDesign& spur = program.design.spur;
  const double upi = program.design.units.UnitsPerInch;
  spur.MinPinionTeeth = 7;
  // JIS measures the module in the transverse plane, so a helical set's
  // teeth are deeper than DIN's by 1 / cos(helix).
  addendum = Divide(1, spur.DiametralPitch) * upi;
  dedendum = Divide(dedendumCoef, spur.DiametralPitch) * upi;
  spur.StandardAddendum = addendum;
  spur.StandardDedendum = dedendum;
  const double wholeDepth = addendum + dedendum;
  filletRadius = (dedendum - addendum) * kFilletPerClearance;
  SetMetricCoefficients(spur, dedendumCoef);
  ColorToothCountBoxes(program, true);
  CalcToothThickness(program);
  AddModification(program, addendum, dedendum, wholeDepth, isGear);
  StoreNormalCircularThickness(program, pitch);
}

}  // namespace rovindel
