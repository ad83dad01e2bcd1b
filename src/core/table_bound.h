// A length compared with a bound of a table of standard sizes (key widths by
// bore, groove angles by pitch diameter, tolerances by length). The tables
// hold their bounds in one unit and the design its lengths in another, so
// the same length arrives worked out by other divisions and
// multiplications: a 12 mm bore read back from its inch text is
// 12.000000000000002 mm, and 11.1125 mm divided by 25.4 is
// 0.43750000000000006 in. A length within the last few digits of a double
// of the bound is on it, so a designer of either unit gets the same row.
#pragma once

#include <cmath>

namespace rovindel {

// How far a length on a bound may stray from it, relative to the bound: a
// few dozen steps of a double's last digit, room for a chain of unit changes
// and for a length written to fifteen digits by earlier versions, and far
// below any size a part is made to.
inline constexpr double kBoundSlack = 1e-14;

// Whether the length is at most the bound: below it, or on it.
inline bool AtMostBound(double length, double bound) { return length <= bound + kBoundSlack * std::abs(bound); }
// Whether the length is past the bound, not on it.
inline bool PastBound(double length, double bound) { return !AtMostBound(length, bound); }

// Whether two values are one to the last few digits of a double: one
// worked out again from the other by a division and its multiplication.
inline bool SameToTheLastDigits(double a, double b) { return std::abs(a - b) <= kBoundSlack * std::abs(b); }

}  // namespace rovindel
