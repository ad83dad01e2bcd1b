/*
 * Turns a CAD document into readable JSON text and rebuilds a document from such text or from a
 * file on disk. Writing walks the document through small helpers that return JSON values, refers
 * to entities by id, and finally tightens the layout. Reading checks the format header, fills the
 * document-wide settings, then hands the features and, for an assembly, the components and mates
 * to a loader that keeps a table of ids already read. Features must be loaded before components
 * and mates, because mates look up features by name and the id count carries on from one step to
 * the next. A component's part goes through the same file loading again, with a per-thread flag
 * marking the nested read. A structure check ends the reading, and failures in the text surface as
 * file-format errors.
 */
#include "platform/cad/document_json.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/cad/errors.h"
#include "platform/cad/invariants.h"
#include "platform/cad/saved_solids.h"
#include "support/scope_guard.h"

namespace rovindel::cad {

namespace {

using Json = nlohmann::ordered_json;

// The reader compares this and the version for equality, so changing either one makes files
// already written unreadable.
constexpr const char* kFormat = "rovindel-cad-document";
constexpr int kFormatVersion = 1;

// Indexed by the SegmentType value when writing, and the index found is cast back to SegmentType
// when reading. The order must therefore follow the enum, and a new entry also needs the count
// passed to IndexOf raised.
constexpr const char* kSegmentTypes[] = {"Line", "Arc", "Circle", "Spline"};
// Tied to DimensionUnit by position in the same way as the segment names are to their enum.
constexpr const char* kUnits[] = {"Length", "Angle", "Count", "Number"};

Json VecJson(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }

Json FrameJson(const Frame& f) {
  return {{"origin", VecJson(f.origin)}, {"u", VecJson(f.u)}, {"v", VecJson(f.v)}, {"n", VecJson(f.n)}};
}

// Stores whichever alternative the option holds as the matching JSON type, with no tag beside it.
// OptionFrom picks the alternative again from the JSON type alone; a double such as 2.0 is written
// with its decimal point and so does not come back as an integer.
Json OptionJson(const OptionValue& v) {
  return std::visit([](const auto& x) { return Json(x); }, v);
}

// The result is cast straight to an enum by the callers, so an unknown name fails here instead of
// returning a marker value. The pointer carries no length, so count must not exceed the size of
// the table.
int IndexOf(const char* const* names, int count, const std::string& name) {
  for (int i = 0; i < count; ++i)
    if (name == names[i]) return i;
  Fail(err::BadFileFormat, "Unknown value in document file: " + name);
}

// Keeps the order and any repeats of the list, since the reader hands the entities back in the
// order of the ids.
Json IdList(const std::vector<Entity*>& entities) {
  Json out = Json::array();
  for (const Entity* e : entities) out.push_back(e->Id());
  return out;
}

// Points, segments and dimensions are written flat and point at one another by id. The reader
// restores points first, then segments, and leaves relations and dimensions to its second pass.
Json SketchJson(const Sketch& s) {
  Json j;
  j["frame"] = FrameJson(s.GetFrame());
  j["counters"] = s.Counters();
  Json points = Json::array();
  for (const auto& p : s.Points()) points.push_back({{"id", p->Id()}, {"name", p->Name()}, {"x", p->X()}, {"y", p->Y()}});
  j["points"] = points;
  Json segments = Json::array();
  for (const auto& g : s.Segments()) {
    Json sj{{"id", g->Id()}, {"name", g->Name()}, {"type", kSegmentTypes[static_cast<int>(g->Type())]},
            {"construction", g->ConstructionGeometry()}};
    // Writes just the fields that belong to the segment's type, so pointers the type does not use
    // are not followed. The reader goes by which keys are present, not by the type.
    switch (g->Type()) {
      case SegmentType::Line:
        sj["start"] = g->start->Id();
        sj["end"] = g->end->Id();
        break;
      case SegmentType::Arc:
        sj["centre"] = g->centre->Id();
        sj["start"] = g->start->Id();
        sj["end"] = g->end->Id();
        sj["clockwise"] = g->clockwise;
        break;
      case SegmentType::Circle:
        sj["centre"] = g->centre->Id();
        sj["radius"] = g->circleRadius;
        break;
      case SegmentType::Spline: {
        Json fit = Json::array();
        for (const SketchPoint* p : g->fitPoints) fit.push_back(p->Id());
        sj["fitPoints"] = fit;
        sj["tolerance"] = g->tolerance;
        break;
      }
    }
    segments.push_back(sj);
  }
  j["segments"] = segments;
  Json relations = Json::array();
  for (const Relation& r : s.Relations()) relations.push_back({{"type", r.type}, {"entities", IdList(r.entities)}});
  j["relations"] = relations;
  Json dims = Json::array();
  for (const auto& d : s.Dimensions())
    dims.push_back({{"id", d->Id()},
                    {"name", d->Name()},
                    {"kind", DimensionKindName(d->DimKind())},
                    {"references", IdList(d->References())},
                    {"textPosition", VecJson(d->TextPosition())}});
  j["dimensions"] = dims;
  return j;
}

// Plane, axis, curve points and sketch are optional keys: leaving one out is how the file says
// that the feature has none.
Json FeatureJson(const Feature& f) {
  Json j{{"id", f.Id()}, {"type", f.GetTypeName()}, {"name", f.Name()}, {"suppressed", f.IsSuppressed()},
         {"visible", f.Visible()}};
  Json refs = Json::array();
  for (const FeatureReference& r : f.References()) refs.push_back({{"role", r.role}, {"id", r.entity->Id()}});
  j["references"] = refs;
  Json options = Json::object();
  for (const auto& [key, value] : f.NamedOptions()) options[key] = OptionJson(value);
  j["options"] = options;
  Json params = Json::array();
  for (const auto& d : f.Dimensions())
    params.push_back({{"id", d->Id()},
                      {"name", d->Name()},
                      {"role", d->Role()},
                      {"unit", kUnits[static_cast<int>(d->Unit())]},
                      {"value", d->SystemValue()}});
  j["parameters"] = params;
  if (f.plane) j["plane"] = FrameJson(*f.plane);
  if (f.axis) j["axis"] = {{"origin", VecJson(f.axis->origin)}, {"direction", VecJson(f.axis->direction)}};
  if (f.Type() == FeatureType::Curve) {
    Json points = Json::array();
    for (const Vec3& p : f.curvePoints) points.push_back(VecJson(p));
    j["curvePoints"] = points;
  }
  if (const Sketch* s = f.GetSpecificFeature()) j["sketch"] = SketchJson(*s);
  return j;
}

// A mate's side by names: the component's ("" for the assembly's own) and
// the plane's or axis's in its document.
Json MateSideJson(const Document& doc, const MateEntity& side) {
  // Component id 0 stands for the assembly itself, and MateSide returns the same 0 when it reads
  // an empty component name.
  const Component* c = side.component != 0 ? doc.ComponentById(side.component) : nullptr;
  const Entity* e = (c != nullptr ? c->Part() : doc).EntityById(side.entity);
  return {{"component", c != nullptr ? c->Name() : ""}, {"entity", e != nullptr ? e->Name() : ""}};
}

// MateKindFromName searches this list by the names MateKindName gives, so a kind left out here
// could be written to a file but not read back.
constexpr MateKind kMateKinds[] = {MateKind::Coincident, MateKind::Distance, MateKind::Angle, MateKind::Gear};

MateKind MateKindFromName(const std::string& name) {
  for (MateKind kind : kMateKinds)
    if (name == MateKindName(kind)) return kind;
  Fail(err::BadFileFormat, "Unknown mate kind in document file: " + name);
}

void AssemblyJson(Json& j, const Document& doc, const std::filesystem::path& folder) {
  Json components = Json::array();
  for (const auto& c : doc.Components()) {
    // Paths are stored relative to the assembly's folder so that the whole set can be moved
    // together: with the folder /work/a, the part /work/parts/x is written as ../parts/x.
    // lexically_relative gives an empty path when there is no such route, for example between
    // different drives, and the component's own path is then written instead.
    const std::filesystem::path relative = folder.empty() ? std::filesystem::path() : c->File().lexically_relative(folder);
    components.push_back({{"id", c->Id()},
                          {"name", c->Name()},
                          {"file", (relative.empty() ? c->File() : relative).generic_string()},
                          {"configuration", c->Configuration()},
                          {"fixed", c->fixed},
                          {"placement", FrameJson(c->placement)}});
  }
  j["components"] = components;
  Json mates = Json::array();
  for (const auto& m : doc.Mates()) {
    Json mj{{"name", m->name},
            {"kind", MateKindName(m->kind)},
            {"alignment", m->alignment},
            {"flip", m->flip},
            {"distance", m->distance},
            {"angle", m->angle},
            {"ratio", Json::array({m->ratioNumerator, m->ratioDenominator})},
            {"reversed", m->reversed},
            {"positioningOnly", m->positioningOnly},
            {"first", MateSideJson(doc, m->first)},
            {"second", MateSideJson(doc, m->second)}};
    // The key is present just for mates that have a pivot, which is how the reader tells the two
    // cases apart.
    if (m->pivot) mj["pivot"] = MateSideJson(doc, *m->pivot);
    mates.push_back(mj);
  }
  j["mates"] = mates;
}

// Reads a document back, trusting nothing in the file: every value is of
// its type and range, every id is new, every reference names an entity
// already read. Features come in two passes: first each with its own
// geometry, options, parameters and sketch entities, then the references,
// relations and dimensions, when every entity exists.
class Loader {
 public:
  explicit Loader(Document& doc) : doc_(doc) {}

  // Both passes walk the same list. RestoreFeature appends one entry to restored_ for each
  // feature, so the index i pairs a feature with its own JSON in the second pass.
  void Read(const Json& features) {
    for (const Json& f : Array(features)) RestoreFeature(f);
    size_t i = 0;
    for (const Json& f : features) RestoreReferences(*restored_[i++], f);
    // New entities must not reuse an id from the file. With 3, 7 and 12 read the next id is 13;
    // with no ids at all it is 1.
    doc_.SetNextId(largestId_ + 1);
  }

  // Each component's part is read from its file, once a file; each mate's
  // sides are found by name, so a part that lost a plane or axis since
  // the assembly was saved is refused naming the mate.
  void ReadAssembly(const Json& components, const Json& mates, const std::filesystem::path& folder) {
    // A component's file is a part: an assembly met there is not opened, so
    // one that names itself cannot recurse.
    if (readingPart) Fail(err::BadFileFormat, "An assembly stands where a part file belongs");
    // Keyed by the absolute, normalised path, so different spellings of one path, such as a/../b
    // and b, share a single loaded part.
    std::map<std::filesystem::path, std::shared_ptr<const Document>> parts;
    for (const Json& c : Array(components)) {
      // Components draw on the same numbers as features and their parts, so this must run after
      // Read has filled the id table.
      const int id = NewId(c.at("id"));
      const std::string name = c.at("name").get<std::string>();
      std::filesystem::path file = std::filesystem::path(c.at("file").get<std::string>());
      if (file.is_relative()) file = folder / file;
      file = std::filesystem::absolute(file).lexically_normal();
      // A reference into the map: assigning to it below fills the cache entry, and null means the
      // file has not been loaded yet.
      std::shared_ptr<const Document>& part = parts[file];
      if (part == nullptr) {
        if (!std::filesystem::is_regular_file(file))
          Fail(err::FileNotFound, "The part file of " + name + " is missing: " + file.string());
        try {
          // The nested LoadDocument builds its own Loader, which sees this flag and refuses an
          // assembly. The guard clears it when the block is left, also by an exception, so that a
          // failed part does not block later assemblies on this thread.
          readingPart = true;
          const ScopeGuard done([] { readingPart = false; });
          part = LoadDocument(file);
        } catch (const RuntimeError& e) {
          // The nested error speaks of the part's content alone, so it is wrapped with the
          // component's name and file.
          Fail(err::BadFileFormat, "The part file of " + name + " cannot be read: " + file.string() + ": " + e.description());
        }
        // An assembly has already been refused by the flag; this turns away the remaining type, a
        // drawing.
        if (part->GetType() != static_cast<int>(DocumentType::Part))
          Fail(err::BadFileFormat, "The file of " + name + " is not a part: " + file.string());
      }
      auto component = std::make_unique<Component>(doc_, id, name, file, c.at("configuration").get<std::string>(), part);
      component->fixed = c.at("fixed").get<bool>();
      component->placement = FrameFrom(c.at("placement"));
      doc_.MutableComponents().push_back(std::move(component));
    }
    // Mates come after the whole component list, because MateSide looks components up in the
    // document by name.
    for (const Json& m : Array(mates)) {
      auto mate = std::make_unique<Mate>();
      mate->name = m.at("name").get<std::string>();
      mate->kind = MateKindFromName(m.at("kind").get<std::string>());
      mate->alignment = Integer<int>(m.at("alignment"));
      mate->flip = m.at("flip").get<bool>();
      mate->distance = Number(m.at("distance"));
      mate->angle = Number(m.at("angle"));
      const Json& ratio = Array(m.at("ratio"));
      // Checked before indexing, because reading past the end of a constant JSON list is
      // undefined.
      if (ratio.size() != 2) Fail(err::BadFileFormat, mate->name + " has no ratio of two numbers");
      mate->ratioNumerator = Number(ratio[0]);
      mate->ratioDenominator = Number(ratio[1]);
      mate->reversed = m.at("reversed").get<bool>();
      mate->positioningOnly = m.at("positioningOnly").get<bool>();
      mate->first = MateSide(*mate, m.at("first"));
      mate->second = MateSide(*mate, m.at("second"));
      if (m.contains("pivot")) mate->pivot = MateSide(*mate, m.at("pivot"));
      doc_.MutableMates().push_back(std::move(mate));
    }
    // Repeats the step in Read, as component ids may have raised the largest id since.
    doc_.SetNextId(largestId_ + 1);
  }

  // Reads a whole number that must fit T; 3.0 is refused because JSON parsing keeps it as a
  // floating-point value.
  template <typename T>
  static T Integer(const Json& j) {
    if (!j.is_number_integer()) Fail(err::BadFileFormat, "Document file has " + j.dump() + " where a whole number belongs");
    // The parser keeps non-negative numbers as unsigned and negative ones as signed, so each is
    // compared in its own type and a huge unsigned value cannot wrap to a negative one. For
    // int16_t, 32767 and -32768 pass while 32768 fails.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())
                               : j.get<int64_t>() < std::numeric_limits<T>::min() ||
                                     j.get<int64_t>() > std::numeric_limits<T>::max())
      Fail(err::BadFileFormat, "Document file has " + j.dump() + ", a number out of range");
    return static_cast<T>(j.get<int64_t>());
  }

  // Whole numbers are accepted too, so 5 reads as 5.0.
  static double Number(const Json& j) {
    if (!j.is_number() || !std::isfinite(j.get<double>()))
      Fail(err::BadFileFormat, "Document file has " + j.dump() + " where a finite number belongs");
    return j.get<double>();
  }

  // Needed before a loop, because iterating a JSON object or a single value also works and would
  // accept the wrong shape silently. It returns its own argument, so the result lives no longer
  // than that.
  static const Json& Array(const Json& j) {
    if (!j.is_array()) Fail(err::BadFileFormat, "Document file has " + j.dump() + " where a list belongs");
    return j;
  }

  // Checks the counters of both the document and its sketches: whole numbers from 0 to
  // kLargestEntityId.
  static std::map<std::string, int> Counters(const Json& j) {
    if (!j.is_object()) Fail(err::BadFileFormat, "Document file has " + j.dump() + " where name counters belong");
    std::map<std::string, int> out;
    for (const auto& [name, value] : j.items()) {
      const int n = Integer<int>(value);
      if (n < 0 || n > kLargestEntityId) Fail(err::BadFileFormat, "Document file counts " + name + " out of range");
      out[name] = n;
    }
    return out;
  }

  static Vec3 VecFrom(const Json& j) {
    if (Array(j).size() != 3) Fail(err::BadFileFormat, "Document file has " + j.dump() + " where a point belongs");
    return {Number(j[0]), Number(j[1]), Number(j[2])};
  }

  static Frame FrameFrom(const Json& j) {
    return {VecFrom(j.at("origin")), VecFrom(j.at("u")), VecFrom(j.at("v")), VecFrom(j.at("n"))};
  }

 private:
  // The integer test must precede the general number test, which integers also pass. Anything that
  // is neither boolean nor number is read as a string; a null, list or object makes get throw, and
  // DocumentFromJson reports that as a bad file.
  static OptionValue OptionFrom(const Json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return Integer<int>(j);
    if (j.is_number()) return Number(j);
    return j.get<std::string>();
  }

  // Checks an id and raises the largest one seen, but does not enter it in the table; that happens
  // in Register, once the entity exists.
  int NewId(const Json& j) {
    const int id = Integer<int>(j);
    if (id < 1 || id > kLargestEntityId) Fail(err::BadFileFormat, "Document file has the entity id " + j.dump() + ", out of range");
    if (byId_.count(id) != 0) Fail(err::BadFileFormat, "Document file gives two entities the id " + j.dump());
    largestId_ = std::max(largestId_, id);
    return id;
  }

  // Returns the entity in its own type so calls can be chained. The table keeps its address and
  // does not own it, so the entity must stay in place while the loader is in use.
  template <typename T>
  T& Register(T& entity) {
    byId_[entity.Id()] = &entity;
    return entity;
  }

  // Finds just what has been registered so far, which is why the order of reading matters to its
  // callers.
  Entity& Resolve(const Json& id) {
    const auto found = byId_.find(Integer<int>(id));
    if (found == byId_.end()) Fail(err::BadFileFormat, "Document file refers to a missing entity " + id.dump());
    return *found->second;
  }

  // An id may exist and still name something else, such as a segment where a point belongs, so the
  // actual type is checked before the pointer is used.
  template <typename T>
  T& ResolveAs(const Json& id) {
    auto* e = dynamic_cast<T*>(&Resolve(id));
    if (e == nullptr) Fail(err::BadFileFormat, "Document file refers to an entity of the wrong kind " + id.dump());
    return *e;
  }

  std::vector<Entity*> ResolveList(const Json& ids) {
    std::vector<Entity*> out;
    for (const Json& id : Array(ids)) out.push_back(&Resolve(id));
    return out;
  }

  void RestoreFeature(const Json& j) {
    const FeatureType type = FeatureTypeFromName(j.at("type").get<std::string>());
    const std::string name = j.at("name").get<std::string>();
    // NewId runs as an argument, before AppendFeature, so a bad or repeated id is refused before
    // the feature is added.
    Feature& f = Register(doc_.AppendFeature(type, name, NewId(j.at("id"))));
    restored_.push_back(&f);
    f.SetSuppressed(j.at("suppressed").get<bool>());
    f.SetVisible(j.at("visible").get<bool>());
    // The feature decides which options it knows; a false result means that the key or value does
    // not suit its type, and the file is refused rather than the option dropped.
    for (const auto& [key, value] : j.at("options").items())
      if (!f.ReadOption(key, OptionFrom(value)))
        Fail(err::BadFileFormat, "Document file gives " + name + " the option " + key + " " + value.dump() +
                                     ", which a feature of type " + f.GetTypeName() + " does not take");
    for (const Json& p : Array(j.at("parameters"))) {
      const int id = NewId(p.at("id"));
      const auto unit = static_cast<DimensionUnit>(IndexOf(kUnits, 4, p.at("unit").get<std::string>()));
      Register(f.RestoreParameter(id, p.at("name").get<std::string>(), p.at("role").get<std::string>(), unit,
                                  Number(p.at("value"))));
    }
    if (j.contains("plane")) f.plane = FrameFrom(j.at("plane"));
    if (j.contains("axis")) f.axis = Line3{VecFrom(j.at("axis").at("origin")), VecFrom(j.at("axis").at("direction"))};
    if (j.contains("curvePoints"))
      for (const Json& p : Array(j.at("curvePoints"))) f.curvePoints.push_back(VecFrom(p));
    if (!j.contains("sketch")) return;
    const Json& sj = j.at("sketch");
    // RestoreReferences tests the same sketch key and then follows GetSpecificFeature without a
    // null check, relying on the sketch made here.
    Sketch& s = f.MakeSketch(FrameFrom(sj.at("frame")));
    s.Counters() = Counters(sj.at("counters"));
    for (const Json& p : Array(sj.at("points"))) {
      const int id = NewId(p.at("id"));
      Register(s.RestorePoint(id, p.at("name").get<std::string>(), Number(p.at("x")), Number(p.at("y"))));
    }
    // Segments resolve their points at once, so the sketch's points must already be registered.
    for (const Json& g : Array(sj.at("segments"))) {
      const int id = NewId(g.at("id"));
      const auto segmentType = static_cast<SegmentType>(IndexOf(kSegmentTypes, 4, g.at("type").get<std::string>()));
      SketchSegment& seg = Register(s.RestoreSegment(id, segmentType, g.at("name").get<std::string>()));
      seg.SetConstructionGeometry(g.at("construction").get<bool>());
      if (g.contains("start")) seg.start = &ResolveAs<SketchPoint>(g.at("start"));
      if (g.contains("end")) seg.end = &ResolveAs<SketchPoint>(g.at("end"));
      if (g.contains("centre")) seg.centre = &ResolveAs<SketchPoint>(g.at("centre"));
      if (g.contains("clockwise")) seg.clockwise = g.at("clockwise").get<bool>();
      if (g.contains("radius")) seg.circleRadius = Number(g.at("radius"));
      if (g.contains("fitPoints"))
        for (const Json& point : Array(g.at("fitPoints"))) seg.fitPoints.push_back(&ResolveAs<SketchPoint>(point));
      if (g.contains("tolerance")) seg.tolerance = Number(g.at("tolerance"));
    }
  }

  // Runs when all features, parameters, points and segments are registered, so a reference may
  // name a feature that stands later in the file. Sketch dimensions get their ids in this pass and
  // are known just to what is read after them.
  void RestoreReferences(Feature& f, const Json& j) {
    for (const Json& r : Array(j.at("references"))) f.AddReference(r.at("role").get<std::string>(), &Resolve(r.at("id")));
    if (!j.contains("sketch")) return;
    const Json& sj = j.at("sketch");
    Sketch& s = *f.GetSpecificFeature();
    for (const Json& r : Array(sj.at("relations")))
      s.AddRelation({r.at("type").get<std::string>(), ResolveList(r.at("entities"))});
    for (const Json& d : Array(sj.at("dimensions"))) {
      const int id = NewId(d.at("id"));
      Register(s.RestoreDimension(id, d.at("name").get<std::string>(),
                                  DimensionKindFromName(d.at("kind").get<std::string>()),
                                  ResolveList(d.at("references")), VecFrom(d.at("textPosition"))));
    }
  }

  // Turns the names in the file back into ids. An empty component name selects the assembly's own
  // features; otherwise the entity is looked up in that component's part.
  MateEntity MateSide(const Mate& mate, const Json& j) {
    const std::string componentName = j.at("component").get<std::string>();
    const std::string entityName = j.at("entity").get<std::string>();
    const Component* c = componentName.empty() ? nullptr : doc_.ComponentByName(componentName);
    if (!componentName.empty() && c == nullptr)
      Fail(err::BadFileFormat, mate.name + " refers to the component " + componentName + ", which is not there");
    const Feature* f = (c != nullptr ? c->Part() : static_cast<const Document&>(doc_)).FeatureByName(entityName);
    // Mates hold on to a plane or an axis, so a feature with neither is refused just like a
    // missing one.
    if (f == nullptr || !(f->plane || f->axis))
      Fail(err::BadFileFormat, mate.name + " refers to " + entityName + (c != nullptr ? "@" + componentName : "") +
                                   ", which is not a plane or axis there");
    return {c != nullptr ? c->Id() : 0, f->Id()};
  }

  // Static so that the nested Loader sees it, and per thread so that another thread can load an
  // assembly while a part is being read here.
  static thread_local bool readingPart;

  Document& doc_;
  std::unordered_map<int, Entity*> byId_;
  // In file order, one for each feature, for the second pass in Read.
  std::vector<Feature*> restored_;
  int largestId_ = 0;
};

thread_local bool Loader::readingPart = false;

// Puts arrays of plain numbers (coordinates, id lists) on one line, so a
// person can read the file.
std::string CompactNumberArrays(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '[' ? text.find(']', i) : std::string::npos;
    // A bracket, brace or quote before the closing bracket means that the list holds more than
    // plain values, so this character is copied and the scan goes on, reaching inner lists in
    // turn. When nothing is found the result is npos, the largest value, which is not below close.
    if (close == std::string::npos || text.find_first_of("[{\"", i + 1) < close) {
      out += text[i];
      continue;
    }
    out += '[';
    bool gap = false;
    for (size_t k = i + 1; k < close; ++k) {
      const char c = text[k];
      if (c == ' ' || c == '\n') {
        gap = true;
        continue;
      }
      // Indentation shrinks to one space after a comma and vanishes elsewhere, so a list spread
      // over lines as 1.0, 2.0 and 3.0 becomes [1.0, 2.0, 3.0].
      if (gap && out.back() == ',') out += ' ';
      gap = false;
      out += c;
    }
    out += ']';
    // The loop's own increment then moves past the closing bracket.
    i = close;
  }
  return out;
}

}  // namespace

namespace {

// A character's position is its six-bit value: encoding indexes the table, decoding subtracts its
// start.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four groups of six, with = for missing bytes.
// The two bytes of Hi, 0x48 and 0x69, give 0x486900, the values 18, 6 and 36, and so SGk=.
std::string Base64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Going through unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise spread its sign over the higher bits.
    uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[v & 63] : '=';
  }
  return out;
}

std::string FromBase64(const std::string& text) {
  // Full groups of four keep text[i + k] within the string; empty text passes and gives empty
  // content.
  if (text.size() % 4 != 0) Fail(err::BadFileFormat, "An embedded object's content is not base64");
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t v = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // strchr also matches the terminating zero of the table, so a zero character in the text is
      // ruled out first.
      const char* at = c == '\0' ? nullptr : std::strchr(kBase64, c);
      // Padding is accepted just in the last two places of the last group. The shift keeps the
      // earlier bits in position for the byte extraction below.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      // Besides characters outside the table, this refuses any that follow a padding sign, as in
      // SG=k.
      if (at == nullptr || pad != 0) Fail(err::BadFileFormat, "An embedded object's content is not base64");
      v = (v << 6) | static_cast<uint32_t>(at - kBase64);
    }
    // One padding sign leaves two bytes and two leave one, so SGk= gives back the two bytes of Hi.
    out += static_cast<char>((v >> 16) & 255);
    if (pad < 2) out += static_cast<char>((v >> 8) & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return out;
}

}  // namespace

// The JSON type keeps keys in the order they are added, so the order of the statements here is the
// order in the file.
std::string DocumentToJson(const Document& doc, const std::filesystem::path& toFolder) {
  Json j;
  j["format"] = kFormat;
  j["version"] = kFormatVersion;
  j["documentType"] = doc.GetType();
  j["language"] = std::string(LanguageName(doc.NamingLanguage()));
  j["majorVersion"] = doc.NamingVersion();
  const DocumentUnits& u = doc.GetUnits();
  j["units"] = {{"unit", u.unit},
                {"fractionBase", u.fractionBase},
                {"fractionDenominator", u.fractionDenominator},
                {"decimalPlaces", u.decimalPlaces},
                {"roundToFraction", u.roundToFraction}};
  j["addToDB"] = doc.GetAddToDB();
  j["view"] = doc.CurrentViewName();
  j["nameCounters"] = doc.NameCounters();
  j["configurations"] = doc.GetConfigurationNames();
  Json props = Json::object();
  for (const auto& [config, list] : doc.CustomProperties()) {
    Json pl = Json::array();
    for (const CustomProperty& p : list) pl.push_back({{"name", p.name}, {"type", p.type}, {"value", p.value}});
    props[config] = pl;
  }
  j["customProperties"] = props;
  Json notes = Json::array();
  for (const Note& n : doc.Notes()) notes.push_back({{"name", n.name}, {"text", n.text}});
  j["notes"] = notes;
  Json objects = Json::array();
  // Content can be arbitrary bytes, which a JSON string cannot carry: the replacement of invalid
  // UTF-8 at the end would change them. Base64 keeps them exact.
  for (const EmbeddedObject& o : doc.EmbeddedObjects())
    objects.push_back({{"name", o.name}, {"fileName", o.fileName}, {"content", Base64(o.content)}});
  j["embeddedObjects"] = objects;
  Json features = Json::array();
  for (const auto& f : doc.Features()) features.push_back(FeatureJson(*f));
  j["features"] = features;
  if (doc.GetType() == static_cast<int>(DocumentType::Assembly)) {
    // The folder given by the caller wins over the one the document was last stored in. With
    // neither, it stays empty and component paths are written as they are.
    std::filesystem::path folder = toFolder;
    if (folder.empty() && !doc.GetPathName().empty())
      folder = std::filesystem::absolute(doc.GetPathName()).parent_path();
    AssemblyJson(j, doc, folder);
  }
  // Text that is not UTF-8 is written with replacement characters rather than
  // lose the whole document.
  return CompactNumberArrays(j.dump(2, ' ', false, Json::error_handler_t::replace)) + "\n";
}

// The folder is the base for relative component files. The document is handed over just at the
// end, so a failure on the way destroys the half-built one and the caller gets an exception
// instead.
std::unique_ptr<Document> DocumentFromJson(std::string_view text, const std::filesystem::path& folder) {
  try {
    const Json j = Json::parse(text);
    if (j.at("format") != kFormat || j.at("version") != kFormatVersion)
      Fail(err::BadFileFormat, "Not a document file of this program");
    const int type = Loader::Integer<int>(j.at("documentType"));
    // Checked before the cast, so that a number outside the range from Part to Drawing does not
    // become an enum value.
    if (type < static_cast<int>(DocumentType::Part) || type > static_cast<int>(DocumentType::Drawing))
      Fail(err::BadFileFormat, "Document file has the unknown document type " + std::to_string(type));
    auto doc = std::make_unique<Document>(static_cast<DocumentType>(type),
                                          LanguageFromName(j.at("language").get<std::string>()),
                                          Loader::Integer<int>(j.at("majorVersion")));
    const Json& u = j.at("units");
    doc->SetUnits(Loader::Integer<int16_t>(u.at("unit")), Loader::Integer<int16_t>(u.at("fractionBase")),
                  Loader::Integer<int16_t>(u.at("fractionDenominator")), Loader::Integer<int16_t>(u.at("decimalPlaces")),
                  u.at("roundToFraction").get<bool>());
    doc->SetAddToDB(j.at("addToDB").get<bool>());
    doc->ShowNamedView2(j.at("view").get<std::string>(), 0);
    doc->NameCounters() = Loader::Counters(j.at("nameCounters"));
    doc->SetConfigurationNames(j.at("configurations").get<std::vector<std::string>>());
    // The entry for a configuration is created by its first property, so an empty list in the file
    // leaves no entry.
    for (const auto& [config, list] : j.at("customProperties").items())
      for (const Json& p : Loader::Array(list))
        doc->MutableCustomProperties()[config].push_back(
            {p.at("name").get<std::string>(), Loader::Integer<int>(p.at("type")), p.at("value").get<std::string>()});
    // Files written before notes and embedded objects existed have neither.
    if (j.contains("notes"))
      for (const Json& n : Loader::Array(j.at("notes")))
        doc->MutableNotes().push_back({n.at("name").get<std::string>(), n.at("text").get<std::string>()});
    if (j.contains("embeddedObjects"))
      for (const Json& o : Loader::Array(j.at("embeddedObjects")))
        doc->MutableEmbeddedObjects().push_back({o.at("name").get<std::string>(), o.at("fileName").get<std::string>(),
                                                 FromBase64(o.at("content").get<std::string>())});
    Loader loader(*doc);
    loader.Read(j.at("features"));
    if (type == static_cast<int>(DocumentType::Assembly))
      loader.ReadAssembly(j.at("components"), j.at("mates"), folder);
    // Runs last because it needs the complete document, mates included; just the first problem
    // found goes into the message.
    if (const auto problems = CheckDocumentStructure(*doc); !problems.empty())
      Fail(err::BadFileFormat, "Bad document file: " + problems.front());
    return doc;
  } catch (const nlohmann::json::exception& e) {
    // Covers broken syntax, missing keys and values of the wrong type, which is why the at and get
    // calls above have no checks of their own.
    Fail(err::BadFileFormat, std::string("Bad document file: ") + e.what());
  } catch (const RuntimeError& e) {
    // These already carry the right number and message, including those from a nested part. Other
    // runtime errors, such as ones raised while filling the document, are renumbered as a bad
    // file.
    if (e.number() == err::BadFileFormat || e.number() == err::FileNotFound) throw;
    Fail(err::BadFileFormat, "Bad document file: " + e.description());
  }
}

std::unique_ptr<Document> LoadDocument(const std::filesystem::path& path) {
  // Binary mode hands the parser the bytes unchanged, without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(err::FileNotFound, "File not found: " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  // Making the path absolute first gives a folder even for a bare file name, so components are
  // found beside the assembly.
  auto doc = DocumentFromJson(text.str(), std::filesystem::absolute(path).parent_path());
  // The path is kept as given, possibly relative, which is why DocumentToJson makes it absolute
  // before taking its folder.
  doc->SetPathName(path);
  doc->SolidState() = SavedSolid(path);
  return doc;
}

}  // namespace rovindel::cad
