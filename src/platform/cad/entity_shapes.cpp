/*
 * Judges whether sketch entities are fit for a segment, a relation or a dimension. Small
 * predicates cast an entity to its run-time type and test its segment type, so a null or foreign
 * entity gives false; RelationSuits and DimensionSuits combine them with the number of entities.
 * Positions matter only to SameCircle, SharedEnd and PierceHolds, which allow a small tolerance.
 * Nothing here changes an entity or keeps state between calls.
 */
#include "platform/cad/entity_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/cad/curve_through_points.h"
#include "platform/cad/feature.h"

namespace rovindel::cad {

namespace {

// A name added here also needs a branch in RelationSuits; without one IsKnownRelation accepts it,
// yet it suits no entities.
constexpr std::array<std::string_view, 14> kRelations = {
    "sgFIXED",    "sgHORIZONTAL", "sgVERTICAL",    "sgCONCENTRIC", "sgCOINCIDENT", "sgTANGENT",   "sgPARALLEL",
    "sgPERPENDICULAR", "sgCOLINEAR", "sgEQUAL", "sgSAMELENGTH", "sgMIDPOINT", "sgATMIDDLE", "sgATPIERCE",
};

bool IsSegment(const Entity* e) { return dynamic_cast<const SketchSegment*>(e) != nullptr; }

// A point, or a round segment standing for its centre.
bool IsPointLike(const Entity* e) { return IsPoint(e) || IsRoundSegment(e); }

template <typename Pred>
bool All(const std::vector<Entity*>& entities, Pred pred) {
  return std::all_of(entities.begin(), entities.end(), pred);
}

}  // namespace

bool IsPoint(const Entity* e) { return dynamic_cast<const SketchPoint*>(e) != nullptr; }

bool IsLineSegment(const Entity* e) {
  const auto* s = dynamic_cast<const SketchSegment*>(e);
  return s != nullptr && s->Type() == SegmentType::Line;
}

bool IsRoundSegment(const Entity* e) {
  const auto* s = dynamic_cast<const SketchSegment*>(e);
  return s != nullptr && (s->Type() == SegmentType::Arc || s->Type() == SegmentType::Circle);
}

// The casts below need no test of their own, as IsRoundSegment has already proved both entities to
// be sketch segments.
bool SameCircle(const Entity* a, const Entity* b) {
  if (!IsRoundSegment(a) || !IsRoundSegment(b)) return false;
  const auto& p = *static_cast<const SketchSegment*>(a);
  const auto& q = *static_cast<const SketchSegment*>(b);
  if (p.centre == nullptr || q.centre == nullptr) return false;
  // The tolerance grows with the radius only above 1: a radius of 0.02 allows 1e-9, a radius of 5
  // allows 5e-9.
  const double r = p.Radius(), tolerance = 1e-9 * std::max(r, 1.0);
  return std::hypot(p.centre->X() - q.centre->X(), p.centre->Y() - q.centre->Y()) <= tolerance &&
         std::abs(r - q.Radius()) <= tolerance;
}

SketchPoint* SharedEnd(const Entity* a, const Entity* b) {
  if (!IsLineSegment(a) || !IsLineSegment(b)) return nullptr;
  const auto& p = *static_cast<const SketchSegment*>(a);
  const auto& q = *static_cast<const SketchSegment*>(b);
  if (p.start == nullptr || p.end == nullptr || q.start == nullptr || q.end == nullptr) return nullptr;
  // Ends closer than this, in metres, meet.
  constexpr double kMeet = 1e-9;
  // The point returned is always one of a's, even where b has a point of its own at the same
  // place. If both ends of a meet b, the start is returned.
  for (SketchPoint* end : {p.start, p.end})
    for (const SketchPoint* other : {q.start, q.end})
      if (std::hypot(end->X() - other->X(), end->Y() - other->Y()) <= kMeet) return end;
  return nullptr;
}

// Only the presence of the points is tested, not where they lie.
std::string MissingGeometry(const SketchSegment& s) {
  switch (s.Type()) {
    case SegmentType::Line:
      if (s.start == nullptr || s.end == nullptr) return "a line without its start and end";
      break;
    case SegmentType::Arc:
      if (s.centre == nullptr || s.start == nullptr || s.end == nullptr) return "an arc without its centre, start and end";
      break;
    case SegmentType::Circle:
      if (s.centre == nullptr) return "a circle without a centre";
      break;
    case SegmentType::Spline:
      if (s.fitPoints.size() < 2) return "a spline of fewer than two points";
      break;
  }
  return {};
}

bool IsKnownRelation(const std::string& relation) {
  return std::find(kRelations.begin(), kRelations.end(), relation) != kRelations.end();
}

bool IsCurveThroughPoints(const Entity* e) {
  const auto* f = dynamic_cast<const Feature*>(e);
  return f != nullptr && f->Type() == FeatureType::Curve;
}

// Pierce is settled first because its curve is a feature, which the sketch-geometry test after it
// would refuse.
bool RelationSuits(const std::string& relation, const std::vector<Entity*>& e) {
  const size_t n = e.size();
  // A point where a curve outside the sketch passes through its plane.
  if (relation == "sgATPIERCE")
    return n == 2 && ((IsPoint(e[0]) && IsCurveThroughPoints(e[1])) || (IsCurveThroughPoints(e[0]) && IsPoint(e[1])));
  // Relations hold between sketch geometry only.
  if (!All(e, [](const Entity* x) { return IsPoint(x) || IsSegment(x); })) return false;
  // An empty list passes the All test above, so each branch has to set its own least number.
  if (relation == "sgFIXED") return n >= 1;
  // Either exactly two points or any number of lines; a mix of both is refused.
  if (relation == "sgHORIZONTAL" || relation == "sgVERTICAL")
    return (n == 2 && All(e, IsPoint)) || (n >= 1 && All(e, IsLineSegment));
  // At least one entity must be round: two bare points have centres to share but no circle.
  if (relation == "sgCONCENTRIC")
    return n >= 2 && std::any_of(e.begin(), e.end(), IsRoundSegment) && All(e, IsPointLike);
  // One point is enough, the other entity being a point or any segment; two segments are refused.
  if (relation == "sgCOINCIDENT") return n == 2 && (IsPoint(e[0]) || IsPoint(e[1]));
  if (relation == "sgTANGENT" || relation == "sgPARALLEL" || relation == "sgPERPENDICULAR" ||
      relation == "sgCOLINEAR" || relation == "sgEQUAL" || relation == "sgSAMELENGTH")
    // The host knows the equal-length relation by both names.
    return n == 2 && All(e, IsSegment);
  // The host knows the point-at-middle relation by both names.
  if (relation == "sgMIDPOINT" || relation == "sgATMIDDLE") return n == 2 && (IsPoint(e[0]) != IsPoint(e[1]));
  return false;
}

bool DimensionSuits(DimensionKind kind, const std::vector<Entity*>& r) {
  const size_t n = r.size();
  switch (kind) {
    case DimensionKind::Diameter:
    case DimensionKind::Radial:
      return (n == 1 && IsRoundSegment(r[0])) || (n == 2 && SameCircle(r[0], r[1]));
    // Only the kinds are tested, so two parallel lines pass here as well.
    case DimensionKind::Angular:
      return n == 2 && All(r, IsLineSegment);
    case DimensionKind::Horizontal:
    case DimensionKind::Vertical:
      return (n == 1 && IsLineSegment(r[0])) || (n == 2 && All(r, IsPointLike)) ||
             (n == 2 && SharedEnd(r[0], r[1]) != nullptr);
    case DimensionKind::Linear:
      return (n == 1 && IsLineSegment(r[0])) ||
             (n == 2 && All(r, [](const Entity* e) { return IsLineSegment(e) || IsPointLike(e); }));
    // A parameter measures no sketch references, so it falls through to false whatever is given.
    case DimensionKind::Parameter:
      break;
  }
  return false;
}

bool PierceHolds(const std::vector<Entity*>& e) {
  if (e.size() != 2) return false;
  // The pair may come in either order. If the first is not a point the second is taken for it, and
  // the null test below catches a pair without a point or without a feature.
  const auto* point = dynamic_cast<const SketchPoint*>(IsPoint(e[0]) ? e[0] : e[1]);
  const auto* curve = dynamic_cast<const Feature*>(IsPoint(e[0]) ? e[1] : e[0]);
  if (point == nullptr || curve == nullptr) return false;
  const Vec3 at = point->ModelPosition();
  const auto crossing = CurveCrossing(curve->curvePoints, point->GetSketch().GetFrame(), at);
  // A curve that yields no crossing with the sketch's plane counts as a relation that does not
  // hold.
  return crossing && Distance(*crossing, at) <= kCurveTolerance;
}

}  // namespace rovindel::cad
