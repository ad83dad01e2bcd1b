// What both spline chains share: their outcome, the model widths the part
// is built with, and the marking of values a chain leaves undefined.
#pragma once

#include <initializer_list>

#include "records/spline_data.h"

namespace rovindel {

enum class SplineOutcome {
  kComputed,
  kNoPitch,  // a diametral pitch of 0: nothing but the standard is set
  kNoFit,    // a fit outside 0 to 2: nothing is computed
};

// Which widths the model takes.
enum class SplineModelLimits {
  kMaxSpaceMinTooth,  // the maximum actual space width, the minimum actual tooth thickness
  kMinSpaceMaxTooth,  // the minimum actual space width, the maximum actual tooth thickness
  kBasic,             // no tolerance class: the basic width for both
};

// Sets the model space width and tooth thickness and the tooth clearance.
// Without a class the actual limits are not defined, so the model takes
// `basic`, the basic space width of the chain.
SplineModelLimits ApplySplineModel(SplineData& s, bool minSpaceMaxTooth, double basic);

void MarkSplineNotComputed(SplineData& s, std::initializer_list<double SplineData::*> fields);

inline bool IsStandardSplineAngle(double alpha) { return alpha == 30 || alpha == 37.5 || alpha == 45; }

}  // namespace rovindel
