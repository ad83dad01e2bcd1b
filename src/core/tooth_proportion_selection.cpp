/*
 * Turns a stored standard number into tooth proportions in two independent ways. For a spur set it
 * only names the routine to run, by searching a table; for a worm set it computes the lengths
 * directly from the pitch. Both return nothing for a number they do not cover, so callers must
 * test the result.
 */
#include "core/tooth_proportion_selection.h"

#include <array>

#include "core/internal_gear_proportions.h"
#include "core/tooth_proportion_standards.h"
#include "core/tooth_proportions_agma.h"
#include "core/tooth_proportions_british.h"
#include "core/tooth_proportions_pgt.h"

namespace rovindel {

namespace {

struct StandardRoutine {
  int16_t standard;
  ProportionRoutine routine;
};

// The routine of each standard the spur set may hold.
constexpr std::array<StandardRoutine, 14> kStandardRoutines{{
    {tooth_standard::StubInvolute20, ProportionRoutine::StubInvolute20},
    {tooth_standard::CoarsePitch20, ProportionRoutine::CoarsePitch20},
    {tooth_standard::CoarsePitch25, ProportionRoutine::CoarsePitch25},
    {tooth_standard::FinePitch145, ProportionRoutine::FinePitch145},
    {tooth_standard::FinePitch20, ProportionRoutine::FinePitch20},
    {tooth_standard::FinePitch25, ProportionRoutine::FinePitch25},
    {tooth_standard::Din867, ProportionRoutine::Din867},
    {tooth_standard::Pgt1, ProportionRoutine::Pgt1},
    {tooth_standard::Pgt2, ProportionRoutine::Pgt2},
    {tooth_standard::Pgt3, ProportionRoutine::Pgt3},
    {tooth_standard::Pgt4, ProportionRoutine::Pgt4},
    {tooth_standard::BritishA1, ProportionRoutine::BritishA1},
    {tooth_standard::BritishA2, ProportionRoutine::BritishA2},
    {tooth_standard::Jis, ProportionRoutine::Jis},
}};

}  // namespace

std::optional<ProportionRoutine> ProportionRoutineOf(int16_t standard) {
  for (const StandardRoutine& row : kStandardRoutines) {
    if (row.standard == standard) return row.routine;
  }
  // NoStandard has no row, so it ends here like an unknown number.
  return std::nullopt;
}

std::optional<WormProportions> WormToothProportions(int16_t standard, double pitch, double unitsPerInch) {
  namespace ts = tooth_standard;
  switch (standard) {
    case ts::StubInvolute20: {
      // Pitch is a divisor and must not be zero. At pitch 10 in inches this gives addendum 0.08,
      // dedendum 0.1 and a fillet of about 0.0267, four thirds of the clearance.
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
      // The 0.002 is in inches, so it is added before the unit conversion. At pitch 20 and 25.4
      // units per inch, 0.062 becomes 1.5748.
      const double dedendum = (1.2 / pitch + 0.002) * unitsPerInch;
      return WormProportions{addendum, dedendum, (dedendum - addendum) * 1.33333333};
    }
    default:
      // Spur standards numbered above Din867 also end here, although ProportionRoutineOf knows
      // them.
      return std::nullopt;
  }
}

}  // namespace rovindel
