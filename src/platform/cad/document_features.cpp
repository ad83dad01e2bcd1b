// The document's feature calls: reference axes and planes, extrusions,
// revolves, helices, sweep cuts and patterns, and the rebuild.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/cad/document.h"
#include "platform/cad/curve_through_points.h"
#include "platform/cad/errors.h"
#include "platform/cad/solid.h"

namespace rovindel::cad {

namespace {

// Serves both as a test and as access: any feature that has a plane frame passes, whatever its
// type, and anything else, null included, gives null.
const Feature* PlaneOf(const Entity* e) {
  const auto* f = dynamic_cast<const Feature*>(e);
  return f != nullptr && f->plane ? f : nullptr;
}

// An axis where two planes meet has no sense of its own in the planes: it
// takes that of the coordinate axis it runs nearest to, whichever plane was
// picked first, so a rack's pattern along the front and top planes' line
// runs along +x, the way its bar is drawn.
Vec3 PositiveSense(const Vec3& u) {
  // Ties go to x, then y, then z, so u and its opposite give the same result. For (0.6, -0.8, 0) y
  // is largest and negative, which turns the vector to (-0.6, 0.8, 0).
  const double ax = std::abs(u.x), ay = std::abs(u.y), az = std::abs(u.z);
  const double main = ax >= ay && ax >= az ? u.x : ay >= az ? u.y : u.z;
  return main < 0 ? u * -1.0 : u;
}

// Reference planes and axes follow the entities they were made from.
void Recompute(Feature& f) {
  // Works from the stored references and parameters alone, so it serves both when the feature is
  // made and at each rebuild. Features of other types pass through unchanged.
  if (f.Type() == FeatureType::RefAxis) {
    const auto planes = f.ReferencesOf("plane");
    const auto points = f.ReferencesOf("point");
    // The cast is unchecked: it holds because InsertAxis files only entities of kind SketchPoint
    // under "point".
    auto at = [](const Entity* e) { return static_cast<const SketchPoint*>(e)->ModelPosition(); };
    if (planes.size() == 2) {
      const Frame& p1 = *PlaneOf(planes[0])->plane;
      const Frame& p2 = *PlaneOf(planes[1])->plane;
      const Vec3 u = Cross(p1.n, p2.n);
      const double d1 = Dot(p1.n, p1.origin), d2 = Dot(p2.n, p2.origin);
      // The point is the one on both planes that lies nearest the origin. For the planes z = 2 and
      // y = 3, u is (-1, 0, 0), the cross product gives (0, 3, 2), and the sense is turned to +x.
      // Parallel planes would make Dot(u, u) zero, so InsertAxis refuses them.
      f.axis = Line3{Cross(p2.n * d1 - p1.n * d2, u) * (1.0 / Dot(u, u)), PositiveSense(Normalized(u))};
    } else if (planes.size() == 1 && points.size() == 1) {
      f.axis = Line3{at(points[0]), PlaneOf(planes[0])->plane->n};
    } else if (points.size() == 2) {
      // Here the order of picking gives the sense: from the first point towards the second.
      f.axis = Line3{at(points[0]), Normalized(at(points[1]) - at(points[0]))};
    }
  } else if (f.Type() == FeatureType::RefPlane && f.Reference("axis") != nullptr) {
    // A plane at an angle also has a "plane" reference, so the branch that looks for "axis" has to
    // come before the offset branch.
    const Line3 axis = *AxisOfEntity(f.Reference("axis"));
    const Frame& base = *PlaneOf(f.Reference("plane"))->plane;
    const double angle = f.Parameter("Angle") * (f.OptionsOf<PlaneOptions>().flip.value_or(false) ? -1 : 1);
    // The base origin is dropped onto the axis, which needs a direction of length 1. With an axis
    // along x through (0, 0, 5) and a base origin of (3, 1, 0), the foot is (3, 0, 5). The new
    // frame's origin thus lies on the axis, and its three vectors turn together and stay square to
    // one another.
    const Vec3 foot = axis.origin + axis.direction * Dot(base.origin - axis.origin, axis.direction);
    f.plane = Frame{foot, Rotated(base.u, axis.direction, angle), Rotated(base.v, axis.direction, angle),
                    Rotated(base.n, axis.direction, angle)};
  } else if (f.Type() == FeatureType::RefPlane && f.Reference("plane") != nullptr) {
    const Frame& base = *PlaneOf(f.Reference("plane"))->plane;
    // Without sameSide the plane goes against the base normal: a distance of 10 puts the origin at
    // base.origin - 10 n. Keeping u and v means the new frame is shifted but not turned.
    const double distance = f.Parameter("Distance") * (f.OptionsOf<PlaneOptions>().sameSide.value_or(false) ? 1 : -1);
    f.plane = Frame{base.origin + base.n * distance, base.u, base.v, base.n};
  }
}

bool IsAxisFeature(const Feature& f) { return f.Type() == FeatureType::RefAxis; }
bool IsSketchFeature(const Feature& f) { return f.Type() == FeatureType::Sketch; }

// Joins the flags with commas, so {1, 0, 1} becomes "1,0,1" and an empty list an empty text.
std::string FlagText(const std::vector<int>& flags) {
  std::ostringstream out;
  for (size_t i = 0; i < flags.size(); ++i) out << (i ? "," : "") << flags[i];
  return out.str();
}

}  // namespace

// Makes an axis from exactly two planes, a plane and a point, or two points. Any other mix, such
// as two planes and a point, returns false, and every refusal comes before the feature is added.
bool Document::InsertAxis() {
  std::vector<Entity*> planes, points;
  for (const SelectedItem& item : selection_) {
    // Recompute applies no component placement to the frames and points it reads, so entities
    // picked through a component are left out.
    if (item.component != nullptr) continue;
    if (PlaneOf(item.entity) != nullptr) planes.push_back(item.entity);
    if (item.entity->Kind() == EntityKind::SketchPoint) points.push_back(item.entity);
  }
  const bool twoPlanes = planes.size() == 2 && points.empty();
  const bool pointAndPlane = planes.size() == 1 && points.size() == 1;
  const bool twoPoints = planes.empty() && points.size() == 2;
  if (!twoPlanes && !pointAndPlane && !twoPoints) return false;
  // For normals of length 1 this is the sine of the angle between the planes. Near zero there is
  // no line where they meet, and Recompute would divide by its square.
  if (twoPlanes && Length(Cross(PlaneOf(planes[0])->plane->n, PlaneOf(planes[1])->plane->n)) < 1e-12) return false;
  // Points at one position give no direction to normalise.
  if (twoPoints && Distance(static_cast<SketchPoint*>(points[0])->ModelPosition(),
                            static_cast<SketchPoint*>(points[1])->ModelPosition()) == 0)
    return false;
  Feature& f = AddFeature(FeatureType::RefAxis, NameKind::Axis);
  for (Entity* p : planes) f.AddReference("plane", p);
  for (Entity* p : points) f.AddReference("point", p);
  // The references must be in place before this, as Recompute chooses its case by counting them.
  Recompute(f);
  SelectOnly(f);
  return true;
}

// The axis and the plane may be picked in either order. The first of each counts, further ones are
// ignored, and null comes back when one is missing.
Feature* Document::CreatePlaneAtAngle(double angle, bool flip) {
  Entity* axis = nullptr;
  Entity* plane = nullptr;
  for (const SelectedItem& item : selection_) {
    if (axis == nullptr && AxisOfEntity(item.entity)) axis = item.entity;
    else if (plane == nullptr && PlaneOf(item.entity) != nullptr) plane = item.entity;
  }
  if (axis == nullptr || plane == nullptr) return nullptr;
  Feature& f = AddFeature(FeatureType::RefPlane, NameKind::Plane);
  f.AddReference("axis", axis);
  f.AddReference("plane", plane);
  // The flip and the angle have to be stored before Recompute, which reads both from the feature
  // and not from the arguments.
  f.OptionsOf<PlaneOptions>().flip = flip;
  f.AddParameter("Angle", DimensionUnit::Angle, angle);
  Recompute(f);
  SelectOnly(f);
  return &f;
}

// With no "axis" reference stored, Recompute takes its offset branch. The first plane selected is
// the base.
Feature* Document::CreatePlaneAtOffset(double distance, bool sameSide) {
  Entity* plane = nullptr;
  for (const SelectedItem& item : selection_)
    if (plane == nullptr && PlaneOf(item.entity) != nullptr) plane = item.entity;
  if (plane == nullptr) return nullptr;
  Feature& f = AddFeature(FeatureType::RefPlane, NameKind::Plane);
  f.AddReference("plane", plane);
  f.OptionsOf<PlaneOptions>().sameSide = sameSide;
  f.AddParameter("Distance", DimensionUnit::Length, distance);
  Recompute(f);
  SelectOnly(f);
  return &f;
}

// A body feature is evaluated as it is made, so one that cannot make a body
// (an open or self-intersecting profile, nothing left of the body) fails the
// call that makes it, and the document is left as it was.
Feature& Document::AddBodyFeature(FeatureType type, NameKind kind, const std::function<void(Feature&)>& define) {
  // Adding the feature can use up a name number and an id. Both are put back on failure, so the
  // next attempt gets the ones this attempt had.
  const std::map<std::string, int> counters = nameCounters_;
  const int nextId = nextId_;
  Feature& f = AddFeature(type, kind);
  try {
    define(f);
    EvaluateFeature(*this, f);
  } catch (const RuntimeError&) {
    // This removes the right feature only while the new one is still the last, so neither define
    // nor the evaluation may add features of its own.
    features_.pop_back();
    nameCounters_ = counters;
    nextId_ = nextId;
    throw;
  }
  return f;
}

// An open sketch wins over a selected one and is closed on the way. That happens before
// AddBodyFeature takes its copies, so a feature that then fails does not open it again. With no
// open sketch the first selected one is used, and null means there is none.
Feature* Document::TakeProfile() {
  if (activeSketch_ != nullptr) {
    Feature& open = activeSketch_->GetFeature();
    InsertSketch();
    return &open;
  }
  const auto sketches = SelectedFeatures(IsSketchFeature);
  return sketches.empty() ? nullptr : sketches.front();
}

// The common path of the boss and cut calls. Null means that there was no profile, or no body to
// cut; a profile that cannot make a body throws from AddBodyFeature instead.
Feature* Document::Extrude(bool cut, bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                           int endCondition2, double depth1, double depth2, bool draft1, bool draft2,
                           bool draftInward1, bool draftInward2, double draftAngle1, double draftAngle2,
                           bool offsetReverse1, bool offsetReverse2, bool normalCut) {
  // Counted before the new feature is added, or that feature would count as the body it needs.
  bool hasBody = false;
  for (const auto& f : features_) hasBody = hasBody || f->IsBodyFeature();
  Feature* profile = TakeProfile();
  // A cut needs a body to cut from.
  if (profile == nullptr || (cut && !hasBody)) return nullptr;
  // Base and boss differ only in the name they are given: both are of type Extrusion.
  const NameKind kind = cut ? NameKind::CutExtrude : (hasBody ? NameKind::BossExtrude : NameKind::BaseExtrude);
  Feature& feature = AddBodyFeature(cut ? FeatureType::CutExtrusion : FeatureType::Extrusion, kind, [&](Feature& f) {
    f.AddReference("profile", profile);
    // A boss stores no value at all for normalCut, which keeps it distinct from a cut made with
    // false.
    f.OptionsOf<ExtrusionOptions>() = {.singleDirection = singleDirection,
                                       .flip = flip,
                                       .reverseDirection = reverseDirection,
                                       .endCondition1 = endCondition1,
                                       .endCondition2 = endCondition2,
                                       .draft1 = draft1,
                                       .draft2 = draft2,
                                       .draftInward1 = draftInward1,
                                       .draftInward2 = draftInward2,
                                       .offsetReverse1 = offsetReverse1,
                                       .offsetReverse2 = offsetReverse2,
                                       .normalCut = cut ? std::optional<bool>(normalCut) : std::nullopt};
    // The second depth and the draft angles exist as parameters only when their options are on, so
    // code that reads them has to look at the options first.
    f.AddParameter("Depth1", DimensionUnit::Length, depth1);
    if (!singleDirection) f.AddParameter("Depth2", DimensionUnit::Length, depth2);
    if (draft1) f.AddParameter("DraftAngle1", DimensionUnit::Angle, draftAngle1);
    if (draft2) f.AddParameter("DraftAngle2", DimensionUnit::Angle, draftAngle2);
  });
  SelectOnly(feature);
  return &feature;
}

// The false passed for normalCut has no effect, since Extrude stores that option for cuts only.
Feature* Document::FeatureExtrusion(bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                                    int endCondition2, double depth1, double depth2, bool draft1, bool draft2,
                                    bool draftInward1, bool draftInward2, double draftAngle1, double draftAngle2,
                                    bool offsetReverse1, bool offsetReverse2) {
  return Extrude(false, singleDirection, flip, reverseDirection, endCondition1, endCondition2, depth1, depth2, draft1,
                 draft2, draftInward1, draftInward2, draftAngle1, draftAngle2, offsetReverse1, offsetReverse2, false);
}

// The result is dropped, so a cut refused for want of a profile or a body passes silently, while
// one that fails in evaluation still throws.
void Document::FeatureCut(bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                          int endCondition2, double depth1, double depth2, bool draft1, bool draft2, bool draftInward1,
                          bool draftInward2, double draftAngle1, double draftAngle2, bool offsetReverse1,
                          bool offsetReverse2) {
  Extrude(true, singleDirection, flip, reverseDirection, endCondition1, endCondition2, depth1, depth2, draft1, draft2,
          draftInward1, draftInward2, draftAngle1, draftAngle2, offsetReverse1, offsetReverse2, false);
}

void Document::FeatureCut2(bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                           int endCondition2, double depth1, double depth2, bool draft1, bool draft2,
                           bool draftInward1, bool draftInward2, double draftAngle1, double draftAngle2,
                           bool offsetReverse1, bool offsetReverse2, bool normalCut) {
  Extrude(true, singleDirection, flip, reverseDirection, endCondition1, endCondition2, depth1, depth2, draft1, draft2,
          draftInward1, draftInward2, draftAngle1, draftAngle2, offsetReverse1, offsetReverse2, normalCut);
}

// The one cut call here that returns the feature, so a caller can tell a refused cut by its null.
Feature* Document::FeatureCut3(bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                               int endCondition2, double depth1, double depth2, bool draft1, bool draft2,
                               bool draftInward1, bool draftInward2, double draftAngle1, double draftAngle2,
                               bool offsetReverse1, bool offsetReverse2, bool normalCut) {
  return Extrude(true, singleDirection, flip, reverseDirection, endCondition1, endCondition2, depth1, depth2, draft1,
                 draft2, draftInward1, draftInward2, draftAngle1, draftAngle2, offsetReverse1, offsetReverse2,
                 normalCut);
}

// The axis is looked for in three places in turn: a selected axis feature, a selected centre line
// of the profile, then the profile's first centre line. With none of them the call returns null
// before anything is added.
Feature* Document::Revolve(bool cut, double angle, bool reverseDirection, double angle2, int revolveType) {
  bool hasBody = false;
  for (const auto& f : features_) hasBody = hasBody || f->IsBodyFeature();
  // The selection is read before TakeProfile, so the choice of axis does not depend on what
  // closing the sketch does to the selection.
  const auto axes = SelectedFeatures(IsAxisFeature);
  // A centre line of the profile chosen beside it is the axis, as a host
  // takes a sketch line selected with the axis's mark; without one, the
  // profile's first centre line.
  const SketchSegment* chosenLine = nullptr;
  for (const SelectedItem& item : selection_)
    if (const auto* s = dynamic_cast<const SketchSegment*>(item.entity);
        chosenLine == nullptr && s != nullptr && s->Type() == SegmentType::Line && s->ConstructionGeometry())
      chosenLine = s;
  Feature* profile = TakeProfile();
  if (profile == nullptr || (cut && !hasBody)) return nullptr;
  Entity* axis = axes.empty() ? nullptr : axes.front();
  // The chosen line counts only when it belongs to the profile itself. One from another sketch
  // matches nothing here, and the profile's first centre line is used instead.
  for (const auto& s : profile->GetSpecificFeature()->Segments())
    if (axis == nullptr && s.get() == chosenLine) axis = s.get();
  if (axis == nullptr)
    for (const auto& s : profile->GetSpecificFeature()->Segments())
      if (axis == nullptr && s->Type() == SegmentType::Line && s->ConstructionGeometry()) axis = s.get();
  if (axis == nullptr) return nullptr;
  const NameKind kind = cut ? NameKind::CutRevolve : (hasBody ? NameKind::BossRevolve : NameKind::BaseRevolve);
  Feature& feature = AddBodyFeature(cut ? FeatureType::CutRevolution : FeatureType::Revolution, kind, [&](Feature& f) {
    f.AddReference("profile", profile);
    f.AddReference("axis", axis);
    f.OptionsOf<RevolutionOptions>() = {.reverseDirection = reverseDirection, .revolveType = revolveType};
    f.AddParameter("Angle", DimensionUnit::Angle, angle);
    // A revolve in one direction has no Angle2 parameter at all, so code that reads it must allow
    // for its absence.
    if (angle2 != 0) f.AddParameter("Angle2", DimensionUnit::Angle, angle2);
  });
  SelectOnly(feature);
  return &feature;
}

Feature* Document::FeatureRevolve(double angle, bool reverseDirection, double angle2, int revolveType) {
  return Revolve(false, angle, reverseDirection, angle2, revolveType);
}

Feature* Document::FeatureRevolveCut(double angle, bool reverseDirection, double angle2, int revolveType) {
  return Revolve(true, angle, reverseDirection, angle2, revolveType);
}

Feature* Document::InsertHelix(bool variablePitch, bool clockwise, bool tapered, bool outward, int definedBy,
                               double height, double pitch, double revolutions, double taperAngle,
                               double startAngle) {
  // The negated comparisons refuse NaN as well as 0 and below. Height need only be finite, and it
  // is not compared with pitch times revolutions: pitch 2, 5 revolutions and height 12 are stored
  // as given.
  if (!(pitch > 0) || !(revolutions > 0) || !std::isfinite(height))
    Fail(err::InvalidCall, "A helix needs a pitch and revolutions greater than 0");
  Feature* profile = TakeProfile();
  if (profile == nullptr) return nullptr;
  // One circle anywhere in the sketch is enough. The test follows TakeProfile, so an open sketch
  // is closed even when the helix is refused.
  bool circle = false;
  for (const auto& s : profile->GetSpecificFeature()->Segments()) circle = circle || s->Type() == SegmentType::Circle;
  if (!circle) return nullptr;
  // Added without AddBodyFeature, so nothing is evaluated here and there is nothing to roll back.
  Feature& f = AddFeature(FeatureType::Helix, NameKind::Helix);
  f.AddReference("profile", profile);
  f.OptionsOf<HelixOptions>() = {.variablePitch = variablePitch,
                                 .clockwise = clockwise,
                                 .tapered = tapered,
                                 .outward = outward,
                                 .definedBy = definedBy};
  f.AddParameter("Height", DimensionUnit::Length, height);
  f.AddParameter("Pitch", DimensionUnit::Length, pitch);
  f.AddParameter("StartAngle", DimensionUnit::Angle, startAngle);
  f.AddParameter("TaperAngle", DimensionUnit::Angle, taperAngle);
  f.AddParameter("Revolutions", DimensionUnit::Number, revolutions);
  SelectOnly(f);
  return &f;
}

// The roles come from each item's type and selection mark. The sweep follows either a helix or
// marked guide curves; form and flags are stored as a record and do not alter the choices made
// here.
Feature* Document::CutSweep(const std::string& form, const std::vector<int>& flags) {
  Feature *profile = nullptr, *path = nullptr, *guide = nullptr;
  std::vector<Feature*> guideCurves;
  for (const SelectedItem& item : selection_) {
    auto* f = dynamic_cast<Feature*>(item.entity);
    if (f == nullptr) continue;
    // The first sketch serves without a mark, but a later one with mark 1 replaces it: sketch A
    // with mark 0 and then B with mark 1 gives B. The helix below works the same way with mark 4.
    if (IsSketchFeature(*f) && (profile == nullptr || item.mark == 1)) profile = f;
    if (f->Type() == FeatureType::Helix && (path == nullptr || item.mark == 4)) path = f;
    // A curve has no unmarked fallback. It needs mark 2, and one selected twice is taken once.
    if (f->Type() == FeatureType::Curve && item.mark == 2 &&
        std::find(guideCurves.begin(), guideCurves.end(), f) == guideCurves.end())
      guideCurves.push_back(f);
    if (IsAxisFeature(*f) && guide == nullptr) guide = f;
  }
  bool hasBody = false;
  for (const auto& f : features_) hasBody = hasBody || f->IsBodyFeature();
  const bool guided = !guideCurves.empty();
  if (profile == nullptr || (path == nullptr && !guided) || !hasBody) return nullptr;
  if (guided) {
    // The profile is carried by the points the curves pierce, so a marked
    // curve that pierces none of them could not guide it.
    const Sketch& sketch = *profile->GetSpecificFeature();
    for (const Feature* c : guideCurves) {
      const bool pierces = std::any_of(sketch.Relations().begin(), sketch.Relations().end(), [&](const Relation& r) {
        return r.type == "sgATPIERCE" && std::find(r.entities.begin(), r.entities.end(), c) != r.entities.end();
      });
      if (!pierces) return nullptr;
    }
  }
  // The open sketch is closed only after every refusal above, so a call that returns null leaves
  // it open.
  if (activeSketch_ != nullptr) InsertSketch();
  Feature& feature = AddBodyFeature(FeatureType::CutSweep, NameKind::CutSweep, [&](Feature& f) {
    f.AddReference("profile", profile);
    // Guide curves take precedence: a helix or an axis that was also selected is not stored as a
    // reference.
    if (!guided) f.AddReference("path", path);
    if (guide != nullptr && !guided) f.AddReference("guide", guide);
    f.OptionsOf<SweepOptions>() = {
        .guided = guided ? std::optional<bool>(true) : std::nullopt, .form = form, .flags = FlagText(flags)};
  });
  SelectOnly(feature);
  return &feature;
}

// The list takes any number of values at compile time, so the count is checked when the call is
// made. The feature is dropped, and a refused sweep therefore goes unreported.
void Document::InsertCutSwept(std::initializer_list<int> flags) {
  if (flags.size() != 5) Fail(err::WrongArgumentCount, "Wrong number of arguments");
  CutSweep("oldest", std::vector<int>(flags));
}

// Each bool becomes 0 or 1, so that FlagText writes digits for this form as for the others.
void Document::InsertCutSwept2(std::initializer_list<bool> flags) {
  if (flags.size() != 13) Fail(err::WrongArgumentCount, "Wrong number of arguments");
  CutSweep("document", std::vector<int>(flags.begin(), flags.end()));
}

// Unlike the two document calls, this returns the feature, and a null shows that the selection did
// not serve.
Feature* FeatureManager::InsertCutSwept4(std::initializer_list<int> arguments) {
  constexpr size_t kArguments = 19;
  if (arguments.size() != kArguments) Fail(err::WrongArgumentCount, "Wrong number of arguments");
  return document_.CutSweep("latest", std::vector<int>(arguments));
}

Feature* FeatureManager::InsertCutSwept(std::initializer_list<bool> flags) {
  if (flags.size() != 16) Fail(err::WrongArgumentCount, "Wrong number of arguments");
  return document_.CutSweep("feature manager", std::vector<int>(flags.begin(), flags.end()));
}

// Only sketches with mark 1 are profiles, each taken once. At least two are needed, along with a
// body to cut, or the call returns null with any open sketch left as it is.
Feature* Document::InsertCutBlend(bool closed, bool keepTangency, bool forceNonRational, double tessToleranceFactor,
                                  int startMatchingType, int endMatchingType) {
  std::vector<Feature*> profiles;
  for (const SelectedItem& item : selection_) {
    auto* f = dynamic_cast<Feature*>(item.entity);
    if (f != nullptr && item.mark == 1 && IsSketchFeature(*f) &&
        std::find(profiles.begin(), profiles.end(), f) == profiles.end())
      profiles.push_back(f);
  }
  bool hasBody = false;
  for (const auto& f : features_) hasBody = hasBody || f->IsBodyFeature();
  if (profiles.size() < 2 || !hasBody) return nullptr;
  if (activeSketch_ != nullptr) InsertSketch();
  Feature& feature = AddBodyFeature(FeatureType::CutLoft, NameKind::CutLoft, [&](Feature& f) {
    // The references keep the order of selection, so the order of picking is the order of the
    // profiles.
    for (Feature* profile : profiles) f.AddReference("profile", profile);
    f.OptionsOf<LoftOptions>() = {.closed = closed,
                                  .keepTangency = keepTangency,
                                  .forceNonRational = forceNonRational,
                                  .tessToleranceFactor = tessToleranceFactor,
                                  .startMatchingType = startMatchingType,
                                  .endMatchingType = endMatchingType};
  });
  SelectOnly(feature);
  return &feature;
}

// The first axis selected is the one turned about, and the selected body features are the seeds.
// The spacing is an angle that need only be finite, so 0 and negative values pass this check.
Feature* Document::CircularPattern(int count, double spacing, bool flipDirection, bool geometryPattern) {
  Feature* axis = nullptr;
  std::vector<Feature*> seeds;
  for (const SelectedItem& item : selection_) {
    auto* f = dynamic_cast<Feature*>(item.entity);
    if (f != nullptr && IsAxisFeature(*f) && axis == nullptr) axis = f;
    if (f != nullptr && f->IsBodyFeature()) seeds.push_back(f);
  }
  if (axis == nullptr || seeds.empty() || count < 1 || !std::isfinite(spacing)) return nullptr;
  Feature& feature = AddBodyFeature(FeatureType::CircularPattern, NameKind::CircularPattern, [&](Feature& f) {
    f.AddReference("axis", axis);
    for (Feature* s : seeds) f.AddReference("seed", s);
    f.OptionsOf<CircularPatternOptions>() = {.flipDirection = flipDirection, .geometryPattern = geometryPattern};
    f.AddParameter("Count", DimensionUnit::Count, count);
    f.AddParameter("Spacing", DimensionUnit::Angle, spacing);
  });
  SelectOnly(feature);
  return &feature;
}

// The unnamed text argument is ignored, and geometryPattern is off. A refused pattern is not
// reported, as the result is dropped.
void Document::FeatureCircularPattern(int count, double spacing, bool flipDirection, const std::string&) {
  CircularPattern(count, spacing, flipDirection, false);
}

Feature* FeatureManager::FeatureCircularPattern(int count, double spacing, bool flipDirection, const std::string&,
                                                bool geometryPattern) {
  return document_.CircularPattern(count, spacing, flipDirection, geometryPattern);
}

// One direction entity is stored, the first that yields an axis. Both counts must be at least 1,
// so a caller who wants a single row passes 1 for count2 and not 0.
Feature* Document::LinearPattern(int count1, double spacing1, int count2, double spacing2, bool flip1, bool flip2,
                                 bool geometryPattern) {
  Entity* direction = nullptr;
  std::vector<Feature*> seeds;
  for (const SelectedItem& item : selection_) {
    auto* f = dynamic_cast<Feature*>(item.entity);
    // Body features are tested first, so one of them is taken as a seed even if it could also
    // yield an axis.
    if (f != nullptr && f->IsBodyFeature()) seeds.push_back(f);
    else if (direction == nullptr && AxisOfEntity(item.entity)) direction = item.entity;
  }
  if (direction == nullptr || seeds.empty() || count1 < 1 || count2 < 1) return nullptr;
  Feature& feature = AddBodyFeature(FeatureType::LinearPattern, NameKind::LinearPattern, [&](Feature& f) {
    f.AddReference("direction", direction);
    for (Feature* s : seeds) f.AddReference("seed", s);
    f.OptionsOf<LinearPatternOptions>() = {.flip1 = flip1, .flip2 = flip2, .geometryPattern = geometryPattern};
    f.AddParameter("Count1", DimensionUnit::Count, count1);
    f.AddParameter("Spacing1", DimensionUnit::Length, spacing1);
    f.AddParameter("Count2", DimensionUnit::Count, count2);
    f.AddParameter("Spacing2", DimensionUnit::Length, spacing2);
  });
  SelectOnly(feature);
  return &feature;
}

// The two unnamed text arguments are ignored: the direction comes from the selection.
Feature* FeatureManager::FeatureLinearPattern(int count1, double spacing1, int count2, double spacing2, bool flip1,
                                              bool flip2, const std::string&, const std::string&,
                                              bool geometryPattern) {
  return document_.LinearPattern(count1, spacing1, count2, spacing2, flip1, flip2, geometryPattern);
}

// One pass in list order is enough for a chain of planes, since each is computed from a base that
// stands before it. Only axes, planes and sketch frames are brought up to date here; body features
// are not evaluated.
bool Document::EditRebuild() {
  // A sketch follows its plane, so a plane turned or moved by its dimension
  // carries its sketches with it.
  for (const auto& f : features_) {
    Recompute(*f);
    if (Sketch* sketch = f->GetSpecificFeature())
      if (const Feature* plane = sketch->Plane(); plane != nullptr && plane->plane) sketch->SetFrame(*plane->plane);
  }
  ++rebuildCount_;
  return true;
}

// Starts an empty list of points. A second call before the end drops the points gathered so far.
bool Document::InsertCurveFileBegin() {
  pendingCurve_.emplace();
  return true;
}

// Points count only between the begin and end calls, and their order is kept. Without a begin the
// call throws.
bool Document::InsertCurveFilePoint(double x, double y, double z) {
  if (!pendingCurve_) Fail(err::ObjectNotSet, "No curve is begun");
  pendingCurve_->push_back({x, y, z});
  return true;
}

Feature* Document::InsertCurveFileEnd() {
  if (!pendingCurve_) Fail(err::ObjectNotSet, "No curve is begun");
  // The pending curve is taken and cleared before the points are judged, so after a refusal the
  // caller has to begin again. The reset is needed because moving the points out would still leave
  // a curve pending.
  std::vector<Vec3> points = std::move(*pendingCurve_);
  pendingCurve_.reset();
  if (!CurvePointsUsable(points)) return nullptr;
  Feature& f = AddFeature(FeatureType::Curve, NameKind::Curve);
  f.curvePoints = std::move(points);
  SelectOnly(f);
  return &f;
}

// The unnamed option is ignored: what may be deleted is decided by DeleteSelectedFeatures alone.
bool ModelDocExtension::DeleteSelection2(int) { return document_.DeleteSelectedFeatures(); }

bool ModelDocExtension::ReorderFeature(const std::string& moved, const std::string& after) {
  return document_.MoveFeatureAfter(moved, after);
}

// Returns false and changes nothing if a name is unknown, both names mean one feature, or the new
// order would put a feature ahead of another it refers to.
bool Document::MoveFeatureAfter(const std::string& moved, const std::string& after) {
  const Feature* movedFeature = FeatureByName(moved);
  const Feature* target = FeatureByName(after);
  if (movedFeature == nullptr || target == nullptr || movedFeature == target) return false;
  // The new order, checked before anything moves: every feature still comes
  // after the features it is made from.
  std::vector<const Feature*> order;
  // With features A, B, C, D, moving A after C gives B, C, A, D.
  for (const auto& f : features_) {
    if (f.get() == movedFeature) continue;
    order.push_back(f.get());
    if (f.get() == target) order.push_back(movedFeature);
  }
  // The search starts at the feature's own place, so a reference found there or later refuses the
  // move.
  for (size_t k = 0; k < order.size(); ++k)
    for (const FeatureReference& r : order[k]->References())
      if (std::find(order.begin() + static_cast<std::ptrdiff_t>(k), order.end(), r.entity) != order.end()) return false;
  // Only the owning pointers change places, so the addresses held in order, in the selection and
  // in references stay valid. An entry already moved out is null and matches no later feature.
  std::vector<std::unique_ptr<Feature>> moving = std::move(features_);
  features_.clear();
  for (const Feature* f : order)
    for (auto& held : moving)
      if (held.get() == f) features_.push_back(std::move(held));
  return true;
}

// Deletes all the selected features or none of them. Origin and Annotations features are passed
// over, and if nothing else is selected the call returns false.
bool Document::DeleteSelectedFeatures() {
  std::vector<Feature*> doomed;
  for (const SelectedItem& item : selection_)
    if (auto* f = dynamic_cast<Feature*>(item.entity);
        f != nullptr && f->Type() != FeatureType::Origin && f->Type() != FeatureType::Annotations &&
        std::find(doomed.begin(), doomed.end(), f) == doomed.end())
      doomed.push_back(f);
  if (doomed.empty()) return false;
  // What lives in a doomed sketch goes with it. The sketches are noted
  // first: the erasing below destroys doomed features while it still asks.
  std::vector<const Sketch*> doomedSketches;
  for (const Feature* d : doomed)
    if (const Sketch* s = d->GetSpecificFeature()) doomedSketches.push_back(s);
  auto isDoomed = [&](const Entity* e) {
    // Compared by address first. A sketch point or segment is no feature, so it is judged by the
    // sketch that owns it.
    if (std::any_of(doomed.begin(), doomed.end(), [&](const Feature* d) { return e == d; })) return true;
    const Sketch* owner = nullptr;
    if (const auto* p = dynamic_cast<const SketchPoint*>(e)) owner = &p->GetSketch();
    if (const auto* g = dynamic_cast<const SketchSegment*>(e)) owner = &g->GetSketch();
    return owner != nullptr && std::find(doomedSketches.begin(), doomedSketches.end(), owner) != doomedSketches.end();
  };
  // This pass only reads, so a refusal leaves the document whole. A sketch selected alone is
  // refused while an extrusion uses it as its profile; with both selected, both go. A dimension in
  // a surviving sketch that refers to something doomed also refuses the deletion.
  for (const auto& f : features_) {
    if (isDoomed(f.get())) continue;
    for (const FeatureReference& r : f->References())
      if (isDoomed(r.entity)) return false;
    if (const Sketch* s = f->GetSpecificFeature())
      for (const auto& d : s->Dimensions())
        for (const Entity* e : d->References())
          if (isDoomed(e)) return false;
  }
  // These are plain pointers into the sketch about to be destroyed, so they are cleared before the
  // erase.
  if (activeSketch_ != nullptr && isDoomed(&activeSketch_->GetFeature())) {
    activeSketch_ = nullptr;
    mirrorLine_ = nullptr;
  }
  // Relations, unlike dimensions, do not hold up a deletion: surviving sketches drop those that
  // touch something doomed. This has to come before the erase, while isDoomed can still inspect
  // the entities.
  for (const auto& f : features_)
    if (Sketch* s = f->GetSpecificFeature(); s != nullptr && !isDoomed(f.get())) s->RemoveRelationsOf(isDoomed);
  std::erase_if(features_, [&](const std::unique_ptr<Feature>& f) { return isDoomed(f.get()); });
  // The selection holds plain pointers, some now to destroyed features, so all of it is dropped.
  selection_.clear();
  return true;
}

}  // namespace rovindel::cad
