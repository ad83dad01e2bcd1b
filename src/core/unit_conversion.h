// The change of the display length unit: every length of the design that the
// pages do not compute again from their inputs, rescaled by the ratio of the
// units. The pages recompute the rest once the rescaled design is in force.
#pragma once

#include "records/design_record.h"
#include "records/unit_system.h"

namespace rovindel {

// New units per metre over old units per metre: 25.4 from inches to
// millimetres, 12 from feet to inches.
double UnitConversionFactor(const UnitSystem& from, const UnitSystem& to);

// Multiplies every such length by factor once: the spur, bevel, worm, pulley
// and spline inputs, the current bore and hubs, and the stored bores and hubs
// of every mounting slot. Angles, counts and selectors stay. A length that the
// factor carries past what a double holds is error 6, and then the design is
// left partly rescaled: callers convert a copy.
void RescaleDesignLengths(DesignRecord& design, double factor);

}  // namespace rovindel
