#include "core/tooth_proportion_selection.h"

#include <array>
#include <string>

#include "core/internal_gear_proportions.h"
#include "core/tooth_proportion_standards.h"
#include "core/tooth_proportions_agma.h"
#include "core/tooth_proportions_british.h"
#include "core/tooth_proportions_pgt.h"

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



}  // namespace

std::optional<ProportionRoutine> ProportionRoutineNamed(std::string_view name) {
  for (const StandardName& standard : kStandardNames) {
    if (standard.name == name) return standard.routine;
  }
  return std::nullopt;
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

}  // namespace rovindel
