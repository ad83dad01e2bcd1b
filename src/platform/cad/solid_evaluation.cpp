// Evaluation of the feature tree into the body: sketches become planar faces,
// extrusions, revolves and helical sweeps become solids added or taken away,
// and patterns copy them. A body that is still a straight or twisted prism
// keeps its section: through-cuts and their patterns are cut in the plane and
// the solid is made once, which is what makes a gear of many teeth quick.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Precision.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopExp.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRepTools.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "platform/cad/curve_kernel.h"
#include "platform/cad/document.h"
#include "platform/cad/guided_sweep.h"
#include "platform/cad/drafted_prism.h"
#include "platform/cad/errors.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_cache.h"

namespace rovindel::cad {

namespace {

constexpr double kMm = kMillimetresPerMetre;
// Sketch points meant to meet may differ by rounding only (metres).
constexpr double kJoinTolerance = 1e-8;
// Lengths along the body that must agree for the section to be kept (mm).
constexpr double kExtentTolerance = 1e-6;
// How far past its own sector, in steps, a copy's faces may reach and still
// be taken as reaching into it.
constexpr double kSectorOverlap = 0.01;

// End conditions of an extrusion.
constexpr int kBlind = 0;
constexpr int kThroughAll = 1;
constexpr int kMidPlane = 6;

[[noreturn]] void FailFeature(const Feature& feature, const std::string& why) {
  Fail(err::InvalidCall, "The feature \"" + feature.Name() + "\" cannot be evaluated: " + why);
}

gp_Pnt ToPoint(const Vec3& v) { return {v.x * kMm, v.y * kMm, v.z * kMm}; }
gp_Dir ToDir(const Vec3& v) { return {v.x, v.y, v.z}; }

bool BoolOption(const Feature& f, const std::string& key) {
  const auto it = f.Options().find(key);
  return it != f.Options().end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
}

int IntOption(const Feature& f, const std::string& key) {
  const auto it = f.Options().find(key);
  return it != f.Options().end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

double ParameterOr(const Feature& f, const std::string& role, double fallback) {
  const Dimension* d = f.DimensionByRole(role);
  return d != nullptr ? d->SystemValue() : fallback;
}

// ---- Fingerprints: what a feature's result depends on ----

void HashSketch(std::ostringstream& out, const Sketch& sketch) {
  const Frame& fr = sketch.GetFrame();
  for (const Vec3& v : {fr.origin, fr.u, fr.v, fr.n}) out << v.x << ',' << v.y << ',' << v.z << ';';
  for (const auto& s : sketch.Segments()) {
    out << static_cast<int>(s->Type()) << s->ConstructionGeometry() << s->clockwise << s->circleRadius << ':';
    for (const SketchPoint* p : s->DefiningPoints()) out << p->X() << ',' << p->Y() << ';';
  }
  // A guided sweep follows the curves its profile's points are pierced by.
  for (const Relation& r : sketch.Relations()) {
    out << r.type << ':';
    for (const Entity* e : r.entities) out << e->Id() << ',';
  }
}

std::size_t Fingerprint(const Feature& f) {
  std::ostringstream out;
  out.precision(17);
  out << f.Id() << static_cast<int>(f.Type()) << f.IsSuppressed() << '|';
  for (const auto& [key, value] : f.Options())
    std::visit([&](const auto& v) { out << key << '=' << v << ';'; }, value);
  for (const auto& d : f.Dimensions()) out << d->SystemValue() << ';';
  for (const FeatureReference& r : f.References()) out << r.role << (r.entity ? r.entity->Id() : 0) << ';';
  if (f.plane)
    for (const Vec3& v : {f.plane->origin, f.plane->n, f.plane->u}) out << v.x << ',' << v.y << ',' << v.z << ';';
  if (f.axis) out << f.axis->origin.x << f.axis->origin.y << f.axis->origin.z << f.axis->direction.x
                  << f.axis->direction.y << f.axis->direction.z;
  if (const Sketch* s = f.GetSpecificFeature()) HashSketch(out, *s);
  for (const Vec3& p : f.curvePoints) out << p.x << ',' << p.y << ',' << p.z << ';';
  return std::hash<std::string>{}(out.str());
}

// ---- Profiles: closed loops of a sketch become faces ----

struct OpenEdge {
  TopoDS_Edge edge;
  Point2 a, b;
  std::vector<Point2> samples;
};

bool Near(Point2 p, Point2 q) { return std::hypot(p.x - q.x, p.y - q.y) <= kJoinTolerance; }

struct Loop {
  TopoDS_Wire wire;
  std::vector<Point2> polygon;
  double area = 0;
};

double PolygonArea(const std::vector<Point2>& poly) {
  double a = 0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
  return std::abs(a) / 2;
}

bool Inside(Point2 p, const std::vector<Point2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

// Builds the sketch's model geometry in millimetres, optionally moved along
// its normal onto a parallel plane.
class ProfileBuilder {
 public:
  // `revolvedAbout`, for a profile to be revolved: the axis its arcs turn
  // about, so that each arc's circle is set to start square to it, as the
  // kernel wants to make a torus of it rather than a general surface.
  ProfileBuilder(const Feature& owner, const Sketch& sketch, const gp_Ax3* onto,
                 std::optional<gp_Dir> revolvedAbout = std::nullopt)
      : owner_(owner), frame_(sketch.GetFrame()), revolvedAbout_(revolvedAbout) {
    if (onto != nullptr) {
      const gp_Pnt o = ToPoint(frame_.origin);
      const gp_Vec d(o, onto->Location());
      shift_ = gp_Vec(ToDir(frame_.n)) * d.Dot(gp_Vec(ToDir(frame_.n)));
    }
    plane_ = gp_Ax3(ToPoint(frame_.origin).Translated(shift_), ToDir(frame_.n), ToDir(frame_.u));
    for (const auto& s : sketch.Segments())
      if (!s->ConstructionGeometry()) Add(*s);
  }

  // The faces of the closed loops; nested loops are holes.
  TopoDS_Shape Faces() {
    Chain();
    if (loops_.empty()) FailFeature(owner_, "the profile has no closed loop");
    std::vector<int> depth(loops_.size(), 0);
    for (size_t i = 0; i < loops_.size(); ++i)
      for (size_t j = 0; j < loops_.size(); ++j)
        if (i != j && loops_[j].area > loops_[i].area && Inside(loops_[i].polygon.front(), loops_[j].polygon)) ++depth[i];
    TopoDS_Compound faces;
    BRep_Builder builder;
    builder.MakeCompound(faces);
    int count = 0;
    for (size_t i = 0; i < loops_.size(); ++i) {
      if (depth[i] % 2 != 0) continue;
      BRepBuilderAPI_MakeFace make(gp_Pln(plane_), loops_[i].wire, Standard_True);
      for (size_t j = 0; j < loops_.size(); ++j)
        if (depth[j] == depth[i] + 1 && Inside(loops_[j].polygon.front(), loops_[i].polygon)) make.Add(loops_[j].wire);
      if (!make.IsDone()) FailFeature(owner_, "a loop of the profile does not make a face");
      ShapeFix_Face fix(make.Face());
      fix.FixOrientation();
      fix.Perform();
      TopoDS_Face face = fix.Face();
      // Interpolated edges get their curves on the plane here; the checker
      // wants them marked as agreeing with the 3-D curves.
      BRepLib::SameParameter(face, Precision::Confusion());
      if (!BRepCheck_Analyzer(face).IsValid()) FailFeature(owner_, "a loop of the profile crosses itself");
      builder.Add(faces, face);
      ++count;
    }
    if (count == 0) FailFeature(owner_, "the profile has no closed loop");
    return count == 1 ? TopoDS_Shape(TopExp_Explorer(faces, TopAbs_FACE).Current()) : TopoDS_Shape(faces);
  }

  // Each closed loop's wire, for sweeping.
  std::vector<TopoDS_Wire> Wires() {
    Chain();
    std::vector<TopoDS_Wire> wires;
    for (const Loop& l : loops_) wires.push_back(l.wire);
    if (wires.empty()) FailFeature(owner_, "the profile has no closed loop");
    return wires;
  }

 private:
  gp_Pnt At(Point2 p) const { return ToPoint(frame_.ToModel(p.x, p.y)).Translated(shift_); }

  void Add(const SketchSegment& s) {
    switch (s.Type()) {
      case SegmentType::Line:
        if (Near(s.start->Position(), s.end->Position())) return;
        open_.push_back({BRepBuilderAPI_MakeEdge(At(s.start->Position()), At(s.end->Position())).Edge(),
                         s.start->Position(), s.end->Position(), s.Sample()});
        return;
      case SegmentType::Circle: {
        const gp_Circ circle(gp_Ax2(At(s.centre->Position()), ToDir(frame_.n), ToDir(frame_.u)), s.Radius() * kMm);
        Loop loop;
        loop.wire = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
        loop.polygon = s.Sample();
        loop.area = PolygonArea(loop.polygon);
        loops_.push_back(loop);
        return;
      }
      case SegmentType::Arc: {
        // Through its middle point, so the arc runs the way the sketch has it.
        const double middle = s.StartAngle() + s.Sweep() / 2;
        const Point2 c = s.centre->Position();
        const Point2 m{c.x + s.Radius() * std::cos(middle), c.y + s.Radius() * std::sin(middle)};
        GC_MakeArcOfCircle arc(At(s.start->Position()), At(m), At(s.end->Position()));
        if (!arc.IsDone()) FailFeature(owner_, "the arc " + s.Name() + " is degenerate");
        // On the circle itself rather than a trimmed copy of it, so that a
        // revolve makes a torus and an extrusion a cylinder, which the
        // booleans intersect in closed form.
        const Handle(Geom_TrimmedCurve)& trimmed = arc.Value();
        const Handle(Geom_Circle) basis = Handle(Geom_Circle)::DownCast(trimmed->BasisCurve());
        if (basis.IsNull()) FailFeature(owner_, "the arc " + s.Name() + " is degenerate");
        gp_Circ circle = basis->Circ();
        if (revolvedAbout_ && !revolvedAbout_->IsParallel(circle.Axis().Direction(), 1e-6)) {
          gp_Ax2 position = circle.Position();
          position.SetXDirection(circle.Axis().Direction().Crossed(*revolvedAbout_));
          circle.SetPosition(position);
        }
        BRepBuilderAPI_MakeEdge edge(circle, At(s.start->Position()), At(s.end->Position()));
        if (!edge.IsDone()) FailFeature(owner_, "the arc " + s.Name() + " is degenerate");
        open_.push_back({edge.Edge(), s.start->Position(), s.end->Position(), s.Sample()});
        return;
      }
      case SegmentType::Spline: {
        std::vector<Point2> pts;
        for (const SketchPoint* p : s.fitPoints)
          if (pts.empty() || !Near(pts.back(), p->Position())) pts.push_back(p->Position());
        if (pts.size() < 2) return;
        // Fitted in the plane's own parameters, so the face's boundary on
        // the plane is the curve itself and not an approximation of it.
        Handle(TColgp_HArray1OfPnt2d) poles = new TColgp_HArray1OfPnt2d(1, static_cast<int>(pts.size()));
        for (size_t i = 0; i < pts.size(); ++i)
          poles->SetValue(static_cast<int>(i) + 1, gp_Pnt2d(pts[i].x * kMm, pts[i].y * kMm));
        Geom2dAPI_Interpolate interpolate(poles, Standard_False, 1e-9);
        interpolate.Perform();
        if (!interpolate.IsDone()) FailFeature(owner_, "the spline " + s.Name() + " cannot be fitted");
        const Handle(Geom2d_Curve)& curve = interpolate.Curve();
        const Handle(Geom_Surface) surface = new Geom_Plane(plane_);
        TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(curve, surface).Edge();
        BRepLib::BuildCurves3d(edge);
        open_.push_back({edge, pts.front(), pts.back(), pts});
        return;
      }
    }
  }

  // Joins the open segments end to end into closed loops.
  void Chain() {
    std::vector<bool> used(open_.size(), false);
    for (size_t first = 0; first < open_.size(); ++first) {
      if (used[first]) continue;
      used[first] = true;
      BRepBuilderAPI_MakeWire wire(open_[first].edge);
      Loop loop;
      loop.polygon = open_[first].samples;
      const Point2 start = open_[first].a;
      Point2 end = open_[first].b;
      while (!Near(end, start)) {
        size_t next = open_.size();
        bool reversed = false;
        for (size_t k = 0; k < open_.size() && next == open_.size(); ++k) {
          if (used[k]) continue;
          if (Near(open_[k].a, end)) next = k;
          else if (Near(open_[k].b, end)) next = k, reversed = true;
        }
        if (next == open_.size()) FailFeature(owner_, "the profile is open");
        used[next] = true;
        wire.Add(open_[next].edge);
        if (!wire.IsDone()) FailFeature(owner_, "the profile's segments do not join");
        auto samples = open_[next].samples;
        if (reversed) std::reverse(samples.begin(), samples.end());
        loop.polygon.insert(loop.polygon.end(), samples.begin(), samples.end());
        end = reversed ? open_[next].a : open_[next].b;
      }
      loop.wire = wire.Wire();
      loop.area = PolygonArea(loop.polygon);
      loops_.push_back(loop);
    }
    open_.clear();
  }

  const Feature& owner_;
  Frame frame_;
  std::optional<gp_Dir> revolvedAbout_;
  gp_Vec shift_{0, 0, 0};
  gp_Ax3 plane_;
  std::vector<OpenEdge> open_;
  std::vector<Loop> loops_;
};

const Sketch& ProfileSketch(const Feature& f) {
  const auto* profile = dynamic_cast<const Feature*>(f.Reference("profile"));
  if (profile == nullptr || profile->GetSpecificFeature() == nullptr) FailFeature(f, "it has no profile sketch");
  return *profile->GetSpecificFeature();
}

// ---- Which feature made each face ----

ShapeTags TagAll(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, int feature) {
  ShapeTags tags;
  for (TopExp_Explorer e(shape, kind); e.More(); e.Next()) tags.Bind(e.Current(), feature);
  return tags;
}

// The tags carried through an operation by its history: each sub-shape of
// `kind` in the result takes the tag of the shape it was modified (or, for a
// sweep, generated) from; anything else the operation made is `fresh`'s.
ShapeTags Carried(BRepBuilderAPI_MakeShape& op, const ShapeTags& before, bool generated, TopAbs_ShapeEnum kind,
                  int fresh) {
  ShapeTags images;
  for (ShapeTags::Iterator it(before); it.More(); it.Next()) {
    const TopTools_ListOfShape& made = generated ? op.Generated(it.Key()) : op.Modified(it.Key());
    // Untouched, it is in the result as it was.
    if (made.IsEmpty() && !generated) images.Bind(it.Key(), it.Value());
    for (TopTools_ListIteratorOfListOfShape m(made); m.More(); m.Next()) images.Bind(m.Value(), it.Value());
  }
  ShapeTags after;
  for (TopExp_Explorer e(op.Shape(), kind); e.More(); e.Next()) {
    const int* tag = images.Seek(e.Current());
    after.Bind(e.Current(), tag != nullptr ? *tag : fresh);
  }
  return after;
}

// Where an operation keeps the features of its result's faces, or of a
// section's edges, and whose the sub-shapes it makes anew are.
struct Tagging {
  ShapeTags& tags;
  TopAbs_ShapeEnum kind;
  int fresh;
};

// ---- Shapes ----

TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Trsf& t) {
  return BRepBuilderAPI_Transform(shape, t, Standard_True).Shape();
}

TopoDS_Shape Translated(const TopoDS_Shape& shape, const gp_Vec& v) {
  gp_Trsf t;
  t.SetTranslation(v);
  return Moved(shape, t);
}

TopoDS_Shape Prism(const TopoDS_Shape& faces, const gp_Dir& normal, double lo, double hi) {
  return BRepPrimAPI_MakePrism(Translated(faces, gp_Vec(normal) * lo), gp_Vec(normal) * (hi - lo)).Shape();
}

// One boolean of the body with every tool at once; the body's tags are
// carried into the result, and what the tools add is the fresh feature's.
TopoDS_Shape Boolean(const Feature& f, bool cut, const TopoDS_Shape& body, const TopTools_ListOfShape& tools,
                     std::optional<Tagging> tagging = std::nullopt) {
  TopTools_ListOfShape arguments;
  arguments.Append(body);
  auto run = [&](BRepAlgoAPI_BooleanOperation& op) {
    op.SetArguments(arguments);
    op.SetTools(tools);
    op.Build();
    if (!op.IsDone()) FailFeature(f, cut ? "the cut failed" : "the union failed");
    if (tagging) tagging->tags = Carried(op, tagging->tags, false, tagging->kind, tagging->fresh);
    return op.Shape();
  };
  if (cut) {
    BRepAlgoAPI_Cut op;
    op.SetUseOBB(Standard_True);
    // The pairs of faces meet independently, side by side: many tools
    // cutting the same faces, or one tool of many curved faces (a worm's
    // thread screwed on piece by piece, a lofted tooth space).
    op.SetRunParallel(Standard_True);
    return run(op);
  }
  BRepAlgoAPI_Fuse op;
  return run(op);
}

bool HasKind(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) { return TopExp_Explorer(shape, kind).More(); }

TopoDS_Edge HelixEdge(const HelixTwist& h) {
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(h.frame, h.radius);
  const double sweep = 2 * std::numbers::pi * h.turns * (h.clockwise ? -1 : 1);
  const gp_Dir2d dir(sweep, h.height);
  Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(h.startAngle, 0), dir);
  TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(line, cylinder, 0, std::hypot(sweep, h.height)).Edge();
  BRepLib::BuildCurves3d(edge);
  return edge;
}

// A solid whose volume came out negative is turned inside out.
TopoDS_Shape Outward(const TopoDS_Shape& solid) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(solid, props);
  return props.Mass() < 0 ? solid.Reversed() : solid;
}

// Each closed wire swept along the helix's axis, turning with the helix; the
// largest wire's solid less the others'. The faces swept from an edge of
// `edges` take its feature; the ends and any others are `ends`'s.
TopoDS_Shape TwistedSweep(const Feature& f, const std::vector<TopoDS_Wire>& wires, const HelixTwist& h,
                          const ShapeTags& edges, int ends, ShapeTags& faces) {
  const gp_Pnt base = h.frame.Location();
  const TopoDS_Wire spine = BRepBuilderAPI_MakeWire(
      BRepBuilderAPI_MakeEdge(base, base.Translated(gp_Vec(h.frame.Direction()) * h.height)).Edge());
  const TopoDS_Wire helix = BRepBuilderAPI_MakeWire(HelixEdge(h)).Wire();
  std::vector<TopoDS_Shape> solids;
  faces.Clear();
  for (const TopoDS_Wire& w : wires) {
    BRepOffsetAPI_MakePipeShell pipe(spine);
    pipe.SetMode(helix, Standard_False);
    pipe.Add(w);
    pipe.Build();
    if (!pipe.IsDone() || !pipe.MakeSolid()) FailFeature(f, "the sweep along the helix failed");
    solids.push_back(Outward(pipe.Shape()));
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
  return Boolean(f, true, solids.front(), holes, Tagging{faces, TopAbs_FACE, ends});
}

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
  if (!pipe.IsDone() || !pipe.MakeSolid()) return std::nullopt;
  // The ends are the planar faces; the lower one starts the helix.
  std::vector<std::pair<double, TopoDS_Shape>> ends;
  TopoDS_Compound sides;
  BRep_Builder builder;
  builder.MakeCompound(sides);
  for (TopExp_Explorer e(pipe.Shape(), TopAbs_FACE); e.More(); e.Next()) {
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
  BRepBuilderAPI_Sewing sewing(1e-4, Standard_True, Standard_False, Standard_False);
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
  return Outward(solid.Solid());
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
  const TopoDS_Wire spine =
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(base, base.Translated(rise)).Edge()).Wire();
  const TopoDS_Wire helix = BRepBuilderAPI_MakeWire(HelixEdge(h)).Wire();
  BRepBuilderAPI_Sewing sewing(1e-6);
  ShapeTags made;
  std::vector<TopoDS_Wire> bottomHoles, topHoles;
  for (auto w = wires.begin(); w != wires.end(); ++w) {
    if (w == outer) continue;
    BRepOffsetAPI_MakePipeShell pipe(spine);
    pipe.SetMode(helix, Standard_False);
    pipe.Add(*w);
    pipe.Build();
    if (!pipe.IsDone()) return std::nullopt;
    const ShapeTags swept = Carried(pipe, edges, true, TopAbs_FACE, ends);
    for (ShapeTags::Iterator it(swept); it.More(); it.Next()) {
      made.Bind(it.Key(), it.Value());
      sewing.Add(it.Key());
    }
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

// The section's solid, its faces tagged with the features of the edges they
// were swept from and its ends with the section's base feature.
TopoDS_Shape SectionSolid(const Feature& f, const SectionBody& s, ShapeTags& faceFeatures) {
  const gp_Vec n(s.plane.Direction());
  double along = s.lo;
  if (s.twist) {
    // Move the section to the helix's start along the body's normal.
    const double level = gp_Vec(s.plane.Location().XYZ()).Dot(gp_Vec(s.twist->frame.Direction()));
    const double start = gp_Vec(s.twist->frame.Location().XYZ()).Dot(gp_Vec(s.twist->frame.Direction()));
    along = (start - level) / n.Dot(gp_Vec(s.twist->frame.Direction()));
  }
  gp_Trsf shift;
  shift.SetTranslation(n * along);
  BRepBuilderAPI_Transform move(s.faces, shift, Standard_True);
  const ShapeTags edges = Carried(move, s.edgeFeatures, false, TopAbs_EDGE, s.baseFeature);
  if (s.twist) {
    const std::vector<TopoDS_Wire> wires = OuterAndInnerWires(move.Shape());
    if (auto ring = TwistedRing(wires, *s.twist, edges, s.baseFeature, faceFeatures)) return *ring;
    return TwistedSweep(f, wires, *s.twist, edges, s.baseFeature, faceFeatures);
  }
  BRepPrimAPI_MakePrism prism(move.Shape(), n * (s.hi - s.lo));
  faceFeatures = Carried(prism, edges, true, TopAbs_FACE, s.baseFeature);
  return prism.Shape();
}

// The section's solid joined to what is attached beyond its ends, each face
// keeping the feature that made it.
TopoDS_Shape JoinAttached(const Feature& f, const TopoDS_Shape& sectionSolid, Body& body) {
  ShapeTags before = body.faceFeatures;
  for (ShapeTags::Iterator it(body.attachedFeatures); it.More(); it.Next()) before.Bind(it.Key(), it.Value());
  TopTools_ListOfShape arguments, tools;
  arguments.Append(sectionSolid);
  tools.Append(body.attached);
  BRepAlgoAPI_Fuse op;
  op.SetArguments(arguments);
  op.SetTools(tools);
  op.Build();
  if (!op.IsDone()) FailFeature(f, "the union failed");
  body.faceFeatures = Carried(op, before, false, TopAbs_FACE, body.section->baseFeature);
  return op.Shape();
}

// ---- Joining through the core ----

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

// The wires of a face as its surface has them, whatever the face's own sense.
std::vector<TopoDS_Wire> WiresOf(const TopoDS_Face& face) {
  std::vector<TopoDS_Wire> wires;
  for (TopoDS_Iterator w(face.Oriented(TopAbs_FORWARD)); w.More(); w.Next())
    if (w.Value().ShapeType() == TopAbs_WIRE) wires.push_back(TopoDS::Wire(w.Value()));
  return wires;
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

// The straight section's solid joined to what is attached beyond its ends
// without a boolean on the toothed outline: the section is split along a
// circle between its holes and what is attached, inside its outline, into a
// rim and a core; the core (the holes through the part) takes the attached
// solids in one small union, and the two are stitched back along the circle
// by giving each end face the rim's outline and the core's inner edges.
// Nothing when the section is not so split (a hub reaching the teeth).
// What the core's circle is tagged with while it is there.
constexpr int kCoreCircle = -1;

// A single planar section face split along a circle about an axis across
// it: inside the circle its holes and `within`, outside only its outline.
struct CoreSplit {
  TopoDS_Face face;
  TopoDS_Wire outer;
  std::vector<TopoDS_Wire> holes;
  gp_Ax1 axis;
  double radius = 0;
};

// The section's one planar face, or nothing.
std::optional<TopoDS_Face> OnePlanarFace(const TopoDS_Shape& faces) {
  TopExp_Explorer faceAt(faces, TopAbs_FACE);
  if (!faceAt.More()) return std::nullopt;
  const TopoDS_Face face = TopoDS::Face(faceAt.Current());
  faceAt.Next();
  if (faceAt.More() || BRepAdaptor_Surface(face, Standard_False).GetType() != GeomAbs_Plane) return std::nullopt;
  return face;
}

gp_Pnt InPlaneOf(const gp_Pnt& p, const TopoDS_Wire& wire, const gp_Dir& n) {
  const gp_Pnt onPlane = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(wire, TopAbs_EDGE).Current())));
  return p.Translated(gp_Vec(n) * gp_Vec(p, onPlane).Dot(gp_Vec(n)));
}

// The middle of an outline's box, in its plane, and how near the outline
// comes to it: the core's circle is drawn about that middle. `outer` is the
// outline's wire.
struct OutlineMiddle {
  gp_Pnt centre;
  double reach = 0;
  TopoDS_Shape outer;
};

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

bool IsCoreCircle(const TopoDS_Shape& edge, const gp_Ax1& axis, double radius) {
  const BRepAdaptor_Curve c(TopoDS::Edge(edge));
  return c.GetType() == GeomAbs_Circle && std::abs(c.Circle().Radius() - radius) <= kExtentTolerance &&
         gp_Lin(axis).Distance(c.Circle().Location()) <= kExtentTolerance;
}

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

// The straight section's solid joined to what is attached beyond its ends
// without a boolean on the toothed outline: the section is split along a
// circle between its holes and what is attached, inside its outline, into a
// rim and a core; the core (the holes through the part) takes the attached
// solids in one small union, and the two are stitched back along the circle
// by giving each end face the rim's outline and the core's inner edges.
// Nothing when the section is not so split (a hub reaching the teeth).
std::optional<TopoDS_Shape> JoinThroughCore(const SectionBody& s, const OutlineMiddle& middle, const TopoDS_Shape& faces,
                                            const ShapeTags& edges, const TopoDS_Shape& attached,
                                            const ShapeTags& attachedFeatures, ShapeTags& faceFeatures) {
  const gp_Dir n = s.plane.Direction();
  const std::optional<CoreSplit> split = SplitAtCore(faces, n, attached, middle);
  if (!split) return std::nullopt;
  const gp_Ax1 axis = split->axis;
  const double radius = split->radius;
  BRep_Builder builder;
  const gp_Pln plane(BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(TopExp_Explorer(split->outer, TopAbs_EDGE).Current()))), n);
  TopoDS_Edge circleEdge;
  const TopoDS_Face rimFace = OnSurfaceOf(split->face, {split->outer}), coreFace = CoreFace(*split, circleEdge);
  const gp_Vec length = gp_Vec(n) * (s.hi - s.lo);
  BRepPrimAPI_MakePrism rim(rimFace, length), core(coreFace, length);
  ShapeTags coreEdges = edges;
  coreEdges.Bind(circleEdge, kCoreCircle);
  ShapeTags joined = Carried(core, coreEdges, true, TopAbs_FACE, s.baseFeature);
  for (ShapeTags::Iterator it(attachedFeatures); it.More(); it.Next()) joined.Bind(it.Key(), it.Value());
  TopTools_ListOfShape arguments, tools;
  arguments.Append(core.Shape());
  tools.Append(attached);
  // The core's end face and the hub's face on it lie in one plane and
  // share the bore's edges; nothing else of the two meets. Glued, the
  // boolean only splits that plane instead of intersecting every pair of
  // faces, at a third of the cost.
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(arguments);
  fuse.SetTools(tools);
  fuse.SetGlue(BOPAlgo_GlueShift);
  fuse.Build();
  if (!fuse.IsDone() || fuse.HasErrors()) return std::nullopt;
  joined = Carried(fuse, joined, false, TopAbs_FACE, s.baseFeature);

  TopoDS_Shell shell;
  builder.MakeShell(shell);
  ShapeTags made;
  const ShapeTags rimFaces = Carried(rim, edges, true, TopAbs_FACE, s.baseFeature);
  // The ends as the rim's solid has them, facing out.
  TopoDS_Shape rimEnds[2] = {rim.FirstShape(), rim.LastShape()};
  for (TopExp_Explorer e(rim.Shape(), TopAbs_FACE); e.More(); e.Next()) {
    if (e.Current().IsSame(rimEnds[0]) || e.Current().IsSame(rimEnds[1])) {
      (e.Current().IsSame(rimEnds[0]) ? rimEnds[0] : rimEnds[1]) = e.Current();
      continue;
    }
    builder.Add(shell, e.Current());
    const int* tag = rimFaces.Seek(e.Current());
    made.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
  }
  const gp_Pln ends[2] = {plane, plane.Translated(length)};
  int endsFound[2] = {0, 0};
  for (TopExp_Explorer e(fuse.Shape(), TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face f = TopoDS::Face(e.Current());
    const int* tag = joined.Seek(f);
    if (tag != nullptr && *tag == kCoreCircle) continue;
    int end = -1;
    for (int k = 0; k < 2; ++k)
      if (OnPlaneWithCircle(f, ends[k], axis, radius)) end = k;
    if (end < 0) {
      builder.Add(shell, f);
      made.Bind(f, tag != nullptr ? *tag : s.baseFeature);
      continue;
    }
    if (++endsFound[end] > 1) return std::nullopt;
    // The rim's end with the core end's inner edges, turned to the rim's
    // surface where the two surfaces face apart.
    const TopoDS_Face rimEnd = TopoDS::Face(rimEnds[end]);
    const auto inner = InnerWiresOfCore(f, rimEnd, axis, radius);
    if (!inner) return std::nullopt;
    TopoDS_Face merged = TopoDS::Face(rimEnd.Oriented(TopAbs_FORWARD).EmptyCopied());
    for (const TopoDS_Wire& w : WiresOf(rimEnd)) builder.Add(merged, w);
    for (const TopoDS_Shape& w : *inner) builder.Add(merged, w);
    merged.Orientation(rimEnd.Orientation());
    builder.Add(shell, merged);
    made.Bind(merged, s.baseFeature);
  }
  if (endsFound[0] != 1 || endsFound[1] != 1) return std::nullopt;
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  faceFeatures = made;
  return TopoDS_Shape(solid);
}

// The solid of a body, made from its section (and joined to what is
// attached) on first use.
const TopoDS_Shape& SolidOf(const Feature& f, Body& body) {
  if (body.solid.IsNull() && body.section) {
    const std::optional<OutlineMiddle> middle =
        body.attached.IsNull() || body.section->twist ? std::nullopt : MiddleOfOutline(*body.section);
    if (middle) {
      const SectionBody& s = *body.section;
      gp_Trsf shift;
      shift.SetTranslation(gp_Vec(s.plane.Direction()) * s.lo);
      BRepBuilderAPI_Transform move(s.faces, shift, Standard_True);
      const ShapeTags edges = Carried(move, s.edgeFeatures, false, TopAbs_EDGE, s.baseFeature);
      OutlineMiddle moved = *middle;
      moved.outer = move.ModifiedShape(middle->outer);
      ShapeTags joinedFeatures;
      if (auto joined = JoinThroughCore(s, moved, move.Shape(), edges, body.attached, body.attachedFeatures, joinedFeatures)) {
        body.solid = *joined;
        body.faceFeatures = joinedFeatures;
        return body.solid;
      }
    }
    const TopoDS_Shape sectionSolid = SectionSolid(f, *body.section, body.faceFeatures);
    body.solid = body.attached.IsNull() ? sectionSolid : JoinAttached(f, sectionSolid, body);
  }
  return body.solid;
}

Bnd_Box BoxOf(const Feature& f, Body& body) {
  Bnd_Box box;
  if (body.section) {
    BRepBndLib::Add(body.section->faces, box);
    const gp_Vec n(body.section->plane.Direction());
    gp_Trsf lo, hi;
    lo.SetTranslation(n * body.section->lo);
    hi.SetTranslation(n * body.section->hi);
    Bnd_Box result = box.Transformed(lo);
    result.Add(box.Transformed(hi));
    if (!body.attached.IsNull()) BRepBndLib::Add(body.attached, result);
    return result;
  }
  if (!body.solid.IsNull()) BRepBndLib::Add(SolidOf(f, body), box);
  return box;
}

// ---- Features ----

struct Interval {
  double lo = 0, hi = 0;
};

// The extrusion's extent along its sketch's normal, in millimetres.
Interval ExtrusionExtent(const Feature& f, const gp_Ax3& sketchPlane, Body& body) {
  double throughAll = 1000;
  const Bnd_Box box = BoxOf(f, body);
  if (!box.IsVoid()) {
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const gp_Pnt centre((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    throughAll = sketchPlane.Location().Distance(centre) + std::hypot(x1 - x0, y1 - y0, z1 - z0) + 1;
  }
  auto length = [&](int endCondition, double depth) {
    return endCondition == kThroughAll ? throughAll : depth * kMm;
  };
  const bool reverse = BoolOption(f, "reverseDirection");
  const int end1 = IntOption(f, "endCondition1");
  const double d1 = ParameterOr(f, "Depth1", 0);
  if (BoolOption(f, "singleDirection")) {
    if (end1 == kMidPlane) return {-d1 * kMm / 2, d1 * kMm / 2};
    const double l = length(end1, d1);
    return reverse ? Interval{-l, 0} : Interval{0, l};
  }
  const double a = length(end1, d1), b = length(IntOption(f, "endCondition2"), ParameterOr(f, "Depth2", 0));
  return reverse ? Interval{-a, b} : Interval{-b, a};
}

// The interval in the section body's own coordinate along its normal, when
// the sketch plane is parallel to the section plane.
std::optional<Interval> InSectionCoordinates(const SectionBody& s, const gp_Ax3& sketchPlane, Interval i) {
  const gp_Vec n(s.plane.Direction());
  const double cosine = n.Dot(gp_Vec(sketchPlane.Direction()));
  if (std::abs(std::abs(cosine) - 1) > 1e-12) return std::nullopt;
  const double offset = gp_Vec(s.plane.Location(), sketchPlane.Location()).Dot(n);
  const double a = offset + cosine * i.lo, b = offset + cosine * i.hi;
  return Interval{std::min(a, b), std::max(a, b)};
}

// ---- Drafts ----

bool Drafted(const Feature& f) { return BoolOption(f, "draft1") || BoolOption(f, "draft2"); }

// How far the box reaches from the plane along `sense` times its normal, and
// a millimetre more.
double Reach(const Bnd_Box& box, const gp_Ax3& plane, double sense) {
  double x[2], y[2], z[2];
  box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
  double reach = 0;
  for (const double cx : x)
    for (const double cy : y)
      for (const double cz : z)
        reach = std::max(reach, sense * gp_Vec(plane.Location(), gp_Pnt(cx, cy, cz)).Dot(gp_Vec(plane.Direction())));
  return reach + 1;
}

// The solid of a drafted extrusion over `extent`. Direction 1 runs along the
// sketch's normal unless reversed; a mid-plane extrusion leans both halves by
// the first draft. A draft inward leans the walls into the body's material:
// an extrusion narrows away from its sketch, a cut widens; a cut drafted
// outward narrows, as a tapered bore does. Through all goes only just past
// the body, so that a taper does not close where there is nothing to cut.
TopoDS_Shape DraftedTool(const Feature& f, const TopoDS_Shape& faces, const gp_Ax3& plane, Interval extent,
                         Body& body, bool cut) {
  auto lean = [&](int direction) {
    const std::string n = std::to_string(direction);
    if (!BoolOption(f, "draft" + n)) return 0.0;
    const double angle = ParameterOr(f, "DraftAngle" + n, 0);
    return BoolOption(f, "draftInward" + n) != cut ? angle : -angle;
  };
  const Bnd_Box box = BoxOf(f, body);
  auto to = [&](double length, int direction) {
    const int end = IntOption(f, "endCondition" + std::to_string(direction));
    if (length == 0 || end != kThroughAll || box.IsVoid()) return length;
    return std::copysign(std::min(std::abs(length), Reach(box, plane, length > 0 ? 1 : -1)), length);
  };
  const bool reverse = BoolOption(f, "reverseDirection");
  const bool midPlane = BoolOption(f, "singleDirection") && IntOption(f, "endCondition1") == kMidPlane;
  const int up = reverse && !midPlane ? 2 : 1, down = reverse || midPlane ? 1 : 2;
  return DraftedPrism(faces, plane, {{to(extent.hi, up), lean(up)}, {to(extent.lo, down), lean(down)}});
}

class Evaluator {
 public:
  Evaluator(std::vector<Stage>& stages) : stages_(stages) {}

  void Apply(const Feature& f, Stage& stage) {
    if (f.IsSuppressed()) return;
    switch (f.Type()) {
      case FeatureType::Extrusion:
      case FeatureType::CutExtrusion:
        return Extrude(f, stage, f.Type() == FeatureType::CutExtrusion);
      case FeatureType::Revolution:
      case FeatureType::CutRevolution:
        return Revolve(f, stage, f.Type() == FeatureType::CutRevolution);
      case FeatureType::Sweep:
      case FeatureType::CutSweep:
        return Sweep(f, stage, f.Type() == FeatureType::CutSweep);
      case FeatureType::CircularPattern:
      case FeatureType::LinearPattern:
        return Pattern(f, stage);
      case FeatureType::CutLoft:
        return Loft(f, stage);
      default:
        return;
    }
  }

 private:
  void Extrude(const Feature& f, Stage& stage, bool cut) {
    const Sketch& sketch = ProfileSketch(f);
    Body& body = stage.body;
    if (cut && body.Empty()) FailFeature(f, "there is no body to cut");
    const gp_Ax3 plane(ToPoint(sketch.GetFrame().origin), ToDir(sketch.GetFrame().n), ToDir(sketch.GetFrame().u));
    const Interval extent = ExtrusionExtent(f, plane, body);
    if (extent.hi - extent.lo <= 0) FailFeature(f, "its depth is not greater than 0");
    const bool drafted = Drafted(f);
    if (body.Empty() && !drafted) {
      const TopoDS_Shape faces = ProfileBuilder(f, sketch, nullptr).Faces();
      SectionBody section;
      section.plane = plane;
      section.faces = faces;
      section.lo = extent.lo;
      section.hi = extent.hi;
      section.edgeFeatures = TagAll(faces, TopAbs_EDGE, f.Id());
      section.baseFeature = f.Id();
      body.section = std::move(section);
      stage.tool = FeatureTool{false, Prism(body.section->faces, plane.Direction(), extent.lo, extent.hi), {}, false};
      return;
    }
    const TopoDS_Shape faces = ProfileBuilder(f, sketch, nullptr).Faces();
    FeatureTool tool{cut, drafted ? DraftedTool(f, faces, plane, extent, body, cut)
                                  : Prism(faces, plane.Direction(), extent.lo, extent.hi),
                     {}, false};
    if (cut && !drafted && body.section && !body.section->twist) {
      const auto inSection = InSectionCoordinates(*body.section, plane, extent);
      if (inSection && inSection->lo <= body.section->lo + kExtentTolerance &&
          inSection->hi >= body.section->hi - kExtentTolerance) {
        tool.sectionFaces = ProfileBuilder(f, sketch, &body.section->plane).Faces();
        CutSection(f, body, tool.sectionFaces);
        TopTools_ListOfShape through;
        through.Append(tool.solid);
        CutAttached(f, body, through);
        stage.tool = tool;
        return;
      }
    }
    Combine(f, body, cut, tool.solid);
    stage.tool = tool;
  }

  void Revolve(const Feature& f, Stage& stage, bool cut) {
    const Sketch& sketch = ProfileSketch(f);
    const auto axis = AxisOfEntity(f.Reference("axis"));
    if (!axis) FailFeature(f, "it has no axis");
    Body& body = stage.body;
    if (cut && body.Empty()) FailFeature(f, "there is no body to cut");
    const double sense = BoolOption(f, "reverseDirection") ? -1 : 1;
    const double angle = f.Parameter("Angle"), back = ParameterOr(f, "Angle2", 0);
    const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
    TopoDS_Shape faces = ProfileBuilder(f, sketch, nullptr, ax.Direction()).Faces();
    if (back != 0) {
      gp_Trsf turn;
      turn.SetRotation(ax, -sense * back);
      faces = Moved(faces, turn);
    }
    const double total = std::min(angle + back, 2 * std::numbers::pi);
    if (!(total > 0)) FailFeature(f, "its angle is not greater than 0");
    const TopoDS_Shape solid = BRepPrimAPI_MakeRevol(faces, ax, sense * total).Shape();
    stage.tool = FeatureTool{cut, solid, {}, false};
    Combine(f, body, cut, solid);
  }

  // A ruled loft through the sections; a sketch of one point and no
  // segments is a vertex, allowed at either end.
  void Loft(const Feature& f, Stage& stage) {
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
  static TopoDS_Shape ConeToTip(const Feature& f, const TopoDS_Wire& profile, const gp_Pnt& tip,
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

  static HelixTwist TwistOf(const Feature& f, const Feature& helix) {
    const auto* circleSketch = dynamic_cast<const Feature*>(helix.Reference("profile"));
    const SketchSegment* circle = nullptr;
    if (circleSketch != nullptr && circleSketch->GetSpecificFeature() != nullptr)
      for (const auto& s : circleSketch->GetSpecificFeature()->Segments())
        if (s->Type() == SegmentType::Circle) circle = s.get();
    if (circle == nullptr) FailFeature(f, "its helix has no circle");
    if (BoolOption(helix, "tapered")) FailFeature(f, "sweeps along a tapered helix are not evaluated");
    const Frame& fr = circleSketch->GetSpecificFeature()->GetFrame();
    HelixTwist h;
    h.frame = gp_Ax3(ToPoint(circle->centre->ModelPosition()), ToDir(fr.n), ToDir(fr.u));
    h.radius = circle->Radius() * kMm;
    h.turns = helix.Parameter("Revolutions");
    h.height = helix.Parameter("Pitch") * h.turns * kMm;
    h.startAngle = helix.Parameter("StartAngle");
    h.clockwise = BoolOption(helix, "clockwise");
    if (!(h.radius > 0) || !(h.height > 0)) FailFeature(f, "its helix is degenerate");
    return h;
  }

  // Whether every edge of the section is a circle about the helix's axis, so
  // turning the section along the helix leaves the blank as it was.
  static bool TurnsIntoItself(const TopoDS_Shape& faces, const HelixTwist& h) {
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
  static bool HelixSpansSection(const SectionBody& s, const HelixTwist& h, const gp_Ax3& profilePlane) {
    const gp_Vec axis(h.frame.Direction());
    if (!profilePlane.Direction().IsParallel(h.frame.Direction(), 1e-12) || gp_Vec(s.plane.Direction()).Dot(axis) <= 0)
      return false;
    const auto span = InSectionCoordinates(s, h.frame, Interval{0, h.height});
    const double start = gp_Vec(h.frame.Location().XYZ()).Dot(axis);
    const double profileLevel = gp_Vec(profilePlane.Location().XYZ()).Dot(axis);
    return span && std::abs(span->lo - s.lo) <= kExtentTolerance && span->hi >= s.hi - kExtentTolerance &&
           std::abs(profileLevel - start) <= kExtentTolerance;
  }

  // The helix cut to the body's length.
  static HelixTwist TrimmedTo(const SectionBody& s, HelixTwist h) {
    h.turns *= (s.hi - s.lo) / h.height;
    h.height = s.hi - s.lo;
    return h;
  }

  // A cut along guide curves: the curves that pierce the profile's points
  // carry it (guided_sweep.h).
  void GuidedSweep(const Feature& f, Stage& stage) {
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

  void Sweep(const Feature& f, Stage& stage, bool cut) {
    if (cut && BoolOption(f, "guided")) return GuidedSweep(f, stage);
    const auto* path = dynamic_cast<const Feature*>(f.Reference("path"));
    if (path == nullptr || path->Type() != FeatureType::Helix) FailFeature(f, "it has no helix to follow");
    const Sketch& sketch = ProfileSketch(f);
    Body& body = stage.body;
    if (cut && body.Empty()) FailFeature(f, "there is no body to cut");
    const HelixTwist h = TwistOf(f, *path);
    const gp_Ax3 plane(ToPoint(sketch.GetFrame().origin), ToDir(sketch.GetFrame().n), ToDir(sketch.GetFrame().u));
    const std::vector<TopoDS_Wire> wires = ProfileBuilder(f, sketch, nullptr).Wires();
    std::optional<TopoDS_Shape> screwed;
    if (wires.size() == 1 && std::abs(gp_Vec(plane.Direction()).Dot(gp_Vec(h.frame.Direction()))) < 1e-9)
      screwed = ScrewedSweep(wires.front(), h);
    ShapeTags unused;
    FeatureTool tool{cut, screwed ? *screwed : TwistedSweep(f, wires, h, {}, f.Id(), unused), {}, true};
    if (cut && body.section && !body.section->twist && body.attached.IsNull() &&
        TurnsIntoItself(body.section->faces, h) &&
        HelixSpansSection(*body.section, h, plane)) {
      tool.sectionFaces = ProfileBuilder(f, sketch, &body.section->plane).Faces();
      CutSection(f, body, tool.sectionFaces);
      body.section->twist = TrimmedTo(*body.section, h);
      stage.tool = tool;
      return;
    }
    stage.tool = tool;
    Combine(f, body, cut, tool.solid);
  }

  // The body with the tools added or taken away, in the solid; a body
  // begins as the first tool.
  static void Combine(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools) {
    if (body.Empty()) {
      body.solid = tools.First();
      body.faceFeatures = TagAll(body.solid, TopAbs_FACE, f.Id());
      return;
    }
    if (body.section && BeyondEnds(*body.section, tools)) {
      Attach(f, body, cut, tools);
      return;
    }
    const TopoDS_Shape solid = SolidOf(f, body);
    body.solid = Boolean(f, cut, solid, tools, Tagging{body.faceFeatures, TopAbs_FACE, f.Id()});
    body.section.reset();
    body.attached.Nullify();
    body.attachedFeatures.Clear();
    if (!HasKind(body.solid, TopAbs_SOLID)) FailFeature(f, "nothing of the body is left");
  }

  // Whether every tool lies beyond one end or the other of the section's
  // length (touching an end at most), and across it within the section's
  // outline, so it can meet nothing of the section's solid but the inner
  // part of its end faces (a hub on a gear's face, within the teeth).
  static bool BeyondEnds(SectionBody& s, const TopTools_ListOfShape& tools) {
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

  // Tools beyond the section's ends change only what is attached there.
  static void Attach(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools) {
    if (body.attached.IsNull() && cut) return;
    body.solid.Nullify();
    body.faceFeatures.Clear();
    if (body.attached.IsNull()) {
      TopTools_ListOfShape rest = tools;
      body.attached = rest.First();
      rest.RemoveFirst();
      body.attachedFeatures = TagAll(body.attached, TopAbs_FACE, f.Id());
      if (rest.IsEmpty()) return;
      body.attached = Boolean(f, false, body.attached, rest, Tagging{body.attachedFeatures, TopAbs_FACE, f.Id()});
      return;
    }
    body.attached = Boolean(f, cut, body.attached, tools, Tagging{body.attachedFeatures, TopAbs_FACE, f.Id()});
    if (!HasKind(body.attached, TopAbs_SOLID)) {
      body.attached.Nullify();
      body.attachedFeatures.Clear();
    }
  }

  // A cut through the section's whole length goes through what is attached
  // beyond its ends as well.
  static void CutAttached(const Feature& f, Body& body, const TopTools_ListOfShape& tools) {
    if (body.attached.IsNull()) return;
    Attach(f, body, true, tools);
  }

  static void Combine(const Feature& f, Body& body, bool cut, const TopoDS_Shape& tool) {
    TopTools_ListOfShape tools;
    tools.Append(tool);
    Combine(f, body, cut, tools);
  }

  // A few tools that cut only inside the section's outline, as a bore and
  // its keyway do, cut the core inside a circle within the outline, whose
  // holes then replace the section's: the toothed outline takes no boolean.
  static bool CutCore(const Feature& f, SectionBody& s, const TopTools_ListOfShape& tools) {
    constexpr int kFewTools = 8;
    if (tools.Extent() > kFewTools || s.twist) return false;
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) builder.Add(all, t.Value());
    const std::optional<OutlineMiddle> middle = MiddleOfOutline(s);
    if (!middle) return false;
    const std::optional<CoreSplit> split = SplitAtCore(s.faces, s.plane.Direction(), all, *middle);
    if (!split) return false;
    TopoDS_Edge circle;
    const TopoDS_Face core = CoreFace(*split, circle);
    ShapeTags tags = s.edgeFeatures;
    tags.Bind(circle, kCoreCircle);
    const TopoDS_Shape cut = Boolean(f, true, core, tools, Tagging{tags, TopAbs_EDGE, f.Id()});
    TopExp_Explorer faceAt(cut, TopAbs_FACE);
    if (!faceAt.More()) return false;
    const TopoDS_Face cutFace = TopoDS::Face(faceAt.Current());
    faceAt.Next();
    if (faceAt.More()) return false;
    const auto inner = InnerWiresOfCore(cutFace, split->face, split->axis, split->radius);
    if (!inner) return false;
    std::vector<TopoDS_Shape> wires{split->outer};
    wires.insert(wires.end(), inner->begin(), inner->end());
    const TopoDS_Face result = OnSurfaceOf(split->face, wires);
    ShapeTags resultTags;
    for (TopExp_Explorer e(result, TopAbs_EDGE); e.More(); e.Next()) {
      const int* tag = tags.Seek(e.Current());
      if (tag == nullptr) tag = s.edgeFeatures.Seek(e.Current());
      resultTags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
    }
    s.faces = result;
    s.edgeFeatures = resultTags;
    return true;
  }

  static void CutSection(const Feature& f, Body& body, const TopTools_ListOfShape& tools) {
    if (CutCore(f, *body.section, tools)) {
      body.solid.Nullify();
      body.faceFeatures.Clear();
      return;
    }
    body.section->faces = Boolean(f, true, body.section->faces, tools,
                                  Tagging{body.section->edgeFeatures, TopAbs_EDGE, f.Id()});
    body.solid.Nullify();
    body.faceFeatures.Clear();
    if (!HasKind(body.section->faces, TopAbs_FACE)) FailFeature(f, "nothing of the body is left");
  }

  static void CutSection(const Feature& f, Body& body, const TopoDS_Shape& tool) {
    TopTools_ListOfShape tools;
    tools.Append(tool);
    CutSection(f, body, tools);
  }

  // Every copy's placement after the seed's own.
  static std::vector<gp_Trsf> Placements(const Feature& f) {
    std::vector<gp_Trsf> out;
    if (f.Type() == FeatureType::CircularPattern) {
      const auto axis = AxisOfEntity(f.Reference("axis"));
      if (!axis) FailFeature(f, "it has no axis");
      const double step = f.Parameter("Spacing") * (BoolOption(f, "flipDirection") ? -1 : 1);
      const int count = static_cast<int>(std::lround(f.Parameter("Count")));
      for (int k = 1; k < count; ++k) {
        gp_Trsf t;
        t.SetRotation(gp_Ax1(ToPoint(axis->origin), ToDir(axis->direction)), k * step);
        out.push_back(t);
      }
    } else {
      const auto direction = AxisOfEntity(f.Reference("direction"));
      if (!direction) FailFeature(f, "it has no direction");
      const double step = f.Parameter("Spacing1") * kMm * (BoolOption(f, "flip1") ? -1 : 1);
      const int count = static_cast<int>(std::lround(f.Parameter("Count1")));
      for (int k = 1; k < count; ++k) {
        gp_Trsf t;
        t.SetTranslation(gp_Vec(ToDir(direction->direction)) * (k * step));
        out.push_back(t);
      }
    }
    return out;
  }

  // Whether every face of the solid is a surface of revolution about the
  // axis: planes square to it, and cones, cylinders, spheres, tori and swept
  // surfaces turned about it.
  static bool RevolvedAbout(const TopoDS_Shape& solid, const gp_Ax1& axis) {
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
  static bool KeepsSection(const Feature& f, const SectionBody& s) {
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

  // A circular pattern of one cut that made one notch in a circle of the
  // section about the pattern's axis: each copy's notch is the seed's
  // turned, and the circle runs on between them. When the copies can be seen
  // to meet neither each other nor any other edge, the section's outline is
  // built so, from the notch's edges and new arcs, with no boolean at all;
  // otherwise this says no and the boolean cuts the copies.
  static bool RepeatNotch(const Feature& f, SectionBody& s, int seed) {
    TopExp_Explorer faceAt(s.faces, TopAbs_FACE);
    if (!faceAt.More()) return false;
    const TopoDS_Face face = TopoDS::Face(faceAt.Current());
    faceAt.Next();
    if (faceAt.More()) return false;
    const auto axis = AxisOfEntity(f.Reference("axis"));
    const gp_Dir n = s.plane.Direction(), x = s.plane.XDirection(), y = n.Crossed(x);
    const gp_Pnt onAxis = ToPoint(axis->origin);
    const gp_Pnt o = onAxis.Translated(gp_Vec(n) * gp_Vec(onAxis, s.plane.Location()).Dot(gp_Vec(n)));
    auto angle = [&](const gp_Pnt& p) { return std::atan2(gp_Vec(o, p).Dot(gp_Vec(y)), gp_Vec(o, p).Dot(gp_Vec(x))); };
    auto radius = [&](const gp_Pnt& p) { return std::hypot(gp_Vec(o, p).Dot(gp_Vec(x)), gp_Vec(o, p).Dot(gp_Vec(y))); };
    auto samples = [](const TopoDS_Shape& edges) {
      std::vector<gp_Pnt> out;
      for (TopExp_Explorer e(edges, TopAbs_EDGE); e.More(); e.Next()) {
        const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
        constexpr int kSamples = 64;
        for (int i = 0; i <= kSamples; ++i)
          out.push_back(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / kSamples));
      }
      return out;
    };

    // The wire holding the seed's edges: one chain of them, and the rest
    // arcs of one circle (split where the circle had its seam).
    std::vector<TopoDS_Edge> chain, arcs;
    TopoDS_Wire notched;
    std::vector<TopoDS_Wire> others;
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
      const TopoDS_Wire wire = TopoDS::Wire(w.Value());
      std::vector<TopoDS_Edge> edges;
      std::vector<bool> seeds;
      for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next()) {
        edges.push_back(e.Current());
        const int* tag = s.edgeFeatures.Seek(e.Current());
        seeds.push_back(tag != nullptr && *tag == seed);
      }
      const auto count = std::count(seeds.begin(), seeds.end(), true);
      if (count == 0) {
        others.push_back(wire);
        continue;
      }
      if (!notched.IsNull() || static_cast<size_t>(count) == edges.size()) return false;
      notched = wire;
      // From where the seed's run begins: its edges, then the others.
      size_t first = edges.size();
      for (size_t k = 0; k < edges.size(); ++k)
        if (seeds[k] && !seeds[(k + edges.size() - 1) % edges.size()]) {
          if (first != edges.size()) return false;
          first = k;
        }
      for (size_t k = 0; k < edges.size(); ++k) {
        const size_t at = (first + k) % edges.size();
        (k < static_cast<size_t>(count) ? chain : arcs).push_back(edges[at]);
      }
    }
    if (notched.IsNull()) return false;
    std::optional<gp_Circ> circle;
    double sense = 0;  // the way the arcs turn about the normal as the wire runs
    for (const TopoDS_Edge& arc : arcs) {
      const BRepAdaptor_Curve curve(arc);
      if (curve.GetType() != GeomAbs_Circle) return false;
      const gp_Circ c = curve.Circle();
      if (c.Location().Distance(o) > kExtentTolerance || !c.Axis().Direction().IsParallel(n, 1e-12) ||
          (circle && std::abs(c.Radius() - circle->Radius()) > kExtentTolerance))
        return false;
      const double turns = (c.Axis().Direction().Dot(n) > 0 ? 1 : -1) * (arc.Orientation() == TopAbs_REVERSED ? -1 : 1);
      if (circle && turns != sense) return false;
      circle = c;
      sense = turns;
    }
    const double r = circle->Radius();
    const TopoDS_Vertex start = TopExp::FirstVertex(chain.front(), Standard_True);
    const TopoDS_Vertex end = TopExp::LastVertex(chain.back(), Standard_True);
    if (!TopExp::FirstVertex(arcs.front(), Standard_True).IsSame(end) ||
        !TopExp::LastVertex(arcs.back(), Standard_True).IsSame(start))
      return false;

    // How far the notch reaches round the axis from its start, and radially.
    TopoDS_Compound chainShape;
    BRep_Builder builder;
    builder.MakeCompound(chainShape);
    for (const TopoDS_Edge& e : chain) builder.Add(chainShape, e);
    const double startAngle = angle(BRep_Tool::Pnt(start));
    double from = 0, to = 0, inner = r, outer = r;
    for (const gp_Pnt& p : samples(chainShape)) {
      const double d = std::remainder(sense * (angle(p) - startAngle), 2 * std::numbers::pi);
      from = std::min(from, d);
      to = std::max(to, d);
      inner = std::min(inner, radius(p));
      outer = std::max(outer, radius(p));
    }
    // Every other loop keeps clear of the ring the notches lie in.
    const double clearance = 1e-3 * r;
    for (const TopoDS_Wire& wire : others)
      for (const gp_Pnt& p : samples(wire))
        if (radius(p) > inner - clearance && radius(p) < outer + clearance) return false;

    // Each copy's place along the arc's way round, and the copies far enough
    // apart that their notches do not meet.
    const double step = f.Parameter("Spacing") * (BoolOption(f, "flipDirection") ? -1 : 1) *
                        (ToDir(axis->direction).Dot(n) > 0 ? 1 : -1);
    const int count = static_cast<int>(std::lround(f.Parameter("Count")));
    std::vector<std::pair<double, int>> order;
    for (int k = 0; k < count; ++k) {
      double place = std::fmod(sense * k * step, 2 * std::numbers::pi);
      if (place < 0) place += 2 * std::numbers::pi;
      order.push_back({k == 0 ? 0 : place, k});
    }
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < order.size(); ++i) {
      const double next = i + 1 < order.size() ? order[i + 1].first : 2 * std::numbers::pi;
      const double gap = next - order[i].first;
      if (!(to - from < 0.99 * gap)) return false;
    }

    // The new outline: each copy's notch, then the arc on to the next.
    ShapeTags tags;
    for (const TopoDS_Wire& wire : others)
      for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) {
        const int* tag = s.edgeFeatures.Seek(e.Current());
        tags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
      }
    const int* arcTag = s.edgeFeatures.Seek(arcs.front());
    std::vector<std::vector<TopoDS_Edge>> copies(count);
    for (int k = 0; k < count; ++k) {
      if (k == 0) {
        copies[k] = chain;
        for (const TopoDS_Edge& e : chain) tags.Bind(e, seed);
        continue;
      }
      gp_Trsf turn;
      turn.SetRotation(gp_Ax1(o, n), k * step);
      BRepBuilderAPI_Transform moved(chainShape, turn, Standard_True);
      for (const TopoDS_Edge& e : chain) {
        TopoDS_Edge copy = TopoDS::Edge(moved.ModifiedShape(e));
        copy.Orientation(e.Orientation());
        copies[k].push_back(copy);
        tags.Bind(copy, f.Id());
      }
    }
    const gp_Circ path(gp_Ax2(o, sense > 0 ? n : n.Reversed(), x), r);
    BRepBuilderAPI_MakeWire outline;
    for (size_t i = 0; i < order.size(); ++i) {
      const std::vector<TopoDS_Edge>& notch = copies[order[i].second];
      const std::vector<TopoDS_Edge>& next = copies[order[(i + 1) % order.size()].second];
      for (const TopoDS_Edge& e : notch) outline.Add(e);
      BRepBuilderAPI_MakeEdge between(path, TopExp::LastVertex(notch.back(), Standard_True),
                                      TopExp::FirstVertex(next.front(), Standard_True));
      if (!between.IsDone()) return false;
      tags.Bind(between.Edge(), arcTag != nullptr ? *arcTag : s.baseFeature);
      outline.Add(between.Edge());
    }
    if (!outline.IsDone() || !BRep_Tool::IsClosed(outline.Wire())) return false;

    // The outline runs the way the notched wire did, so the face keeps the
    // senses of its wires and needs no fixing: classifying the wires against
    // a toothed outline to orient them costs more than the whole pattern.
    // It lies on the section's own plane, as the mesher meshes such a face
    // quicker than one on the sketch's surface.
    TopLoc_Location at;
    const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, at));
    if (surface.IsNull()) return false;
    const gp_Dir material = surface->Position().Direction().Transformed(at.Transformation());
    const bool flip = (material.Dot(n) < 0) != (face.Orientation() == TopAbs_REVERSED);
    TopoDS_Face result;
    builder.MakeFace(result, new Geom_Plane(gp_Pln(s.plane)), Precision::Confusion());
    builder.Add(result, flip ? outline.Wire().Reversed() : TopoDS_Shape(outline.Wire()));
    for (const TopoDS_Wire& wire : others) builder.Add(result, flip ? wire.Reversed() : TopoDS_Shape(wire));
    result.Orientation(flip ? TopAbs_REVERSED : TopAbs_FORWARD);
    TopTools_ListOfShape edges;
    ShapeTags resultTags;
    for (TopExp_Explorer e(result, TopAbs_EDGE); e.More(); e.Next()) {
      edges.Append(e.Current());
      const int* tag = tags.Seek(e.Current());
      resultTags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
    }
    BRepLib::BuildPCurveForEdgesOnPlane(edges, result);
    s.faces = result;
    s.edgeFeatures = resultTags;
    return true;
  }

  // A whole circular pattern of one cut in a body that was a solid of
  // revolution about the pattern's axis before the seed cut it (a sprocket's
  // revolved body, a bevel blank with its web): the body is the same in every
  // sector of the pattern, so one sector is cut from the body with the seed's
  // space in it, turned into each place and the copies sewn along the planes
  // where they meet. The costly intersections of the space with the body's
  // surfaces (chamfers and tips, a space lofted to a cone's apex) are made
  // once instead of once for each copy. A space that winds round the axis
  // past its own sector (a spiral bevel's) reaches into its neighbours': the
  // sector is then also cut by the few copies that reach into it. This says
  // no where the sectors would not be copies of each other, and the boolean
  // cuts the copies.
  bool RepeatSector(const Feature& f, Body& body, int seed) {
    if (body.solid.IsNull() || body.section) return false;
    const auto at = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.featureId == seed; });
    if (at == stages_.end() || at == stages_.begin() || !at->tool || !at->tool->cut) return false;
    if (!at->body.solid.IsSame(body.solid)) return false;
    const Body& before = std::prev(at)->body;
    if (before.section || before.solid.IsNull() || !before.attached.IsNull()) return false;
    const auto axis = AxisOfEntity(f.Reference("axis"));
    if (!axis) return false;
    const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
    const int count = static_cast<int>(std::lround(f.Parameter("Count")));
    const double step = std::abs(f.Parameter("Spacing"));
    if (count < 3 || std::abs(count * step - 2 * std::numbers::pi) > 1e-9) return false;
    if (!RevolvedAbout(before.solid, ax)) return false;

    // How far round the axis the seed's faces reach: the space it cut lies
    // within them, since the body's own faces are surfaces of revolution.
    const gp_Dir n = ax.Direction();
    const gp_Dir x = std::abs(n.X()) < 0.9 ? n.Crossed(gp::DX()) : n.Crossed(gp::DY());
    const gp_Dir y = n.Crossed(x);
    const gp_Pnt o = ax.Location();
    auto angle = [&](const gp_Pnt& p) { return std::atan2(gp_Vec(o, p).Dot(gp_Vec(y)), gp_Vec(o, p).Dot(gp_Vec(x))); };
    std::optional<double> first;
    double from = 0, to = 0;
    for (ShapeTags::Iterator it(body.faceFeatures); it.More(); it.Next()) {
      if (it.Value() != seed) continue;
      for (TopExp_Explorer e(it.Key(), TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge)) continue;
        const BRepAdaptor_Curve c(edge);
        constexpr int kSamples = 64;
        for (int i = 0; i <= kSamples; ++i) {
          const gp_Pnt p = c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / kSamples);
          if (gp_Lin(ax).Distance(p) <= kExtentTolerance) return false;
          if (!first) first = angle(p);
          const double d = std::remainder(angle(p) - *first, 2 * std::numbers::pi);
          from = std::min(from, d);
          to = std::max(to, d);
        }
      }
    }
    if (!first || !(to - from < std::numbers::pi)) return false;
    // The copies, counted in steps from the seed, whose faces reach into the
    // seed's sector.
    const int reachInto = static_cast<int>(std::floor((to - from) / (2 * step) + 0.5 + kSectorOverlap));

    // The sector about the space's middle, reaching past the body all round.
    Bnd_Box box;
    BRepBndLib::Add(body.solid, box);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double reach = 2 * gp_Pnt(x0, y0, z0).Distance(gp_Pnt(x1, y1, z1)) + 1;
    const double middle = *first + (from + to) / 2;
    const gp_Ax3 frame(o.Translated(gp_Vec(n) * -reach), n, x);
    auto rim = [&](double a) {
      return gp_Pnt(frame.Location().XYZ() + reach * (std::cos(a) * x.XYZ() + std::sin(a) * y.XYZ()));
    };
    const gp_Pnt centre = frame.Location(), a = rim(middle - step / 2), b = rim(middle + step / 2);
    BRepBuilderAPI_MakeWire outline(BRepBuilderAPI_MakeEdge(centre, a).Edge(),
                                    BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(a, rim(middle), b).Value(), a, b).Edge(),
                                    BRepBuilderAPI_MakeEdge(b, centre).Edge());
    if (!outline.IsDone()) return false;
    const TopoDS_Shape wedge =
        BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire(), Standard_True).Face(), gp_Vec(n) * 2 * reach)
            .Shape();

    ShapeTags sectorTags = body.faceFeatures;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(body.solid);
    tools.Append(wedge);
    BRepAlgoAPI_Common common;
    common.SetArguments(arguments);
    common.SetTools(tools);
    common.Build();
    if (!common.IsDone()) return false;
    sectorTags = Carried(common, sectorTags, false, TopAbs_FACE, f.Id());
    // The sector's faces on its cut planes, which the copies' faces meet
    // across.
    TopTools_MapOfShape onPlanes;
    for (TopExp_Explorer e(wedge, TopAbs_FACE); e.More(); e.Next())
      for (TopTools_ListIteratorOfListOfShape m(common.Modified(e.Current())); m.More(); m.Next())
        onPlanes.Add(m.Value());
    TopoDS_Shape cutSector = common.Shape();
    if (reachInto > 0) {
      TopTools_ListOfShape neighbours;
      for (int k = 1; k <= reachInto; ++k)
        for (const int side : {-1, 1}) {
          gp_Trsf t;
          t.SetRotation(ax, side * k * step);
          neighbours.Append(Moved(at->tool->solid, t));
        }
      BRepAlgoAPI_Cut cut;
      TopTools_ListOfShape sectorArgument;
      sectorArgument.Append(cutSector);
      cut.SetArguments(sectorArgument);
      cut.SetTools(neighbours);
      cut.SetUseOBB(Standard_True);
      cut.SetRunParallel(Standard_True);
      cut.Build();
      if (!cut.IsDone()) return false;
      sectorTags = Carried(cut, sectorTags, false, TopAbs_FACE, f.Id());
      TopTools_MapOfShape cutPlanes;
      for (TopTools_MapIteratorOfMapOfShape m(onPlanes); m.More(); m.Next()) {
        if (!cut.IsDeleted(m.Key()) && cut.Modified(m.Key()).IsEmpty()) cutPlanes.Add(m.Key());
        for (TopTools_ListIteratorOfListOfShape d(cut.Modified(m.Key())); d.More(); d.Next()) cutPlanes.Add(d.Value());
      }
      onPlanes = cutPlanes;
      cutSector = cut.Shape();
    }
    TopoDS_Compound sector;
    BRep_Builder builder;
    builder.MakeCompound(sector);
    for (TopExp_Explorer e(cutSector, TopAbs_FACE); e.More(); e.Next())
      if (!onPlanes.Contains(e.Current())) builder.Add(sector, e.Current());
    if (onPlanes.IsEmpty()) return false;

    // Each copy turned into its place, its faces taking the first sector's
    // features, the seed's now the pattern's; then sewn along the planes.
    // The copies meet edge to edge, so no edge needs cutting to match. Each
    // copy gets geometry of its own: copies sharing one face under another
    // placement share its mesh, and the mesh tore where their edges were
    // divided apart.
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
    for (const gp_Trsf& t : Placements(f)) {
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
    body.repeated = RepeatedSector{sector, ax, Placements(f), sewnSolid};
    return true;
  }

  void Pattern(const Feature& f, Stage& stage) {
    std::vector<const FeatureTool*> seeds;
    std::vector<int> seedIds;
    for (const Entity* e : f.ReferencesOf("seed")) {
      const auto it = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.featureId == e->Id(); });
      if (it != stages_.end() && it->tool) {
        seeds.push_back(&*it->tool);
        seedIds.push_back(it->featureId);
      }
    }
    Body& body = stage.body;
    if (seeds.empty() || body.Empty()) return;
    const std::vector<gp_Trsf> placements = Placements(f);
    if (placements.empty()) return;
    const bool inSection = body.section && KeepsSection(f, *body.section) &&
                           std::all_of(seeds.begin(), seeds.end(), [&](const FeatureTool* t) {
                             return t->cut && !t->sectionFaces.IsNull() && t->twisted == body.section->twist.has_value();
                           });
    if (inSection) {
      if (!body.attached.IsNull()) {
        TopTools_ListOfShape through;
        for (const FeatureTool* seed : seeds)
          for (const gp_Trsf& t : placements) through.Append(Moved(seed->solid, t));
        CutAttached(f, body, through);
      }
      if (seeds.size() == 1 && f.Type() == FeatureType::CircularPattern &&
          RepeatNotch(f, *body.section, seedIds.front())) {
        body.solid.Nullify();
        body.faceFeatures.Clear();
        return;
      }
      TopTools_ListOfShape copies;
      for (const FeatureTool* seed : seeds)
        for (const gp_Trsf& t : placements) copies.Append(Moved(seed->sectionFaces, t));
      CutSection(f, body, copies);
      return;
    }
    if (seeds.size() == 1 && f.Type() == FeatureType::CircularPattern) {
      // The kernel failing on the quick way leaves the body untouched, and
      // the copies are cut the ordinary way.
      try {
        if (RepeatSector(f, body, seedIds.front())) return;
      } catch (const Standard_Failure&) {
      }
    }
    for (const bool cut : {true, false}) {
      TopTools_ListOfShape copies;
      for (const FeatureTool* seed : seeds)
        if (seed->cut == cut)
          for (const gp_Trsf& t : placements) copies.Append(Moved(seed->solid, t));
      if (copies.IsEmpty()) continue;
      Combine(f, body, cut, copies);
    }
  }

  std::vector<Stage>& stages_;
};

}  // namespace

namespace {

// Evaluates the stages of the first `count` features, those already kept
// skipped; a feature that cannot be evaluated throws, naming it, and sets
// `failed` to its place.
void EvaluateStages(const Document& document, size_t count, size_t& failed) {
  std::shared_ptr<SolidCache>& cache = document.SolidState();
  if (!cache) cache = std::make_shared<SolidCache>();
  std::vector<Stage>& stages = cache->stages;
  const auto& features = document.Features();
  std::size_t key = 0;
  Evaluator evaluator(stages);
  for (size_t i = 0; i < count; ++i) {
    const Feature& f = *features[i];
    key = key * 1000003u ^ Fingerprint(f);
    if (i < stages.size() && stages[i].key == key) continue;
    stages.resize(i);
    Stage stage;
    stage.key = key;
    stage.featureId = f.Id();
    if (i > 0) stage.body = stages[i - 1].body;
    failed = i;
    try {
      evaluator.Apply(f, stage);
    } catch (const Standard_Failure& failure) {
      FailFeature(f, failure.GetMessageString() ? failure.GetMessageString() : "the kernel failed");
    }
    stages.push_back(std::move(stage));
  }
  failed = features.size();
}

}  // namespace

const Body* EvaluatedBody(const Document& document) {
  const auto& features = document.Features();
  size_t failed = 0;
  EvaluateStages(document, features.size(), failed);
  std::vector<Stage>& stages = document.SolidState()->stages;
  stages.resize(features.size());
  if (stages.empty()) return nullptr;
  Stage& last = stages.back();
  if (last.body.Empty()) return nullptr;
  const Feature& lastFeature = *features.back();
  try {
    SolidOf(lastFeature, last.body);
  } catch (const Standard_Failure& failure) {
    FailFeature(lastFeature, failure.GetMessageString() ? failure.GetMessageString() : "the kernel failed");
  }
  return &last.body;
}

void EvaluateFeature(const Document& document, const Feature& feature) {
  const auto& features = document.Features();
  const auto at = std::find_if(features.begin(), features.end(), [&](const auto& f) { return f.get() == &feature; });
  if (at == features.end()) return;
  const size_t place = static_cast<size_t>(at - features.begin());
  size_t failed = 0;
  try {
    EvaluateStages(document, place + 1, failed);
  } catch (const RuntimeError&) {
    // An earlier feature's fault is its own, reported when the body is
    // asked for; the new one is not evaluated behind it.
    if (failed == place) throw;
  }
}

BodyOutputs& OutputsOfEvaluatedBody(const Document& document) {
  SolidCache& cache = *document.SolidState();
  BodyOutputs& outputs = cache.outputs;
  const std::size_t key = cache.stages.empty() ? 0 : cache.stages.back().key;
  if (outputs.stageCount != cache.stages.size() || outputs.key != key) {
    outputs = BodyOutputs();
    outputs.stageCount = cache.stages.size();
    outputs.key = key;
  }
  return outputs;
}

TopoDS_Shape EvaluatedSolid(const Document& document) {
  const Body* body = EvaluatedBody(document);
  return body != nullptr ? body->solid : TopoDS_Shape();
}

}  // namespace rovindel::cad
