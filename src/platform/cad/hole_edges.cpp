// What the cuts of a set screw's hole across a hub share: the curve where
// the hole's surface meets a cylinder is the root of a quadratic along
// each of its lines, and is fitted from that closed form.
#include "platform/cad/hole_edges.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <array>
#include <cmath>

namespace rovindel::cad::hole {

namespace {

// Spans first fitted along a whole turn of the hole's surface, about as
// many as keep the stray within `kSame` on a hub of ordinary size; where
// it strays more the curve is fitted again over as few more spans as bring
// it within.
constexpr int kSpansPerTurn = 40;

// The curve between two of the hole surface's angles fitted over `n` spans, with
// its curves on the cone and on the cylinder, the cylinder's angles taken
// within half a turn of `middle`; and how far the three stray apart
// between the spans' ends.
struct Fit {
  Handle(Geom_BSplineCurve) curve;
  Handle(Geom2d_BSplineCurve) onCone, onCylinder;
  double stray = 0;
};

// On the cone and on the cylinder each span is the quintic that takes the
// curve's point there and its first two derivatives at both ends, so the
// two curves are as smooth as the curve at every knot. A quintic strays as
// the sixth power of the span, where a cubic through the points strays as
// the fourth: a third as many knots keep the stray within `kSame`. The
// kernel's checks of the wires round the mouth sample these curves at
// their knots times their degree and cost as the square of the samples: a
// quarter of what the cubics' cost.
std::optional<Fit> FitArc(const Meeting& m, double from, double to, double middle, int n, const TopoDS_Face& cone,
                          const TopoDS_Face& cylinder) {
  // The point, on the cone and on the cylinder, as seven numbers.
  using Values = std::array<double, 7>;
  auto sample = [&](double u) -> std::optional<Values> {
    const std::optional<double> v = m.V(u);
    if (!v) return std::nullopt;
    const gp_Pnt p = m.Point(u, *v);
    const gp_Pnt2d c = m.OnCylinder(p);
    return Values{p.X(), p.Y(), p.Z(), u, *v, Near(c.X(), middle), c.Y()};
  };
  // The derivatives by central differences, at a step where neither the
  // rounding nor the differences' own error moves a pole by a twentieth of
  // `kSame`; the stray measured below holds the fit to the curve whatever
  // they do.
  constexpr double kStep = 1e-4;
  constexpr int kDegree = 5;
  const int poleCount = kDegree * n + 1;
  std::vector<Values> poles(poleCount);
  std::optional<std::array<Values, 3>> last;
  gp_Vec firstTangent, lastTangent;
  for (int i = 0; i <= n; ++i) {
    const double u = i == n ? to : from + (to - from) * i / n;
    const std::optional<Values> at = sample(u), before = sample(u - kStep), after = sample(u + kStep);
    if (!at || !before || !after) return std::nullopt;
    std::array<Values, 3> here{*at, {}, {}};
    for (std::size_t k = 0; k < Values().size(); ++k) {
      here[1][k] = ((*after)[k] - (*before)[k]) / (2 * kStep);
      here[2][k] = ((*after)[k] - 2 * (*at)[k] + (*before)[k]) / (kStep * kStep);
    }
    if (i == 0) firstTangent = gp_Vec(here[1][0], here[1][1], here[1][2]);
    if (i == n) lastTangent = gp_Vec(here[1][0], here[1][1], here[1][2]);
    if (i > 0) {
      // The span's Bezier poles from the two ends' values and derivatives.
      const double h = (to - from) / n;
      const std::array<Values, 3>& a = *last;
      Values* span = &poles[kDegree * (i - 1)];
      for (std::size_t k = 0; k < Values().size(); ++k) {
        span[0][k] = a[0][k];
        span[1][k] = a[0][k] + h / 5 * a[1][k];
        span[2][k] = a[0][k] + 2 * h / 5 * a[1][k] + h * h / 20 * a[2][k];
        span[3][k] = here[0][k] - 2 * h / 5 * here[1][k] + h * h / 20 * here[2][k];
        span[4][k] = here[0][k] - h / 5 * here[1][k];
        span[5][k] = here[0][k];
      }
    }
    last = here;
  }
  TColStd_Array1OfReal knots(1, n + 1);
  TColStd_Array1OfInteger multiplicities(1, n + 1);
  for (int i = 0; i <= n; ++i) {
    knots(i + 1) = i == n ? to : from + (to - from) * i / n;
    multiplicities(i + 1) = i == 0 || i == n ? kDegree + 1 : kDegree;
  }
  TColgp_Array1OfPnt2d onCone(1, poleCount), onCylinder(1, poleCount);
  for (int i = 0; i < poleCount; ++i) {
    onCone(i + 1) = gp_Pnt2d(poles[i][3], poles[i][4]);
    onCylinder(i + 1) = gp_Pnt2d(poles[i][5], poles[i][6]);
  }
  // The curve itself a cubic through four points a span, with its own
  // tangents at its ends, as the kernel's intersections are: the mesher
  // spaces its points along an edge by the degree of its curve, and a
  // quintic's faces would mesh a part in ten thousand apart from the
  // boolean's.
  const int dense = 4 * n;
  Handle(TColgp_HArray1OfPnt) through = new TColgp_HArray1OfPnt(1, dense + 1);
  Handle(TColStd_HArray1OfReal) at = new TColStd_HArray1OfReal(1, dense + 1);
  for (int i = 0; i <= dense; ++i) {
    const double u = i == dense ? to : from + (to - from) * i / dense;
    const std::optional<Values> v = sample(u);
    if (!v) return std::nullopt;
    through->SetValue(i + 1, gp_Pnt((*v)[0], (*v)[1], (*v)[2]));
    at->SetValue(i + 1, u);
  }
  GeomAPI_Interpolate cubic(through, at, Standard_False, kSame);
  cubic.Load(firstTangent, lastTangent, Standard_False);
  cubic.Perform();
  if (!cubic.IsDone()) return std::nullopt;
  Fit fit{cubic.Curve(), new Geom2d_BSplineCurve(onCone, knots, multiplicities, kDegree),
          new Geom2d_BSplineCurve(onCylinder, knots, multiplicities, kDegree), 0};
  // The spans meet with their second derivatives the same: the knots need
  // be held only that far, and each curve on a surface is one of the
  // kernel's smooth ones rather than a chain of pieces.
  constexpr double kKnotKept = 1e-9;
  for (int i = n; i >= 2; --i) {
    fit.onCone->RemoveKnot(i, kDegree - 2, kKnotKept);
    fit.onCylinder->RemoveKnot(i, kDegree - 2, kKnotKept);
  }
  const BRepAdaptor_Surface coneGeometry(cone, Standard_False), cylinderGeometry(cylinder, Standard_False);
  // A span strays most about its middle, where one of its looks falls.
  constexpr int kLooksPerSpan = 5;
  for (int i = 0; i < kLooksPerSpan * n; ++i) {
    const double u = from + (to - from) * (i + 0.5) / (kLooksPerSpan * n);
    const gp_Pnt p = fit.curve->Value(u);
    const gp_Pnt2d a = fit.onCone->Value(u), b = fit.onCylinder->Value(u);
    fit.stray = std::max({fit.stray, p.Distance(coneGeometry.Value(a.X(), a.Y())),
                          p.Distance(cylinderGeometry.Value(b.X(), b.Y()))});
  }
  return fit;
}

}  // namespace

double AlongAxis(const gp_Pnt& p, const gp_Ax1& axis) {
  return gp_Vec(axis.Location(), p).Dot(gp_Vec(axis.Direction()));
}

double FromAxis(const gp_Pnt& p, const gp_Ax1& axis) { return gp_Lin(axis).Distance(p); }

bool OnLine(const gp_Ax1& own, const gp_Ax1& line) {
  return own.IsParallel(line, 1e-9) && FromAxis(own.Location(), line) <= kSame;
}

std::optional<gp_Circ> CircleOf(const TopoDS_Edge& edge) {
  const BRepAdaptor_Curve c(edge);
  if (c.GetType() != GeomAbs_Circle) return std::nullopt;
  return c.Circle();
}

void Spread::Add(const gp_Pnt& p, const gp_Ax1& axis, double pad) {
  const double d = FromAxis(p, axis), a = AlongAxis(p, axis);
  nearest = std::min(nearest, d - pad);
  farthest = std::max(farthest, d + pad);
  lo = std::min(lo, a - pad);
  hi = std::max(hi, a + pad);
}

Spread SpreadOf(const gp_Circ& circle, const gp_Ax1& axis) {
  const double centre = FromAxis(circle.Location(), axis), along = AlongAxis(circle.Location(), axis);
  return {centre, std::hypot(centre, circle.Radius()), along - circle.Radius(), along + circle.Radius()};
}

std::optional<Spread> AxialSpread(const TopoDS_Face& face, const gp_Ax1& axis) {
  const BRepAdaptor_Surface s(face, Standard_False);
  switch (s.GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Torus:
      break;
    default:
      return std::nullopt;
  }
  Spread spread;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    if (c.GetType() != GeomAbs_Circle && c.GetType() != GeomAbs_Line) return std::nullopt;
    // Between points of an arc a step apart, the arc strays from their
    // chord by no more than its radius less the cosine of half the step.
    constexpr int kSteps = 64;
    const double step = (c.LastParameter() - c.FirstParameter()) / kSteps;
    const double pad = c.GetType() == GeomAbs_Circle ? c.Circle().Radius() * (1 - std::cos(step / 2)) : 0;
    for (int i = 0; i <= kSteps; ++i) spread.Add(c.Value(c.FirstParameter() + step * i), axis, pad);
  }
  return spread;
}

Meeting::Meeting(const gp_Cone& cone, const gp_Cylinder& cylinder, double vLo, double vHi)
    : cone_(cone), cylinder_(cylinder), vLo_(vLo), vHi_(vHi) {}

Meeting::Meeting(const gp_Cylinder& lines, const gp_Cylinder& cylinder, double vLo, double vHi)
    : lines_(lines), cylinder_(cylinder), vLo_(vLo), vHi_(vHi) {}

std::optional<double> Meeting::V(double u) const {
  const gp_Pnt p0 = Point(u, 0), p1 = Point(u, 1);
  const gp_Ax1& axis = cylinder_.Axis();
  const gp_Vec e(axis.Direction());
  auto across = [&](const gp_Vec& v) { return v - e * v.Dot(e); };
  const gp_Vec a = across(gp_Vec(axis.Location(), p0)), b = across(gp_Vec(p0, p1));
  const double qa = b.Dot(b), qb = 2 * a.Dot(b), qc = a.Dot(a) - cylinder_.Radius() * cylinder_.Radius();
  const double disc = qb * qb - 4 * qa * qc;
  if (!(qa > 0) || disc < 0) return std::nullopt;
  const double slack = 1e-9 * (1 + std::abs(vHi_ - vLo_));
  std::optional<double> found;
  for (const double v : {(-qb + std::sqrt(disc)) / (2 * qa), (-qb - std::sqrt(disc)) / (2 * qa)}) {
    if (v < vLo_ - slack || v > vHi_ + slack) continue;
    if (found) return std::nullopt;
    found = std::clamp(v, vLo_, vHi_);
  }
  return found;
}

gp_Pnt Meeting::Point(double u, double v) const {
  return cone_ ? ElSLib::Value(u, v, *cone_) : ElSLib::Value(u, v, lines_);
}

gp_Pnt2d Meeting::OnCylinder(const gp_Pnt& p) const {
  double u = 0, v = 0;
  ElSLib::Parameters(cylinder_, p, u, v);
  return {u, v};
}


double Near(double angle, double middle) {
  return middle + std::remainder(angle - middle, kTurn);
}


std::optional<TopoDS_Edge> ArcEdge(const Meeting& m, double from, double to, double middle,
                                   const TopoDS_Vertex& start, const TopoDS_Vertex& end, const TopoDS_Face& cone,
                                   const TopoDS_Face& cylinder) {
  const int n = std::max(4, static_cast<int>(std::ceil(kSpansPerTurn * (to - from) / kTurn)));
  std::optional<Fit> fit = FitArc(m, from, to, middle, n, cone, cylinder);
  if (!fit) return std::nullopt;
  if (fit->stray > kSame) {
    // A tenth more than the sixth power foretells, for the margin.
    constexpr double kMargin = 1.1;
    const double finer = std::ceil(n * kMargin * std::pow(fit->stray / kSame, 1.0 / 6));
    fit = FitArc(m, from, to, middle, static_cast<int>(std::min(finer, 16.0 * n)), cone, cylinder);
    if (!fit) return std::nullopt;
  }
  const double tolerance = std::max(kSame, 2 * fit->stray);
  if (tolerance > kClear) return std::nullopt;
  TopLoc_Location coneAt, cylinderAt;
  const Handle(Geom_Surface) coneSurface = BRep_Tool::Surface(cone, coneAt);
  const Handle(Geom_Surface) cylinderSurface = BRep_Tool::Surface(cylinder, cylinderAt);
  BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, fit->curve, tolerance);
  builder.UpdateEdge(edge, fit->onCone, coneSurface, coneAt, tolerance);
  builder.UpdateEdge(edge, fit->onCylinder, cylinderSurface, cylinderAt, tolerance);
  builder.UpdateVertex(start, tolerance);
  builder.UpdateVertex(end, tolerance);
  builder.Add(edge, start.Oriented(TopAbs_FORWARD));
  builder.Add(edge, end.Oriented(TopAbs_REVERSED));
  builder.Range(edge, from, to);
  return edge;
}

TopoDS_Edge SeamPiece(const TopoDS_Edge& seam, const TopoDS_Face& face, const TopoDS_Vertex& a,
                      const TopoDS_Vertex& b) {
  double first = 0, last = 0;
  TopLoc_Location lineAt;
  const Handle(Geom_Curve) line = BRep_Tool::Curve(seam, lineAt, first, last);
  TopLoc_Location at;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, at);
  double f = 0, l = 0;
  const TopoDS_Edge forward = TopoDS::Edge(seam.Oriented(TopAbs_FORWARD));
  const Handle(Geom2d_Curve) one = BRep_Tool::CurveOnSurface(forward, face, f, l);
  const Handle(Geom2d_Curve) other = BRep_Tool::CurveOnSurface(TopoDS::Edge(forward.Reversed()), face, f, l);
  const gp_Lin lin = BRepAdaptor_Curve(seam).Line();
  double ta = ElCLib::Parameter(lin, BRep_Tool::Pnt(a)), tb = ElCLib::Parameter(lin, BRep_Tool::Pnt(b));
  TopoDS_Vertex va = a, vb = b;
  if (ta > tb) {
    std::swap(ta, tb);
    std::swap(va, vb);
  }
  const double tolerance = std::max(BRep_Tool::Tolerance(seam), std::max(BRep_Tool::Tolerance(a), BRep_Tool::Tolerance(b)));
  BRep_Builder builder;
  TopoDS_Edge piece;
  builder.MakeEdge(piece, line, lineAt, tolerance);
  builder.UpdateEdge(piece, one, other, surface, at, tolerance);
  builder.Add(piece, va.Oriented(TopAbs_FORWARD));
  builder.Add(piece, vb.Oriented(TopAbs_REVERSED));
  builder.Range(piece, ta, tb);
  return piece;
}

TopoDS_Edge SeamOf(const TopoDS_Face& face) {
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(e.Current()), face)) return TopoDS::Edge(e.Current());
  return {};
}

double SeamSide(const TopoDS_Edge& oriented, const TopoDS_Face& face) {
  double f = 0, l = 0;
  const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(oriented, face, f, l);
  return c->Value((f + l) / 2).X();
}

double USense(const TopoDS_Edge& oriented, const TopoDS_Face& face) {
  double f = 0, l = 0;
  const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(oriented, face, f, l);
  const double du = c->Value(l).X() - c->Value(f).X();
  return oriented.Orientation() == TopAbs_REVERSED ? -du : du;
}

TopoDS_Face FaceLike(const TopoDS_Face& face, const std::vector<TopoDS_Wire>& wires) {
  BRep_Builder builder;
  TopLoc_Location at;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, at);
  TopoDS_Face made;
  builder.MakeFace(made, surface, at, BRep_Tool::Tolerance(face));
  for (const TopoDS_Wire& w : wires) builder.Add(made, w);
  return made;
}

TopoDS_Wire WireOf(const std::vector<TopoDS_Shape>& edges) {
  BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  for (const TopoDS_Shape& e : edges) builder.Add(wire, e);
  wire.Closed(Standard_True);
  return wire;
}

}  // namespace rovindel::cad::hole
