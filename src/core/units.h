// The current display length unit, chosen by the index of the Units menu
// (0 mm, 1 cm, 2 m, 3 in, 4 and 5 ft) and kept in the setting "RV Units".
#pragma once

#include <cstdint>
#include <string_view>

#include "records/unit_system.h"

namespace rovindel {

inline constexpr double kMillimetresPerInch = 25.4;

// The unit of a Units-menu index. An index outside 0 to 5 (a damaged
// setting) gives millimetres, the unit of a missing setting, so that no
// length is ever divided by an unset factor.
UnitSystem UnitSystemForIndex(int32_t index);

// The place of a unit text ("mm", "cm", "m ", "in", "ft") in the order of
// the Units menu, 0 to 4; -1 for any other text.
int UnitPosition(std::string_view unit);

// A length given in another unit, by one multiplication or one division by
// the units' ratio as it is written (x 25.4 from inches to millimetres, /
// 25.4 back, never x 1/25.4; into feet x the foot's units per inch, as the
// formulas scale an inch value), the same on every path a length takes between
// two units: a value typed in the other unit, a design changed to another
// unit, a table of standard sizes held in inches. Units by UnitPosition; a
// length of an unknown unit is left as it is.
double ConvertLength(double value, int from, int to);
double ConvertLength(double value, const UnitSystem& from, const UnitSystem& to);

}  // namespace rovindel
