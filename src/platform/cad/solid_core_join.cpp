// Joining through the core: a straight section split along a circle inside its
// outline, so what is attached beyond its ends is joined with no boolean on
// the toothed outline.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/cad/axis_reach.h"
#include "platform/cad/section_holes.h"
#include "platform/cad/solid_core_hub_stitch.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// Points along each edge of `shape`, for the reach of a shape from `axis`.
// An arc about the axis is as far from it all along, so one point of it
// stands for it: a toothed outline's tips and roots are half its edges.
template <typename Visit>
void SampleEdges(const TopoDS_Shape& shape, const gp_Ax1& axis, Visit visit) {
  const gp_Lin line(axis);
  for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    const bool aboutAxis = c.GetType() == GeomAbs_Circle && c.Circle().Axis().IsParallel(axis, 1e-12) &&
                           line.Distance(c.Circle().Location()) <= kExtentTolerance;
    constexpr int kSamples = 32;
    for (int i = 0; i <= (aboutAxis ? 0 : kSamples); ++i)
      visit(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / kSamples));
  }
}

bool OnPlaneWithCircle(const TopoDS_Face& face, const gp_Pln& plane, const gp_Ax1& axis, double radius) {
  const BRepAdaptor_Surface surface(face, Standard_False);
  if (surface.GetType() != GeomAbs_Plane || !surface.Plane().Axis().IsParallel(plane.Axis(), 1e-9) ||
      plane.Distance(surface.Plane().Location()) > kExtentTolerance)
    return false;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    if (c.GetType() == GeomAbs_Circle && std::abs(c.Circle().Radius() - radius) <= kExtentTolerance &&
        gp_Lin(axis).Distance(c.Circle().Location()) <= kExtentTolerance)
      return true;
  }
  return false;
}

// The section's one planar face, or nothing.
std::optional<TopoDS_Face> OnePlanarFace(const TopoDS_Shape& faces) {
  const std::optional<TopoDS_Shape> face = OnlyOne(faces, TopAbs_FACE);
  if (!face || BRepAdaptor_Surface(TopoDS::Face(*face), Standard_False).GetType() != GeomAbs_Plane)
    return std::nullopt;
  return TopoDS::Face(*face);
}

gp_Pnt InPlaneOf(const gp_Pnt& p, const TopoDS_Wire& wire, const gp_Dir& n) {
  const gp_Pnt onPlane = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(wire, TopAbs_EDGE).Current())));
  return p.Translated(gp_Vec(n) * gp_Vec(p, onPlane).Dot(gp_Vec(n)));
}

// The face's outer wire: `known` where the face holds it, since finding
// the outer wire measures the bounds of every wire, thousands of edges of a
// toothed outline with a bore.
TopoDS_Wire OuterWireOf(const TopoDS_Face& face, const TopoDS_Shape& known) {
  if (!known.IsNull())
    for (TopoDS_Iterator w(face); w.More(); w.Next())
      if (w.Value().IsSame(known)) return TopoDS::Wire(w.Value());
  return BRepTools::OuterWire(face);
}

OutlineMiddle MeasureOutline(const TopoDS_Wire& outer, const Bnd_Box& box, const gp_Dir& n) {
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  OutlineMiddle middle;
  middle.centre = InPlaneOf(gp_Pnt((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), outer, n);
  const gp_Lin axisLine(middle.centre, n);
  middle.reach = std::numeric_limits<double>::infinity();
  SampleEdges(outer, gp_Ax1(middle.centre, n), [&](const gp_Pnt& p) { middle.reach = std::min(middle.reach, axisLine.Distance(p)); });
  return middle;
}

// The section's outline, its measures forgotten when it is no longer the
// one they were taken on (a through-cut inside it keeps its wire).
std::optional<TopoDS_Wire> MeasuredOutline(SectionBody& s) {
  const std::optional<TopoDS_Face> face = OnePlanarFace(s.faces);
  if (!face) return std::nullopt;
  const TopoDS_Wire outer = OuterWireOf(*face, s.middleOf);
  if (s.middleOf.IsNull() || !s.middleOf.IsSame(outer)) {
    s.middleOf = outer;
    s.outlineBox = Bnd_Box();
    BRepBndLib::Add(outer, s.outlineBox, Standard_False);
    s.outlineReach = -1;
  }
  return outer;
}

}  // namespace

// The box of the section's outline; the box of its faces when it has
// several.
Bnd_Box OutlineBox(SectionBody& s) {
  if (MeasuredOutline(s)) return s.outlineBox;
  Bnd_Box box;
  BRepBndLib::Add(s.faces, box, Standard_False);
  return box;
}

std::optional<OutlineMiddle> MiddleOfOutline(SectionBody& s) {
  const std::optional<TopoDS_Wire> outer = MeasuredOutline(s);
  if (!outer) return std::nullopt;
  if (s.outlineReach < 0) {
    const OutlineMiddle measured = MeasureOutline(*outer, s.outlineBox, s.plane.Direction());
    s.outlineMiddle = measured.centre;
    s.outlineReach = measured.reach;
  }
  return OutlineMiddle{s.outlineMiddle, s.outlineReach, *outer};
}

// Split along a circle about the middle of the outline's box, between the
// face's holes and `within` and the outline: `middle` as measured on this
// section, or on the section it was moved from along its normal (with the
// moved outline).
std::optional<CoreSplit> SplitAtCore(const TopoDS_Shape& faces, const gp_Dir& n, const TopoDS_Shape& within,
                                     const OutlineMiddle& middle) {
  const std::optional<TopoDS_Face> face = OnePlanarFace(faces);
  if (!face) return std::nullopt;
  CoreSplit split;
  split.face = *face;
  split.outer = OuterWireOf(split.face, middle.outer);
  split.axis = gp_Ax1(InPlaneOf(middle.centre, split.outer, n), n);
  const gp_Lin axisLine(split.axis);
  const double outlineNearest = middle.reach;
  double inside = 0;
  for (const TopoDS_Wire& w : WiresOf(split.face))
    if (!w.IsSame(split.outer)) {
      split.holes.push_back(w);
      SampleEdges(w, split.axis, [&](const gp_Pnt& p) { inside = std::max(inside, axisLine.Distance(p)); });
    }
  SampleEdges(within, split.axis, [&](const gp_Pnt& p) { inside = std::max(inside, axisLine.Distance(p)); });
  if (!(inside < 0.9 * outlineNearest)) return std::nullopt;
  split.radius = (inside + outlineNearest) / 2;
  return split;
}

// The face on the split face's surface with the wires given.
TopoDS_Face OnSurfaceOf(const TopoDS_Face& face, const std::vector<TopoDS_Shape>& wires) {
  BRep_Builder builder;
  TopoDS_Face made = TopoDS::Face(face.Oriented(TopAbs_FORWARD).EmptyCopied());
  for (const TopoDS_Shape& w : wires) builder.Add(made, w);
  made.Orientation(face.Orientation());
  return made;
}

// The core's face: the circle with the holes.
TopoDS_Face CoreFace(const CoreSplit& split, TopoDS_Edge& circleEdge) {
  const gp_Dir surfaceNormal = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(split.face))->Position().Direction();
  circleEdge = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(split.axis.Location(), surfaceNormal), split.radius)).Edge();
  std::vector<TopoDS_Shape> wires{BRepBuilderAPI_MakeWire(circleEdge).Wire()};
  wires.insert(wires.end(), split.holes.begin(), split.holes.end());
  const TopoDS_Face core = OnSurfaceOf(split.face, wires);
  TopTools_ListOfShape circleEdges;
  circleEdges.Append(circleEdge);
  BRepLib::BuildPCurveForEdgesOnPlane(circleEdges, core);
  return core;
}

namespace {

bool IsCoreCircle(const TopoDS_Shape& edge, const gp_Ax1& axis, double radius) {
  const BRepAdaptor_Curve c(TopoDS::Edge(edge));
  return c.GetType() == GeomAbs_Circle && std::abs(c.Circle().Radius() - radius) <= kExtentTolerance &&
         gp_Lin(axis).Distance(c.Circle().Location()) <= kExtentTolerance;
}

}  // namespace

// The wires of `from` but the one on the core's circle, to be added to a
// face on `onto`'s surface; none when no wire lies on the circle.
std::optional<std::vector<TopoDS_Shape>> InnerWiresOfCore(const TopoDS_Face& from, const TopoDS_Face& onto,
                                                          const gp_Ax1& axis, double radius) {
  const Handle(Geom_Plane) fromPlane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(from));
  const Handle(Geom_Plane) ontoPlane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(onto));
  if (fromPlane.IsNull() || ontoPlane.IsNull()) return std::nullopt;
  const bool flip = fromPlane->Position().Direction().Dot(ontoPlane->Position().Direction()) < 0;
  std::vector<TopoDS_Shape> wires;
  bool circleSeen = false;
  for (const TopoDS_Wire& w : WiresOf(from)) {
    bool onCircle = false;
    for (TopExp_Explorer edge(w, TopAbs_EDGE); edge.More() && !onCircle; edge.Next())
      onCircle = IsCoreCircle(edge.Current(), axis, radius);
    if (onCircle) {
      if (circleSeen) return std::nullopt;
      circleSeen = true;
      continue;
    }
    wires.push_back(flip ? w.Reversed() : TopoDS_Shape(w));
  }
  if (!circleSeen) return std::nullopt;
  return wires;
}

bool HolesTurnIntoThemselves(const TopoDS_Face& face, const TopoDS_Shape& outline, const gp_Ax1& axis) {
  for (const TopoDS_Wire& w : WiresOf(face)) {
    if (w.IsSame(outline)) continue;
    for (TopExp_Explorer e(w, TopAbs_EDGE); e.More(); e.Next()) {
      const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
      if (c.GetType() != GeomAbs_Circle || !c.Circle().Axis().IsParallel(axis, 1e-12) ||
          gp_Lin(axis).Distance(c.Circle().Location()) > kExtentTolerance)
        return false;
    }
  }
  return true;
}

namespace {

// The end faces of a solid swept between two planes: its planar faces on
// them, as the solid holds them.
std::optional<std::array<TopoDS_Face, 2>> EndsOn(const TopoDS_Shape& solid, const gp_Pln (&ends)[2]) {
  std::array<TopoDS_Face, 2> found;
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    const BRepAdaptor_Surface surface(face, Standard_False);
    if (surface.GetType() != GeomAbs_Plane) continue;
    for (int k = 0; k < 2; ++k)
      if (surface.Plane().Axis().IsParallel(ends[k].Axis(), 1e-9) &&
          ends[k].Distance(surface.Plane().Location()) <= kExtentTolerance) {
        if (!found[k].IsNull()) return std::nullopt;
        found[k] = face;
      }
  }
  if (found[0].IsNull() || found[1].IsNull()) return std::nullopt;
  return found;
}

}  // namespace

std::optional<SectionCore> CoreOfSection(const SectionBody& s, const OutlineMiddle& middle, const TopoDS_Shape& within,
                                         const TopoDS_Shape& attached, const ShapeTags& attachedFeatures,
                                         TopoDS_Shape& rim) {
  const gp_Dir n = s.plane.Direction();
  const std::optional<TopoDS_Face> face = OnePlanarFace(s.faces);
  if (!face) return std::nullopt;
  SectionCore core;
  TopoDS_Shape coreFace;
  ShapeTags coreEdges;
  if (s.straightCore) {
    const StraightCore& straight = *s.straightCore;
    const std::optional<double> reach = EdgesFarthestFromAxis(within, straight.axis);
    if (!reach || !(*reach < straight.radius)) return std::nullopt;
    coreFace = straight.face;
    coreEdges = straight.edgeFeatures;
    core.axis = straight.axis;
    core.radius = straight.radius;
    rim = s.faces;
  } else {
    const std::optional<CoreSplit> split = SplitAtCore(s.faces, n, within, middle);
    if (!split) return std::nullopt;
    if (s.twist && !HolesTurnIntoThemselves(split->face, split->outer, s.twist->frame.Axis())) return std::nullopt;
    TopoDS_Edge circle;
    coreFace = CoreFace(*split, circle);
    for (TopExp_Explorer e(coreFace, TopAbs_EDGE); e.More(); e.Next()) {
      const int* tag = s.edgeFeatures.Seek(e.Current());
      coreEdges.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
    }
    coreEdges.Bind(circle, kCoreCircle);
    core.axis = split->axis;
    core.radius = split->radius;
    rim = OnSurfaceOf(split->face, {split->outer});
  }
  // Through the section's lower end, where the core's prism starts.
  const double start = SweepStart(s);
  core.axis.Translate(gp_Vec(n) * start);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(n) * start);
  BRepBuilderAPI_Transform move(coreFace, shift, Standard_True);
  BRepPrimAPI_MakePrism prism(move.Shape(), gp_Vec(n) * (s.hi - s.lo));
  core.faceFeatures =
      Carried(prism, Carried(move, coreEdges, false, TopAbs_EDGE, s.baseFeature), true, TopAbs_FACE, s.baseFeature);
  core.solid = prism.Shape();
  if (attached.IsNull()) return core;
  for (ShapeTags::Iterator it(attachedFeatures); it.More(); it.Next()) core.faceFeatures.Bind(it.Key(), it.Value());
  // The kernel failing on the stitch leaves the two apart, and the boolean
  // joins them.
  try {
    if (const std::optional<CoreWithHubs> stitched = StitchHubsToCore(core.solid, core.axis, attached)) {
      ShapeTags tags;
      for (TopExp_Explorer e(stitched->solid, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Shape* was = stitched->remade.Seek(e.Current());
        const int* tag = core.faceFeatures.Seek(was != nullptr ? *was : e.Current());
        tags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
      }
      core.faceFeatures = tags;
      core.solid = stitched->solid;
      return core;
    }
  } catch (const Standard_Failure&) {
  }
  TopTools_ListOfShape arguments, tools;
  arguments.Append(core.solid);
  tools.Append(attached);
  // Where they cannot be stitched: the core's end face and the hub's face
  // on it lie in one plane and share the bore's edges; nothing else of the
  // two meets. Glued, the boolean only splits that plane instead of
  // intersecting every pair of faces, at a third of the cost.
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(arguments);
  fuse.SetTools(tools);
  fuse.SetGlue(BOPAlgo_GlueShift);
  fuse.Build();
  if (!fuse.IsDone() || fuse.HasErrors()) return std::nullopt;
  core.faceFeatures = Carried(fuse, core.faceFeatures, false, TopAbs_FACE, s.baseFeature);
  core.solid = fuse.Shape();
  return core;
}

// The section's solid joined to its core without a boolean on the toothed
// outline: the rim (the outline alone) is swept as the section is, along a
// helix where it is twisted, the core straight, and the two are stitched
// back along the core's circle by giving each end face the rim's outline
// and the core's inner edges; the core's faces on its circle go. The core
// is the section's own once a feature has changed it; otherwise it is made
// here with its holes and what is attached. Nothing when the section is not
// so split (a hub reaching the teeth).
std::optional<TopoDS_Shape> JoinThroughCore(const Feature& f, const SectionBody& s, const OutlineMiddle& middle,
                                            BRepBuilderAPI_ModifyShape& move, const ShapeTags& edges,
                                            const TopoDS_Shape& attached, const ShapeTags& attachedFeatures,
                                            ShapeTags& faceFeatures, TopoDS_Shape* distinct) {
  const gp_Dir n = s.plane.Direction();
  std::optional<SectionCore> made;
  if (!s.core) {
    // The core's split measured on the section where it lies, as the
    // outline's middle was.
    TopoDS_Shape rim;
    OutlineMiddle unmoved = middle;
    unmoved.centre = s.outlineMiddle;
    unmoved.outer = s.middleOf;
    made = CoreOfSection(s, unmoved, attached, attached, attachedFeatures, rim);
    if (!made) return std::nullopt;
  }
  const SectionCore& core = s.core ? *s.core : *made;
  const std::optional<TopoDS_Face> face = OnePlanarFace(move.Shape());
  if (!face) return std::nullopt;
  const TopoDS_Wire outer = OuterWireOf(*face, middle.outer);
  const TopoDS_Face rimFace = OnSurfaceOf(*face, {outer});
  BRep_Builder builder;
  const gp_Pln plane(BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(outer, TopAbs_EDGE).Current()))), n);
  const gp_Vec length = gp_Vec(n) * (s.hi - s.lo);
  const gp_Pln ends[2] = {plane, plane.Translated(length)};

  // The rim, its faces tagged with the features of the edges they were
  // swept from, and its ends as its solid has them, facing out.
  std::optional<BRepPrimAPI_MakePrism> prism;
  TopoDS_Shape rimSolid;
  ShapeTags rimFaces;
  std::array<TopoDS_Face, 2> rimEnds;
  std::optional<TwistedOutline> swept;
  if (s.twist) {
    swept = TwistedNotchedOutline(s, true);
    if (swept) {
      rimSolid = swept->solid;
      rimFaces = swept->faces;
    } else {
      rimSolid = TwistedSweep(f.Name(), {outer}, *s.twist, edges, s.baseFeature, rimFaces);
    }
    const auto found = EndsOn(rimSolid, ends);
    if (!found) return std::nullopt;
    rimEnds = *found;
  } else {
    prism.emplace(rimFace, length);
    rimSolid = prism->Shape();
    rimFaces = Carried(*prism, edges, true, TopAbs_FACE, s.baseFeature);
    const TopoDS_Shape first = prism->FirstShape(), last = prism->LastShape();
    for (TopExp_Explorer e(rimSolid, TopAbs_FACE); e.More(); e.Next()) {
      if (e.Current().IsSame(first)) rimEnds[0] = TopoDS::Face(e.Current());
      if (e.Current().IsSame(last)) rimEnds[1] = TopoDS::Face(e.Current());
    }
  }
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  ShapeTags joined;
  for (TopExp_Explorer e(rimSolid, TopAbs_FACE); e.More(); e.Next()) {
    if (e.Current().IsSame(rimEnds[0]) || e.Current().IsSame(rimEnds[1])) continue;
    builder.Add(shell, e.Current());
    const int* tag = rimFaces.Seek(e.Current());
    joined.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
  }
  int endsFound[2] = {0, 0};
  std::array<TopoDS_Face, 2> mergedEnds;
  // Every face but the rim's sides, which the notch places stand for.
  TopoDS_Compound notRim;
  builder.MakeCompound(notRim);
  for (TopExp_Explorer e(core.solid, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face coreFace = TopoDS::Face(e.Current());
    const int* tag = core.faceFeatures.Seek(coreFace);
    if (tag != nullptr && *tag == kCoreCircle) continue;
    int end = -1;
    for (int k = 0; k < 2; ++k)
      if (OnPlaneWithCircle(coreFace, ends[k], core.axis, core.radius)) end = k;
    if (end < 0) {
      builder.Add(shell, coreFace);
      builder.Add(notRim, coreFace);
      joined.Bind(coreFace, tag != nullptr ? *tag : s.baseFeature);
      continue;
    }
    if (++endsFound[end] > 1) return std::nullopt;
    // The rim's end with the core end's inner edges, turned to the rim's
    // surface where the two surfaces face apart.
    const TopoDS_Face& rimEnd = rimEnds[end];
    const auto inner = InnerWiresOfCore(coreFace, rimEnd, core.axis, core.radius);
    if (!inner) return std::nullopt;
    TopoDS_Face merged = TopoDS::Face(rimEnd.Oriented(TopAbs_FORWARD).EmptyCopied());
    for (const TopoDS_Wire& w : WiresOf(rimEnd)) builder.Add(merged, w);
    for (const TopoDS_Shape& w : *inner) builder.Add(merged, w);
    merged.Orientation(rimEnd.Orientation());
    builder.Add(shell, merged);
    joined.Bind(merged, s.baseFeature);
    mergedEnds[end] = merged;
  }
  if (endsFound[0] != 1 || endsFound[1] != 1) return std::nullopt;
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  faceFeatures = joined;
  if (distinct != nullptr && (swept || (prism && HoldsNotchedOutline(s)))) {
    const TopoDS_Shape places =
        swept ? TwistedPlaces(*s.notchPlaces, *swept, mergedEnds) : NotchedPrismPlaces(*s.notchPlaces, move, *prism, mergedEnds);
    if (!places.IsNull()) {
      for (TopoDS_Iterator p(places); p.More(); p.Next()) builder.Add(notRim, p.Value());
      *distinct = notRim;
    }
  }
  return TopoDS_Shape(solid);
}

}  // namespace rovindel::cad::evaluation
