// Sweeps along a helix or guide curves, the twisted section's solid, and
// lofts.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopTools_MapOfShape.hxx>
#include <BOPAlgo_Builder.hxx>
#include <BOPAlgo_PaveFiller.hxx>
#include <BOPDS_DS.hxx>
#include <BOPDS_Iterator.hxx>
#include <BOPDS_Tools.hxx>
#include <TopTools_DataMapOfShapeReal.hxx>
#include <BOPTools_AlgoTools3D.hxx>
#include <IntTools_Context.hxx>
#include <OSD_Parallel.hxx>
#include <Precision.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "platform/cad/axis_reach.h"
#include "platform/cad/closed_pipe.h"
#include "platform/cad/curve_kernel.h"
#include "platform/cad/document.h"
#include "platform/cad/guided_sweep.h"
#include "platform/cad/pole_boxes.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_evaluation_internal.h"
#include "platform/cad/surface_projectors.h"

namespace rovindel::cad::evaluation {

namespace {

TopoDS_Edge HelixEdge(const HelixTwist& h) {
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(h.frame, h.radius);
  const double sweep = 2 * std::numbers::pi * h.turns * (h.clockwise ? -1 : 1);
  const gp_Dir2d dir(sweep, h.height);
  Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(h.startAngle, 0), dir);
  TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(line, cylinder, 0, std::hypot(sweep, h.height)).Edge();
  BRepLib::BuildCurves3d(edge);
  return edge;
}

}  // namespace

HelixPath::HelixPath(const HelixTwist& h)
    : spine(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(h.frame.Location(),
                                                            h.frame.Location().Translated(gp_Vec(h.frame.Direction()) *
                                                                                          h.height))
                                        .Edge())),
      helix(BRepBuilderAPI_MakeWire(HelixEdge(h)).Wire()) {}

std::unique_ptr<BRepOffsetAPI_MakePipeShell> HelixPath::Pipe() const {
  auto pipe = std::make_unique<BRepOffsetAPI_MakePipeShell>(spine);
  pipe->SetMode(helix, Standard_False);
  return pipe;
}

// A solid whose volume came out negative is turned inside out.
TopoDS_Shape Outward(const TopoDS_Shape& solid) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(solid, props);
  return props.Mass() < 0 ? solid.Reversed() : solid;
}

namespace {

TopoDS_Shape OutwardFromStart(const TopoDS_Shape& solid, const HelixTwist& h);

}  // namespace

TopoDS_Shape TwistedSweep(const std::string& feature, const std::vector<TopoDS_Wire>& wires, const HelixTwist& h,
                          const ShapeTags& edges, int ends, ShapeTags& faces) {
  const HelixPath path(h);
  std::vector<TopoDS_Shape> solids;
  faces.Clear();
  for (const TopoDS_Wire& w : wires) {
    const std::unique_ptr<BRepOffsetAPI_MakePipeShell> piped = path.Pipe();
    BRepOffsetAPI_MakePipeShell& pipe = *piped;
    pipe.Add(w);
    pipe.Build();
    if (!pipe.IsDone()) FailFeature(feature, "the sweep along the helix failed");
    const std::optional<TopoDS_Solid> closed = ClosedPipe(pipe);
    if (!closed && !pipe.MakeSolid()) FailFeature(feature, "the sweep along the helix failed");
    solids.push_back(OutwardFromStart(closed ? TopoDS_Shape(*closed) : pipe.Shape(), h));
    const ShapeTags swept = Carried(pipe, edges, true, TopAbs_FACE, ends);
    for (ShapeTags::Iterator it(swept); it.More(); it.Next()) faces.Bind(it.Key(), it.Value());
  }
  if (solids.size() == 1) return solids.front();
  // The largest is the outline; the rest are holes in it.
  auto volume = [](const TopoDS_Shape& s) {
    GProp_GProps p;
    BRepGProp::VolumeProperties(s, p);
    return p.Mass();
  };
  std::sort(solids.begin(), solids.end(), [&](const auto& a, const auto& b) { return volume(a) > volume(b); });
  TopTools_ListOfShape holes;
  for (size_t i = 1; i < solids.size(); ++i) holes.Append(solids[i]);
  return Boolean(feature, true, solids.front(), holes, Tagging{faces, TopAbs_FACE, ends});
}

namespace {

// A helical sweep's solid turned so that it faces outward. The sweep leaves
// its start face the way the helix's screw motion carries it, so that face
// faces outward when its normal runs against that motion: one planar face
// weighed where measuring the solid's volume weighs every curved face.
TopoDS_Shape OutwardFromStart(const TopoDS_Shape& solid, const HelixTwist& h) {
  const gp_Dir d = h.frame.Direction();
  std::optional<std::pair<double, TopoDS_Face>> start;
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (BRepAdaptor_Surface(face).GetType() != GeomAbs_Plane) continue;
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    const double along = gp_Vec(h.frame.Location(), props.CentreOfMass()).Dot(gp_Vec(d));
    if (!start || along < start->first) start = std::pair{along, face};
  }
  if (!start) return Outward(solid);
  GProp_GProps props;
  BRepGProp::SurfaceProperties(start->second, props);
  const gp_Vec fromAxis(h.frame.Location(), props.CentreOfMass());
  const double turn = h.clockwise ? -1 : 1;
  const gp_Vec motion = gp_Vec(d).Crossed(fromAxis) * turn + gp_Vec(d) * (h.height / h.turns / (2 * std::numbers::pi));
  gp_Vec normal(BRepAdaptor_Surface(start->second).Plane().Axis().Direction());
  if (start->second.Orientation() == TopAbs_REVERSED) normal.Reverse();
  const double facing = normal.Dot(motion) / motion.Magnitude();
  if (std::abs(facing) < 1e-6) return Outward(solid);
  return facing < 0 ? solid : solid.Reversed();
}

// The pieces are sewn within this (mm), so copies of a swept tool nearer
// each other than it may touch.
constexpr double kSewingTolerance = 1e-4;

// A profile drawn in a plane through the helix's axis swept along the whole
// helix gives faces wrapped turn after turn about the axis, whose boxes meet
// every other such face: each boolean then intersects every pair of them (a
// worm's second start against the first, its ends against every turn). Swept
// over a short piece of the helix and screwed on piece by piece, the same
// solid has faces each of a short arc, which the boolean's boxes keep apart,
// and one sweep serves every piece, since the sweep is the helix's own screw
// motion. Nothing when the pieces cannot be sewn into one closed solid.
std::optional<TopoDS_Shape> ScrewedSweep(const TopoDS_Wire& wire, const HelixTwist& h) {
  constexpr double kTurnsPerPiece = 0.5;
  const int pieces = static_cast<int>(std::ceil(h.turns / kTurnsPerPiece - 1e-9));
  if (pieces < 2) return std::nullopt;
  HelixTwist piece = h;
  piece.turns = h.turns / pieces;
  piece.height = h.height / pieces;
  const gp_Pnt base = h.frame.Location();
  const TopoDS_Wire spine = BRepBuilderAPI_MakeWire(
      BRepBuilderAPI_MakeEdge(base, base.Translated(gp_Vec(h.frame.Direction()) * piece.height)).Edge());
  BRepOffsetAPI_MakePipeShell pipe(spine);
  pipe.SetMode(BRepBuilderAPI_MakeWire(HelixEdge(piece)).Wire(), Standard_False);
  pipe.Add(wire);
  pipe.Build();
  if (!pipe.IsDone()) return std::nullopt;
  const std::optional<TopoDS_Solid> closed = ClosedPipe(pipe);
  if (!closed) return std::nullopt;
  BRep_Builder builder;
  // The ends are the planar faces; the lower one starts the helix.
  std::vector<std::pair<double, TopoDS_Shape>> ends;
  TopoDS_Compound sides;
  builder.MakeCompound(sides);
  for (TopExp_Explorer e(*closed, TopAbs_FACE); e.More(); e.Next()) {
    if (BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType() != GeomAbs_Plane) {
      builder.Add(sides, e.Current());
      continue;
    }
    GProp_GProps props;
    BRepGProp::SurfaceProperties(e.Current(), props);
    ends.emplace_back(gp_Vec(base, props.CentreOfMass()).Dot(gp_Vec(h.frame.Direction())), e.Current());
  }
  if (ends.size() != 2) return std::nullopt;
  if (ends[0].first > ends[1].first) std::swap(ends[0], ends[1]);
  const double turn = 2 * std::numbers::pi * piece.turns * (h.clockwise ? -1 : 1);
  BRepBuilderAPI_Sewing sewing(kSewingTolerance, Standard_True, Standard_False, Standard_False);
  sewing.Add(ends[0].second);
  for (int i = 0; i < pieces; ++i) {
    gp_Trsf rotate, lift;
    rotate.SetRotation(h.frame.Axis(), i * turn);
    lift.SetTranslation(gp_Vec(h.frame.Direction()) * (i * piece.height));
    const gp_Trsf screw = lift * rotate;
    sewing.Add(BRepBuilderAPI_Transform(sides, screw, Standard_True).Shape());
    if (i == pieces - 1) sewing.Add(BRepBuilderAPI_Transform(ends[1].second, screw, Standard_True).Shape());
  }
  sewing.Perform();
  if (sewing.NbFreeEdges() != 0 || sewing.NbMultipleEdges() != 0) return std::nullopt;
  TopExp_Explorer shell(sewing.SewedShape(), TopAbs_SHELL);
  if (!shell.More()) return std::nullopt;
  BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(shell.Current()));
  if (!solid.IsDone()) return std::nullopt;
  return OutwardFromStart(solid.Solid(), h);
}

// A ring whose outline is one circle about the helix's axis, as an internal
// gear's rim is: the circle turns into itself, so its face is the exact
// cylinder, only the other wires are swept, and the solid is sewn from the
// faces with no boolean. Nothing when the outline is not such a circle.
std::optional<TopoDS_Shape> TwistedRing(const std::vector<TopoDS_Wire>& wires, const HelixTwist& h,
                                        const ShapeTags& edges, int ends, ShapeTags& faces) {
  if (wires.size() < 2) return std::nullopt;
  auto diagonal = [](const TopoDS_Wire& w) {
    Bnd_Box box;
    BRepBndLib::Add(w, box);
    return box.SquareExtent();
  };
  const auto outer = std::max_element(wires.begin(), wires.end(),
                                      [&](const auto& a, const auto& b) { return diagonal(a) < diagonal(b); });
  TopExp_Explorer onlyEdge(*outer, TopAbs_EDGE);
  const TopoDS_Edge circle = TopoDS::Edge(onlyEdge.Current());
  onlyEdge.Next();
  if (onlyEdge.More()) return std::nullopt;
  const BRepAdaptor_Curve curve(circle);
  const gp_Lin axis(h.frame.Axis());
  if (curve.GetType() != GeomAbs_Circle || axis.Distance(curve.Circle().Location()) > kExtentTolerance ||
      !curve.Circle().Axis().IsParallel(h.frame.Axis(), 1e-12))
    return std::nullopt;

  const gp_Vec rise = gp_Vec(h.frame.Direction()) * h.height;
  const gp_Pnt base = h.frame.Location();
  BRepBuilderAPI_Sewing sewing(1e-6);
  ShapeTags made;
  std::vector<TopoDS_Wire> bottomHoles, topHoles;
  const HelixPath path(h);
  for (auto w = wires.begin(); w != wires.end(); ++w) {
    if (w == outer) continue;
    const std::unique_ptr<BRepOffsetAPI_MakePipeShell> piped = path.Pipe();
    BRepOffsetAPI_MakePipeShell& pipe = *piped;
    pipe.Add(*w);
    pipe.Build();
    if (!pipe.IsDone()) return std::nullopt;
    // The faces go to the sewing in the sweep's own order: the map's order
    // follows where each face lies in memory, and the sewing's shell takes
    // its faces in the order they came, which a saved part would show.
    const ShapeTags swept = Carried(pipe, edges, true, TopAbs_FACE, ends);
    for (TopExp_Explorer e(pipe.Shape(), TopAbs_FACE); e.More(); e.Next())
      if (made.Bind(e.Current(), *swept.Seek(e.Current()))) sewing.Add(e.Current());
    bottomHoles.push_back(TopoDS::Wire(pipe.FirstShape()));
    topHoles.push_back(TopoDS::Wire(pipe.LastShape()));
  }
  BRepPrimAPI_MakePrism rim(circle, rise);
  const int* rimTag = edges.Seek(circle);
  for (TopExp_Explorer e(rim.Shape(), TopAbs_FACE); e.More(); e.Next()) {
    made.Bind(e.Current(), rimTag != nullptr ? *rimTag : ends);
    sewing.Add(e.Current());
  }
  auto end = [&](const TopoDS_Shape& edge, const std::vector<TopoDS_Wire>& holes, const gp_Pnt& at) {
    BRepBuilderAPI_MakeFace face(gp_Pln(at, h.frame.Direction()), BRepBuilderAPI_MakeWire(TopoDS::Edge(edge)).Wire());
    for (const TopoDS_Wire& hole : holes) face.Add(hole);
    ShapeFix_Face fix(face.Face());
    fix.FixOrientation();
    fix.Perform();
    made.Bind(fix.Face(), ends);
    sewing.Add(fix.Face());
  };
  end(rim.FirstShape(), bottomHoles, base);
  end(rim.LastShape(), topHoles, base.Translated(rise));
  sewing.Perform();
  TopExp_Explorer shell(sewing.SewedShape(), TopAbs_SHELL);
  if (!shell.More()) return std::nullopt;
  BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(shell.Current()));
  if (!solid.IsDone()) return std::nullopt;
  faces.Clear();
  for (ShapeTags::Iterator it(made); it.More(); it.Next())
    faces.Bind(sewing.IsModified(it.Key()) ? sewing.Modified(it.Key()) : it.Key(), it.Value());
  return Outward(solid.Solid());
}

std::vector<TopoDS_Wire> OuterAndInnerWires(const TopoDS_Shape& faces) {
  std::vector<TopoDS_Wire> wires;
  for (TopExp_Explorer e(faces, TopAbs_WIRE); e.More(); e.Next()) wires.push_back(TopoDS::Wire(e.Current()));
  return wires;
}

}  // namespace

// The section's solid, its faces tagged with the features of the edges they
// were swept from and its ends with the section's base feature.
double SweepStart(const SectionBody& s) {
  if (!s.twist) return s.lo;
  // The helix's start along the body's normal.
  const gp_Vec n(s.plane.Direction());
  const double level = gp_Vec(s.plane.Location().XYZ()).Dot(gp_Vec(s.twist->frame.Direction()));
  const double start = gp_Vec(s.twist->frame.Location().XYZ()).Dot(gp_Vec(s.twist->frame.Direction()));
  return (start - level) / n.Dot(gp_Vec(s.twist->frame.Direction()));
}

TopoDS_Shape SectionSolid(const Feature& f, const SectionBody& s, ShapeTags& faceFeatures, TopoDS_Shape* distinct) {
  if (std::optional<TwistedOutline> swept = TwistedNotchedOutline(s, false)) {
    faceFeatures = swept->faces;
    if (distinct != nullptr) *distinct = TwistedPlaces(*s.notchPlaces, *swept, swept->ends);
    return swept->solid;
  }
  const gp_Vec n(s.plane.Direction());
  gp_Trsf shift;
  shift.SetTranslation(n * SweepStart(s));
  BRepBuilderAPI_Transform move(s.faces, shift, Standard_True);
  const ShapeTags edges = Carried(move, s.edgeFeatures, false, TopAbs_EDGE, s.baseFeature);
  if (s.twist) {
    const std::vector<TopoDS_Wire> wires = OuterAndInnerWires(move.Shape());
    if (auto ring = TwistedRing(wires, *s.twist, edges, s.baseFeature, faceFeatures)) return *ring;
    return TwistedSweep(f.Name(), wires, *s.twist, edges, s.baseFeature, faceFeatures);
  }
  // The section's edges carry no curves on its plane, which the sweep would
  // find by projecting each edge onto the plane at every question, several
  // times an edge: each is projected once and kept.
  for (TopExp_Explorer face(move.Shape(), TopAbs_FACE); face.More(); face.Next())
    for (TopExp_Explorer e(face.Current(), TopAbs_EDGE); e.More(); e.Next())
      BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(e.Current()), TopoDS::Face(face.Current()));
  BRepPrimAPI_MakePrism prism(move.Shape(), n * (s.hi - s.lo));
  faceFeatures = Carried(prism, edges, true, TopAbs_FACE, s.baseFeature);
  if (distinct != nullptr && HoldsNotchedOutline(s)) *distinct = NotchedPrismPlaces(*s.notchPlaces, move, prism);
  return prism.Shape();
}

// A ruled loft through the sections; a sketch of one point and no
// segments is a vertex, allowed at either end.
void Evaluator::Loft(const Feature& f, Stage& stage) {
  Body& body = stage.body;
  if (body.Empty()) FailFeature(f, "there is no body to cut");
  const std::vector<Entity*> profiles = f.ReferencesOf("profile");
  if (profiles.size() < 2) FailFeature(f, "it has fewer than two profiles");
  struct Section {
    TopoDS_Wire wire;  // null for a point
    gp_Pnt tip;
  };
  std::vector<Section> sections;
  size_t wires = 0;
  for (size_t i = 0; i < profiles.size(); ++i) {
    const auto* sketchFeature = dynamic_cast<const Feature*>(profiles[i]);
    const Sketch* sketch = sketchFeature != nullptr ? sketchFeature->GetSpecificFeature() : nullptr;
    if (sketch == nullptr) FailFeature(f, "a profile is not a sketch");
    bool drawn = false;
    for (const auto& s : sketch->Segments()) drawn = drawn || !s->ConstructionGeometry();
    if (drawn) {
      const std::vector<TopoDS_Wire> loops = ProfileBuilder(f, *sketch, nullptr).Wires();
      if (loops.size() != 1) FailFeature(f, "a profile has more than one closed loop");
      sections.push_back({loops.front(), {}});
      ++wires;
      continue;
    }
    if (sketch->Points().size() != 1 || (i != 0 && i + 1 != profiles.size()))
      FailFeature(f, "a section between the ends is neither a closed loop nor may it be a point");
    sections.push_back({{}, ToPoint(sketch->Points().front()->ModelPosition())});
  }
  if (wires == 0) FailFeature(f, "it has no closed profile");
  TopoDS_Shape tool;
  if (sections.size() == 2 && wires == 1) {
    const Section& profile = sections[0].wire.IsNull() ? sections[1] : sections[0];
    const Section& point = sections[0].wire.IsNull() ? sections[0] : sections[1];
    tool = ConeToTip(f, profile.wire, point.tip, SolidOf(f, body));
  }
  if (tool.IsNull()) {
    BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True);
    loft.CheckCompatibility(Standard_False);
    for (const Section& section : sections) {
      if (section.wire.IsNull()) loft.AddVertex(BRepBuilderAPI_MakeVertex(section.tip).Vertex());
      else loft.AddWire(section.wire);
    }
    loft.Build();
    if (!loft.IsDone() || !HasKind(loft.Shape(), TopAbs_SOLID)) FailFeature(f, "the loft does not close");
    tool = Outward(loft.Shape());
  }
  stage.tool = FeatureTool{true, tool, {}, false};
  Combine(f, body, true, tool);
}

// The loft from a closed profile to a point is the cone of the profile
// from that point: exact ruled faces from each edge towards the tip. Every
// copy of a patterned cone meets the others at the tip, a point no boolean
// resolves quickly or reliably, so where the tip lies off the body the
// cone ends at a copy of the profile scaled about the tip to within half
// the tip's distance from the body: what the cut takes away is exactly the
// whole cone's. Null where the body reaches the tip.
TopoDS_Shape Evaluator::ConeToTip(const Feature& f, const TopoDS_Wire& profile, const gp_Pnt& tip,
                                  const TopoDS_Shape& solid) {
  BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(tip).Vertex(), solid);
  if (!distance.IsDone() || !(distance.Value() > 1e3 * kExtentTolerance)) return {};
  Bnd_Box box;
  BRepBndLib::Add(profile, box);
  double x[2], y[2], z[2];
  box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
  double reach = 0;
  for (const double cx : x)
    for (const double cy : y)
      for (const double cz : z) reach = std::max(reach, tip.Distance(gp_Pnt(cx, cy, cz)));
  if (!(reach > 0)) return {};
  gp_Trsf towardsTip;
  towardsTip.SetScale(tip, std::min(0.5, distance.Value() / 2 / reach));
  const TopoDS_Wire inner = TopoDS::Wire(BRepBuilderAPI_Transform(profile, towardsTip, Standard_True).Shape());
  BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True);
  loft.CheckCompatibility(Standard_False);
  loft.AddWire(profile);
  loft.AddWire(inner);
  loft.Build();
  if (!loft.IsDone() || !HasKind(loft.Shape(), TopAbs_SOLID)) FailFeature(f, "the loft does not close");
  return Outward(loft.Shape());
}

HelixTwist Evaluator::TwistOf(const Feature& f, const Feature& helix) {
  const auto* circleSketch = dynamic_cast<const Feature*>(helix.Reference("profile"));
  const SketchSegment* circle = nullptr;
  if (circleSketch != nullptr && circleSketch->GetSpecificFeature() != nullptr)
    for (const auto& s : circleSketch->GetSpecificFeature()->Segments())
      if (s->Type() == SegmentType::Circle) circle = s.get();
  if (circle == nullptr) FailFeature(f, "its helix has no circle");
  if (helix.OptionsOf<HelixOptions>().tapered) FailFeature(f, "sweeps along a tapered helix are not evaluated");
  const Frame& fr = circleSketch->GetSpecificFeature()->GetFrame();
  HelixTwist h;
  h.frame = gp_Ax3(ToPoint(circle->centre->ModelPosition()), ToDir(fr.n), ToDir(fr.u));
  h.radius = circle->Radius() * kMm;
  h.turns = helix.Parameter("Revolutions");
  h.height = helix.Parameter("Pitch") * h.turns * kMm;
  h.startAngle = helix.Parameter("StartAngle");
  h.clockwise = helix.OptionsOf<HelixOptions>().clockwise;
  if (!(h.radius > 0) || !(h.height > 0)) FailFeature(f, "its helix is degenerate");
  return h;
}

// The helix cut to the body's length.
HelixTwist Evaluator::TrimmedTo(const SectionBody& s, HelixTwist h) {
  h.turns *= (s.hi - s.lo) / h.height;
  h.height = s.hi - s.lo;
  return h;
}

// A cut along guide curves: the curves that pierce the profile's points
// carry it (guided_sweep.h).
void Evaluator::GuidedSweep(const Feature& f, Stage& stage) {
  const Sketch& sketch = ProfileSketch(f);
  Body& body = stage.body;
  if (body.Empty()) FailFeature(f, "there is no body to cut");
  const std::vector<TopoDS_Wire> loops = ProfileBuilder(f, sketch, nullptr).Wires();
  if (loops.size() != 1) FailFeature(f, "its profile is not one closed loop");
  std::vector<SweepGuide> guides;
  for (const Relation& r : sketch.Relations()) {
    if (r.type != "sgATPIERCE" || r.entities.size() != 2) continue;
    const auto* point = dynamic_cast<const SketchPoint*>(r.entities[0]);
    const auto* curve = dynamic_cast<const Feature*>(r.entities[1]);
    if (point == nullptr) {
      point = dynamic_cast<const SketchPoint*>(r.entities[1]);
      curve = dynamic_cast<const Feature*>(r.entities[0]);
    }
    if (point == nullptr || curve == nullptr || curve->IsSuppressed()) continue;
    guides.push_back({ToPoint(point->ModelPosition()), InterpolatedCurve(curve->curvePoints, kMm)});
  }
  const Frame& fr = sketch.GetFrame();
  std::string why;
  const TopoDS_Shape solid =
      GuidedSweepSolid(loops.front(), gp_Ax3(ToPoint(fr.origin), ToDir(fr.n), ToDir(fr.u)), guides, why);
  if (solid.IsNull()) FailFeature(f, why);
  stage.tool = FeatureTool{true, solid, {}, false};
  Combine(f, body, true, solid);
}

// Whether the copies a pattern turns a helical sweep's tool into keep clear
// of each other and of the tool. A profile in a plane through the helix's
// axis, clear of the axis, is swept by the helix's screw motion, so every
// half plane about the axis holds it once a lead; a copy turned by a about
// the axis holds it a/2pi of a lead further along. Two tools keep apart
// where that shift, taken round the lead, leaves a gap longer than the
// profile reaches along the axis.
bool Evaluator::ScrewedCopiesApart(const Feature& sweep, const std::vector<gp_Trsf>& placements) {
  if (sweep.Type() != FeatureType::CutSweep || sweep.OptionsOf<SweepOptions>().guided.value_or(false)) return false;
  const auto* path = dynamic_cast<const Feature*>(sweep.Reference("path"));
  if (path == nullptr || path->Type() != FeatureType::Helix) return false;
  const HelixTwist h = TwistOf(sweep, *path);
  const Sketch& sketch = ProfileSketch(sweep);
  const gp_Pln plane(gp_Ax3(ToPoint(sketch.GetFrame().origin), ToDir(sketch.GetFrame().n), ToDir(sketch.GetFrame().u)));
  const gp_Ax1 axis = h.frame.Axis();
  if (!plane.Axis().Direction().IsNormal(axis.Direction(), 1e-9) ||
      plane.Distance(axis.Location()) > kExtentTolerance)
    return false;
  const std::vector<TopoDS_Wire> wires = ProfileBuilder(sweep, sketch, nullptr).Wires();
  if (wires.size() != 1) return false;
  // The profile in the helix's frame: its reach along the axis, and clear
  // of the axis where its box is.
  gp_Trsf toFrame;
  toFrame.SetTransformation(h.frame);
  Bnd_Box box;
  BRepBndLib::AddOptimal(Moved(wires.front(), toFrame), box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  if (!(x0 > 0 || x1 < 0 || y0 > 0 || y1 < 0)) return false;
  const double reach = z1 - z0, lead = h.height / h.turns;

  // Each tool's turn about the axis from the seed's, the seed's first.
  const gp_Pnt on = axis.Location(), further = on.Translated(gp_Vec(axis.Direction()));
  const gp_Pnt off = on.Translated(gp_Vec(h.frame.XDirection()));
  std::vector<double> turns{0};
  for (const gp_Trsf& t : placements) {
    if (t.IsNegative() || std::abs(t.ScaleFactor() - 1) > 1e-12 || on.Transformed(t).Distance(on) > kExtentTolerance ||
        further.Transformed(t).Distance(further) > kExtentTolerance)
      return false;
    const gp_Vec to(on, off.Transformed(t));
    turns.push_back(std::atan2(to.Dot(gp_Vec(h.frame.YDirection())), to.Dot(gp_Vec(h.frame.XDirection()))));
  }
  for (size_t i = 0; i < turns.size(); ++i)
    for (size_t j = i + 1; j < turns.size(); ++j) {
      const double shift = lead * std::abs(std::remainder((turns[j] - turns[i]) / (2 * std::numbers::pi), 1.0));
      if (!(shift > reach + kSewingTolerance)) return false;
    }
  return true;
}

namespace {

// How far inside a cylinder a face must lie to be taken as clear of it (mm).
constexpr double kInsideCylinder = 1e-3;

// The radius of a face on a cylinder about the axis; nothing for any other.
std::optional<double> CylinderRadiusAbout(const TopoDS_Face& face, const gp_Ax1& axis) {
  const BRepAdaptor_Surface surface(face, Standard_False);
  if (surface.GetType() != GeomAbs_Cylinder) return std::nullopt;
  const gp_Ax1 own = surface.Cylinder().Axis();
  if (!own.IsParallel(axis, 1e-9) || gp_Lin(axis).Distance(own.Location()) > kExtentTolerance) return std::nullopt;
  return surface.Cylinder().Radius();
}

// How far from the axis a face on a spline surface reaches at the most;
// nothing for any other face.
std::optional<double> ReachFromAxis(const TopoDS_Face& face, const gp_Ax1& axis) {
  if (BRepAdaptor_Surface(face, Standard_False).GetType() != GeomAbs_BSplineSurface) return std::nullopt;
  return FarthestFromAxis(face, axis);
}

// The kernel's intersection of the shapes of a split, less the pairs that
// `apart` shows cannot meet. The kernel weighs pairs by their boxes alone:
// a helical strip deep in a thread's root, well inside the blank's
// cylinder, sits inside that cylinder's box, and each such pair costs a
// face/face intersection, the dearest the split makes, to find nothing.
class PairsApartFiller : public ProjectorsAheadFiller {
 public:
  explicit PairsApartFiller(std::function<bool(const TopoDS_Shape&, const TopoDS_Shape&)> apart)
      : apart_(std::move(apart)) {}

 protected:
  void Init(const Message_ProgressRange& range) override {
    ProjectorsAheadFiller::Init(range);
    if (HasErrors() || myIterator == nullptr) return;
    BOPDS_VectorOfVectorOfPair& lists = myIterator->*(&Lists::myLists);
    for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE}) {
      BOPDS_VectorOfPair& pairs = lists(BOPDS_Tools::TypeToInteger(type, TopAbs_FACE));
      BOPDS_VectorOfPair kept(pairs.Length() > 0 ? pairs.Length() : 1);
      for (BOPDS_VectorOfPair::Iterator it(pairs); it.More(); it.Next()) {
        Standard_Integer i, j;
        it.Value().Indices(i, j);
        if (!apart_(myDS->Shape(i), myDS->Shape(j))) kept.Append(it.Value());
      }
      pairs = kept;
    }
  }

 private:
  // The iterator keeps its lists of pairs to itself; a class derived from
  // it may name them, for the filler to weed them before it intersects.
  struct Lists : BOPDS_Iterator {
    using BOPDS_Iterator::myLists;
  };

  std::function<bool(const TopoDS_Shape&, const TopoDS_Shape&)> apart_;
};

// A context of the kernel's for each thread that asks, made at its first
// asking; the thread that makes this one takes `here`.
class ContextPerThread {
 public:
  explicit ContextPerThread(const Handle(IntTools_Context)& here) { contexts_[std::this_thread::get_id()] = here; }

  const Handle(IntTools_Context)& Here() {
    const std::lock_guard<std::mutex> lock(mutex_);
    Handle(IntTools_Context)& context = contexts_[std::this_thread::get_id()];
    if (context.IsNull()) context = new IntTools_Context;
    return context;
  }

 private:
  std::mutex mutex_;
  std::map<std::thread::id, Handle(IntTools_Context)> contexts_;
};

// What a search made on a thread found (nothing where it found none), or
// what it threw, to be thrown where the search would have been made had
// they been made one after another.
template <typename T>
struct Found {
  std::optional<T> value;
  std::exception_ptr thrown;

  const std::optional<T>& Taken() const {
    if (thrown) std::rethrow_exception(thrown);
    return value;
  }
};

template <typename Search>
auto Find(const Search& search) {
  Found<typename decltype(search())::value_type> found;
  try {
    found.value = search();
  } catch (...) {
    found.thrown = std::current_exception();
  }
  return found;
}

// One tool of a screwed cut: the sweep moved into its place, and the
// feature its faces are the faces of.
struct ScrewedTool {
  TopoDS_Solid solid;
  gp_Trsf placement;
  int feature = 0;
};

// A face of the body a screwed cut meets, as the tools' faces are weighed
// against it.
struct MetFace {
  Bnd_Box box;
  std::optional<double> radius;  // of a cylinder about the axis
  std::optional<double> reach;   // from the axis
};

// How near the axis each face and edge of the split keeps, and how far
// from it each reaches, where that is known. An edge keeps within the
// reach and beyond the nearness of every face it bounds, the tools' faces
// left out for keeping beyond the body among them.
struct AxisBounds {
  TopTools_DataMapOfShapeReal nearest, reaches;

  void Near(const TopoDS_Shape& shape, double value) { Bound(nearest, shape, value, false); }
  void Reach(const TopoDS_Shape& shape, double value) { Bound(reaches, shape, value, true); }

  // Two shapes cannot meet where one keeps within a radius the other keeps
  // beyond: the thread's root and the blank's cylinder, the edges the
  // thread's top shares with its flanks and the blank's every face.
  bool Apart(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return Within(a, b) || Within(b, a); }

 private:
  static void Bound(TopTools_DataMapOfShapeReal& map, const TopoDS_Shape& shape, double value, bool least) {
    auto one = [&](const TopoDS_Shape& s) {
      double* was = map.ChangeSeek(s);
      if (was == nullptr) map.Bind(s, value);
      else *was = least ? std::min(*was, value) : std::max(*was, value);
    };
    one(shape);
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) one(e.Current());
  }

  bool Within(const TopoDS_Shape& near, const TopoDS_Shape& far) const {
    const double* r = reaches.Seek(near);
    const double* n = nearest.Seek(far);
    return r != nullptr && n != nullptr && *r < *n - kInsideCylinder / 2;
  }
};

// The body's faces the cut meets, weighed, with how near and far from the
// axis each keeps.
std::vector<MetFace> WeighMetFaces(const std::vector<TopoDS_Shape>& met, const gp_Ax1& axis, AxisBounds& bounds) {
  std::vector<MetFace> metFaces;
  for (const TopoDS_Shape& face : met) {
    const TopoDS_Face& f = TopoDS::Face(face);
    metFaces.push_back({LooseBox(f), CylinderRadiusAbout(f, axis), FarthestFromAxis(f, axis)});
    if (const std::optional<double> near = NearestToAxis(f, axis)) bounds.Near(face, *near);
    if (metFaces.back().reach) bounds.Reach(face, *metFaces.back().reach);
  }
  return metFaces;
}

// Only the tools' faces that may meet the body's, and those as faces: the
// solids the split would make of the pieces cost a fifth of it, and the
// faces of the thread's root, whose boxes meet the body's cylinder, lie
// wholly inside it, as those of the thread's top lie wholly outside every
// face of the body they come near. A face left out is its own only piece,
// as its edges meet none of the body's faces either. The faces are weighed
// by their poles' oriented boxes, as every cut's are. Every tool's faces go
// into one argument: the split does not meet the shapes of one argument
// with each other, and the tools keep apart, where as arguments of their
// own each tool's faces would be weighed against every other's, whose boxes
// interleave along the axis.
TopoDS_Compound ToolFacesMeeting(const std::vector<ScrewedTool>& tools, const std::vector<MetFace>& metFaces,
                                 const gp_Ax1& axis, AxisBounds& bounds) {
  BRep_Builder builder;
  TopoDS_Compound meeting;
  builder.MakeCompound(meeting);
  for (const ScrewedTool& tool : tools)
    for (TopExp_Explorer e(tool.solid, TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      const Bnd_Box box = LooseBox(face);
      const std::optional<double> reach = ReachFromAxis(face, axis);
      // The farthest reach of the body's faces it comes near and does not
      // keep inside, which it must keep beyond to be left out.
      std::optional<double> beyond;
      bool meets = false;
      for (const MetFace& m : metFaces) {
        if (box.IsOut(m.box) || (reach && m.radius && *reach < *m.radius - kInsideCylinder)) continue;
        if (!m.reach) {
          meets = true;
          break;
        }
        beyond = std::max(beyond.value_or(0.0), *m.reach);
      }
      if (meets || (beyond && !KeepsBeyond(face, axis, *beyond + kInsideCylinder))) {
        builder.Add(meeting, face);
        if (const std::optional<double> far = reach ? reach : FarthestFromAxis(face, axis)) bounds.Reach(face, *far);
      } else if (beyond) {
        bounds.Near(face, *beyond + kInsideCylinder);
      }
    }
  return meeting;
}

// The body's faces `met` split by the tools' faces `meeting`, leaving out
// the pairs `bounds` shows apart; false where the kernel fails.
bool SplitByTools(const std::vector<TopoDS_Shape>& met, const TopoDS_Compound& meeting, const AxisBounds& bounds,
                  BOPAlgo_Builder& split) {
  BRep_Builder builder;
  TopoDS_Compound metCompound;
  builder.MakeCompound(metCompound);
  for (const TopoDS_Shape& face : met) builder.Add(metCompound, face);
  PairsApartFiller filler([&](const TopoDS_Shape& a, const TopoDS_Shape& b) { return bounds.Apart(a, b); });
  TopTools_ListOfShape arguments;
  arguments.Append(metCompound);
  arguments.Append(meeting);
  filler.SetArguments(arguments);
  filler.SetUseOBB(Standard_True);
  filler.SetRunParallel(Standard_True);
  split.SetArguments(arguments);
  split.SetRunParallel(Standard_True);
  {
    const PolesForBoxes poles(arguments);
    filler.Perform();
    if (filler.HasErrors()) return false;
    split.PerformWithFiller(filler);
  }
  return !split.HasErrors();
}

// Every face a screwed cut splits, the tools' first, with the feature of
// each tool face.
struct ScrewedCutSplit {
  std::vector<TopoDS_Shape> faces;
  std::vector<int> toolFeatures;
  std::size_t toolFaces = 0;
};

ScrewedCutSplit FacesOfScrewedCut(const std::vector<ScrewedTool>& tools, const std::vector<TopoDS_Shape>& met) {
  ScrewedCutSplit split;
  for (const ScrewedTool& tool : tools)
    for (TopExp_Explorer e(tool.solid, TopAbs_FACE); e.More(); e.Next()) {
      split.faces.push_back(e.Current());
      split.toolFeatures.push_back(tool.feature);
    }
  split.toolFaces = split.faces.size();
  split.faces.insert(split.faces.end(), met.begin(), met.end());
  return split;
}

// Where each piece lies: a piece of the body in a tool or not as its point
// does in the screwed profile, moved back from the tool's place (the
// kernel's classifier casts rays through every curved face of the tool,
// and decides only what the profile leaves near its boundary); a piece of a
// tool against the blank. The pieces are weighed on threads, in the order
// of their faces, the tools' first.
std::vector<Found<TopAbs_State>> StatesOfPieces(const ScrewedCutSplit& split,
                                                const std::vector<Found<std::vector<TopoDS_Shape>>>& piecesOf,
                                                const std::vector<ScrewedTool>& tools,
                                                const std::optional<ScrewSweep>& screw, const TopoDS_Solid& blank,
                                                ContextPerThread& contexts) {
  struct Piece {
    const TopoDS_Shape* shape;
    bool ofTool;
  };
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < split.faces.size(); ++i)
    if (piecesOf[i].value)
      for (const TopoDS_Shape& piece : *piecesOf[i].value) pieces.push_back({&piece, i < split.toolFaces});
  std::vector<Found<TopAbs_State>> states(pieces.size());
  OSD_Parallel::For(0, static_cast<int>(pieces.size()), [&](int i) {
    const Handle(IntTools_Context)& context = contexts.Here();
    const TopoDS_Face& piece = TopoDS::Face(*pieces[i].shape);
    states[i] = Find([&]() -> std::optional<TopAbs_State> {
      if (pieces[i].ofTool) return StateOf(piece, blank, context);
      // IN where it lies in any tool, nothing where it cannot be told.
      bool inside = false;
      for (std::size_t k = 0; k < tools.size(); ++k) {
        std::optional<TopAbs_State> state;
        gp_Pnt point;
        gp_Pnt2d uv;
        if (screw && BOPTools_AlgoTools3D::PointInFace(piece, point, uv, context) == 0)
          state = screw->StateOf(point.Transformed(tools[k].placement.Inverted()));
        if (!state) state = StateOf(piece, tools[k].solid, context);
        if (!state || *state == TopAbs_ON) return std::nullopt;
        inside = inside || *state == TopAbs_IN;
      }
      return inside ? TopAbs_IN : TopAbs_OUT;
    });
  });
  return states;
}

// The faces a screwed cut leaves besides those it keeps, with every face's
// feature: the body's pieces outside every tool, then the tools' pieces
// inside the blank, facing out of what is left. The pieces are taken in the
// order, and with the failures, that finding them one after another would
// meet; nothing where a piece lies on another's surface or cannot be told.
struct ScrewedCutFaces {
  std::vector<TopoDS_Shape> made;
  ShapeTags tags;
};

std::optional<ScrewedCutFaces> PiecesLeft(int cutting, const ShapeTags& features, const std::vector<TopoDS_Shape>& kept,
                                   const ScrewedCutSplit& split,
                                   const std::vector<Found<std::vector<TopoDS_Shape>>>& piecesOf,
                                   const std::vector<Found<TopAbs_State>>& states) {
  TopTools_MapOfShape onTools;
  struct ToolPiece {
    TopoDS_Shape piece;
    int feature;
    std::size_t state;
  };
  std::vector<ToolPiece> toolPieces;
  std::size_t at = 0;
  for (std::size_t i = 0; i < split.toolFaces; ++i) {
    const std::optional<std::vector<TopoDS_Shape>>& of = piecesOf[i].Taken();
    if (!of) return std::nullopt;
    for (const TopoDS_Shape& piece : *of) {
      onTools.Add(piece);
      toolPieces.push_back({piece, split.toolFeatures[i], at++});
    }
  }
  ScrewedCutFaces left;
  for (const TopoDS_Shape& face : kept) {
    const int* tag = features.Seek(face);
    left.tags.Bind(face, tag != nullptr ? *tag : cutting);
  }
  for (std::size_t i = split.toolFaces; i < split.faces.size(); ++i) {
    const std::optional<std::vector<TopoDS_Shape>>& of = piecesOf[i].Taken();
    if (!of) return std::nullopt;
    const int* tag = features.Seek(split.faces[i]);
    for (const TopoDS_Shape& piece : *of) {
      if (onTools.Contains(piece)) return std::nullopt;
      const std::optional<TopAbs_State>& state = states[at++].Taken();
      if (!state) return std::nullopt;
      if (*state == TopAbs_IN) continue;
      left.made.push_back(piece);
      left.tags.Bind(piece, tag != nullptr ? *tag : cutting);
    }
  }
  for (const ToolPiece& p : toolPieces) {
    const std::optional<TopAbs_State>& state = states[p.state].Taken();
    if (!state || *state == TopAbs_ON) return std::nullopt;
    if (*state != TopAbs_IN) continue;
    left.made.push_back(p.piece.Reversed());
    left.tags.Bind(p.piece, p.feature);
  }
  return left;
}

// The solid the faces `kept` and `made` close; nothing where their edges do
// not pair off.
std::optional<TopoDS_Solid> ClosedByFaces(const std::vector<TopoDS_Shape>& kept, const std::vector<TopoDS_Shape>& made) {
  EdgePairing pairing;
  for (const TopoDS_Shape& face : made) pairing.Add(face);
  for (const TopoDS_Shape& face : kept) pairing.Add(face);
  if (!pairing.PairedOff()) return std::nullopt;
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopoDS_Shape& face : kept) builder.Add(shell, face);
  for (const TopoDS_Shape& face : made) builder.Add(shell, face);
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// The body cut by tools that keep apart from each other, each the sweep of
// `screw` moved by its placement: the faces `met` are split by the tools'
// faces and each piece kept as it lies outside every tool, the tools'
// pieces inside `blank` are added facing out of what is left, and the faces
// `kept` stay as they are. Those faces' features are in `features`; one
// it has none for is `cutting`'s.
// Nothing where a piece lies on another's surface or the pieces do not
// close the shell.
bool CutByScrewedTools(int cutting, Body& body, const ShapeTags& features, const std::vector<TopoDS_Shape>& kept,
                       const std::vector<TopoDS_Shape>& met, const std::vector<ScrewedTool>& tools,
                       const gp_Ax1& axis, const std::optional<ScrewSweep>& screw, const TopoDS_Solid& blank) {
  AxisBounds bounds;
  const std::vector<MetFace> metFaces = WeighMetFaces(met, axis, bounds);
  const TopoDS_Compound meeting = ToolFacesMeeting(tools, metFaces, axis, bounds);
  BOPAlgo_Builder split;
  if (!SplitByTools(met, meeting, bounds, split)) return false;
  // Each face's pieces, and where each piece lies, are found on threads,
  // each thread with a context of its own, since a context keeps what it
  // builds.
  const ScrewedCutSplit faces = FacesOfScrewedCut(tools, met);
  ContextPerThread contexts(split.Context());
  std::vector<Found<std::vector<TopoDS_Shape>>> piecesOf(faces.faces.size());
  OSD_Parallel::For(0, static_cast<int>(faces.faces.size()), [&](int i) {
    piecesOf[i] = Find([&] { return PiecesOf(faces.faces[i], split, contexts.Here()); });
  });
  const std::vector<Found<TopAbs_State>> states = StatesOfPieces(faces, piecesOf, tools, screw, blank, contexts);
  std::optional<ScrewedCutFaces> left = PiecesLeft(cutting, features, kept, faces, piecesOf, states);
  if (!left) return false;
  const std::optional<TopoDS_Solid> solid = ClosedByFaces(kept, left->made);
  if (!solid) return false;
  body.solid = *solid;
  body.faceFeatures = left->tags;
  return true;
}

// The blank's every face split by the one tool.
bool CutByScrewedTool(int feature, Body& body, const ScrewedTool& tool, const gp_Ax1& axis, const ScrewSweep& screw) {
  const std::optional<TopoDS_Solid> blank = OnlySolid(body.solid);
  if (!blank) return false;
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer e(*blank, TopAbs_FACE); e.More(); e.Next()) faces.push_back(e.Current());
  return CutByScrewedTools(feature, body, body.faceFeatures, {}, faces, {tool}, axis, screw, *blank);
}

// Whether the screwed profile surely leaves something of a blank: a corner
// of the blank clear of the sweep, or a point of the axis inside it, which
// the profile, clear of the axis, never reaches, keeps some of the blank
// about it.
bool LeavesSome(const ScrewSweep& screw, const TopoDS_Solid& blank, const gp_Ax1& axis) {
  for (TopExp_Explorer v(blank, TopAbs_VERTEX); v.More(); v.Next())
    if (screw.StateOf(BRep_Tool::Pnt(TopoDS::Vertex(v.Current()))) == TopAbs_OUT) return true;
  Bnd_Box box;
  BRepBndLib::Add(blank, box);
  const gp_Pnt middle = box.IsVoid() ? axis.Location() : gp_Pnt((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2);
  const gp_Vec along(axis.Direction());
  const gp_Pnt onAxis = axis.Location().Translated(along * gp_Vec(axis.Location(), middle).Dot(along));
  return BRepClass3d_SolidClassifier(blank, onAxis, Precision::Confusion()).State() == TopAbs_IN;
}

}  // namespace

// The profile of a helical sweep drawn in a plane through the helix's axis,
// screwed along the helix; nothing for any other sweep.
std::optional<ScrewSweep> Evaluator::ScrewOf(const Feature& sweep) {
  const auto* path = dynamic_cast<const Feature*>(sweep.Reference("path"));
  if (path == nullptr || path->Type() != FeatureType::Helix) return std::nullopt;
  const HelixTwist h = TwistOf(sweep, *path);
  const std::vector<TopoDS_Wire> wires = ProfileBuilder(sweep, ProfileSketch(sweep), nullptr).Wires();
  if (wires.size() != 1) return std::nullopt;
  const double turn = 2 * std::numbers::pi * h.turns / h.height * (h.clockwise ? -1 : 1);
  return ScrewSweep::Of(wires.front(), h.frame, h.height, turn);
}

// A pattern of a helical sweep's cut whose copies keep apart (a worm's
// further starts) meets only the faces the body had before the seed. While
// the seed's cut waits, those faces are split by the seed's tool and every
// copy in one go, each piece kept as it lies outside them and the tools'
// pieces inside that body added: the blank is split once, where making the
// seed's cut first would leave the copies the pieces it made, strips of
// the blank bounded by helices, of many more edges, to split again. Once
// the seed's cut is made, the faces it cut stay as they are and the others
// are split by the copies: the boolean of the copies with the body the seed
// left weighs each copy against every face the seed cut, whose boxes
// interleave with the copies', and costs twice the seed's own cut. Nothing
// while a later feature has changed the body the seed left, or where the
// pieces do not close the shell: the boolean cuts the copies then.
bool Evaluator::CutApartCopies(const Feature& f, Body& body, const Feature& seed,
                               const std::vector<gp_Trsf>& placements) {
  const auto at = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.featureId == seed.Id(); });
  if (at == stages_.end() || at == stages_.begin() || !at->tool || !at->tool->cut || body.section) return false;
  const std::shared_ptr<PendingCut> waiting = body.pending;
  if (waiting ? at->body.pending != waiting : body.solid.IsNull() || !at->body.solid.IsSame(body.solid)) return false;
  const Body& before = waiting ? waiting->before : std::prev(at)->body;
  if (before.section || before.solid.IsNull() || !before.attached.IsNull() || before.ring) return false;
  if (!ScrewedCopiesApart(seed, placements)) return false;
  const std::optional<TopoDS_Solid> blank = OnlySolid(before.solid);
  if (!blank) return false;
  std::vector<ScrewedTool> tools;
  if (waiting) {
    const std::optional<TopoDS_Solid> tool = OnlySolid(at->tool->Solid());
    if (!tool) return false;
    tools.push_back({*tool, gp_Trsf(), seed.Id()});
  }
  for (const gp_Trsf& t : placements) {
    TopExp_Explorer s(Moved(at->tool->Solid(), t), TopAbs_SOLID);
    if (!s.More()) return false;
    tools.push_back({TopoDS::Solid(s.Current()), t, f.Id()});
  }
  // Once the seed's cut is made, the faces it cut stay as they are: the
  // copies keep clear of the seed's tool. The others, the body's before,
  // are split, as every one is while the cut waits.
  std::vector<TopoDS_Shape> kept, met;
  const ShapeTags& features = waiting ? before.faceFeatures : body.faceFeatures;
  for (TopExp_Explorer e(waiting ? TopoDS_Shape(*blank) : body.solid, TopAbs_FACE); e.More(); e.Next()) {
    const int* tag = features.Seek(e.Current());
    (!waiting && tag != nullptr && *tag == seed.Id() ? kept : met).push_back(e.Current());
  }
  const gp_Ax1 axis = TwistOf(seed, *dynamic_cast<const Feature*>(seed.Reference("path"))).frame.Axis();
  if (!CutByScrewedTools(f.Id(), body, features, kept, met, tools, axis, ScrewOf(seed), *blank)) return false;
  body.pending.reset();
  return true;
}

// A helical sweep's cut of a solid of revolution about the helix's axis (a
// worm's first start) splits the solid's faces by the tool and keeps the
// pieces as they lie, as the further starts are cut: the boolean's making
// and classifying of the solids cost as much again as the split. Where the
// tool surely leaves something of the body, the cut waits, the split its
// quick way, for a pattern whose copies keep apart (a worm's further
// starts) to split the body's faces by the seed and the copies in one go.
// Nothing where the pieces do not close.
bool Evaluator::CutRevolvedByScrew(const Feature& f, Body& body, const TopoDS_Shape& tool) {
  if (body.section || body.solid.IsNull() || !body.attached.IsNull() || body.ring || body.pending || body.repeated)
    return false;
  const auto* path = dynamic_cast<const Feature*>(f.Reference("path"));
  if (path == nullptr) return false;
  const gp_Ax1 axis = TwistOf(f, *path).frame.Axis();
  if (!RevolvedAbout(body.solid, axis)) return false;
  const std::optional<ScrewSweep> screw = ScrewOf(f);
  const std::optional<TopoDS_Solid> blank = OnlySolid(body.solid);
  const std::optional<TopoDS_Solid> toolSolid = OnlySolid(tool);
  if (!screw || !blank || !toolSolid) return false;
  const ScrewedTool screwed{*toolSolid, gp_Trsf(), f.Id()};
  TopTools_ListOfShape tools;
  tools.Append(tool);
  if (MayWait(body, tools) || LeavesSome(*screw, *blank, axis)) {
    Defer(f, body, tool, [feature = f.Id(), screwed, axis, screw = *screw](Body& b) {
      return CutByScrewedTool(feature, b, screwed, axis, screw);
    });
    return true;
  }
  return CutByScrewedTool(f.Id(), body, screwed, axis, *screw);
}

void Evaluator::Sweep(const Feature& f, Stage& stage, bool cut) {
  if (cut && f.OptionsOf<SweepOptions>().guided.value_or(false)) return GuidedSweep(f, stage);
  const auto* path = dynamic_cast<const Feature*>(f.Reference("path"));
  if (path == nullptr || path->Type() != FeatureType::Helix) FailFeature(f, "it has no helix to follow");
  const Sketch& sketch = ProfileSketch(f);
  Body& body = stage.body;
  if (cut && body.Empty()) FailFeature(f, "there is no body to cut");
  const HelixTwist h = TwistOf(f, *path);
  const gp_Ax3 plane(ToPoint(sketch.GetFrame().origin), ToDir(sketch.GetFrame().n), ToDir(sketch.GetFrame().u));
  const std::vector<TopoDS_Wire> wires = ProfileBuilder(f, sketch, nullptr).Wires();
  if (cut && body.section && !body.section->twist && body.attached.IsNull() &&
      TurnsIntoItself(body.section->faces, h) &&
      HelixSpansSection(*body.section, h, plane)) {
    // The section takes the cut; the space's own sweep waits for a pattern
    // that cuts its copies from a body that is no longer one.
    FeatureTool tool{cut, {}, ProfileBuilder(f, sketch, &body.section->plane).Faces(), true,
                     std::make_shared<LaterShape>([name = f.Name(), id = f.Id(), wires, h] {
                       ShapeTags unused;
                       return TwistedSweep(name, wires, h, {}, id, unused);
                     })};
    CutSection(f, body, tool.sectionFaces);
    body.section->twist = TrimmedTo(*body.section, h);
    stage.tool = tool;
    return;
  }
  std::optional<TopoDS_Shape> screwed;
  if (wires.size() == 1 && std::abs(gp_Vec(plane.Direction()).Dot(gp_Vec(h.frame.Direction()))) < 1e-9)
    screwed = ScrewedSweep(wires.front(), h);
  ShapeTags unused;
  FeatureTool tool{cut, screwed ? *screwed : TwistedSweep(f.Name(), wires, h, {}, f.Id(), unused), {}, true};
  stage.tool = tool;
  // The kernel failing on the quick way leaves the body untouched, and the
  // boolean cuts it.
  try {
    if (cut && screwed && !cutEveryCopy_ && CutRevolvedByScrew(f, body, tool.made)) return;
  } catch (const Standard_Failure&) {
  }
  Combine(f, body, cut, tool.made);
}

}  // namespace rovindel::cad::evaluation
