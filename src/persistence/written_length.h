// A length a design file writes beside a value it follows from: whether its
// text shows that value to the precision it is written with, and a length
// written in the file's unit for the refusal that names it.
#pragma once

#include <string>

#include "persistence/design_value_check.h"

namespace rovindel {

// Whether the field's text is the length `inches` written to its own
// decimals in its own unit: within half a unit of its last decimal and a
// hundred-thousandth of the length more, by which the page's rounded
// constants (a belt pitch over pi to six digits) and single-precision
// tables stray before the text is rounded. A length the design holds in
// full is written to no fewer than `leastDecimals`, the page's, and is held
// to them where its text gives fewer.
bool ShowsLength(const DesignField& field, double inches, int leastDecimals = 0);

// The length to four decimals in the unit of the field's text: 3.35475 in
// beside "3.352in" reads "3.3548in", beside "77.16mm" it reads "85.2107mm".
std::string LengthLike(double inches, const DesignField& like);

}  // namespace rovindel
