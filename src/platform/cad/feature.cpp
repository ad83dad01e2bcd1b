#include "platform/cad/feature.h"

#include <cmath>
#include <numbers>

#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

constexpr const char* kTypeNames[] = {
    "Annotations",  "RefPlane", "RefAxis", "Origin",   "ProfileFeature",  "Extrusion",     "Cut",
    "Revolution",   "RevCut",   "Helix",   "Sweep",    "SweepCut",        "CirPattern",    "LPattern",
    "BlendCut",     "CurveInFile",
};

}  // namespace

std::string TypeNameOf(FeatureType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index > static_cast<int>(FeatureType::Curve)) return "#" + std::to_string(index);
  return kTypeNames[index];
}

FeatureType FeatureTypeFromName(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(FeatureType::Curve); ++i)
    if (name == kTypeNames[i]) return static_cast<FeatureType>(i);
  Fail(err::InvalidCall, "Unknown feature type: " + name);
}

Feature::Feature(Document& document, int id, FeatureType type, std::string name)
    : Entity(document, id), type_(type), name_(std::move(name)) {}

void Feature::SetName(const std::string& name) {
  if (name.empty() || name.find('@') != std::string::npos) Fail(err::InvalidCall, "Invalid feature name: " + name);
  if (name == name_) return;
  if (GetDocument().FeatureByName(name) != nullptr) Fail(err::InvalidCall, "The name is already in use: " + name);
  name_ = name;
}

Feature* Feature::GetNextFeature() const {
  const auto& features = GetDocument().Features();
  for (size_t i = 0; i < features.size(); ++i)
    if (features[i].get() == this) return i + 1 < features.size() ? features[i + 1].get() : nullptr;
  return nullptr;
}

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

const OptionValue& Feature::Option(const std::string& key) const {
  const auto it = options_.find(key);
  if (it == options_.end()) Fail(err::InvalidCall, name_ + " has no option " + key);
  return it->second;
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

double Feature::Parameter(const std::string& role) const {
  const Dimension* d = DimensionByRole(role);
  if (d == nullptr) Fail(err::InvalidCall, name_ + " has no parameter " + role);
  return d->SystemValue();
}

Dimension& Feature::AddParameter(const std::string& role, DimensionUnit unit, double value) {
  int n = 1;
  while (DimensionByName(NumberedName("D", n)) != nullptr) ++n;
  return RestoreParameter(GetDocument().NextId(), NumberedName("D", n), role, unit, value);
}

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
  Dimension* pitch = DimensionByRole("Pitch");
  Dimension* turns = DimensionByRole("Revolutions");
  if (&changed == height) {
    if (pitch->SystemValue() != 0) turns->Store(height->SystemValue() / pitch->SystemValue());
  } else if (&changed == pitch || &changed == turns) {
    height->Store(pitch->SystemValue() * turns->SystemValue());
  }
}

Sketch& Feature::MakeSketch(const Frame& frame) {
  sketch_ = std::make_unique<Sketch>(*this, frame);
  return *sketch_;
}

HelixDefinition Feature::GetDefinition() const {
  if (type_ != FeatureType::Helix) Fail(err::NotSupported, name_ + " has no helix definition");
  return {Parameter("Revolutions"), Parameter("Pitch"), std::get<bool>(Option("clockwise"))};
}

bool Feature::ModifyDefinition(const HelixDefinition& definition) {
  if (type_ != FeatureType::Helix) Fail(err::NotSupported, name_ + " has no helix definition");
  if (!(definition.pitch > 0) || !(definition.revolutions > 0)) Fail(err::InvalidCall, "Invalid helix definition");
  DimensionByRole("Pitch")->SetSystemValue(definition.pitch);
  DimensionByRole("Revolutions")->SetSystemValue(definition.revolutions);
  SetOption("clockwise", definition.reversed);
  return true;
}

std::vector<Vec3> Feature::HelixPoints(int perTurn) const {
  std::vector<Vec3> out;
  const auto* profile = dynamic_cast<const Feature*>(Reference("profile"));
  if (type_ != FeatureType::Helix || profile == nullptr) return out;
  const Sketch& sketch = *profile->GetSpecificFeature();
  const SketchSegment* circle = nullptr;
  for (const auto& s : sketch.Segments())
    if (s->Type() == SegmentType::Circle) circle = s.get();
  if (circle == nullptr) return out;
  const Frame& f = sketch.GetFrame();
  const Vec3 c = circle->centre->ModelPosition();
  const double turns = Parameter("Revolutions"), pitch = Parameter("Pitch"), start = Parameter("StartAngle");
  const double sense = std::get<bool>(Option("clockwise")) ? -1 : 1;
  const double taper = std::get<bool>(Option("tapered"))
                           ? std::tan(Parameter("TaperAngle")) * (std::get<bool>(Option("outward")) ? 1 : -1)
                           : 0;
  const int n = std::max(2, static_cast<int>(std::ceil(turns * perTurn)));
  for (int i = 0; i <= n; ++i) {
    const double t = turns * i / n;
    const double a = start + sense * 2 * std::numbers::pi * t;
    const double r = circle->Radius() + taper * pitch * t;
    out.push_back(c + (f.u * std::cos(a) + f.v * std::sin(a)) * r + f.n * (pitch * t));
  }
  return out;
}

std::optional<Line3> AxisOfEntity(const Entity* e) {
  if (const auto* f = dynamic_cast<const Feature*>(e); f != nullptr && f->axis) return f->axis;
  if (const auto* s = dynamic_cast<const SketchSegment*>(e); s != nullptr && s->Type() == SegmentType::Line) {
    const Vec3 a = s->start->ModelPosition(), b = s->end->ModelPosition();
    return Line3{a, Normalized(b - a)};
  }
  return std::nullopt;
}

}  // namespace rovindel::cad
