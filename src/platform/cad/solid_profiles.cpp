// Profiles: the closed loops of a sketch become faces.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <ShapeFix_Face.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

#include "platform/cad/document.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// Sketch points meant to meet may differ by rounding only (metres).
constexpr double kJoinTolerance = 1e-8;

// The bound is inclusive: ends 5e-9 apart meet, ends 2e-8 apart do not.
bool Near(Point2 p, Point2 q) { return std::hypot(p.x - q.x, p.y - q.y) <= kJoinTolerance; }

// The shoelace sum over each side, with j starting at the last point so that the closing side is
// counted. The sign, which tells only the direction of travel, is dropped: a unit square sums to 2
// or -2 and gives 1. An empty polygon gives 0, as the loop body never runs.
double PolygonArea(const std::vector<Point2>& poly) {
  double a = 0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
  return std::abs(a) / 2;
}

// Counts the sides crossed by a ray from p towards greater x; an odd count is inside. A side
// counts only when its ends fall on different sides of p.y, which leaves out level sides and so
// keeps the division from being by zero.
bool Inside(Point2 p, const std::vector<Point2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

}  // namespace

ProfileBuilder::ProfileBuilder(const Feature& owner, const Sketch& sketch, const gp_Ax3* onto,
                               std::optional<gp_Dir> revolvedAbout)
    : owner_(owner), frame_(sketch.GetFrame()), revolvedAbout_(revolvedAbout) {
  // Only the part of the offset along the sketch's normal is taken, so the sketch's coordinates
  // keep their place within the plane. With the origin at zero, the normal along z and `onto` at
  // (5, 3, 20), the shift is (0, 0, 20).
  if (onto != nullptr) {
    const gp_Pnt o = ToPoint(frame_.origin);
    const gp_Vec d(o, onto->Location());
    shift_ = gp_Vec(ToDir(frame_.n)) * d.Dot(gp_Vec(ToDir(frame_.n)));
  }
  plane_ = gp_Ax3(ToPoint(frame_.origin).Translated(shift_), ToDir(frame_.n), ToDir(frame_.u));
  // The plane has to be set before this, since splines are built on it as they are added.
  for (const auto& s : sketch.Segments())
    if (!s->ConstructionGeometry()) Add(*s);
}

// The faces of the closed loops; nested loops are holes.
TopoDS_Shape ProfileBuilder::Faces() {
  // Circles are in the loops already, put there as they were added; this adds the loops made of
  // several segments.
  Chain();
  if (loops_.empty()) FailFeature(owner_, "the profile has no closed loop");
  // Depth is the number of larger loops round a loop. A plate's outline, a hole in it and an
  // island in the hole get 0, 1 and 2: the even ones become faces and the odd ones holes. One
  // point of each loop is enough to place it, provided that loops do not cross.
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
    // A hole belongs to the face exactly one level above it, so the island's own holes are not cut
    // from the plate.
    for (size_t j = 0; j < loops_.size(); ++j)
      if (depth[j] == depth[i] + 1 && Inside(loops_[j].polygon.front(), loops_[i].polygon)) make.Add(loops_[j].wire);
    if (!make.IsDone()) FailFeature(owner_, "a loop of the profile does not make a face");
    // An edge on a plane without its curve on the plane has it projected
    // anew at every ask, and the fixing and the check below ask often.
    TopTools_ListOfShape edges;
    for (TopExp_Explorer e(make.Face(), TopAbs_EDGE); e.More(); e.Next()) edges.Append(e.Current());
    BRepLib::BuildPCurveForEdgesOnPlane(edges, make.Face());
    ShapeFix_Face fix(make.Face());
    // The wires run whichever way the sketch was drawn, so a hole may turn the same way as its
    // outline; this turns them to bound the material between.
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
std::vector<TopoDS_Wire> ProfileBuilder::Wires() {
  // Nesting is not looked at here: outlines and holes come out alike, circles first and then the
  // chained loops.
  Chain();
  std::vector<TopoDS_Wire> wires;
  for (const Loop& l : loops_) wires.push_back(l.wire);
  if (wires.empty()) FailFeature(owner_, "the profile has no closed loop");
  return wires;
}

void ProfileBuilder::Add(const SketchSegment& s) {
  switch (s.Type()) {
    case SegmentType::Line:
      // A line without length makes no edge, and its neighbours still meet without it.
      if (Near(s.start->Position(), s.end->Position())) return;
      open_.push_back({BRepBuilderAPI_MakeEdge(At(s.start->Position()), At(s.end->Position())).Edge(),
                       s.start->Position(), s.end->Position(), s.Sample()});
      return;
    case SegmentType::Circle: {
      const gp_Circ circle(gp_Ax2(At(s.centre->Position()), ToDir(frame_.n), ToDir(frame_.u)), s.Radius() * kMm);
      // A circle is closed by itself, so it goes straight to the loops and never through the
      // chaining.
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
      // A start of 0 and a sweep of 270 degrees put this point at 135 degrees, which picks the
      // long way round; the two ends alone would fit either arc.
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
      // Moves only where the circle's parameter starts, to a direction square to the axis of the
      // revolve; centre, radius and normal stay. Were the two directions parallel, their cross
      // product would have no direction, hence the test.
      if (revolvedAbout_ && !revolvedAbout_->IsParallel(circle.Axis().Direction(), 1e-6)) {
        gp_Ax2 position = circle.Position();
        position.SetXDirection(circle.Axis().Direction().Crossed(*revolvedAbout_));
        circle.SetPosition(position);
      }
      // The edge runs from start to end in the circle's own sense. That sense comes from the
      // three-point arc, so a circle rebuilt on the sketch's normal would give the other part for
      // a clockwise arc.
      BRepBuilderAPI_MakeEdge edge(circle, At(s.start->Position()), At(s.end->Position()));
      if (!edge.IsDone()) FailFeature(owner_, "the arc " + s.Name() + " is degenerate");
      open_.push_back({edge.Edge(), s.start->Position(), s.end->Position(), s.Sample()});
      return;
    }
    case SegmentType::Spline: {
      std::vector<Point2> pts;
      // Neighbouring fit points that coincide are merged, because the interpolation needs distinct
      // ones. A last point equal to the first stays, and the spline then closes on itself.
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
      // The edge has only its curve in the plane until this gives it one in space.
      BRepLib::BuildCurves3d(edge);
      open_.push_back({edge, pts.front(), pts.back(), pts});
      return;
    }
  }
}

// Joins the open segments end to end into closed loops.
void ProfileBuilder::Chain() {
  // Each segment is used once. A loop starts at the first unused segment and grows until its end
  // meets its start, so a segment that closes on itself is a loop at once.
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
      // The first unused segment touching the end wins, in the order they were added, and may be
      // met by either of its ends.
      for (size_t k = 0; k < open_.size() && next == open_.size(); ++k) {
        if (used[k]) continue;
        if (Near(open_[k].a, end)) next = k;
        else if (Near(open_[k].b, end)) next = k, reversed = true;
      }
      // Every open segment has to end up in a closed loop: one stray line fails the feature even
      // when other loops close.
      if (next == open_.size()) FailFeature(owner_, "the profile is open");
      used[next] = true;
      wire.Add(open_[next].edge);
      if (!wire.IsDone()) FailFeature(owner_, "the profile's segments do not join");
      // The samples must follow the walk. A segment met by its far end is turned round, or the
      // polygon would double back and spoil the area and the nesting test. The point repeated at
      // each join adds nothing to either.
      auto samples = open_[next].samples;
      if (reversed) std::reverse(samples.begin(), samples.end());
      loop.polygon.insert(loop.polygon.end(), samples.begin(), samples.end());
      end = reversed ? open_[next].a : open_[next].b;
    }
    loop.wire = wire.Wire();
    loop.area = PolygonArea(loop.polygon);
    loops_.push_back(loop);
  }
  // With the segments gone, asking again for faces or wires finds the same loops rather than
  // adding them twice.
  open_.clear();
}

// A missing reference, one that is not a feature and a feature without a sketch all fail alike,
// blamed on `f`. The last line relies on the failure not returning.
const Sketch& ProfileSketch(const Feature& f) {
  const auto* profile = dynamic_cast<const Feature*>(f.Reference("profile"));
  if (profile == nullptr || profile->GetSpecificFeature() == nullptr) FailFeature(f, "it has no profile sketch");
  return *profile->GetSpecificFeature();
}

}  // namespace rovindel::cad::evaluation
