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
#include "platform/cad/hole_edges.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_drilled_hole.h"

namespace rovindel::cad {

namespace hole {
namespace {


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
  PairedShell shell;
  for (const TopoDS_Shape& face : tool.within) shell.Add(face);
  shell.Add(hole.cap);
  const std::optional<TopoDS_Solid> solid = shell.Solid();
  if (!solid) return std::nullopt;
  hole.solid = *solid;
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
  PairedShell joined;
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
    joined.Add(face);
  }
  if (!wallKept || !capKept) return std::nullopt;
  for (const TopoDS_Shape& face : {TopoDS_Shape(mouthed), TopoDS_Shape(chamfer)}) joined.Add(face);
  return joined.Solid();
}

}  // namespace
}  // namespace hole

std::optional<ChamferedHole> CutChamferedHole(const TopoDS_Shape& hub, const TopoDS_Shape& tool,
                                              const std::function<TopoDS_Shape(const TopoDS_Shape& below)>& cutBelow) {
  using namespace hole;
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
  // The kernel failing on the drilling leaves the hole to `cutBelow`.
  std::optional<DrilledHub> drilled;
  try {
    drilled = DrillBelowChamfer(hub, wall->face, wall->axis, gp_Ax1(chamfer->onAxis, chamfer->out), below->solid);
  } catch (const Standard_Failure&) {
  }
  const std::optional<TopoDS_Solid> solid = JoinedRoundMouth(drilled ? TopoDS_Shape(drilled->solid) : cutBelow(below->solid),
                                                             *below, wall->face, *mouthed, chamferInHole);
  if (!solid) return std::nullopt;
  ChamferedHole made{*solid, wall->face, *mouthed, chamferInHole, {}};
  if (drilled) made.pieceOf = drilled->pieceOf;
  return made;
}

}  // namespace rovindel::cad
