/*
 * Lays out one tooth flank as rows of roll length and polar angle, stepping the roll angle from
 * the flank's start to its tip. Up to the relief circle the rows are a plain involute; beyond it
 * each point is turned by a set-back that SolveFilletAngle finds, except in an internal set. The
 * rows gather in a local buffer and reach the caller's arrays only once all have succeeded.
 */
#include "core/pgt_array.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/flank_rows.h"
#include "core/involute_array.h"
#include "records/main_window_page.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr double k = kRadiansPerDegree;

void AddRow(FlankRows& rows, double rollLength, double angle) {
  if (!rows.Add(rollLength, angle)) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
}

void ComputeReliefFlank(ToothGeometryArrays& arrays, const ReliefFlankSetting& setting, float P, double D,
                        double Db, double phi, double B, double outerDepth, double innerDepth, double r,
                        double h) {
  const double upi = setting.unitsPerInch;
  const double Do = D + 2 * outerDepth;
  const double Lp = std::sin(phi * k) * D * 0.5;
  // The roll angle at the pitch circle, in degrees. The checked division stops a zero Db here,
  // before the plain divisions by Db below.
  const double Ap = Divide(Lp, Db * kPi) * 360;

  // A quarter of the tooth pitch: P 10 and D 2 in make 20 teeth, so 90 / 20 = 4.5 degrees.
  const double q = Divide(90, Divide(P * D, upi));
  double rotation = setting.internalGear ? Ap - phi + q : Ap - phi - q;
  // The whole backlash turns this flank, where the involute flank takes half.
  rotation -= std::atan(Divide(B, D)) / k + std::atan(Divide(h, D)) / k;

  const FlankStart flankStart = FlankStartAngle(
      setting.internalSet ? FlankStartForm::InternalOrWorm : FlankStartForm::ExternalGear, 0.0, D, Db,
      innerDepth, r);

  const double De = setting.internalGear ? Do : Do + 0.01 * upi;
  const double alpha = std::atan(SquareRoot(De * De - Db * Db) / Db) / k;
  const double end = std::sin(alpha * k) * Do / 2 / (Db * kPi) * 360;

  // The relief starts one pitch unit inside the outside circle; a relief
  // circle inside the base circle takes the end's pressure angle instead.
  const double Dm = Do - Divide(1, P) * upi;
  const double alphaM = Dm * Dm - Db * Db >= 0 ? std::atan(std::sqrt(Dm * Dm - Db * Db) / Db) / k : alpha;
  const double middle = std::sin(alphaM * k) * Dm / 2 / (Db * kPi) * 360;

  FlankRows rows;
  auto plain = [&](double a) { AddRow(rows, Db * kPi * a / 360, (a - rotation) * k); };

  ForEachRollAngle(flankStart.rollAngle, middle, 1.0, [&](double& a) {
    // Moving an angle in the last degree onto the relief's start ends the plain part exactly there
    // and avoids a sliver of a step.
    if (a > middle - 1) a = middle;
    plain(a);
    return true;
  });

  const double g = 4 * upi / P;
  for (double a = middle; a <= end; a += 0.5) {
    if (setting.internalSet) {
      if (a > end - 1) a = end;
      plain(a);
    } else {
      // Taking the end itself puts the last row at the tip, and the next step then leaves the
      // loop.
      if (a > end - 0.5) a = end;
      const double L = Db * kPi * a / 360;
      const double R = std::sqrt((Db / 2) * (Db / 2) + L * L);
      const double setBack = SolveFilletAngle(R - Dm / 2, g, 20);
      const double w = setBack / (2 * kPi * R) * 360;
      AddRow(rows, L, (a - rotation + w) * k);
    }
  }

  arrays.ToothRotationAngle = rotation;
  arrays.RootCircleCase = flankStart.rootCircleCase;
  rows.CopyTo(arrays);
}

}  // namespace

// Finds where a chord of a circle of radius g, leaving at gamma from the radial line, reaches the
// height, and returns how far the arc has strayed from its tangent. Height 0.1, g 0.4 and gamma 20
// give about 8.15 degrees and a set-back near 0.017.
double SolveFilletAngle(double height, double g, double gamma) {
  double c = 0.0;
  double x0 = 0.0;
  for (double step = 0.1; step >= 1e-7; step /= 10) {
    for (double x = x0; x <= 10; x += step) {
      if (height / std::cos((x + gamma) * k) < 2 * g * std::sin(x * k)) {
        c = x;
        break;
      }
    }
    // Steps back to the last angle that failed, so the next pass, ten times finer, still brackets
    // the root. With no root c stays 0 and the two tangents cancel.
    x0 = c - step;
  }
  return height * std::tan((c + gamma) * k) - height * std::tan(gamma * k);
}

void FillReliefFlank(ToothGeometryArrays& arrays, const ReliefFlankSetting& setting, float P, double D,
                     double Db, double phi, double B, double outerDepth, double innerDepth, double r,
                     double h) {
  try {
    ComputeReliefFlank(arrays, setting, P, D, Db, phi, B, outerDepth, innerDepth, r, h);
  } catch (const RuntimeError&) {
    // Without this the arrays would keep an earlier flank, which could pass for the one that
    // failed.
    ClearFlank(arrays);
    throw;
  }
}

}  // namespace rovindel
