#include "page_formulas/internal_gear_proportions.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/internal_gear_proportions.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_selection.h"
#include "core/tooth_proportion_factors.h"
#include "page_formulas/addendum_modification.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "program/program.h"

namespace rovindel {

namespace {

// A factor of the table in the current unit.
double Scaled(float factor, double upi) { return factor * upi; }

// The tooth lengths of the factors at the pitch the routine was given, before
// backlash, as the normal plane holds them.
void StoreInternalThicknesses(SpurDesign& spur, const InternalFactors& f, double pitch, double upi) {
  StoreToothThicknesses(spur, Scaled(f.gearThickness, upi) / pitch, Scaled(f.pinionThickness, upi) / pitch);
}

bool InternalFormChosen(const Program& program) {
  const std::optional<ProportionRoutine> routine = ProportionRoutineOf(program.design.spur.intToothProportions);
  return routine == ProportionRoutine::CoarsePitch20 || routine == ProportionRoutine::FinePitch20;
}

// Whether the set carries the modifications the table's addenda give its
// tooth counts, the pinion's addendum factor less one and the ring's the
// negative.
bool ModificationsAreTheTables(const Program& program, const InternalFactors& table) {
  const double x = table.pinionAddendum - kStandardAddendumCoef;
  return ModificationsAreTheStandards(program, x, -x);
}

// The table's factors where they shape the set: its tooth counts lie in the
// table and its modifications are the table's. Under the automatic option
// the proportions put the table's in; a set opened or made with others keeps
// the thicknesses its own give, whatever the option in force.
std::optional<InternalFactors> TableInForce(const Program& program) {
  const SpurDesign& spur = program.design.spur;
  const InternalFactors table = InternalAutomaticFactors(spur.NumberOfTeeth[1], spur.NumberOfTeeth[2]);
  if (table.outOfTable || !ModificationsAreTheTables(program, table)) return std::nullopt;
  return table;
}

}  // namespace

bool TakeInternalTableThicknesses(Program& program) {
  SpurDesign& spur = program.design.spur;
  if (spur.PitchOption > 1 || !SpurSetDesigned(program) || !InternalSetTicked(program) || !InternalFormChosen(program))
    return false;
  const std::optional<InternalFactors> table = TableInForce(program);
  const double pitch = spur.NormalDiametralPitch;
  if (!table || pitch == 0) return false;
  StoreInternalThicknesses(spur, *table, pitch, program.design.units.UnitsPerInch);
  return true;
}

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
    const std::optional<InternalFactors> table = TableInForce(program);
    f = table ? *table
              : InternalManualFactors(Divide(spur.AddendumModification[1] * pitch, upi),
                                      Divide(spur.AddendumModification[2] * pitch, upi), TanNormalPressureAngle(spur));
  } else {
    f = InternalAutomaticFactors(n1, n2);
    ColorToothCountBoxes(program, !f.outOfTable);
  }
  SetAddendumModification(program, f.gearAddendum, f.pinionAddendum, pitch);

  StoreInternalThicknesses(spur, f, pitch, upi);
  addendum = Scaled(isGear ? f.gearAddendum : f.pinionAddendum, upi) / pitch;
  dedendum = Scaled(isGear ? f.gearDedendum : f.pinionDedendum, upi) / pitch;
}

}  // namespace rovindel
