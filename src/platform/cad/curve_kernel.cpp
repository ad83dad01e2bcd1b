#include <GeomAPI_Interpolate.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <algorithm>
#include <cmath>

#include "platform/cad/curve_kernel.h"
#include "platform/cad/curve_through_points.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

Vec3 ToVec(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }

// Far less than the tolerance, far more than rounding (metres).
constexpr double kOnPlane = 1e-12;

}  // namespace

Handle(Geom_BSplineCurve) InterpolatedCurve(const std::vector<Vec3>& points, double scale) {
  if (!CurvePointsUsable(points)) Fail(err::InvalidCall, "A curve needs two or more distinct points in a row");
  const int n = static_cast<int>(points.size());
  Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, n);
  // Chord-length parameters, scaled to run from 0 to 1, so the curve is the
  // same whatever the unit of its points.
  Handle(TColStd_HArray1OfReal) at = new TColStd_HArray1OfReal(1, n);
  double run = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) run += Distance(points[i], points[i - 1]);
    at->SetValue(i + 1, run);
    poles->SetValue(i + 1, gp_Pnt(points[i].x * scale, points[i].y * scale, points[i].z * scale));
  }
  for (int i = 1; i <= n; ++i) at->SetValue(i, at->Value(i) / run);
  GeomAPI_Interpolate interpolate(poles, at, Standard_False, 0.0);
  interpolate.Perform();
  if (!interpolate.IsDone()) Fail(err::InvalidCall, "The points make no curve");
  return interpolate.Curve();
}

std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points, int perSpan) {
  const Handle(Geom_BSplineCurve) c = InterpolatedCurve(points, 1.0);
  const int steps = std::max(1, perSpan) * static_cast<int>(points.size() - 1);
  std::vector<Vec3> out;
  for (int i = 0; i <= steps; ++i) out.push_back(ToVec(c->Value(static_cast<double>(i) / steps)));
  return out;
}

std::optional<Vec3> CurveCrossing(const std::vector<Vec3>& points, const Frame& plane, const Vec3& near) {
  if (!CurvePointsUsable(points)) return std::nullopt;
  const Handle(Geom_BSplineCurve) c = InterpolatedCurve(points, 1.0);
  auto side = [&](double s) { return Dot(ToVec(c->Value(s)) - plane.origin, plane.n); };
  // A crossing lies between two samples of opposite sides, or on one.
  constexpr int kSamples = 512;
  std::optional<Vec3> best;
  double prev = side(0);
  for (int i = 0; i <= kSamples; ++i) {
    double b = static_cast<double>(i) / kSamples;
    const double here = side(b);
    std::optional<double> root;
    // A crossing at a sample, as at a curve's end, may miss the plane by a
    // rounding either way.
    if (std::abs(here) <= kOnPlane) root = b;
    else if (i > 0 && (prev < 0) != (here < 0) && prev != 0) {
      double a = static_cast<double>(i - 1) / kSamples, fa = prev;
      for (int k = 0; k < 200 && b - a > 1e-16; ++k) {
        const double m = (a + b) / 2, fm = side(m);
        if ((fm < 0) == (fa < 0)) a = m, fa = fm;
        else b = m;
      }
      root = (a + b) / 2;
    }
    prev = here;
    if (!root) continue;
    const Vec3 p = ToVec(c->Value(*root));
    if (!best || Distance(p, near) < Distance(*best, near)) best = p;
  }
  return best;
}

}  // namespace rovindel::cad
