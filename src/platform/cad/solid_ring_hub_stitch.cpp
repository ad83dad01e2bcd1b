// A hub standing on a ring's end face joined to the ring by stitching: the
// end face's pieces are cut back to the hub's foot circle, the circle split
// where they meet it, and the hub's faces take the ring's edges where the
// two bores meet. Splitting the end face's pieces by the hub's faces, its
// fillet touching them all round the foot, cost the general join of the two
// most of a mounted sprocket's build.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/cad/hub_foot.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

double FromAxis(const gp_Ax1& axis, const TopoDS_Vertex& v) { return gp_Lin(axis).Distance(BRep_Tool::Pnt(v)); }

// Where a line edge crossing the circle's cylinder meets it, as a parameter
// of the edge's curve; nothing where the edge is not a line that does once.
std::optional<double> CrossingOf(const TopoDS_Edge& edge, const gp_Ax1& axis, double radius) {
  const BRepAdaptor_Curve c(edge);
  if (c.GetType() != GeomAbs_Line) return std::nullopt;
  const gp_Lin line = c.Line();
  const gp_Vec d(line.Direction());
  const gp_Vec along(axis.Direction());
  // The line's point and direction across the axis.
  const gp_Vec p0 = gp_Vec(axis.Location(), line.Location());
  const gp_Vec q = p0 - along * p0.Dot(along);
  const gp_Vec u = d - along * d.Dot(along);
  const double a = u.SquareMagnitude(), b = 2 * q.Dot(u), k = q.SquareMagnitude() - radius * radius;
  const double disc = b * b - 4 * a * k;
  if (a <= 0 || disc <= 0) return std::nullopt;
  const double root = std::sqrt(disc);
  const double t0 = (-b - root) / (2 * a), t1 = (-b + root) / (2 * a);
  const double first = c.FirstParameter(), last = c.LastParameter();
  const bool in0 = t0 > first && t0 < last, in1 = t1 > first && t1 < last;
  if (in0 == in1) return std::nullopt;
  return in0 ? t0 : t1;
}

// The hub's foot: its one face on the plane of some of the ring's faces,
// bounded outside by a circle about the ring's axis, facing into the ring.
struct Foot {
  TopoDS_Face face;
  // The ring's end faces it stands on, by their place in the ring's list.
  std::vector<std::size_t> onPlane;
  FootCircle circle;
};

std::optional<Foot> FootOnRing(const TopoDS_Solid& hub, const RingOfPlaces& ring) {
  Foot foot;
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face face = TopoDS::Face(e.Current());
    const std::optional<gp_Pln> plane = PlaneSquareTo(face, ring.axis);
    if (!plane) continue;
    const Bnd_Box box = LooseBox(face);
    std::vector<std::size_t> found;
    for (std::size_t k = 0; k < ring.faces.size(); ++k) {
      if (ring.faces[k].second.IsOut(box)) continue;
      const std::optional<gp_Pln> ringPlane = PlaneSquareTo(ring.faces[k].first, ring.axis);
      if (ringPlane && plane->Distance(ringPlane->Location()) <= kSameShape) found.push_back(k);
    }
    if (found.empty()) continue;
    if (!foot.face.IsNull()) return std::nullopt;
    foot.face = face;
    foot.onPlane = std::move(found);
  }
  if (foot.face.IsNull()) return std::nullopt;
  std::optional<FootCircle> circle = CircleOfFoot(foot.face, ring.axis);
  if (!circle) return std::nullopt;
  foot.circle = std::move(*circle);
  for (const std::size_t k : foot.onPlane)
    if (OutwardNormal(foot.face).Dot(OutwardNormal(TopoDS::Face(ring.faces[k].first))) > -0.5) return std::nullopt;
  return foot;
}

// Each end face's edges within the foot circle go, those beyond it stay,
// and those across it, lines, are cut back to it; the ring's edges within
// it that bound a face other than the end faces (the bore's) are the
// hub's bore's too.
enum class Lies { Within, Beyond, Across };
struct EndEdges {
  NCollection_DataMap<TopoDS_Shape, Lies, TopTools_ShapeMapHasher> lies;
  std::vector<TopoDS_Edge> bore;
  TopTools_DataMapOfShapeShape cutBack;  // the forward edge across: its part beyond
  // Where the edges across meet the circle, by its parameter.
  std::vector<std::pair<double, TopoDS_Vertex>> onCircle;
  TopTools_MapOfShape corners;
};

// The ring's faces near the foot, and which of them each edge bounds.
TopTools_IndexedDataMapOfShapeListOfShape FacesOfEdgesNear(const RingOfPlaces& ring, const TopoDS_Face& foot) {
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  BRep_Builder builder;
  TopoDS_Compound near;
  builder.MakeCompound(near);
  const Bnd_Box box = LooseBox(foot);
  for (const auto& [face, faceBox] : ring.faces)
    if (!faceBox.IsOut(box)) builder.Add(near, face);
  TopExp::MapShapesAndAncestors(near, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  return facesOfEdges;
}

// A line edge across the circle cut back to its part beyond it.
bool CutBackAcross(const TopoDS_Edge& edge, const gp_Ax1& axis, const gp_Circ& circle, EndEdges& ends) {
  const double radius = circle.Radius();
  const std::optional<double> t = CrossingOf(edge, axis, radius);
  if (!t) return false;
  TopoDS_Vertex first, last;
  TopExp::Vertices(edge, first, last);
  const bool startsWithin = FromAxis(axis, first) < radius;
  if (startsWithin == (FromAxis(axis, last) < radius)) return false;
  double a = 0, b = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, a, b);
  const gp_Pnt at = curve->Value(*t);
  const TopoDS_Vertex corner = BRepBuilderAPI_MakeVertex(at).Vertex();
  BRepBuilderAPI_MakeEdge part(curve, startsWithin ? corner : first, startsWithin ? last : corner,
                               startsWithin ? *t : a, startsWithin ? b : *t);
  if (!part.IsDone()) return false;
  ends.cutBack.Bind(edge, part.Edge());
  ends.corners.Add(corner);
  ends.lies.Bind(edge, Lies::Across);
  ends.onCircle.emplace_back(ElCLib::Parameter(circle, at), corner);
  return true;
}

std::optional<EndEdges> EndEdgesAgainstCircle(const RingOfPlaces& ring, const Foot& foot,
                                              const TopTools_MapOfShape& endFaces) {
  const TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges = FacesOfEdgesNear(ring, foot.face);
  const double radius = foot.circle.circle.Radius();
  const gp_Ax3 frame(ring.axis.Location(), ring.axis.Direction());
  EndEdges ends;
  for (const std::size_t k : foot.onPlane) {
    for (TopExp_Explorer e(ring.faces[k].first, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge edge = ForwardEdge(e.Current());
      if (ends.lies.IsBound(edge)) continue;
      const RadialSpan span = RadialSpanOf(LooseBox(edge), frame);
      if (span.nearest > radius) {
        ends.lies.Bind(edge, Lies::Beyond);
        continue;
      }
      if (span.farthest < radius) {
        ends.lies.Bind(edge, Lies::Within);
        const TopTools_ListOfShape* faces = facesOfEdges.Seek(edge);
        if (faces == nullptr) return std::nullopt;
        bool other = false;
        for (TopTools_ListIteratorOfListOfShape g(*faces); g.More(); g.Next())
          other = other || !endFaces.Contains(g.Value());
        if (other) ends.bore.push_back(edge);
        continue;
      }
      if (!CutBackAcross(edge, ring.axis, foot.circle.circle, ends)) return std::nullopt;
    }
  }
  if (ends.onCircle.empty() || ends.bore.empty()) return std::nullopt;
  return ends;
}

// The foot circle split where the end faces' edges cross it, and at its
// own corners.
std::optional<std::vector<TopoDS_Edge>> SplitFootCircle(const FootCircle& circle,
                                                        const std::vector<std::pair<double, TopoDS_Vertex>>& onCircle) {
  if (circle.edges.size() != 1) return std::nullopt;
  const TopoDS_Edge& circleEdge = circle.edges.front();
  double c0 = 0, c1 = 0;
  const Handle(Geom_Curve) circleCurve = BRep_Tool::Curve(circleEdge, c0, c1);
  TopoDS_Vertex circleStart, circleEnd;
  TopExp::Vertices(circleEdge, circleStart, circleEnd);
  if (!circleStart.IsSame(circleEnd) || std::abs(c1 - c0 - 2 * std::numbers::pi) > 1e-9) return std::nullopt;
  std::vector<std::pair<double, TopoDS_Vertex>> splits;
  for (auto [t, corner] : onCircle) {
    t = ElCLib::InPeriod(t, c0, c0 + 2 * std::numbers::pi);
    if (t - c0 < 1e-9 || c1 - t < 1e-9) return std::nullopt;
    splits.emplace_back(t, corner);
  }
  std::sort(splits.begin(), splits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  splits.insert(splits.begin(), {c0, circleStart});
  splits.emplace_back(c1, circleEnd);
  std::vector<TopoDS_Edge> arcs;
  for (std::size_t k = 0; k + 1 < splits.size(); ++k) {
    if (splits[k + 1].first - splits[k].first < 1e-9) return std::nullopt;
    BRepBuilderAPI_MakeEdge arc(circleCurve, splits[k].second, splits[k + 1].second, splits[k].first,
                                splits[k + 1].first);
    if (!arc.IsDone()) return std::nullopt;
    arcs.push_back(arc.Edge());
  }
  return arcs;
}

// The hub's bore on the ring's: each inner edge of the foot gives way to
// the ring's run along it, and the foot circle to its arcs.
bool HubBoreOnRing(const Foot& foot, const std::vector<TopoDS_Edge>& bore, const std::vector<TopoDS_Edge>& arcs,
                   HubTakingEdges& onRing) {
  if (!HubBoreOnto(foot.face, foot.circle.wire, bore, onRing)) return false;
  HubTakingEdges::Run split;
  split.edges = arcs;
  const TopoDS_Edge whole = foot.circle.edges.front();
  split.onFace = [whole, arcs](const TopoDS_Face& face) {
    double a = 0, b = 0;
    const Handle(Geom2d_Curve) on =
        BRep_Tool::CurveOnSurface(whole, TopoDS::Face(face.Oriented(TopAbs_FORWARD)), a, b);
    if (on.IsNull()) return false;
    for (const TopoDS_Edge& arc : arcs)
      BRep_Builder().UpdateEdge(arc, on, TopoDS::Face(face.Oriented(TopAbs_FORWARD)), BRep_Tool::Tolerance(whole));
    return true;
  };
  onRing.runs.Bind(whole, split);
  return true;
}

// From `in`, where an end face's boundary comes in to the circle, round
// the circle's arcs to `out`, where it leaves it: the face lies to the left
// going round it, so the circle is followed the way that keeps the face's
// inside beyond it.
bool RoundTheCircle(const TopoDS_Face& forward, const gp_Circ& circle, const std::vector<TopoDS_Edge>& arcs,
                    const TopoDS_Vertex& in, const TopoDS_Vertex& out, TopoDS_Wire& kept,
                    TopTools_ListOfShape& newEdges) {
  BRep_Builder builder;
  const gp_Dir n = SurfaceNormal(forward);
  const bool withCircle = n.Dot(circle.Axis().Direction()) < 0;
  std::size_t at = 0;
  while (at < arcs.size() && !TopExp::FirstVertex(arcs[at]).IsSame(in) && !TopExp::LastVertex(arcs[at]).IsSame(in))
    ++at;
  if (at == arcs.size()) return false;
  // Arcs run with the circle's parameter: from `in`, forward where the face
  // goes round with the circle, else backward.
  std::size_t idx = withCircle ? (TopExp::FirstVertex(arcs[at]).IsSame(in) ? at : (at + 1) % arcs.size())
                               : (TopExp::LastVertex(arcs[at]).IsSame(in) ? at : (at + arcs.size() - 1) % arcs.size());
  TopoDS_Vertex reached = in;
  for (std::size_t guard = 0; guard <= arcs.size() && !reached.IsSame(out); ++guard) {
    const TopoDS_Edge& arc = arcs[idx];
    if (withCircle) {
      if (!TopExp::FirstVertex(arc).IsSame(reached)) return false;
      builder.Add(kept, arc);
      reached = TopExp::LastVertex(arc);
      idx = (idx + 1) % arcs.size();
    } else {
      if (!TopExp::LastVertex(arc).IsSame(reached)) return false;
      builder.Add(kept, arc.Reversed());
      reached = TopExp::FirstVertex(arc);
      idx = (idx + arcs.size() - 1) % arcs.size();
    }
    newEdges.Append(arc);
  }
  return reached.IsSame(out);
}

// An end face cut back to the circle: its edges beyond it, its edges
// across it cut back, and the arcs between where it leaves the circle and
// comes back to it. A null face where it lay wholly within the circle;
// nothing where it cannot be so cut.
std::optional<TopoDS_Face> EndFaceCutBack(const TopoDS_Face& end, const EndEdges& ends, const gp_Circ& circle,
                                          const std::vector<TopoDS_Edge>& arcs) {
  BRep_Builder builder;
  const TopoDS_Face forward = TopoDS::Face(end.Oriented(TopAbs_FORWARD));
  TopoDS_Face cut = TopoDS::Face(forward.EmptyCopied());
  bool any = false;
  TopTools_ListOfShape newEdges;
  for (TopoDS_Iterator w(forward); w.More(); w.Next()) {
    const TopoDS_Wire wire = TopoDS::Wire(w.Value());
    std::vector<TopoDS_Edge> walk;
    for (BRepTools_WireExplorer x(wire, forward); x.More(); x.Next()) walk.push_back(x.Current());
    TopoDS_Wire kept;
    builder.MakeWire(kept);
    int keptEdges = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
      const TopoDS_Edge& edge = walk[i];
      const Lies* where = ends.lies.Seek(ForwardEdge(edge));
      if (where == nullptr) return std::nullopt;
      if (*where == Lies::Within) continue;
      if (*where == Lies::Beyond) {
        builder.Add(kept, edge);
        ++keptEdges;
        continue;
      }
      const TopoDS_Edge part = TopoDS::Edge(ends.cutBack.Find(ForwardEdge(edge)).Oriented(edge.Orientation()));
      builder.Add(kept, part);
      newEdges.Append(part);
      ++keptEdges;
      const TopoDS_Vertex in = TopExp::LastVertex(part, Standard_True);
      if (!ends.corners.Contains(in)) continue;
      std::optional<TopoDS_Vertex> out;
      for (std::size_t j = 1; j <= walk.size() && !out; ++j) {
        const TopoDS_Edge& next = walk[(i + j) % walk.size()];
        const Lies* nextLies = ends.lies.Seek(ForwardEdge(next));
        if (nextLies != nullptr && *nextLies == Lies::Across)
          out = TopExp::FirstVertex(TopoDS::Edge(ends.cutBack.Find(ForwardEdge(next)).Oriented(next.Orientation())),
                                    Standard_True);
      }
      if (!out || !RoundTheCircle(forward, circle, arcs, in, *out, kept, newEdges)) return std::nullopt;
    }
    if (keptEdges == 0) continue;
    // The walk's edges are turned as the wire turns them.
    kept.Closed(Standard_True);
    builder.Add(cut, kept);
    any = true;
  }
  if (!any) return TopoDS_Face();
  BRepLib::BuildPCurveForEdgesOnPlane(newEdges, cut);
  cut.Orientation(end.Orientation());
  return cut;
}

// The ring with its end faces under the foot given way to `made`: a closed
// shell of the faces kept and those made, each listed with its box.
std::shared_ptr<RingOfPlaces> RingWith(const RingOfPlaces& ring, const TopTools_MapOfShape& endFaces,
                                       const std::vector<TopoDS_Shape>& made) {
  RingPieces pieces(made);
  auto next = std::make_shared<RingOfPlaces>();
  next->faces.reserve(ring.faces.size() + made.size());
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const auto& [face, box] : ring.faces) {
    if (endFaces.Contains(face)) continue;
    next->faces.emplace_back(face, box);
    builder.Add(shell, face);
    pieces.Beside(face, box);
  }
  if (!pieces.pairing.PairedOff()) return nullptr;
  next->first = next->faces.size();
  TopoDS_Compound checked;
  builder.MakeCompound(checked);
  for (std::size_t k = 0; k < made.size(); ++k) {
    builder.Add(shell, made[k]);
    builder.Add(checked, made[k]);
    next->faces.emplace_back(made[k], pieces.boxes[k]);
  }
  for (TopExp_Explorer e(ring.checked, TopAbs_FACE); e.More(); e.Next())
    if (!endFaces.Contains(e.Current())) builder.Add(checked, e.Current());
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  next->solid = solid;
  next->checked = checked;
  next->axis = ring.axis;
  next->clear = ring.clear;
  return next;
}

}  // namespace

bool StitchAttachedToRing(const Feature& f, Body& body) {
  if (!body.ring || !body.ring->solid.IsSame(body.solid)) return false;
  const RingOfPlaces& ring = *body.ring;
  const std::optional<TopoDS_Solid> hub = OnlySolid(body.attached);
  if (!hub) return false;
  const std::optional<Foot> foot = FootOnRing(*hub, ring);
  if (!foot) return false;
  TopTools_MapOfShape endFaces;
  for (const std::size_t k : foot->onPlane) endFaces.Add(ring.faces[k].first);
  const std::optional<EndEdges> ends = EndEdgesAgainstCircle(ring, *foot, endFaces);
  if (!ends) return false;
  const std::optional<std::vector<TopoDS_Edge>> arcs = SplitFootCircle(foot->circle, ends->onCircle);
  if (!arcs) return false;
  HubTakingEdges onRing;
  if (!HubBoreOnRing(*foot, ends->bore, *arcs, onRing)) return false;

  std::vector<TopoDS_Shape> made;
  std::vector<int> madeTags;
  for (const std::size_t k : foot->onPlane) {
    const TopoDS_Face end = TopoDS::Face(ring.faces[k].first);
    const std::optional<TopoDS_Face> cut = EndFaceCutBack(end, *ends, foot->circle.circle, *arcs);
    if (!cut) return false;
    if (cut->IsNull()) continue;
    made.push_back(*cut);
    const int* tag = body.faceFeatures.Seek(end);
    madeTags.push_back(tag != nullptr ? *tag : f.Id());
  }
  for (TopExp_Explorer e(*hub, TopAbs_FACE); e.More(); e.Next()) {
    if (e.Current().IsSame(foot->face)) continue;
    const std::optional<TopoDS_Shape> face = onRing.Face(TopoDS::Face(e.Current()));
    if (!face) return false;
    made.push_back(*face);
    const int* tag = body.attachedFeatures.Seek(e.Current());
    madeTags.push_back(tag != nullptr ? *tag : f.Id());
  }

  std::shared_ptr<RingOfPlaces> next = RingWith(ring, endFaces, made);
  if (!next) return false;
  for (const std::size_t k : foot->onPlane) body.faceFeatures.UnBind(ring.faces[k].first);
  for (std::size_t k = 0; k < made.size(); ++k) body.faceFeatures.Bind(made[k], madeTags[k]);
  body.solid = next->solid;
  body.ring = std::move(next);
  return true;
}

}  // namespace rovindel::cad::evaluation
