#include "platform/cad/assembly.h"

#include <cmath>
#include <numbers>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"
#include "platform/cad/solid.h"

namespace rovindel::cad {

namespace {

// Placements are turned and moved by rounding only: what should coincide
// may differ by this much (metres, or the sine of an angle).
constexpr double kMateTolerance = 1e-8;

// A rigid move: a turn by `angle` about the line through `pivot` along
// `axis`, then a shift.
struct Move {
  Vec3 pivot;
  Vec3 axis{0, 0, 1};
  double angle = 0;
  Vec3 shift;
};

Frame Moved(const Frame& f, const Move& m) {
  return {m.pivot + Rotated(f.origin - m.pivot, m.axis, m.angle) + m.shift, Rotated(f.u, m.axis, m.angle),
          Rotated(f.v, m.axis, m.angle), Rotated(f.n, m.axis, m.angle)};
}

bool Parallel(const Vec3& a, const Vec3& b) { return Length(Cross(a, b)) <= kMateTolerance; }

// A direction square to d, from the component's own axes so that the
// choice is the same every time.
Vec3 SquareTo(const Vec3& d, const Frame& placement) {
  const Vec3 ref = std::abs(Dot(placement.u, d)) < 0.9 ? placement.u : placement.v;
  return Normalized(Cross(d, ref));
}

// The least turn that takes direction d onto `to` (both unit).
Move TurnOnto(const Vec3& d, const Vec3& to, const Vec3& pivot, const Frame& placement) {
  const Vec3 c = Cross(d, to);
  const double s = Length(c), co = Dot(d, to);
  if (s <= kMateTolerance) return {pivot, SquareTo(d, placement), co > 0 ? 0.0 : std::numbers::pi, {}};
  return {pivot, c * (1 / s), std::atan2(s, co), {}};
}

// The least turn that lays direction d square to n (both unit).
Move TurnSquare(const Vec3& d, const Vec3& n, const Vec3& pivot, const Frame& placement) {
  const double along = Dot(d, n);
  if (std::abs(along) <= kMateTolerance) return {pivot, {0, 0, 1}, 0, {}};
  const Vec3 rest = d - n * along;
  if (Length(rest) <= kMateTolerance) return {pivot, SquareTo(d, placement), std::numbers::pi / 2, {}};
  return TurnOnto(d, Normalized(rest), pivot, placement);
}

// The sign the alignment asks of the dot product of two normals or axes:
// +1 aligned, -1 anti-aligned, 0 whichever is nearer. Flip turns a
// coincident mate's over; a distance's it puts on the other side.
int AlignmentSign(const Mate& mate) {
  const int sign = mate.alignment == kMateAligned ? 1 : mate.alignment == kMateAntiAligned ? -1 : 0;
  return mate.flip && mate.kind == MateKind::Coincident ? -sign : sign;
}

double WantedSign(int sign, double dot) { return sign != 0 ? sign : (dot < 0 ? -1 : 1); }

// The signed angle from the target plane to the moving one about k.
double AngleAbout(const Vec3& fromNormal, const Vec3& toNormal, const Vec3& k) {
  return std::atan2(Dot(Cross(fromNormal, toNormal), k), Dot(fromNormal, toNormal));
}

double Wrapped(double angle) { return std::remainder(angle, 2 * std::numbers::pi); }

const Feature* FeatureOf(const Document& owner, int id) {
  const auto* f = dynamic_cast<const Feature*>(owner.EntityById(id));
  return f != nullptr && (f->plane || f->axis) ? f : nullptr;
}

// The axes of the component's part that lie in both planes, placed.
std::optional<std::pair<MateEntity, Line3>> SharedAxis(const Component& c, const Frame& a, const Frame& b) {
  for (const auto& f : c.Part().Features()) {
    if (!f->axis) continue;
    const Line3 line{PlacePoint(c.placement, f->axis->origin), PlaceDirection(c.placement, f->axis->direction)};
    auto inPlane = [&](const Frame& p) {
      return std::abs(Dot(line.direction, p.n)) <= kMateTolerance && p.DistanceTo(line.origin) <= kMateTolerance;
    };
    if (inPlane(a) && inPlane(b)) return std::make_pair(MateEntity{c.Id(), f->Id()}, line);
  }
  return std::nullopt;
}

// Whether the mate holds between its two placed sides. An angle is measured
// from the first side's plane to the second's about the pivot.
bool Holds(const Document& assembly, const Mate& mate, const PlacedEntity& a, const PlacedEntity& b) {
  const bool distance = mate.kind == MateKind::Distance;
  auto offsetHolds = [&](double offset) {
    return std::abs(distance ? std::abs(offset) - mate.distance : offset) <= kMateTolerance;
  };
  if (mate.kind == MateKind::Angle) {
    if (!a.isPlane || !b.isPlane || !mate.pivot) return false;
    const auto pivot = PlaceEntity(assembly, *mate.pivot);
    if (!pivot || pivot->isPlane) return false;
    const double want = mate.flip ? -mate.angle : mate.angle;
    const double have = AngleAbout(a.plane.n, b.plane.n, pivot->axis.direction);
    return std::abs(Wrapped(have - want)) <= kMateTolerance && a.plane.DistanceTo(pivot->axis.origin) <= kMateTolerance &&
           b.plane.DistanceTo(pivot->axis.origin) <= kMateTolerance;
  }
  if (a.isPlane && b.isPlane) {
    const double dot = Dot(a.plane.n, b.plane.n);
    const int sign = AlignmentSign(mate);
    if (!Parallel(a.plane.n, b.plane.n) || (sign != 0 && dot * sign < 0)) return false;
    return offsetHolds(Dot(a.plane.origin - b.plane.origin, b.plane.n));
  }
  if (a.isPlane != b.isPlane) {
    const Frame& p = a.isPlane ? a.plane : b.plane;
    const Line3& l = a.isPlane ? b.axis : a.axis;
    return std::abs(Dot(l.direction, p.n)) <= kMateTolerance && offsetHolds(Dot(l.origin - p.origin, p.n));
  }
  if (!Parallel(a.axis.direction, b.axis.direction)) return false;
  return offsetHolds(b.axis.DistanceTo(a.axis.origin));
}

[[noreturn]] void Refuse(const Mate& mate, const std::string& why) {
  Fail(err::InvalidCall, mate.name + " cannot be satisfied: " + why);
}

// The move that makes the mate hold, the side `m` moving onto the fixed `t`.
Move MateMove(const Mate& mate, const PlacedEntity& m, const PlacedEntity& t, const Component& c) {
  const Frame& placement = c.placement;
  const int sign = AlignmentSign(mate);
  // A distance keeps the side the component is on; flip takes the other.
  auto offset = [&](double now) {
    if (mate.kind != MateKind::Distance) return 0.0;
    return mate.distance * (now < 0 ? -1 : 1) * (mate.flip ? -1 : 1);
  };
  if (m.isPlane && t.isPlane) {
    const Vec3 to = t.plane.n * WantedSign(sign, Dot(m.plane.n, t.plane.n));
    Move move = TurnOnto(m.plane.n, to, m.plane.origin, placement);
    const double now = Dot(m.plane.origin - t.plane.origin, t.plane.n);
    move.shift = t.plane.n * (offset(now) - now);
    return move;
  }
  if (!m.isPlane && t.isPlane) {
    Move move = TurnSquare(m.axis.direction, t.plane.n, m.axis.origin, placement);
    const double now = Dot(m.axis.origin - t.plane.origin, t.plane.n);
    move.shift = t.plane.n * (offset(now) - now);
    return move;
  }
  if (m.isPlane && !t.isPlane) {
    Move move = TurnSquare(m.plane.n, t.axis.direction, m.plane.origin, placement);
    const Vec3 n = Rotated(m.plane.n, move.axis, move.angle);
    const double now = Dot(t.axis.origin - m.plane.origin, n);
    move.shift = n * (now - offset(now));
    return move;
  }
  const Vec3 to = t.axis.direction * WantedSign(sign, Dot(m.axis.direction, t.axis.direction));
  Move move = TurnOnto(m.axis.direction, to, m.axis.origin, placement);
  const Vec3 d = m.axis.origin - t.axis.origin;
  const Vec3 across = d - t.axis.direction * Dot(d, t.axis.direction);
  if (mate.kind == MateKind::Distance && Length(across) <= kMateTolerance)
    Refuse(mate, "the axes meet, so no side is told");
  move.shift = mate.kind == MateKind::Distance ? Normalized(across) * mate.distance - across : across * -1.0;
  return move;
}

}  // namespace

Component::Component(Document& assembly, int id, std::string name, std::filesystem::path file,
                     std::string configuration, std::shared_ptr<const Document> part)
    : Entity(assembly, id),
      name_(std::move(name)),
      file_(std::move(file)),
      configuration_(std::move(configuration)),
      part_(std::move(part)) {}

std::string Component::FullName() const {
  const std::string title = GetDocument().Title();
  return title.empty() ? name_ : name_ + "@" + title;
}

Vec3 PlacePoint(const Frame& placement, const Vec3& p) {
  return placement.origin + placement.u * p.x + placement.v * p.y + placement.n * p.z;
}

Vec3 PlaceDirection(const Frame& placement, const Vec3& d) {
  return placement.u * d.x + placement.v * d.y + placement.n * d.z;
}

std::optional<PlacedEntity> PlaceEntity(const Document& assembly, const MateEntity& entity) {
  const Component* c = entity.component != 0 ? assembly.ComponentById(entity.component) : nullptr;
  if (entity.component != 0 && c == nullptr) return std::nullopt;
  const Feature* f = FeatureOf(c != nullptr ? c->Part() : assembly, entity.entity);
  if (f == nullptr) return std::nullopt;
  const Frame placement = c != nullptr ? c->placement : Frame{};
  PlacedEntity out;
  if (f->plane) {
    out.isPlane = true;
    out.plane = {PlacePoint(placement, f->plane->origin), PlaceDirection(placement, f->plane->u),
                 PlaceDirection(placement, f->plane->v), PlaceDirection(placement, f->plane->n)};
  } else {
    out.axis = {PlacePoint(placement, f->axis->origin), PlaceDirection(placement, f->axis->direction)};
  }
  return out;
}

std::string MateEntityName(const Document& assembly, const MateEntity& entity) {
  const Component* c = entity.component != 0 ? assembly.ComponentById(entity.component) : nullptr;
  if (entity.component != 0 && c == nullptr) return "(gone)";
  const Entity* e = (c != nullptr ? c->Part() : assembly).EntityById(entity.entity);
  if (e == nullptr) return "(gone)";
  return c != nullptr ? e->Name() + "@" + c->FullName() : e->Name();
}

const char* MateKindName(MateKind kind) {
  switch (kind) {
    case MateKind::Coincident: return "Coincident";
    case MateKind::Distance: return "Distance";
    case MateKind::Angle: return "Angle";
    case MateKind::Gear: return "Gear";
  }
  return "";
}

bool MateHolds(const Document& assembly, const Mate& mate) {
  if (mate.kind == MateKind::Gear) return true;
  const auto a = PlaceEntity(assembly, mate.first), b = PlaceEntity(assembly, mate.second);
  return a && b && Holds(assembly, mate, *a, *b);
}

void PlaceByMate(Document& assembly, Mate& mate) {
  const auto a = PlaceEntity(assembly, mate.first), b = PlaceEntity(assembly, mate.second);
  if (!a || !b) Refuse(mate, "it joins an entity that is neither a plane nor an axis");
  // The second side's component moves where it may, else the first's.
  auto movable = [&](const MateEntity& e, const MateEntity& other) -> Component* {
    Component* c = e.component != 0 ? assembly.ComponentById(e.component) : nullptr;
    return c != nullptr && !c->fixed && e.component != other.component ? c : nullptr;
  };
  Component* c = movable(mate.second, mate.first);
  const bool secondMoves = c != nullptr;
  if (!secondMoves) c = movable(mate.first, mate.second);
  if (c == nullptr) Refuse(mate, "neither side is a component free to move");
  const PlacedEntity& m = secondMoves ? *b : *a;
  const PlacedEntity& t = secondMoves ? *a : *b;

  const Frame before = c->placement;
  if (mate.kind == MateKind::Angle) {
    if (!m.isPlane || !t.isPlane) Refuse(mate, "an angle joins two planes");
    const auto shared = SharedAxis(*c, m.plane, t.plane);
    if (!shared) Refuse(mate, "the planes share no axis of " + c->Name() + " to turn about");
    // Turning the moving plane about the axis adds to the angle from the
    // fixed plane to it.
    const double want = (mate.flip ? -mate.angle : mate.angle) * (secondMoves ? 1 : -1);
    const double have = AngleAbout(t.plane.n, m.plane.n, shared->second.direction);
    c->placement = Moved(c->placement, {shared->second.origin, shared->second.direction, want - have, {}});
    mate.pivot = shared->first;
  } else {
    c->placement = Moved(c->placement, MateMove(mate, m, t, *c));
  }
  auto undo = [&](const std::string& why) {
    c->placement = before;
    Refuse(mate, why);
  };
  if (!MateHolds(assembly, mate)) undo("the layer places only coincident planes and axes, distances and angles");
  for (const auto& kept : assembly.Mates())
    if (!kept->positioningOnly && (kept->first.component == c->Id() || kept->second.component == c->Id()) &&
        !MateHolds(assembly, *kept))
      undo("it conflicts with " + kept->name);
}

std::vector<PlacedPart> PlacedParts(const Document& assembly) {
  std::vector<PlacedPart> out;
  for (const auto& c : assembly.Components()) out.push_back({&c->Part(), c->File().stem().string(), c->placement});
  return out;
}

}  // namespace rovindel::cad
