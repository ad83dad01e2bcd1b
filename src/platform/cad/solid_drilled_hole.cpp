// The boolean of a set screw's hole with its hub costs most of a mounted
// gear's extra time, though what it finds is known beforehand: the tap
// drill's cylinder meets the keyway's walls in straight lines, its top in
// arcs and the bore in the curve whose closed form the chamfer's mouth
// uses. Those edges are made here, the few faces they cut are made again
// from pieces of their own, and the rest of the hub is kept as it is.
#include "platform/cad/solid_drilled_hole.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/cad/hole_edges.h"
#include "platform/cad/sector_ring.h"

namespace rovindel::cad {

namespace hole {
namespace {

// Where the hole's line crosses the hub's axis, with the way out along the
// line (z), the hub's axis (y) and the way across both (x).
struct DrillFrame {
  gp_Pnt origin;
  gp_Dir x, y, z;
  double X(const gp_Pnt& p) const { return gp_Vec(origin, p).Dot(gp_Vec(x)); }
  double Z(const gp_Pnt& p) const { return gp_Vec(origin, p).Dot(gp_Vec(z)); }
};

// The hole's faces: the tap drill's cylinder, the deepest, and the disc
// ending it, and the rest, which lie in the hub's solid and are kept as
// they are.
struct Drill {
  TopoDS_Face face, end;
  std::vector<TopoDS_Face> kept;
  gp_Cylinder cylinder;
  double radius = 0;
  // Out along the line: the step where the drill's cylinder starts, and
  // its end.
  double step = 0, bottom = 0;
  TopoDS_Edge stepCircle, endCircle;
};

std::optional<double> PlaneAcrossAt(const TopoDS_Face& face, const DrillFrame& f) {
  const BRepAdaptor_Surface s(face, Standard_False);
  if (s.GetType() != GeomAbs_Plane || !s.Plane().Axis().IsParallel(gp_Ax1(f.origin, f.z), 1e-9)) return std::nullopt;
  return f.Z(s.Plane().Location());
}

std::optional<Drill> DrillOf(const TopoDS_Shape& hole, const DrillFrame& f) {
  const gp_Ax1 line(f.origin, f.z);
  Drill d;
  double deepest = 1e300;
  for (TopExp_Explorer e(hole, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    const BRepAdaptor_Surface s(face, Standard_False);
    if (s.GetType() == GeomAbs_Cylinder) {
      if (!OnLine(s.Cylinder().Axis(), line)) return std::nullopt;
      double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
      BRepTools::UVBounds(face, u0, u1, v0, v1);
      const double lowest = std::min(f.Z(ElSLib::Value(u0, v0, s.Cylinder())), f.Z(ElSLib::Value(u0, v1, s.Cylinder())));
      if (lowest < deepest) {
        deepest = lowest;
        d.face = face;
        d.cylinder = s.Cylinder();
      }
    } else if (!PlaneAcrossAt(face, f)) {
      return std::nullopt;
    }
  }
  if (d.face.IsNull()) return std::nullopt;
  d.radius = d.cylinder.Radius();
  // The drill's cylinder between two circles: the step's, shared with the
  // face out beyond it, and the end's.
  std::vector<std::pair<double, TopoDS_Edge>> circles;
  for (TopExp_Explorer e(d.face, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    if (BRep_Tool::IsClosed(edge, d.face)) continue;
    const std::optional<gp_Circ> circle = CircleOf(edge);
    if (!circle || !OnLine(circle->Axis(), line) || std::abs(circle->Radius() - d.radius) > kSame) return std::nullopt;
    circles.push_back({f.Z(circle->Location()), edge});
  }
  if (circles.size() != 2) return std::nullopt;
  std::sort(circles.begin(), circles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  d.bottom = circles[0].first;
  d.endCircle = circles[0].second;
  d.step = circles[1].first;
  d.stepCircle = circles[1].second;
  for (TopExp_Explorer e(hole, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (face.IsSame(d.face)) continue;
    bool ends = false;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
      ends = ends || edge.Current().IsSame(d.endCircle);
    if (!ends) {
      d.kept.push_back(face);
      continue;
    }
    // The end, which lies in the hollow; were anything else of the hole to
    // meet it, the faces would not close without it.
    if (!d.end.IsNull()) return std::nullopt;
    d.end = face;
  }
  if (d.end.IsNull()) return std::nullopt;
  return d;
}

// The hub's faces the drill reaches: its bore, and the top and walls of
// a keyway along it; the rest lie clear of the hole.
struct Reached {
  // The bore and the keyway's top may lie in pieces: the bore split by the
  // keyway and its surface's seam, the top along lines square to x.
  std::vector<TopoDS_Face> bores, tops;
  std::vector<TopoDS_Face> walls;
  std::vector<double> wallAt;  // each wall's x
  // The lines between pieces of the top, and their x.
  std::vector<TopoDS_Edge> topSplits;
  std::vector<double> topSplitAt;
  std::vector<TopoDS_Face> kept;
  double boreRadius = 0, topAt = 0;
};

std::optional<Reached> ReachedFaces(const TopoDS_Shape& hub, const TopoDS_Face& wall, const gp_Ax1& hubAxis,
                                    const TopoDS_Shape& hole, const DrillFrame& f) {
  Bnd_Box holeBox;
  BRepBndLib::Add(hole, holeBox, Standard_False);
  holeBox.Enlarge(kClear);
  Reached r;
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    Bnd_Box box;
    if (!face.IsSame(wall)) BRepBndLib::Add(face, box, Standard_False);
    if (face.IsSame(wall) || box.IsOut(holeBox)) {
      r.kept.push_back(face);
      continue;
    }
    const BRepAdaptor_Surface s(face, Standard_False);
    if (s.GetType() == GeomAbs_Cylinder && OnLine(s.Cylinder().Axis(), hubAxis)) {
      if (!r.bores.empty() && std::abs(s.Cylinder().Radius() - r.boreRadius) > kSame) return std::nullopt;
      r.bores.push_back(face);
      r.boreRadius = s.Cylinder().Radius();
    } else if (const std::optional<double> at = PlaneAcrossAt(face, f)) {
      if (!r.tops.empty() && std::abs(*at - r.topAt) > kSame) return std::nullopt;
      r.tops.push_back(face);
      r.topAt = *at;
    } else if (s.GetType() == GeomAbs_Plane && s.Plane().Axis().IsParallel(gp_Ax1(f.origin, f.x), 1e-9)) {
      r.walls.push_back(face);
      r.wallAt.push_back(f.X(s.Plane().Location()));
    } else {
      return std::nullopt;
    }
  }
  if (r.bores.empty() || (r.tops.empty() && !r.walls.empty())) return std::nullopt;
  if (!r.tops.empty() && r.walls.empty()) {
    // A drill narrower than the keyway: its walls lie where the top ends.
    double lo = 1e300, hi = -1e300;
    for (const TopoDS_Face& top : r.tops)
      for (TopExp_Explorer e(top, TopAbs_VERTEX); e.More(); e.Next()) {
        lo = std::min(lo, f.X(BRep_Tool::Pnt(TopoDS::Vertex(e.Current()))));
        hi = std::max(hi, f.X(BRep_Tool::Pnt(TopoDS::Vertex(e.Current()))));
      }
    r.wallAt = {lo, hi};
  }
  // Lines along the hub's axis between pieces of the top.
  TopTools_IndexedMapOfShape seen;
  for (const TopoDS_Face& top : r.tops)
    for (TopExp_Explorer e(top, TopAbs_EDGE); e.More(); e.Next()) {
      if (seen.Contains(e.Current())) {
        const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
        if (c.GetType() != GeomAbs_Line || !c.Line().Direction().IsParallel(f.y, 1e-9)) return std::nullopt;
        r.topSplits.push_back(TopoDS::Edge(e.Current()));
        r.topSplitAt.push_back(f.X(c.Line().Location()));
      }
      seen.Add(e.Current());
    }
  if (!r.tops.empty()) {
    if (r.wallAt.size() != 2) return std::nullopt;
    // Only two walls found come out of order, never the top's ends.
    if (r.wallAt[0] > r.wallAt[1]) {
      std::swap(r.walls[0], r.walls[1]);
      std::swap(r.wallAt[0], r.wallAt[1]);
    }
    if (!(r.wallAt[0] < 0 && r.wallAt[1] > 0 && r.topAt > r.boreRadius + kClear)) return std::nullopt;
  }
  return r;
}

// The line edge `edge` between two vertices on it, with its curves on the
// faces it bounds.
std::optional<TopoDS_Edge> LinePiece(const TopoDS_Edge& edge, const std::vector<TopoDS_Face>& faces,
                                     const TopoDS_Vertex& a, const TopoDS_Vertex& b) {
  double first = 0, last = 0;
  TopLoc_Location at;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, at, first, last);
  const BRepAdaptor_Curve c(edge);
  if (curve.IsNull() || c.GetType() != GeomAbs_Line) return std::nullopt;
  // The line's own parameters: the curve may be placed by `at`.
  const gp_Lin line = c.Line();
  double ta = ElCLib::Parameter(line, BRep_Tool::Pnt(a)), tb = ElCLib::Parameter(line, BRep_Tool::Pnt(b));
  const double t0 = ElCLib::Parameter(line, c.Value(first));
  ta += first - t0;
  tb += first - t0;
  TopoDS_Vertex va = a, vb = b;
  if (ta > tb) {
    std::swap(ta, tb);
    std::swap(va, vb);
  }
  if (ta < first - kSame || tb > last + kSame) return std::nullopt;
  const double tolerance = BRep_Tool::Tolerance(edge);
  BRep_Builder builder;
  TopoDS_Edge piece;
  builder.MakeEdge(piece, curve, at, tolerance);
  const TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
  for (const TopoDS_Face& face : faces) {
    double f = 0, l = 0;
    const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(forward, face, f, l);
    if (onFace.IsNull()) return std::nullopt;
    builder.UpdateEdge(piece, onFace, face, tolerance);
  }
  // A corner the drill made holds the edge it ends within its tolerance.
  for (const TopoDS_Vertex& v : {va, vb})
    if (BRep_Tool::Tolerance(v) < tolerance) builder.UpdateVertex(v, tolerance);
  builder.Add(piece, va.Oriented(TopAbs_FORWARD));
  builder.Add(piece, vb.Oriented(TopAbs_REVERSED));
  builder.Range(piece, ta, tb);
  return piece;
}

// Where the edge starts or ends on the face, as it runs along it.
gp_Pnt2d EndOnFace(const TopoDS_Edge& edge, const TopoDS_Face& face, bool start) {
  double f = 0, l = 0;
  const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(edge, face, f, l);
  if (c.IsNull()) return gp_Pnt2d(1e300, 1e300);
  return c->Value(start == (edge.Orientation() != TopAbs_REVERSED) ? f : l);
}

// The edges of a face bound into loops, each run end to end; where two
// edges start at a corner (on a seam, which a loop passes twice), the one
// that starts where the last ended on the face.
std::optional<std::vector<std::vector<TopoDS_Edge>>> Loops(std::vector<TopoDS_Edge> edges, const TopoDS_Face& face) {
  std::vector<std::vector<TopoDS_Edge>> loops;
  while (!edges.empty()) {
    std::vector<TopoDS_Edge> loop{edges.front()};
    edges.erase(edges.begin());
    while (true) {
      const TopoDS_Vertex at = TopExp::LastVertex(loop.back(), Standard_True);
      const gp_Pnt2d ended = EndOnFace(loop.back(), face, false);
      auto next = edges.end();
      double nearest = 1e300;
      for (auto e = edges.begin(); e != edges.end(); ++e) {
        if (!TopExp::FirstVertex(*e, Standard_True).IsSame(at)) continue;
        const double gap = EndOnFace(*e, face, true).Distance(ended);
        if (gap < nearest) {
          nearest = gap;
          next = e;
        }
      }
      if (next == edges.end()) {
        if (!at.IsSame(TopExp::FirstVertex(loop.front(), Standard_True))) return std::nullopt;
        break;
      }
      loop.push_back(*next);
      edges.erase(next);
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

TopoDS_Wire WireOfLoop(const std::vector<TopoDS_Edge>& loop) {
  return WireOf(std::vector<TopoDS_Shape>(loop.begin(), loop.end()));
}

// The hub's face made again: its edges, but those split given way to their
// pieces, and the drill's edges on it, as many faces as they make loops;
// or, where nothing of it is split, with the drill's edges as a hole in it.
std::optional<std::vector<TopoDS_Face>> MadeAgain(const TopoDS_Face& face,
                                                  const std::map<int, std::vector<TopoDS_Edge>>& piecesOf,
                                                  const TopTools_IndexedMapOfShape& split,
                                                  const std::vector<TopoDS_Edge>& added) {
  const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
  std::vector<TopoDS_Face> made;
  bool isSplit = false;
  for (TopExp_Explorer e(forward, TopAbs_EDGE); e.More() && !isSplit; e.Next()) isSplit = split.Contains(e.Current());
  if (!isSplit) {
    std::vector<TopoDS_Wire> wires;
    for (TopoDS_Iterator w(forward); w.More(); w.Next()) wires.push_back(TopoDS::Wire(w.Value()));
    const std::optional<std::vector<std::vector<TopoDS_Edge>>> holes = Loops(added, forward);
    if (!holes) return std::nullopt;
    for (const auto& loop : *holes) wires.push_back(WireOfLoop(loop));
    made.push_back(FaceLike(forward, wires));
  } else {
    int wires = 0;
    for (TopoDS_Iterator w(forward); w.More(); w.Next()) ++wires;
    if (wires != 1) return std::nullopt;
    std::vector<TopoDS_Edge> edges;
    for (TopExp_Explorer e(forward, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      const int index = split.FindIndex(edge);
      if (index == 0) {
        edges.push_back(edge);
        continue;
      }
      for (const TopoDS_Edge& piece : piecesOf.at(index))
        edges.push_back(TopoDS::Edge(piece.Oriented(edge.Orientation())));
    }
    edges.insert(edges.end(), added.begin(), added.end());
    const std::optional<std::vector<std::vector<TopoDS_Edge>>> loops = Loops(edges, forward);
    if (!loops) return std::nullopt;
    for (const auto& loop : *loops) made.push_back(FaceLike(forward, {WireOfLoop(loop)}));
  }
  for (TopoDS_Face& m : made) m.Orientation(face.Orientation());
  return made;
}

// Where the drill meets the hub: the hub's faces it cuts, their edges it
// splits, and its own edges.
class Cutting {
 public:
  Cutting(const Drill& d, const Reached& r, const DrillFrame& f) : d_(d), r_(r), f_(f) {
    const gp_Ax3& p = d.cylinder.Position();
    zOfV0_ = f.Z(p.Location());
    vPerZ_ = gp_Vec(p.Direction()).Dot(gp_Vec(f.z));
  }

  std::optional<DrilledHub> Make();

 private:
  // A drill's angle where it crosses a keyway's wall or a line between
  // pieces of the keyway's top.
  struct Cut {
    double u = 0;
    int wall = -1, split = -1;
  };

  double V(double z) const { return (z - zOfV0_) / vPerZ_; }
  double XAt(double u) const { return f_.X(ElSLib::Value(u, 0, d_.cylinder)); }
  // On the keyway's top (between its walls) rather than on the bore.
  bool OverKeyway(double u) const {
    return !r_.tops.empty() && XAt(u) > r_.wallAt[0] && XAt(u) < r_.wallAt[1];
  }
  gp_Pnt OnTop(double u) const { return ElSLib::Value(u, V(r_.topAt), d_.cylinder); }
  // The drill's two angles at `x`, within its face's angles.
  std::optional<std::array<double, 2>> AnglesAt(double x, double u0, double u1) const;

  const Drill& d_;
  const Reached& r_;
  const DrillFrame& f_;
  double zOfV0_ = 0, vPerZ_ = 1;
};

std::optional<std::array<double, 2>> Cutting::AnglesAt(double x, double u0, double u1) const {
  const gp_Ax3& p = d_.cylinder.Position();
  const double a = gp_Vec(p.XDirection()).Dot(gp_Vec(f_.x)), b = gp_Vec(p.YDirection()).Dot(gp_Vec(f_.x));
  const double c = (x - f_.X(p.Location())) / (d_.radius * std::hypot(a, b));
  if (std::abs(c) >= 1) return std::nullopt;
  std::array<double, 2> angles{};
  for (int k = 0; k < 2; ++k) {
    const double u = std::atan2(b, a) + (k == 0 ? -1 : 1) * std::acos(c);
    angles[k] = u0 + std::fmod(std::fmod(u - u0, kTurn) + kTurn, kTurn);
    if (angles[k] - u0 < kClear / d_.radius || u1 - angles[k] < kClear / d_.radius) return std::nullopt;
  }
  return angles;
}

std::optional<DrilledHub> Cutting::Make() {
  const double rd = d_.radius, rb = r_.boreRadius;
  const bool keyway = !r_.tops.empty();
  // The drill runs from its step, beyond the bore and the keyway's top,
  // down through them into the hollow of the bore or of the keyway.
  const double deepest = std::sqrt(std::max(0.0, rb * rb - rd * rd));
  if (!(rd < rb - kClear) || d_.bottom < -deepest + kClear) return std::nullopt;
  if (!(d_.step > (keyway ? r_.topAt : rb) + kClear)) return std::nullopt;
  bool crossesWalls = false;
  if (keyway) {
    const double nearestWall = std::min(-r_.wallAt[0], r_.wallAt[1]);
    const double farthestWall = std::max(-r_.wallAt[0], r_.wallAt[1]);
    crossesWalls = rd > farthestWall + kClear;
    if (crossesWalls ? r_.walls.size() != 2 : !(rd < nearestWall - kClear)) return std::nullopt;
    if (!(d_.bottom < (crossesWalls ? deepest : r_.topAt) - kClear)) return std::nullopt;
  } else if (!(d_.bottom < deepest - kClear)) {
    return std::nullopt;
  }
  // What the drill cuts reaches along the hub's axis no farther than the
  // drill's radius, well within the faces it cuts.
  const gp_Ax1 along(f_.origin, f_.y);
  std::vector<TopoDS_Face> spanning = r_.bores;
  spanning.insert(spanning.end(), r_.tops.begin(), r_.tops.end());
  for (const TopoDS_Face& face : spanning) {
    const std::optional<Spread> span = AxialSpread(face, along);
    if (!span || span->lo > -rd - kClear || span->hi < rd + kClear) return std::nullopt;
  }

  const TopoDS_Face drillForward = TopoDS::Face(d_.face.Oriented(TopAbs_FORWARD));
  double u0 = 0, u1 = 0, vLo = 0, vHi = 0;
  BRepTools::UVBounds(drillForward, u0, u1, vLo, vHi);
  if (std::abs(u1 - u0 - kTurn) > 1e-9) return std::nullopt;
  // The drill's angles where it crosses the keyway's walls and the lines
  // between pieces of its top, in order from the drill's seam.
  std::vector<Cut> cuts;
  if (crossesWalls)
    for (int w = 0; w < 2; ++w) {
      const std::optional<std::array<double, 2>> angles = AnglesAt(r_.wallAt[w], u0, u1);
      if (!angles) return std::nullopt;
      for (const double u : *angles) cuts.push_back({u, w, -1});
    }
  for (std::size_t k = 0; k < r_.topSplits.size(); ++k) {
    const double x = r_.topSplitAt[k];
    if (std::abs(x) > rd + kClear) continue;
    const std::optional<std::array<double, 2>> angles = AnglesAt(x, u0, u1);
    if (!angles || std::abs(x) > rd - kClear) return std::nullopt;
    for (const double u : *angles) cuts.push_back({u, -1, static_cast<int>(k)});
  }
  std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.u < b.u; });
  std::vector<double> at{u0};
  for (const Cut& c : cuts) at.push_back(c.u);
  at.push_back(u1);
  for (std::size_t i = 1; i < at.size(); ++i)
    if (at[i] - at[i - 1] < kClear / rd) return std::nullopt;
  // The cut at each corner between pieces (none on the seam).
  std::vector<Cut> cutAt{Cut{u0}};
  cutAt.insert(cutAt.end(), cuts.begin(), cuts.end());
  cutAt.push_back(Cut{u1});

  // Where the drill meets the bore, on each piece of the bore's surface,
  // which may have a frame of its own.
  auto meetingWith = [&](const TopoDS_Face& bore) {
    return Meeting(d_.cylinder, BRepAdaptor_Surface(bore, Standard_False).Cylinder(), std::min(V(0), V(d_.step)),
                   std::max(V(0), V(d_.step)));
  };
  const Meeting meeting = meetingWith(r_.bores.front());
  BRep_Builder builder;
  auto vertex = [&](const gp_Pnt& p) {
    TopoDS_Vertex v;
    builder.MakeVertex(v, p, kSame);
    return v;
  };
  auto onBore = [&](double u) -> std::optional<gp_Pnt> {
    const std::optional<double> v = meeting.V(u);
    if (!v) return std::nullopt;
    return meeting.Point(u, *v);
  };
  // The pieces between the corners, each on the bore or the keyway's top:
  // across a wall from one to the other, across a line of the top on it;
  // the first and last meet on the drill's seam.
  const std::size_t pieces = at.size() - 1;
  std::vector<bool> bored(pieces);
  for (std::size_t i = 0; i < pieces; ++i) {
    bored[i] = !OverKeyway((at[i] + at[i + 1]) / 2);
    if (i > 0 && (bored[i] == bored[i - 1]) != (cutAt[i].wall < 0)) return std::nullopt;
    if (i > 0 && cutAt[i].split >= 0 && bored[i]) return std::nullopt;
  }
  if (bored.front() != bored.back()) return std::nullopt;
  // At each corner on a wall the bore's and the top's; elsewhere one.
  std::vector<TopoDS_Vertex> low(at.size()), high(at.size());
  for (std::size_t i = 0; i + 1 < at.size(); ++i) {
    const bool onWall = cutAt[i].wall >= 0;
    if (bored[i] || onWall) {
      const std::optional<gp_Pnt> b = onBore(at[i]);
      if (!b) return std::nullopt;
      low[i] = vertex(*b);
    }
    if (!bored[i] || onWall) high[i] = vertex(OnTop(at[i]));
    if (!onWall) (bored[i] ? high[i] : low[i]) = bored[i] ? low[i] : high[i];
  }
  low.back() = low.front();
  high.back() = high.front();

  // Each piece of the bore and of the top with its extent.
  struct Piece {
    TopoDS_Face forward;
    double lo = 0, hi = 0;
  };
  std::vector<Piece> bores, tops;
  for (const TopoDS_Face& face : r_.bores) {
    Piece b{TopoDS::Face(face.Oriented(TopAbs_FORWARD))};
    double v0 = 0, v1 = 0;
    BRepTools::UVBounds(b.forward, b.lo, b.hi, v0, v1);
    bores.push_back(b);
  }
  for (const TopoDS_Face& face : r_.tops) {
    Piece t{TopoDS::Face(face.Oriented(TopAbs_FORWARD)), 1e300, -1e300};
    for (TopExp_Explorer e(face, TopAbs_VERTEX); e.More(); e.Next()) {
      const double x = f_.X(BRep_Tool::Pnt(TopoDS::Vertex(e.Current())));
      t.lo = std::min(t.lo, x);
      t.hi = std::max(t.hi, x);
    }
    tops.push_back(t);
  }
  TopLoc_Location drillAt;
  const Handle(Geom_Surface) drillSurface = BRep_Tool::Surface(d_.face, drillAt);
  const gp_Ax3& p = d_.cylinder.Position();
  const gp_Dir turning = p.XDirection().Crossed(p.YDirection());
  const double vTop = keyway ? V(r_.topAt) : 0;
  // The drill's edges on each of the hub's faces, as the drill runs along
  // them with u.
  std::vector<TopoDS_Edge> loop;
  std::vector<std::vector<TopoDS_Edge>> onBores(bores.size()), onTops(tops.size()), onWalls(2);
  for (std::size_t i = 0; i < pieces; ++i) {
    const double from = at[i], to = at[i + 1];
    const TopoDS_Vertex& start = bored[i] ? low[i] : high[i];
    const TopoDS_Vertex& end = bored[i] ? low[i + 1] : high[i + 1];
    if (const int w = cutAt[i].wall; w >= 0) {
      // Up or down the wall from the last piece's end to this one's start.
      const gp_Lin lin(ElSLib::Value(from, 0, d_.cylinder), p.Direction());
      const double tLow = ElCLib::Parameter(lin, BRep_Tool::Pnt(low[i])), tHigh = vTop;
      TopoDS_Edge edge;
      builder.MakeEdge(edge, new Geom_Line(lin), kSame);
      builder.UpdateEdge(edge, new Geom2d_Line(gp_Pnt2d(from, 0), gp_Dir2d(0, 1)), drillSurface, drillAt, kSame);
      const bool rising = tLow < tHigh;
      builder.Add(edge, (rising ? low[i] : high[i]).Oriented(TopAbs_FORWARD));
      builder.Add(edge, (rising ? high[i] : low[i]).Oriented(TopAbs_REVERSED));
      builder.Range(edge, std::min(tLow, tHigh), std::max(tLow, tHigh));
      BRepLib::BuildPCurveForEdgeOnPlane(edge, r_.walls[w]);
      const TopoDS_Vertex& previous = bored[i - 1] ? low[i] : high[i];
      loop.push_back(TopoDS::Edge(
          edge.Oriented(TopExp::FirstVertex(edge).IsSame(previous) ? TopAbs_FORWARD : TopAbs_REVERSED)));
      onWalls[w].push_back(edge);
    }
    if (bored[i]) {
      // The bore's angle about the piece's middle, within the angles of the
      // piece of the bore it lies on.
      const std::optional<gp_Pnt> middle = onBore((from + to) / 2);
      if (!middle) return std::nullopt;
      std::size_t k = 0;
      double centre = 0;
      for (; k < bores.size(); ++k) {
        const double angle = meetingWith(bores[k].forward).OnCylinder(*middle).X();
        centre = bores[k].lo + std::fmod(std::fmod(angle - bores[k].lo, kTurn) + kTurn, kTurn);
        if (centre < bores[k].hi) break;
      }
      if (k == bores.size()) return std::nullopt;
      const std::optional<TopoDS_Edge> edge =
          ArcEdge(meetingWith(bores[k].forward), from, to, centre, start, end, drillForward, bores[k].forward);
      if (!edge) return std::nullopt;
      // Within that piece's angles all along.
      double f = 0, l = 0;
      const Handle(Geom2d_Curve) onBoreFace = BRep_Tool::CurveOnSurface(*edge, bores[k].forward, f, l);
      for (int j = 0; j <= 16; ++j) {
        const double u = onBoreFace->Value(f + (l - f) * j / 16).X();
        if (u < bores[k].lo - kSame || u > bores[k].hi + kSame) return std::nullopt;
      }
      loop.push_back(*edge);
      onBores[k].push_back(*edge);
    } else {
      const double x = XAt((from + to) / 2);
      const auto top = std::find_if(tops.begin(), tops.end(), [&](const Piece& t) { return x > t.lo && x < t.hi; });
      if (top == tops.end()) return std::nullopt;
      // Turning with u, as the drill's cylinder does, however its frame is
      // handed.
      const gp_Pnt centre = p.Location().Translated(gp_Vec(p.Direction()) * vTop);
      const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(centre, turning, p.XDirection()), rd);
      TopoDS_Edge edge;
      builder.MakeEdge(edge, circle, kSame);
      builder.UpdateEdge(edge, new Geom2d_Line(gp_Pnt2d(0, vTop), gp_Dir2d(1, 0)), drillSurface, drillAt, kSame);
      builder.Add(edge, start.Oriented(TopAbs_FORWARD));
      builder.Add(edge, end.Oriented(TopAbs_REVERSED));
      builder.Range(edge, from, to);
      BRepLib::BuildPCurveForEdgeOnPlane(edge, top->forward);
      loop.push_back(edge);
      onTops[top - tops.begin()].push_back(edge);
    }
  }

  // The drill's face: from the step's circle down its seam to the loop,
  // round the loop the way the end's circle ran, and back up.
  const TopoDS_Edge seam = SeamOf(drillForward);
  if (seam.IsNull()) return std::nullopt;
  const TopoDS_Vertex stepCorner = TopExp::FirstVertex(d_.stepCircle);
  if (BRep_Tool::Pnt(stepCorner).Distance(ElSLib::Value(u0, V(d_.step), d_.cylinder)) > kSame) return std::nullopt;
  TopoDS_Edge stepInFace, endInFace;
  for (TopExp_Explorer e(drillForward, TopAbs_EDGE); e.More(); e.Next()) {
    if (e.Current().IsSame(d_.stepCircle)) stepInFace = TopoDS::Edge(e.Current());
    if (e.Current().IsSame(d_.endCircle)) endInFace = TopoDS::Edge(e.Current());
  }
  const TopoDS_Edge seamPiece = SeamPiece(seam, drillForward, stepCorner, low.front());
  std::vector<TopoDS_Shape> drillEdges{stepInFace, seamPiece.Oriented(TopAbs_FORWARD),
                                       seamPiece.Oriented(TopAbs_REVERSED)};
  if (USense(endInFace, drillForward) > 0) {
    drillEdges.insert(drillEdges.end(), loop.begin(), loop.end());
  } else {
    for (auto e = loop.rbegin(); e != loop.rend(); ++e) drillEdges.push_back(e->Reversed());
  }
  TopoDS_Face drilled = FaceLike(drillForward, {WireOf(drillEdges)});
  drilled.Orientation(TopAbs::Reverse(d_.face.Orientation()));

  // Each of the drill's edges runs the other way along the hub's face it
  // bounds, as that face lies forward.
  std::map<const void*, TopAbs_Orientation> inDrill;
  for (TopExp_Explorer e(drilled, TopAbs_EDGE); e.More(); e.Next())
    inDrill[e.Current().TShape().get()] = e.Current().Orientation();
  auto facing = [&](const std::vector<TopoDS_Edge>& edges, const TopoDS_Face& face) {
    std::vector<TopoDS_Edge> oriented;
    for (const TopoDS_Edge& edge : edges) {
      TopAbs_Orientation o = TopAbs::Reverse(inDrill.at(edge.TShape().get()));
      if (face.Orientation() == TopAbs_REVERSED) o = TopAbs::Reverse(o);
      oriented.push_back(TopoDS::Edge(edge.Oriented(o)));
    }
    return oriented;
  };

  // The edges the drill splits, each between the drill's two corners on
  // it: each wall's along the bore and along the top, and the lines
  // between pieces of the top.
  TopTools_IndexedMapOfShape split;
  std::map<int, std::vector<TopoDS_Edge>> piecesOf;
  auto splitBetween = [&](const TopoDS_Edge& edge, const std::vector<TopoDS_Face>& faces,
                          const std::vector<TopoDS_Vertex>& corners) {
    if (corners.size() != 2 || split.Contains(edge)) return false;
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), first, last);
    const gp_Pnt p0 = BRep_Tool::Pnt(first);
    TopoDS_Vertex nearer = corners[0], farther = corners[1];
    if (p0.Distance(BRep_Tool::Pnt(farther)) < p0.Distance(BRep_Tool::Pnt(nearer))) std::swap(nearer, farther);
    const std::optional<TopoDS_Edge> a = LinePiece(edge, faces, first, nearer);
    const std::optional<TopoDS_Edge> b = LinePiece(edge, faces, farther, last);
    if (!a || !b) return false;
    piecesOf[split.Add(edge)] = {*a, *b};
    return true;
  };
  auto holding = [&](const std::vector<TopoDS_Face>& faces, const TopoDS_Shape& edge) -> std::optional<TopoDS_Face> {
    for (const TopoDS_Face& face : faces)
      for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
        if (e.Current().IsSame(edge)) return face;
    return std::nullopt;
  };
  auto cornersOf = [&](auto isCut, bool onTop) {
    std::vector<TopoDS_Vertex> corners;
    for (std::size_t i = 1; i + 1 < at.size(); ++i)
      if (isCut(cutAt[i])) corners.push_back(onTop ? high[i] : low[i]);
    return corners;
  };
  if (crossesWalls)
    for (int w = 0; w < 2; ++w) {
      int found = 0;
      for (TopExp_Explorer e(r_.walls[w], TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        const std::optional<TopoDS_Face> bore = holding(r_.bores, edge), top = holding(r_.tops, edge);
        if (!bore && !top) continue;
        if (bore && top) return std::nullopt;
        const auto corners = cornersOf([&](const Cut& c) { return c.wall == w; }, top.has_value());
        if (!splitBetween(edge, {r_.walls[w], bore ? *bore : *top}, corners)) return std::nullopt;
        ++found;
      }
      if (found != 2) return std::nullopt;
    }
  for (std::size_t k = 0; k < r_.topSplits.size(); ++k) {
    const auto corners = cornersOf([&](const Cut& c) { return c.split == static_cast<int>(k); }, true);
    if (corners.empty()) continue;
    std::vector<TopoDS_Face> faces;
    for (const TopoDS_Face& top : r_.tops)
      for (TopExp_Explorer e(top, TopAbs_EDGE); e.More(); e.Next())
        if (e.Current().IsSame(r_.topSplits[k])) faces.push_back(top);
    if (faces.size() != 2 || !splitBetween(r_.topSplits[k], faces, corners)) return std::nullopt;
  }

  DrilledHub result;
  PairedShell shell;
  auto add = [&](const TopoDS_Shape& face) { shell.Add(face); };
  // The faces the drill's fitted curves bound, which the kernel checks.
  std::vector<TopoDS_Face> fitted{drilled};
  auto remake = [&](const TopoDS_Face& face, const std::vector<TopoDS_Edge>& added, bool checked) {
    bool cut = !added.empty();
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More() && !cut; e.Next()) cut = split.Contains(e.Current());
    if (!cut) {
      add(face);
      return true;
    }
    const std::optional<std::vector<TopoDS_Face>> made = MadeAgain(face, piecesOf, split, facing(added, face));
    if (!made) return false;
    for (const TopoDS_Face& m : *made) {
      add(m);
      result.pieceOf.Bind(m, face);
      if (checked) fitted.push_back(m);
    }
    return true;
  };
  for (const TopoDS_Face& face : r_.kept) add(face);
  for (std::size_t k = 0; k < bores.size(); ++k)
    if (!remake(r_.bores[k], onBores[k], true)) return std::nullopt;
  for (std::size_t k = 0; k < tops.size(); ++k)
    if (!remake(r_.tops[k], onTops[k], false)) return std::nullopt;
  for (int w = 0; w < static_cast<int>(r_.walls.size()); ++w)
    if (!remake(r_.walls[w], onWalls[w], false)) return std::nullopt;
  add(drilled);
  for (const TopoDS_Face& face : d_.kept) add(face.Reversed());
  const std::optional<TopoDS_Solid> solid = shell.Solid();
  if (!solid) return std::nullopt;
  for (const TopoDS_Face& face : fitted)
    if (!BRepCheck_Analyzer(face).IsValid()) return std::nullopt;
  result.solid = *solid;
  return result;
}

}  // namespace
}  // namespace hole

std::optional<DrilledHub> DrillBelowChamfer(const TopoDS_Shape& hub, const TopoDS_Face& wall, const gp_Ax1& hubAxis,
                                            const gp_Ax1& line, const TopoDS_Shape& hole) {
  using namespace hole;
  DrillFrame f;
  f.origin = line.Location();
  f.z = line.Direction();
  f.y = hubAxis.Direction();
  if (!f.y.IsNormal(f.z, 1e-9)) return std::nullopt;
  f.x = f.y.Crossed(f.z);
  const std::optional<Drill> drill = DrillOf(hole, f);
  if (!drill) return std::nullopt;
  const std::optional<Reached> reached = ReachedFaces(hub, wall, hubAxis, hole, f);
  if (!reached) return std::nullopt;
  return Cutting(*drill, *reached, f).Make();
}

}  // namespace rovindel::cad
