#include "page_formulas/tooth_proportion_selection.h"

#include <array>

#include "core/internal_gear_proportions.h"
#include "core/tooth_proportion_selection.h"
#include "core/tooth_proportion_standards.h"
#include "core/tooth_proportions_agma.h"
#include "core/tooth_proportions_british.h"
#include "core/tooth_proportions_pgt.h"
#include "page_formulas/internal_gear_proportions.h"
#include "page_formulas/tooth_proportion_controls.h"
#include "page_formulas/tooth_proportions_agma.h"
#include "page_formulas/tooth_proportions_british.h"
#include "page_formulas/tooth_proportions_din_jis.h"
#include "page_formulas/tooth_proportions_pgt.h"
#include "program/program.h"

namespace rovindel {

namespace {

constexpr int16_t kDiametralOrModule = 1;

// Both metric forms have a dedendum of 1.25 modules.
constexpr float kMetricDedendumCoef = 1.25f;

}  // namespace

void SetToothProportions(Program& program, int16_t, double, int16_t, double pitch, double& addendum,
                         double& dedendum, double& filletRadius, bool isGear) {
  if (pitch == 0) return;
  if (!SpurSetDesigned(program)) return;
  // A non-standard pitch or a company standard keeps the designer's own lengths.
  if (program.design.spur.PitchOption > kDiametralOrModule) return;

  // The design's standard, which the list shows: never a text the list
  // holds for a moment.
  const std::optional<ProportionRoutine> routine = ProportionRoutineOf(program.design.spur.intToothProportions);
  if (!routine) return;
  const int16_t n1 = program.design.spur.NumberOfTeeth[1];
  const int16_t n2 = program.design.spur.NumberOfTeeth[2];
  double& a = addendum;
  double& d = dedendum;
  double& f = filletRadius;
  switch (*routine) {
    case ProportionRoutine::StubInvolute20:
      return StubInvolute20(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::CoarsePitch20:
      if (InternalSetTicked(program)) return InternalGearProportions(program, n1, n2, pitch, a, d, f, isGear);
      return CoarsePitch20(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::CoarsePitch25:
      return CoarsePitch25(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::FinePitch145:
      return FinePitch145(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::FinePitch20:
      if (InternalSetTicked(program)) return InternalGearProportions(program, n1, n2, pitch, a, d, f, isGear);
      return FinePitch20(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::FinePitch25:
      return FinePitch25(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::Din867:
      return DIN867Proportions(program, n1, n2, pitch, a, d, f, kMetricDedendumCoef, isGear);
    case ProportionRoutine::Pgt1:
      return PGT1Proportions(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::Pgt2:
      return PGT2Proportions(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::Pgt3:
      return PGT3Proportions(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::Pgt4:
      return PGT4Proportions(program, n1, n2, pitch, a, d, f, isGear);
    case ProportionRoutine::BritishA1:
      return BritishStandardProportions(program, n1, n2, pitch, a, d, f, "A1", isGear);
    case ProportionRoutine::BritishA2:
      return BritishStandardProportions(program, n1, n2, pitch, a, d, f, "A2", isGear);
    case ProportionRoutine::Jis:
      return JISProportions(program, n1, n2, pitch, a, d, f, kMetricDedendumCoef, isGear);
  }
}

void DefaultToothProportions(const Program& program, int16_t, double, int16_t standard, double pitch,
                             double& addendum, double& dedendum, double& filletRadius, int16_t) {
  if (pitch == 0) return;
  const std::optional<WormProportions> proportions =
      WormToothProportions(standard, pitch, program.design.units.UnitsPerInch);
  if (!proportions) return;
  addendum = proportions->addendum;
  dedendum = proportions->dedendum;
  filletRadius = proportions->filletRadius;
}

void MemberProportions(Program& program, int member) {
  SpurDesign& s = program.design.spur;
  SetToothProportions(program, s.NumberOfTeeth[member], s.PitchDiameter[member], s.intToothProportions,
                      s.NormalDiametralPitch, s.Addendum[member], s.Dedendum[member], s.FilletRadius[member],
                      member == 2);
}

}  // namespace rovindel
