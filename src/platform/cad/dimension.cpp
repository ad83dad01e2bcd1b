/*
 * Reads and changes what a dimension measures. A dimension belongs either to a sketch, where its
 * value is worked out afresh from the referenced geometry at each read, or to a feature, where it
 * is a stored parameter. Setting a sketch dimension takes two stages: SetSystemValue checks the
 * value and lists the new places of points, then Place moves them along with the segment ends that
 * met them. Setting a parameter stores the number and tells the feature. Reading and setting must
 * agree on the points measured, so horizontal and vertical dimensions use Ends for both.
 */
#include "platform/cad/dimension.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/cad/entity_shapes.h"
#include "platform/cad/errors.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"

namespace rovindel::cad {

namespace {

// Ends closer than this, in metres, meet.
constexpr double kCoincident = 1e-9;

// Indexed by the enum's value, so the order must be that of DimensionKind; DimensionKindFromName
// walks the same seven.
constexpr const char* kKindNames[] = {"Linear", "Diameter", "Radial", "Horizontal", "Vertical", "Angular", "Parameter"};

// False for a point or null. Callers take true as leave to static_cast the entity to a segment and
// use its centre.
bool IsRound(const Entity* e) {
  const auto* s = dynamic_cast<const SketchSegment*>(e);
  return s != nullptr && (s->Type() == SegmentType::Arc || s->Type() == SegmentType::Circle);
}

// Test and cast in one: null for anything but a straight segment, a null reference included.
const SketchSegment* AsLine(const Entity* e) {
  const auto* s = dynamic_cast<const SketchSegment*>(e);
  return s != nullptr && s->Type() == SegmentType::Line ? s : nullptr;
}

// Where a point-like reference lies in the dimension's sketch: a point (of
// this sketch or an external one, such as the origin), or a round segment's
// centre.
Point2 Locate(const Sketch& sketch, const Entity* e) {
  const SketchPoint* p = dynamic_cast<const SketchPoint*>(e);
  if (p == nullptr && IsRound(e)) p = static_cast<const SketchSegment*>(e)->centre;
  if (p == nullptr) Fail(err::InvalidCall, "The dimension does not measure a point");
  // Coordinates hold only within one sketch, so a point of another goes through model space into
  // this sketch's frame.
  if (&p->GetSketch() == &sketch) return p->Position();
  Point2 q;
  sketch.GetFrame().ToSketch(p->ModelPosition(), q.x, q.y);
  return q;
}

double LineLength(const SketchSegment& line) {
  return std::hypot(line.end->X() - line.start->X(), line.end->Y() - line.start->Y());
}

// Measures to the endless line, not the segment: for a line from (0, 0) to (4, 0), the point (6,
// 3) gives |6 * 0 - 3 * 4| / 4 = 3, though it lies past the end.
double PointToLine(Point2 p, const SketchSegment& line) {
  const double dx = line.end->X() - line.start->X(), dy = line.end->Y() - line.start->Y();
  const double len = std::hypot(dx, dy);
  // A line of no length has no direction, so the distance to its start is used and no division by
  // 0 occurs.
  if (len == 0) return std::hypot(p.x - line.start->X(), p.y - line.start->Y());
  return std::abs((p.x - line.start->X()) * dy - (p.y - line.start->Y()) * dx) / len;
}

// Unsigned, from 0 to pi, and dependent on which way each line runs: against (1, 0), a line along
// (-1, 1) gives 135 degrees, and the same line drawn backwards 45.
double AngleBetween(const SketchSegment& a, const SketchSegment& b) {
  const double ax = a.end->X() - a.start->X(), ay = a.end->Y() - a.start->Y();
  const double bx = b.end->X() - b.start->X(), by = b.end->Y() - b.start->Y();
  return std::abs(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
}

// The end of the first of two lines away from the second, which it meets.
SketchPoint* FarEnd(const std::vector<Entity*>& refs) {
  // refs[0] must be a line that meets refs[1]; ask SharedEnd first, as Ends and SetSystemValue do.
  const SketchPoint* shared = SharedEnd(refs[0], refs[1]);
  const SketchSegment& line = *AsLine(refs[0]);
  return shared == line.start ? line.end : line.start;
}

// The two ends a horizontal or vertical dimension measures between.
void Ends(const Sketch& sketch, const std::vector<Entity*>& refs, Point2& a, Point2& b) {
  if (refs.size() == 1 && AsLine(refs[0]) != nullptr) {
    const SketchSegment& line = *AsLine(refs[0]);
    a = Locate(sketch, line.start);
    b = Locate(sketch, line.end);
    return;
  }
  // Two references that meet are measured along the first line alone, from the common end to its
  // far one. This must come before the general case, where Locate refuses a line.
  if (refs.size() == 2 && SharedEnd(refs[0], refs[1]) != nullptr) {
    a = Locate(sketch, SharedEnd(refs[0], refs[1]));
    b = Locate(sketch, FarEnd(refs));
    return;
  }
  if (refs.size() != 2) Fail(err::InvalidCall, "The dimension needs two points or a line");
  a = Locate(sketch, refs[0]);
  b = Locate(sketch, refs[1]);
}

// Stricter than Locate: a point of another sketch may be measured from, but not moved from here.
SketchPoint* MovablePoint(const Sketch& sketch, Entity* e) {
  auto* p = dynamic_cast<SketchPoint*>(e);
  if (p == nullptr && IsRound(e)) p = static_cast<SketchSegment*>(e)->centre;
  if (p == nullptr || &p->GetSketch() != &sketch) Fail(err::InvalidCall, "The dimension cannot move that geometry");
  return p;
}

// The points a change of value moves, each with its new place.
using Moves = std::vector<std::pair<SketchPoint*, Point2>>;

// The test of MovablePoint without the failure, so that the caller can turn to the other
// reference.
bool OwnPoint(const Sketch& sketch, const Entity* e) {
  const auto* p = dynamic_cast<const SketchPoint*>(e);
  if (p == nullptr && IsRound(e)) p = static_cast<const SketchSegment*>(e)->centre;
  return p != nullptr && &p->GetSketch() == &sketch;
}

// A point moved by `by`; a round segment moved whole, its centre and ends.
void MoveWhole(Entity* e, Point2 by, Moves& moves) {
  auto shift = [&](SketchPoint* p) {
    // Null points are skipped, so a segment lacking a centre or ends can go through the same three
    // calls.
    if (p != nullptr) moves.push_back({p, {p->X() + by.x, p->Y() + by.y}});
  };
  if (auto* p = dynamic_cast<SketchPoint*>(e)) return shift(p);
  auto* s = static_cast<SketchSegment*>(e);
  shift(s->centre);
  shift(s->start);
  shift(s->end);
}

void SetRadius(SketchSegment& s, double r, Moves& moves) {
  if (s.Type() == SegmentType::Circle) {
    // Takes effect at once instead of through `moves`, so the caller must have refused a bad value
    // before.
    s.circleRadius = r;
    return;
  }
  // The arc's centre stays and its ends slide along their radii: with centre (1, 1), an end at (3,
  // 1) and r = 3, k is 1.5 and the end goes to (4, 1).
  const double k = r / s.Radius();
  for (SketchPoint* p : {s.start, s.end})
    moves.push_back({p, {s.centre->X() + (p->X() - s.centre->X()) * k, s.centre->Y() + (p->Y() - s.centre->Y()) * k}});
}

// A line's distance from a point or from a line parallel to it: the line of
// the sketch's own that is measured moves square to itself, the second of
// two lines, or the one line beside a point.
void ShiftLine(const Sketch& sketch, const std::vector<Entity*>& refs, double value, Moves& moves) {
  const SketchSegment* moving = AsLine(refs[1]) != nullptr ? AsLine(refs[1]) : AsLine(refs[0]);
  // Null when the line is measured from a point.
  const SketchSegment* other = moving == AsLine(refs[1]) ? AsLine(refs[0]) : nullptr;
  if (&moving->GetSketch() != &sketch) Fail(err::InvalidCall, "The dimension cannot move that geometry");
  // Measured square to the fixed line, or to the moving one beside a point,
  // from the fixed side towards the moving line.
  const SketchSegment& square = other != nullptr ? *other : *moving;
  const double dx = square.end->X() - square.start->X(), dy = square.end->Y() - square.start->Y();
  const double len = std::hypot(dx, dy);
  if (len == 0) Fail(err::InvalidCall, "The dimension has no direction");
  const Point2 from = other != nullptr ? other->start->Position() : Locate(sketch, refs[0] == moving ? refs[1] : refs[0]);
  const Point2 m = moving->start->Position();
  Point2 normal{-dy / len, dx / len};
  double now = (m.x - from.x) * normal.x + (m.y - from.y) * normal.y;
  // The normal is turned to point at the moving line, which so stays on its side. With the fixed
  // line along +x through (0, 0), the moving start at (1, -2) and a value of 5, `now` goes from -2
  // to 2, the shift is (0, -3) and the start lands on (1, -5).
  if (now < 0) normal = {-normal.x, -normal.y}, now = -now;
  const Point2 by{normal.x * (value - now), normal.y * (value - now)};
  for (SketchPoint* p : {moving->start, moving->end}) moves.push_back({p, {p->X() + by.x, p->Y() + by.y}});
}

// Puts the moved points in place. The sketch is not solved, but the ends of
// other segments that met a moved point go with it, so a closed profile
// stays closed.
void Place(Sketch& sketch, const Moves& moves) {
  // Followers are added to a copy, because appending to the vector being walked could invalidate
  // the loop.
  Moves all = moves;
  for (const auto& [moved, to] : moves) {
    const Point2 at = moved->Position();
    const Point2 by{to.x - at.x, to.y - at.y};
    for (const auto& segment : sketch.Segments())
      for (SketchPoint* end : {segment->start, segment->end}) {
        if (end == nullptr || end == moved || std::hypot(end->X() - at.x, end->Y() - at.y) > kCoincident) continue;
        // A point that already has a place keeps it: a requested move is not overridden, and no
        // end is shifted twice.
        const bool placed = std::any_of(all.begin(), all.end(), [&](const auto& m) { return m.first == end; });
        if (!placed) all.push_back({end, {end->X() + by.x, end->Y() + by.y}});
      }
  }
  // Written last, since the search above compares ends with where the moved points still are.
  for (const auto& [point, to] : all) point->SetPosition(to.x, to.y);
}

}  // namespace

const char* DimensionKindName(DimensionKind kind) { return kKindNames[static_cast<int>(kind)]; }

DimensionKind DimensionKindFromName(const std::string& name) {
  for (int i = 0; i < 7; ++i)
    if (name == kKindNames[i]) return static_cast<DimensionKind>(i);
  Fail(err::InvalidCall, "Unknown dimension kind: " + name);
}

std::string Annotation::GetName() const { return dimension_.Name(); }

// Never returns false: a refused name leaves through the failure in Dimension::SetName.
bool Annotation::SetName(const std::string& name) {
  dimension_.SetName(name);
  return true;
}

// The references are plain pointers followed at each read of the value, so the entities must
// outlive the dimension.
Dimension::Dimension(Sketch& sketch, int id, std::string name, DimensionKind kind, std::vector<Entity*> references,
                     const Vec3& textPosition)
    : Entity(sketch.GetFeature().GetDocument(), id),
      sketch_(&sketch),
      name_(std::move(name)),
      kind_(kind),
      unit_(kind == DimensionKind::Angular ? DimensionUnit::Angle : DimensionUnit::Length),
      references_(std::move(references)),
      textPosition_(textPosition) {}

// The kind is always Parameter here and no sketch is set, which is how OwnerName and SetName tell
// the owners apart.
Dimension::Dimension(Feature& feature, int id, std::string name, std::string role, DimensionUnit unit, double value)
    : Entity(feature.GetDocument(), id),
      feature_(&feature),
      name_(std::move(name)),
      role_(std::move(role)),
      kind_(DimensionKind::Parameter),
      unit_(unit),
      value_(value) {}

std::string Dimension::OwnerName() const { return sketch_ != nullptr ? sketch_->Name() : feature_->Name(); }

std::string Dimension::FullName() const { return name_ + "@" + OwnerName(); }

void Dimension::SetName(const std::string& name) {
  // FullName puts an '@' between name and owner, so none may stand in the name.
  if (name.empty() || name.find('@') != std::string::npos) Fail(err::InvalidCall, "Invalid dimension name: " + name);
  // Must precede the lookup, which would otherwise find this very dimension and report its name as
  // taken.
  if (name == name_) return;
  const Dimension* taken =
      sketch_ != nullptr ? sketch_->DimensionByName(name) : feature_->DimensionByName(name);
  if (taken != nullptr) Fail(err::InvalidCall, "The name is already in use: " + name + "@" + OwnerName());
  name_ = name;
}

double Dimension::SystemValue() const {
  // Comes first because a feature's dimension has no sketch to dereference below.
  if (kind_ == DimensionKind::Parameter) return value_;
  const Sketch& sketch = *sketch_;
  const auto& refs = references_;
  switch (kind_) {
    case DimensionKind::Diameter:
      // Only the first reference is read, though setting the value changes all of them.
      return 2 * static_cast<const SketchSegment*>(refs.at(0))->Radius();
    case DimensionKind::Radial:
      return static_cast<const SketchSegment*>(refs.at(0))->Radius();
    case DimensionKind::Angular:
      return AngleBetween(*AsLine(refs.at(0)), *AsLine(refs.at(1)));
    case DimensionKind::Horizontal:
    case DimensionKind::Vertical: {
      Point2 a, b;
      Ends(sketch, refs, a, b);
      return kind_ == DimensionKind::Horizontal ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
    }
    case DimensionKind::Linear:
      if (refs.size() == 1) return LineLength(*AsLine(refs[0]));
      // The second line's start stands for the whole line, which is right only while the two are
      // parallel.
      if (AsLine(refs[0]) != nullptr && AsLine(refs[1]) != nullptr)
        return PointToLine(Locate(sketch, AsLine(refs[1])->start), *AsLine(refs[0]));
      if (AsLine(refs[0]) != nullptr) return PointToLine(Locate(sketch, refs[1]), *AsLine(refs[0]));
      if (AsLine(refs[1]) != nullptr) return PointToLine(Locate(sketch, refs[0]), *AsLine(refs[1]));
      {
        const Point2 a = Locate(sketch, refs[0]), b = Locate(sketch, refs[1]);
        return std::hypot(b.x - a.x, b.y - a.y);
      }
    case DimensionKind::Parameter:
      break;
  }
  return value_;
}

void Dimension::SetSystemValue(double value) {
  if (!std::isfinite(value)) Fail(err::InvalidCall, "Invalid dimension value");
  if (kind_ == DimensionKind::Parameter) {
    if (unit_ == DimensionUnit::Count) {
      // Checked before rounding, so 0.9 is refused, while 1.4 becomes 1 and 2.5 becomes 3.
      if (value < 1) Fail(err::InvalidCall, "A count must be at least 1");
      value = std::round(value);
    }
    // Stored before the feature is told, so that it finds the new value in the dimension it is
    // handed.
    value_ = value;
    feature_->ParameterChanged(*this);
    return;
  }
  const Sketch& sketch = *sketch_;
  const auto& refs = references_;
  // Every point is placed only once the new places are all known, so a
  // value refused leaves the sketch as it was.
  Moves moves;
  switch (kind_) {
    case DimensionKind::Diameter:
    case DimensionKind::Radial: {
      if (value <= 0) Fail(err::InvalidCall, "A radius must be greater than 0");
      for (Entity* round : refs)
        SetRadius(*static_cast<SketchSegment*>(round), kind_ == DimensionKind::Diameter ? value / 2 : value, moves);
      break;
    }
    case DimensionKind::Horizontal:
    case DimensionKind::Vertical: {
      if (value < 0) Fail(err::InvalidCall, "A distance cannot be negative");
      // The moved point must be the one Ends returns as `b`: a line's end, the far end of the
      // first of two that meet, or else the second reference.
      SketchPoint* moved = refs.size() == 1                                ? AsLine(refs[0])->end
                           : SharedEnd(refs[0], refs[1]) != nullptr ? FarEnd(refs)
                                                                      : MovablePoint(sketch, refs[1]);
      Point2 a, b;
      Ends(sketch, refs, a, b);
      // The point keeps its side of `a`: with a.x = 5, b.x = 2 and a value of 4 it goes to x = 1.
      // A value of 0 is allowed and loses the side, so the next one counts towards the positive.
      if (kind_ == DimensionKind::Horizontal)
        moves.push_back({moved, {a.x + (b.x < a.x ? -value : value), moved->Y()}});
      else
        moves.push_back({moved, {moved->X(), a.y + (b.y < a.y ? -value : value)}});
      break;
    }
    case DimensionKind::Linear: {
      if (value <= 0) Fail(err::InvalidCall, "A length must be greater than 0");
      if (refs.size() == 2 && (AsLine(refs[0]) != nullptr || AsLine(refs[1]) != nullptr)) {
        ShiftLine(sketch, refs, value, moves);
        break;
      }
      Point2 a, b;
      if (refs.size() == 1) {
        SketchPoint* moved = AsLine(refs[0])->end;
        a = AsLine(refs[0])->start->Position();
        b = moved->Position();
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len == 0) Fail(err::InvalidCall, "The dimension has no direction");
        // The start stays and the direction is kept: from (0, 0) to (3, 4), a value of 10 puts the
        // end at (6, 8).
        moves.push_back({moved, {a.x + (b.x - a.x) * value / len, a.y + (b.y - a.y) * value / len}});
        break;
      }
      // The second point moves, or the first where the second is not the
      // sketch's own (the origin).
      const bool second = OwnPoint(sketch, refs[1]);
      const Entity* fixed = second ? refs[0] : refs[1];
      Entity* moving = second ? refs[1] : refs[0];
      if (!OwnPoint(sketch, moving)) Fail(err::InvalidCall, "The dimension cannot move that geometry");
      a = Locate(sketch, fixed);
      b = Locate(sketch, moving);
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      if (len == 0) Fail(err::InvalidCall, "The dimension has no direction");
      // Passed as a shift, not a place, so that an arc's ends travel with its centre.
      MoveWhole(moving, {(a.x + (b.x - a.x) * value / len) - b.x, (a.y + (b.y - a.y) * value / len) - b.y}, moves);
      break;
    }
    case DimensionKind::Angular:
    case DimensionKind::Parameter:
      // Parameters have returned above, so this refuses angles, which can be read but not set.
      Fail(err::InvalidCall, "The dimension is driven by its geometry");
  }
  Place(*sketch_, moves);
}

}  // namespace rovindel::cad
