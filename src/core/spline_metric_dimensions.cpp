#include "core/spline_metric_dimensions.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/spline_inch_tables.h"
#include "core/spline_metric_tolerances.h"
#include "core/spline_pins.h"
#include "core/units.h"

namespace rovindel {

namespace {

void MarkClassValuesNotComputed(SplineData& s) {
  MarkSplineNotComputed(
      s, {&SplineData::SplineMajorDiaIntMin, &SplineData::SplineMajorDiaIntMax, &SplineData::SplineMinorDiaExtMax,
          &SplineData::SplineMinorDiaExtMin, &SplineData::SplineToothThicknessEffMax,
          &SplineData::SplineToothThicknessActMin, &SplineData::SplineEffVariationExt,
          &SplineData::SplineToothThicknessActMax, &SplineData::SplineToothThicknessEffMin,
          &SplineData::SplineSpaceWidthActMax, &SplineData::SplineEffVariationInt,
          &SplineData::SplineSpaceWidthActMin, &SplineData::SplineSpaceWidthEffMax,
          &SplineData::SplineSpaceWidthEffMin, &SplineData::SplineMajorDiaExtMax, &SplineData::SplineMajorDiaExtMin,
          &SplineData::SplineMinorDiaIntMin, &SplineData::SplineMinorDiaIntMax, &SplineData::SplineFormDiameterInt,
          &SplineData::SplineFormDiameterExt, &SplineData::SplineFilletRadius,
          &SplineData::SplineTotalIndexVariationMetric, &SplineData::SplineTotalProfileVariation,
          &SplineData::SplineLeadVariationIntMetric, &SplineData::SplineLeadVariationExtMetric});
}

// The diameter through the form circle's start of the involute: the base
// circle construction with the form parameter hs.
double FormCircle(double D, double Db, double sinAlpha, double hs) {
  return 2 * std::sqrt(std::pow(0.5 * D * sinAlpha - hs / sinAlpha, 2) + std::pow(0.5 * Db, 2));
}

}  // namespace

SplineOutcome CalculateMetricSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth,
                                    SplineModelLimits* model) {
  const double U = units.UnitsPerInch;
  const double toDisplay = U / kMillimetresPerInch;
  const double m = s.SplineModule;
  const double P = s.SplineDiametralPitch;
  s.SplineStandard = "ANSI B92.2M-1980 (R1989)";
  const double E = m * kPi / 2 * toDisplay;
  s.SplineBasicSpaceWidthMetric = E;
  if (P == 0) return SplineOutcome::kNoPitch;
  if (fit < 0 || fit > 2) return SplineOutcome::kNoFit;

  const int Z = s.intSplineTeeth;
  const double alpha = s.SplinePressureAngle;
  const double rad = alpha * kRadiansPerDegree;
  const bool at30 = alpha == 30, at375 = alpha == 37.5, at45 = alpha == 45;
  const double t = (alpha - 30) / 15;

  s.SplineStubPitch = 2 * P;
  s.SplinePitchDiameter = Z / P * U;
  s.SplineBaseDiameter = s.SplinePitchDiameter * std::cos(rad);
  s.SplineCircularPitch = kPi / P * U;
  s.SplineFormClearance = 0.1 * m;
  s.SplineBasicSpaceWidth = E;
  const double D = s.SplinePitchDiameter, Db = s.SplineBaseDiameter, cF = s.SplineFormClearance;
  const auto T = [&](int cls) { return GetTotalTolerance(D, E, cls) / 1000; };
  s.SplineTotalTolerance = T(s.intSplineClass);

  if (s.intSplineClass == 0) {
    MarkClassValuesNotComputed(s);
  } else {
    double kMajorInt = Z + 1.0;
    if (at30) kMajorInt = fit == 0 ? Z + 1.8 : fit == 1 ? Z + 1.5 : Z + 1.0;
    else if (at375) kMajorInt = Z + 1.4;
    else if (at45) kMajorInt = Z + 1.2;
    else kMajorInt = fit == 0 ? Z + 1.8 - 0.4 * t : fit == 1 ? Z + 1.35 - 0.175 * t : Z + 1.0;
    s.SplineMajorDiaIntMin = kMajorInt / P * U;
    s.SplineMajorDiaIntMax = T(7) / std::tan(rad) + s.SplineMajorDiaIntMin;

    double kMinorExt = Z - 1.8;
    if (at30) kMinorExt = fit == 0 ? Z - 1.8 : Z - 1.5;
    else if (at375) kMinorExt = Z - 1.4;
    else if (at45) kMinorExt = Z - 1.2;
    s.SplineMinorDiaExtMax = kMinorExt * m - GetMetricDeviationByAngle(D, s.intSplineClass, alpha);
    s.SplineMinorDiaExtMin = s.SplineMinorDiaExtMax - T(7);

    s.SplineToothThicknessEffMax = E;
    s.SplineToothThicknessActMin = E - T(s.intSplineClass);
    s.SplineEffVariationExt = GetEffectiveVariationExt(s, m, Z, s.intSplineClass, U);
    s.SplineToothThicknessActMax = E - s.SplineEffVariationExt;
    s.SplineToothThicknessEffMin = s.SplineToothThicknessActMin + s.SplineEffVariationExt;
    s.SplineSpaceWidthActMax = s.SplineBasicSpaceWidth + s.SplineTotalTolerance;
    s.SplineEffVariationInt = GetEffectiveVariationInt(s, m, Z, s.intSplineClass, U);
    s.SplineSpaceWidthActMin = E + s.SplineEffVariationInt;
    s.SplineSpaceWidthEffMax = s.SplineSpaceWidthActMax - s.SplineEffVariationInt;
    s.SplineSpaceWidthEffMin = E;

    const double kMajorExt = at375 ? Z + 0.9 : at45 ? Z + 0.8 : Z + 1.0;
    const double diameterTolerance = 0.2 * std::pow(m, 0.667) - 0.01 * std::pow(m, -0.5);
    s.SplineMajorDiaExtMax = kMajorExt * m * toDisplay;
    s.SplineMajorDiaExtMin = s.SplineMajorDiaExtMax - diameterTolerance;
    const double hs = at30 ? 0.6 * m : at375 ? 0.55 * m : at45 ? 0.5 * m : 0;
    const double sinAlpha = std::sin(rad);
    s.SplineMinorDiaIntMin = FormCircle(D, Db, sinAlpha, hs) + 2 * cF;
    s.SplineMinorDiaIntMax = s.SplineMinorDiaIntMin + diameterTolerance;
    s.SplineFormDiameterInt = (kMajorExt * m + 2 * cF) * toDisplay;
    s.SplineFormDiameterExt = FormCircle(D, Db, sinAlpha, hs) * toDisplay;
    s.SplineFilletRadius = s.intSplineFit != 0 ? 0.133 / P * U : GetMinFilletRadiusExternal(P, Z, U);
  }

  const SplineModelLimits limits = ApplySplineModel(s, minSpaceMaxTooth, E);
  if (model) *model = limits;
  s.SplineMachiningToleranceInt = s.SplineTotalTolerance - s.SplineEffVariationInt;
  s.SplineMachiningToleranceExt = s.SplineTotalTolerance - s.SplineEffVariationExt;
  s.SplineEffectiveClearance = s.SplineSpaceWidthEffMax - s.SplineToothThicknessEffMin;

  double internalPin = 0, externalPin = 0;
  GetPinDiameters(s.SplinePressureAngleStyle, m, s.intSplineTeeth, internalPin, externalPin);
  s.SplinePinDiameterInt = internalPin * toDisplay;
  s.SplinePinDiameterExt = externalPin * toDisplay;
  return SplineOutcome::kComputed;
}

}  // namespace rovindel
