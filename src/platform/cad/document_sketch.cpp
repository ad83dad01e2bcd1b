// The document's sketch calls: opening and closing sketches, drawing,
// relations, fillets and dimensions.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/cad/document.h"
#include "platform/cad/entity_shapes.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

// The counterclockwise turn from one angle to the other, from 0 up to a full turn. fmod keeps the
// sign of the difference, so a negative rest gets a turn added: from pi/2 to 0 gives -pi/2, then
// 3*pi/2.
double CcwAngle(double from, double to) {
  double a = std::fmod(to - from, 2 * std::numbers::pi);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

}  // namespace

// The drawing calls go through here, so without an open sketch they fail with an error instead of
// returning null.
Sketch& Document::RequireActiveSketch() const {
  if (activeSketch_ == nullptr) Fail(err::ObjectNotSet, "No sketch is open");
  return *activeSketch_;
}

// Replaces the whole selection with this entity at mark 0. Drawing calls end with their result
// selected, so a relation or dimension call can follow directly.
void Document::SelectOnly(Entity& entity) { selection_ = {{&entity, 0}}; }

// A toggle: closes the open sketch, or opens a new one on a plane when none is open.
bool Document::InsertSketch() {
  if (activeSketch_ != nullptr) {
    // Must come before activeSketch_ is reset, because FinishSpline draws the waiting points into
    // that sketch.
    FinishSpline();
    Feature& closed = activeSketch_->GetFeature();
    activeSketch_ = nullptr;
    mirrorLine_ = nullptr;
    // Comes after FinishSpline, which may have selected its spline; the closed sketch is what
    // stays selected.
    SelectOnly(closed);
    return true;
  }
  // The first selected feature with a plane is used, otherwise the first one in the feature tree.
  Feature* plane = nullptr;
  for (const SelectedItem& item : selection_)
    if (auto* f = dynamic_cast<Feature*>(item.entity); f != nullptr && f->plane && plane == nullptr) plane = f;
  for (const auto& f : features_)
    if (plane == nullptr && f->plane) plane = f.get();
  // Checked before AddFeature, so a failure leaves no empty sketch feature behind.
  if (plane == nullptr) Fail(err::ObjectNotSet, "No plane to sketch on");
  Feature& feature = AddFeature(FeatureType::Sketch, NameKind::Sketch);
  feature.AddReference("plane", plane);
  activeSketch_ = &feature.MakeSketch(*plane->plane);
  selection_.clear();
  return true;
}

// With a sketch open this closes it, as InsertSketch does. Otherwise it reopens the first selected
// sketch, and returns false when none is selected.
bool Document::EditSketch() {
  if (activeSketch_ != nullptr) return InsertSketch();
  for (const SelectedItem& item : selection_) {
    auto* f = dynamic_cast<Feature*>(item.entity);
    if (f != nullptr && f->Type() == FeatureType::Sketch) {
      activeSketch_ = f->GetSpecificFeature();
      selection_.clear();
      return true;
    }
  }
  return false;
}

// The z values are ignored, as in the other drawing calls: coordinates are those of the sketch
// plane.
SketchSegment* Document::CreateLine(double x1, double y1, double, double x2, double y2, double) {
  SketchSegment& s = RequireActiveSketch().AddLine({x1, y1}, {x2, y2});
  // SelectOnly comes before MirrorNew because a mirrored segment stays selected together with its
  // image; the other way round the image would drop out of the selection.
  SelectOnly(s);
  MirrorNew(s);
  return &s;
}

SketchSegment* Document::CreateCenterLine(double x1, double y1, double, double x2, double y2, double) {
  SketchSegment& s = RequireActiveSketch().AddLine({x1, y1}, {x2, y2});
  // A centre line drawn while mirroring is on has a centre line for its
  // twin, not a profile line.
  s.SetConstructionGeometry(true);
  SelectOnly(s);
  MirrorNew(s);
  return &s;
}

// The second point lies on the circle and gives its radius: centre (0, 0) and point (3, 4) make
// radius 5.
SketchSegment* Document::CreateCircle(double xc, double yc, double, double xp, double yp, double) {
  SketchSegment& s = RequireActiveSketch().AddCircle({xc, yc}, std::hypot(xp - xc, yp - yc));
  SelectOnly(s);
  MirrorNew(s);
  return &s;
}

SketchSegment* Document::CreateCircleByRadius(double xc, double yc, double, double radius) {
  SketchSegment& s = RequireActiveSketch().AddCircle({xc, yc}, radius);
  SelectOnly(s);
  MirrorNew(s);
  return &s;
}

// The points come as start, end, and a point the arc passes through. For (1, 0), (-1, 0) and (0,
// 1), d is 4 and the centre comes out at (0, 0).
SketchSegment* Document::Create3PointArc(double x1, double y1, double, double x2, double y2, double, double x3,
                                         double y3, double) {
  Sketch& sketch = RequireActiveSketch();
  // The centre is where the perpendicular bisectors of start-mid and mid-end meet.
  const double d = 2 * (x1 * (y3 - y2) + x3 * (y2 - y1) + x2 * (y1 - y3));
  const double scale = std::max({std::abs(x1 - x3), std::abs(y1 - y3), std::abs(x2 - x3), std::abs(y2 - y3)});
  // d grows with the square of the size, so the limit does too, and an arc is judged by its shape
  // and not its scale. Three equal points give 0 > 0 and fail; the negated form also rejects NaN.
  if (!(std::abs(d) > 1e-12 * scale * scale)) Fail(err::InvalidCall, "The three points of an arc lie on one line");
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  const double cx = (s1 * (y3 - y2) + s3 * (y2 - y1) + s2 * (y1 - y3)) / d;
  const double cy = (s1 * (x2 - x3) + s3 * (x1 - x2) + s2 * (x3 - x1)) / d;
  const double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx), a3 = std::atan2(y3 - cy, x3 - cx);
  // If the turn from the start reaches the end before the third point, the arc must run the other
  // way. In the example above the turns are pi/2 and pi, so it runs counterclockwise; with (0, -1)
  // as third point the first turn is 3*pi/2 and it runs clockwise.
  const bool clockwise = CcwAngle(a1, a3) > CcwAngle(a1, a2);
  SketchSegment& s = sketch.AddArc({cx, cy}, {x1, y1}, {x2, y2}, clockwise);
  SelectOnly(s);
  MirrorNew(s);
  return &s;
}

SketchSegment* Document::CreateArc(double xc, double yc, double, double x1, double y1, double, double x2, double y2,
                                   double, int16_t direction) {
  // 1 is counterclockwise and -1 clockwise. Other values are refused before the sketch is touched.
  if (direction != 1 && direction != -1) Fail(err::InvalidCall, "An arc turns in direction 1 or -1");
  SketchSegment& s = RequireActiveSketch().AddArc({xc, yc}, {x1, y1}, {x2, y2}, direction == -1);
  SelectOnly(s);
  MirrorNew(s);
  return &s;
}

// Unlike the segments, a point is not passed to MirrorNew.
SketchPoint* Document::CreatePoint(double x, double y, double) {
  SketchPoint& p = RequireActiveSketch().AddPoint(x, y);
  SelectOnly(p);
  return &p;
}

// Collects one point per call until pointsToCome is down to 0: calls with 2, 1 and 0 make a spline
// through three points.
bool Document::SketchSpline(int pointsToCome, double x, double y, double) {
  RequireActiveSketch();
  pendingSpline_.push_back({x, y});
  if (pointsToCome > 0) return true;
  if (pendingSpline_.size() < 2) {
    // Emptied before failing, or the stray point would become the start of the next spline.
    pendingSpline_.clear();
    Fail(err::InvalidCall, "A spline needs at least two points");
  }
  FinishSpline();
  return true;
}

// Needs an open sketch whenever points are waiting. That holds because SketchSpline stores points
// only with a sketch open, and InsertSketch calls this before closing it.
void Document::FinishSpline() {
  if (pendingSpline_.empty()) return;
  std::vector<Point2> points;
  // The swap empties the waiting list at once, so the points cannot be drawn twice, and a single
  // leftover point is dropped.
  points.swap(pendingSpline_);
  // A spline the add-in left unfinished keeps the points it was given.
  if (points.size() < 2) return;
  SketchSegment& s = activeSketch_->AddSpline(points);
  SelectOnly(s);
  MirrorNew(s);
}

// An unknown relation name is an error, while a known one that does not fit the selection, or has
// no open sketch to go to, returns false and adds nothing.
bool Document::SketchAddConstraints(const std::string& relation) {
  if (!IsKnownRelation(relation)) Fail(err::InvalidCall, "Unknown sketch relation: " + relation);
  std::vector<Entity*> entities;
  const bool pierce = relation == "sgATPIERCE";
  // Other selected items are skipped without a message. A curve through points is a feature and
  // counts only for the pierce relation.
  for (const SelectedItem& item : selection_)
    if (item.entity->Kind() == EntityKind::SketchSegment || item.entity->Kind() == EntityKind::SketchPoint ||
        (pierce && IsCurveThroughPoints(item.entity)))
      entities.push_back(item.entity);
  if (!RelationSuits(relation, entities) || activeSketch_ == nullptr) return false;
  // The sketch is not solved: a curve that misses the point fails the
  // relation instead of moving the point onto it.
  if (pierce && !PierceHolds(entities)) return false;
  activeSketch_->AddRelation({relation, entities});
  return true;
}

// Rounds the corner of two selected lines: both are shortened to their tangent points and an arc
// is put between them. Every check that returns false comes before the first point is moved, so a
// refused fillet leaves the lines as they were.
bool Document::SketchFillet(double radius) {
  if (!(radius > 0)) Fail(err::InvalidCall, "A fillet needs a radius greater than 0");
  Sketch& sketch = RequireActiveSketch();
  std::vector<SketchSegment*> lines;
  for (const SelectedItem& item : selection_)
    if (IsLineSegment(item.entity)) lines.push_back(static_cast<SketchSegment*>(item.entity));
  if (lines.size() != 2) return false;
  // The corner is the end the two lines share.
  SketchPoint *c1 = nullptr, *c2 = nullptr;
  // -1 means that no pair of ends has been measured yet. Ends are compared by position, since the
  // lines need not share a point object.
  double best = -1;
  for (SketchPoint* p : {lines[0]->start, lines[0]->end})
    for (SketchPoint* q : {lines[1]->start, lines[1]->end}) {
      const double gap = std::hypot(p->X() - q->X(), p->Y() - q->Y());
      if (best < 0 || gap < best) best = gap, c1 = p, c2 = q;
    }
  const double size = std::max(std::hypot(lines[0]->end->X() - lines[0]->start->X(), lines[0]->end->Y() - lines[0]->start->Y()),
                               std::hypot(lines[1]->end->X() - lines[1]->start->X(), lines[1]->end->Y() - lines[1]->start->Y()));
  // The gap allowed at the corner is relative to the longer line, so the test works at any scale.
  if (best > 1e-9 * size) return false;
  const SketchPoint* far1 = c1 == lines[0]->start ? lines[0]->end : lines[0]->start;
  const SketchPoint* far2 = c2 == lines[1]->start ? lines[1]->end : lines[1]->start;
  const double px = c1->X(), py = c1->Y();
  const double l1 = std::hypot(far1->X() - px, far1->Y() - py), l2 = std::hypot(far2->X() - px, far2->Y() - py);
  const double d1x = (far1->X() - px) / l1, d1y = (far1->Y() - py) / l1;
  const double d2x = (far2->X() - px) / l2, d2y = (far2->Y() - py) / l2;
  // Rounding can push the product of the two unit vectors just past 1 or -1, where acos gives NaN.
  const double theta = std::acos(std::clamp(d1x * d2x + d1y * d2y, -1.0, 1.0));
  // Lines that fold back on each other or run straight on have no corner to round, and the
  // divisions below would break down.
  if (!(theta > 1e-9) || !(theta < std::numbers::pi - 1e-9)) return false;
  // Distance from the corner to each tangent point. For a right angle at (0, 0) along the axes and
  // radius 1, t is 1, h is about 1.414 and the centre is (1, 1), with tangent points (1, 0) and
  // (0, 1).
  const double t = radius / std::tan(theta / 2);
  // Equality is refused too, because it would leave a line of length 0.
  if (t >= l1 || t >= l2) return false;
  // The centre lies on the bisector, which is the direction of the sum of the two unit vectors.
  const double bx = d1x + d2x, by = d1y + d2y, bl = std::hypot(bx, by);
  const double h = radius / std::sin(theta / 2);
  const Point2 centre{px + bx / bl * h, py + by / bl * h};
  const Point2 t1{px + d1x * t, py + d1y * t}, t2{px + d2x * t, py + d2y * t};
  c1->SetPosition(t1.x, t1.y);
  c2->SetPosition(t2.x, t2.y);
  // The fillet takes the short way round between the two tangent points.
  const double cross = (t1.x - centre.x) * (t2.y - centre.y) - (t1.y - centre.y) * (t2.x - centre.x);
  // The sign of the cross product gives the turn of the short way. In the right-angle example it
  // is -1, so the arc runs clockwise.
  SelectOnly(sketch.AddArc(centre, t1, t2, cross < 0));
  return true;
}

// Sets the tolerance on each selected spline and returns false when there is none. No sketch has
// to be open.
bool Document::SketchSplineTolerance(double tolerance) {
  bool any = false;
  for (const SelectedItem& item : selection_)
    if (auto* s = dynamic_cast<SketchSegment*>(item.entity); s != nullptr && s->Type() == SegmentType::Spline) {
      s->tolerance = tolerance;
      any = true;
    }
  return any;
}

// Chooses the dimension from the selection and the requested kind, which may differ from the kind
// made. Returns null, adding nothing, when no sketch is open or the selection does not fit.
Dimension* Document::AddDimensionOfKind(DimensionKind kind, const Vec3& textPosition) {
  if (activeSketch_ == nullptr) return nullptr;
  std::vector<Entity*> refs;
  for (const SelectedItem& item : selection_) {
    // Points are taken from any sketch, so geometry can be dimensioned to the origin or to
    // external points; segments must belong to the open sketch.
    if (item.entity->Kind() == EntityKind::SketchPoint) refs.push_back(item.entity);
    if (item.entity->Kind() == EntityKind::SketchSegment &&
        &static_cast<SketchSegment*>(item.entity)->GetSketch() == activeSketch_)
      refs.push_back(item.entity);
  }
  auto pointLike = [](const Entity* e) { return IsPoint(e) || IsRoundSegment(e); };
  DimensionKind made;
  // A round segment drawn while mirroring is on is selected with its image:
  // both are one circle, whose size the dimension gives.
  const bool oneCircle = refs.size() == 1 ? IsRoundSegment(refs[0]) : refs.size() == 2 && SameCircle(refs[0], refs[1]);
  if (oneCircle && kind != DimensionKind::Horizontal && kind != DimensionKind::Vertical) {
    const bool circle = static_cast<SketchSegment*>(refs[0])->Type() == SegmentType::Circle;
    // A full circle always gets a diameter. An arc gets a radius unless a diameter was asked for.
    made = kind == DimensionKind::Diameter || circle ? DimensionKind::Diameter : DimensionKind::Radial;
  } else if (kind == DimensionKind::Diameter) {
    return nullptr;
  } else if (refs.size() == 1 && IsLineSegment(refs[0])) {
    made = kind;
  } else if (refs.size() == 2 && IsLineSegment(refs[0]) && IsLineSegment(refs[1])) {
    // Across or along the axes, the first line's leg from where it meets the
    // second: a chamfer's from the line it leaves.
    if ((kind == DimensionKind::Horizontal || kind == DimensionKind::Vertical) &&
        SharedEnd(refs[0], refs[1]) != nullptr) {
      Dimension& d = activeSketch_->AddDimension(kind, refs, textPosition);
      SelectOnly(d);
      return &d;
    }
    // Two lines without a shared end cannot be dimensioned along an axis.
    if (kind != DimensionKind::Linear) return nullptr;
    const auto* a = static_cast<SketchSegment*>(refs[0]);
    const auto* b = static_cast<SketchSegment*>(refs[1]);
    const double ax = a->end->X() - a->start->X(), ay = a->end->Y() - a->start->Y();
    const double bx = b->end->X() - b->start->X(), by = b->end->Y() - b->start->Y();
    // The cross product is divided, in effect, by both lengths, so this compares the sine of the
    // angle with 1e-9 whatever the lines' size.
    const bool parallel = std::abs(ax * by - ay * bx) <= 1e-9 * std::hypot(ax, ay) * std::hypot(bx, by);
    // Directions (1, 0) and (2, 0) give a distance, (1, 0) and (1, 1) an angle.
    made = parallel ? DimensionKind::Linear : DimensionKind::Angular;
  } else if (refs.size() == 2 && pointLike(refs[0]) && pointLike(refs[1])) {
    made = kind;
  } else if (refs.size() == 2 && kind == DimensionKind::Linear &&
             ((IsLineSegment(refs[0]) && pointLike(refs[1])) || (pointLike(refs[0]) && IsLineSegment(refs[1])))) {
    made = kind;
  } else {
    // Also reached with nothing usable selected, or with more than two entities.
    return nullptr;
  }
  Dimension& d = activeSketch_->AddDimension(made, refs, textPosition);
  SelectOnly(d);
  return &d;
}

// The calls without a 2 drop the result; those with it return the dimension, or null when the
// selection did not fit.
void Document::AddDimension(double x, double y, double z) { AddDimensionOfKind(DimensionKind::Linear, {x, y, z}); }
Dimension* Document::AddDimension2(double x, double y, double z) {
  return AddDimensionOfKind(DimensionKind::Linear, {x, y, z});
}
void Document::AddDiameterDimension(double x, double y, double z) {
  AddDimensionOfKind(DimensionKind::Diameter, {x, y, z});
}
// Works only for a round segment, or for two that are the same circle.
Dimension* Document::AddDiameterDimension2(double x, double y, double z) {
  return AddDimensionOfKind(DimensionKind::Diameter, {x, y, z});
}
void Document::AddHorizontalDimension(double x, double y, double z) {
  AddDimensionOfKind(DimensionKind::Horizontal, {x, y, z});
}
Dimension* Document::AddHorizontalDimension2(double x, double y, double z) {
  return AddDimensionOfKind(DimensionKind::Horizontal, {x, y, z});
}
void Document::AddVerticalDimension(double x, double y, double z) {
  AddDimensionOfKind(DimensionKind::Vertical, {x, y, z});
}
Dimension* Document::AddVerticalDimension2(double x, double y, double z) {
  return AddDimensionOfKind(DimensionKind::Vertical, {x, y, z});
}

// Splits at the first '@': "D1@Sketch1" looks for "D1" in the feature "Sketch1". Returns null for
// a name without '@' or an unknown feature.
Dimension* Document::Parameter(const std::string& fullName) const {
  const size_t at = fullName.find('@');
  if (at == std::string::npos) return nullptr;
  const Feature* owner = FeatureByName(fullName.substr(at + 1));
  if (owner == nullptr) return nullptr;
  const std::string name = fullName.substr(0, at);
  // A feature that has a sketch is searched through that sketch, any other directly.
  if (const Sketch* s = owner->GetSpecificFeature()) return s->DimensionByName(name);
  return owner->DimensionByName(name);
}

}  // namespace rovindel::cad
