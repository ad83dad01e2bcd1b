#include "core/bevel_tooth_space.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"

namespace rovindel {

namespace {

ToothXY Row(const BevelToothProfile& p, int i) { return {p.BevelToothPoints[i][1], p.BevelToothPoints[i][2]}; }

// The fillet from S, whose tangent there is the flank's at angle theta,
// round to the root line.
void FilletFrom(BevelToothRoot& r, double f, double theta) {
  r.C = {r.S.x - f * std::sin(theta), r.S.y + f * std::cos(theta)};
  r.B = {r.C.x, r.C.y - f};
}

bool Fits(const BevelToothProfile& p, const BevelToothRoot& r) { return p.ok && r.B.x < 0; }

// Steps of the search for the largest fillet: a part in a million of the
// dedendum is finer than any value a designer enters.
constexpr int kSearchSteps = 40;

}  // namespace

double FlankSlopeAngle(ToothXY from, ToothXY to) {
  double dx = to.x - from.x, dy = to.y - from.y;
  if (dx < 0) {
    dx = -dx;
    dy = -dy;
  }
  return std::atan2(dy, dx);
}

BevelToothRoot StraightBevelToothRoot(const BevelToothProfile& p, double f, BevelFlankForm form) {
  BevelToothRoot r;
  const int n = p.ToothPointCount - 1;
  if (form == BevelFlankForm::Spline) {
    r.E = Row(p, 1);
  } else {
    int i = n;
    while (i >= 4) i -= 2;
    r.lastRow = i;
    r.E = n % 2 == 0 ? Row(p, 2) : Row(p, 3);
  }
  if (p.RootCircleCase == 1) {
    // A line in from the flank's end, towards the equivalent gear's centre,
    // down to where the fillet takes over above the root circle.
    const double h = p.BackConeBaseDiameter / 2 - p.BackConeRootDiameter / 2 - f;
    const double gamma = std::atan(r.E.x / (p.BackConeRootDiameter / 2));
    r.S = {r.E.x - h * std::sin(gamma), r.E.y - h * std::cos(gamma)};
    r.C = {r.S.x + f * std::cos(gamma), r.S.y + f * std::sin(gamma)};
    r.B = {r.C.x, r.C.y - f};
  } else {
    r.S = r.E;
    FilletFrom(r, f, FlankSlopeAngle(Row(p, r.lastRow + 1), Row(p, r.lastRow + 2)));
  }
  return r;
}

BevelToothRoot SpiralBevelToothRoot(const BevelToothProfile& p, double f) {
  BevelToothRoot r;
  r.E = Row(p, 1);
  if (p.RootCircleCase == 1) {
    const double Dr = p.BackConeRootDiameter, Dv = p.BackConePitchDiameter;
    const double beta = std::atan(r.E.x / (Dr / 2));
    const double Yr = -(Dv - Dr) / 2;
    r.S.y = f * std::sin(beta) + Yr + f;
    r.S.x = r.E.x - (r.E.y - r.S.y) * std::sin(beta);
    r.C = {r.S.x + f * std::cos(beta), Yr + f};
    r.B = {r.C.x, Yr};
  } else {
    r.S = r.E;
    FilletFrom(r, f, FlankSlopeAngle(Row(p, 2), Row(p, 3)));
  }
  return r;
}

bool BevelFilletFits(const BevelDesign& b, int m, const BevelToothSpaceSetting& setting) {
  const double f = b.BevelFillet[m];
  if (!(f > 0)) return false;
  const BevelToothProfile p = ComputeBevelToothProfile(b, m, setting.DP, setting.precision, setting.unitsPerInch);
  if (!p.ok) return false;
  if (setting.cut == BevelCut::Spiral) return Fits(p, SpiralBevelToothRoot(p, f));
  return Fits(p, StraightBevelToothRoot(p, f, BevelFlankForm::Spline)) &&
         Fits(p, StraightBevelToothRoot(p, f, BevelFlankForm::Arcs));
}

double LargestBevelFillet(const BevelDesign& bevel, int m, const BevelToothSpaceSetting& setting) {
  BevelDesign b = bevel;
  const auto fits = [&](double f) {
    b.BevelFillet[m] = f;
    return BevelFilletFits(b, m, setting);
  };
  // No fillet deeper than the dedendum: the flank would start above the
  // pitch circle.
  double fit = 0, miss = bevel.BevelDedendum[m];
  if (!(miss > 0)) return 0;
  if (fits(miss)) return miss;
  for (int step = 0; step < kSearchSteps; ++step) {
    const double f = (fit + miss) / 2;
    (fits(f) ? fit : miss) = f;
  }
  return fit;
}

}  // namespace rovindel
