/*
 * Holds what defines a feature and derives geometry from it. The type picks the kind of options at
 * construction, and one Fields overload for each kind lists its keys, so NamedOptions and
 * ReadOption walk the same list in opposite directions. Parameters are dimensions that code finds
 * by role, while their names only have to be distinct within the feature; ParameterChanged keeps a
 * helix's height, pitch and revolutions consistent. HelixPoints and AxisOfEntity turn sketch
 * geometry into model space.
 */
#include "platform/cad/feature.h"

#include <cmath>
#include <numbers>
#include <type_traits>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

// Indexed by the value of FeatureType, so the order must match the enumeration. TypeNameOf and
// FeatureTypeFromName both take FeatureType::Curve as the last entry, so a type added after it
// needs that bound moved too.
constexpr const char* kTypeNames[] = {
    "Annotations",  "RefPlane", "RefAxis", "Origin",   "ProfileFeature",  "Extrusion",     "Cut",
    "Revolution",   "RevCut",   "Helix",   "Sweep",    "SweepCut",        "CirPattern",    "LPattern",
    "BlendCut",     "CurveInFile",
};

// A solid feature and its cut share one kind of options. A type not listed gets none, and
// ReadOption then refuses every key for it.
FeatureOptions OptionsFor(FeatureType type) {
  switch (type) {
    case FeatureType::RefPlane: return PlaneOptions{};
    case FeatureType::Extrusion:
    case FeatureType::CutExtrusion: return ExtrusionOptions{};
    case FeatureType::Revolution:
    case FeatureType::CutRevolution: return RevolutionOptions{};
    case FeatureType::Helix: return HelixOptions{};
    case FeatureType::Sweep:
    case FeatureType::CutSweep: return SweepOptions{};
    case FeatureType::CutLoft: return LoftOptions{};
    case FeatureType::CircularPattern: return CircularPatternOptions{};
    case FeatureType::LinearPattern: return LinearPatternOptions{};
    default: return std::monostate{};
  }
}

// Each kind's fields by the names a document file keeps them under: the only
// place those names are spelt.
template <typename Visit>
void Fields(std::monostate&, Visit&&) {}

// The fields are passed as references that can be written to, which lets one list serve both
// reading and writing. A field left out of its list is neither named nor read back.
template <typename Visit>
void Fields(PlaneOptions& o, Visit&& visit) {
  visit("flip", o.flip);
  visit("sameSide", o.sameSide);
}

template <typename Visit>
void Fields(ExtrusionOptions& o, Visit&& visit) {
  visit("singleDirection", o.singleDirection);
  visit("flip", o.flip);
  visit("reverseDirection", o.reverseDirection);
  visit("endCondition1", o.endCondition1);
  visit("endCondition2", o.endCondition2);
  visit("draft1", o.draft1);
  visit("draft2", o.draft2);
  visit("draftInward1", o.draftInward1);
  visit("draftInward2", o.draftInward2);
  visit("offsetReverse1", o.offsetReverse1);
  visit("offsetReverse2", o.offsetReverse2);
  visit("normalCut", o.normalCut);
}

template <typename Visit>
void Fields(RevolutionOptions& o, Visit&& visit) {
  visit("reverseDirection", o.reverseDirection);
  visit("revolveType", o.revolveType);
}

template <typename Visit>
void Fields(HelixOptions& o, Visit&& visit) {
  visit("variablePitch", o.variablePitch);
  visit("clockwise", o.clockwise);
  visit("tapered", o.tapered);
  visit("outward", o.outward);
  visit("definedBy", o.definedBy);
}

template <typename Visit>
void Fields(SweepOptions& o, Visit&& visit) {
  visit("guided", o.guided);
  visit("form", o.form);
  visit("flags", o.flags);
}

template <typename Visit>
void Fields(LoftOptions& o, Visit&& visit) {
  visit("closed", o.closed);
  visit("keepTangency", o.keepTangency);
  visit("forceNonRational", o.forceNonRational);
  visit("tessToleranceFactor", o.tessToleranceFactor);
  visit("startMatchingType", o.startMatchingType);
  visit("endMatchingType", o.endMatchingType);
}

template <typename Visit>
void Fields(CircularPatternOptions& o, Visit&& visit) {
  visit("flipDirection", o.flipDirection);
  visit("geometryPattern", o.geometryPattern);
}

template <typename Visit>
void Fields(LinearPatternOptions& o, Visit&& visit) {
  visit("flip1", o.flip1);
  visit("flip2", o.flip2);
  visit("geometryPattern", o.geometryPattern);
}

// The value into the field where it is of the field's type; a whole number
// is a real one too.
template <typename T>
bool Take(const OptionValue& value, T& field) {
  // The held type must match exactly: a real 2.0 offered to a whole-number field is refused and
  // the field keeps its value.
  if (const T* v = std::get_if<T>(&value)) {
    field = *v;
    return true;
  }
  // Only this direction converts, so a whole 2 given for a real field is stored as 2.0.
  if constexpr (std::is_same_v<T, double>)
    if (const int* whole = std::get_if<int>(&value)) {
      field = *whole;
      return true;
    }
  return false;
}

}  // namespace

std::string TypeNameOf(FeatureType type) {
  const int index = static_cast<int>(type);
  // A value outside the table gives its number, such as "#42", instead of reading past the end;
  // FeatureTypeFromName does not accept that form back.
  if (index < 0 || index > static_cast<int>(FeatureType::Curve)) return "#" + std::to_string(index);
  return kTypeNames[index];
}

FeatureType FeatureTypeFromName(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(FeatureType::Curve); ++i)
    if (name == kTypeNames[i]) return static_cast<FeatureType>(i);
  Fail(err::InvalidCall, "Unknown feature type: " + name);
}

Feature::Feature(Document& document, int id, FeatureType type, std::string name)
    : Entity(document, id), type_(type), name_(std::move(name)), options_(OptionsFor(type)) {}

void Feature::SetName(const std::string& name) {
  // The @ sign parts a name from its container in full names such as "D1@Sketch2", so a feature's
  // own name cannot hold one.
  if (name.empty() || name.find('@') != std::string::npos) Fail(err::InvalidCall, "Invalid feature name: " + name);
  // This must come before the lookup, which would find the feature itself and report its own name
  // as taken.
  if (name == name_) return;
  if (GetDocument().FeatureByName(name) != nullptr) Fail(err::InvalidCall, "The name is already in use: " + name);
  name_ = name;
}

Feature* Feature::GetNextFeature() const {
  const auto& features = GetDocument().Features();
  // The place is found by identity in the document's list, and the last feature has no next one.
  for (size_t i = 0; i < features.size(); ++i)
    if (features[i].get() == this) return i + 1 < features.size() ? features[i + 1].get() : nullptr;
  return nullptr;
}

// A type added to the enumeration counts as having no body until it is listed here.
bool Feature::IsBodyFeature() const {
  switch (type_) {
    case FeatureType::Extrusion:
    case FeatureType::CutExtrusion:
    case FeatureType::Revolution:
    case FeatureType::CutRevolution:
    case FeatureType::Sweep:
    case FeatureType::CutSweep:
    case FeatureType::CircularPattern:
    case FeatureType::LinearPattern:
    case FeatureType::CutLoft:
      return true;
    default:
      return false;
  }
}

// With several references of one role the first is returned; ReferencesOf gives them all in their
// stored order.
Entity* Feature::Reference(const std::string& role) const {
  for (const auto& r : references_)
    if (r.role == role) return r.entity;
  return nullptr;
}

std::vector<Entity*> Feature::ReferencesOf(const std::string& role) const {
  std::vector<Entity*> out;
  for (const auto& r : references_)
    if (r.role == role) out.push_back(r.entity);
  return out;
}

void Feature::FailOtherOptions() const { Fail(err::InvalidCall, name_ + " has no options of that kind"); }

std::map<std::string, OptionValue> Feature::NamedOptions() const {
  std::map<std::string, OptionValue> named;
  auto name = [&]<typename T>(const char* key, const T& field) {
    // An optional field that is not set is left out of the map, so a missing key means unset and
    // not a default value.
    if constexpr (requires { field.has_value(); }) {
      if (field) named[key] = *field;
    } else {
      named[key] = field;
    }
  };
  // Fields wants references it could write to, which a const method cannot give to its own
  // options, so a copy is visited.
  FeatureOptions options = options_;
  std::visit([&](auto& o) { Fields(o, name); }, options);
  return named;
}

// False means that the key is unknown to this feature's kind of options or that the value is of
// the wrong type; either way the options stay as they were.
bool Feature::ReadOption(const std::string& key, const OptionValue& value) {
  bool taken = false;
  auto read = [&]<typename T>(const char* name, T& field) {
    if (key != name) return;
    if constexpr (requires { field.has_value(); }) {
      // The value goes through a temporary so that one of the wrong type leaves the optional
      // untouched, rather than set to an empty value.
      typename T::value_type given{};
      if ((taken = Take(value, given))) field = given;
    } else {
      taken = Take(value, field);
    }
  };
  std::visit([&](auto& o) { Fields(o, read); }, options_);
  return taken;
}

Dimension* Feature::DimensionByName(const std::string& name) const {
  for (const auto& d : dimensions_)
    if (d->Name() == name) return d.get();
  return nullptr;
}

Dimension* Feature::DimensionByRole(const std::string& role) const {
  for (const auto& d : dimensions_)
    if (d->Role() == role) return d.get();
  return nullptr;
}

// Unlike DimensionByRole, which returns null, a missing role fails here, so callers can use the
// number directly.
double Feature::Parameter(const std::string& role) const {
  const Dimension* d = DimensionByRole(role);
  if (d == nullptr) Fail(err::InvalidCall, name_ + " has no parameter " + role);
  return d->SystemValue();
}

Dimension& Feature::AddParameter(const std::string& role, DimensionUnit unit, double value) {
  // Takes the lowest free number: if the names for 1 and 3 are in use, the new parameter gets 2.
  int n = 1;
  while (DimensionByName(NumberedName("D", n)) != nullptr) ++n;
  return RestoreParameter(GetDocument().NextId(), NumberedName("D", n), role, unit, value);
}

// The id and name are taken as given, with no test for duplicates; AddParameter is the one that
// picks fresh ones. The reference stays good as more parameters are added, since the list holds
// pointers.
Dimension& Feature::RestoreParameter(int id, const std::string& name, const std::string& role, DimensionUnit unit,
                                     double value) {
  dimensions_.push_back(std::make_unique<Dimension>(*this, id, name, role, unit, value));
  return *dimensions_.back();
}

void Feature::ParameterChanged(Dimension& changed) {
  if (type_ != FeatureType::Helix) return;
  // The helix is defined by pitch and revolutions; its height follows them,
  // and a new height keeps the pitch.
  Dimension* height = DimensionByRole("Height");
  // A helix must have all three parameters in place before any of them changes, as they are used
  // below without a null test.
  Dimension* pitch = DimensionByRole("Pitch");
  Dimension* turns = DimensionByRole("Revolutions");
  if (&changed == height) {
    // With a pitch of 2, a new height of 10 gives 5 revolutions; setting the pitch to 4 afterwards
    // makes the height 20. A pitch of zero leaves the revolutions alone, avoiding a division by
    // zero.
    if (pitch->SystemValue() != 0) turns->Store(height->SystemValue() / pitch->SystemValue());
  } else if (&changed == pitch || &changed == turns) {
    height->Store(pitch->SystemValue() * turns->SystemValue());
  }
}

Sketch& Feature::MakeSketch(const Frame& frame) {
  // An earlier sketch is destroyed here, so no reference to it may be used after this call.
  sketch_ = std::make_unique<Sketch>(*this, frame);
  return *sketch_;
}

HelixDefinition Feature::GetDefinition() const {
  if (type_ != FeatureType::Helix) Fail(err::NotSupported, name_ + " has no helix definition");
  // The definition's reversed flag is the clockwise option under another name; ModifyDefinition
  // maps it back.
  return {Parameter("Revolutions"), Parameter("Pitch"), OptionsOf<HelixOptions>().clockwise};
}

bool Feature::ModifyDefinition(const HelixDefinition& definition) {
  if (type_ != FeatureType::Helix) Fail(err::NotSupported, name_ + " has no helix definition");
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  // Both numbers are tested before either is stored, so a refused definition changes nothing.
  if (!(definition.pitch > 0) || !(definition.revolutions > 0)) Fail(err::InvalidCall, "Invalid helix definition");
  DimensionByRole("Pitch")->SetSystemValue(definition.pitch);
  DimensionByRole("Revolutions")->SetSystemValue(definition.revolutions);
  OptionsOf<HelixOptions>().clockwise = definition.reversed;
  return true;
}

// Gives an empty list for a feature that is not a helix, or whose profile is missing or has no
// circle.
std::vector<Vec3> Feature::HelixPoints(int perTurn) const {
  std::vector<Vec3> out;
  const auto* profile = dynamic_cast<const Feature*>(Reference("profile"));
  if (type_ != FeatureType::Helix || profile == nullptr) return out;
  const Sketch& sketch = *profile->GetSpecificFeature();
  const SketchSegment* circle = nullptr;
  // The loop does not stop at the first match, so the last circle in the sketch is the one used.
  for (const auto& s : sketch.Segments())
    if (s->Type() == SegmentType::Circle) circle = s.get();
  if (circle == nullptr) return out;
  const Frame& f = sketch.GetFrame();
  const Vec3 c = circle->centre->ModelPosition();
  const double turns = Parameter("Revolutions"), pitch = Parameter("Pitch"), start = Parameter("StartAngle");
  const HelixOptions& options = OptionsOf<HelixOptions>();
  const double sense = options.clockwise ? -1 : 1;
  // The change of radius for each unit of height, positive when the helix widens.
  const double taper = options.tapered ? std::tan(Parameter("TaperAngle")) * (options.outward ? 1 : -1) : 0;
  // At 36 points a turn, 2.5 turns make 90 steps and so 91 points; a very short helix still gets
  // two steps.
  const int n = std::max(2, static_cast<int>(std::ceil(turns * perTurn)));
  for (int i = 0; i <= n; ++i) {
    // Counts turns, not radians, and runs from 0 to the full number, both ends included.
    const double t = turns * i / n;
    const double a = start + sense * 2 * std::numbers::pi * t;
    // The height climbed so far is pitch times t: a radius of 10 with a pitch of 2 and an outward
    // taper of 45 degrees is 16 after three turns.
    const double r = circle->Radius() + taper * pitch * t;
    out.push_back(c + (f.u * std::cos(a) + f.v * std::sin(a)) * r + f.n * (pitch * t));
  }
  return out;
}

// A feature without an axis, a segment that is not a line and a null entity all give nothing.
std::optional<Line3> AxisOfEntity(const Entity* e) {
  if (const auto* f = dynamic_cast<const Feature*>(e); f != nullptr && f->axis) return f->axis;
  if (const auto* s = dynamic_cast<const SketchSegment*>(e); s != nullptr && s->Type() == SegmentType::Line) {
    const Vec3 a = s->start->ModelPosition(), b = s->end->ModelPosition();
    // The direction has unit length and runs from start to end, so a line drawn the other way
    // gives the opposite axis.
    return Line3{a, Normalized(b - a)};
  }
  return std::nullopt;
}

}  // namespace rovindel::cad
