/*
 * Builds new documents, saves them as JSON, and keeps the feature tree, its names and ids, the
 * selection-driven edits and the custom properties. New features go through AddFeature, which
 * picks a free name and the next id and hands both to AppendFeature, where the id is checked
 * against everything EntityById can find. The edit calls read the shared selection list, act on
 * what suits them and answer whether there was anything to act on. Property calls work on one list
 * per configuration, with the empty name standing for the document itself.
 */
#include "platform/cad/document.h"

#include <algorithm>

#include "platform/cad/document_json.h"
#include "platform/cad/errors.h"
#include "platform/cad/saved_solids.h"
#include "support/atomic_file.h"

namespace rovindel::cad {

Document::Document(DocumentType type, Language language, int majorVersion)
    : type_(type), language_(language), majorVersion_(majorVersion) {}

std::unique_ptr<Document> Document::NewAssembly(Language language, int majorVersion) {
  // The assembly's own planes and origin are those of a new part.
  auto doc = NewPart(language, majorVersion);
  // Changed only after the tree is built, so an assembly's first features get the same names and
  // ids as a part's.
  doc->type_ = DocumentType::Assembly;
  return doc;
}

// The order of the calls fixes the tree: annotations at index 0, the front, top and right planes
// at 1 to 3, the origin at 4.
std::unique_ptr<Document> Document::NewPart(Language language, int majorVersion) {
  auto doc = std::make_unique<Document>(DocumentType::Part, language, majorVersion);
  doc->AddFeature(FeatureType::Annotations, NameKind::Annotations);
  // The main planes: front (the sketch's x and y are the model's), top and
  // right, each with a right-handed frame.
  const Frame frames[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Frame& frame : frames) doc->AddFeature(FeatureType::RefPlane, NameKind::Plane).plane = frame;
  Feature& origin = doc->AddFeature(FeatureType::Origin, NameKind::Origin);
  // Index 1 is the front plane, because the annotations folder took index 0; the origin's sketch
  // below uses that same frame.
  origin.AddReference("plane", doc->features_[1].get());
  origin.MakeSketch(frames[0]).AddPoint(0, 0);
  return doc;
}

// The path and the remembered solid are updated after the write, so a write that throws leaves the
// document with its former path.
void Document::SaveAs(const std::filesystem::path& path) {
  WriteFileAtomically(path, DocumentToJson(*this, std::filesystem::absolute(path).parent_path()));
  path_ = path;
  RememberSavedSolid(path, solid_);
}

Feature* Document::FeatureByName(const std::string& name) const {
  for (const auto& f : features_)
    if (f->Name() == name) return f.get();
  return nullptr;
}

// With five features, position 0 gives index 4 and position 4 gives index 0. The range check must
// come first, since the subtraction is unsigned and would wrap for a larger position.
Feature* Document::FeatureByPositionReverse(int position) const {
  if (position < 0 || position >= static_cast<int>(features_.size())) return nullptr;
  return features_[features_.size() - 1 - position].get();
}

// A linear search through components, then each feature with its dimensions and its sketch's
// points, segments and dimensions. AppendFeature relies on it to keep ids unique.
Entity* Document::EntityById(int id) const {
  for (const auto& c : components_)
    if (c->Id() == id) return c.get();
  for (const auto& f : features_) {
    if (f->Id() == id) return f.get();
    for (const auto& d : f->Dimensions())
      if (d->Id() == id) return d.get();
    if (const Sketch* s = f->GetSpecificFeature()) {
      for (const auto& p : s->Points())
        if (p->Id() == id) return p.get();
      for (const auto& g : s->Segments())
        if (g->Id() == id) return g.get();
      for (const auto& d : s->Dimensions())
        if (d->Id() == id) return d.get();
    }
  }
  return nullptr;
}

// An unnumbered kind gets its bare stem while that is free; otherwise the stem's counter advances
// until the name is unused. With the counter at 2 and number 3 already taken, the result carries
// number 4. The counter never steps back here, so deleting a feature does not free its number.
std::string Document::NextFeatureName(NameKind kind) {
  const DefaultName n = DefaultNameFor(language_, majorVersion_, kind);
  if (!n.numbered && FeatureByName(n.stem) == nullptr) return n.stem;
  std::string name;
  do {
    name = NumberedName(n.stem, ++nameCounters_[n.stem]);
  } while (FeatureByName(name) != nullptr);
  return name;
}

Feature& Document::AddFeature(FeatureType type, NameKind kind) {
  const std::string name = NextFeatureName(kind);
  return AppendFeature(type, name, NextId());
}

int Document::NextId() {
  // Stopping at the limit keeps the increment below from passing kLargestEntityId.
  if (nextId_ >= kLargestEntityId) Fail(err::InvalidCall, "The document has no entity ids left");
  return nextId_++;
}

// Takes the id as given and leaves nextId_ alone, so a caller restoring stored ids must also set
// the counter. The name is not checked for duplicates. The returned reference survives later
// additions, because the vector holds pointers.
Feature& Document::AppendFeature(FeatureType type, const std::string& name, int id) {
  if (id < 1 || id > kLargestEntityId || EntityById(id) != nullptr)
    Fail(err::InvalidCall, "The entity id " + std::to_string(id) + " is taken or out of range");
  features_.push_back(std::make_unique<Feature>(*this, id, type, name));
  return *features_.back();
}

// Keeps selection order. The filter is a plain function pointer, so a lambda passed here cannot
// capture.
std::vector<Feature*> Document::SelectedFeatures(bool (*accept)(const Feature&)) const {
  std::vector<Feature*> out;
  // A component's feature belongs to its part, never to this tree.
  for (const SelectedItem& item : selection_)
    if (auto* f = dynamic_cast<Feature*>(item.entity); f != nullptr && item.component == nullptr && accept(*f))
      out.push_back(f);
  return out;
}

// True means that some feature was selected, even if all of them were suppressed already.
bool Document::EditSuppress() {
  const auto features = SelectedFeatures([](const Feature&) { return true; });
  for (Feature* f : features) f->SetSuppressed(true);
  return !features.empty();
}

bool Document::EditUnsuppress() {
  const auto features = SelectedFeatures([](const Feature&) { return true; });
  for (Feature* f : features) f->SetSuppressed(false);
  return !features.empty();
}

bool Document::EditDelete() {
  if (activeSketch_ == nullptr) return false;
  // Gathered first, since both the test and the removal need the entities alive; membership in the
  // open sketch is decided by the address of the owning sketch.
  std::vector<Entity*> doomed;
  for (const SelectedItem& item : selection_) {
    Entity* e = item.entity;
    const auto* segment = dynamic_cast<const SketchSegment*>(e);
    const auto* point = dynamic_cast<const SketchPoint*>(e);
    if ((segment != nullptr && &segment->GetSketch() == activeSketch_) ||
        (point != nullptr && &point->GetSketch() == activeSketch_))
      doomed.push_back(e);
  }
  if (doomed.empty()) return false;
  // The selection holds raw pointers, so it is emptied before Remove destroys what they point to.
  // Selected entities that are not deleted lose their selection too.
  selection_.clear();
  activeSketch_->Remove(doomed);
  return true;
}

bool Document::BlankSelection() {
  const auto features = SelectedFeatures([](const Feature& f) { return !f.IsBodyFeature(); });
  for (Feature* f : features) f->SetVisible(false);
  return !features.empty();
}

bool Document::AddCustomInfo3(const std::string& configuration, const std::string& name, int type,
                              const std::string& value) {
  if (name.empty()) return false;
  if (!configuration.empty() &&
      std::find(configurations_.begin(), configurations_.end(), configuration) == configurations_.end())
    return false;
  // Indexing creates the list when it is missing, which is why an empty name or unknown
  // configuration is turned away first. A duplicate name is refused and keeps its old value.
  auto& list = properties_[configuration];
  for (const auto& p : list)
    if (p.name == name) return false;
  list.push_back({name, type, value});
  return true;
}

// An absent property and one with an empty value give the same answer here.
std::string Document::CustomInfo2(const std::string& configuration, const std::string& name) const {
  const auto it = properties_.find(configuration);
  if (it != properties_.end())
    for (const auto& p : it->second)
      if (p.name == name) return p.value;
  return {};
}

// Looks up with find rather than indexing, so no empty list appears for an unknown configuration;
// the property's type stays as it was.
void Document::SetCustomInfo2(const std::string& configuration, const std::string& name, const std::string& value) {
  const auto it = properties_.find(configuration);
  if (it == properties_.end()) return;
  for (auto& p : it->second)
    if (p.name == name) p.value = value;
}

std::vector<std::string> Document::GetCustomInfoNames2(const std::string& configuration) const {
  std::vector<std::string> names;
  const auto it = properties_.find(configuration);
  if (it != properties_.end())
    for (const auto& p : it->second) names.push_back(p.name);
  return names;
}

// 0 stands for absent, but AddCustomInfo3 stores any type it is given, so a property added with
// type 0 looks the same.
int Document::GetCustomInfoType3(const std::string& configuration, const std::string& name) const {
  const auto it = properties_.find(configuration);
  if (it != properties_.end())
    for (const auto& p : it->second)
      if (p.name == name) return p.type;
  return 0;
}

bool Document::DeleteCustomInfo2(const std::string& configuration, const std::string& name) {
  const auto it = properties_.find(configuration);
  if (it == properties_.end()) return false;
  auto& list = it->second;
  const auto found = std::find_if(list.begin(), list.end(), [&](const CustomProperty& p) { return p.name == name; });
  if (found == list.end()) return false;
  // The remaining properties keep their order, and the configuration's entry stays even when its
  // list becomes empty.
  list.erase(found);
  return true;
}

void Document::SetUnits(int16_t unit, int16_t fractionBase, int16_t fractionDenominator, int16_t decimalPlaces,
                        bool roundToFraction) {
  // Checked before the assignment, so a code such as 5 throws and leaves the former units whole.
  // The other arguments are stored unchecked.
  if (unit < 0 || unit > 4) Fail(err::InvalidCall, "Unknown unit code " + std::to_string(unit));
  units_ = {unit, fractionBase, fractionDenominator, decimalPlaces, roundToFraction};
}

// The view id is ignored, and the name is kept without checking that such a view exists.
void Document::ShowNamedView2(const std::string& viewName, int) { viewName_ = viewName; }

}  // namespace rovindel::cad
