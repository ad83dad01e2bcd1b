// Joining a hub to the body it stands on: the hub's foot circle, and the
// hub's faces given the body's edges and corners where the two bores meet,
// each edge laid on the hub's surface where the hub's own edge lay.
#include "platform/cad/hub_foot.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rovindel::cad {

// Swaps the edges round a hub's bore for the body's own, so that hub and body can share edges and
// corners there. The helpers first test planes and the foot's outer circle. HubBoreOnto then
// matches each inner edge of the foot to a run of body edges and records runs and corners in a
// HubTakingEdges. Its Face rebuilds hub faces from those records, so it must be called after them,
// and Moved keeps the edges it remakes so that neighbouring faces get the same one. Curves are
// laid on the body's edges themselves, not on copies.
TopoDS_Edge ForwardEdge(const TopoDS_Shape& edge) { return TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)); }

// A plane whose normal runs against the axis passes too, since IsParallel takes either sense; the
// caller must look at the normal where the side matters.
std::optional<gp_Pln> PlaneSquareTo(const TopoDS_Shape& face, const gp_Ax1& axis) {
  const BRepAdaptor_Surface surface(TopoDS::Face(face), Standard_False);
  if (surface.GetType() != GeomAbs_Plane || !surface.Plane().Axis().IsParallel(axis, 1e-9)) return std::nullopt;
  return surface.Plane();
}

// The face must be planar, as Plane() raises on other surfaces. A left-handed position has its
// main direction opposite to the normal that the surface's u and v give, hence the reversal.
gp_Dir SurfaceNormal(const TopoDS_Face& face) {
  const gp_Ax3 position = BRepAdaptor_Surface(face, Standard_False).Plane().Position();
  return position.Direct() ? position.Direction() : position.Direction().Reversed();
}

gp_Dir OutwardNormal(const TopoDS_Face& face) {
  const gp_Dir n = SurfaceNormal(face);
  return face.Orientation() == TopAbs_REVERSED ? n.Reversed() : n;
}

// Holds only where the whole outer wire is arcs of one circle about the axis: a single straight
// edge, an arc off the axis or a differing radius gives nullopt, as does a wire with no edges.
std::optional<FootCircle> CircleOfFoot(const TopoDS_Face& foot, const gp_Ax1& axis) {
  FootCircle found;
  found.wire = BRepTools::OuterWire(foot);
  for (TopExp_Explorer e(found.wire, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge edge = ForwardEdge(e.Current());
    const BRepAdaptor_Curve c(edge);
    if (c.GetType() != GeomAbs_Circle || !c.Circle().Axis().IsParallel(axis, 1e-9) ||
        gp_Lin(axis).Distance(c.Circle().Location()) > kSameShape)
      return std::nullopt;
    if (!found.edges.empty() && std::abs(found.circle.Radius() - c.Circle().Radius()) > kSameShape) return std::nullopt;
    found.circle = c.Circle();
    found.edges.push_back(edge);
  }
  if (found.edges.empty()) return std::nullopt;
  return found;
}

namespace {

// The body's edges on the hub's bore: each of the foot's inner edges and
// the run of the body's edges along it, in its sense, each with the
// parameters of its ends on the foot's edge.
struct RunPiece {
  TopoDS_Edge body;  // turned to run along the foot's edge
  // Parameters on the foot's edge, not on the body's, with `from` less than `to` whichever way the
  // body's own curve runs.
  double from = 0, to = 0;
};

// Finds the body edges lying on the hub's edge by projecting the start, middle and end of each
// onto it, then demands that together they cover it from end to end. Gives nullopt when there is
// no such run.
std::optional<std::vector<RunPiece>> RunAlong(const TopoDS_Edge& hubEdge, const std::vector<TopoDS_Edge>& body,
                                              TopTools_MapOfShape& taken) {
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(hubEdge, first, last);
  if (curve.IsNull()) return std::nullopt;
  const double tolerance = BRep_Tool::Tolerance(hubEdge) + kSameShape;
  auto at = [&](const gp_Pnt& p) -> std::optional<double> {
    GeomAPI_ProjectPointOnCurve on(p, curve, first, last);
    if (on.NbPoints() == 0 || on.LowerDistance() > tolerance) return std::nullopt;
    return on.LowerDistanceParameter();
  };
  std::vector<RunPiece> run;
  const bool closed = BRep_Tool::IsClosed(hubEdge) || TopExp::FirstVertex(hubEdge).IsSame(TopExp::LastVertex(hubEdge));
  for (const TopoDS_Edge& edge : body) {
    // An edge already given to another of the foot's edges cannot serve twice.
    if (taken.Contains(edge)) continue;
    const BRepAdaptor_Curve c(edge);
    const std::optional<double> a = at(c.Value(c.FirstParameter())), b = at(c.Value(c.LastParameter()));
    const std::optional<double> m = at(c.Value((c.FirstParameter() + c.LastParameter()) / 2));
    if (!a || !b || !m) continue;
    double ta = *a, tb = *b;
    // On a closed edge the first and last parameters are the same point, so a projection there may
    // give either; the middle tells which is meant. Over 0 to 6.28, an edge from 4.71 with its
    // middle at 5.50 may have its end projected to 0; as 4.71 is below 5.50, the end becomes 6.28.
    if (closed) {
      // Either end may lie on the foot edge's seam corner.
      if (std::abs(ta - first) < kSameParameter && tb < *m) ta = last;
      if (std::abs(tb - first) < kSameParameter && ta < *m) tb = last;
      if (std::abs(ta - last) < kSameParameter && tb > *m) ta = first;
      if (std::abs(tb - last) < kSameParameter && ta > *m) tb = first;
    }
    // The middle must fall strictly between the ends. An edge that runs across the seam corner,
    // say from 5.5 through 0.1 to 1.0, has no single range on the foot's edge and fails the whole
    // run.
    if (!((ta < *m && *m < tb) || (tb < *m && *m < ta))) return std::nullopt;
    const bool along = ta < tb;
    run.push_back({along ? edge : TopoDS::Edge(edge.Reversed()), along ? ta : tb, along ? tb : ta});
  }
  std::sort(run.begin(), run.end(), [](const RunPiece& x, const RunPiece& y) { return x.from < y.from; });
  if (run.empty()) return std::nullopt;
  const double step = 1e-9 * std::max(1.0, last - first);
  if (std::abs(run.front().from - first) > step + kSameParameter || std::abs(run.back().to - last) > step + kSameParameter)
    return std::nullopt;
  // Neighbours must share the very same vertex, not merely lie close; otherwise the pieces would
  // not join into a connected wire.
  for (std::size_t k = 0; k + 1 < run.size(); ++k)
    if (!TopExp::LastVertex(run[k].body, Standard_True).IsSame(TopExp::FirstVertex(run[k + 1].body, Standard_True)))
      return std::nullopt;
  // Marked only after every check has passed, so a failed search leaves `taken` as it was.
  for (const RunPiece& piece : run) taken.Add(ForwardEdge(piece.body));
  return run;
}

// The body's edge given a curve on the hub's face where it runs along the
// hub's edge: the body's curve laid on the face's surface, moved by whole
// turns to where the hub's edge lay on it.
bool LayOnHubFace(const TopoDS_Edge& hubForward, const RunPiece& piece, const TopoDS_Face& hubFace) {
  const TopoDS_Face face = TopoDS::Face(hubFace.Oriented(TopAbs_FORWARD));
  double a = 0, b = 0, c = 0, d = 0;
  const Handle(Geom2d_Curve) hubCurve = BRep_Tool::CurveOnSurface(hubForward, face, a, b);
  const TopoDS_Edge own = ForwardEdge(piece.body);
  const Handle(Geom_Curve) bodyCurve = BRep_Tool::Curve(own, c, d);
  if (hubCurve.IsNull() || bodyCurve.IsNull()) return false;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  // A reversed piece starts along the foot's edge at the end of its own curve, so the parameters
  // `c` and `d` change places when its ends are compared with the hub's.
  const bool sameSense = piece.body.Orientation() == TopAbs_FORWARD;
  const gp_Pnt2d hubStart = hubCurve->Value(piece.from), hubEnd = hubCurve->Value(piece.to);
  // The body's edge may have a curve on the surface already (a plane's is
  // found from the plane): it must be the one the hub's face needs.
  double e0 = 0, e1 = 0;
  if (const Handle(Geom2d_Curve) existing = BRep_Tool::CurveOnSurface(own, face, e0, e1); !existing.IsNull())
    return hubStart.Distance(existing->Value(sameSense ? e0 : e1)) <= kSameParameter &&
           hubEnd.Distance(existing->Value(sameSense ? e1 : e0)) <= kSameParameter;
  double reached = kSameShape;
  const Handle(Geom2d_Curve) laid = GeomProjLib::Curve2d(bodyCurve, c, d, surface, reached);
  if (laid.IsNull()) return false;
  const gp_Pnt2d bodyStart = laid->Value(sameSense ? c : d), bodyEnd = laid->Value(sameSense ? d : c);
  auto wholeTurns = [](double by, bool periodic, double period) {
    return periodic ? std::round(by / period) * period : 0.0;
  };
  // The turns are taken from the starts alone. With a period of 6.283, a hub start at u 6.5 and a
  // body start at 0.217 differ by one turn, so the curve moves by 6.283; a difference of 3.0
  // rounds to no turn and fails the check below. A direction that isn't periodic gets no shift,
  // and the stand-by period of 1 avoids asking for one, which would raise.
  const gp_Vec2d shift(
      wholeTurns(hubStart.X() - bodyStart.X(), surface->IsUPeriodic(), surface->IsUPeriodic() ? surface->UPeriod() : 1),
      wholeTurns(hubStart.Y() - bodyStart.Y(), surface->IsVPeriodic(), surface->IsVPeriodic() ? surface->VPeriod() : 1));
  laid->Translate(shift);
  if (hubStart.Distance(bodyStart.Translated(shift)) > kSameParameter ||
      hubEnd.Distance(bodyEnd.Translated(shift)) > kSameParameter)
    return false;
  // Written to the shape that `own` shares with the body's edge, so every use of that edge gains
  // the curve.
  BRep_Builder().UpdateEdge(own, laid, face, BRep_Tool::Tolerance(own));
  return true;
}

}  // namespace

// Gives the face itself when none of its edges changed, which keeps it shared, a new face on the
// same surface when some did, and nullopt when a run cannot be laid on it.
std::optional<TopoDS_Shape> HubTakingEdges::Face(const TopoDS_Face& face) {
  const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
  BRep_Builder builder;
  TopoDS_Face made = TopoDS::Face(forward.EmptyCopied());
  bool changed = false;
  for (TopoDS_Iterator w(forward); w.More(); w.Next()) {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    bool wireChanged = false;
    for (TopoDS_Iterator e(w.Value()); e.More(); e.Next()) {
      const TopoDS_Edge edge = TopoDS::Edge(e.Value());
      if (const Run* run = runs.Seek(ForwardEdge(edge))) {
        if (!run->onFace(forward)) return std::nullopt;
        std::vector<TopoDS_Edge> edges = run->edges;
        // A run is stored in the forward sense of the hub's edge. Where the wire goes through that
        // edge backwards, the pieces A, B must become B reversed, A reversed to stay head to tail.
        if (edge.Orientation() == TopAbs_REVERSED) {
          std::reverse(edges.begin(), edges.end());
          for (TopoDS_Edge& piece : edges) piece.Reverse();
        }
        for (const TopoDS_Edge& piece : edges) builder.Add(wire, piece);
        wireChanged = true;
        continue;
      }
      const TopoDS_Edge moved = Moved(ForwardEdge(edge));
      wireChanged = wireChanged || !moved.IsSame(edge);
      builder.Add(wire, moved.Oriented(edge.Orientation()));
    }
    wire.Orientation(w.Value().Orientation());
    wire.Closed(Standard_True);
    builder.Add(made, wireChanged ? TopoDS_Shape(wire) : w.Value());
    changed = changed || wireChanged;
  }
  if (!changed) return TopoDS_Shape(face);
  made.Orientation(face.Orientation());
  return TopoDS_Shape(made);
}

// Remakes an edge that keeps its curve but ends at a replaced corner. The result is kept in
// `rebuilt_` because the face on the other side must receive the same new edge, or the two faces
// would no longer be joined along it.
TopoDS_Edge HubTakingEdges::Moved(const TopoDS_Edge& forward) {
  if (const TopoDS_Shape* made = rebuilt_.Seek(forward)) return TopoDS::Edge(*made);
  bool moved = false;
  for (TopoDS_Iterator v(forward); v.More(); v.Next()) moved = moved || corners.IsBound(v.Value().Oriented(TopAbs_FORWARD));
  if (!moved) return forward;
  BRep_Builder builder;
  TopoDS_Edge made = TopoDS::Edge(forward.EmptyCopied());
  for (TopoDS_Iterator v(forward); v.More(); v.Next()) {
    const TopoDS_Vertex corner = TopoDS::Vertex(v.Value());
    const TopoDS_Shape* to = corners.Seek(corner.Oriented(TopAbs_FORWARD));
    const TopoDS_Vertex placed = to != nullptr ? TopoDS::Vertex(to->Oriented(corner.Orientation())) : corner;
    builder.Add(made, placed);
    // The copied edge has no vertices, so each corner's parameter on the old edge is carried over
    // to the vertex that takes its place.
    builder.Transfert(forward, made, corner, placed);
  }
  rebuilt_.Bind(forward, made);
  return made;
}

// On false, `onto` may already hold runs and corners from the edges handled before the failure.
bool HubBoreOnto(const TopoDS_Face& foot, const TopoDS_Wire& circleWire, const std::vector<TopoDS_Edge>& bore,
                 HubTakingEdges& onto) {
  TopTools_MapOfShape taken;
  for (TopoDS_Iterator w(foot.Oriented(TopAbs_FORWARD)); w.More(); w.Next()) {
    if (w.Value().IsSame(circleWire)) continue;
    for (TopExp_Explorer e(w.Value(), TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge hubEdge = ForwardEdge(e.Current());
      const std::optional<std::vector<RunPiece>> run = RunAlong(hubEdge, bore, taken);
      if (!run) return false;
      HubTakingEdges::Run replaced;
      for (const RunPiece& piece : *run) replaced.edges.push_back(piece.body);
      const std::vector<RunPiece> pieces = *run;
      // Laying waits until Face knows which face it is building. The pieces are captured by value,
      // since the function outlives this loop.
      replaced.onFace = [hubEdge, pieces](const TopoDS_Face& face) {
        return std::all_of(pieces.begin(), pieces.end(),
                           [&](const RunPiece& piece) { return LayOnHubFace(hubEdge, piece, face); });
      };
      onto.runs.Bind(hubEdge, replaced);
      TopoDS_Vertex h0, h1;
      TopExp::Vertices(hubEdge, h0, h1);
      const TopoDS_Vertex r0 = TopExp::FirstVertex(run->front().body, Standard_True);
      const TopoDS_Vertex r1 = TopExp::LastVertex(run->back().body, Standard_True);
      // Two foot edges meeting at a corner must both lead to the same body vertex. A closed edge
      // has one vertex at both ends, so its run has to come back to where it began.
      for (const auto& [from, to] : {std::pair{h0, r0}, std::pair{h1, r1}}) {
        const TopoDS_Shape key = from.Oriented(TopAbs_FORWARD);
        if (const TopoDS_Shape* bound = onto.corners.Seek(key)) {
          if (!bound->IsSame(to)) return false;
        } else {
          onto.corners.Bind(key, to.Oriented(TopAbs_FORWARD));
        }
      }
    }
  }
  // Every bore edge must have found its place: with four given and three taken, one would be left
  // out of the hub, so the answer is false.
  return taken.Extent() == static_cast<int>(bore.size());
}

}  // namespace rovindel::cad
