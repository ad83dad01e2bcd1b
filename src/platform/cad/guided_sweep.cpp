#include "platform/cad/guided_sweep.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GProp_GProps.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>
#include <optional>

namespace rovindel::cad {

namespace {

// Profile points that are one point (millimetres).
constexpr double kSamePoint = 1e-6;
constexpr int kCrossingSamples = 256;
constexpr int kBisections = 200;
// Far less than the layer's tolerance, far more than rounding (millimetres).
constexpr double kOnPlane = 1e-9;
// How far a section's arc, drawn as cubic spans, may stray from its circle
// (millimetres): a thousandth of the layer's tolerance.
constexpr double kArcDeviation = 1e-7;
constexpr int kMostArcSpans = 16;
constexpr int kArcSamples = 64;
// Weights this near one are one, come apart in rounding.
constexpr double kUnitWeight = 1e-9;

struct ProfileEdge {
  int from = 0, to = 0;  // vertex indices, in the wire's order
  bool arc = false;
  gp_Pnt middle;         // arcs: the point halfway along
  int spans = 1;         // arcs: the cubic spans each section draws it with
};

// The arc from a through m to b as `spans` cubic spans of equal turn, each
// with the tangent handles that keep its middle on the circle, joined with
// their tangents in one curve: so every section draws each arc with the
// same knots and poles, and the loft between them is a polynomial surface
// of degree three across the profile where the kernel, lofting circles,
// raises each to a rational curve of degree eight; its booleans cost a
// third less. Null when the points make no arc.
Handle(Geom_BSplineCurve) ArcAsCubicSpans(const gp_Pnt& a, const gp_Pnt& m, const gp_Pnt& b, int spans) {
  GC_MakeArcOfCircle made(a, m, b);
  if (!made.IsDone()) return nullptr;
  const Handle(Geom_TrimmedCurve)& arc = made.Value();
  const double t0 = arc->FirstParameter(), step = (arc->LastParameter() - t0) / spans;
  const double handle = 4.0 / 3.0 * std::tan(step / 4);
  // The poles at each join are dropped: it lies halfway between the
  // handles beside it, which a double knot gives.
  TColgp_Array1OfPnt poles(1, 2 * spans + 2);
  TColStd_Array1OfReal knots(1, spans + 1);
  TColStd_Array1OfInteger multiplicities(1, spans + 1);
  int pole = 1;
  for (int i = 0; i < spans; ++i) {
    gp_Pnt p0, p3;
    gp_Vec d0, d3;
    arc->D1(t0 + i * step, p0, d0);
    arc->D1(t0 + (i + 1) * step, p3, d3);
    if (i == 0) poles(pole++) = a;
    poles(pole++) = p0.Translated(d0 * handle);
    poles(pole++) = p3.Translated(-d3 * handle);
  }
  poles(pole) = b;
  for (int i = 0; i <= spans; ++i) {
    knots(i + 1) = static_cast<double>(i) / spans;
    multiplicities(i + 1) = i == 0 || i == spans ? 4 : 2;
  }
  return new Geom_BSplineCurve(poles, knots, multiplicities, 3);
}

// The fewest spans that keep the arc within kArcDeviation of its circle.
int ArcSpans(const gp_Pnt& a, const gp_Pnt& m, const gp_Pnt& b) {
  GC_MakeArcOfCircle made(a, m, b);
  if (!made.IsDone()) return 1;
  const Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(made.Value()->BasisCurve());
  if (circle.IsNull()) return 1;
  for (int spans = 1; spans < kMostArcSpans; ++spans) {
    const Handle(Geom_BSplineCurve) c = ArcAsCubicSpans(a, m, b, spans);
    double worst = 0;
    for (int k = 0; k <= kArcSamples; ++k) {
      const gp_Pnt q = c->Value(static_cast<double>(k) / kArcSamples);
      worst = std::max(worst, std::abs(q.Distance(circle->Location()) - circle->Radius()));
    }
    // The sections' arcs turn a little more or less than the profile's.
    if (worst <= kArcDeviation / 4) return spans;
  }
  return kMostArcSpans;
}

// The kernel lofts polynomial sections into faces and edges whose weights
// differ from one by rounding alone, a few parts in a hundred thousand
// million: made polynomial again, they are quicker to intersect and to write.
void DropRoundingWeights(const TopoDS_Shape& loft) {
  // Each surface is weighed on a thread of its own.
  std::vector<Handle(Geom_BSplineSurface)> surfaces;
  for (TopExp_Explorer e(loft, TopAbs_FACE); e.More(); e.Next()) {
    const Handle(Geom_BSplineSurface) surface =
        Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(e.Current())));
    if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end()) surfaces.push_back(surface);
  }
  OSD_Parallel::For(0, static_cast<int>(surfaces.size()), [&](int f) {
    const Handle(Geom_BSplineSurface)& surface = surfaces[f];
    if (surface.IsNull() || !(surface->IsURational() || surface->IsVRational())) return;
    bool unit = true;
    for (int i = 1; i <= surface->NbUPoles() && unit; ++i)
      for (int j = 1; j <= surface->NbVPoles() && unit; ++j) unit = std::abs(surface->Weight(i, j) - 1) <= kUnitWeight;
    if (!unit) return;
    for (int i = 1; i <= surface->NbUPoles(); ++i)
      for (int j = 1; j <= surface->NbVPoles(); ++j) surface->SetWeight(i, j, 1);
  });
  for (TopExp_Explorer e(loft, TopAbs_EDGE); e.More(); e.Next()) {
    double first = 0, last = 0;
    const Handle(Geom_BSplineCurve) curve =
        Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last));
    if (curve.IsNull() || !curve->IsRational()) continue;
    bool unit = true;
    for (int i = 1; i <= curve->NbPoles() && unit; ++i) unit = std::abs(curve->Weight(i) - 1) <= kUnitWeight;
    if (!unit) continue;
    for (int i = 1; i <= curve->NbPoles(); ++i) curve->SetWeight(i, 1);
  }
}

// A rotation, scale and shift: x -> s R x + t.
struct Similarity {
  gp_Mat rotation = gp_Mat(1, 0, 0, 0, 1, 0, 0, 0, 1);
  double scale = 1;
  gp_XYZ shift;
  gp_XYZ Apply(const gp_XYZ& p) const { return rotation * p * scale + shift; }
};

// The similarity that best carries the points `from` onto `to` (least
// squares), by the unit quaternion of the largest eigenvalue of the
// points' 4 x 4 moment matrix.
Similarity BestSimilarity(const std::vector<gp_XYZ>& from, const std::vector<gp_XYZ>& to) {
  const size_t n = from.size();
  gp_XYZ a, b;
  for (size_t i = 0; i < n; ++i) a += from[i], b += to[i];
  a /= static_cast<double>(n);
  b /= static_cast<double>(n);
  double S[3][3] = {};
  double spreadFrom = 0, spreadTo = 0;
  for (size_t i = 0; i < n; ++i) {
    const gp_XYZ p = from[i] - a, q = to[i] - b;
    spreadFrom += p.SquareModulus();
    spreadTo += q.SquareModulus();
    const double pc[3] = {p.X(), p.Y(), p.Z()}, qc[3] = {q.X(), q.Y(), q.Z()};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) S[r][c] += pc[r] * qc[c];
  }
  math_Matrix N(1, 4, 1, 4);
  N(1, 1) = S[0][0] + S[1][1] + S[2][2];
  N(1, 2) = N(2, 1) = S[1][2] - S[2][1];
  N(1, 3) = N(3, 1) = S[2][0] - S[0][2];
  N(1, 4) = N(4, 1) = S[0][1] - S[1][0];
  N(2, 2) = S[0][0] - S[1][1] - S[2][2];
  N(2, 3) = N(3, 2) = S[0][1] + S[1][0];
  N(2, 4) = N(4, 2) = S[2][0] + S[0][2];
  N(3, 3) = -S[0][0] + S[1][1] - S[2][2];
  N(3, 4) = N(4, 3) = S[1][2] + S[2][1];
  N(4, 4) = -S[0][0] - S[1][1] + S[2][2];
  math_Jacobi jacobi(N);
  int best = 1;
  for (int i = 2; i <= 4; ++i)
    if (jacobi.Value(i) > jacobi.Value(best)) best = i;
  math_Vector q(1, 4);
  jacobi.Vector(best, q);
  const double w = q(1), x = q(2), y = q(3), z = q(4);
  Similarity s;
  s.rotation = gp_Mat(w * w + x * x - y * y - z * z, 2 * (x * y - w * z), 2 * (x * z + w * y),  //
                      2 * (x * y + w * z), w * w - x * x + y * y - z * z, 2 * (y * z - w * x),  //
                      2 * (x * z - w * y), 2 * (y * z + w * x), w * w - x * x - y * y + z * z);
  s.scale = spreadFrom > 0 ? std::sqrt(spreadTo / spreadFrom) : 1;
  s.shift = b - s.rotation * a * s.scale;
  return s;
}

double Depth(const gp_Ax3& plane, const gp_Pnt& p) {
  return gp_Vec(plane.Location(), p).Dot(gp_Vec(plane.Direction()));
}

// A guide curve's depths from the profile's plane at evenly spaced
// parameters, taken once: every station looks for its crossing between the
// same samples, and sampling the curve afresh for each station cost a
// sixth of the sweep.
struct SampledGuide {
  SampledGuide(const Handle(Geom_BSplineCurve) & curve, const gp_Ax3& profilePlane)
      : c(curve), plane(profilePlane), lo(curve->FirstParameter()), hi(curve->LastParameter()) {
    for (int i = 0; i <= kCrossingSamples; ++i) depths[i] = Depth(plane, c->Value(At(i)));
  }
  double At(int i) const { return lo + (hi - lo) * i / kCrossingSamples; }

  // The curve's parameter where it crosses the plane at `depth` nearest to
  // `near`.
  std::optional<double> Crossing(const gp_Pnt& near, double depth) const {
    auto f = [&](double s) { return Depth(plane, c->Value(s)) - depth; };
    std::optional<double> best;
    double prev = depths[0] - depth;
    for (int i = 0; i <= kCrossingSamples; ++i) {
      double b = At(i);
      const double here = depths[i] - depth;
      std::optional<double> root;
      // A crossing at a sample, as at a curve's end, may miss the plane by
      // a rounding either way.
      if (std::abs(here) <= kOnPlane) root = b;
      else if (i > 0 && prev != 0 && (prev < 0) != (here < 0)) {
        double a = At(i - 1), fa = prev;
        for (int k = 0; k < kBisections && b - a > 0; ++k) {
          const double m = (a + b) / 2;
          if (m <= a || m >= b) break;
          const double fm = f(m);
          if ((fm < 0) == (fa < 0)) a = m, fa = fm;
          else b = m;
        }
        root = (a + b) / 2;
      }
      prev = here;
      if (root && (!best || c->Value(*root).Distance(near) < c->Value(*best).Distance(near))) best = root;
    }
    return best;
  }

  Handle(Geom_BSplineCurve) c;
  gp_Ax3 plane;
  double lo, hi;
  std::array<double, kCrossingSamples + 1> depths;
};

// Whether the solid's face that is the same as `face` lies on a plane and
// looks back against `sweep`, its normal taken with the face's orientation
// in the solid.
bool LooksBack(const TopoDS_Shape& solid, const TopoDS_Shape& face, const gp_Dir& sweep) {
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
    if (!e.Current().IsSame(face)) continue;
    const BRepAdaptor_Surface surface(TopoDS::Face(e.Current()));
    if (surface.GetType() != GeomAbs_Plane) return false;
    gp_Pnt p;
    gp_Vec du, dv;
    surface.D1((surface.FirstUParameter() + surface.LastUParameter()) / 2,
               (surface.FirstVParameter() + surface.LastVParameter()) / 2, p, du, dv);
    gp_Vec normal = du.Crossed(dv);
    if (e.Current().Orientation() == TopAbs_REVERSED) normal.Reverse();
    return normal.Dot(gp_Vec(sweep)) < 0;
  }
  return false;
}

// Whether the face's first edge runs the other way in the shell's first face
// that holds it: a face added so closes the shell facing as its faces do.
bool RunsAgainstShell(const TopoDS_Face& face, const TopoDS_Shell& shell) {
  const TopoDS_Shape edge = TopExp_Explorer(face, TopAbs_EDGE).Current();
  for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
    for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next())
      if (e.Current().IsSame(edge)) return e.Current().Orientation() != edge.Orientation();
  return false;
}

// The lofted sides closed as the kernel's loft closes them, and facing
// outward. The kernel finds which way its solid faces by classifying a
// point far off it, over every lofted face, a quarter of the loft; the
// sections all lie on the sweep's side of the profile, so the solid faces
// outward where its first end looks back against the sweep. Each end is
// the plane through the ends of the sides at a section, bounded by their
// edges there (the first section's run the other way), turned to run
// against the sides, and each of those edges is made the same in parameter
// again as the kernel does once its solid is whole. Nothing where an end is
// not found on a plane.
std::optional<LoftedSolid> Capped(TopoDS_Shell sides, const gp_Dir& sweep) {
  // The loft's own precision for an end's plane.
  constexpr double kEndPlane = 1e-6;
  BRep_Builder builder;
  std::array<TopoDS_Wire, 2> rims;
  for (TopoDS_Wire& rim : rims) builder.MakeWire(rim);
  for (TopoDS_Iterator f(sides); f.More(); f.Next()) {
    // Each side's wire runs along the first section, up one side, back
    // along the last section and down the other.
    TopoDS_Iterator wire(f.Value());
    if (!wire.More()) return std::nullopt;
    std::vector<TopoDS_Shape> edges;
    for (TopoDS_Iterator e(wire.Value()); e.More(); e.Next()) edges.push_back(e.Value());
    if (edges.size() != 4) return std::nullopt;
    builder.Add(rims[0], edges[0].Reversed());
    builder.Add(rims[1], edges[2].Reversed());
  }
  std::array<TopoDS_Face, 2> ends;
  for (size_t k = 0; k < ends.size(); ++k) {
    BRepBuilderAPI_FindPlane plane(rims[k], kEndPlane);
    if (!plane.Found()) return std::nullopt;
    BRepBuilderAPI_MakeFace end(plane.Plane(), rims[k]);
    if (!end.IsDone()) return std::nullopt;
    ends[k] = end.Face();
  }
  for (TopoDS_Face& end : ends)
    if (!RunsAgainstShell(end, sides)) end.Reverse();
  for (const TopoDS_Face& end : ends) builder.Add(sides, end);
  sides.Closed(Standard_True);
  LoftedSolid capped;
  capped.first = ends[0];
  builder.MakeSolid(capped.solid);
  builder.Add(capped.solid, sides);
  if (!LooksBack(capped.solid, ends[0], sweep)) {
    builder.MakeSolid(capped.solid);
    builder.Add(capped.solid, sides.Reversed());
  }
  capped.solid.Closed(Standard_True);
  for (const TopoDS_Face& end : ends)
    for (TopExp_Explorer e(end, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      builder.SameRange(edge, Standard_False);
      builder.SameParameter(edge, Standard_False);
      BRepLib::SameParameter(edge, BRep_Tool::Tolerance(edge));
    }
  BRepLib::EncodeRegularity(capped.solid);
  return capped;
}

}  // namespace

LoftedSolid LoftThrough(const std::vector<TopoDS_Wire>& sections, const gp_Dir& sweep) {
  auto lofted = [&](bool solid) {
    auto loft = std::make_unique<BRepOffsetAPI_ThruSections>(solid, Standard_False);
    loft->CheckCompatibility(Standard_False);
    for (const TopoDS_Wire& section : sections) loft->AddWire(section);
    loft->Build();
    return loft;
  };
  if (const auto sides = lofted(false); sides->IsDone() && sides->Shape().ShapeType() == TopAbs_SHELL)
    if (std::optional<LoftedSolid> capped = Capped(TopoDS::Shell(sides->Shape()), sweep)) return *capped;
  // Where the sides cannot be closed so, the kernel lofts the solid.
  const auto whole = lofted(true);
  if (!whole->IsDone() || !TopExp_Explorer(whole->Shape(), TopAbs_SOLID).More()) return {};
  return {TopoDS::Solid(TopExp_Explorer(whole->Shape(), TopAbs_SOLID).Current()), whole->FirstShape()};
}

namespace {

// The profile's corners and edges, in the wire's order.
struct ProfileCorners {
  std::vector<gp_Pnt> vertices;
  std::vector<ProfileEdge> edges;
};

std::optional<ProfileCorners> CornersOf(const TopoDS_Wire& profile, std::string& why) {
  ProfileCorners corners;
  std::vector<gp_Pnt>& vertices = corners.vertices;
  auto indexOf = [&](const gp_Pnt& p) {
    for (size_t i = 0; i < vertices.size(); ++i)
      if (vertices[i].Distance(p) <= kSamePoint) return static_cast<int>(i);
    vertices.push_back(p);
    return static_cast<int>(vertices.size() - 1);
  };
  for (BRepTools_WireExplorer e(profile); e.More(); e.Next()) {
    const TopoDS_Edge& edge = e.Current();
    const BRepAdaptor_Curve c(edge);
    ProfileEdge pe;
    pe.from = indexOf(BRep_Tool::Pnt(TopExp::FirstVertex(edge, Standard_True)));
    pe.to = indexOf(BRep_Tool::Pnt(TopExp::LastVertex(edge, Standard_True)));
    if (c.GetType() == GeomAbs_Circle) {
      pe.arc = true;
      pe.middle = c.Value((c.FirstParameter() + c.LastParameter()) / 2);
      pe.spans = ArcSpans(c.Value(c.FirstParameter()), pe.middle, c.Value(c.LastParameter()));
    } else if (c.GetType() != GeomAbs_Line) {
      why = "its profile has an edge that is neither a line nor an arc";
      return std::nullopt;
    }
    corners.edges.push_back(pe);
  }
  return corners;
}

// The corners the guides pierce, each with its guide sampled where it
// crosses the profile's plane; the side of the plane they all leave to, and
// how far the nearest reaches.
struct GuidedCorner {
  int vertex = 0;
  const SweepGuide* guide = nullptr;
  SampledGuide samples;
};

struct GuidedCorners {
  std::vector<GuidedCorner> carried;
  double sense = 1;
  double reach = std::numeric_limits<double>::infinity();
};

std::optional<GuidedCorners> CornersOnGuides(const std::vector<gp_Pnt>& vertices, const gp_Ax3& plane,
                                             const std::vector<SweepGuide>& guides, std::string& why) {
  GuidedCorners found;
  std::optional<double> sense;
  for (const SweepGuide& g : guides) {
    int vertex = -1;
    for (size_t i = 0; i < vertices.size(); ++i)
      if (vertices[i].Distance(g.pierced) <= kSamePoint) vertex = static_cast<int>(i);
    if (vertex < 0) continue;
    SampledGuide samples(g.curve, plane);
    if (!samples.Crossing(g.pierced, 0)) {
      why = "a guide curve does not cross the profile's plane";
      return std::nullopt;
    }
    // The curve runs away from the profile towards its farther end.
    const double d0 = Depth(plane, g.curve->Value(g.curve->FirstParameter()));
    const double d1 = Depth(plane, g.curve->Value(g.curve->LastParameter()));
    const double far = std::abs(d0) > std::abs(d1) ? d0 : d1;
    const double s = far < 0 ? -1 : 1;
    if (sense && *sense != s) {
      why = "its guide curves leave the profile to both sides";
      return std::nullopt;
    }
    sense = s;
    found.reach = std::min(found.reach, std::abs(far));
    found.carried.push_back({vertex, &g, std::move(samples)});
  }
  if (found.carried.size() < 3) {
    why = "fewer than three points of its profile lie on guide curves";
    return std::nullopt;
  }
  if (!(found.reach > kSamePoint)) {
    why = "its guide curves do not leave the profile's plane";
    return std::nullopt;
  }
  found.sense = *sense;
  return found;
}

// The sections the profile is carried through along the guides. The
// profile itself is the first section, drawn as the others are. Each
// section is drawn on a thread of its own from what they all only read; a
// fault is the first section's that has one.
std::optional<std::vector<TopoDS_Wire>> SectionsAlongGuides(const ProfileCorners& corners,
                                                            const GuidedCorners& guided, std::string& why) {
  const std::vector<gp_Pnt>& vertices = corners.vertices;
  std::vector<gp_XYZ> from;
  for (const GuidedCorner& c : guided.carried) from.push_back(vertices[c.vertex].XYZ());
  std::vector<TopoDS_Wire> sections(kGuidedSweepStations + 1);
  std::vector<const char*> faults(kGuidedSweepStations + 1, nullptr);
  OSD_Parallel::For(0, kGuidedSweepStations + 1, [&](int station) {
    const double depth = guided.sense * guided.reach * station / kGuidedSweepStations;
    std::vector<gp_XYZ> to;
    std::vector<std::optional<gp_XYZ>> exact(vertices.size());
    for (const GuidedCorner& c : guided.carried) {
      if (station == 0) {
        to.push_back(vertices[c.vertex].XYZ());
        exact[c.vertex] = to.back();
        continue;
      }
      const auto s = c.samples.Crossing(vertices[c.vertex], depth);
      if (!s) {
        faults[station] = "a guide curve does not reach every section";
        return;
      }
      to.push_back(c.guide->curve->Value(*s).XYZ());
      exact[c.vertex] = to.back();
    }
    const Similarity fit = BestSimilarity(from, to);
    std::vector<gp_XYZ> placed(vertices.size()), misfit(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      placed[i] = exact[i] ? *exact[i] : fit.Apply(vertices[i].XYZ());
      misfit[i] = placed[i] - fit.Apply(vertices[i].XYZ());
    }
    std::vector<TopoDS_Vertex> ends;
    for (const gp_XYZ& p : placed) ends.push_back(BRepBuilderAPI_MakeVertex(gp_Pnt(p)).Vertex());
    BRepBuilderAPI_MakeWire wire;
    for (const ProfileEdge& e : corners.edges) {
      if (!e.arc) {
        wire.Add(BRepBuilderAPI_MakeEdge(ends[e.from], ends[e.to]).Edge());
        continue;
      }
      const gp_XYZ middle = fit.Apply(e.middle.XYZ()) + (misfit[e.from] + misfit[e.to]) / 2;
      const Handle(Geom_BSplineCurve) arc =
          ArcAsCubicSpans(gp_Pnt(placed[e.from]), gp_Pnt(middle), gp_Pnt(placed[e.to]), e.spans);
      if (arc.IsNull()) {
        faults[station] = "a section of its profile cannot be made";
        return;
      }
      wire.Add(BRepBuilderAPI_MakeEdge(arc, ends[e.from], ends[e.to]).Edge());
    }
    if (!wire.IsDone()) {
      faults[station] = "a section of its profile cannot be made";
      return;
    }
    sections[station] = wire.Wire();
  });
  for (int station = 0; station <= kGuidedSweepStations; ++station)
    if (faults[station] != nullptr) {
      why = faults[station];
      return std::nullopt;
    }
  return sections;
}

}  // namespace

TopoDS_Shape GuidedSweepSolid(const TopoDS_Wire& profile, const gp_Ax3& plane, const std::vector<SweepGuide>& guides,
                              std::string& why) {
  const std::optional<ProfileCorners> corners = CornersOf(profile, why);
  if (!corners) return {};
  const std::optional<GuidedCorners> guided = CornersOnGuides(corners->vertices, plane, guides, why);
  if (!guided) return {};
  const std::optional<std::vector<TopoDS_Wire>> sections = SectionsAlongGuides(*corners, *guided, why);
  if (!sections) return {};
  const gp_Dir sweep(gp_Vec(plane.Direction()) * guided->sense);
  LoftedSolid loft = LoftThrough(*sections, sweep);
  if (loft.solid.IsNull()) {
    why = "the sweep does not close";
    return {};
  }
  TopoDS_Solid& solid = loft.solid;
  DropRoundingWeights(solid);
  // Sections that cross themselves or one another loft into a solid the
  // kernel would cut without complaint and leave the body broken.
  if (!BRepCheck_Analyzer(solid, Standard_True, Standard_True).IsValid()) {
    why = "the swept solid crosses itself";
    return {};
  }
  // The profile's area and the sweep's reach give the solid its volume:
  // the volume integral over the lofted faces would cost a tenth of the cut.
  GProp_GProps props;
  BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(profile, Standard_True).Face(), props);
  if (!(std::abs(props.Mass()) > 0)) {
    why = "the swept solid has no volume";
    return {};
  }
  // Seen to look back against the sweep, the profile's face shows the solid
  // faces outward, and it is not classified again, which cost a sixth of
  // the loft.
  if (!LooksBack(solid, loft.first, sweep) && !BRepLib::OrientClosedSolid(solid)) {
    why = "the sweep does not close";
    return {};
  }
  return solid;
}

}  // namespace rovindel::cad
