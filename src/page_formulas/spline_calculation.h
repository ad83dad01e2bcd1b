// The spline calculation over the main window: runs the chain of the
// pitch's standard with the fit the page shows and the options' space/tooth
// choice, and shows the results on the spline page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/spline_model.h"
#include "records/spline_data.h"
#include "records/unit_system.h"

namespace rovindel {

class Program;

// Light yellow: an outside diameter that does not clear the internal
// spline's major diameter.
inline constexpr int32_t kColorLightYellow = 12648447;

// An inch pitch text ends in "Pitch"; a module text does not. A design file
// names its pitch's standard so.
bool IsInchSplinePitch(std::string_view pitchText);

// The texts the spline page shows of the design, which a design file, a
// printout and the built features' names take as the page shows them.
// A length in the unit's format, blank while not computed.
std::string SplineLengthText(double value, const UnitSystem& units);
// "No Class", or "Class 4" to "Class 7", a module spline's with "h".
std::string SplineClassText(const SplineData& spline);
// The fit list's item of a fit; blank for no fit.
std::string SplineFitText(int fit);
// The members Create builds, as design files and data sheets name them:
// "External", "Internal" or "Both".
const char* SplineMembersWord(const SplineData& spline);

// Recomputes the spline record from its inputs, the page left as it is.
SplineOutcome ComputeSpline(Program& program);
// The same, then sets the spline page's values, the model widths with their
// tool tips and the colour of the outside diameter's box.
SplineOutcome CalculateSpline(Program& program);

// The spline as the calculation gives it from the page's inputs, with no
// limit typed; the record and the page stay as they are.
SplineData SplineAsComputed(const Program& program);

// What Create, the property set and the data sheet take: the spline
// recomputed from its inputs, unless the design holds a data sheet read back
// (the page locks the pitch list until a class is chosen) whose tolerance
// values are still in the record; those stand as read, as the sheet gave
// them. The page is left as it is.
SplineOutcome ComputeSplineForBuild(Program& program);

// Writes the spline record's values into the page's boxes and the drawing's
// labels; a value not computed shows blank.
void ShowSplineValues(Program& program);

// The same with the model widths, their tool tips and the colour of the
// outside diameter's box, as a computation leaves them.
void ShowSplineDesign(Program& program);

}  // namespace rovindel
