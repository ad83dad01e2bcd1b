// The checks that a body or its tools allow the quick ways: a section kept,
// a tool beyond its ends, a pattern turning within it; and what of a
// repeating body its own check need look at.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/cad/axis_reach.h"
#include "platform/cad/document.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

// Whether every edge of the section is a circle about the helix's axis, so
// turning the section along the helix leaves the blank as it was.
bool Evaluator::TurnsIntoItself(const TopoDS_Shape& faces, const HelixTwist& h) {
  const gp_Lin axis(h.frame.Axis());
  for (TopExp_Explorer e(faces, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
    if (curve.GetType() != GeomAbs_Circle || axis.Distance(curve.Circle().Location()) > kExtentTolerance ||
        !curve.Circle().Axis().IsParallel(h.frame.Axis(), 1e-12))
      return false;
  }
  return true;
}

// Whether the helix starts in the profile's plane at the body's lower end
// and runs at least to its upper end: then the body's section turns with
// the helix all the way.
bool Evaluator::HelixSpansSection(const SectionBody& s, const HelixTwist& h, const gp_Ax3& profilePlane) {
  const gp_Vec axis(h.frame.Direction());
  if (!profilePlane.Direction().IsParallel(h.frame.Direction(), 1e-12) || gp_Vec(s.plane.Direction()).Dot(axis) <= 0)
    return false;
  const auto span = InSectionCoordinates(s, h.frame, Interval{0, h.height});
  const double start = gp_Vec(h.frame.Location().XYZ()).Dot(axis);
  const double profileLevel = gp_Vec(profilePlane.Location().XYZ()).Dot(axis);
  return span && std::abs(span->lo - s.lo) <= kExtentTolerance && span->hi >= s.hi - kExtentTolerance &&
         std::abs(profileLevel - start) <= kExtentTolerance;
}

// Whether every tool lies beyond one end or the other of the section's
// length (touching an end at most), and across it within the section's
// outline, so it can meet nothing of the section's solid but the inner
// part of its end faces (a hub on a gear's face, within the teeth).
bool Evaluator::BeyondEnds(SectionBody& s, const TopTools_ListOfShape& tools) {
  const gp_Vec n(s.plane.Direction()), u(s.plane.XDirection()), v(s.plane.YDirection());
  auto inPlane = [&](const Bnd_Box& box, double (&lo)[3], double (&hi)[3]) {
    if (box.IsVoid()) return false;
    double x[2], y[2], z[2];
    box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
    for (int k = 0; k < 3; ++k) lo[k] = std::numeric_limits<double>::infinity(), hi[k] = -lo[k];
    for (const double cx : x)
      for (const double cy : y)
        for (const double cz : z) {
          const gp_Vec d(s.plane.Location(), gp_Pnt(cx, cy, cz));
          const double along[3] = {d.Dot(u), d.Dot(v), d.Dot(n)};
          for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], along[k]), hi[k] = std::max(hi[k], along[k]);
        }
    return true;
  };
  auto extents = [&](const TopoDS_Shape& shape, double (&lo)[3], double (&hi)[3], bool optimal) {
    Bnd_Box box;
    if (optimal) BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    else BRepBndLib::Add(shape, box, Standard_False);
    return inPlane(box, lo, hi);
  };
  // The outline's quick box is a shade larger than its exact one, which
  // lets a tool nearer the teeth through; the joining through the core
  // measures the hub against the outline itself and joins it the slow way
  // when it reaches the teeth.
  double outlineLo[3], outlineHi[3];
  if (!inPlane(OutlineBox(s), outlineLo, outlineHi)) return false;
  const double margin = 0.01 * std::max(outlineHi[0] - outlineLo[0], outlineHi[1] - outlineLo[1]);
  auto beyond = [&](const TopoDS_Shape& tool, bool optimal) {
    double lo[3], hi[3];
    if (!extents(tool, lo, hi, optimal)) return false;
    if (!(lo[2] >= s.hi - kExtentTolerance || hi[2] <= s.lo + kExtentTolerance)) return false;
    for (int k = 0; k < 2; ++k)
      if (lo[k] < outlineLo[k] + margin || hi[k] > outlineHi[k] - margin) return false;
    return true;
  };
  // A tool's quick box holds its exact one, so a tool it shows beyond the
  // ends is; only one it does not show so is measured exactly, which costs
  // many times more on a hub's rounds.
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next())
    if (!beyond(t.Value(), false) && !beyond(t.Value(), true)) return false;
  return true;
}

// Whether every face of the solid is a surface of revolution about the
// axis: planes square to it, and cones, cylinders, spheres, tori and swept
// surfaces turned about it.
bool Evaluator::RevolvedAbout(const TopoDS_Shape& solid, const gp_Ax1& axis) {
  const double tolerance = 1e3 * kExtentTolerance;
  auto onAxis = [&](const gp_Ax1& a) {
    return a.IsParallel(axis, 1e-9) && gp_Lin(axis).Distance(a.Location()) <= tolerance;
  };
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(e.Current()));
    switch (surface.GetType()) {
      case GeomAbs_Plane:
        if (!surface.Plane().Axis().IsParallel(axis, 1e-9)) return false;
        break;
      case GeomAbs_Cylinder:
        if (!onAxis(surface.Cylinder().Axis())) return false;
        break;
      case GeomAbs_Cone:
        if (!onAxis(surface.Cone().Axis())) return false;
        break;
      case GeomAbs_Sphere:
        if (gp_Lin(axis).Distance(surface.Sphere().Location()) > tolerance) return false;
        break;
      case GeomAbs_Torus:
        if (!onAxis(surface.Torus().Axis())) return false;
        break;
      case GeomAbs_SurfaceOfRevolution:
        if (!onAxis(surface.AxeOfRevolution())) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

// Whether moving a copy keeps it in the section: turning about an axis
// along the section's normal (about the helix's own axis once twisted), or
// sliding across the plane.
bool Evaluator::KeepsSection(const Feature& f, const SectionBody& s) {
  const gp_Dir n = s.plane.Direction();
  if (f.Type() == FeatureType::CircularPattern) {
    const auto axis = AxisOfEntity(f.Reference("axis"));
    const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
    if (!ax.IsParallel(gp_Ax1(s.plane.Location(), n), 1e-12)) return false;
    return !s.twist || gp_Lin(ax).Distance(s.twist->frame.Location()) <= kExtentTolerance;
  }
  const auto direction = AxisOfEntity(f.Reference("direction"));
  return !s.twist && std::abs(gp_Vec(ToDir(direction->direction)).Dot(gp_Vec(n))) < 1e-12;
}

namespace {

// How far inside the circle through the material a hole must keep, as a
// share of its radius, for the circle to stand in for the outline.
constexpr double kHoleClearance = 1e-3;

// A face standing in for `face` where only the run `run` of its edges is to
// be checked: the run as the face's wire has it, closed by a path of its own
// through the material: along the radius from the run's end to the circle
// of radius `clear` about `axis`, round that circle alongside the run and
// back along the radius to its start. Its edges keep their curves on the
// face's surface. Nothing where the run is not one unbroken stretch of one
// wire.
std::optional<TopoDS_Face> RunOfOutline(const TopoDS_Face& face, const TopTools_MapOfShape& run, const gp_Ax1& axis,
                                        double clear) {
  // Made where the face's own shapes lie, and moved as the face is.
  const TopLoc_Location at = face.Location();
  const gp_Lin line = gp_Lin(axis).Transformed(at.Inverted().Transformation());
  const TopoDS_Face forward = TopoDS::Face(face.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
  std::vector<TopoDS_Edge> chain;
  for (TopoDS_Iterator w(forward); w.More() && chain.empty(); w.Next()) {
    std::vector<TopoDS_Edge> edges;
    for (BRepTools_WireExplorer e(TopoDS::Wire(w.Value()), forward); e.More(); e.Next()) edges.push_back(e.Current());
    const size_t n = edges.size();
    auto inRun = [&](size_t k) { return run.Contains(edges[k % n].Moved(at)); };
    std::optional<size_t> start;
    for (size_t k = 0; k < n; ++k)
      if (inRun(k) && !inRun(k + n - 1)) {
        if (start) return std::nullopt;
        start = k;
      }
    if (!start) continue;
    for (size_t k = 0; k < n && inRun(*start + k); ++k) chain.push_back(edges[(*start + k) % n]);
  }
  if (chain.size() != static_cast<size_t>(run.Extent()) || chain.size() < 2) return std::nullopt;
  auto under = [&](const TopoDS_Vertex& v) {
    const gp_Pnt p = BRep_Tool::Pnt(v);
    const gp_Pnt foot = ElCLib::Value(ElCLib::Parameter(line, p), line);
    return foot.Translated(gp_Vec(foot, p).Normalized() * clear);
  };
  const TopoDS_Vertex end = TopExp::LastVertex(chain.back(), Standard_True);
  const TopoDS_Vertex start = TopExp::FirstVertex(chain.front(), Standard_True);
  const TopoDS_Vertex below = BRepBuilderAPI_MakeVertex(under(end));
  const TopoDS_Vertex belowStart = BRepBuilderAPI_MakeVertex(under(start));
  const GC_MakeArcOfCircle arc(under(end), under(TopExp::FirstVertex(chain[chain.size() / 2], Standard_True)),
                               under(start));
  if (!arc.IsDone()) return std::nullopt;
  BRepBuilderAPI_MakeEdge in(end, below), round(arc.Value(), below, belowStart), out(belowStart, start);
  if (!in.IsDone() || !round.IsDone() || !out.IsDone()) return std::nullopt;
  BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  for (const TopoDS_Edge& e : chain) builder.Add(wire, e);
  TopTools_ListOfShape closing;
  for (const TopoDS_Edge& e : {in.Edge(), round.Edge(), out.Edge()}) {
    builder.Add(wire, e);
    closing.Append(e);
  }
  wire.Closed(Standard_True);
  TopoDS_Face stand = TopoDS::Face(forward.EmptyCopied());
  builder.Add(stand, wire);
  BRepLib::BuildPCurveForEdgesOnPlane(closing, stand);
  stand.Location(at);
  stand.Orientation(face.Orientation());
  return stand;
}

// A face standing in for `face`'s wires but `outline`: a circle of radius
// `clear` about `axis` through the material clear of the notches, with the
// other wires on its far side from them: the holes inside it (a bore, its
// keyway) where the notches are cut in from the outline, or, where they are
// cut outward (an internal gear's), the outer bound beyond it, a circle
// about the axis. The wires then keep clear of the outline, as the circle
// does. Nothing where a wire reaches the circle. Made where the face's own
// shapes lie, and moved as the face is.
std::optional<TopoDS_Face> OthersAcross(const TopoDS_Face& face, const TopoDS_Shape& outline, const gp_Ax1& axis,
                                        double clear, bool outward) {
  const TopLoc_Location at = face.Location();
  const TopoDS_Face forward = TopoDS::Face(face.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
  std::vector<TopoDS_Shape> others;
  for (TopoDS_Iterator w(forward); w.More(); w.Next())
    if (w.Value().TShape() != outline.TShape()) others.push_back(w.Value());
  if (others.empty()) return std::nullopt;
  const gp_Ax1 here = axis.Transformed(at.Inverted().Transformation());
  for (const TopoDS_Shape& other : others) {
    if (!outward) {
      const std::optional<double> reach = EdgesFarthestFromAxis(other, here);
      if (!reach || !(*reach < (1 - kHoleClearance) * clear)) return std::nullopt;
      continue;
    }
    for (TopExp_Explorer e(other, TopAbs_EDGE); e.More(); e.Next()) {
      const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
      if (c.GetType() != GeomAbs_Circle || !c.Circle().Axis().IsParallel(here, 1e-12) ||
          gp_Lin(here).Distance(c.Circle().Location()) > kExtentTolerance ||
          !(c.Circle().Radius() > (1 + kHoleClearance) * clear))
        return std::nullopt;
    }
  }
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(forward));
  if (plane.IsNull()) return std::nullopt;
  // Round the surface's own normal, as the outer wire of a face running
  // with its surface turns; a hole the other way.
  const gp_Ax3& position = plane->Position();
  const gp_Dir normal = position.XDirection().Crossed(position.YDirection());
  const gp_Lin line(here);
  const double along = gp_Vec(line.Location(), position.Location()).Dot(gp_Vec(normal)) /
                       gp_Vec(line.Direction()).Dot(gp_Vec(normal));
  const gp_Pnt centre = line.Location().Translated(gp_Vec(line.Direction()) * along);
  const TopoDS_Edge circle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, normal), clear)).Edge();
  BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  builder.Add(wire, outward ? circle.Reversed() : TopoDS_Shape(circle));
  wire.Closed(Standard_True);
  TopoDS_Face stand = TopoDS::Face(forward.EmptyCopied());
  builder.Add(stand, wire);
  for (const TopoDS_Shape& other : others) builder.Add(stand, other);
  TopTools_ListOfShape circleEdges;
  circleEdges.Append(circle);
  BRepLib::BuildPCurveForEdgesOnPlane(circleEdges, stand);
  stand.Location(at);
  stand.Orientation(face.Orientation());
  return stand;
}

}  // namespace

bool HoldsNotchedOutline(const SectionBody& s) {
  if (!s.notchPlaces) return false;
  TopExp_Explorer face(s.faces, TopAbs_FACE);
  if (!face.More()) return false;
  const TopoDS_Shape only = face.Current();
  face.Next();
  if (face.More()) return false;
  for (TopoDS_Iterator w(only); w.More(); w.Next())
    if (w.Value().TShape() == s.notchPlaces->outline.TShape()) return true;
  return false;
}

bool AddEndPlaces(const NotchPlaces& places, const TopoDS_Face& end, const TopTools_MapOfShape& run,
                  const TopoDS_Shape& outline, TopoDS_Compound& distinct) {
  const auto stand = RunOfOutline(end, run, places.axis, places.clear);
  if (!stand) return false;
  BRep_Builder builder;
  builder.Add(distinct, *stand);
  int wires = 0;
  for (TopoDS_Iterator w(end); w.More(); w.Next()) ++wires;
  if (wires == 1) return true;
  const auto others = OthersAcross(end, outline, places.axis, places.clear, places.outward);
  if (!others) return false;
  builder.Add(distinct, *others);
  return true;
}

// The shapes of the prism of a notched section that every other repeats
// under a turn or a shift: the side faces of the places that differ, and on
// each end face the run of the outline along them, closed on its own, and
// the holes inside a circle through the material. `ends`, where given, are
// the end faces as the solid holds them (the prism's own with the core's
// holes); otherwise the prism's. Null where the prism is not made as
// expected, or a hole reaches the notches, and the whole solid is checked.
TopoDS_Shape NotchedPrismPlaces(const NotchPlaces& places, const BRepBuilderAPI_ModifyShape& move,
                                BRepPrimAPI_MakePrism& prism, const std::optional<std::array<TopoDS_Face, 2>>& ends) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(prism.Shape(), TopAbs_FACE, faces);
  auto asInSolid = [&](const TopoDS_Shape& face) -> std::optional<TopoDS_Face> {
    const int at = faces.FindIndex(face);
    if (at == 0) return std::nullopt;
    return TopoDS::Face(faces.FindKey(at));
  };
  TopoDS_Compound distinct;
  BRep_Builder builder;
  builder.MakeCompound(distinct);
  TopTools_MapOfShape bottomRun, topRun;
  for (TopTools_ListIteratorOfListOfShape e(places.edges); e.More(); e.Next()) {
    const TopoDS_Shape moved = move.ModifiedShape(e.Value());
    bottomRun.Add(prism.FirstShape(moved));
    topRun.Add(prism.LastShape(moved));
    for (TopTools_ListIteratorOfListOfShape g(prism.Generated(moved)); g.More(); g.Next()) {
      const auto side = asInSolid(g.Value());
      if (!side) return {};
      builder.Add(distinct, *side);
    }
  }
  const TopoDS_Shape outline = move.ModifiedShape(places.outline);
  const std::pair<TopoDS_Shape, TopoDS_Shape> outlines[2] = {{prism.FirstShape(), prism.FirstShape(outline)},
                                                             {prism.LastShape(), prism.LastShape(outline)}};
  const TopTools_MapOfShape* runs[2] = {&bottomRun, &topRun};
  for (int k = 0; k < 2; ++k) {
    const auto face = ends ? std::optional<TopoDS_Face>((*ends)[k]) : asInSolid(outlines[k].first);
    if (!face || !AddEndPlaces(places, *face, *runs[k], outlines[k].second, distinct)) return {};
  }
  return distinct;
}

}  // namespace rovindel::cad::evaluation
