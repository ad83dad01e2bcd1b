/*
 * Builds and edits the points, segments and dimensions of a 2D sketch, and works out the radii,
 * angles and sample points of its curves. The Add calls check their input, take an id from the
 * document and a name from the sketch, then go through the Restore calls, which loading can use
 * directly with stored ids and names. The sketch owns its entities, while segments, relations and
 * dimensions refer to them by plain pointer, so removal has to clear the referrers too. The
 * sketch's own name is its feature's, and its frame turns sketch coordinates into model ones.
 */
#include "platform/cad/sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/feature.h"

namespace rovindel::cad {

SketchPoint::SketchPoint(Sketch& sketch, int id, std::string name, double x, double y)
    : Entity(sketch.GetFeature().GetDocument(), id), sketch_(sketch), name_(std::move(name)), x_(x), y_(y) {}

// Put together on each call, so renaming the feature shows in the full names of its points at
// once.
std::string SketchPoint::FullName() const { return name_ + "@" + sketch_.Name(); }

// Uses the frame the sketch has now, so the result follows a SetFrame while x and y stay as they
// were.
Vec3 SketchPoint::ModelPosition() const { return sketch_.GetFrame().ToModel(x_, y_); }

SketchSegment::SketchSegment(Sketch& sketch, int id, SegmentType type, std::string name)
    : Entity(sketch.GetFeature().GetDocument(), id), sketch_(sketch), type_(type), name_(std::move(name)) {}

std::string SketchSegment::FullName() const { return name_ + "@" + sketch_.Name(); }

// An arc's radius is measured from its start point on each call, so moving that point or the
// centre changes it; lines and splines give 0.
double SketchSegment::Radius() const {
  if (type_ == SegmentType::Circle) return circleRadius;
  if (type_ == SegmentType::Arc) return std::hypot(start->X() - centre->X(), start->Y() - centre->Y());
  return 0;
}

// Both angles lie between -pi and pi. They need an arc with its points set: a circle leaves start
// and end null.
double SketchSegment::StartAngle() const { return std::atan2(start->Y() - centre->Y(), start->X() - centre->X()); }
double SketchSegment::EndAngle() const { return std::atan2(end->Y() - centre->Y(), end->X() - centre->X()); }

// The raw difference can have the wrong sign where the arc crosses the -pi/pi cut, so whole turns
// are added until it agrees with the direction. From 170 to -170 degrees the difference is -340:
// counter-clockwise that becomes 20, clockwise it stays -340. Equal angles give a full turn, not
// zero.
double SketchSegment::Sweep() const {
  double sweep = EndAngle() - StartAngle();
  if (clockwise) {
    while (sweep >= 0) sweep -= 2 * std::numbers::pi;
  } else {
    while (sweep <= 0) sweep += 2 * std::numbers::pi;
  }
  return sweep;
}

namespace {

// Catmull-Rom through the fit points: the curve passes through every one of
// them, which is all a fit-point spline promises.
Point2 CatmullRom(Point2 p0, Point2 p1, Point2 p2, Point2 p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  // At t = 0 this reduces to b and at t = 1 to c, so a span runs from p1 to p2 and the outer two
  // points only shape its slope.
  auto f = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

std::vector<Point2> SketchSegment::Sample(int perSpan) const {
  std::vector<Point2> out;
  switch (type_) {
    case SegmentType::Line:
      out = {start->Position(), end->Position()};
      break;
    case SegmentType::Circle:
    case SegmentType::Arc: {
      const double r = Radius();
      const double a0 = type_ == SegmentType::Circle ? 0 : StartAngle();
      const double sweep = type_ == SegmentType::Circle ? 2 * std::numbers::pi : Sweep();
      // A full turn gets 4 * perSpan chords and an arc its share, but at least 4. With perSpan 16
      // a circle has 64 chords and 65 points, the last closing back on the first.
      const int n = std::max(4, static_cast<int>(std::ceil(std::abs(sweep) / (2 * std::numbers::pi) * 4 * perSpan)));
      for (int i = 0; i <= n; ++i) {
        const double a = a0 + sweep * i / n;
        out.push_back({centre->X() + r * std::cos(a), centre->Y() + r * std::sin(a)});
      }
      // Ends on the stored point itself, free of rounding from the sine and cosine.
      if (type_ == SegmentType::Arc) out.back() = end->Position();
      break;
    }
    case SegmentType::Spline: {
      const size_t n = fitPoints.size();
      for (size_t i = 0; i + 1 < n; ++i) {
        // The first and last spans have no neighbour on one side, so the end point stands in for
        // it.
        const Point2 p0 = fitPoints[i == 0 ? 0 : i - 1]->Position();
        const Point2 p1 = fitPoints[i]->Position(), p2 = fitPoints[i + 1]->Position();
        const Point2 p3 = fitPoints[i + 2 < n ? i + 2 : n - 1]->Position();
        // Leaves out t = 1, which the next span gives as its t = 0; the last fit point is added
        // after the loop. Three fit points at 16 per span make 33 samples.
        for (int k = 0; k < perSpan; ++k) out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<double>(k) / perSpan));
      }
      if (n > 0) out.push_back(fitPoints.back()->Position());
      break;
    }
  }
  return out;
}

std::vector<SketchPoint*> SketchSegment::DefiningPoints() const {
  if (type_ == SegmentType::Spline) return fitPoints;
  std::vector<SketchPoint*> out;
  // Unused roles are null and skipped, so a circle gives only its centre and a line its two ends.
  for (SketchPoint* p : {start, end, centre})
    if (p != nullptr) out.push_back(p);
  return out;
}

Sketch::Sketch(Feature& feature, const Frame& frame) : feature_(feature), frame_(frame) {}

// Null when the reference is not a feature.
Feature* Sketch::Plane() const { return dynamic_cast<Feature*>(feature_.Reference("plane")); }

std::string Sketch::Name() const { return feature_.Name(); }
void Sketch::SetName(const std::string& name) { feature_.SetName(name); }

void Sketch::Remove(const std::vector<Entity*>& entities) {
  std::set<const Entity*> gone(entities.begin(), entities.end());
  // Points that surviving segments still use are gathered first, so a point shared with a removed
  // segment is not dragged out along with it.
  std::set<const SketchPoint*> kept;
  for (const auto& s : segments_)
    if (gone.count(s.get()) == 0)
      for (const SketchPoint* p : s->DefiningPoints()) kept.insert(p);
  for (const auto& s : segments_)
    if (gone.count(s.get()) != 0)
      for (const SketchPoint* p : s->DefiningPoints())
        if (kept.count(p) == 0) gone.insert(p);
  auto refersToGone = [&](const std::vector<Entity*>& refs) {
    return std::any_of(refs.begin(), refs.end(), [&](const Entity* e) { return gone.count(e) != 0; });
  };
  // Relations and dimensions are matched by address and go before the entities, since one left
  // behind would hold a dangling pointer.
  std::erase_if(relations_, [&](const Relation& r) { return refersToGone(r.entities); });
  std::erase_if(dimensions_, [&](const std::unique_ptr<Dimension>& d) { return refersToGone(d->References()); });
  std::erase_if(segments_, [&](const std::unique_ptr<SketchSegment>& s) { return gone.count(s.get()) != 0; });
  std::erase_if(points_, [&](const std::unique_ptr<SketchPoint>& p) { return gone.count(p.get()) != 0; });
}

std::vector<SketchSegment*> Sketch::GetSketchSegments() const {
  std::vector<SketchSegment*> out;
  for (const auto& s : segments_) out.push_back(s.get());
  return out;
}

SketchPoint* Sketch::PointByName(const std::string& name) const {
  for (const auto& p : points_)
    if (p->Name() == name) return p.get();
  return nullptr;
}

SketchSegment* Sketch::SegmentByName(const std::string& name) const {
  for (const auto& s : segments_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

Dimension* Sketch::DimensionByName(const std::string& name) const {
  for (const auto& d : dimensions_)
    if (d->Name() == name) return d.get();
  return nullptr;
}

std::string Sketch::NextName(NameKind kind) {
  const Document& doc = feature_.GetDocument();
  const DefaultName n = DefaultNameFor(doc.NamingLanguage(), doc.NamingVersion(), kind);
  // Counters start at 0 and rise before use, so the first number is 1, and removing an entity does
  // not free its number.
  return NumberedName(n.stem, ++counters_[n.stem]);
}

SketchPoint& Sketch::AddPoint(double x, double y) {
  return RestorePoint(feature_.GetDocument().NextId(), NextName(NameKind::Point), x, y);
}

SketchPoint& Sketch::RestorePoint(int id, const std::string& name, double x, double y) {
  // Held through unique_ptr, so the pointers segments keep to points stay good when the vector
  // grows. The name counters are not touched here: a loader has to restore them through Counters()
  // or later names may repeat.
  points_.push_back(std::make_unique<SketchPoint>(*this, id, name, x, y));
  return *points_.back();
}

SketchSegment& Sketch::RestoreSegment(int id, SegmentType type, const std::string& name) {
  segments_.push_back(std::make_unique<SketchSegment>(*this, id, type, name));
  return *segments_.back();
}

SketchSegment& Sketch::AddLine(Point2 a, Point2 b) {
  // Compared exactly, so points a hair apart still make a line.
  if (a.x == b.x && a.y == b.y) Fail(err::InvalidCall, "A line needs two distinct points");
  SketchSegment& s = RestoreSegment(feature_.GetDocument().NextId(), SegmentType::Line, NextName(NameKind::Line));
  s.start = &AddPoint(a.x, a.y);
  s.end = &AddPoint(b.x, b.y);
  return s;
}

SketchSegment& Sketch::AddCircle(Point2 centre, double radius) {
  // Written as a negation so that NaN is refused as well as zero and negatives.
  if (!(radius > 0)) Fail(err::InvalidCall, "A circle needs a radius greater than 0");
  // Circles draw on the same name counter as arcs.
  SketchSegment& s = RestoreSegment(feature_.GetDocument().NextId(), SegmentType::Circle, NextName(NameKind::Arc));
  s.centre = &AddPoint(centre.x, centre.y);
  s.circleRadius = radius;
  return s;
}

// With centre (0, 0), start (2, 0) and end (0, 5), r is 2 and re is 5, so the end is stored as (0,
// 2). The check on re also keeps the division from being by zero.
SketchSegment& Sketch::AddArc(Point2 centre, Point2 start, Point2 end, bool clockwise) {
  const double r = std::hypot(start.x - centre.x, start.y - centre.y);
  const double re = std::hypot(end.x - centre.x, end.y - centre.y);
  if (!(r > 0) || !(re > 0)) Fail(err::InvalidCall, "An arc needs a radius greater than 0");
  // The arc keeps the start's radius; the end point only gives the angle.
  const Point2 onArc{centre.x + (end.x - centre.x) * r / re, centre.y + (end.y - centre.y) * r / re};
  SketchSegment& s = RestoreSegment(feature_.GetDocument().NextId(), SegmentType::Arc, NextName(NameKind::Arc));
  s.centre = &AddPoint(centre.x, centre.y);
  s.start = &AddPoint(start.x, start.y);
  s.end = &AddPoint(onArc.x, onArc.y);
  s.clockwise = clockwise;
  return s;
}

SketchSegment& Sketch::AddSpline(const std::vector<Point2>& points) {
  if (points.size() < 2) Fail(err::InvalidCall, "A spline needs at least two points");
  SketchSegment& s = RestoreSegment(feature_.GetDocument().NextId(), SegmentType::Spline, NextName(NameKind::Spline));
  for (const Point2& p : points) s.fitPoints.push_back(&AddPoint(p.x, p.y));
  return s;
}

Dimension& Sketch::AddDimension(DimensionKind kind, std::vector<Entity*> references, const Vec3& textPosition) {
  // Takes the lowest free number rather than a counter, so with 1 and 3 in use the next dimension
  // is 2.
  int n = 1;
  while (DimensionByName(NumberedName("D", n)) != nullptr) ++n;
  return RestoreDimension(feature_.GetDocument().NextId(), NumberedName("D", n), kind, std::move(references),
                          textPosition);
}

Dimension& Sketch::RestoreDimension(int id, const std::string& name, DimensionKind kind,
                                    std::vector<Entity*> references, const Vec3& textPosition) {
  dimensions_.push_back(std::make_unique<Dimension>(*this, id, name, kind, std::move(references), textPosition));
  return *dimensions_.back();
}

}  // namespace rovindel::cad
