// What both spline chains share: their outcome, the limits a designer may
// set for a spline of no class, the writing of the chains' values in the
// page's unit, and the model widths the part is built with.
#pragma once

#include <array>
#include <cstddef>

#include "records/spline_data.h"

namespace rovindel {

enum class SplineOutcome {
  kComputed,
  kNoPitch,  // a diametral pitch of 0: nothing but the standard is set
  kNoFit,    // a fit outside 0 to 2: nothing is computed
};

// The limits the spline information window edits for a spline of no class:
// the space widths, the tooth thicknesses, the diameters and the fillet.
inline constexpr std::array<double SplineData::*, 19> kSplineLimitFields = {
    &SplineData::SplineSpaceWidthEffMin,     &SplineData::SplineSpaceWidthEffMax,
    &SplineData::SplineSpaceWidthActMin,     &SplineData::SplineSpaceWidthActMax,
    &SplineData::SplineToothThicknessActMin, &SplineData::SplineToothThicknessActMax,
    &SplineData::SplineToothThicknessEffMin, &SplineData::SplineToothThicknessEffMax,
    &SplineData::SplineMajorDiaIntMin,       &SplineData::SplineMajorDiaIntMax,
    &SplineData::SplineMajorDiaExtMax,       &SplineData::SplineMajorDiaExtMin,
    &SplineData::SplineMinorDiaIntMin,       &SplineData::SplineMinorDiaIntMax,
    &SplineData::SplineMinorDiaExtMin,       &SplineData::SplineMinorDiaExtMax,
    &SplineData::SplineFormDiameterInt,      &SplineData::SplineFormDiameterExt,
    &SplineData::SplineFilletRadius,
};

// The values only one standard's chain gives. Each chain leaves the other
// standard's not computed, so that a spline of one standard keeps none of a
// spline of the other computed before it.
inline constexpr std::array<double SplineData::*, 10> kInchOnlySplineValues = {
    &SplineData::SplineMaxEffectiveClearance,  &SplineData::SplineMinEffectiveClearance,
    &SplineData::SplineMaxActualClearance,     &SplineData::SplineMinActualClearance,
    &SplineData::SplineTotalIndexVariationInt, &SplineData::SplineTotalIndexVariationExt,
    &SplineData::SplineProfileVariationPos,    &SplineData::SplineProfileVariationNeg,
    &SplineData::SplineLeadVariationInt,       &SplineData::SplineLeadVariationExt,
};
inline constexpr std::array<double SplineData::*, 7> kMetricOnlySplineValues = {
    &SplineData::SplineBasicSpaceWidthMetric,     &SplineData::SplineEffectiveClearance,
    &SplineData::SplineTotalIndexVariationMetric, &SplineData::SplineTotalProfileVariation,
    &SplineData::SplineLeadVariationIntMetric,    &SplineData::SplineLeadVariationExtMetric,
    &SplineData::SplineProfileToleranceFactor,
};

// Whether the designer set this limit of a spline of no class; false for
// every field that is not a limit.
bool SplineLimitTyped(const SplineData& s, double SplineData::*field);
// Marks a limit the designer set; a field that is not a limit is ignored.
void MarkSplineLimitTyped(SplineData& s, double SplineData::*field);

// Stores a chain's values in the record, converted from the chain's own
// unit (inches, or millimetres) into the page's. Choosing a class computes
// every value afresh and forgets the limits typed; without a class a limit
// the designer typed stays as typed, and a value of the tolerance class
// that was not typed is not computed.
class SplineResults {
 public:
  SplineResults(SplineData& s, double displayPerChainUnit);

  // A value every spline has, whatever its class.
  void Basic(double SplineData::*field, double value);
  // A value of the tolerance class.
  void OfClass(double SplineData::*field, double value);
  // A value the standard does not give for these inputs.
  void NotComputed(double SplineData::*field);

 private:
  bool Keeps(double SplineData::*field) const;

  SplineData& s_;
  double show_;
  bool noClass_;
};

// The model widths the part is built to, by the options' space/tooth
// choice: the maximum actual space width and the minimum actual tooth
// thickness, or the minimum actual space width and the maximum actual tooth
// thickness. A spline of no class without that limit takes `basic`, the
// basic space width, on that side. Sets the tooth clearance too.
void ApplySplineModel(SplineData& s, bool minSpaceMaxTooth, double basic);

// The actual limit each side of the model takes by the choice.
double SplineData::*ModelSpaceLimit(bool minSpaceMaxTooth);
double SplineData::*ModelToothLimit(bool minSpaceMaxTooth);

// The outside diameter the internal spline's part is built with: one that
// only meets the minor circle is widened by an inch, while the design keeps
// the designer's value.
double BuiltSplineOutsideDiameter(const SplineData& s, double unitsPerInch);

inline bool IsStandardSplineAngle(double alpha) { return alpha == 30 || alpha == 37.5 || alpha == 45; }

}  // namespace rovindel
