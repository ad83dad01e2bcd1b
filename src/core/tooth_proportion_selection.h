// The two entry points that turn a tooth-proportion standard into a member's
// addendum, dedendum and root fillet radius: the spur and helical set's,
// which follows the standard named in the spur page's list, and the worm
// set's, which takes its proportions from a fixed table by standard.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rovindel {

// The routine a standard's name selects. Names compare exactly, letter case
// and blanks included.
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
std::optional<ProportionRoutine> ProportionRoutineNamed(std::string_view name);

// The worm set's addendum, dedendum and fillet radius, in the unit of
// unitsPerInch, by the standard's index (3 to 9); none for another index.
struct WormProportions {
  double addendum;
  double dedendum;
  double filletRadius;
};
std::optional<WormProportions> WormToothProportions(int16_t standard, double pitch, double unitsPerInch);

}  // namespace rovindel
