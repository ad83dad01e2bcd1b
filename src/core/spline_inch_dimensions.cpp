#include "core/spline_inch_dimensions.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/spline_inch_tables.h"
#include "core/spline_pitch.h"
#include "core/units.h"

namespace rovindel {

namespace {

using D = SplineData;

// The standard gives the form diameters to 0.001 in (0.0001 in above 48
// diametral pitch), the internal one rounded up and the external one down so
// that the form clearance is kept. The step is the standard's in any unit
// shown, so the spline is the same in every unit; it is rounded once.
double RoundFormDiameter(double inches, double P, bool up) {
  const double steps = P > 48 ? 10000 : 1000;  // steps per inch
  // A value already on a step stays there, whatever the last bit says.
  constexpr double kOnStep = 1e-6;
  const double scaled = inches * steps;
  return (up ? std::ceil(scaled - kOnStep) : std::floor(scaled + kOnStep)) / steps;
}

// The few-teeth form diameter of the 30-degree flat root fits.
double FewTeethFlatRoot(double N, double P) {
  return std::sqrt(3 * N * N + std::pow(N - 0.016 * P - 4.5, 2)) / (2 * P);
}
double FewTeethFilletRoot(double N, double P) { return std::sqrt(3 * N * N + std::pow(N - 5.359, 2)) / (2 * P); }

}  // namespace

SplineOutcome CalculateInchSpline(SplineData& s, int fit, const UnitSystem& units, bool minSpaceMaxTooth) {
  for (double SplineData::*field : kMetricOnlySplineValues) s.*field = kSplineNotComputed;
  const double P = SplineDiametralPitch(s.Pitch);
  if (P == 0) return SplineOutcome::kNoPitch;
  if (fit < 0 || fit > 2) return SplineOutcome::kNoFit;
  const double U = units.UnitsPerInch;
  const double N = s.intSplineTeeth;
  const int teeth = s.intSplineTeeth;
  const int cls = s.intSplineClass;
  const double alpha = s.SplinePressureAngle;
  const double rad = alpha * kRadiansPerDegree;
  const bool at30 = alpha == 30, at375 = alpha == 37.5, at45 = alpha == 45;
  const bool standard = at30 || at375 || at45;
  const double t = (alpha - 30) / 15;  // between the standard angles
  // Every value below is in inches, shown in the page's unit.
  SplineResults v(s, U);

  // Basic circular space width (s0) and, for the major diameter fit, the
  // tooth thickness less the fit's allowance (s1).
  const double s0 = at375 ? (kPi / 2 + 0.1) / P : at45 ? (kPi / 2 + 0.2) / P : kPi / (2 * P);
  const bool majorFitAllowance = fit == 2 && (at30 || !standard);
  const double s1 = majorFitAllowance ? kPi / (2 * P) - GetMajorFitAllowance(P, teeth) : s0;

  s.SplineStandard = "ANSI B92.1-1996";
  const double pitchDiameter = N / P;
  v.Basic(&D::SplinePitchDiameter, pitchDiameter);
  v.Basic(&D::SplineBaseDiameter, pitchDiameter * std::cos(rad));
  v.Basic(&D::SplineCircularPitch, kPi / P);
  v.Basic(&D::SplineBasicSpaceWidth, s0);
  if (pitchDiameter != 0) v.Basic(&D::SplineFormClearance, std::clamp(0.001 * pitchDiameter, 0.002, 0.010));
  const double cF = s.SplineFormClearance / U;

  const bool few = IsSmallToothCount(alpha, fit, P, teeth);

  double dfi = (fit == 2 && (at30 || !standard)) ? (N + 0.8) / P - 0.004 : (N + 1) / P;
  dfi += 2 * cF;
  v.Basic(&D::SplineFormDiameterInt, standard ? RoundFormDiameter(dfi, P, true) : dfi);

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
    v.Basic(&D::SplineFormDiameterExt, RoundFormDiameter(dfe, P, false));
  } else {
    v.NotComputed(&D::SplineFormDiameterExt);
  }

  double kMajorInt = N + 1;
  if (at30) kMajorInt = fit == 0 ? N + 1.8 : fit == 1 ? N + 1.35 : N + 1;
  else if (at375) kMajorInt = N + 1.6;
  else if (at45) kMajorInt = N + 1.4;
  else kMajorInt = fit == 0 ? N + 1.8 - 0.4 * t : fit == 1 ? N + 1.35 - 0.175 * t : N + 1;
  v.Basic(&D::SplineMajorDiaIntMin, kMajorInt / P);

  const double majorExtMax = (N + 1) / P;
  v.Basic(&D::SplineMajorDiaExtMax, majorExtMax);
  v.Basic(&D::SplineMajorDiaExtMin, majorExtMax - GetExternalDiameterTolerance(alpha, fit, P, pitchDiameter, 1));

  double kMinorExt = 0;
  if (at30) kMinorExt = fit == 0 ? (P > 12 ? N - 2 : N - 1.8) : N - 1.35;
  else if (at375) kMinorExt = N - 1.3;
  else if (at45) kMinorExt = N - 1;
  else kMinorExt = fit == 0 ? N - (1.8 - 0.4 * t) : N - (1.35 - 0.175 * t);
  v.Basic(&D::SplineMinorDiaExtMax, kMinorExt / P);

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
  v.Basic(&D::SplineMinorDiaIntMin, minorInt);
  v.Basic(&D::SplineMinorDiaIntMax, minorInt + GetInternalDiameterTolerance(alpha, fit, P, 1));

  v.Basic(&D::SplineFilletRadius, s.intSplineFit != 0 ? 0.133 / P : GetMinFilletRadiusExternal(P, teeth, 1));

  // The class 5 allowance that sets the internal major maximum and the
  // external minor minimum, whatever the class, and so also without one.
  const double lambda5 = GetSplineToleranceA(5, P, teeth, 1);
  const double m5 = GetSplineToleranceB(5, P, teeth, 1);
  const double A = (m5 + lambda5) * 2 / std::tan(rad);

  if (at30)
    v.Basic(&D::SplineMajorDiaIntMax, fit == 0   ? (N + 1.9) / P + A
                                      : fit == 1 ? (N + 1.35) / P + 0.004
                                                 : (N + 1) / P);
  else if (at375)
    v.Basic(&D::SplineMajorDiaIntMax, (N + 1.7) / P + A);
  else if (at45)
    v.Basic(&D::SplineMajorDiaIntMax, (N + 1.5) / P + A);
  else
    v.NotComputed(&D::SplineMajorDiaIntMax);

  if (at30)
    v.Basic(&D::SplineMinorDiaExtMin,
            fit == 0 ? (P > 12 ? N - 2.1 : N - 1.9) / P - A : (N - 1.35) / P - 0.004 - A);
  else if (at375)
    v.Basic(&D::SplineMinorDiaExtMin, (N - 1.4) / P - A);
  else if (at45)
    v.Basic(&D::SplineMinorDiaExtMin, (N - 1.1) / P - A);
  else
    v.NotComputed(&D::SplineMinorDiaExtMin);

  const double mClass = GetSplineToleranceB(cls, P, teeth, 1);
  const double lambdaClass = GetSplineToleranceA(cls, P, teeth, 1);
  const double machiningInt = fit == 2 ? m5 : mClass;
  const double total = fit == 2 ? m5 + lambda5 : mClass + lambdaClass;
  v.OfClass(&D::SplineEffVariationInt, lambda5);
  v.OfClass(&D::SplineEffVariationExt, lambda5);
  v.OfClass(&D::SplineMachiningToleranceExt, m5);
  v.OfClass(&D::SplineMachiningToleranceInt, machiningInt);
  v.OfClass(&D::SplineTotalTolerance, total);

  v.Basic(&D::SplineToothThicknessEffMax, s1);
  v.Basic(&D::SplineSpaceWidthEffMin, s0);
  v.OfClass(&D::SplineToothThicknessActMin, s1 - total);
  v.OfClass(&D::SplineToothThicknessActMax, s1 - total + mClass);
  const ProfileVariation profile = GetProfileVariation(P, 1);
  v.Basic(&D::SplineProfileVariationPos, profile.positive);
  v.Basic(&D::SplineProfileVariationNeg, profile.negative);
  v.OfClass(&D::SplineSpaceWidthActMax, s0 + total);
  v.OfClass(&D::SplineSpaceWidthEffMax, s0 + machiningInt);
  v.OfClass(&D::SplineToothThicknessEffMin, s1 - machiningInt);
  v.Basic(&D::SplineMinEffectiveClearance, fit == 2 && at30 ? GetMajorFitAllowance(P, teeth) : 0);
  v.OfClass(&D::SplineMinActualClearance, 2 * lambda5);
  v.Basic(&D::SplineTotalIndexVariationInt, GetTotalIndexVariation(teeth, P, 1));
  v.Basic(&D::SplineTotalIndexVariationExt, GetTotalIndexVariation(teeth, P, 1));
  v.OfClass(&D::SplineLeadVariationInt, GetLeadVariation(s.SplineLengthInt / U, cls, 1));
  v.OfClass(&D::SplineLeadVariationExt, GetLeadVariation(s.SplineLengthExt / U, cls, 1));
  v.OfClass(&D::SplineSpaceWidthActMin, s0 + total - mClass);

  // The clearances of the limits in hand, typed ones included.
  s.SplineMaxEffectiveClearance = s.SplineSpaceWidthEffMax - s.SplineToothThicknessEffMin;
  s.SplineMaxActualClearance = s.SplineSpaceWidthActMax - s.SplineToothThicknessActMin;
  ApplySplineModel(s, minSpaceMaxTooth, s.SplineBasicSpaceWidth);
  return SplineOutcome::kComputed;
}

}  // namespace rovindel
