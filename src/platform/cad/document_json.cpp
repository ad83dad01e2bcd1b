#include "platform/cad/document_json.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "rovindel-cad-document";
constexpr int kFormatVersion = 1;

constexpr const char* kSegmentTypes[] = {"Line", "Arc", "Circle", "Spline"};
constexpr const char* kUnits[] = {"Length", "Angle", "Count", "Number"};

Json VecJson(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
Vec3 VecFrom(const Json& j) { return {j.at(0).get<double>(), j.at(1).get<double>(), j.at(2).get<double>()}; }

Json FrameJson(const Frame& f) {
  return {{"origin", VecJson(f.origin)}, {"u", VecJson(f.u)}, {"v", VecJson(f.v)}, {"n", VecJson(f.n)}};
}
Frame FrameFrom(const Json& j) { return {VecFrom(j.at("origin")), VecFrom(j.at("u")), VecFrom(j.at("v")), VecFrom(j.at("n"))}; }

Json OptionJson(const OptionValue& v) {
  return std::visit([](const auto& x) { return Json(x); }, v);
}

OptionValue OptionFrom(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<double>();
  return j.get<std::string>();
}

int IndexOf(const char* const* names, int count, const std::string& name) {
  for (int i = 0; i < count; ++i)
    if (name == names[i]) return i;
  Fail(err::BadFileFormat, "Unknown value in document file: " + name);
}

Json IdList(const std::vector<Entity*>& entities) {
  Json out = Json::array();
  for (const Entity* e : entities) out.push_back(e->Id());
  return out;
}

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

Json FeatureJson(const Feature& f) {
  Json j{{"id", f.Id()}, {"type", f.GetTypeName()}, {"name", f.Name()}, {"suppressed", f.IsSuppressed()},
         {"visible", f.Visible()}};
  Json refs = Json::array();
  for (const FeatureReference& r : f.References()) refs.push_back({{"role", r.role}, {"id", r.entity->Id()}});
  j["references"] = refs;
  Json options = Json::object();
  for (const auto& [key, value] : f.Options()) options[key] = OptionJson(value);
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
  if (const Sketch* s = f.GetSpecificFeature()) j["sketch"] = SketchJson(*s);
  return j;
}

Entity& Resolve(const Document& doc, const Json& id) {
  Entity* e = doc.EntityById(id.get<int>());
  if (e == nullptr) Fail(err::BadFileFormat, "Document file refers to a missing entity " + id.dump());
  return *e;
}

template <typename T>
T& ResolveAs(const Document& doc, const Json& id) {
  auto* e = dynamic_cast<T*>(&Resolve(doc, id));
  if (e == nullptr) Fail(err::BadFileFormat, "Document file refers to an entity of the wrong kind " + id.dump());
  return *e;
}

std::vector<Entity*> ResolveList(const Document& doc, const Json& ids) {
  std::vector<Entity*> out;
  for (const Json& id : ids) out.push_back(&Resolve(doc, id));
  return out;
}

// First pass: features with their own geometry, options, parameters and
// sketch entities; references wait for the second pass, when every entity exists.
void RestoreFeature(Document& doc, const Json& j) {
  Feature& f = doc.AppendFeature(FeatureTypeFromName(j.at("type").get<std::string>()), j.at("name").get<std::string>(),
                                 j.at("id").get<int>());
  f.SetSuppressed(j.at("suppressed").get<bool>());
  f.SetVisible(j.at("visible").get<bool>());
  for (const auto& [key, value] : j.at("options").items()) f.SetOption(key, OptionFrom(value));
  for (const Json& p : j.at("parameters"))
    f.RestoreParameter(p.at("id").get<int>(), p.at("name").get<std::string>(), p.at("role").get<std::string>(),
                       static_cast<DimensionUnit>(IndexOf(kUnits, 4, p.at("unit").get<std::string>())),
                       p.at("value").get<double>());
  if (j.contains("plane")) f.plane = FrameFrom(j.at("plane"));
  if (j.contains("axis")) f.axis = Line3{VecFrom(j.at("axis").at("origin")), VecFrom(j.at("axis").at("direction"))};
  if (!j.contains("sketch")) return;
  const Json& sj = j.at("sketch");
  Sketch& s = f.MakeSketch(FrameFrom(sj.at("frame")));
  s.Counters() = sj.at("counters").get<std::map<std::string, int>>();
  for (const Json& p : sj.at("points"))
    s.RestorePoint(p.at("id").get<int>(), p.at("name").get<std::string>(), p.at("x").get<double>(),
                   p.at("y").get<double>());
  for (const Json& g : sj.at("segments")) {
    const auto type = static_cast<SegmentType>(IndexOf(kSegmentTypes, 4, g.at("type").get<std::string>()));
    SketchSegment& seg = s.RestoreSegment(g.at("id").get<int>(), type, g.at("name").get<std::string>());
    seg.SetConstructionGeometry(g.at("construction").get<bool>());
    if (g.contains("start")) seg.start = &ResolveAs<SketchPoint>(doc, g.at("start"));
    if (g.contains("end")) seg.end = &ResolveAs<SketchPoint>(doc, g.at("end"));
    if (g.contains("centre")) seg.centre = &ResolveAs<SketchPoint>(doc, g.at("centre"));
    if (g.contains("clockwise")) seg.clockwise = g.at("clockwise").get<bool>();
    if (g.contains("radius")) seg.circleRadius = g.at("radius").get<double>();
    if (g.contains("fitPoints"))
      for (const Json& id : g.at("fitPoints")) seg.fitPoints.push_back(&ResolveAs<SketchPoint>(doc, id));
    if (g.contains("tolerance")) seg.tolerance = g.at("tolerance").get<double>();
  }
}

void RestoreReferences(Document& doc, const Json& j) {
  Feature& f = ResolveAs<Feature>(doc, j.at("id"));
  for (const Json& r : j.at("references")) f.AddReference(r.at("role").get<std::string>(), &Resolve(doc, r.at("id")));
  if (!j.contains("sketch")) return;
  const Json& sj = j.at("sketch");
  Sketch& s = *f.GetSpecificFeature();
  for (const Json& r : sj.at("relations"))
    s.AddRelation({r.at("type").get<std::string>(), ResolveList(doc, r.at("entities"))});
  for (const Json& d : sj.at("dimensions"))
    s.RestoreDimension(d.at("id").get<int>(), d.at("name").get<std::string>(),
                       DimensionKindFromName(d.at("kind").get<std::string>()), ResolveList(doc, d.at("references")),
                       VecFrom(d.at("textPosition")));
}

// Puts arrays of plain numbers (coordinates, id lists) on one line, so a
// person can read the file.
std::string CompactNumberArrays(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '[' ? text.find(']', i) : std::string::npos;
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
      if (gap && out.back() == ',') out += ' ';
      gap = false;
      out += c;
    }
    out += ']';
    i = close;
  }
  return out;
}

}  // namespace

std::string DocumentToJson(const Document& doc) {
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
  Json features = Json::array();
  for (const auto& f : doc.Features()) features.push_back(FeatureJson(*f));
  j["features"] = features;
  return CompactNumberArrays(j.dump(2)) + "\n";
}

std::unique_ptr<Document> DocumentFromJson(std::string_view text) {
  try {
    const Json j = Json::parse(text);
    if (j.at("format").get<std::string>() != kFormat || j.at("version").get<int>() != kFormatVersion)
      Fail(err::BadFileFormat, "Not a document file of this program");
    auto doc = std::make_unique<Document>(static_cast<DocumentType>(j.at("documentType").get<int>()),
                                          LanguageFromName(j.at("language").get<std::string>()),
                                          j.at("majorVersion").get<int>());
    const Json& u = j.at("units");
    doc->SetUnits(u.at("unit").get<int16_t>(), u.at("fractionBase").get<int16_t>(),
                  u.at("fractionDenominator").get<int16_t>(), u.at("decimalPlaces").get<int16_t>(),
                  u.at("roundToFraction").get<bool>());
    doc->SetAddToDB(j.at("addToDB").get<bool>());
    doc->ShowNamedView2(j.at("view").get<std::string>(), 0);
    doc->NameCounters() = j.at("nameCounters").get<std::map<std::string, int>>();
    doc->SetConfigurationNames(j.at("configurations").get<std::vector<std::string>>());
    for (const auto& [config, list] : j.at("customProperties").items())
      for (const Json& p : list)
        doc->MutableCustomProperties()[config].push_back(
            {p.at("name").get<std::string>(), p.at("type").get<int>(), p.at("value").get<std::string>()});
    int maxId = 0;
    for (const Json& f : j.at("features")) RestoreFeature(*doc, f);
    for (const Json& f : j.at("features")) RestoreReferences(*doc, f);
    for (const auto& f : doc->Features()) {
      maxId = std::max(maxId, f->Id());
      for (const auto& d : f->Dimensions()) maxId = std::max(maxId, d->Id());
      if (const Sketch* s = f->GetSpecificFeature()) {
        for (const auto& p : s->Points()) maxId = std::max(maxId, p->Id());
        for (const auto& g : s->Segments()) maxId = std::max(maxId, g->Id());
        for (const auto& d : s->Dimensions()) maxId = std::max(maxId, d->Id());
      }
    }
    doc->SetNextId(maxId + 1);
    return doc;
  } catch (const nlohmann::json::exception& e) {
    Fail(err::BadFileFormat, std::string("Bad document file: ") + e.what());
  }
}

std::unique_ptr<Document> LoadDocument(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(err::FileNotFound, "File not found: " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  auto doc = DocumentFromJson(text.str());
  doc->SetPathName(path);
  return doc;
}

}  // namespace rovindel::cad
