// The dimensions and tolerances of an inch involute spline pair (ANSI
// B92.1-1996) from the inputs of its record.
#pragma once

#include "core/spline_model.h"
#include "records/spline_data.h"
#include "records/unit_system.h"

namespace rovindel {

// Computes every derived value of `s` from its teeth, diametral pitch,
// pressure angle, class and lengths, for `fit` (0 fillet root side fit, 1
// flat root side fit, 2 flat root major diameter fit), in the display unit
// of `units`, and ends with the model widths (see ApplySplineModel). A
// pitch of 0 or a fit outside 0 to 2 changes nothing. Values the standard
// does not define for the inputs (the external form diameter, the internal
// major maximum and the external minor minimum at a non-standard angle) are
// marked not computed; a spline of no class keeps the limits typed for it
// (see SplineResults).
SplineOutcome CalculateInchSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth);

}  // namespace rovindel
