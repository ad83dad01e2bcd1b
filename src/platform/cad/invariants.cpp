/*
 * Walks a document and gathers one line of text for each rule it finds broken, throwing nothing of
 * its own. A Checker first records every entity with the index of its feature, then tests
 * features, selection, assembly, notes and embedded objects against that record. Only a document
 * with no structural problem goes on to be measured, because the measuring code follows pointers
 * and list entries without testing them. The two solid checks at the end are separate: they have
 * the body evaluated and turn its results, or a RuntimeError, into the same kind of lines.
 */
#include "platform/cad/invariants.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/cad/curve_through_points.h"
#include "platform/cad/entity_shapes.h"
#include "platform/cad/solid.h"
#include "support/runtime_error.h"

namespace rovindel::cad {

namespace {

// Geometry that should coincide may differ by rounding only.
constexpr double kTolerance = 1e-9;
// A placement's axes, turned by several mates, stay unit and square to this.
constexpr double kFrameTolerance = 1e-9;

// Serves for one run: the record of entities, the ids and the problems only grow, so a second Run
// on the same object would report every id as a duplicate.
class Checker {
 public:
  explicit Checker(const Document& doc) : doc_(doc) {}

  // The structure first: geometry is only measured once every entity is
  // whole, since measuring a broken one would not be safe.
  std::vector<std::string> Run(bool geometry) {
    // Must come first, since Live answers from the record this fills; before it every reference
    // would look gone.
    Collect();
    std::set<std::string> featureNames;
    for (size_t i = 0; i < doc_.Features().size(); ++i) {
      const Feature& f = *doc_.Features()[i];
      if (!featureNames.insert(f.Name()).second) Problem("two features are named " + f.Name());
      CheckFeature(f, i);
    }
    // An entity picked inside a component belongs to that component's part, so it is not in this
    // document's record. The part is asked for the entity with the same id, and the answer must be
    // the very same object.
    for (const SelectedItem& item : doc_.Selection())
      if (item.component != nullptr ? !Live(item.component) || item.component->Part().EntityById(item.entity->Id()) != item.entity
                                    : !Live(item.entity))
        Problem("the selection holds an entity that is gone");
    CheckAssembly();
    if (const Sketch* s = doc_.GetActiveSketch(); s != nullptr && !Live(&s->GetFeature()))
      Problem("the open sketch is not in the document");
    // Notes and embedded objects share one set of names, so a note and an object both called "A"
    // are a problem, reported against the object because notes go in first. An empty name is
    // reported with the same words as a duplicate.
    std::set<std::string> annotationNames;
    for (const Note& n : doc_.Notes())
      if (n.name.empty() || !annotationNames.insert(n.name).second) Problem("two notes are named '" + n.name + "'");
    for (const EmbeddedObject& o : doc_.EmbeddedObjects()) {
      if (o.name.empty() || !annotationNames.insert(o.name).second) Problem("two objects are named '" + o.name + "'");
      if (o.content.empty()) Problem("the embedded object " + o.name + " is empty");
    }
    // Past this point sketches are measured through segment ends, centres and the first entries of
    // relations, none of which are tested for null or count there. A single structural problem
    // therefore ends the run with what has been found.
    if (!geometry || !problems_.empty()) return problems_;
    for (const auto& f : doc_.Features())
      if (const Sketch* s = f->GetSpecificFeature()) CheckSketchGeometry(*s);
    // Positioning-only mates moved their component once and bind it no more.
    for (const auto& m : doc_.Mates())
      if (!m->positioningOnly && !MateHolds(doc_, *m)) Problem(m->name + " does not hold");
    return problems_;
  }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }
  // Compares the address only and never follows it, so a pointer to an entity already destroyed
  // can be asked about.
  bool Live(const Entity* e) const { return e != nullptr && owner_.count(e) != 0; }

  void Add(const Entity& e, size_t featureIndex) {
    // An entity is recorded even when its id is bad, so a duplicate id gives one problem and not a
    // further one for each reference to that entity.
    owner_[&e] = featureIndex;
    if (!ids_.insert(e.Id()).second) Problem("two entities have the id " + std::to_string(e.Id()));
    if (e.Id() < 1 || e.Id() > kLargestEntityId) Problem(e.FullName() + " has the id " + std::to_string(e.Id()) + ", out of range");
  }

  void Collect() {
    // Components get the index one past the last feature. With 4 features that is 4, so a feature
    // that refers to a component is always reported as referring to something after it.
    for (const auto& c : doc_.Components()) Add(*c, doc_.Features().size());
    for (size_t i = 0; i < doc_.Features().size(); ++i) {
      const Feature& f = *doc_.Features()[i];
      Add(f, i);
      for (const auto& d : f.Dimensions()) Add(*d, i);
      if (const Sketch* s = f.GetSpecificFeature()) {
        for (const auto& p : s->Points()) Add(*p, i);
        for (const auto& g : s->Segments()) Add(*g, i);
        for (const auto& d : s->Dimensions()) Add(*d, i);
      }
    }
  }

  // The index is the feature's place in the document, the same number Collect stored for what it
  // owns.
  void CheckFeature(const Feature& f, size_t index) {
    const std::string where = f.Name() + ": ";
    for (const FeatureReference& r : f.References()) {
      if (!Live(r.entity)) {
        // An entity owned by the feature itself counts as coming after it too: for feature 3, an
        // owner of 2 passes while 3 and 5 are reported. The lookup cannot throw, as Live has just
        // found the entity.
        Problem(where + "its " + r.role + " is gone");
      } else if (owner_.at(r.entity) >= index) {
        Problem(where + "its " + r.role + " comes after it");
      }
    }
    if ((f.plane && !(Finite(f.plane->origin) && Finite(f.plane->u) && Finite(f.plane->v) && Finite(f.plane->n))) ||
        (f.axis && !(Finite(f.axis->origin) && Finite(f.axis->direction))))
      Problem(where + "its geometry is not finite");
    // A file may hang a sketch on any feature, and whatever draws, saves or
    // extrudes it trusts it as much as a sketch feature's own.
    if (const Sketch* s = f.GetSpecificFeature()) CheckSketch(*s);
    // Each kind is asked for the one thing it cannot be built without; whether a reference that is
    // present is alive was settled above.
    switch (f.Type()) {
      case FeatureType::Sketch:
      case FeatureType::Origin:
        if (f.GetSpecificFeature() == nullptr) Problem(where + "a sketch feature without a sketch");
        break;
      case FeatureType::RefPlane:
        if (!f.plane) Problem(where + "a plane without geometry");
        break;
      case FeatureType::RefAxis:
        if (!f.axis) Problem(where + "an axis without geometry");
        break;
      case FeatureType::Extrusion:
      case FeatureType::CutExtrusion:
      case FeatureType::Revolution:
      case FeatureType::CutRevolution:
      case FeatureType::Helix:
      case FeatureType::Sweep:
      case FeatureType::CutSweep:
        if (f.Reference("profile") == nullptr) Problem(where + "no profile sketch");
        break;
      case FeatureType::CutLoft:
        if (f.ReferencesOf("profile").size() < 2) Problem(where + "a loft of fewer than two profiles");
        break;
      case FeatureType::CircularPattern:
      case FeatureType::LinearPattern:
        if (f.Reference("seed") == nullptr) Problem(where + "a pattern of nothing");
        break;
      case FeatureType::Curve:
        if (!CurvePointsUsable(f.curvePoints)) Problem(where + "a curve without two distinct points in a row");
        break;
      case FeatureType::Annotations:
        break;
    }
    // These names are compared within this feature alone. The dimensions of its sketch have a set
    // of their own in CheckSketch, so a name used once in each is no problem.
    std::set<std::string> dims;
    for (const auto& d : f.Dimensions()) {
      if (!dims.insert(d->Name()).second) Problem(where + "two parameters are named " + d->Name());
      if (!std::isfinite(d->SystemValue())) Problem(d->FullName() + " has no value");
    }
  }

  static bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

  // A placement is a right-handed frame of unit axes at a finite place.
  static bool Rigid(const Frame& f) {
    if (!Finite(f.origin) || !Finite(f.u) || !Finite(f.v) || !Finite(f.n)) return false;
    // The third axis needs no length test: the cross product of two square unit axes is itself
    // unit and square to both, so closeness to it settles length, angle and handedness together.
    // With u = (1,0,0), v = (0,1,0) and n = (0,0,-1) the difference has length 2, and the mirrored
    // frame is refused.
    return std::abs(Length(f.u) - 1) <= kFrameTolerance && std::abs(Length(f.v) - 1) <= kFrameTolerance &&
           std::abs(Dot(f.u, f.v)) <= kFrameTolerance && Length(Cross(f.u, f.v) - f.n) <= kFrameTolerance;
  }

  void CheckAssembly() {
    const bool assembly = doc_.GetType() == static_cast<int>(DocumentType::Assembly);
    if (!assembly && (!doc_.Components().empty() || !doc_.Mates().empty()))
      Problem("a document that is not an assembly holds components or mates");
    std::set<std::string> names;
    for (const auto& c : doc_.Components()) {
      const std::string where = c->Name() + ": ";
      // The name enters the set only when it is neither empty nor holds '@', as the tests stop at
      // the first that is true.
      if (c->Name().empty() || c->Name().find('@') != std::string::npos || !names.insert(c->Name()).second)
        Problem("a component is named '" + c->Name() + "', empty, with '@' or twice");
      if (c->Part().GetType() != static_cast<int>(DocumentType::Part)) Problem(where + "its file is not a part");
      const auto configurations = c->Part().GetConfigurationNames();
      if (std::find(configurations.begin(), configurations.end(), c->Configuration()) == configurations.end())
        Problem(where + "its part has no configuration \"" + c->Configuration() + "\"");
      if (!Rigid(c->placement)) Problem(where + "its placement is not a right-handed frame of unit axes");
    }
    std::set<std::string> mateNames;
    for (const auto& m : doc_.Mates()) {
      const std::string where = m->name + ": ";
      if (m->name.empty() || !mateNames.insert(m->name).second) Problem("two mates are named '" + m->name + "'");
      const auto a = PlaceEntity(doc_, m->first), b = PlaceEntity(doc_, m->second);
      if (!a || !b) {
        Problem(where + "it refers to an entity that is gone");
        // The tests below read both placed entities, so a mate that lacks one is left here.
        continue;
      }
      if (m->pivot && !PlaceEntity(doc_, *m->pivot)) Problem(where + "the axis it turned about is gone");
      if (!std::isfinite(m->distance) || m->distance < 0 || !std::isfinite(m->angle))
        Problem(where + "its distance or angle is not a finite length not below 0 and a finite angle");
      // What follows applies to gear mates alone; other kinds are done.
      if (m->kind != MateKind::Gear) continue;
      if (a->isPlane || b->isPlane || m->first.component == 0 || m->second.component == 0 ||
          m->first.component == m->second.component)
        Problem(where + "a gear mate joins the axes of two components");
      // Written as a negated "greater than" so that a NaN, which fails every comparison, is
      // reported as well. Infinity passes that comparison and needs the finite test.
      if (!(m->ratioNumerator > 0 && m->ratioDenominator > 0 && std::isfinite(m->ratioNumerator) &&
            std::isfinite(m->ratioDenominator)))
        Problem(where + "its ratio is not of two positive numbers");
    }
  }

  // Anything that is not a point is taken for a segment with a centre, without a test. Callers
  // must have had the relation's entities checked first.
  Vec3 CentreOf(const Entity* e) const {
    if (const auto* p = dynamic_cast<const SketchPoint*>(e)) return p->ModelPosition();
    const auto* s = static_cast<const SketchSegment*>(e);
    return s->centre->ModelPosition();
  }

  // True for an empty list, so the number of entities has to be judged separately.
  bool AllLive(const std::vector<Entity*>& entities) const {
    for (const Entity* e : entities)
      if (!Live(e)) return false;
    return true;
  }

  void CheckSketch(const Sketch& s) {
    const std::string where = s.Name() + ": ";
    std::set<const SketchPoint*> points;
    std::set<std::string> pointNames, segmentNames, dimNames;
    for (const auto& p : s.Points()) {
      points.insert(p.get());
      if (!pointNames.insert(p->Name()).second) Problem(where + "two points are named " + p->Name());
      if (!std::isfinite(p->X()) || !std::isfinite(p->Y())) Problem(where + p->Name() + " is not at a finite position");
    }
    // Turns false when any segment lacks part of its geometry. Dimension values are then not asked
    // for, since computing one could follow the missing part.
    bool whole = true;
    for (const auto& g : s.Segments()) {
      if (!segmentNames.insert(g->Name()).second) Problem(where + "two segments are named " + g->Name());
      if (const std::string missing = MissingGeometry(*g); !missing.empty()) {
        Problem(where + g->Name() + " is " + missing);
        whole = false;
        continue;
      }
      // Membership is by address among this sketch's own points, so a live point of another sketch
      // is still refused.
      for (const SketchPoint* p : g->DefiningPoints())
        if (points.count(p) == 0) Problem(where + g->Name() + " is made of a point of another sketch");
      if ((g->Type() == SegmentType::Arc || g->Type() == SegmentType::Circle) &&
          !(g->Radius() > 0 && std::isfinite(g->Radius())))
        Problem(where + g->Name() + " has no radius");
      if (!std::isfinite(g->tolerance)) Problem(where + g->Name() + " has a tolerance that is not finite");
    }
    // Liveness is tested before suitability, so a relation gives at most one problem here and its
    // entities are not examined once one is known to be gone.
    for (const Relation& r : s.Relations()) {
      if (!AllLive(r.entities)) Problem(where + r.type + " relates an entity that is gone");
      else if (!RelationSuits(r.type, r.entities)) Problem(where + r.type + " does not suit the entities it relates");
    }
    for (const auto& d : s.Dimensions()) {
      if (!dimNames.insert(d->Name()).second) Problem(where + "two dimensions are named " + d->Name());
      if (!AllLive(d->References())) Problem(d->FullName() + " measures an entity that is gone");
      else if (!DimensionSuits(d->DimKind(), d->References())) Problem(d->FullName() + " cannot measure what it refers to");
      else if (whole && !std::isfinite(d->SystemValue())) Problem(d->FullName() + " has no value");
    }
  }

  // Relies on the structural checks having passed: ends, centres and relation entries are used as
  // they come.
  void CheckSketchGeometry(const Sketch& s) {
    const std::string where = s.Name() + ": ";
    for (const auto& g : s.Segments())
      if (g->Type() == SegmentType::Arc &&
          std::abs(Distance(g->end->ModelPosition(), g->centre->ModelPosition()) - g->Radius()) > kTolerance)
        Problem(where + g->Name() + " does not end on its circle");
    for (const Relation& r : s.Relations())
      if (!RelationHolds(r, s.GetFrame())) Problem(where + r.type + " does not hold");
  }

  // Gives true for relation types it has no test for, so a new type passes unmeasured until a
  // branch is added.
  bool RelationHolds(const Relation& r, const Frame& plane) const {
    const auto& e = r.entities;
    auto line = [](const Entity* x) { return dynamic_cast<const SketchSegment*>(x); };
    if (r.type == "sgHORIZONTAL" || r.type == "sgVERTICAL") {
      const bool horizontal = r.type == "sgHORIZONTAL";
      // Positions here are in the sketch's own two coordinates, so horizontal means equal y in the
      // sketch: (0,2) and (7,2) hold, (0,2) and (7,2.1) do not.
      auto flat = [&](Point2 a, Point2 b) { return std::abs(horizontal ? a.y - b.y : a.x - b.x) <= kTolerance; };
      if (e.size() == 2 && e[0]->Kind() == EntityKind::SketchPoint) {
        const auto* a = static_cast<const SketchPoint*>(e[0]);
        const auto* b = static_cast<const SketchPoint*>(e[1]);
        return flat(a->Position(), b->Position());
      }
      // Otherwise every entity must be a segment, each judged by itself; two horizontal lines may
      // lie at different heights.
      for (const Entity* x : e)
        if (!flat(line(x)->start->Position(), line(x)->end->Position())) return false;
      return true;
    }
    if (r.type == "sgATPIERCE") return PierceHolds(e);
    if (r.type == "sgCONCENTRIC") {
      // An external point, such as the origin, counts where it projects onto
      // the sketch's plane.
      const Vec3 c = CentreOf(e[0]);
      // The offset from the first centre loses its part along the plane's normal before it is
      // measured. With normal (0,0,1), an offset of (0,0,4) becomes zero and holds, while (3,0,4)
      // leaves 3 and does not.
      for (const Entity* x : e) {
        const Vec3 d = CentreOf(x) - c;
        if (Distance(d - plane.n * Dot(d, plane.n), Vec3{}) > kTolerance) return false;
      }
      return true;
    }
    if (r.type == "sgCOINCIDENT") {
      // The point may stand first or second. When both are points, the first is taken as the point
      // and the second is what it must meet.
      const Entity* point = e[0]->Kind() == EntityKind::SketchPoint ? e[0] : e[1];
      const Entity* other = point == e[0] ? e[1] : e[0];
      const Vec3 p = static_cast<const SketchPoint*>(point)->ModelPosition();
      if (other->Kind() == EntityKind::SketchPoint)
        return Distance(p, static_cast<const SketchPoint*>(other)->ModelPosition()) <= kTolerance;
      const auto* s = static_cast<const SketchSegment*>(other);
      if (s->Type() == SegmentType::Line) {
        const Vec3 a = s->start->ModelPosition(), b = s->end->ModelPosition();
        // Only a place and a direction are passed on, so the point may lie on the line beyond
        // either end of the segment.
        return Line3{a, Normalized(b - a)}.DistanceTo(p) <= kTolerance;
      }
      // Measures the gap to the full circle, inside or out, so an arc also accepts a point outside
      // its sweep: at radius 5, a point 5 from the centre holds and one 4.9 away does not. A point
      // on a spline is not measured and counts as holding.
      if (s->Type() != SegmentType::Spline) return std::abs(Distance(p, s->centre->ModelPosition()) - s->Radius()) <= kTolerance;
    }
    return true;
  }

  // Held by reference, so the document must outlive the checker; both callers use a temporary that
  // is gone by the end of the statement.
  const Document& doc_;
  std::map<const Entity*, size_t> owner_;  // live entity -> index of its feature
  std::set<int> ids_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckDocument(const Document& document) { return Checker(document).Run(true); }

std::vector<std::string> CheckDocumentStructure(const Document& document) { return Checker(document).Run(false); }

namespace {

// Appends to the list and leaves what is there. No solid at all and several separate ones are both
// reported by the count, and one body can give all three lines.
void AddValidityFaults(const SolidCheck& check, std::vector<std::string>& problems) {
  if (check.solids != 1) problems.push_back("the body is " + std::to_string(check.solids) + " solids, not one");
  if (!check.valid) problems.push_back("the body fails the kernel's check");
  if (!check.closed) problems.push_back("the body's shell is open");
}

}  // namespace

// A RuntimeError becomes the only line of the result; any other exception passes through to the
// caller.
std::vector<std::string> CheckOneValidSolid(const Document& document) {
  std::vector<std::string> problems;
  try {
    AddValidityFaults(ValidateSolid(document), problems);
  } catch (const RuntimeError& e) {
    return {e.what()};
  }
  return problems;
}

std::vector<std::string> CheckPartSolid(const Document& document) {
  std::vector<std::string> problems;
  SolidCheck check;
  try {
    // Unlike the quicker check, this result also carries the volume and the box corners that are
    // tested below.
    check = CheckSolid(document);
  } catch (const RuntimeError& e) {
    return {e.what()};
  }
  AddValidityFaults(check, problems);
  // Negated so that a NaN volume is reported along with zero and negative ones. The box test below
  // is negated for the same reason, and fails when even one of the three extents is zero.
  if (!(check.volume > 0)) problems.push_back("the body has no volume");
  if (!(check.boxMax.x > check.boxMin.x && check.boxMax.y > check.boxMin.y && check.boxMax.z > check.boxMin.z))
    problems.push_back("the body's bounding box is flat");
  return problems;
}

}  // namespace rovindel::cad
