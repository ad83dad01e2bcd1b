#include "core/tooth_proportion_selection.h"

#include <array>
#include <string>

#include "core/internal_gear_proportions.h"
#include "core/tooth_proportion_controls.h"
#include "core/tooth_proportion_standards.h"
#include "core/tooth_proportions_agma.h"
#include "core/tooth_proportions_british.h"
#include "core/tooth_proportions_din_jis.h"
#include "core/tooth_proportions_pgt.h"
#include "program/program.h"

namespace rovindel {

namespace {

struct StandardName {
  std::string_view name;
  ProportionRoutine routine;
};

// The names the spur page's tooth-proportion list offers, in the order they
// are tried.
constexpr std::array<StandardName, 14> kStandardNames{{
    {"Stub Involute 20 deg", ProportionRoutine::StubInvolute20},
    {"Coarse Pitch Involute 20 deg", ProportionRoutine::CoarsePitch20},
    {"Coarse Pitch Involute 25 deg", ProportionRoutine::CoarsePitch25},
    {"Fine Pitch Involute 14.5 deg", ProportionRoutine::FinePitch145},
    {"Fine Pitch Involute 20 deg", ProportionRoutine::FinePitch20},
    {"Fine Pitch Involute 25 deg", ProportionRoutine::FinePitch25},
    {"DIN-867", ProportionRoutine::Din867},
    {"PGT-1 Tooth Form", ProportionRoutine::Pgt1},
    {"PGT-2 Tooth Form", ProportionRoutine::Pgt2},
    {"PGT-3 Tooth Form", ProportionRoutine::Pgt3},
    {"PGT-4 Tooth Form", ProportionRoutine::Pgt4},
    {"British Standard Class A1", ProportionRoutine::BritishA1},
    {"British Standard Class A2, B, and C", ProportionRoutine::BritishA2},
    {"JIS B 1701 - 1973", ProportionRoutine::Jis},
}};

// Both metric forms have a dedendum of 1.25 modules.
constexpr float kMetricDedendumCoef = 1.25f;

constexpr int16_t kDiametralOrModule = 1;

}  // namespace

std::optional<ProportionRoutine> ProportionRoutineNamed(std::string_view name) {
  for (const StandardName& standard : kStandardNames) {
    if (standard.name == name) return standard.routine;
  }
  return std::nullopt;
}

void SetToothProportions(Program& program, int16_t, double, int16_t, double pitch, double& addendum,
                         double& dedendum, double& filletRadius, bool isGear) {
  if (pitch == 0) return;
  if (!SpurPageShown(program)) return;
  // A non-standard pitch or a company standard keeps the designer's own lengths.
  if (program.design.spur.PitchOption > kDiametralOrModule) return;

  const std::string name = program.main.cmbToothProportions.Text();
  const std::optional<ProportionRoutine> routine = ProportionRoutineNamed(name);
  if (!routine) {
    if (!name.empty()) ReportUnknownStandard(program, name);
    return;
  }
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

std::optional<WormProportions> WormToothProportions(int16_t standard, double pitch, double unitsPerInch) {
  namespace ts = tooth_standard;
  switch (standard) {
    case ts::StubInvolute20: {
      const double addendum = 0.8 / pitch * unitsPerInch;
      const double dedendum = 1.0 / pitch * unitsPerInch;
      return WormProportions{addendum, dedendum, (dedendum - addendum) * 1.3333333};
    }
    case ts::CoarsePitch20:
    case ts::CoarsePitch25:
    case ts::Din867:
      return WormProportions{1 / pitch * unitsPerInch, 1.25 / pitch * unitsPerInch, 0.3 / pitch * unitsPerInch};
    case ts::FinePitch145:
    case ts::FinePitch20:
    case ts::FinePitch25: {
      const double addendum = 1 / pitch * unitsPerInch;
      const double dedendum = (1.2 / pitch + 0.002) * unitsPerInch;
      return WormProportions{addendum, dedendum, (dedendum - addendum) * 1.33333333};
    }
    default:
      return std::nullopt;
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

}  // namespace rovindel
