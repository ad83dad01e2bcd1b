// The current display length unit, chosen by the index of the Units menu
// (0 mm, 1 cm, 2 m, 3 in, 4 and 5 ft) and kept in the setting "RV Units".
#pragma once

#include <cstdint>

#include "records/unit_system.h"

namespace rovindel {

inline constexpr double kMillimetresPerInch = 25.4;

// The unit of a Units-menu index. An index outside 0 to 5 (a damaged
// setting) gives millimetres, the unit of a missing setting, so that no
// length is ever divided by an unset factor.
UnitSystem UnitSystemForIndex(int32_t index);

}  // namespace rovindel
