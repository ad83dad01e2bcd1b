/*
 * Traces the root fillet that a rack's rounded tip generates and finds where it meets the flank.
 * CalcTipOffset places the tip centre, CalcGeneratedFillet rolls it into a path in columns 1 and 2
 * of FilletPoints, and BuildFilletPoints offsets that path by the tip radius into columns 3 and 4.
 * FindCurveIntersection and FindFilletIndex compare those last two columns with ToothPoints, so
 * the fillet must be built first; FindFilletIndex also thins it in place. FormDiameter needs no
 * points and works from the rack proportions.
 */
#include "core/generated_fillet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr double k = kRadiansPerDegree;
constexpr int kTrochoidRows = 150;
constexpr int kFewestTrochoidRows = 60;

// Roll step in degrees by tooth count; steeper racks (above 38 degrees) get
// finer steps.
float RollStep(int N, double phi) {
  struct Band {
    int fewerThan;
    float steep;
    float normal;
  };
  static constexpr std::array<Band, 7> kBands{{
      {20, 0.5f, 1.0f},
      {40, 0.4f, 0.5f},
      {60, 0.3f, 0.4f},
      {80, 0.25f, 0.3f},
      {100, 0.15f, 0.25f},
      {150, 0.15f, 0.15f},
      {200, 0.1f, 0.15f},
  }};
  const bool steep = phi > 38;
  // The limits ascend and are exclusive, and the first match wins: 40 teeth at 20 degrees passes
  // the 40 band and takes 0.4 from the next.
  for (const Band& band : kBands) {
    if (N < band.fewerThan) return steep ? band.steep : band.normal;
  }
  return 0.1f;
}

double Radius(double x, double y) { return std::sqrt(x * x + y * y); }

// A row past the end of the arrays is the caller's fault; say so rather
// than read beyond them.
void CheckRow(int row, int lastRow) {
  if (row < 0 || row > lastRow) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
}

}  // namespace

void CalcTipOffset(double D, double s, double rf, double b, double phi, double& X0, double& Y0) {
  // With D 10, s 1.5708, rf 0.3, b 1.25 and phi 20, Y0 is 4.05 and X0 about 0.120.
  Y0 = D / 2 - b + rf;
  X0 = s / 2 - rf / std::cos(phi * k) - (b - rf) * std::tan(phi * k);
}

void CalcGeneratedFillet(DesignRecord& design, double X0, double Y0, double D, double rf, int16_t& count,
                         int16_t N, double /*R*/, double phi) {
  auto& fillet = design.arrays.FilletPoints;
  // The roll starts about where L is zero: X0 0.12 and D 10 give 1.375 degrees. The arctangent of
  // so small a ratio is nearly the ratio itself.
  const double theta0 = std::atan(X0 / (kPi * D)) * 360;
  float step = RollStep(N, phi);
  while (true) {
    fillet = {};
    count = 0;
    for (double theta = -theta0; theta <= 150 && count < kTrochoidRows; theta += step) {
      const double L = kPi * D * theta / 360 + X0;
      fillet[count][1] = L * std::cos(theta * k) - Y0 * std::sin(theta * k);
      fillet[count][2] = L * std::sin(theta * k) + Y0 * std::cos(theta * k);
      ++count;
    }
    // Too few rows come out when the roll starts late in the range. Halving the step adds rows;
    // from 1 degree, seven halvings bring it below 0.01 and end the search.
    if (count >= kFewestTrochoidRows) break;
    step /= 2;
    if (step < 0.01f) {
      // No path at all: nothing of the last short pass stays behind.
      fillet = {};
      count = 0;
      break;
    }
  }
  // count goes by value, so the caller keeps the number of path rows, not of fillet points.
  BuildFilletPoints(design, rf, count, Y0);
}

void BuildFilletPoints(DesignRecord& design, double rf, int16_t count, double Y0) {
  auto& p = design.arrays.FilletPoints;
  const double tol = design.units.UnitsPerMeter * 1e-6;
  CheckRow(std::max(count - 3, 0), ToothGeometryArrays::kLastFilletRow);
  int w = 2;
  p[0][3] = 0.0;
  // Row 0 lies on the axis at the root radius: Y0 4.05 less rf 0.3 is 3.75, the same as D / 2 - b.
  p[0][4] = Y0 - rf;
  for (int i = 1; i <= count - 3; ++i) {
    if (i == 1) {
      const double r = Radius(p[0][1], p[0][2]);
      const double f = (r - rf) / r;
      if (p[0][1] > 0) {
        p[1][3] = -f * p[0][1];
        p[1][4] = f * p[0][2];
      } else {
        // Row 1 is still free, so the next point kept goes there and leaves no gap.
        w = 1;
      }
      continue;
    }
    // Moved by rf to the right of the path, square to the mean direction of
    // the two segments that follow the point.
    const double a = (LineAngle(p[i - 2][1], p[i - 2][2], p[i - 1][1], p[i - 1][2]) +
                      LineAngle(p[i - 1][1], p[i - 1][2], p[i][1], p[i][2])) /
                     2;
    const double px = p[i - 2][1] + rf * std::cos((a - 90) * k);
    const double py = p[i - 2][2] + rf * std::sin((a - 90) * k);
    const double u = p[w - 1][3];
    const double v = p[w - 1][4];
    // Absolute values, because the stored point is already mirrored to negative x.
    const double d = std::sqrt(std::pow(std::fabs(py) - std::fabs(v), 2) + std::pow(std::fabs(px) - std::fabs(u), 2));
    // Drops points on or across the axis and those within tol of the last one kept. w moves only
    // for kept points, so the fillet rows stay consecutive.
    if (px > 0 && d > tol) {
      p[w][3] = -px;
      p[w][4] = py;
      ++w;
    }
  }
}

double FormDiameter(const DesignRecord& design, double phi, double N, double b, double rf, double P) {
  const double upi = design.units.UnitsPerInch;
  const double bm = Divide(b * P, upi);
  const double rm = Divide(rf * P, upi);
  const double t = phi == 0 ? 0.0
                            : std::tan(phi * k) - Divide(4, N) * (rm / (2 * std::cos(phi * k)) +
                                                                   Divide(bm - rm, std::sin(2 * phi * k)));
  const double phiF = std::atan(t);
  // phi 20, N 20, b 1.25, rf 0.3 and P 1 at one unit per inch give t 0.0365 and a diameter of
  // 18.806, just above the base circle's 18.794.
  return Divide(N * std::cos(phi * k), std::cos(phiF) * P) * upi;
}

double FormDiameterFromRack(const DesignRecord& design, double N, double phi, double P, double b, double rf) {
  double result = 0.0;
  // The arguments change order here. The result stays 0 when an ignored error stops the
  // calculation.
  IgnoreErrors([&] { result = FormDiameter(design, phi, N, b, rf, P); });
  return result;
}

void FindCurveIntersection(const DesignRecord& design, double& X, double& Y, int16_t& i, int16_t& j,
                           bool& found, int16_t count) {
  const auto& tooth = design.arrays.ToothPoints;
  const auto& fillet = design.arrays.FilletPoints;
  found = false;
  const int offset = design.spur.ManufacturingMethod == 0 || design.spur.ManufacturingMethod == 2 ? 3 : 8;
  CheckRow(std::max(count + 1, 0), ToothGeometryArrays::kLastFilletRow);
  CheckRow(std::max(design.arrays.ToothPointCount - offset + 1, 0), ToothGeometryArrays::kLastFlankRow);
  // Walks the flank from its high rows down and stops at the first crossing. Without one, X, Y, i
  // and j keep the caller's values.
  for (int ti = design.arrays.ToothPointCount - offset; ti >= 1; --ti) {
    const auto& p1 = tooth[ti];
    const auto& p2 = tooth[ti + 1];
    if (p1[1] + p1[2] + p2[1] + p2[2] == 0) continue;
    for (int fj = 1; fj <= count; ++fj) {
      const auto& f1 = fillet[fj];
      const auto& f2 = fillet[fj + 1];
      double x = 0.0;
      double y = 0.0;
      if (!LineIntersection(p1[1], p1[2], p2[1], p2[2], f1[3], f1[4], f2[3], f2[4], x, y)) continue;
      if (!PointOnSegments(p1[1], p1[2], p2[1], p2[2], f1[3], f1[4], f2[3], f2[4], x, y)) continue;
      X = x;
      Y = y;
      i = static_cast<int16_t>(ti);
      j = static_cast<int16_t>(fj);
      found = true;
      return;
    }
  }
}

bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& X, double& Y) {
  // The slopes and their inverses are both divided by, so upright and level lines are refused as
  // well as parallel ones.
  if (x1 == x2 || y1 == y2 || x3 == x4 || y3 == y4) return false;
  const double m = (y2 - y1) / (x2 - x1);
  const double n = (y4 - y3) / (x4 - x3);
  if (m == n) return false;
  const double c1 = y1 - m * x1;
  const double c2 = y3 - n * x3;
  const double e1 = x1 - y1 / m;
  const double e2 = x3 - y3 / n;
  X = (c2 - c1) / (m - n);
  Y = (e2 - e1) / (1 / m - 1 / n);
  return true;
}

bool PointOnSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double X, double Y) {
  auto within = [](double a, double b, double v) {
    // The ends count as inside; a span of no extent holds nothing.
    return a != b && v >= std::fmin(a, b) && v <= std::fmax(a, b);
  };
  return within(x1, x2, X) && within(y1, y2, Y) && within(x3, x4, X) && within(y3, y4, Y);
}

double LineAngle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0 && dy > 0) return 90;
  if (dx == 0 && dy < 0) return 270;
  if (dy == 0) return dx > 0 ? 0 : 180;
  // The arctangent covers only -90 to 90, so leftward lines add 180: (0, 0) to (-1, -1) gives 225.
  const double a = std::atan(dy / dx) / k;
  return dx < 0 ? a + 180 : a;
}

int16_t FindPointOutsideDiameter(const ToothGeometryArrays& arrays, double d) {
  for (int i = 1; i <= 120; ++i) {
    const auto& p = arrays.ToothPoints[i];
    // A blank row has radius 0 and ends the scan too. A result of 0 means that row 1 is already
    // inside or that none of the 120 rows is.
    if (Radius(p[1], p[2]) < d / 2 - 0.00001) return static_cast<int16_t>(i - 1);
  }
  return 0;
}

int16_t FindFilletIndex(ToothGeometryArrays& arrays, double r, int16_t q) {
  auto& fillet = arrays.FilletPoints;
  CheckRow(q, ToothGeometryArrays::kLastFlankRow);
  const auto& join = arrays.ToothPoints[q];
  int i = 0;
  int e = 0;
  for (; i <= ToothGeometryArrays::kLastFlankRow; ++i) {
    if (Radius(fillet[i][3], fillet[i][4]) > r) break;
  }
  if (i <= ToothGeometryArrays::kLastFlankRow) e = std::max(i < 10 ? i - 3 : i - 4, 0);

  // Stop where the fillet turns past the direction of the join point, so
  // the fillet ends where it meets the flank.
  for (int a = 1; a <= i - 1; ++a) {
    if (LineAngle(fillet[a + 1][3], fillet[a + 1][4], fillet[a][3], fillet[a][4]) <
        LineAngle(join[1], join[2], fillet[a + 1][3], fillet[a + 1][4])) {
      e = a;
      break;
    }
  }
  if (e < 3) return static_cast<int16_t>(e);

  // Keep about half as many fillet points as the flank has, then the last
  // three before the join as they were.
  const std::array<std::array<double, 2>, 3> last{{{fillet[e - 2][3], fillet[e - 2][4]},
                                                   {fillet[e - 1][3], fillet[e - 1][4]},
                                                   {fillet[e][3], fillet[e][4]}}};
  const double halfPrecision = arrays.intInvolutePrecision / 2.0;
  // e 43 with a precision of 40 gives a step of 2: rows 2 to 40 shrink to 20 points in rows 2 to
  // 21, the last three follow, and 24 is returned.
  const int step =
      halfPrecision > 0 ? std::max(static_cast<int>(std::nearbyint((e - 3) / halfPrecision)), 1) : 1;
  int w = 2;
  auto put = [&](double x, double y) {
    fillet[w][3] = x;
    fillet[w][4] = y;
    ++w;
  };
  for (int l = 2; l <= e - 3; l += step) put(fillet[l][3], fillet[l][4]);
  for (const auto& row : last) put(row[0], row[1]);
  return static_cast<int16_t>(w - 1);
}

}  // namespace rovindel
