#include "platform/cad/dimension.h"

#include <cmath>
#include <numbers>

#include "platform/cad/errors.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"

namespace rovindel::cad {

namespace {

constexpr const char* kKindNames[] = {"Linear", "Diameter", "Radial", "Horizontal", "Vertical", "Angular", "Parameter"};

bool IsRound(const Entity* e) {
  const auto* s = dynamic_cast<const SketchSegment*>(e);
  return s != nullptr && (s->Type() == SegmentType::Arc || s->Type() == SegmentType::Circle);
}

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
  if (&p->GetSketch() == &sketch) return p->Position();
  Point2 q;
  sketch.GetFrame().ToSketch(p->ModelPosition(), q.x, q.y);
  return q;
}

double LineLength(const SketchSegment& line) {
  return std::hypot(line.end->X() - line.start->X(), line.end->Y() - line.start->Y());
}

double PointToLine(Point2 p, const SketchSegment& line) {
  const double dx = line.end->X() - line.start->X(), dy = line.end->Y() - line.start->Y();
  const double len = std::hypot(dx, dy);
  if (len == 0) return std::hypot(p.x - line.start->X(), p.y - line.start->Y());
  return std::abs((p.x - line.start->X()) * dy - (p.y - line.start->Y()) * dx) / len;
}

double AngleBetween(const SketchSegment& a, const SketchSegment& b) {
  const double ax = a.end->X() - a.start->X(), ay = a.end->Y() - a.start->Y();
  const double bx = b.end->X() - b.start->X(), by = b.end->Y() - b.start->Y();
  return std::abs(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
}

// The two ends a horizontal or vertical dimension measures between.
void Ends(const Sketch& sketch, const std::vector<Entity*>& refs, Point2& a, Point2& b) {
  if (refs.size() == 1 && AsLine(refs[0]) != nullptr) {
    const SketchSegment& line = *AsLine(refs[0]);
    a = Locate(sketch, line.start);
    b = Locate(sketch, line.end);
    return;
  }
  if (refs.size() != 2) Fail(err::InvalidCall, "The dimension needs two points or a line");
  a = Locate(sketch, refs[0]);
  b = Locate(sketch, refs[1]);
}

SketchPoint* MovablePoint(const Sketch& sketch, Entity* e) {
  auto* p = dynamic_cast<SketchPoint*>(e);
  if (p == nullptr && IsRound(e)) p = static_cast<SketchSegment*>(e)->centre;
  if (p == nullptr || &p->GetSketch() != &sketch) Fail(err::InvalidCall, "The dimension cannot move that geometry");
  return p;
}

void SetRadius(SketchSegment& s, double r) {
  if (s.Type() == SegmentType::Circle) {
    s.circleRadius = r;
    return;
  }
  const double k = r / s.Radius();
  for (SketchPoint* p : {s.start, s.end})
    p->SetPosition(s.centre->X() + (p->X() - s.centre->X()) * k, s.centre->Y() + (p->Y() - s.centre->Y()) * k);
}

}  // namespace

const char* DimensionKindName(DimensionKind kind) { return kKindNames[static_cast<int>(kind)]; }

DimensionKind DimensionKindFromName(const std::string& name) {
  for (int i = 0; i < 7; ++i)
    if (name == kKindNames[i]) return static_cast<DimensionKind>(i);
  Fail(err::InvalidCall, "Unknown dimension kind: " + name);
}

std::string Annotation::GetName() const { return dimension_.Name(); }

bool Annotation::SetName(const std::string& name) {
  dimension_.SetName(name);
  return true;
}

Dimension::Dimension(Sketch& sketch, int id, std::string name, DimensionKind kind, std::vector<Entity*> references,
                     const Vec3& textPosition)
    : Entity(sketch.GetFeature().GetDocument(), id),
      sketch_(&sketch),
      name_(std::move(name)),
      kind_(kind),
      unit_(kind == DimensionKind::Angular ? DimensionUnit::Angle : DimensionUnit::Length),
      references_(std::move(references)),
      textPosition_(textPosition) {}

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
  if (name.empty() || name.find('@') != std::string::npos) Fail(err::InvalidCall, "Invalid dimension name: " + name);
  if (name == name_) return;
  const Dimension* taken =
      sketch_ != nullptr ? sketch_->DimensionByName(name) : feature_->DimensionByName(name);
  if (taken != nullptr) Fail(err::InvalidCall, "The name is already in use: " + name + "@" + OwnerName());
  name_ = name;
}

double Dimension::SystemValue() const {
  if (kind_ == DimensionKind::Parameter) return value_;
  const Sketch& sketch = *sketch_;
  const auto& refs = references_;
  switch (kind_) {
    case DimensionKind::Diameter:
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
      if (value < 1) Fail(err::InvalidCall, "A count must be at least 1");
      value = std::round(value);
    }
    value_ = value;
    feature_->ParameterChanged(*this);
    return;
  }
  const Sketch& sketch = *sketch_;
  auto& refs = references_;
  switch (kind_) {
    case DimensionKind::Diameter:
    case DimensionKind::Radial: {
      if (value <= 0) Fail(err::InvalidCall, "A radius must be greater than 0");
      SetRadius(*static_cast<SketchSegment*>(refs[0]), kind_ == DimensionKind::Diameter ? value / 2 : value);
      return;
    }
    case DimensionKind::Horizontal:
    case DimensionKind::Vertical: {
      if (value < 0) Fail(err::InvalidCall, "A distance cannot be negative");
      SketchPoint* moved = refs.size() == 1 ? AsLine(refs[0])->end : MovablePoint(sketch, refs[1]);
      Point2 a, b;
      Ends(sketch, refs, a, b);
      if (kind_ == DimensionKind::Horizontal)
        moved->SetPosition(a.x + (b.x < a.x ? -value : value), moved->Y());
      else
        moved->SetPosition(moved->X(), a.y + (b.y < a.y ? -value : value));
      return;
    }
    case DimensionKind::Linear: {
      if (value <= 0) Fail(err::InvalidCall, "A length must be greater than 0");
      Point2 a, b;
      SketchPoint* moved;
      if (refs.size() == 1) {
        moved = AsLine(refs[0])->end;
        a = AsLine(refs[0])->start->Position();
        b = moved->Position();
      } else {
        if (AsLine(refs[0]) != nullptr || AsLine(refs[1]) != nullptr)
          Fail(err::InvalidCall, "The dimension cannot move that geometry");
        moved = MovablePoint(sketch, refs[1]);
        a = Locate(sketch, refs[0]);
        b = Locate(sketch, refs[1]);
      }
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      if (len == 0) Fail(err::InvalidCall, "The dimension has no direction");
      moved->SetPosition(a.x + (b.x - a.x) * value / len, a.y + (b.y - a.y) * value / len);
      return;
    }
    case DimensionKind::Angular:
    case DimensionKind::Parameter:
      break;
  }
  Fail(err::InvalidCall, "The dimension is driven by its geometry");
}

}  // namespace rovindel::cad
