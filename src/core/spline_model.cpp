/*
 * Writes a chain's results into the record while honouring limits typed for a spline of no class.
 * Typed limits are bits in the record's mask, which SplineResults consults before each store.
 * ApplySplineModel then reads the stored limits, so it must follow those writes.
 */
#include "core/spline_model.h"

namespace rovindel {

namespace {

// A field's bit is its position in kSplineLimitFields: SplineSpaceWidthActMin, at index 2, is 4.
// Reordering that array changes what an existing mask means.
uint32_t BitOf(double SplineData::*field) {
  for (size_t i = 0; i < kSplineLimitFields.size(); ++i)
    if (kSplineLimitFields[i] == field) return uint32_t{1} << i;
  return 0;
}

}  // namespace

bool SplineLimitTyped(const SplineData& s, double SplineData::*field) {
  return (s.SplineTypedLimits & BitOf(field)) != 0;
}

void MarkSplineLimitTyped(SplineData& s, double SplineData::*field) { s.SplineTypedLimits |= BitOf(field); }

SplineResults::SplineResults(SplineData& s, double displayPerChainUnit)
    : s_(s), show_(displayPerChainUnit), noClass_(s.intSplineClass == 0) {
  // Construction alone clears the typed marks when a class is set, before any value is written.
  if (!noClass_) s_.SplineTypedLimits = 0;
}

bool SplineResults::Keeps(double SplineData::*field) const { return noClass_ && SplineLimitTyped(s_, field); }

void SplineResults::Basic(double SplineData::*field, double value) {
  if (!Keeps(field)) s_.*field = value * show_;
}

void SplineResults::OfClass(double SplineData::*field, double value) {
  if (!noClass_)
    s_.*field = value * show_;
  else if (!Keeps(field))
    s_.*field = kSplineNotComputed;
}

void SplineResults::NotComputed(double SplineData::*field) {
  if (!Keeps(field)) s_.*field = kSplineNotComputed;
}

double SplineData::*ModelSpaceLimit(bool minSpaceMaxTooth) {
  return minSpaceMaxTooth ? &SplineData::SplineSpaceWidthActMin : &SplineData::SplineSpaceWidthActMax;
}

double SplineData::*ModelToothLimit(bool minSpaceMaxTooth) {
  return minSpaceMaxTooth ? &SplineData::SplineToothThicknessActMax : &SplineData::SplineToothThicknessActMin;
}

void ApplySplineModel(SplineData& s, bool minSpaceMaxTooth, double basic) {
  const double space = s.*ModelSpaceLimit(minSpaceMaxTooth);
  const double tooth = s.*ModelToothLimit(minSpaceMaxTooth);
  // The limits are already in the page's unit, so `basic` must be too.
  s.SplineModelSpaceWidth = SplineComputed(space) ? space : basic;
  s.SplineModelToothThickness = SplineComputed(tooth) ? tooth : basic;
  s.SplineToothClearance = s.SplineModelSpaceWidth - s.SplineModelToothThickness;
}

double BuiltSplineOutsideDiameter(const SplineData& s, double unitsPerInch) {
  // The match is exact: a diameter differing even slightly from the minor circle is not widened.
  return s.SplineOD == s.SplineMinorDiaIntMin ? s.SplineOD + unitsPerInch : s.SplineOD;
}

}  // namespace rovindel
