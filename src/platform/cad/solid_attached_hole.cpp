// The hole below the chamfer is cut by the boolean, and the chamfer is made
// here. Where the cone meets the hub's cylinder the kernel intersects the
// two by walking and fitting a curve, and then bounds its distance from
// both surfaces by a global search; that costs several times the rest of
// the cut. The curve has a closed form: along each line of the cone the
// point at the cylinder's radius is the root of a quadratic.
#include "platform/cad/solid_attached_hole.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/axis_reach.h"
#include "platform/cad/sector_ring.h"

namespace rovindel::cad {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// How far apart two lengths may be and still be the same (mm).
constexpr double kSame = 1e-7;
// How far the chamfer must keep from the ends of the hub's cylinder, and
// the rest of the hole from the cylinder (mm).
constexpr double kClear = 1e-4;
// Spans first fitted along a whole turn of the cone, about as many as keep
// the stray within `kSame` on a hub of ordinary size; where it strays more
// the curve is fitted again over as few more spans as bring it within.
constexpr int kSpansPerTurn = 40;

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

// How near the axis and how far from it points come, and how far along it.
struct Spread {
  double nearest = 1e300, farthest = 0, lo = 1e300, hi = -1e300;
  void Add(const gp_Pnt& p, const gp_Ax1& axis, double pad = 0) {
    const double d = FromAxis(p, axis), a = AlongAxis(p, axis);
    nearest = std::min(nearest, d - pad);
    farthest = std::max(farthest, d + pad);
    lo = std::min(lo, a - pad);
    hi = std::max(hi, a + pad);
  }
};

// A circle about a line squarely across the axis, centred on the line: its
// plane holds the axis's direction, so its points reach a radius either
// way along the axis, and come no nearer the axis than its centre.
Spread SpreadOf(const gp_Circ& circle, const gp_Ax1& axis) {
  const double centre = FromAxis(circle.Location(), axis), along = AlongAxis(circle.Location(), axis);
  return {centre, std::hypot(centre, circle.Radius()), along - circle.Radius(), along + circle.Radius()};
}

// How far along the axis a face reaches, from its edges, where they are
// circles about the axis and lines: a face about the axis so bounded
// reaches no farther.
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

// How far from the axis a face turned about a line across it reaches: on
// its edges, circles about the line, whose farthest point from the axis
// is a radius out from a centre on the line; and lines.
std::optional<double> TurnedReach(const TopoDS_Face& face, const gp_Ax1& line, const gp_Ax1& axis) {
  double reach = 0;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    if (c.GetType() == GeomAbs_Circle) {
      const gp_Circ circle = c.Circle();
      if (!OnLine(circle.Axis(), line)) return std::nullopt;
      reach = std::max(reach, std::hypot(FromAxis(circle.Location(), axis), circle.Radius()));
    } else if (c.GetType() == GeomAbs_Line) {
      reach = std::max({reach, FromAxis(c.Value(c.FirstParameter()), axis), FromAxis(c.Value(c.LastParameter()), axis)});
    } else {
      return std::nullopt;
    }
  }
  return reach;
}

// The curve where the cone meets the cylinder, by the cone's angle: along
// each of the cone's lines the parameter at the cylinder's radius between
// the cone face's bounds.
class Meeting {
 public:
  Meeting(const gp_Cone& cone, const gp_Cylinder& cylinder, double vLo, double vHi)
      : cone_(cone), cylinder_(cylinder), vLo_(vLo), vHi_(vHi) {}

  std::optional<double> V(double u) const {
    const gp_Pnt p0 = ElSLib::Value(u, 0, cone_), p1 = ElSLib::Value(u, 1, cone_);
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
  gp_Pnt Point(double u, double v) const { return ElSLib::Value(u, v, cone_); }
  // The cylinder's parameters of the point.
  gp_Pnt2d OnCylinder(const gp_Pnt& p) const {
    double u = 0, v = 0;
    ElSLib::Parameters(cylinder_, p, u, v);
    return {u, v};
  }

 private:
  gp_Cone cone_;
  gp_Cylinder cylinder_;
  double vLo_, vHi_;
};

// The angle on the cylinder about `middle`, within half a turn of it.
double Near(double angle, double middle) {
  return middle + std::remainder(angle - middle, kTurn);
}

// The curve between two of the cone's angles fitted over `n` spans, with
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

// The curve between two of the cone's angles as an edge, its tolerance
// twice how far its fit strays.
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

// A length of a seam edge between two of its points, with its curves on
// the surface on either side of the seam.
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

// The seam edge of a face on a periodic surface, if it has one.
TopoDS_Edge SeamOf(const TopoDS_Face& face) {
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(e.Current()), face)) return TopoDS::Edge(e.Current());
  return {};
}

// Where along the seam's traversal the pcurve lies: its first u.
double SeamSide(const TopoDS_Edge& oriented, const TopoDS_Face& face) {
  double f = 0, l = 0;
  const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(oriented, face, f, l);
  return c->Value((f + l) / 2).X();
}

// Which way along u the edge is traversed in the face.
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

// The hub's outer cylinder, which the hole is drilled across.
struct Wall {
  TopoDS_Face face;
  TopoDS_Face forward;
  gp_Cylinder cylinder;
  gp_Ax1 axis;
  double radius = 0;
  // Its angles and how far along its axis its ends lie.
  double uLo = 0, uHi = 0, lo = 0, hi = 0;
};

// The tool's cone where it meets the wall.
struct Chamfer {
  TopoDS_Face cone;
  TopoDS_Face forward;
  gp_Cone geometry;
  gp_Ax1 line;
  TopoDS_Edge seam, inner, outer;
  gp_Circ innerCircle, outerCircle;
  // Where the hole's line crosses the hub's axis, and the way out along it.
  gp_Pnt onAxis;
  gp_Dir out;
};

// The tool's one cone.
std::optional<TopoDS_Face> OnlyCone(const TopoDS_Shape& tool) {
  TopoDS_Face cone;
  for (TopExp_Explorer e(tool, TopAbs_FACE); e.More(); e.Next()) {
    if (BRepAdaptor_Surface(TopoDS::Face(e.Current()), Standard_False).GetType() != GeomAbs_Cone) continue;
    if (!cone.IsNull()) return std::nullopt;
    cone = TopoDS::Face(e.Current());
  }
  if (cone.IsNull()) return std::nullopt;
  return cone;
}

// The hub's widest cylinder about an axis the hole's line crosses squarely.
std::optional<Wall> WallCrossedBy(const TopoDS_Shape& hub, const gp_Ax1& line) {
  Wall wall;
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface s(TopoDS::Face(e.Current()), Standard_False);
    if (s.GetType() != GeomAbs_Cylinder) continue;
    const gp_Ax1 axis = s.Cylinder().Axis();
    if (!axis.Direction().IsNormal(line.Direction(), 1e-9) || gp_Lin(axis).Distance(gp_Lin(line)) > kSame) continue;
    if (!wall.face.IsNull() && std::abs(s.Cylinder().Radius() - wall.cylinder.Radius()) <= kSame) return std::nullopt;
    if (wall.face.IsNull() || s.Cylinder().Radius() > wall.cylinder.Radius()) {
      wall.face = TopoDS::Face(e.Current());
      wall.cylinder = s.Cylinder();
    }
  }
  if (wall.face.IsNull()) return std::nullopt;
  wall.forward = TopoDS::Face(wall.face.Oriented(TopAbs_FORWARD));
  wall.axis = wall.cylinder.Axis();
  wall.radius = wall.cylinder.Radius();
  BRepTools::UVBounds(wall.face, wall.uLo, wall.uHi, wall.lo, wall.hi);
  const gp_Pnt a = ElSLib::Value(0, wall.lo, wall.cylinder), b = ElSLib::Value(0, wall.hi, wall.cylinder);
  wall.lo = std::min(AlongAxis(a, wall.axis), AlongAxis(b, wall.axis));
  wall.hi = std::max(AlongAxis(a, wall.axis), AlongAxis(b, wall.axis));
  return wall;
}

// The cone's seam and its two circles: the inner within the wall, the
// outer on or beyond its cylinder.
std::optional<Chamfer> ChamferAcross(const TopoDS_Face& cone, const Wall& wall) {
  Chamfer c;
  c.cone = cone;
  c.forward = TopoDS::Face(cone.Oriented(TopAbs_FORWARD));
  c.geometry = BRepAdaptor_Surface(cone, Standard_False).Cone();
  c.line = c.geometry.Axis();
  c.seam = SeamOf(c.forward);
  if (c.seam.IsNull()) return std::nullopt;
  for (TopExp_Explorer e(c.forward, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    if (edge.IsSame(c.seam)) continue;
    const std::optional<gp_Circ> circle = CircleOf(edge);
    if (!circle || !BRep_Tool::IsClosed(edge) || !OnLine(circle->Axis(), c.line)) return std::nullopt;
    const Spread s = SpreadOf(*circle, wall.axis);
    if (s.farthest < wall.radius - kClear) {
      if (!c.inner.IsNull()) return std::nullopt;
      c.inner = edge;
    } else if (s.nearest >= wall.radius - kSame) {
      if (!c.outer.IsNull()) return std::nullopt;
      c.outer = edge;
    } else {
      return std::nullopt;
    }
  }
  if (c.inner.IsNull() || c.outer.IsNull()) return std::nullopt;
  c.innerCircle = *CircleOf(c.inner);
  c.outerCircle = *CircleOf(c.outer);
  c.onAxis = ElCLib::Value(ElCLib::Parameter(gp_Lin(c.line), wall.axis.Location()), gp_Lin(c.line));
  c.out = gp_Dir(gp_Vec(c.onAxis, c.innerCircle.Location()));
  return c;
}

// The mouth lies between the wall's ends, and the hub's other faces keep
// clear of the chamfer: nearer the axis than its inner circle, or beyond
// the mouth along it.
bool ChamferClearOfHub(const TopoDS_Shape& hub, const Wall& wall, const Chamfer& c) {
  const Spread mouth = SpreadOf(c.outerCircle, wall.axis);
  if (mouth.lo < wall.lo + kClear || mouth.hi > wall.hi - kClear) return false;
  const Spread foot = SpreadOf(c.innerCircle, wall.axis);
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (face.IsSame(wall.face)) continue;
    const std::optional<double> reach = FarthestFromAxis(face, wall.axis);
    if (reach && *reach < foot.nearest - kClear) continue;
    const std::optional<Spread> span = AxialSpread(face, wall.axis);
    if (span && (span->hi < mouth.lo - kClear || span->lo > mouth.hi + kClear)) continue;
    return false;
  }
  return true;
}

// The tool's faces but the cone, as the tool holds them, and the cone so.
struct ToolBelow {
  std::vector<TopoDS_Shape> within;
  TopoDS_Face cone;
};

// The tool's faces beyond the chamfer must be planes across the hole's line
// on or beyond the cylinder; the rest of the hole keeps clear of the wall.
std::optional<ToolBelow> ToolBelowChamfer(const TopoDS_Shape& tool, const Wall& wall, const Chamfer& c) {
  ToolBelow below;
  for (TopExp_Explorer e(tool, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (face.IsSame(c.cone)) {
      below.cone = face;
      continue;
    }
    bool beyond = false;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
      beyond = beyond || edge.Current().IsSame(c.outer);
    const BRepAdaptor_Surface s(face, Standard_False);
    if (beyond) {
      if (s.GetType() != GeomAbs_Plane || !s.Plane().Axis().IsParallel(c.line, 1e-9) ||
          gp_Vec(c.onAxis, s.Plane().Location()).Dot(gp_Vec(c.out)) < wall.radius - kSame)
        return std::nullopt;
      continue;
    }
    // A face turned about the hole's line is farthest from the hub's axis
    // on its edges.
    const bool turned = (s.GetType() == GeomAbs_Plane && s.Plane().Axis().IsParallel(c.line, 1e-9)) ||
                        (s.GetType() == GeomAbs_Cylinder && OnLine(s.Cylinder().Axis(), c.line)) ||
                        (s.GetType() == GeomAbs_Cone && OnLine(s.Cone().Axis(), c.line));
    const std::optional<double> reach =
        turned ? TurnedReach(face, c.line, wall.axis) : FarthestFromAxis(face, wall.axis);
    if (!reach || *reach > wall.radius - kClear) return std::nullopt;
    below.within.push_back(face);
  }
  return below;
}

// The hole below the chamfer as a solid, and the disc across the inner
// circle that closes it.
struct HoleBelow {
  TopoDS_Solid solid;
  TopoDS_Face cap;
};

std::optional<HoleBelow> ClosedBelowChamfer(const ToolBelow& tool, const Chamfer& c) {
  TopAbs_Orientation innerSense = TopAbs_FORWARD;
  for (TopExp_Explorer e(tool.cone, TopAbs_EDGE); e.More(); e.Next())
    if (e.Current().IsSame(c.inner)) innerSense = e.Current().Orientation();
  const gp_Dir turn = c.innerCircle.Axis().Direction();
  const gp_Dir capNormal = innerSense == TopAbs_FORWARD ? turn : turn.Reversed();
  if (capNormal.Dot(c.out) <= 0) return std::nullopt;
  BRep_Builder builder;
  HoleBelow hole;
  builder.MakeFace(hole.cap, new Geom_Plane(gp_Pln(c.innerCircle.Location(), capNormal)), kSame);
  builder.Add(hole.cap, WireOf({c.inner.Oriented(innerSense)}));
  TopTools_ListOfShape edges;
  edges.Append(c.inner);
  BRepLib::BuildPCurveForEdgesOnPlane(edges, hole.cap);
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  EdgePairing pairing;
  for (const TopoDS_Shape& face : tool.within) {
    builder.Add(shell, face);
    pairing.Add(face);
  }
  builder.Add(shell, hole.cap);
  pairing.Add(hole.cap);
  if (!pairing.PairedOff()) return std::nullopt;
  hole.solid = SolidOfShell(shell);
  return hole;
}

Meeting MeetingOf(const Chamfer& c, const Wall& wall) {
  double cu0 = 0, cu1 = 0, cv0 = 0, cv1 = 0;
  BRepTools::UVBounds(c.forward, cu0, cu1, cv0, cv1);
  return Meeting(c.geometry, wall.cylinder, cv0, cv1);
}

// The curve where the chamfer meets the wall, seen on the wall: its angle
// there about the mouth's middle, against the angle of the wall's seam.
struct MouthOnWall {
  MouthOnWall(const Chamfer& c, const Wall& wall) : meeting(MeetingOf(c, wall)) {
    double middleV = 0;
    ElSLib::Parameters(wall.cylinder, c.onAxis.Translated(gp_Vec(c.out) * wall.radius), middle, middleV);
    seam = SeamOf(wall.forward);
    if (!seam.IsNull()) seamAngle = Near(SeamSide(seam, wall.forward), middle);
  }
  std::optional<double> OffSeam(double u) const {
    const std::optional<double> v = meeting.V(u);
    if (!v) return std::nullopt;
    return Near(meeting.OnCylinder(meeting.Point(u, *v)).X(), middle) - *seamAngle;
  }

  Meeting meeting;
  double middle = 0;
  TopoDS_Edge seam;
  // As far from the mouth's middle as the seam lies.
  std::optional<double> seamAngle;
};

// Where the curve crosses the wall's seam, by the cone's angle: nowhere
// or twice.
std::optional<std::vector<double>> SeamCrossings(const MouthOnWall& mouth) {
  std::vector<double> crossings;
  if (mouth.seamAngle) {
    constexpr int kSteps = 256;
    std::optional<double> a = mouth.OffSeam(0);
    for (int i = 0; i < kSteps; ++i) {
      double lo = kTurn * i / kSteps, hi = kTurn * (i + 1) / kSteps;
      const std::optional<double> b = mouth.OffSeam(hi);
      if (!a || !b) return std::nullopt;
      if (*a == 0) {
        crossings.push_back(lo);
      } else if ((*a < 0) != (*b < 0) && *b != 0) {
        double fa = *a;
        for (int k = 0; k < 60; ++k) {
          const double mid = (lo + hi) / 2;
          const std::optional<double> fm = mouth.OffSeam(mid);
          if (!fm) return std::nullopt;
          if ((*fm < 0) == (fa < 0)) {
            lo = mid;
            fa = *fm;
          } else {
            hi = mid;
          }
        }
        crossings.push_back((lo + hi) / 2);
      }
      a = b;
    }
  }
  if (crossings.size() != 0 && crossings.size() != 2) return std::nullopt;
  return crossings;
}

// The curve as edges, broken on the cone's seam, at angle 0, and at each
// crossing of the wall's seam; a crossing on the cone's seam is that break.
struct MouthArcs {
  std::vector<double> crossings, cuts;
  std::vector<TopoDS_Vertex> corners;
  std::vector<TopoDS_Edge> arcs;
};

std::optional<MouthArcs> ArcsOfMouth(const MouthOnWall& mouth, std::vector<double> crossings, const Chamfer& c,
                                     const Wall& wall) {
  MouthArcs m;
  m.cuts = {0};
  for (double& x : crossings) {
    if (x < 1e-9 || kTurn - x < 1e-9) x = 0;
    if (x != 0) m.cuts.push_back(x);
  }
  m.crossings = std::move(crossings);
  std::sort(m.cuts.begin(), m.cuts.end());
  BRep_Builder builder;
  for (const double u : m.cuts) {
    const std::optional<double> v = mouth.meeting.V(u);
    if (!v) return std::nullopt;
    TopoDS_Vertex corner;
    builder.MakeVertex(corner, mouth.meeting.Point(u, *v), kSame);
    m.corners.push_back(corner);
  }
  for (size_t i = 0; i < m.cuts.size(); ++i) {
    const double from = m.cuts[i], to = i + 1 < m.cuts.size() ? m.cuts[i + 1] : kTurn;
    // Within the wall's bounds: beside the seam's first side where the
    // arc's middle lies past the seam, beside its last where short of it.
    double centre = Near(mouth.middle, wall.uLo + std::numbers::pi);
    if (!m.crossings.empty()) {
      const std::optional<double> side = mouth.OffSeam((from + to) / 2);
      if (!side) return std::nullopt;
      centre = *side > 0 ? wall.uLo + std::numbers::pi / 2 : wall.uHi - std::numbers::pi / 2;
    }
    const std::optional<TopoDS_Edge> edge = ArcEdge(mouth.meeting, from, to, centre, m.corners[i],
                                                    m.corners[(i + 1) % m.corners.size()], c.forward, wall.forward);
    if (!edge) return std::nullopt;
    m.arcs.push_back(*edge);
  }
  // The inner circle starts on the cone's seam, as the curve does.
  double u = 0, v = 0;
  ElSLib::Parameters(c.geometry, BRep_Tool::Pnt(TopExp::FirstVertex(c.inner)), u, v);
  if (std::abs(std::remainder(u, kTurn)) > 1e-9) return std::nullopt;
  return m;
}

// The chamfer's edges: the inner circle, the cone's seam up to the curve,
// the curve in place of the outer circle, and the seam back.
std::optional<std::vector<TopoDS_Shape>> ChamferEdges(const Chamfer& c, const MouthArcs& m) {
  TopoDS_Vertex seamFoot, seamTop;
  TopExp::Vertices(c.seam, seamFoot, seamTop);
  if (!BRep_Tool::Pnt(seamFoot).IsEqual(BRep_Tool::Pnt(TopExp::FirstVertex(c.inner)), kSame))
    std::swap(seamFoot, seamTop);
  const TopoDS_Edge chamferSeam = SeamPiece(c.seam, c.forward, seamFoot, m.corners[0]);
  std::vector<TopoDS_Shape> edges;
  for (BRepTools_WireExplorer e(BRepTools::OuterWire(c.forward), c.forward); e.More(); e.Next()) {
    const TopoDS_Edge& edge = e.Current();
    if (edge.IsSame(c.inner)) {
      edges.push_back(edge);
    } else if (edge.IsSame(c.seam)) {
      edges.push_back(chamferSeam.Oriented(edge.Orientation()));
    } else if (edge.IsSame(c.outer)) {
      // The arcs the way the outer circle ran round the cone.
      const bool rising = USense(edge, c.forward) > 0;
      for (size_t k = 0; k < m.arcs.size(); ++k)
        edges.push_back(rising ? m.arcs[k].Oriented(TopAbs_FORWARD)
                               : m.arcs[m.arcs.size() - 1 - k].Oriented(TopAbs_REVERSED));
    } else {
      return std::nullopt;
    }
  }
  if (edges.size() != m.arcs.size() + 3) return std::nullopt;
  return edges;
}

// The mouth's edges on one side of the wall's seam, chained from `near` to
// `far`.
std::optional<std::vector<TopoDS_Shape>> RoundMouth(const std::vector<TopoDS_Shape>& mouthEdges, const Wall& wall,
                                                    bool firstSide, const TopoDS_Vertex& near,
                                                    const TopoDS_Vertex& far) {
  auto first = [&](double u) { return std::abs(u - wall.uLo) < std::abs(u - wall.uHi); };
  std::vector<TopoDS_Shape> round;
  for (const TopoDS_Shape& m : mouthEdges) {
    double f = 0, l = 0;
    const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(TopoDS::Edge(m), wall.forward, f, l);
    if (first(c->Value((f + l) / 2).X()) == firstSide) round.push_back(m);
  }
  std::vector<TopoDS_Shape> chained;
  TopoDS_Vertex at = near;
  while (!round.empty()) {
    auto next = std::find_if(round.begin(), round.end(), [&](const TopoDS_Shape& m) {
      return TopExp::FirstVertex(TopoDS::Edge(m), Standard_True).IsSame(at) ||
             TopExp::LastVertex(TopoDS::Edge(m), Standard_True).IsSame(at);
    });
    if (next == round.end()) return std::nullopt;
    TopoDS_Edge arc = TopoDS::Edge(*next);
    if (!TopExp::FirstVertex(arc, Standard_True).IsSame(at)) arc.Reverse();
    chained.push_back(arc);
    at = TopExp::LastVertex(arc, Standard_True);
    round.erase(next);
  }
  if (!at.IsSame(far)) return std::nullopt;
  return chained;
}

// The wall's outer wire with its seam broken round the mouth: along each
// side of the seam up to the mouth, round the mouth's arcs on that side,
// and on along the seam.
std::optional<TopoDS_Wire> SeamBrokenRoundMouth(const Wall& wall, const TopoDS_Wire& outerWire,
                                                const std::vector<TopoDS_Shape>& mouthEdges, const MouthArcs& m,
                                                const TopoDS_Edge& wallSeam) {
  std::vector<TopoDS_Shape> edges;
  // Each piece of the seam once, for both its sides.
  std::vector<std::pair<std::pair<TopoDS_Vertex, TopoDS_Vertex>, TopoDS_Edge>> pieces;
  auto piece = [&](const TopoDS_Vertex& a, const TopoDS_Vertex& b) {
    for (const auto& [ends, made] : pieces)
      if ((ends.first.IsSame(a) && ends.second.IsSame(b)) || (ends.first.IsSame(b) && ends.second.IsSame(a)))
        return made;
    pieces.push_back({{a, b}, SeamPiece(wallSeam, wall.forward, a, b)});
    return pieces.back().second;
  };
  const gp_Lin seamLine = BRepAdaptor_Curve(wallSeam).Line();
  auto param = [&](const TopoDS_Vertex& v) { return ElCLib::Parameter(seamLine, BRep_Tool::Pnt(v)); };
  // The two corners on the wall's seam.
  std::vector<TopoDS_Vertex> onSeam;
  for (const double c : m.crossings)
    onSeam.push_back(m.corners[std::find(m.cuts.begin(), m.cuts.end(), c) - m.cuts.begin()]);
  for (BRepTools_WireExplorer e(outerWire, wall.forward); e.More(); e.Next()) {
    const TopoDS_Edge& edge = e.Current();
    if (!edge.IsSame(wallSeam)) {
      edges.push_back(edge);
      continue;
    }
    const TopoDS_Vertex start = TopExp::FirstVertex(edge, Standard_True);
    const TopoDS_Vertex end = TopExp::LastVertex(edge, Standard_True);
    const double ps = param(start);
    TopoDS_Vertex near = onSeam[0], far = onSeam[1];
    if (std::abs(param(far) - ps) < std::abs(param(near) - ps)) std::swap(near, far);
    edges.push_back(piece(start, near).Oriented(edge.Orientation()));
    const double side = SeamSide(edge, wall.forward);
    const std::optional<std::vector<TopoDS_Shape>> round =
        RoundMouth(mouthEdges, wall, std::abs(side - wall.uLo) < std::abs(side - wall.uHi), near, far);
    if (!round) return std::nullopt;
    edges.insert(edges.end(), round->begin(), round->end());
    edges.push_back(piece(far, end).Oriented(edge.Orientation()));
  }
  return WireOf(edges);
}

// The wall with the mouth in it: a hole of its own, or, where the mouth
// lies across the wall's seam, the seam broken round it on either side.
std::optional<TopoDS_Face> MouthedWall(const Wall& wall, const std::vector<TopoDS_Shape>& chamferEdges,
                                       const MouthArcs& m, const TopoDS_Edge& wallSeam) {
  std::vector<TopoDS_Wire> wires;
  for (TopoDS_Iterator w(wall.forward); w.More(); w.Next()) wires.push_back(TopoDS::Wire(w.Value()));
  // The curve runs round the mouth the same way in both faces: the chamfer
  // is turned over where the tool is taken away.
  std::vector<TopoDS_Shape> mouthEdges;
  for (const TopoDS_Shape& e : chamferEdges)
    for (const TopoDS_Edge& a : m.arcs)
      if (e.IsSame(a)) mouthEdges.push_back(e);
  if (m.crossings.empty()) {
    wires.push_back(WireOf(mouthEdges));
  } else {
    const TopoDS_Wire outerWire = BRepTools::OuterWire(wall.forward);
    const std::optional<TopoDS_Wire> broken = SeamBrokenRoundMouth(wall, outerWire, mouthEdges, m, wallSeam);
    if (!broken) return std::nullopt;
    for (TopoDS_Wire& w : wires)
      if (w.IsSame(outerWire)) w = *broken;
  }
  TopoDS_Face mouthed = FaceLike(wall.forward, wires);
  mouthed.Orientation(wall.face.Orientation());
  return mouthed;
}

// The hub less the hole below the chamfer, its wall and the disc then
// given way to the mouthed wall and the chamfer.
std::optional<TopoDS_Solid> JoinedRoundMouth(const TopoDS_Shape& cut, const HoleBelow& below, const TopoDS_Face& wall,
                                             const TopoDS_Face& mouthed, const TopoDS_Face& chamfer) {
  BRep_Builder builder;
  TopoDS_Shell joined;
  builder.MakeShell(joined);
  EdgePairing joins;
  bool wallKept = false, capKept = false;
  for (TopExp_Explorer e(cut, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Shape& face = e.Current();
    if (face.IsSame(wall)) {
      wallKept = true;
      continue;
    }
    if (face.IsSame(below.cap)) {
      capKept = true;
      continue;
    }
    builder.Add(joined, face);
    joins.Add(face);
  }
  if (!wallKept || !capKept) return std::nullopt;
  for (const TopoDS_Shape& face : {TopoDS_Shape(mouthed), TopoDS_Shape(chamfer)}) {
    builder.Add(joined, face);
    joins.Add(face);
  }
  if (!joins.PairedOff()) return std::nullopt;
  return SolidOfShell(joined);
}

}  // namespace

std::optional<ChamferedHole> CutChamferedHole(const TopoDS_Shape& hub, const TopoDS_Shape& tool,
                                              const std::function<TopoDS_Shape(const TopoDS_Shape& below)>& cutBelow) {
  const std::optional<TopoDS_Face> cone = OnlyCone(tool);
  if (!cone) return std::nullopt;
  const std::optional<Wall> wall = WallCrossedBy(hub, BRepAdaptor_Surface(*cone, Standard_False).Cone().Axis());
  if (!wall) return std::nullopt;
  const std::optional<Chamfer> chamfer = ChamferAcross(*cone, *wall);
  if (!chamfer || !ChamferClearOfHub(hub, *wall, *chamfer)) return std::nullopt;
  const std::optional<ToolBelow> toolBelow = ToolBelowChamfer(tool, *wall, *chamfer);
  if (!toolBelow) return std::nullopt;
  const std::optional<HoleBelow> below = ClosedBelowChamfer(*toolBelow, *chamfer);
  if (!below) return std::nullopt;

  const MouthOnWall mouth(*chamfer, *wall);
  std::optional<std::vector<double>> crossings = SeamCrossings(mouth);
  if (!crossings) return std::nullopt;
  const std::optional<MouthArcs> arcs = ArcsOfMouth(mouth, std::move(*crossings), *chamfer, *wall);
  if (!arcs) return std::nullopt;
  const std::optional<std::vector<TopoDS_Shape>> chamferEdges = ChamferEdges(*chamfer, *arcs);
  if (!chamferEdges) return std::nullopt;
  const TopoDS_Face chamferFace = FaceLike(chamfer->forward, {WireOf(*chamferEdges)});
  const std::optional<TopoDS_Face> mouthed = MouthedWall(*wall, *chamferEdges, *arcs, mouth.seam);
  if (!mouthed) return std::nullopt;
  TopoDS_Face chamferInHole = chamferFace;
  chamferInHole.Orientation(TopAbs::Reverse(toolBelow->cone.Orientation()));
  if (!BRepCheck_Analyzer(*mouthed).IsValid() || !BRepCheck_Analyzer(chamferInHole).IsValid()) return std::nullopt;
  const std::optional<TopoDS_Solid> solid =
      JoinedRoundMouth(cutBelow(below->solid), *below, wall->face, *mouthed, chamferInHole);
  if (!solid) return std::nullopt;
  return ChamferedHole{*solid, wall->face, *mouthed, chamferInHole};
}

}  // namespace rovindel::cad
