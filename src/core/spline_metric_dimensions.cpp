#include "core/spline_metric_dimensions.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/spline_inch_tables.h"
#include "core/spline_metric_tolerances.h"
#include "core/spline_pins.h"
#include "core/spline_pitch.h"
#include "core/units.h"

namespace rovindel {

namespace {

using D = SplineData;

// The diameter through the form circle's start of the involute: the base
// circle construction with the form parameter hs. A form point that would lie
// below the base circle is the base circle, where the involute begins.
double FormCircle(double pitchDiameter, double baseDiameter, double sinAlpha, double hs) {
  const double alongFlank = std::max(0.0, 0.5 * pitchDiameter * sinAlpha - hs / sinAlpha);
  return 2 * std::sqrt(std::pow(alongFlank, 2) + std::pow(0.5 * baseDiameter, 2));
}

// The form parameter hs in modules: 0.6 at 30 degrees, 0.55 at 37.5 and 0.5
// at 45, which lie on one line; an angle between them takes the line, so
// the external form diameter stays below the pitch circle and moves with the
// angle, and one below 30 degrees keeps the 30 degree allowance rather than
// reach past the standard's values.
double FormParameter(double alpha) {
  if (alpha <= 30) return 0.6;
  if (alpha == 37.5) return 0.55;
  if (alpha >= 45) return 0.5;
  return 0.6 - (alpha - 30) / 150;
}

}  // namespace

SplineOutcome CalculateMetricSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth) {
  // The standard is in millimetres: the chain works in them whatever unit
  // the page shows, and converts only what it stores.
  const double show = units.UnitsPerInch / kMillimetresPerInch;
  for (double SplineData::*field : kInchOnlySplineValues) s.*field = kSplineNotComputed;
  // The spline is of its module; the pitch the page shows beside it is the
  // inch pitch of the same size.
  const double m = SplineModule(s.Pitch);
  const double P = SplineDiametralPitch(s.Pitch);
  s.SplineStandard = "ANSI B92.2M-1980 (R1989)";
  const double E = m * kPi / 2;
  s.SplineBasicSpaceWidthMetric = E * show;
  if (P == 0) return SplineOutcome::kNoPitch;
  if (fit < 0 || fit > 2) return SplineOutcome::kNoFit;

  const int Z = s.intSplineTeeth;
  const int cls = s.intSplineClass;
  const double alpha = s.SplinePressureAngle;
  const double rad = alpha * kRadiansPerDegree;
  const double tanAlpha = std::tan(rad), sinAlpha = std::sin(rad);
  const bool at30 = alpha == 30, at375 = alpha == 37.5, at45 = alpha == 45;
  const double t = (alpha - 30) / 15;
  SplineResults v(s, show);

  const double pitchDiameter = Z / P * kMillimetresPerInch;
  const double baseDiameter = pitchDiameter * std::cos(rad);
  const double cF = 0.1 * m;
  v.Basic(&D::SplinePitchDiameter, pitchDiameter);
  v.Basic(&D::SplineBaseDiameter, baseDiameter);
  v.Basic(&D::SplineCircularPitch, kPi / P * kMillimetresPerInch);
  v.Basic(&D::SplineFormClearance, cF);
  v.Basic(&D::SplineBasicSpaceWidth, E);
  const auto T = [&](int c) { return GetTotalTolerance(pitchDiameter, E, c) / 1000; };
  const double total = T(cls);
  // The root diameters take the total tolerance of class 7 whatever the
  // class, over tan alpha as every diameter limit of the standard does.
  const double rootTolerance = T(7) / tanAlpha;
  v.OfClass(&D::SplineTotalTolerance, total);

  double kMajorInt = Z + 1.0;
  if (at30) kMajorInt = fit == 0 ? Z + 1.8 : fit == 1 ? Z + 1.5 : Z + 1.0;
  else if (at375) kMajorInt = Z + 1.4;
  else if (at45) kMajorInt = Z + 1.2;
  else kMajorInt = fit == 0 ? Z + 1.8 - 0.4 * t : fit == 1 ? Z + 1.35 - 0.175 * t : Z + 1.0;
  const double majorIntMin = kMajorInt / P * kMillimetresPerInch;
  v.Basic(&D::SplineMajorDiaIntMin, majorIntMin);
  v.Basic(&D::SplineMajorDiaIntMax, majorIntMin + rootTolerance);

  // The tooth limits below are those of the fit h, whose fundamental
  // deviation es is 0, so es / tan alpha takes nothing off the external
  // diameters: one part carries one fit.
  double kMinorExt = Z - 1.8;
  if (at30) kMinorExt = fit == 0 ? Z - 1.8 : Z - 1.5;
  else if (at375) kMinorExt = Z - 1.4;
  else if (at45) kMinorExt = Z - 1.2;
  v.Basic(&D::SplineMinorDiaExtMax, kMinorExt * m);
  v.Basic(&D::SplineMinorDiaExtMin, kMinorExt * m - rootTolerance);

  const EffectiveVariation external = GetEffectiveVariation(m, Z, cls, s.SplineLengthExt / show);
  const EffectiveVariation internal = GetEffectiveVariation(m, Z, cls, s.SplineLengthInt / show);
  v.Basic(&D::SplineToothThicknessEffMax, E);
  v.OfClass(&D::SplineToothThicknessActMin, E - total);
  v.OfClass(&D::SplineEffVariationExt, external.lambda);
  v.OfClass(&D::SplineToothThicknessActMax, E - external.lambda);
  v.OfClass(&D::SplineToothThicknessEffMin, E - total + external.lambda);
  v.OfClass(&D::SplineSpaceWidthActMax, E + total);
  v.OfClass(&D::SplineEffVariationInt, internal.lambda);
  v.OfClass(&D::SplineSpaceWidthActMin, E + internal.lambda);
  v.OfClass(&D::SplineSpaceWidthEffMax, E + total - internal.lambda);
  v.Basic(&D::SplineSpaceWidthEffMin, E);
  v.OfClass(&D::SplineTotalIndexVariationMetric, internal.index);
  v.OfClass(&D::SplineTotalProfileVariation, internal.profile);
  v.OfClass(&D::SplineLeadVariationIntMetric, internal.lead);
  v.OfClass(&D::SplineLeadVariationExtMetric, external.lead);
  v.Basic(&D::SplineProfileToleranceFactor, GetProfileToleranceFactor(m, Z));

  const double kMajorExt = at375 ? Z + 0.9 : at45 ? Z + 0.8 : Z + 1.0;
  const double diameterTolerance = 0.2 * std::pow(m, 0.667) - 0.01 * std::pow(m, -0.5);
  const double hs = FormParameter(alpha) * m;
  const double formExt = FormCircle(pitchDiameter, baseDiameter, sinAlpha, hs);
  v.Basic(&D::SplineMajorDiaExtMax, kMajorExt * m);
  v.Basic(&D::SplineMajorDiaExtMin, kMajorExt * m - diameterTolerance);
  v.Basic(&D::SplineMinorDiaIntMin, formExt + 2 * cF);
  v.Basic(&D::SplineMinorDiaIntMax, formExt + 2 * cF + diameterTolerance);
  v.Basic(&D::SplineFormDiameterInt, kMajorExt * m + 2 * cF);
  v.Basic(&D::SplineFormDiameterExt, formExt);
  v.Basic(&D::SplineFilletRadius,
          s.intSplineFit != 0 ? 0.133 / P * kMillimetresPerInch
                              : GetMinFilletRadiusExternal(P, Z, kMillimetresPerInch));

  ApplySplineModel(s, minSpaceMaxTooth, s.SplineBasicSpaceWidth);
  v.OfClass(&D::SplineMachiningToleranceInt, total - internal.lambda);
  v.OfClass(&D::SplineMachiningToleranceExt, total - external.lambda);
  s.SplineEffectiveClearance = s.SplineSpaceWidthEffMax - s.SplineToothThicknessEffMin;

  double internalPin = 0, externalPin = 0;
  GetPinDiameters(s.SplinePressureAngleStyle, m, s.intSplineTeeth, internalPin, externalPin);
  s.SplinePinDiameterInt = internalPin * show;
  s.SplinePinDiameterExt = externalPin * show;
  return SplineOutcome::kComputed;
}

}  // namespace rovindel
