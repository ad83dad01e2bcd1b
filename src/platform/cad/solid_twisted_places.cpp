// A notched outline swept along its helix as its one notch and its arcs
// swept once each and turned into every place.
#include <BRepAdaptor_Curve.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// Corners of two sweeps this near are one (mm): each sweep approximates
// the same screwed curves.
constexpr double kSameCorner = 1e-4;

// What one sweep along the helix made of an open run of edges: a face of
// each edge, as the sweep's shell holds it, with its edges on the lower and
// upper end as the face holds them, and the edges swept from the run's
// corners, each running from the lower end to the upper: the one before
// each face and, last, the one after the last.
struct SweptRun {
  std::vector<TopoDS_Face> faces;
  std::vector<TopoDS_Edge> bottoms, tops;
  std::vector<TopoDS_Edge> sides;
};

// Along the helix's axis from its start.
double Rise(const HelixTwist& h, const gp_Pnt& p) {
  return gp_Vec(h.frame.Location(), p).Dot(gp_Vec(h.frame.Direction()));
}

gp_Pnt Middle(const TopoDS_Edge& edge) {
  const BRepAdaptor_Curve c(edge);
  return c.Value((c.FirstParameter() + c.LastParameter()) / 2);
}

// The face's edges on the lower and upper end, as the face holds them:
// every other edge of it reaches between the two.
std::optional<std::pair<TopoDS_Edge, TopoDS_Edge>> EndEdgesOf(const TopoDS_Face& face, const HelixTwist& h) {
  std::optional<TopoDS_Edge> bottom, top;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    const double rise = Rise(h, Middle(edge));
    if (rise > h.height / 4 && rise < 3 * h.height / 4) continue;
    std::optional<TopoDS_Edge>& end = rise <= h.height / 4 ? bottom : top;
    if (end) return std::nullopt;
    end = edge;
  }
  if (!bottom || !top) return std::nullopt;
  return std::pair{*bottom, *top};
}

std::optional<SweptRun> SweepRun(const std::vector<TopoDS_Edge>& run, const HelixTwist& h, const HelixPath& path) {
  BRep_Builder builder;
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  for (const TopoDS_Edge& e : run) builder.Add(wire, e);
  const std::unique_ptr<BRepOffsetAPI_MakePipeShell> pipe = path.Pipe();
  pipe->Add(wire);
  pipe->Build();
  if (!pipe->IsDone()) return std::nullopt;
  TopTools_IndexedMapOfShape held;
  for (TopExp_Explorer e(pipe->Shape(), TopAbs_FACE); e.More(); e.Next()) held.Add(e.Current());
  SweptRun swept;
  std::vector<TopoDS_Vertex> corners;
  for (const TopoDS_Edge& e : run) {
    const TopTools_ListOfShape& made = pipe->Generated(e);
    if (made.Extent() != 1 || !held.Contains(made.First())) return std::nullopt;
    const TopoDS_Face face = TopoDS::Face(held.FindKey(held.FindIndex(made.First())));
    const auto ends = EndEdgesOf(face, h);
    if (!ends) return std::nullopt;
    swept.faces.push_back(face);
    swept.bottoms.push_back(ends->first);
    swept.tops.push_back(ends->second);
    corners.push_back(TopExp::FirstVertex(e, Standard_True));
  }
  corners.push_back(TopExp::LastVertex(run.back(), Standard_True));
  for (const TopoDS_Vertex& corner : corners) {
    const TopTools_ListOfShape& made = pipe->Generated(corner);
    if (made.Extent() != 1 || made.First().ShapeType() != TopAbs_EDGE) return std::nullopt;
    const TopoDS_Edge side = TopoDS::Edge(made.First().Oriented(TopAbs_FORWARD));
    TopoDS_Vertex lower, upper;
    TopExp::Vertices(side, lower, upper);
    if (!(Rise(h, BRep_Tool::Pnt(lower)) < Rise(h, BRep_Tool::Pnt(upper)))) return std::nullopt;
    swept.sides.push_back(side);
  }
  return swept;
}

// An arc's face, between its sides `first` and `last`, with the notches'
// sides for its own: `left`, the side swept from the last corner of the
// notch before it, and `right`, from the first corner of the notch after
// it, each turned into its place. Each swept the same corner's way along
// the helix as the side it takes the place of, and takes that side's curve
// on the arc's surface, which the face's check then weighs it against.
// Nothing where they do not lie along the arc's own sides.
std::optional<TopoDS_Face> ArcBetween(const TopoDS_Face& arc, const TopoDS_Edge& first, const TopoDS_Edge& last,
                                      const TopoDS_Edge& left, const TopoDS_Edge& right) {
  BRepTools_ReShape reshape;
  struct Taken {
    TopoDS_Edge now;
    Handle(Geom2d_Curve) onArc;
  };
  std::vector<Taken> taken;
  for (const auto& [was, now] : {std::pair{first, left}, std::pair{last, right}}) {
    if (was.IsSame(now)) continue;
    TopoDS_Vertex w[2], n[2];
    TopExp::Vertices(was, w[0], w[1]);
    TopExp::Vertices(now, n[0], n[1]);
    for (int k = 0; k < 2; ++k) {
      if (BRep_Tool::Pnt(w[k]).Distance(BRep_Tool::Pnt(n[k])) > kSameCorner) return std::nullopt;
      reshape.Replace(w[k].Oriented(TopAbs_FORWARD), n[k].Oriented(TopAbs_FORWARD));
    }
    if (Middle(was).Distance(Middle(now)) > kSameCorner) return std::nullopt;
    double wasFirst = 0, wasLast = 0, nowFirst = 0, nowLast = 0;
    const Handle(Geom2d_Curve) onArc = BRep_Tool::CurveOnSurface(was, arc, wasFirst, wasLast);
    BRep_Tool::Range(now, nowFirst, nowLast);
    if (onArc.IsNull() || std::abs(wasFirst - nowFirst) > Precision::PConfusion() ||
        std::abs(wasLast - nowLast) > Precision::PConfusion())
      return std::nullopt;
    reshape.Replace(was.Oriented(TopAbs_FORWARD), now.Oriented(TopAbs_FORWARD));
    taken.push_back({now, onArc});
  }
  const TopoDS_Face face = TopoDS::Face(reshape.Apply(arc));
  BRep_Builder builder;
  ShapeFix_Edge fix;
  for (const Taken& side : taken) {
    builder.UpdateEdge(side.now, side.onArc, face, BRep_Tool::Tolerance(side.now));
    builder.SameParameter(side.now, Standard_False);
    fix.FixSameParameter(side.now);
    if (fix.Status(ShapeExtend_FAIL)) return std::nullopt;
  }
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) fix.FixVertexTolerance(TopoDS::Edge(e.Current()), face);
  return face;
}

// A copy of the face turned into the place `at`, its own face whose edges
// on the ends are its own, turned there, and whose other edges are the
// face's: a mesh is made on each face and its edges, and so is each end's
// curve on its plane, one a turn where an edge is held in every place.
TopoDS_Face Placed(const TopoDS_Face& face, const std::pair<TopoDS_Edge, TopoDS_Edge>& ends, const TopLoc_Location& at,
                   std::pair<TopoDS_Edge, TopoDS_Edge>& placedEnds) {
  BRep_Builder builder;
  const TopoDS_Shape bare = face.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
  TopoDS_Shape made = bare.EmptyCopied();
  for (TopoDS_Iterator w(bare, Standard_False, Standard_False); w.More(); w.Next()) {
    TopoDS_Shape wire = w.Value().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD).EmptyCopied();
    // Where the face holds the wire's edges.
    const TopLoc_Location held = face.Location() * w.Value().Location();
    for (TopoDS_Iterator e(w.Value().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD), Standard_False, Standard_False);
         e.More(); e.Next()) {
      TopoDS_Shape edge = e.Value();
      for (const auto& [end, placed] :
           {std::pair{&ends.first, &placedEnds.first}, std::pair{&ends.second, &placedEnds.second}}) {
        if (!end->IsSame(edge.Moved(held))) continue;
        const TopoDS_Shape bareEdge = edge.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
        TopoDS_Shape own = bareEdge.EmptyCopied();
        for (TopoDS_Iterator v(bareEdge, Standard_False, Standard_False); v.More(); v.Next()) builder.Add(own, v.Value());
        own.Location(edge.Location());
        own.Orientation(edge.Orientation());
        edge = own;
        *placed = TopoDS::Edge(own.Moved(at * held).Oriented(end->Orientation()));
      }
      builder.Add(wire, edge);
    }
    wire.Closed(w.Value().Closed());
    wire.Location(w.Value().Location());
    wire.Orientation(w.Value().Orientation());
    builder.Add(made, wire);
  }
  made.Location(at * face.Location());
  made.Orientation(face.Orientation());
  return TopoDS::Face(made);
}

// An edge of an end as its side holds it, turned `turns` steps from the
// one of its `source`, an edge of the place its side was swept in.
struct EndEdge {
  TopoDS_Edge edge;
  std::size_t source = 0;
  int turns = 0;
};

// The signed area the loop's corners round about the normal, in the order
// its edges run.
double TurnAbout(const std::vector<EndEdge>& loop, const gp_Dir& normal) {
  std::vector<gp_Pnt> corners;
  for (const EndEdge& e : loop) corners.push_back(BRep_Tool::Pnt(TopExp::FirstVertex(e.edge, Standard_True)));
  gp_Vec sum(0, 0, 0);
  for (std::size_t i = 0; i < corners.size(); ++i)
    sum += gp_Vec(corners[i].XYZ()).Crossed(gp_Vec(corners[(i + 1) % corners.size()].XYZ()));
  return sum.Dot(gp_Vec(normal)) / 2;
}

// The edges as they run round the end: each the other way than in its
// side, in the order they join; nothing where they do not.
std::optional<std::vector<EndEdge>> EndLoop(std::vector<EndEdge> loop) {
  for (EndEdge& e : loop) e.edge.Reverse();
  if (loop.size() > 1 &&
      !TopExp::LastVertex(loop[0].edge, Standard_True).IsSame(TopExp::FirstVertex(loop[1].edge, Standard_True)))
    std::reverse(loop.begin(), loop.end());
  for (std::size_t i = 0; i < loop.size(); ++i)
    if (!TopExp::LastVertex(loop[i].edge, Standard_True)
             .IsSame(TopExp::FirstVertex(loop[(i + 1) % loop.size()].edge, Standard_True)))
      return std::nullopt;
  return loop;
}

// A planar end at `at` on the axis square to `normal`, the outline's loop
// running round it as given, the outline its outer bound or, `hole`, a
// hole in it; a circle's edge of `rim`, an outer bound about the outline,
// runs round it the way the outline's outer bound would, and `rimSense` is
// how it runs in the face. Each edge's curve on the plane is its source's
// turned in the plane, `turn` a step, where the source's is found once.
TopoDS_Face EndFace(const gp_Pnt& at, const gp_Dir& normal, const std::vector<EndEdge>& loop, double turn, bool hole,
                    const TopoDS_Edge& rim, TopAbs_Orientation& rimSense) {
  // Round the face as it faces, an outer bound runs counterclockwise.
  const bool counterclockwise = TurnAbout(loop, normal) > 0;
  const bool forward = counterclockwise != hole;
  BRep_Builder builder;
  TopoDS_Face face;
  builder.MakeFace(face, new Geom_Plane(gp_Ax3(at, normal)), Precision::Confusion());
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  for (const EndEdge& e : loop) builder.Add(wire, forward ? TopoDS_Shape(e.edge) : e.edge.Reversed());
  wire.Closed(Standard_True);
  builder.Add(face, wire);
  TopTools_ListOfShape own;
  if (!rim.IsNull()) {
    const BRepAdaptor_Curve circle(rim);
    // The circle's edge runs counterclockwise about its own axis.
    const bool along = circle.Circle().Axis().Direction().Dot(normal) > 0;
    const TopAbs_Orientation inFace = along ? TopAbs_FORWARD : TopAbs_REVERSED;
    TopoDS_Wire outer;
    builder.MakeWire(outer);
    builder.Add(outer, rim.Oriented(inFace));
    outer.Closed(Standard_True);
    builder.Add(face, outer);
    rimSense = forward ? inFace : TopAbs::Reverse(inFace);
    own.Append(rim);
  }
  face.Orientation(forward ? TopAbs_FORWARD : TopAbs_REVERSED);
  std::map<std::size_t, Handle(Geom2d_Curve)> sources;
  for (const EndEdge& e : loop)
    if (e.turns == 0) {
      BRepLib::BuildPCurveForEdgeOnPlane(e.edge, face);
      double first = 0, last = 0;
      sources[e.source] = BRep_Tool::CurveOnSurface(e.edge, face, first, last);
    }
  for (const EndEdge& e : loop) {
    if (e.turns == 0) continue;
    gp_Trsf2d turned;
    turned.SetRotation(gp::Origin2d(), e.turns * turn);
    const Handle(Geom2d_Curve)& source = sources.at(e.source);
    builder.UpdateEdge(e.edge, Handle(Geom2d_Curve)::DownCast(source->Transformed(turned)), face,
                       BRep_Tool::Tolerance(e.edge));
  }
  BRepLib::BuildPCurveForEdgesOnPlane(own, face);
  return face;
}

std::optional<TwistedOutline> SweptNotchedOutline(const SectionBody& s, bool alone) {
  if (!s.twist || !s.notchPlaces || !HoldsNotchedOutline(s)) return std::nullopt;
  const NotchPlaces& p = *s.notchPlaces;
  const HelixTwist& h = *s.twist;
  const std::vector<NotchPlaces::Place>& round = p.round;
  const std::size_t n = round.size();
  if (n < 2 || round.front().steps != 0 || !p.axis.IsParallel(h.frame.Axis(), 1e-12) ||
      gp_Lin(h.frame.Axis()).Distance(p.axis.Location()) > kExtentTolerance)
    return std::nullopt;
  // The section's edges moved along its normal to where the helix starts.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(s.plane.Direction()) * SweepStart(s));
  const TopLoc_Location toStart(shift);
  auto moved = [&](const TopoDS_Edge& e) { return TopoDS::Edge(e.Moved(toStart)); };
  auto tagOf = [&](const TopoDS_Edge& e) {
    const int* tag = s.edgeFeatures.Seek(e);
    return tag != nullptr ? *tag : s.baseFeature;
  };
  // The section's other wire, of a ring: one circle about the axis beyond
  // the outline, whose face is the cylinder the helix turns it into.
  TopoDS_Edge rimDrawn, rim;
  for (TopExp_Explorer w(s.faces, TopAbs_WIRE); w.More() && !alone; w.Next()) {
    if (w.Current().IsSame(p.outline)) continue;
    if (!p.outward || !rim.IsNull()) return std::nullopt;
    TopExp_Explorer only(w.Current(), TopAbs_EDGE);
    rimDrawn = TopoDS::Edge(only.Current());
    rim = moved(rimDrawn);
    only.Next();
    const BRepAdaptor_Curve c(rim);
    if (only.More() || c.GetType() != GeomAbs_Circle || !c.Circle().Axis().IsParallel(p.axis, 1e-12) ||
        gp_Lin(h.frame.Axis()).Distance(c.Circle().Location()) > kExtentTolerance)
      return std::nullopt;
  }
  if (p.outward && !alone && rim.IsNull()) return std::nullopt;

  // The seed's notch is swept with the arc after it, which the other
  // places' arcs of its length repeat.
  const HelixPath path(h);
  std::vector<TopoDS_Edge> seedRun;
  for (const TopoDS_Edge& e : round.front().notch) seedRun.push_back(moved(e));
  const std::size_t perNotch = seedRun.size();
  seedRun.push_back(moved(round.front().arc));
  const std::optional<SweptRun> notch = SweepRun(seedRun, h, path);
  if (!notch) return std::nullopt;
  const TopoDS_Edge& notchStart = notch->sides.front();
  const TopoDS_Edge& notchEnd = notch->sides[perNotch];
  gp_Trsf stepTurn;
  stepTurn.SetRotation(p.axis, p.step);
  const TopLoc_Location step(new TopLoc_Datum3D(stepTurn));

  // Each length of arc the places leave between notches, by the steps
  // from one notch to the next, swept once where it first comes, with the
  // notches' sides for its own.
  struct Arc {
    TopoDS_Face face;
    std::pair<TopoDS_Edge, TopoDS_Edge> ends;
    int steps = 0;  // the place it was swept in
    std::size_t source = 0;
  };
  std::map<int, Arc> arcs;
  for (std::size_t i = 0; i < n; ++i) {
    const int from = round[i].steps, to = round[(i + 1) % n].steps;
    if (arcs.contains(to - from)) continue;
    std::optional<SweptRun> own;
    if (i > 0) {
      own = SweepRun({moved(round[i].arc)}, h, path);
      if (!own) return std::nullopt;
    }
    const SweptRun& swept = i == 0 ? *notch : *own;
    const std::size_t at = i == 0 ? perNotch : 0;
    const std::optional<TopoDS_Face> face =
        ArcBetween(swept.faces[at], swept.sides[at], swept.sides[at + 1],
                   TopoDS::Edge(notchEnd.Moved(step.Powered(from))), TopoDS::Edge(notchStart.Moved(step.Powered(to))));
    if (!face) return std::nullopt;
    const auto ends = EndEdgesOf(*face, h);
    if (!ends) return std::nullopt;
    arcs[to - from] = Arc{*face, *ends, from, perNotch + arcs.size()};
  }

  TwistedOutline made;
  BRep_Builder builder;
  builder.MakeCompound(made.sides);
  std::vector<TopoDS_Shape> sides;
  std::vector<EndEdge> bottoms, tops;
  for (std::size_t i = 0; i < n; ++i) {
    const NotchPlaces::Place& place = round[i];
    // The places every other repeats, as the notch places are checked: the
    // ends' runs of edges along them. A side turned into its place is its
    // sweep's face, whose check it repeats, and only the sweeps' own faces
    // are checked.
    const bool notchDistinct = i <= 1 || i + 1 == n, arcDistinct = i <= 1 || i + 2 >= n;
    auto add = [&](const TopoDS_Face& face, const std::pair<TopoDS_Edge, TopoDS_Edge>& ends, std::size_t source,
                   int turns, const TopoDS_Edge& from, bool distinct) {
      std::pair<TopoDS_Edge, TopoDS_Edge> placedEnds = ends;
      const TopoDS_Face placed = turns == 0 ? face : Placed(face, ends, step.Powered(turns), placedEnds);
      sides.push_back(placed);
      bottoms.push_back({placedEnds.first, source, turns});
      tops.push_back({placedEnds.second, source, turns});
      made.faces.Bind(placed, tagOf(from));
      if (turns == 0) builder.Add(made.sides, placed);
      if (!distinct) return;
      made.runs[0].Add(placedEnds.first);
      made.runs[1].Add(placedEnds.second);
    };
    for (std::size_t j = 0; j < perNotch; ++j)
      add(notch->faces[j], {notch->bottoms[j], notch->tops[j]}, j, place.steps, place.notch[j], notchDistinct);
    const Arc& arc = arcs.at(round[(i + 1) % n].steps - place.steps);
    add(arc.face, arc.ends, arc.source, place.steps - arc.steps, place.arc, arcDistinct);
  }

  // The rim, a ring's outer circle turned into itself: the cylinder.
  std::optional<BRepPrimAPI_MakePrism> rimPrism;
  std::array<TopoDS_Edge, 2> rimEnds;
  if (!rim.IsNull()) {
    rimPrism.emplace(rim, gp_Vec(h.frame.Direction()) * h.height);
    rimEnds = {TopoDS::Edge(rimPrism->FirstShape()), TopoDS::Edge(rimPrism->LastShape())};
  }
  const gp_Dir up = h.frame.Direction();
  const gp_Pnt levels[2] = {h.frame.Location(), h.frame.Location().Translated(gp_Vec(up) * h.height)};
  // A step about the axis, as it turns the ends' planes about their normal.
  const double turn = p.step * (p.axis.Direction().Dot(up) > 0 ? 1 : -1);
  std::array<TopAbs_Orientation, 2> rimSense{TopAbs_FORWARD, TopAbs_FORWARD};
  for (int k = 0; k < 2; ++k) {
    const std::optional<std::vector<EndEdge>> loop = EndLoop(k == 0 ? bottoms : tops);
    if (!loop) return std::nullopt;
    made.ends[k] = EndFace(levels[k], up, *loop, turn, p.outward, rimEnds[k], rimSense[k]);
    made.outlines[k] = TopoDS::Wire(TopoDS_Iterator(made.ends[k].Oriented(TopAbs_FORWARD)).Value());
  }

  PairedShell shell;
  for (const TopoDS_Shape& side : sides) shell.Add(side);
  if (rimPrism) {
    // The cylinder faces so that its edges on the ends run the other way in
    // it than in them.
    const TopoDS_Shape cylinder = rimPrism->Shape();
    TopAbs_Orientation inCylinder = TopAbs_EXTERNAL;
    for (TopExp_Explorer e(cylinder, TopAbs_EDGE); e.More(); e.Next())
      if (e.Current().IsSame(rimEnds[0])) inCylinder = e.Current().Orientation();
    const bool flip = inCylinder == rimSense[0];
    for (TopExp_Explorer e(cylinder, TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Shape face = flip ? e.Current().Reversed() : e.Current();
      shell.Add(face);
      made.faces.Bind(face, tagOf(rimDrawn));
      builder.Add(made.sides, face);
    }
  }
  for (const TopoDS_Face& end : made.ends) {
    shell.Add(end);
    made.faces.Bind(end, s.baseFeature);
  }
  std::optional<TopoDS_Solid> solid = shell.Solid();
  if (!solid) return std::nullopt;
  // The lower end faces down the helix's axis out of the solid.
  const gp_Dir lowerFaces = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(made.ends[0]))->Position().Direction();
  const bool outward = (lowerFaces.Dot(up) < 0) == (made.ends[0].Orientation() == TopAbs_FORWARD);
  made.solid = outward ? *solid : TopoDS::Solid(solid->Reversed());
  return made;
}

}  // namespace

std::optional<TwistedOutline> TwistedNotchedOutline(const SectionBody& s, bool alone) {
  // The kernel failing on the quick way leaves the whole outline to be
  // swept.
  try {
    return SweptNotchedOutline(s, alone);
  } catch (const Standard_Failure&) {
    return std::nullopt;
  }
}

TopoDS_Shape TwistedPlaces(const NotchPlaces& places, const TwistedOutline& swept, const std::array<TopoDS_Face, 2>& ends) {
  BRep_Builder builder;
  TopoDS_Compound distinct;
  builder.MakeCompound(distinct);
  builder.Add(distinct, swept.sides);
  for (int k = 0; k < 2; ++k)
    if (!AddEndPlaces(places, ends[k], swept.runs[k], swept.outlines[k], distinct)) return {};
  return distinct;
}

}  // namespace rovindel::cad::evaluation
