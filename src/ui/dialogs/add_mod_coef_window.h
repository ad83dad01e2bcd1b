// The addendum modification window frmAddModCoef: the conventional and
// recommended limits of the coefficient sum of a spur or helical pair, the
// split of a chosen sum between pinion and gear, and its write-back into
// the design.
#pragma once

#include <cstdint>

#include "program/program.h"

namespace rovindel {

// Opens the window modal; the metric tooth standards need millimetres.
void CheckMetricToothProportions(Program& program);

// The window's public procedures.
void SetLimits(Program& program);
void SetCoefficients(Program& program);

// The colours of a sum outside the recommended and the conventional limits.
inline constexpr int32_t kSumOutsideRecommended = 0xC0FFFF;
inline constexpr int32_t kSumOutsideConventional = 0xFFFF80;

}  // namespace rovindel
