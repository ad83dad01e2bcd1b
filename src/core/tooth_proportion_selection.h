// The two entry points that turn a tooth-proportion standard into a member's
// addendum, dedendum and root fillet radius: the spur and helical set's,
// which follows the standard the design holds, and the worm set's, which
// takes its proportions from a fixed table by standard.
#pragma once

#include <cstdint>
#include <optional>

namespace rovindel {

// The routine of the standard a spur set holds (`intToothProportions`).
enum class ProportionRoutine {
  StubInvolute20,
  CoarsePitch20,
  CoarsePitch25,
  FinePitch145,
  FinePitch20,
  FinePitch25,
  Din867,
  Pgt1,
  Pgt2,
  Pgt3,
  Pgt4,
  BritishA1,
  BritishA2,
  Jis,
};
std::optional<ProportionRoutine> ProportionRoutineOf(int16_t standard);

// The worm set's addendum, dedendum and fillet radius, in the unit of
// unitsPerInch, by the standard's index (3 to 9); none for another index.
struct WormProportions {
  double addendum;
  double dedendum;
  double filletRadius;
};
std::optional<WormProportions> WormToothProportions(int16_t standard, double pitch, double unitsPerInch);

}  // namespace rovindel
