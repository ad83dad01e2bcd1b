// The dimensions and tolerances of a metric involute spline pair (ANSI
// B92.2M-1980 (R1989)) from the inputs of its record.
#pragma once

#include "core/spline_model.h"
#include "records/spline_data.h"
#include "records/unit_system.h"

namespace rovindel {

// Computes every derived value of `s` from its module, teeth, pressure
// angle, class and lengths for `fit` (as CalculateInchSpline), in the
// display unit of `units` (millimetres for a metric design), ends with the
// model widths and sets the measuring pins from the recommended pin tables.
// A pitch of 0 sets only the standard and the basic space width; a fit
// outside 0 to 2 changes nothing. The limits of a spline of no class are
// marked not computed.
SplineOutcome CalculateMetricSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth,
                                    SplineModelLimits* model = nullptr);

}  // namespace rovindel
