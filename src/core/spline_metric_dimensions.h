// The dimensions and tolerances of a metric involute spline pair (ANSI
// B92.2M-1980 (R1989)) from the inputs of its record.
#pragma once

#include "core/spline_model.h"
#include "records/spline_data.h"
#include "records/unit_system.h"

namespace rovindel {

// Computes every derived value of `s` from its module, teeth, pressure
// angle, class and lengths for `fit` (as CalculateInchSpline), in
// millimetres, and stores them in the display unit of `units`; ends with
// the model widths and sets the measuring pins from the recommended pin
// tables. A pitch of 0 sets only the standard and the basic space width; a
// fit outside 0 to 2 changes nothing. A spline of no class keeps the limits
// typed for it (see SplineResults).
SplineOutcome CalculateMetricSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth);

}  // namespace rovindel
