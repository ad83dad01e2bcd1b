// The assembly calls of a document: inserting part files as components,
// fixing and floating them, and mating their planes and axes.
#include <algorithm>
#include <cmath>

#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

// The host's answer to a mate that was made.
constexpr int kMateMade = 1;

// The return after the switch is reached only by a value outside the four kinds, which AddMate3
// refuses before it asks for a name.
NameKind MateNameKind(MateKind kind) {
  switch (kind) {
    case MateKind::Coincident: return NameKind::CoincidentMate;
    case MateKind::Distance: return NameKind::DistanceMate;
    case MateKind::Angle: return NameKind::AngleMate;
    case MateKind::Gear: return NameKind::GearMate;
  }
  return NameKind::CoincidentMate;
}

}  // namespace

Component* Document::ComponentByName(const std::string& name) const {
  for (const auto& c : components_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

// Each component sits in its own allocation, so the pointer returned stays good when components_
// grows. An id that no component has gives null.
Component* Document::ComponentById(int id) const {
  for (const auto& c : components_)
    if (c->Id() == id) return c.get();
  return nullptr;
}

Mate* Document::MateByName(const std::string& name) const {
  for (const auto& m : mates_)
    if (m->name == name) return m.get();
  return nullptr;
}

// Takes a number for good: the counter for the stem moves on with every try, until no mate holds
// the name. With the counter at 2 and number 3 already used by a mate, it tries 3, then 4, and
// leaves the counter at 4.
std::string Document::NextMateName(MateKind kind) {
  const DefaultName n = DefaultNameFor(language_, majorVersion_, MateNameKind(kind));
  std::string name;
  do {
    name = NumberedName(n.stem, ++nameCounters_[n.stem]);
  } while (MateByName(name) != nullptr);
  return name;
}

// Every check comes before the component is built, so a refused call leaves components_ as it was.
// The document owns the component it returns.
Component* Document::AddComponent4(const std::filesystem::path& file, const std::string& configuration, double x,
                                   double y, double z) {
  if (type_ != DocumentType::Assembly) Fail(err::InvalidCall, "Only an assembly takes components");
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
    Fail(err::InvalidCall, "A component is placed at a finite position");
  // Two spellings of one path must compare equal to share a part, so "a/../bar" and "bar" are
  // brought to one form. This works on the text alone and does not follow symbolic links.
  const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
  // Every instance of one file shares its part, as the host loads a file once.
  std::shared_ptr<const Document> part;
  for (const auto& c : components_)
    if (c->File() == absolute) part = c->SharedPart();
  if (part == nullptr) {
    if (!std::filesystem::is_regular_file(absolute)) Fail(err::FileNotFound, "The part file is missing: " + absolute.string());
    std::shared_ptr<Document> loaded = LoadDocument(absolute);
    if (loaded->GetType() != static_cast<int>(DocumentType::Part))
      Fail(err::InvalidCall, "Not a part file: " + absolute.string());
    part = std::move(loaded);
  }
  const auto configurations = part->GetConfigurationNames();
  if (std::find(configurations.begin(), configurations.end(), configuration) == configurations.end())
    Fail(err::InvalidCall, "The part " + absolute.filename().string() + " has no configuration \"" + configuration + "\"");
  // Instances are numbered per file, after the highest one there is.
  const std::string stem = absolute.stem().string();
  // The match is on the file's stem, so files of one stem in different folders share a numbering
  // and their names stay apart. With "bar-1" and "bar-3" present the next is "bar-4". For a name
  // such as "bar-end-2" atoi reads 0, which changes nothing.
  int instance = 0;
  for (const auto& c : components_) {
    const std::string& name = c->Name();
    if (name.size() > stem.size() + 1 && name.compare(0, stem.size() + 1, stem + "-") == 0)
      instance = std::max(instance, std::atoi(name.c_str() + stem.size() + 1));
  }
  auto component = std::make_unique<Component>(*this, NextId(), NumberedName(stem + "-", instance + 1), absolute,
                                               configuration, std::move(part));
  component->placement.origin = {x, y, z};
  // The first component is fixed and later ones float. This must be read before the push_back
  // below, while the list can still be empty.
  component->fixed = components_.empty();
  components_.push_back(std::move(component));
  return components_.back().get();
}

bool Document::UnfixComponent() {
  bool any = false;
  for (const SelectedItem& item : selection_)
    if (auto* c = dynamic_cast<Component*>(item.entity)) c->fixed = false, any = true;
  return any;
}

bool Document::FixComponent() {
  bool any = false;
  for (const SelectedItem& item : selection_)
    if (auto* c = dynamic_cast<Component*>(item.entity)) c->fixed = true, any = true;
  return any;
}

// The status and the mate are dropped, so a caller learns of a failure only by the error thrown.
// The ratio passed is 1 to 1, which satisfies the gear check.
void Document::AddMate(int kind, int alignment, bool flip, double distance, double angle) {
  int status = 0;
  AddMate3(kind, alignment, flip, distance, 0, 0, 1, 1, angle, 0, 0, status, false);
}

Mate* Document::AddMate2(int kind, int alignment, bool flip, double distance, double distanceUpper,
                         double distanceLower, double ratioNumerator, double ratioDenominator, double angle,
                         double angleUpper, double angleLower, int& status) {
  return AddMate3(kind, alignment, flip, distance, distanceUpper, distanceLower, ratioNumerator, ratioDenominator,
                  angle, angleUpper, angleLower, status, false);
}

// The limits of a limit mate are recorded nowhere: the layer makes no limit
// mates.
Mate* Document::AddMate3(int kind, int alignment, bool flip, double distance, double, double,
                         double ratioNumerator, double ratioDenominator, double angle, double, double, int& status,
                         bool positioningOnly) {
  // Cleared first, so that a call that fails leaves 0 with the caller.
  status = 0;
  if (type_ != DocumentType::Assembly) Fail(err::InvalidCall, "Only an assembly takes mates");
  // The number is checked while it is still an int, since the cast to MateKind below would accept
  // a value with no enumerator.
  if (kind != static_cast<int>(MateKind::Coincident) && kind != static_cast<int>(MateKind::Distance) &&
      kind != static_cast<int>(MateKind::Angle) && kind != static_cast<int>(MateKind::Gear))
    Fail(err::InvalidCall, "The layer makes no mate of kind " + std::to_string(kind));
  if (selection_.size() != 2) Fail(err::InvalidCall, "A mate joins two selected entities");
  auto mate = std::make_unique<Mate>();
  mate->kind = static_cast<MateKind>(kind);
  mate->alignment = alignment;
  mate->flip = flip;
  mate->distance = distance;
  mate->angle = angle;
  mate->positioningOnly = positioningOnly;
  MateEntity* sides[] = {&mate->first, &mate->second};
  // The first entity selected becomes the first side. Component id 0 marks an entity of the
  // assembly itself, which the gear check below relies on.
  for (size_t i = 0; i < 2; ++i) {
    const SelectedItem& item = selection_[i];
    *sides[i] = {item.component != nullptr ? item.component->Id() : 0, item.entity->Id()};
  }
  // The name is taken only once the mate is made, so a failed one leaves no
  // gap in the numbering.
  const DefaultName stem = DefaultNameFor(language_, majorVersion_, MateNameKind(mate->kind));
  // A provisional name for the error messages. It reads the counter without advancing it, and the
  // final name may have a higher number.
  mate->name = NumberedName(stem.stem, nameCounters_[stem.stem] + 1);
  if (mate->kind == MateKind::Gear) {
    // Written as a negated "greater than 0" so that NaN is refused too.
    if (!(ratioNumerator > 0 && ratioDenominator > 0 && std::isfinite(ratioNumerator) &&
          std::isfinite(ratioDenominator)))
      Fail(err::InvalidCall, mate->name + ": a gear ratio of two positive numbers");
    // A gear mate moves nothing here: the two entities are placed only to check that they are
    // axes. The tests for an empty result must stay ahead of those that read isPlane.
    const auto a = PlaceEntity(*this, mate->first), b = PlaceEntity(*this, mate->second);
    if (!a || !b || a->isPlane || b->isPlane || mate->first.component == 0 || mate->second.component == 0 ||
        mate->first.component == mate->second.component)
      Fail(err::InvalidCall, mate->name + ": a gear mate joins the axes of two components");
    mate->ratioNumerator = ratioNumerator;
    mate->ratioDenominator = ratioDenominator;
    mate->reversed = flip;
  } else {
    // Both values are checked for each kind but gear, so a coincident mate with a negative
    // distance is refused as well.
    if (!std::isfinite(distance) || distance < 0 || !std::isfinite(angle))
      Fail(err::InvalidCall, mate->name + ": a distance not below 0 and a finite angle");
    PlaceByMate(*this, *mate);
  }
  // The mate is named before it joins mates_. Were it already there, its own provisional name
  // would count as taken and a number would be skipped.
  mate->name = NextMateName(mate->kind);
  mates_.push_back(std::move(mate));
  status = kMateMade;
  return mates_.back().get();
}

}  // namespace rovindel::cad
