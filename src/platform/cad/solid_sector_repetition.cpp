// A circular pattern made by repeating one cut sector of a revolved body.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepLib.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_MapOfShape.hxx>
#include <OSD_Parallel.hxx>
#include <Precision.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/cad/document.h"
#include "platform/cad/pole_boxes.h"
#include "platform/cad/revolved_clearance.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_evaluation_internal.h"
#include "platform/cad/solid_sector_cut.h"

namespace rovindel::cad::evaluation {

namespace {

// How far past its own sector, in steps, a copy's faces may reach and still
// be taken as reaching into it.
constexpr double kSectorOverlap = 0.01;

// A reach round an axis: from `from` to `to` past `first`, where the angle
// was first measured.
struct SpanRound {
  double first = 0, from = 0, to = 0;
};

// The room a solid of revolution takes about its axis: no farther from it
// than `outer`, and from `lo` to `hi` along it, measured from the axis's
// origin; each larger than the solid's own by `margin`.
struct Room {
  double outer = 0, lo = 0, hi = 0, margin = 0;
};

// The solid's room, from its edges (which include the curves it was turned
// from); nothing for a solid without edges.
std::optional<Room> RoomOf(const TopoDS_Shape& solid, const gp_Ax1& ax) {
  // The solid's few edges are sampled finely enough that an arc's farthest
  // point is missed by well under the margin below.
  constexpr int kBodySamples = 1024;
  const gp_Lin axis(ax);
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(solid, TopAbs_EDGE, edges);
  // Each edge's samples are measured side by side, a thousand points an
  // edge being most of the sector's making before its cut.
  std::vector<std::optional<Room>> rooms(edges.Extent());
  OSD_Parallel::For(0, edges.Extent(), [&](int k) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(k + 1));
    if (BRep_Tool::Degenerated(edge)) return;
    const BRepAdaptor_Curve c(edge);
    Room room;
    for (int i = 0; i <= kBodySamples; ++i) {
      const gp_Pnt p = c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / kBodySamples);
      const double t = gp_Vec(ax.Location(), p).Dot(gp_Vec(ax.Direction()));
      room.outer = std::max(room.outer, axis.Distance(p));
      room.lo = i > 0 ? std::min(room.lo, t) : t;
      room.hi = i > 0 ? std::max(room.hi, t) : t;
    }
    rooms[k] = room;
  });
  Room room;
  bool any = false;
  for (const std::optional<Room>& of : rooms) {
    if (!of) continue;
    room.outer = std::max(room.outer, of->outer);
    room.lo = any ? std::min(room.lo, of->lo) : of->lo;
    room.hi = any ? std::max(room.hi, of->hi) : of->hi;
    any = true;
  }
  if (!any) return std::nullopt;
  // Samples of a curved edge may miss its farthest point by a little; no
  // more, as the space widens fast past a sprocket's narrow tips.
  room.margin = 1e-6 * (room.outer + room.hi - room.lo) + kExtentTolerance;
  room.outer += room.margin;
  room.lo -= room.margin;
  room.hi += room.margin;
  return room;
}

// How far round an axis a tool reaches inside a solid of revolution about
// it: the reach of the tool's edges and curved faces, sampled where they lie
// in the solid's room, each run of samples followed exactly to where it
// leaves that room. It holds the space the tool cuts from the solid.
// `angle` measures a point's place round the axis; nothing when the tool
// meets the axis there or misses that room. Each edge and face is sampled on
// a thread of its own, and the points are weighed in the order one thread
// would have taken them, since the first sets where the angles are
// measured from.
std::optional<SpanRound> ReachInside(const TopoDS_Shape& tool, const Room& room, const gp_Ax1& ax,
                                 const std::function<double(const gp_Pnt&)>& angle) {
  constexpr int kSamples = 64;
  // The lines across a curved face in each direction.
  constexpr int kFaceSamples = 24;
  const gp_Lin axis(ax);
  auto along = [&](const gp_Pnt& p) { return gp_Vec(ax.Location(), p).Dot(gp_Vec(ax.Direction())); };
  auto inside = [&](const gp_Pnt& p) {
    const double t = along(p);
    return axis.Distance(p) <= room.outer && t >= room.lo && t <= room.hi;
  };

  // A run of points of a curve at parameters from a to b: each inside
  // taken, and where the run leaves the room or enters it, the point on its
  // bounds.
  auto run = [&](std::vector<gp_Pnt>& taken, const std::function<gp_Pnt(double)>& at, double a, double b) {
    bool wasInside = inside(at(a));
    if (wasInside) taken.push_back(at(a));
    for (int i = 1; i <= kSamples; ++i) {
      const double u0 = a + (b - a) * (i - 1) / kSamples, u1 = a + (b - a) * i / kSamples;
      const gp_Pnt p = at(u1);
      const bool isInside = inside(p);
      if (isInside != wasInside) {
        double in = wasInside ? u0 : u1, out = wasInside ? u1 : u0;
        for (int k = 0; k < 30; ++k) {
          const double mid = (in + out) / 2;
          (inside(at(mid)) ? in : out) = mid;
        }
        taken.push_back(at(in));
      }
      if (isInside) taken.push_back(p);
      wasInside = isInside;
    }
  };
  // Each edge once, where it is first met: the explorer meets it again in
  // its other face, where its samples would add nothing.
  std::vector<TopoDS_Edge> edges;
  TopTools_IndexedMapOfShape edgeMap;
  TopExp::MapShapes(tool, TopAbs_EDGE, edgeMap);
  for (int k = 1; k <= edgeMap.Extent(); ++k)
    if (!BRep_Tool::Degenerated(TopoDS::Edge(edgeMap(k)))) edges.push_back(TopoDS::Edge(edgeMap(k)));
  std::vector<TopoDS_Face> faces;
  for (TopExp_Explorer e(tool, TopAbs_FACE); e.More(); e.Next()) faces.push_back(TopoDS::Face(e.Current()));
  std::vector<std::vector<gp_Pnt>> taken(edges.size() + faces.size());
  OSD_Parallel::For(0, static_cast<int>(taken.size()), [&](int item) {
    if (static_cast<size_t>(item) < edges.size()) {
      const BRepAdaptor_Curve c(edges[item]);
      run(taken[item], [&](double u) { return c.Value(u); }, c.FirstParameter(), c.LastParameter());
      return;
    }
    // A plane's reach round the axis is its boundary's; a curved face may
    // reach farther between its edges.
    const TopoDS_Face& face = faces[item - edges.size()];
    const BRepAdaptor_Surface surface(face);
    if (surface.GetType() == GeomAbs_Plane) return;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    for (int i = 0; i <= kFaceSamples; ++i) {
      const double u = u0 + (u1 - u0) * i / kFaceSamples, v = v0 + (v1 - v0) * i / kFaceSamples;
      run(taken[item], [&](double t) { return surface.Value(u, t); }, v0, v1);
      run(taken[item], [&](double t) { return surface.Value(t, v); }, u0, u1);
    }
  });

  // The first point taken sets where the angles are measured from; each
  // item's points are then weighed against it side by side, the farthest
  // each way being the same whichever order they are weighed in.
  const auto firstTaken =
      std::find_if(taken.begin(), taken.end(), [](const std::vector<gp_Pnt>& points) { return !points.empty(); });
  if (firstTaken == taken.end()) return std::nullopt;
  SpanRound reach{angle(firstTaken->front()), 0, 0};
  struct Weighed {
    bool onAxis = false;
    double from = 0, to = 0;
  };
  std::vector<Weighed> weighed(taken.size());
  OSD_Parallel::For(0, static_cast<int>(taken.size()), [&](int item) {
    Weighed& w = weighed[item];
    for (const gp_Pnt& p : taken[item]) {
      if (axis.Distance(p) <= kExtentTolerance) w.onAxis = true;
      const double d = std::remainder(angle(p) - reach.first, 2 * std::numbers::pi);
      w.from = std::min(w.from, d);
      w.to = std::max(w.to, d);
    }
  });
  for (const Weighed& w : weighed) {
    if (w.onAxis) return std::nullopt;
    reach.from = std::min(reach.from, w.from);
    reach.to = std::max(reach.to, w.to);
  }
  return reach;
}

// A tool lofted through stations: its curved faces B-spline patches, each
// whole, sharing their knots along the loft, its ends two planes. Its
// `stations` are the knots and, between them, as many evenly parted
// values as make the loft at least `kLoftPieces` pieces: the hull of a long
// span reaches far past its faces. `poles` holds, for each piece between
// two stations, the control points of every side over it: the tool's sides
// there lie within their hull, and so does its section at either station.
// A space swept along a helix (a worm gear's, about the worm's axis) is
// taken as such a loft too, of one span: its sections turn with the helix,
// each in a plane of its own, where a loft's lie square to its ends'
// `normal`.
struct LoftedTool {
  bool swept = false;
  gp_Dir normal;
  std::vector<TopoDS_Face> sides;
  std::vector<double> stations;
  std::vector<std::vector<gp_Pnt>> poles;
};

std::optional<LoftedTool> LoftOf(const TopoDS_Shape& tool, bool swept) {
  LoftedTool loft;
  loft.swept = swept;
  int ends = 0;
  for (TopExp_Explorer e(tool, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    const BRepAdaptor_Surface surface(face, Standard_False);
    if (surface.GetType() == GeomAbs_Plane) {
      loft.normal = surface.Plane().Axis().Direction();
      ++ends;
      continue;
    }
    if (surface.GetType() != GeomAbs_BSplineSurface) return std::nullopt;
    const Handle(Geom_BSplineSurface) patch = surface.BSpline();
    // A face cut out of its patch would not be the patch's span.
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    double pu0, pu1, pv0, pv1;
    patch->Bounds(pu0, pu1, pv0, pv1);
    if (patch->IsUPeriodic() || patch->IsVPeriodic() ||
        std::max({std::abs(u0 - pu0), std::abs(u1 - pu1), std::abs(v0 - pv0), std::abs(v1 - pv1)}) >
            Precision::PConfusion())
      return std::nullopt;
    std::vector<double> stations;
    for (int k = 1; k <= patch->NbVKnots(); ++k) stations.push_back(patch->VKnot(k));
    if (loft.sides.empty()) loft.stations = stations;
    if (stations != loft.stations) return std::nullopt;
    loft.sides.push_back(face);
  }
  if (ends != 2 || loft.sides.empty() || loft.stations.size() < (swept ? 2 : 3)) return std::nullopt;
  constexpr size_t kLoftPieces = 24;
  const std::vector<double> knots = loft.stations;
  const size_t parts = (kLoftPieces + knots.size() - 2) / (knots.size() - 1);
  loft.stations.clear();
  for (size_t k = 0; k + 1 < knots.size(); ++k)
    for (size_t i = 0; i < parts; ++i)
      loft.stations.push_back(knots[k] + (knots[k + 1] - knots[k]) * static_cast<double>(i) / parts);
  loft.stations.push_back(knots.back());
  // Each side is cut into its pieces on a thread of its own; a piece's
  // poles are then gathered side by side in the sides' order.
  const size_t pieces = loft.stations.size() - 1;
  std::vector<std::vector<std::vector<gp_Pnt>>> sidePoles(loft.sides.size(), std::vector<std::vector<gp_Pnt>>(pieces));
  OSD_Parallel::For(0, static_cast<int>(loft.sides.size()), [&](int s) {
    const Handle(Geom_BSplineSurface) patch = BRepAdaptor_Surface(loft.sides[s], Standard_False).BSpline();
    double u0, u1, v0, v1;
    patch->Bounds(u0, u1, v0, v1);
    for (size_t k = 0; k < pieces; ++k) {
      const Handle(Geom_BSplineSurface) span = Handle(Geom_BSplineSurface)::DownCast(patch->Copy());
      span->Segment(u0, u1, loft.stations[k], loft.stations[k + 1]);
      for (int i = 1; i <= span->NbUPoles(); ++i)
        for (int j = 1; j <= span->NbVPoles(); ++j) sidePoles[s][k].push_back(span->Pole(i, j));
    }
  });
  loft.poles.resize(pieces);
  for (const std::vector<std::vector<gp_Pnt>>& side : sidePoles)
    for (size_t k = 0; k < pieces; ++k) loft.poles[k].insert(loft.poles[k].end(), side[k].begin(), side[k].end());
  return loft;
}

// The first and last stations between which the loft, turned by `turn`,
// may meet what lies in `room` within the wedge about its axis from angle
// `lower` to `upper` (from `x` towards `y`, less than a half turn apart): a
// piece whose hull lies wholly beyond an end of the room or a side of the
// wedge cannot meet it. Nothing where no piece may.
//
// A swept space winds about the worm's axis, which lies square to the
// room's and past its rim: a piece towards either end of the sweep still
// spans the room's ends and the wedge's sides, yet passes outside the room
// beyond its corners. The room lies within `outer` of its axis, so none of
// it lies farther than `outer` along the wedge's middle `m`, nor farther
// than outer cos a + hi sin a along m slanted by `a` towards the axis's
// direction `n` (lo sin a, slanted the other way): a piece whose hull lies
// wholly farther along one of those cannot meet it either.
std::optional<std::pair<size_t, size_t>> StationsMeeting(const LoftedTool& loft, const gp_Trsf& turn, const Room& room,
                                                         const gp_Ax1& ax, const gp_Dir& x, const gp_Dir& y,
                                                         double lower, double upper) {
  const gp_Vec n(ax.Direction());
  const gp_Vec lowerSide = -std::sin(lower) * gp_Vec(x) + std::cos(lower) * gp_Vec(y);
  const gp_Vec upperSide = -std::sin(upper) * gp_Vec(x) + std::cos(upper) * gp_Vec(y);
  constexpr int kSlants = 5;
  struct Bound {
    gp_Vec along;
    double farthest = 0;
  };
  std::vector<Bound> slants;
  if (loft.swept) {
    const double middle = (lower + upper) / 2;
    const gp_Vec m = std::cos(middle) * gp_Vec(x) + std::sin(middle) * gp_Vec(y);
    for (int i = -kSlants; i <= kSlants; ++i) {
      const double a = i * std::numbers::pi / 2 / (kSlants + 1);
      slants.push_back({std::cos(a) * m + std::sin(a) * n,
                        room.outer * std::cos(a) + (a > 0 ? room.hi : room.lo) * std::sin(a)});
    }
  }
  std::optional<std::pair<size_t, size_t>> meeting;
  for (size_t k = 0; k < loft.poles.size(); ++k) {
    bool beyondLo = true, beyondHi = true, beforeLower = true, pastUpper = true;
    std::vector<bool> pastSlant(slants.size(), true);
    for (const gp_Pnt& pole : loft.poles[k]) {
      const gp_Vec v(ax.Location(), pole.Transformed(turn));
      const double t = v.Dot(n);
      beyondLo = beyondLo && t < room.lo;
      beyondHi = beyondHi && t > room.hi;
      beforeLower = beforeLower && v.Dot(lowerSide) < -room.margin;
      pastUpper = pastUpper && v.Dot(upperSide) > room.margin;
      for (size_t i = 0; i < slants.size(); ++i)
        pastSlant[i] = pastSlant[i] && v.Dot(slants[i].along) > slants[i].farthest;
    }
    if (beyondLo || beyondHi || beforeLower || pastUpper ||
        std::find(pastSlant.begin(), pastSlant.end(), true) != pastSlant.end())
      continue;
    if (!meeting) meeting = std::pair{k, k + 1};
    meeting->second = k + 1;
  }
  return meeting;
}

// The loft's part from station `first` to station `last`, its sides the
// same surfaces over those pieces and its ends planes at the stations (a
// swept space's each the plane its rim lies in); nothing where they do not
// close a solid.
std::optional<TopoDS_Shape> LoftBetween(const LoftedTool& loft, size_t first, size_t last) {
  BRepBuilderAPI_Sewing sides(kExtentTolerance);
  TopoDS_Shape probe;
  for (const TopoDS_Face& side : loft.sides) {
    const Handle(Geom_BSplineSurface) span =
        Handle(Geom_BSplineSurface)::DownCast(BRepAdaptor_Surface(side, Standard_False).BSpline()->Copy());
    double u0, u1, v0, v1;
    span->Bounds(u0, u1, v0, v1);
    span->Segment(u0, u1, loft.stations[first], loft.stations[last]);
    BRepBuilderAPI_MakeFace face(span, Precision::Confusion());
    if (!face.IsDone()) return std::nullopt;
    const TopoDS_Shape made = side.Orientation() == TopAbs_REVERSED ? face.Face().Reversed() : TopoDS_Shape(face.Face());
    if (probe.IsNull()) probe = made;
    sides.Add(made);
  }
  sides.Perform();
  if (sides.NbMultipleEdges() != 0) return std::nullopt;
  const TopoDS_Shape sewn = sides.SewedShape();
  TopoDS_Shell shell;
  BRep_Builder builder;
  builder.MakeShell(shell);
  for (TopExp_Explorer e(sewn, TopAbs_FACE); e.More(); e.Next()) builder.Add(shell, e.Current());
  // Each end is a plane at its station, bounded by the sides' own edges
  // there, and faces so that each of those edges runs the other way in it
  // than in its side.
  ShapeAnalysis_FreeBounds rims(sewn, kExtentTolerance, Standard_False, Standard_False);
  if (TopExp_Explorer(rims.GetOpenWires(), TopAbs_EDGE).More()) return std::nullopt;
  int ends = 0;
  for (TopExp_Explorer w(rims.GetClosedWires(), TopAbs_WIRE); w.More(); w.Next(), ++ends) {
    const TopoDS_Wire& rim = TopoDS::Wire(w.Current());
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(rim, TopAbs_EDGE).Current());
    gp_Pln plane(BRep_Tool::Pnt(TopExp::FirstVertex(edge)), loft.normal);
    if (loft.swept) {
      BRepLib_FindSurface lies(rim, kExtentTolerance, Standard_True);
      const Handle(Geom_Plane) found = lies.Found() ? Handle(Geom_Plane)::DownCast(lies.Surface()) : nullptr;
      if (found.IsNull()) return std::nullopt;
      plane = found->Pln();
    }
    for (TopExp_Explorer e(rim, TopAbs_EDGE); e.More(); e.Next()) {
      const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
      for (int i = 0; i <= 8; ++i)
        if (plane.Distance(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / 8)) >
            kExtentTolerance)
          return std::nullopt;
    }
    BRepBuilderAPI_MakeFace end(plane, rim, Standard_True);
    if (!end.IsDone()) return std::nullopt;
    TopoDS_Face face = end.Face();
    const TopoDS_Shape inEnd = TopExp_Explorer(face, TopAbs_EDGE).Current();
    for (TopExp_Explorer e(sewn, TopAbs_EDGE); e.More(); e.Next())
      if (e.Current().IsSame(inEnd)) {
        if (e.Current().Orientation() == inEnd.Orientation()) face.Reverse();
        break;
      }
    builder.Add(shell, face);
  }
  if (ends != 2) return std::nullopt;
  shell.Closed(Standard_True);
  BRepBuilderAPI_MakeSolid solid(shell);
  if (!solid.IsDone()) return std::nullopt;
  // The sides were made facing as the tool's, outward.
  const TopoDS_Shape image = sides.IsModified(probe) ? sides.Modified(probe) : probe;
  for (TopExp_Explorer e(solid.Solid(), TopAbs_FACE); e.More(); e.Next())
    if (e.Current().IsSame(image))
      return e.Current().Orientation() == probe.Orientation() ? TopoDS_Shape(solid.Solid()) : solid.Solid().Reversed();
  return std::nullopt;
}

// The seed's tool turned 0, -1, 1, -2, 2 ... `reachInto` steps, each made
// by `turned` on a thread of its own: a lofted space's part near the
// sector is sewn afresh for each copy, from faces the copies only read.
std::vector<TopoDS_Shape> SideBySide(int reachInto, const std::function<TopoDS_Shape(int)>& turned) {
  std::vector<int> steps{0};
  for (int k = 1; k <= reachInto; ++k)
    for (const int side : {-1, 1}) steps.push_back(side * k);
  std::vector<TopoDS_Shape> parts(steps.size());
  OSD_Parallel::For(0, static_cast<int>(steps.size()), [&](int i) { parts[i] = turned(steps[i]); });
  return parts;
}

// Where round the axis a solid of revolution about it has its faces'
// seams: the angle of the first seam off the axis; nothing when it has none.
std::optional<double> SeamAngle(const TopoDS_Shape& solid, const gp_Ax1& ax,
                                const std::function<double(const gp_Pnt&)>& angle) {
  for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next())
    for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsClosed(edge, TopoDS::Face(f.Current()))) continue;
      const BRepAdaptor_Curve c(edge);
      const gp_Pnt p = c.Value((c.FirstParameter() + c.LastParameter()) / 2);
      if (gp_Lin(ax).Distance(p) > kExtentTolerance) return angle(p);
    }
  return std::nullopt;
}

// A sector of the solid a whole turn of `profile` about `ax` made: from
// `from` through `step` round the axis, `lies` being where the profile
// lies, with the faces the common of the whole solid with the sector's
// wedge gives, at a fraction of its cost. The whole turn's faces meet
// themselves where the profile lies, so where that half plane falls within
// the sector each face of revolution is held in two there, and each plane
// square to the axis is one face whose edges have a corner there. Its
// faces on the sector's bounding planes are `ends`. Nothing where the
// profile is not one face, lies on those planes or the kernel does not make
// the pieces.
struct TurnedSector {
  TopoDS_Solid solid;
  TopTools_MapOfShape ends;
};

std::optional<TurnedSector> SectorTurned(const TopoDS_Shape& profile, double lies, const gp_Ax1& ax, double from,
                                         double step) {
  constexpr double kOnBound = 1e-6;
  TopExp_Explorer profileFace(profile, TopAbs_FACE);
  if (!profileFace.More() || (profileFace.Next(), profileFace.More())) return std::nullopt;
  const double into = std::remainder(lies - from - step / 2, 2 * std::numbers::pi) + step / 2;
  if (std::abs(into) < kOnBound || std::abs(into - step) < kOnBound) return std::nullopt;
  const bool across = into > 0 && into < step;
  // Across the profile's half plane: a turn each way from it, sharing it;
  // else one turn from the sector's start.
  std::vector<std::unique_ptr<BRepPrimAPI_MakeRevol>> turns;
  TopoDS_Shape start = profile;
  if (across) {
    turns.push_back(std::make_unique<BRepPrimAPI_MakeRevol>(profile, ax, step - into));
    turns.push_back(std::make_unique<BRepPrimAPI_MakeRevol>(profile, ax, -into));
  } else {
    gp_Trsf turn;
    turn.SetRotation(ax, -into);
    start = Moved(profile, turn);
    turns.push_back(std::make_unique<BRepPrimAPI_MakeRevol>(start, ax, step));
  }
  TurnedSector sector;
  for (const auto& turn : turns) {
    if (!turn->IsDone()) return std::nullopt;
    for (TopExp_Explorer e(turn->LastShape(), TopAbs_FACE); e.More(); e.Next()) sector.ends.Add(e.Current());
  }
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  // Each face of a turn as its solid holds it, facing out.
  auto facesOf = [&](BRepPrimAPI_MakeRevol& turn, const TopoDS_Shape& edge) {
    std::vector<TopoDS_Face> faces;
    TopTools_MapOfShape generated;
    for (TopTools_ListIteratorOfListOfShape g(turn.Generated(edge)); g.More(); g.Next()) generated.Add(g.Value());
    for (TopExp_Explorer f(turn.Shape(), TopAbs_FACE); f.More(); f.Next())
      if (generated.Contains(f.Current())) faces.push_back(TopoDS::Face(f.Current()));
    return faces;
  };
  TopTools_MapOfShape edges;
  for (TopExp_Explorer e(start, TopAbs_EDGE); e.More(); e.Next()) {
    if (!edges.Add(e.Current())) continue;
    const std::vector<TopoDS_Face> first = facesOf(*turns.front(), e.Current());
    if (!across) {
      for (const TopoDS_Face& face : first) builder.Add(shell, face);
      continue;
    }
    const std::vector<TopoDS_Face> second = facesOf(*turns.back(), e.Current());
    if (first.size() != second.size() || first.size() > 1) return std::nullopt;
    if (first.empty()) continue;
    const BRepAdaptor_Surface a(first[0], Standard_False), b(second[0], Standard_False);
    if (a.GetType() != GeomAbs_Plane || b.GetType() != GeomAbs_Plane) {
      builder.Add(shell, first[0]);
      builder.Add(shell, second[0]);
      continue;
    }
    // The two halves of a plane square to the axis, joined into one face on
    // the first's surface: each edge but the profile's runs as it ran in
    // its half, read against the first's surface.
    TopoDS_Face joined = TopoDS::Face(first[0].EmptyCopied());
    joined.Orientation(TopAbs_FORWARD);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    const bool sameSense = a.Plane().Axis().Direction().Dot(b.Plane().Axis().Direction()) > 0;
    for (const TopoDS_Face& half : {first[0], second[0]}) {
      const bool flip = (half.Orientation() == TopAbs_REVERSED) != (half.IsSame(second[0]) && !sameSense);
      for (TopExp_Explorer x(half, TopAbs_EDGE); x.More(); x.Next()) {
        if (x.Current().IsSame(e.Current())) continue;
        const TopoDS_Edge edge = TopoDS::Edge(flip ? x.Current().Reversed() : x.Current());
        if (half.IsSame(second[0])) BRepLib::BuildPCurveForEdgeOnPlane(edge, joined);
        builder.Add(wire, edge);
      }
    }
    wire.Closed(Standard_True);
    builder.Add(joined, wire);
    joined.Orientation(first[0].Orientation());
    builder.Add(shell, joined);
  }
  for (const auto& turn : turns)
    for (TopExp_Explorer f(turn->LastShape(), TopAbs_FACE); f.More(); f.Next())
      for (TopExp_Explorer g(turn->Shape(), TopAbs_FACE); g.More(); g.Next())
        if (g.Current().IsSame(f.Current())) builder.Add(shell, g.Current());
  if (!across)
    for (TopExp_Explorer f(turns.front()->FirstShape(), TopAbs_FACE); f.More(); f.Next())
      for (TopExp_Explorer g(turns.front()->Shape(), TopAbs_FACE); g.More(); g.Next())
        if (g.Current().IsSame(f.Current())) {
          builder.Add(shell, g.Current());
          sector.ends.Add(g.Current());
        }
  // An edge of the profile on the axis stays where it is as the profile
  // turns, and bounds both ends: each end takes the profile's own.
  BRepTools_ReShape onAxis;
  for (TopExp_Explorer e(start, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    const gp_Lin axis(ax);
    if (BRep_Tool::Degenerated(TopoDS::Edge(e.Current())) ||
        axis.Distance(c.Value(c.FirstParameter())) > kExtentTolerance ||
        axis.Distance(c.Value(c.LastParameter())) > kExtentTolerance ||
        axis.Distance(c.Value((c.FirstParameter() + c.LastParameter()) / 2)) > kExtentTolerance)
      continue;
    for (const auto& turn : turns) {
      const TopoDS_Shape last = turn->LastShape(e.Current());
      if (!last.IsNull() && !last.IsSame(e.Current()))
        onAxis.Replace(last.Oriented(TopAbs_FORWARD), e.Current().Oriented(TopAbs_FORWARD));
    }
  }
  const TopoDS_Shape closed = onAxis.Apply(shell);
  if (closed.ShapeType() != TopAbs_SHELL) return std::nullopt;
  TopTools_MapOfShape ends;
  for (TopTools_MapIteratorOfMapOfShape m(sector.ends); m.More(); m.Next()) ends.Add(onAxis.Value(m.Key()));
  sector.ends = ends;
  TopoDS_Shell whole = TopoDS::Shell(closed);
  whole.Closed(Standard_True);
  builder.MakeSolid(sector.solid);
  builder.Add(sector.solid, whole);
  return sector;
}

// The frame about a pattern's axis that angles round it are measured in.
struct FrameAbout {
  gp_Ax1 ax;
  gp_Pnt o;
  gp_Dir n, x, y;

  explicit FrameAbout(const gp_Ax1& axis)
      : ax(axis),
        o(axis.Location()),
        n(axis.Direction()),
        x(std::abs(n.X()) < 0.9 ? n.Crossed(gp::DX()) : n.Crossed(gp::DY())),
        y(n.Crossed(x)) {}

  double Angle(const gp_Pnt& p) const { return std::atan2(gp_Vec(o, p).Dot(gp_Vec(y)), gp_Vec(o, p).Dot(gp_Vec(x))); }
};

// The wedge of the sector `step` wide about `middle`, reaching past the
// body all round; nothing where its outline is not made.
std::optional<TopoDS_Shape> SectorWedge(const FrameAbout& about, const TopoDS_Shape& body, double middle, double step) {
  Bnd_Box box;
  BRepBndLib::Add(body, box);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  const double reach = 2 * gp_Pnt(x0, y0, z0).Distance(gp_Pnt(x1, y1, z1)) + 1;
  const gp_Ax3 frame(about.o.Translated(gp_Vec(about.n) * -reach), about.n, about.x);
  auto rim = [&](double a) {
    return gp_Pnt(frame.Location().XYZ() + reach * (std::cos(a) * about.x.XYZ() + std::sin(a) * about.y.XYZ()));
  };
  const gp_Pnt centre = frame.Location(), a = rim(middle - step / 2), b = rim(middle + step / 2);
  BRepBuilderAPI_MakeWire outline(BRepBuilderAPI_MakeEdge(centre, a).Edge(),
                                  BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(a, rim(middle), b).Value(), a, b).Edge(),
                                  BRepBuilderAPI_MakeEdge(b, centre).Edge());
  if (!outline.IsDone()) return std::nullopt;
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire(), Standard_True).Face(),
                               gp_Vec(about.n) * 2 * reach)
      .Shape();
}

// The sector as it is cut: each boolean of it with the tools keeps its
// faces' features, and follows its faces on the planes it was cut with,
// with those the tools' planes make. A face a cut makes is the pattern's.
struct SectorBeingCut {
  TopoDS_Shape solid;
  ShapeTags tags;
  TopTools_MapOfShape onPlanes;
  int pattern = 0;

  bool Apply(BRepAlgoAPI_BooleanOperation& op, const TopTools_ListOfShape& tools, bool planes) {
    TopTools_ListOfShape arguments;
    arguments.Append(solid);
    op.SetArguments(arguments);
    op.SetTools(tools);
    op.Build();
    if (!op.IsDone()) return false;
    tags = Carried(op, tags, false, TopAbs_FACE, pattern);
    TopTools_MapOfShape kept;
    for (TopTools_MapIteratorOfMapOfShape m(onPlanes); m.More(); m.Next()) {
      if (!op.IsDeleted(m.Key()) && op.Modified(m.Key()).IsEmpty()) kept.Add(m.Key());
      for (TopTools_ListIteratorOfListOfShape d(op.Modified(m.Key())); d.More(); d.Next()) kept.Add(d.Value());
    }
    if (planes)
      for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next())
        for (TopExp_Explorer e(t.Value(), TopAbs_FACE); e.More(); e.Next())
          for (TopTools_ListIteratorOfListOfShape d(op.Modified(e.Current())); d.More(); d.Next()) kept.Add(d.Value());
    onPlanes = kept;
    solid = op.Shape();
    return true;
  }

  // The same for a cut made from the split of the faces alone: each face it
  // leaves is the whole or a piece of the face it names.
  void Took(const CutFaces& cut) {
    NCollection_DataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher> planes;
    for (TopTools_MapIteratorOfMapOfShape m(onPlanes); m.More(); m.Next()) planes.Bind(m.Key(), m.Key());
    ShapeTags taken;
    TopTools_MapOfShape kept;
    for (const CutPiece& piece : cut.pieces) {
      const int* tag = tags.Seek(piece.of);
      taken.Bind(piece.face, tag != nullptr ? *tag : pattern);
      // A face left whole is kept as it was.
      if (const TopoDS_Shape* plane = planes.Seek(piece.of)) kept.Add(piece.face.IsSame(*plane) ? *plane : piece.face);
    }
    tags = taken;
    onPlanes = kept;
    solid = cut.solid;
  }

  bool Common(const TopoDS_Shape& with, bool planes) {
    TopTools_ListOfShape tools;
    tools.Append(with);
    BRepAlgoAPI_Common op;
    // The body comes out of a revolution or a boolean and the wedge out of
    // a prism, both facing outward.
    op.SetCheckInverted(Standard_False);
    return Apply(op, tools, planes);
  }

  // A cut of the sector by tools from their intersections, `filler`. The
  // solid the kernel's boolean builds of the pieces, and the one it builds
  // of those, are not needed, only the faces it leaves: they are found from
  // the split of the faces alone where that tells them, else by the boolean.
  bool CutWith(BOPAlgo_PaveFiller& filler, const TopTools_ListOfShape& tools) {
    TopTools_ListOfShape arguments;
    arguments.Append(solid);
    for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) arguments.Append(t.Value());
    filler.SetArguments(arguments);
    filler.SetUseOBB(Standard_True);
    filler.SetRunParallel(Standard_True);
    filler.Perform();
    if (filler.HasErrors()) return false;
    if (const std::optional<CutFaces> cut = CutBySplitFaces(filler, solid, tools)) {
      Took(*cut);
      return true;
    }
    BRepAlgoAPI_Cut op(filler);
    op.SetRunParallel(Standard_True);
    // The sector comes out of a boolean and every tool is made facing
    // outward, so the kernel's search for an inverted solid finds none.
    op.SetCheckInverted(Standard_False);
    return Apply(op, tools, false);
  }

  bool CutBy(const TopTools_ListOfShape& tools) {
    const PolesForBoxes boxes(solid, tools);
    BOPAlgo_PaveFiller filler;
    return CutWith(filler, tools);
  }

  // A lofted space's sides reach over the blank's cones, and the kernel
  // intersects each side with each cone, and each edge of the sector with
  // each side, whose boxes meet, over the whole side: of a spiral bevel
  // pinion's 77 face/face intersections 28 found nothing. The control
  // points of the sides and their edges show 48 pairs of faces or edges
  // clear first, and the sector's intersections take a fifth fewer
  // instructions, the whole build 9% fewer.
  bool CutClearBy(const TopTools_ListOfShape& tools, const gp_Ax1& ax) {
    const PolesForBoxes boxes(solid, tools);
    TopTools_ListOfShape arguments;
    arguments.Append(solid);
    for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) arguments.Append(t.Value());
    ClearPairsFiller filler(arguments, ax);
    return CutWith(filler, tools);
  }
};

// A body that is one whole turn of a profile about the axis is, in its
// sector, that profile turned through one step: the sector, with the
// profile and the feature that turned it. Nothing where no stage before
// `at` turned the body `solid` whole about the axis from a profile lying in
// one half plane from it.
struct SectorOfTurn {
  TurnedSector sector;
  TopoDS_Shape profile;
  int feature = 0;
};

std::optional<SectorOfTurn> SectorOfTurnedBody(const std::vector<Stage>& stages,
                                               std::vector<Stage>::const_iterator at, const TopoDS_Shape& solid,
                                               const FrameAbout& about, double middle, double step) {
  const auto made = std::find_if(stages.begin(), at, [&](const Stage& s) {
    return s.tool && !s.turnedFaces.IsNull() && s.tool->Solid().IsSame(solid);
  });
  if (made == at) return std::nullopt;
  const gp_Ax1& turnedAbout = made->turnedAbout;
  if (!turnedAbout.IsParallel(about.ax, 1e-9) || gp_Lin(about.ax).Distance(turnedAbout.Location()) > kExtentTolerance)
    return std::nullopt;
  // The profile lies in one half plane from the axis where each of its
  // edges starts and halfway along it.
  std::optional<double> lies;
  for (TopExp_Explorer e(made->turnedFaces, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    for (const double u : {c.FirstParameter(), (c.FirstParameter() + c.LastParameter()) / 2}) {
      const gp_Pnt p = c.Value(u);
      if (gp_Lin(about.ax).Distance(p) <= kExtentTolerance) continue;
      if (!lies) lies = about.Angle(p);
      if (std::abs(std::remainder(about.Angle(p) - *lies, 2 * std::numbers::pi)) > 1e-9) return std::nullopt;
    }
  }
  if (!lies) return std::nullopt;
  std::optional<TurnedSector> turned = SectorTurned(made->turnedFaces, *lies, about.ax, middle - step / 2, step);
  if (!turned) return std::nullopt;
  return SectorOfTurn{std::move(*turned), made->turnedFaces, made->featureId};
}

// The sector's faces on its planes, parted into those on the plane at its
// lower angle and those on the upper.
struct SectorSides {
  TopTools_ListOfShape left, right;
};

SectorSides SidesOfSector(const TopTools_MapOfShape& onPlanes, const FrameAbout& about, double lower, double step) {
  SectorSides sides;
  for (TopTools_MapIteratorOfMapOfShape m(onPlanes); m.More(); m.Next()) {
    for (TopExp_Explorer v(m.Key(), TopAbs_VERTEX); v.More(); v.Next()) {
      const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
      if (gp_Lin(about.ax).Distance(p) <= kExtentTolerance) continue;
      (std::abs(std::remainder(about.Angle(p) - lower, 2 * std::numbers::pi)) < step / 2 ? sides.left : sides.right)
          .Append(m.Key());
      break;
    }
  }
  return sides;
}

// What the ring of copies keeps of the body before the pattern, to cut
// later features near the axis from.
struct RingCore {
  TopoDS_Shape before;
  TopoDS_Shape turned;
  double clear = 0;
  std::shared_ptr<CoreAhead> ahead;
};

// Each copy turned into its place, its faces taking the first sector's
// features, the seed's now the pattern's, and joined to the next along the
// plane they share, into the body; false where the planes' edges do not
// pair off.
bool PutRingOfCopies(const Feature& f, Body& body, int seed, const TopoDS_Compound& sector, const SectorSides& sides,
                     const ShapeTags& sectorTags, const FrameAbout& about, double step, int count,
                     const std::vector<gp_Trsf>& placements, const RingCore& core) {
  // The last place holds shapes of the first, which its check must see,
  // only in its faces that touch the right plane: the rest of it repeats
  // the first place's shapes turned.
  TopTools_MapOfShape onRight;
  for (TopTools_ListIteratorOfListOfShape r(sides.right); r.More(); r.Next())
    for (TopExp_Explorer v(r.Value(), TopAbs_VERTEX); v.More(); v.Next()) onRight.Add(v.Current());
  auto touchesRight = [&](const TopoDS_Shape& face) {
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
      if (onRight.Contains(v.Current())) return true;
    return false;
  };
  // The ring's thousands of faces are tagged into room made for them at
  // once: growing the map hashes every face again.
  int sectorFaces = 0;
  for (TopExp_Explorer e(sector, TopAbs_FACE); e.More(); e.Next()) ++sectorFaces;
  ShapeTags ringTags(count * sectorFaces);
  auto places = std::make_shared<RingOfPlaces>();
  std::vector<TopoDS_Shape> distinct;
  const std::optional<TopoDS_Shell> ring = RingOfSectors(
      sector, sides.left, sides.right, about.ax, step, count,
      [&](const std::vector<TopoDS_Shape>& of, const std::vector<std::vector<TopoDS_Shape>>& placed) {
        // Each sector face's feature in the first place and in the others,
        // where the seed's faces are the pattern's.
        const std::size_t perPlace = of.size();
        std::vector<int> firstTag(perPlace), otherTag(perPlace);
        for (std::size_t i = 0; i < perPlace; ++i) {
          const int* tag = sectorTags.Seek(of[i]);
          firstTag[i] = tag == nullptr ? f.Id() : *tag;
          otherTag[i] = tag == nullptr || *tag == seed ? f.Id() : *tag;
        }
        // The one map takes the faces one by one, in the shell's order,
        // beside their listing: it is the longest of what is left to do
        // with them, and nothing else here reads it.
        OSD_Parallel::For(0, 2, [&](int job) {
          if (job == 0) {
            for (int place = 0; place < count; ++place)
              for (std::size_t i = 0; i < perPlace; ++i)
                ringTags.Bind(placed[place][i], place == 0 ? firstTag[i] : otherTag[i]);
            return;
          }
          // Each face's box is its sector face's turned into its place, the
          // thousands of them listed with their faces side by side.
          std::vector<Bnd_Box> sectorBoxes;
          for (const TopoDS_Shape& face : of) sectorBoxes.push_back(LooseBox(face));
          std::vector<gp_Trsf> turns(count);
          for (int place = 0; place < count; ++place) turns[place].SetRotation(about.ax, place * step);
          places->faces.resize(static_cast<std::size_t>(count) * perPlace);
          constexpr int kRun = 256;
          const int faceCount = static_cast<int>(places->faces.size());
          OSD_Parallel::For(0, (faceCount + kRun - 1) / kRun, [&](int r) {
            for (int k = r * kRun; k < std::min(faceCount, (r + 1) * kRun); ++k) {
              const std::size_t place = k / perPlace, i = k % perPlace;
              places->faces[k] = {placed[place][i], sectorBoxes[i].Transformed(turns[place])};
            }
          });
        });
        for (std::size_t i = 0; i < perPlace; ++i) distinct.push_back(placed[0][i]);
        for (std::size_t i = 0; i < perPlace; ++i)
          if (touchesRight(of[i])) distinct.push_back(placed[count - 1][i]);
      });
  if (!ring) return false;
  BRepBuilderAPI_MakeSolid solid(*ring);
  if (!solid.IsDone()) return false;
  BRep_Builder builder;
  TopoDS_Compound distinctPlaces;
  builder.MakeCompound(distinctPlaces);
  for (const TopoDS_Shape& face : distinct) builder.Add(distinctPlaces, face);
  body.pending.reset();
  // Handed over: a copy would hash the thousands of faces again.
  body.faceFeatures.Exchange(ringTags);
  body.solid = solid.Solid();
  body.repeated = RepeatedSector{sector, about.ax, placements, body.solid};
  places->solid = body.solid;
  places->checked = distinctPlaces;
  places->axis = about.ax;
  places->core = core.before;
  places->turned = core.turned;
  places->clear = core.clear;
  places->coreAhead = core.ahead;
  body.ring = std::move(places);
  return true;
}

// Where the planes' edges do not pair off, the copies are sewn. Each copy
// gets geometry of its own: copies sharing one face under another placement
// share its mesh, and the mesh tore where their edges were divided apart.
// False where the sewn faces do not make one closed solid.
bool PutSewnCopies(const Feature& f, Body& body, int seed, const TopoDS_Compound& sector, const ShapeTags& sectorTags,
                   const gp_Ax1& ax, const std::vector<gp_Trsf>& placements) {
  BRepBuilderAPI_Sewing sewing(1e-4, Standard_True, Standard_False, Standard_False);
  ShapeTags made;
  auto add = [&](const TopoDS_Shape& face, int tag) {
    made.Bind(face, tag);
    sewing.Add(face);
  };
  for (TopExp_Explorer e(sector, TopAbs_FACE); e.More(); e.Next()) {
    const int* tag = sectorTags.Seek(e.Current());
    add(e.Current(), tag != nullptr ? *tag : f.Id());
  }
  for (const gp_Trsf& t : placements) {
    BRepBuilderAPI_Transform move(sector, t, Standard_True);
    for (TopExp_Explorer e(sector, TopAbs_FACE); e.More(); e.Next()) {
      const int* tag = sectorTags.Seek(e.Current());
      for (TopTools_ListIteratorOfListOfShape m(move.Modified(e.Current())); m.More(); m.Next())
        add(m.Value(), tag == nullptr || *tag == seed ? f.Id() : *tag);
    }
  }
  sewing.Perform();
  if (sewing.NbFreeEdges() != 0 || sewing.NbMultipleEdges() != 0) return false;
  TopExp_Explorer shell(sewing.SewedShape(), TopAbs_SHELL);
  if (!shell.More()) return false;
  const TopoDS_Shell sewn = TopoDS::Shell(shell.Current());
  shell.Next();
  if (shell.More()) return false;
  BRepBuilderAPI_MakeSolid solid(sewn);
  if (!solid.IsDone()) return false;
  body.pending.reset();
  body.faceFeatures.Clear();
  for (ShapeTags::Iterator it(made); it.More(); it.Next())
    body.faceFeatures.Bind(sewing.IsModified(it.Key()) ? sewing.Modified(it.Key()) : it.Key(), it.Value());
  // The sector's faces looked out of it: the solid looks out where its
  // image of one of them lies on the same surface the same way round. A
  // volume or a classifier over every face would cost as much again as
  // the copies.
  TopoDS_Shape sewnSolid = solid.Solid();
  const TopoDS_Face probe = TopoDS::Face(TopExp_Explorer(sector, TopAbs_FACE).Current());
  const TopoDS_Shape image = sewing.IsModified(probe) ? sewing.Modified(probe) : probe;
  std::optional<bool> same;
  for (TopExp_Explorer e(sewnSolid, TopAbs_FACE); e.More() && !same; e.Next()) {
    if (!e.Current().IsSame(image)) continue;
    TopLoc_Location probeAt, imageAt;
    if (BRep_Tool::Surface(probe, probeAt) != BRep_Tool::Surface(TopoDS::Face(e.Current()), imageAt) ||
        !probeAt.IsEqual(imageAt))
      break;
    same = e.Current().Orientation() == probe.Orientation();
  }
  if (!same) sewnSolid = Outward(sewnSolid);
  else if (!*same) sewnSolid.Reverse();
  body.solid = sewnSolid;
  body.repeated = RepeatedSector{sector, ax, placements, sewnSolid};
  return true;
}

}  // namespace

// A whole circular pattern of one cut in a body that was a solid of
// revolution about the pattern's axis before the seed cut it (a sprocket's
// revolved body, a bevel blank with its web): the body is the same in every
// sector of the pattern, so one sector of the body before the cut, planes
// against surfaces of revolution, is cut by the seed's tool, turned into
// each place and the copies joined along the planes where they meet. The
// costly intersections of the space with the body's surfaces (chamfers and
// tips, a space lofted to a cone's apex) are made once instead of once for
// each copy, and on the sector's faces only; the body the seed's cut leaves
// is not made at all while nothing else asks for it. A space that winds
// round the axis past its own sector (a spiral bevel's) reaches into its
// neighbours': the same boolean then cuts the sector by the few copies that
// reach into it. This says no where the sectors would not be copies of each
// other, and the boolean cuts the copies.
bool Evaluator::RepeatSector(const Feature& f, Body& body, int seed) {
  if (body.section) return false;
  const auto at = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.featureId == seed; });
  if (at == stages_.end() || at == stages_.begin() || !at->tool || !at->tool->cut) return false;
  Body before;
  if (body.pending) {
    if (at->body.pending != body.pending) return false;
    before = body.pending->before;
  } else {
    if (body.solid.IsNull() || !at->body.solid.IsSame(body.solid)) return false;
    before = std::prev(at)->body;
    Settle(before);
  }
  if (before.section || before.solid.IsNull() || !before.attached.IsNull()) return false;
  const auto axis = AxisOfEntity(f.Reference("axis"));
  if (!axis) return false;
  const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
  const int count = static_cast<int>(std::lround(f.Parameter("Count")));
  const double step = std::abs(f.Parameter("Spacing"));
  if (count < 3 || std::abs(count * step - 2 * std::numbers::pi) > 1e-9) return false;
  if (!RevolvedAbout(before.solid, ax)) return false;

  const FrameAbout about(ax);
  auto angle = [&](const gp_Pnt& p) { return about.Angle(p); };
  const TopoDS_Shape& seedTool = at->tool->Solid();
  const std::optional<Room> room = RoomOf(before.solid, ax);
  if (!room) return false;
  const std::optional<SpanRound> space = ReachInside(seedTool, *room, ax, angle);
  if (!space || !(space->to - space->from < std::numbers::pi)) return false;
  const double from = space->from, to = space->to;
  // The copies, counted in steps from the seed, whose faces reach into the
  // seed's sector.
  const int reachInto = static_cast<int>(std::floor((to - from) / (2 * step) + 0.5 + kSectorOverlap));

  // The sector about the space's middle, reaching past the body all round.
  const double middle = space->first + (from + to) / 2;
  const std::optional<TopoDS_Shape> wedge = SectorWedge(about, before.solid, middle, step);
  if (!wedge) return false;
  SectorBeingCut cut{before.solid, before.faceFeatures, {}, f.Id()};
  TopoDS_Shape turnedFrom;

  // The seed's space is cut from the sector. A revolved body's faces have
  // their seams on the plane its profile was drawn in, where the seed's
  // space is drawn too, so the sector holds each face as two. A space swept
  // along a helix (a worm gear's, along the worm's thread) is intersected
  // with each of them, which cost more than cutting it from the whole body
  // and taking the sector from that: such a body is turned into itself
  // about the axis, its seams opposite the sector. The other kinds keep
  // their seams, and the faces they divide, where they are.
  const Entity* seedEntity = f.Reference("seed");
  const bool sweptSpace = reachInto == 0 && seedEntity != nullptr && seedEntity->Id() == seed &&
                          seedEntity->Kind() == EntityKind::Feature &&
                          static_cast<const Feature*>(seedEntity)->Type() == FeatureType::CutSweep;

  // The part of the seed's tool turned `k` steps that may meet the sector,
  // null where none may: a lofted space runs on along its stations past
  // the blank and reaches into its neighbours' sectors with part of itself
  // only, a swept one winds on about the worm's axis past the blank, and
  // the kernel intersects every face of a tool whose box meets the
  // sector's, over the whole face.
  const std::optional<LoftedTool> loft = LoftOf(seedTool, sweptSpace);
  auto reaching = [&](int k) {
    gp_Trsf t;
    t.SetRotation(ax, k * step);
    TopoDS_Shape part = seedTool;
    if (loft) {
      const auto span = StationsMeeting(*loft, t, *room, ax, about.x, about.y, middle - step / 2, middle + step / 2);
      if (!span) return TopoDS_Shape();
      if (span->first > 0 || span->second + 1 < loft->stations.size())
        part = LoftBetween(*loft, span->first, span->second).value_or(seedTool);
    }
    return k == 0 ? part : Moved(part, t);
  };

  // A swept space's part that may meet the sector is made on a thread of
  // its own while the sector is cut out of the body, which it shares
  // nothing with: the sector's boolean is of few faces, and the kernel
  // makes it on one thread.
  std::future<TopoDS_Shape> sweptPart;
  if (sweptSpace) sweptPart = std::async(std::launch::async, reaching, 0);
  if (sweptSpace) {
    if (const std::optional<double> seam = SeamAngle(cut.solid, ax, angle)) {
      gp_Trsf turn;
      turn.SetRotation(ax, middle + std::numbers::pi - *seam);
      BRepBuilderAPI_Transform turned(cut.solid, turn, Standard_False);
      cut.tags = Carried(turned, cut.tags, false, TopAbs_FACE, f.Id());
      cut.solid = turned.Shape();
    }
    if (!cut.Common(*wedge, true)) return false;
  } else if (std::optional<SectorOfTurn> turned =
                 SectorOfTurnedBody(stages_, at, before.solid, about, middle, step)) {
    cut.solid = turned->sector.solid;
    cut.tags = TagAll(turned->sector.solid, TopAbs_FACE, turned->feature);
    cut.onPlanes = turned->sector.ends;
    turnedFrom = turned->profile;
  } else if (!cut.Common(*wedge, true)) {
    return false;
  }
  // The seed's tool reaches no nearer the axis than its box, nor do its
  // copies, turned about it: the ring is the body it was cut from inside
  // that.
  const double clear = RadialSpanOf(LooseBox(seedTool), gp_Ax3(about.o, about.n,
                                                               gp_Dir(std::cos(middle) * gp_Vec(about.x) +
                                                                      std::sin(middle) * gp_Vec(about.y))))
                           .nearest;
  // A later cut near the axis (a bore, its keyway) takes from the core the
  // profile makes within that reach, and a part's bore and keyway are cut
  // as soon as its pattern is made: the core is begun beside the rest of
  // the pattern, from a copy of the profile made here, as the sector's
  // booleans may widen the tolerances of the profile's own edges meanwhile.
  // Where no such cut comes, it has kept a spare core busy for a few
  // milliseconds.
  const auto coreAhead = std::make_shared<CoreAhead>();
  if (!turnedFrom.IsNull()) coreAhead->Begin(CoreOf(BRepBuilderAPI_Copy(turnedFrom).Shape(), ax, clear));
  // A swept space reaches into no neighbour: its one part is the one made
  // on its own thread.
  const std::vector<TopoDS_Shape> parts =
      sweptPart.valid() ? std::vector<TopoDS_Shape>{sweptPart.get()} : SideBySide(reachInto, reaching);
  const TopoDS_Shape& seedPart = parts.front();
  const TopoDS_Shape& seedSpaceTool = seedPart.IsNull() ? seedTool : seedPart;
  for (TopExp_Explorer e(seedSpaceTool, TopAbs_FACE); e.More(); e.Next()) cut.tags.Bind(e.Current(), seed);
  // The neighbours' spaces that reach into the sector, their faces the
  // pattern's. A lofted space's copies are each cut short where they may no
  // longer meet the sector, so they are weighed against each other at
  // little cost, and cut with the seed's in one boolean, which costs the
  // sector's cuts 3 to 4% less than a second boolean of the neighbours
  // (that weighed them against the seed's faces too and made and
  // classified the sector's pieces again). Whole tools would be intersected
  // with each other where they meet beyond the body, and are cut after.
  TopTools_ListOfShape spaces, neighbours;
  spaces.Append(seedSpaceTool);
  for (auto part = std::next(parts.begin()); part != parts.end(); ++part)
    if (!part->IsNull()) (loft ? spaces : neighbours).Append(*part);
  if (!(loft && !sweptSpace ? cut.CutClearBy(spaces, ax) : cut.CutBy(spaces))) return false;
  if (!neighbours.IsEmpty() && !cut.CutBy(neighbours)) return false;
  TopoDS_Compound sector;
  BRep_Builder builder;
  builder.MakeCompound(sector);
  for (TopExp_Explorer e(cut.solid, TopAbs_FACE); e.More(); e.Next())
    if (!cut.onPlanes.Contains(e.Current())) builder.Add(sector, e.Current());
  if (cut.onPlanes.IsEmpty()) return false;

  const SectorSides sides = SidesOfSector(cut.onPlanes, about, middle - step / 2, step);
  const std::vector<gp_Trsf> placements = Placements(f);
  if (PutRingOfCopies(f, body, seed, sector, sides, cut.tags, about, step, count, placements,
                      RingCore{before.solid, turnedFrom, clear, coreAhead}))
    return true;
  return PutSewnCopies(f, body, seed, sector, cut.tags, ax, placements);
}

}  // namespace rovindel::cad::evaluation
