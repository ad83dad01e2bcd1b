// The change of the display length unit: every length of the design record,
// of every kind, rescaled by the ratio of the units. The pages recompute
// what they derive once the rescaled design is in force; what they do not
// (a typed special chain, a pulley's loaded section, a stored mounting) is
// then already in the new unit.
#pragma once

#include "records/design_record.h"
#include "records/unit_system.h"

namespace rovindel {

// Converts every length held in the display unit once, from one unit to the
// other by the same path a typed length takes (ConvertLength). Angles,
// counts, coefficients, pitches, selectors and the values a record keeps in
// a fixed unit (the key sizes and the rack's dedendum allowance in inches,
// the spline module in millimetres) stay. A length that the conversion carries
// past what a double holds is error 6, and then the design is left partly
// rescaled: callers convert a copy.
void RescaleDesignLengths(DesignRecord& design, const UnitSystem& from, const UnitSystem& to);

}  // namespace rovindel
