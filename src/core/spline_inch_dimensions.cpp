#include "core/spline_inch_dimensions.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/gear_measurements.h"
#include "core/spline_inch_tables.h"

namespace rovindel {

namespace {

// The tolerance limits and the class-dependent diameters; a spline of no
// class has none.
void MarkClassValuesNotComputed(SplineData& s) {
  MarkSplineNotComputed(
      s, {&SplineData::SplineFormDiameterInt, &SplineData::SplineFormDiameterExt,
          &SplineData::SplineMajorDiaIntMin, &SplineData::SplineMajorDiaIntMax, &SplineData::SplineMajorDiaExtMax,
          &SplineData::SplineMajorDiaExtMin, &SplineData::SplineMinorDiaExtMax, &SplineData::SplineMinorDiaExtMin,
          &SplineData::SplineMinorDiaIntMin, &SplineData::SplineMinorDiaIntMax, &SplineData::SplineFilletRadius,
          &SplineData::SplineEffVariationInt, &SplineData::SplineEffVariationExt,
          &SplineData::SplineMachiningToleranceInt, &SplineData::SplineMachiningToleranceExt,
          &SplineData::SplineTotalTolerance, &SplineData::SplineToothThicknessActMin,
          &SplineData::SplineToothThicknessActMax, &SplineData::SplineToothThicknessEffMax,
          &SplineData::SplineToothThicknessEffMin, &SplineData::SplineSpaceWidthEffMin,
          &SplineData::SplineSpaceWidthEffMax, &SplineData::SplineSpaceWidthActMax,
          &SplineData::SplineSpaceWidthActMin, &SplineData::SplineProfileVariationPos,
          &SplineData::SplineProfileVariationNeg, &SplineData::SplineMinEffectiveClearance,
          &SplineData::SplineMaxEffectiveClearance, &SplineData::SplineMaxActualClearance,
          &SplineData::SplineMinActualClearance, &SplineData::SplineTotalIndexVariationInt,
          &SplineData::SplineTotalIndexVariationExt, &SplineData::SplineLeadVariationInt,
          &SplineData::SplineLeadVariationExt});
}

// The form diameters of the standard's tables are given to 0.0001 in, the
// internal one rounded up and the external one down; in millimetres to
// 0.01 mm the same way.
double RoundFormDiameter(double inches, double P, double direction, const UnitSystem& units) {
  const double nudge = P > 48 ? 0.0000499 : 0.000499;
  const double b = RoundHalfEven(inches + direction * nudge, 4);
  if (units.strUnit == "mm") return RoundHalfEven(b * units.UnitsPerInch + direction * 0.00499, 2);
  return b * units.UnitsPerInch;
}

// The few-teeth form diameter of the 30-degree flat root fits.
double FewTeethFlatRoot(double N, double P) {
  return std::sqrt(3 * N * N + std::pow(N - 0.016 * P - 4.5, 2)) / (2 * P);
}
double FewTeethFilletRoot(double N, double P) { return std::sqrt(3 * N * N + std::pow(N - 5.359, 2)) / (2 * P); }

}  // namespace

SplineOutcome CalculateInchSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth,
                                  SplineModelLimits* model) {
  const double P = s.SplineDiametralPitch;
  if (P == 0) return SplineOutcome::kNoPitch;
  if (fit < 0 || fit > 2) return SplineOutcome::kNoFit;
  const double U = units.UnitsPerInch;
  const double N = s.intSplineTeeth;
  const int teeth = s.intSplineTeeth;
  const double alpha = s.SplinePressureAngle;
  const double rad = alpha * kRadiansPerDegree;
  const bool at30 = alpha == 30, at375 = alpha == 37.5, at45 = alpha == 45;
  const bool standard = at30 || at375 || at45;
  const double t = (alpha - 30) / 15;  // between the standard angles

  // Basic circular space width (s0) and, for the major diameter fit, the
  // tooth thickness less the fit's allowance (s1), inches.
  const double s0 = at375 ? (kPi / 2 + 0.1) / P : at45 ? (kPi / 2 + 0.2) / P : kPi / (2 * P);
  const bool majorFitAllowance = fit == 2 && (at30 || !standard);
  const double s1 = majorFitAllowance ? kPi / (2 * P) - GetMajorFitAllowance(P, teeth) : s0;

  s.SplineStandard = "ANSI B92.1-1996";
  s.SplineStubPitch = 2 * P;
  s.SplinePitchDiameter = N / P * U;
  s.SplineBaseDiameter = s.SplinePitchDiameter * std::cos(rad);
  s.SplineCircularPitch = kPi / P * U;
  s.SplineBasicSpaceWidth = s0 * U;
  if (s.SplinePitchDiameter != 0)
    s.SplineFormClearance = std::clamp(0.001 * s.SplinePitchDiameter / U, 0.002, 0.010) * U;
  const double cF = s.SplineFormClearance / U;  // inches

  if (s.intSplineClass == 0) {
    MarkClassValuesNotComputed(s);
    const SplineModelLimits limits = ApplySplineModel(s, minSpaceMaxTooth, s.SplineBasicSpaceWidth);
    if (model) *model = limits;
    return SplineOutcome::kComputed;
  }

  const bool few = IsSmallToothCount(alpha, fit, P, teeth);

  double dfi = (fit == 2 && (at30 || !standard)) ? (N + 0.8) / P - 0.004 : (N + 1) / P;
  dfi += 2 * cF;
  s.SplineFormDiameterInt = standard ? RoundFormDiameter(dfi, P, 1, units) : dfi * U;

  // The standard gives no external form diameter at other angles.
  if (standard) {
    double dfe = 0;
    if (at30 && few)
      dfe = fit == 0 ? FewTeethFilletRoot(N, P) : FewTeethFlatRoot(N, P);
    else if (at30)
      dfe = (N - 1) / P - 2 * cF;
    else if (at375)
      dfe = (N - 0.8) / P - 2 * cF;
    else
      dfe = (N - 0.6) / P - 2 * cF;
    s.SplineFormDiameterExt = RoundFormDiameter(dfe, P, -1, units);
  } else {
    s.SplineFormDiameterExt = kSplineNotComputed;
  }

  double kMajorInt = N + 1;
  if (at30) kMajorInt = fit == 0 ? N + 1.8 : fit == 1 ? N + 1.35 : N + 1;
  else if (at375) kMajorInt = N + 1.6;
  else if (at45) kMajorInt = N + 1.4;
  else kMajorInt = fit == 0 ? N + 1.8 - 0.4 * t : fit == 1 ? N + 1.35 - 0.175 * t : N + 1;
  s.SplineMajorDiaIntMin = kMajorInt / P * U;

  s.SplineMajorDiaExtMax = (N + 1) / P * U;
  s.SplineMajorDiaExtMin = s.SplineMajorDiaExtMax - GetExternalDiameterTolerance(alpha, fit, P, N / P, U);

  double kMinorExt = 0;
  if (at30) kMinorExt = fit == 0 ? (P > 12 ? N - 2 : N - 1.8) : N - 1.35;
  else if (at375) kMinorExt = N - 1.3;
  else if (at45) kMinorExt = N - 1;
  else kMinorExt = fit == 0 ? N - (1.8 - 0.4 * t) : N - (1.35 - 0.175 * t);
  s.SplineMinorDiaExtMax = kMinorExt / P * U;

  double minorInt = 0;
  if (at30)
    minorInt = !few ? (N - 1) / P
                    : (fit == 0 ? FewTeethFilletRoot(N, P) : FewTeethFlatRoot(N, P)) + 2 * cF + 0.000499;
  else if (at375)
    minorInt = !few ? (N - 0.8) / P : FewTeethFlatRoot(N, P) + 2 * cF;
  else if (at45)
    minorInt = (N - 0.6) / P;
  else
    minorInt = (N - (1 - 0.4 * t)) / P;
  s.SplineMinorDiaIntMin = minorInt * U;
  s.SplineMinorDiaIntMax = s.SplineMinorDiaIntMin + GetInternalDiameterTolerance(alpha, fit, P, U);

  s.SplineFilletRadius = s.intSplineFit != 0 ? 0.133 / P * U : GetMinFilletRadiusExternal(P, teeth, U);

  // The class 5 allowance that sets the internal major maximum and the
  // external minor minimum, whatever the chosen class.
  const double lambda5 = GetSplineToleranceA(5, P, teeth, U);
  const double m5 = GetSplineToleranceB(5, P, teeth, U);
  s.SplineEffVariationInt = s.SplineEffVariationExt = lambda5;
  s.SplineMachiningToleranceInt = s.SplineMachiningToleranceExt = m5;
  const double A = (m5 + lambda5) * 2 / std::tan(rad);

  if (at30)
    s.SplineMajorDiaIntMax = fit == 0   ? (N + 1.9) / P * U + A
                             : fit == 1 ? ((N + 1.35) / P + 0.004) * U
                                        : (N + 1) / P * U;
  else if (at375)
    s.SplineMajorDiaIntMax = (N + 1.7) / P * U + A;
  else if (at45)
    s.SplineMajorDiaIntMax = (N + 1.5) / P * U + A;
  else
    s.SplineMajorDiaIntMax = kSplineNotComputed;

  if (at30)
    s.SplineMinorDiaExtMin = fit == 0 ? (P > 12 ? N - 2.1 : N - 1.9) / P * U - A : ((N - 1.35) / P - 0.004) * U - A;
  else if (at375)
    s.SplineMinorDiaExtMin = (N - 1.4) / P * U - A;
  else if (at45)
    s.SplineMinorDiaExtMin = (N - 1.1) / P * U - A;
  else
    s.SplineMinorDiaExtMin = kSplineNotComputed;

  const double mClass = GetSplineToleranceB(s.intSplineClass, P, teeth, U);
  const double lambdaClass = GetSplineToleranceA(s.intSplineClass, P, teeth, U);
  s.SplineMachiningToleranceInt = fit == 2 ? m5 : mClass;
  s.SplineTotalTolerance = fit == 2 ? m5 + lambda5 : mClass + lambdaClass;

  s.SplineToothThicknessActMin = s1 * U - s.SplineTotalTolerance;
  s.SplineToothThicknessActMax = s.SplineToothThicknessActMin + mClass;
  s.SplineToothThicknessEffMax = s1 * U;
  s.SplineSpaceWidthEffMin = s0 * U;
  const ProfileVariation profile = GetProfileVariation(P, U);
  s.SplineProfileVariationPos = profile.positive;
  s.SplineProfileVariationNeg = profile.negative;
  s.SplineSpaceWidthActMax = s0 * U + s.SplineTotalTolerance;
  s.SplineSpaceWidthEffMax = s.SplineSpaceWidthEffMin + s.SplineMachiningToleranceInt;
  s.SplineToothThicknessEffMin = s.SplineToothThicknessEffMax - s.SplineMachiningToleranceInt;
  s.SplineMinEffectiveClearance = fit == 2 && at30 ? GetMajorFitAllowance(P, teeth) * U : 0;
  s.SplineMaxEffectiveClearance = s.SplineSpaceWidthEffMax - s.SplineToothThicknessEffMin;
  s.SplineMaxActualClearance = s.SplineSpaceWidthActMax - s.SplineToothThicknessActMin;
  s.SplineMinActualClearance = s.SplineEffVariationExt + s.SplineEffVariationInt;
  s.SplineTotalIndexVariationInt = s.SplineTotalIndexVariationExt = GetTotalIndexVariation(teeth, P, U);
  s.SplineLeadVariationInt = GetLeadVariation(s.SplineLengthInt, s.intSplineClass, U);
  s.SplineLeadVariationExt = GetLeadVariation(s.SplineLengthExt, s.intSplineClass, U);
  s.SplineSpaceWidthActMin = s.SplineSpaceWidthActMax - mClass;

  const SplineModelLimits limits = ApplySplineModel(s, minSpaceMaxTooth, s.SplineBasicSpaceWidth);
  if (model) *model = limits;
  return SplineOutcome::kComputed;
}

}  // namespace rovindel
