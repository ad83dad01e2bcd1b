/*
 * Computes one tooth flank as rows of roll length and angle in radians, stepping the roll angle
 * evenly from the flank's start to its tip. A roll length L becomes degrees as L / (Db * pi) *
 * 360. FillInvoluteFlank settles the rotation first, because each row's angle is measured from it,
 * then takes the start from FlankStartAngle. Rows gather in a local buffer and reach the arrays
 * only when the whole flank succeeds.
 */
#include "core/involute_array.h"

#include <cmath>
#include <stdexcept>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/flank_rows.h"
#include "records/main_window_page.h"

namespace rovindel {

namespace {

constexpr double k = kRadiansPerDegree;

// Roll length at which the flank starts when the root circle lies outside
// the base circle.
double RaisedStartRollLength(FlankStartForm form, double splineFormDiameterExt, double D, double Db,
                             double innerDepth, double r) {
  switch (form) {
    case FlankStartForm::InternalOrWorm: {
      const double inner = D / 2 - innerDepth;
      // This form ignores the fillet r, so its radius can still fall inside the base circle; the
      // flank then starts at roll 0.
      return inner > Db / 2 ? std::sqrt(inner * inner - (Db / 2) * (Db / 2)) : 0.0;
    }
    case FlankStartForm::ExternalSpline: {
      const double c2 = std::pow(splineFormDiameterExt / 2, 2) - std::pow(Db / 2, 2);
      return c2 > 0 ? std::sqrt(c2) : 0.0;
    }
    case FlankStartForm::ExternalGear:
      break;
  }
  return SquareRoot(std::pow(D / 2 - (innerDepth - r), 2) - std::pow(Db / 2, 2)) - r;
}

}  // namespace

FlankStart FlankStartAngle(FlankStartForm form, double splineFormDiameterExt, double D, double Db,
                           double innerDepth, double r) {
  if (D - 2 * (innerDepth - r) < Db) return {0.0, 1};
  // For an external gear with D = 200, Db = 187.94, innerDepth = 5 and r = 1, 192 is not below Db;
  // the roll length is about 18.64, giving about 11.4 degrees.
  return {RaisedStartRollLength(form, splineFormDiameterExt, D, Db, innerDepth, r) / (Db * kPi) * 360, 2};
}

int InvoluteStepCount(int16_t precision, std::optional<int> memberTeeth) {
  if (memberTeeth && *memberTeeth < 10) return 35;
  return precision;
}

bool FillInvoluteFlank(ToothGeometryArrays& arrays, const InvoluteFlankSetting& setting, float P, double D,
                       double Db, double phi, double B, double outerDepth, double innerDepth, double r,
                       double h, float tipAllowance) {
  const double Do = D + 2 * outerDepth;
  const double Lp = std::sin(phi * k) * D * 0.5;
  if (Db == 0) return true;
  const double Ap = Lp / (Db * kPi) * 360;

  const double N = Divide(P * D, setting.unitsPerInch);
  // A quarter of the angular pitch, which is half a tooth: 20 teeth give 4.5 degrees.
  const double q = Divide(90, N);
  // With phi = 20 and Db = D * cos(phi), Ap - phi is about 0.854, so q = 4.5 gives 5.354 for an
  // internal member and -3.646 otherwise.
  double rotation = setting.internalMember ? Ap - phi + q : Ap - phi - q;
  const double c1 = std::atan(Divide(B / 2, D)) / k;
  const double c2 = std::atan(Divide(h, D)) / k;
  rotation = setting.backlashWidens ? rotation + c1 - c2 : rotation - c1 - c2;

  const FlankStart flankStart =
      FlankStartAngle(setting.startForm, setting.splineFormDiameterExt, D, Db, innerDepth, r);
  const double start = flankStart.rollAngle;
  arrays.ToothRotationAngle = rotation;
  arrays.RootCircleCase = flankStart.rootCircleCase;

  // From here a failure is reported through the result, not raised: the
  // builders stop on it and the preview simply draws no flank.
  const double De = setting.internalMember ? Do : Do + tipAllowance * setting.unitsPerInch;
  FlankRows rows;
  // Tested before the square root and the division by steps below, which need both conditions.
  bool ok = De * De - Db * Db >= 0 && setting.steps != 0;
  if (ok) {
    const double alpha = std::atan(std::sqrt(De * De - Db * Db) / Db) / k;
    const double Le = std::sin(alpha * k) * Do / 2;
    const double end = Le / (Db * kPi) * 360;
    // The small margin keeps rounding in the steps from losing the tip row, and the clamp puts
    // that row exactly at end.
    ok = ForEachRollAngle(start, end + 0.00001, (end - start) / setting.steps, [&](double& a) {
      if (a > end) a = end;
      return rows.Add(Db * kPi * a / 360, (a - rotation) * k);
    });
  }
  if (!ok) {
    ClearFlank(arrays);
    return false;
  }
  rows.CopyTo(arrays);
  return true;
}

}  // namespace rovindel
