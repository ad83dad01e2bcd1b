// The selection list: selecting by name and type, by position where the
// name does not settle it, and reading the list back with marks.
#include <algorithm>
#include <limits>

#include "platform/cad/document.h"
#include "platform/cad/curve_through_points.h"

namespace rovindel::cad {

namespace {

// Stands for "cannot be picked by position": Select takes only a distance strictly below it.
constexpr double kFar = std::numeric_limits<double>::infinity();

// The types for which Select falls back to the position when the given name finds nothing.
bool IsSketchEntityType(const std::string& type) {
  return type == "SKETCHSEGMENT" || type == "SKETCHPOINT" || type == "EXTSKETCHPOINT";
}

// One point has no segment to measure, so it is handled apart; an empty list gives kFar.
double DistanceToPolyline(const Vec3& p, const std::vector<Vec3>& points) {
  if (points.size() == 1) return Distance(p, points[0]);
  double best = kFar;
  for (size_t i = 0; i + 1 < points.size(); ++i) best = std::min(best, DistanceToSegment(p, points[i], points[i + 1]));
  return best;
}

// Declared ahead because DistanceToSketch and DistanceTo call each other.
double DistanceTo(const Entity& e, const Vec3& p);

// The nearest segment or point decides. A sketch with nothing drawn in it is measured to its frame
// instead, so it can still be picked.
double DistanceToSketch(const Sketch& s, const Vec3& p) {
  double best = kFar;
  for (const auto& g : s.Segments()) best = std::min(best, DistanceTo(*g, p));
  for (const auto& q : s.Points()) best = std::min(best, DistanceTo(*q, p));
  return best == kFar ? s.GetFrame().DistanceTo(p) : best;
}

// How far a pick at p is from the entity, in model space; entities without
// geometry of their own are as far as what they were made from.
double DistanceTo(const Entity& e, const Vec3& p) {
  switch (e.Kind()) {
    case EntityKind::SketchPoint:
      return Distance(static_cast<const SketchPoint&>(e).ModelPosition(), p);
    case EntityKind::SketchSegment: {
      const auto& s = static_cast<const SketchSegment&>(e);
      std::vector<Vec3> points;
      // Samples are in sketch coordinates, while the pick is in model space.
      for (const Point2& q : s.Sample()) points.push_back(s.GetSketch().GetFrame().ToModel(q.x, q.y));
      return DistanceToPolyline(p, points);
    }
    case EntityKind::Dimension:
      return Distance(static_cast<const Dimension&>(e).TextPosition(), p);
    case EntityKind::Component:
      return Distance(static_cast<const Component&>(e).placement.origin, p);
    case EntityKind::Feature:
      break;
  }
  // Only features leave the switch, which makes this cast valid. The tests below run from the
  // feature's own geometry to what it refers to, and the first that applies decides.
  const auto& f = static_cast<const Feature&>(e);
  if (f.plane) return f.plane->DistanceTo(p);
  if (f.axis) return f.axis->DistanceTo(p);
  if (const Sketch* s = f.GetSpecificFeature()) return DistanceToSketch(*s, p);
  if (f.Type() == FeatureType::Curve) return DistanceToPolyline(p, SampleCurve(f.curvePoints));
  if (f.IsReferenceCurve()) return DistanceToPolyline(p, f.HelixPoints());
  // A feature without geometry here takes the distance of its profile, or of its seed when it has
  // no profile. With neither it stays at kFar and can be selected only by name.
  for (const char* role : {"profile", "seed"})
    if (const Entity* from = f.Reference(role)) return DistanceTo(*from, p);
  return kFar;
}

}  // namespace

// The type string a caller would pass to select this entity. For a sketch point it depends on
// which sketch is open at the moment of the call, so it is worked out anew and not stored.
std::string Document::SelectionTypeOf(const Entity& entity) {
  switch (entity.Kind()) {
    case EntityKind::SketchSegment:
      return "SKETCHSEGMENT";
    case EntityKind::SketchPoint: {
      const Document& doc = entity.GetDocument();
      // With no sketch open activeSketch_ is null, so each point reports EXTSKETCHPOINT.
      return &static_cast<const SketchPoint&>(entity).GetSketch() == doc.activeSketch_ ? "SKETCHPOINT"
                                                                                       : "EXTSKETCHPOINT";
    }
    case EntityKind::Dimension:
      return "DIMENSION";
    case EntityKind::Component:
      return "COMPONENT";
    case EntityKind::Feature:
      break;
  }
  const auto& f = static_cast<const Feature&>(entity);
  switch (f.Type()) {
    case FeatureType::RefPlane: return "PLANE";
    case FeatureType::RefAxis: return "AXIS";
    case FeatureType::Sketch: return "SKETCH";
    case FeatureType::Origin: return "ORIGINFOLDER";
    case FeatureType::Annotations: return "ANNOTATIONS";
    case FeatureType::Helix:
    case FeatureType::Curve: return "REFERENCECURVES";
    default: return "BODYFEATURE";
  }
}

// Lists what a type string can select, in the order of the feature tree. That order matters:
// FindByName takes the first match, and Select keeps the earlier of two equally distant entities.
// An unknown type gives an empty list.
std::vector<Entity*> Document::Candidates(const std::string& type, bool everySketch) const {
  std::vector<Entity*> out;
  for (const auto& f : features_) {
    if (type == "PLANE" && f->Type() == FeatureType::RefPlane) out.push_back(f.get());
    if (type == "AXIS" && f->Type() == FeatureType::RefAxis) out.push_back(f.get());
    if (type == "SKETCH" && f->Type() == FeatureType::Sketch) out.push_back(f.get());
    if (type == "BODYFEATURE" && f->IsBodyFeature()) out.push_back(f.get());
    if (type == "REFERENCECURVES" && f->IsReferenceCurve()) out.push_back(f.get());
    // Dimensions come from two places, the feature itself and, further down, its sketch.
    if (type == "DIMENSION")
      for (const auto& d : f->Dimensions()) out.push_back(d.get());
    const Sketch* s = f->GetSpecificFeature();
    if (s == nullptr) continue;
    if (type == "DIMENSION")
      for (const auto& d : s->Dimensions()) out.push_back(d.get());
    // Inside an open sketch its own entities are the ones a pick reaches;
    // points of other sketches and of the origin are external. A full name
    // reaches into any sketch.
    const bool own = everySketch || activeSketch_ == nullptr || s == activeSketch_;
    // With no sketch open, the segments of all sketches are offered.
    if (type == "SKETCHSEGMENT" && own)
      for (const auto& g : s->Segments()) out.push_back(g.get());
    if (type == "SKETCHPOINT" && own)
      for (const auto& p : s->Points()) out.push_back(p.get());
    // With no sketch open this takes the points of every sketch, so the same point is then found
    // under both point types.
    if (type == "EXTSKETCHPOINT" && s != activeSketch_)
      for (const auto& p : s->Points()) out.push_back(p.get());
  }
  return out;
}

// A name with '@' is compared with the full name and searches all sketches; a plain name is
// compared with the short name, within the open sketch if there is one. Dimensions are compared by
// full name in either case.
Entity* Document::FindByName(const std::string& name, const std::string& type) const {
  const bool full = name.find('@') != std::string::npos;
  for (Entity* e : Candidates(type, full)) {
    if ((type == "DIMENSION" || full) ? e->FullName() == name : e->Name() == name) return e;
  }
  return nullptr;
}

namespace {

// Splits "Axis1@G-1@A" at each '@'.
std::vector<std::string> NameParts(const std::string& name) {
  // There is always at least one part, empty for an empty name. In "Axis1@G-1@A" the signs are at
  // 5 and 9, which gives "Axis1", "G-1" and "A".
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = name.find('@'); at != std::string::npos; at = name.find('@', from)) {
    parts.push_back(name.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(name.substr(from));
  return parts;
}

}  // namespace

// A component by its name, or a plane or axis of a component's part by the
// entity's name and the component's, each ending in the assembly's title or
// not. Anything else in an assembly is its own, found as in a part.
bool Document::SelectInAssembly(const std::string& name, const std::string& type, bool append, int mark) {
  std::vector<std::string> parts = NameParts(name);
  // The title is dropped only when another part remains, so a component named like the assembly
  // can still be found.
  if (parts.size() > 1 && !Title().empty() && parts.back() == Title()) parts.pop_back();
  if (type == "COMPONENT") {
    Component* component = parts.size() == 1 ? ComponentByName(parts[0]) : nullptr;
    return component != nullptr && SelectEntity(*component, append, mark);
  }
  // Once the second part names a component the search ends there: a missing entity or one of
  // another type returns false and does not fall back to the assembly's own entities.
  if (Component* component = parts.size() == 2 ? ComponentByName(parts[1]) : nullptr) {
    Feature* feature = component->Part().FeatureByName(parts[0]);
    if (feature == nullptr || SelectionTypeOf(*feature) != type) return false;
    // The feature belongs to the component's part, so the component is stored with it; without it,
    // the same plane picked through two components would count as one item.
    return SelectEntity(*feature, append, mark, component);
  }
  // In assembly "A", "Plane1@A" has been cut to "Plane1" and is searched by short name, while
  // "D1@Sketch1" keeps both parts and is searched by full name.
  Entity* own = FindByName(parts.size() == 1 ? parts[0] : name, type);
  return own != nullptr && SelectEntity(*own, append, mark);
}

// The name is tried first, the position second. The selection changes only in SelectEntity, so a
// call that finds nothing leaves the old selection in place even when append is false.
bool Document::Select(const std::string& name, const std::string& type, double x, double y, double z, bool append,
                      int mark) {
  if (type_ == DocumentType::Assembly && (type == "COMPONENT" || name.find('@') != std::string::npos))
    return SelectInAssembly(name, type, append, mark);
  Entity* found = name.empty() ? nullptr : FindByName(name, type);
  // A wrong name for anything but sketch geometry fails here; an empty name picks by position for
  // any type.
  if (found == nullptr && (name.empty() || IsSketchEntityType(type))) {
    const Vec3 p{x, y, z};
    double best = kFar;
    for (Entity* e : Candidates(type)) {
      const double d = DistanceTo(*e, p);
      // There is no distance limit: the nearest candidate is taken however far it lies.
      if (d < best) best = d, found = e;
    }
  }
  if (found == nullptr) return false;
  return SelectEntity(*found, append, mark);
}

// An entity appears at most once per component it was picked through. Appending it again keeps its
// place in the list and only replaces its mark.
bool Document::SelectEntity(Entity& entity, bool append, int mark, Component* through) {
  if (!append) selection_.clear();
  for (SelectedItem& item : selection_)
    if (item.entity == &entity && item.component == through) {
      item.mark = mark;
      return true;
    }
  selection_.push_back({&entity, mark, through});
  return true;
}

void Document::ClearSelection2(bool) { selection_.clear(); }

bool Document::SelectByID(const std::string& name, const std::string& type, double x, double y, double z) {
  return Select(name, type, x, y, z, false, 0);
}

// Appending an entity that is already selected sets its mark back to 0.
bool Document::AndSelectByID(const std::string& name, const std::string& type, double x, double y, double z) {
  return Select(name, type, x, y, z, true, 0);
}

bool Document::SelectByMark(const std::string& name, const std::string& type, double x, double y, double z, int mark) {
  return Select(name, type, x, y, z, false, mark);
}

bool Document::AndSelectByMark(const std::string& name, const std::string& type, double x, double y, double z,
                               int mark) {
  return Select(name, type, x, y, z, true, mark);
}

// The last two arguments are ignored.
bool ModelDocExtension::SelectByID2(const std::string& name, const std::string& type, double x, double y, double z,
                                    bool append, int mark, const void*, int) {
  return document_.Select(name, type, x, y, z, append, mark);
}

int SelectionManager::GetSelectedObjectCount() const { return static_cast<int>(document_.Selection().size()); }

// The index starts at 1 and counts only items with the given mark; a negative mark counts all
// items. With marks 1, 4, 1, index 2 and mark 1 give the third item, index 2 and mark -1 the
// second. An index out of range gives null.
Entity* SelectionManager::GetSelectedObject3(int index, int mark) const {
  int seen = 0;
  for (const SelectedItem& item : document_.Selection()) {
    if (mark >= 0 && item.mark != mark) continue;
    if (++seen == index) return item.entity;
  }
  return nullptr;
}

// Here the index counts the whole list, whatever the marks, so it matches GetSelectedObject3 only
// when that is called with a negative mark. Out of range gives 0, which is also the mark of items
// selected without one.
int SelectionManager::GetSelectedObjectMark(int index) const {
  const auto& s = document_.Selection();
  return index >= 1 && index <= static_cast<int>(s.size()) ? s[index - 1].mark : 0;
}

// An index outside the list gives an empty string.
std::string SelectionManager::GetSelectedObjectType(int index) const {
  const auto& s = document_.Selection();
  return index >= 1 && index <= static_cast<int>(s.size()) ? Document::SelectionTypeOf(*s[index - 1].entity) : "";
}

}  // namespace rovindel::cad
