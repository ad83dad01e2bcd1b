// Evaluation of the feature tree into the body: sketches become planar faces,
// extrusions, revolves and helical sweeps become solids added or taken away,
// and patterns copy them. A body that is still a straight or twisted prism
// keeps its section: through-cuts and their patterns are cut in the plane and
// the solid is made once, which is what makes a gear of many teeth quick.
#include <BRepPrimAPI_MakeRevol.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "platform/cad/document.h"
#include "platform/cad/drafted_prism.h"
#include "platform/cad/errors.h"
#include "platform/cad/solid.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// End conditions of an extrusion.
constexpr int kBlind = 0;
constexpr int kThroughAll = 1;
constexpr int kMidPlane = 6;

}  // namespace

[[noreturn]] void FailFeature(const std::string& feature, const std::string& why) {
  Fail(err::InvalidCall, "The feature \"" + feature + "\" cannot be evaluated: " + why);
}

[[noreturn]] void FailFeature(const Feature& feature, const std::string& why) { FailFeature(feature.Name(), why); }

namespace {

double ParameterOr(const Feature& f, const std::string& role, double fallback) {
  const Dimension* d = f.DimensionByRole(role);
  return d != nullptr ? d->SystemValue() : fallback;
}

// ---- Fingerprints: what a feature's result depends on ----

void HashSketch(std::ostringstream& out, const Sketch& sketch) {
  const Frame& fr = sketch.GetFrame();
  for (const Vec3& v : {fr.origin, fr.u, fr.v, fr.n}) out << v.x << ',' << v.y << ',' << v.z << ';';
  for (const auto& s : sketch.Segments()) {
    out << static_cast<int>(s->Type()) << s->ConstructionGeometry() << s->clockwise << s->circleRadius << ':';
    for (const SketchPoint* p : s->DefiningPoints()) out << p->X() << ',' << p->Y() << ';';
  }
  // A guided sweep follows the curves its profile's points are pierced by.
  for (const Relation& r : sketch.Relations()) {
    out << r.type << ':';
    for (const Entity* e : r.entities) out << e->Id() << ',';
  }
}

std::size_t Fingerprint(const Feature& f) {
  std::ostringstream out;
  out.precision(17);
  out << f.Id() << static_cast<int>(f.Type()) << f.IsSuppressed() << '|';
  for (const auto& [key, value] : f.NamedOptions())
    std::visit([&](const auto& v) { out << key << '=' << v << ';'; }, value);
  for (const auto& d : f.Dimensions()) out << d->SystemValue() << ';';
  for (const FeatureReference& r : f.References()) out << r.role << (r.entity ? r.entity->Id() : 0) << ';';
  if (f.plane)
    for (const Vec3& v : {f.plane->origin, f.plane->n, f.plane->u}) out << v.x << ',' << v.y << ',' << v.z << ';';
  if (f.axis) out << f.axis->origin.x << f.axis->origin.y << f.axis->origin.z << f.axis->direction.x
                  << f.axis->direction.y << f.axis->direction.z;
  if (const Sketch* s = f.GetSpecificFeature()) HashSketch(out, *s);
  for (const Vec3& p : f.curvePoints) out << p.x << ',' << p.y << ',' << p.z << ';';
  return std::hash<std::string>{}(out.str());
}

// The extrusion's extent along its sketch's normal, in millimetres.
Interval ExtrusionExtent(const Feature& f, const gp_Ax3& sketchPlane, Body& body) {
  double throughAll = 1000;
  const Bnd_Box box = BoxOf(f, body);
  if (!box.IsVoid()) {
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const gp_Pnt centre((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    throughAll = sketchPlane.Location().Distance(centre) + std::hypot(x1 - x0, y1 - y0, z1 - z0) + 1;
  }
  auto length = [&](int endCondition, double depth) {
    return endCondition == kThroughAll ? throughAll : depth * kMm;
  };
  const ExtrusionOptions& options = f.OptionsOf<ExtrusionOptions>();
  const bool reverse = options.reverseDirection;
  const int end1 = options.endCondition1;
  const double d1 = ParameterOr(f, "Depth1", 0);
  if (options.singleDirection) {
    if (end1 == kMidPlane) return {-d1 * kMm / 2, d1 * kMm / 2};
    const double l = length(end1, d1);
    return reverse ? Interval{-l, 0} : Interval{0, l};
  }
  const double a = length(end1, d1), b = length(options.endCondition2, ParameterOr(f, "Depth2", 0));
  return reverse ? Interval{-a, b} : Interval{-b, a};
}

}  // namespace

// The interval in the section body's own coordinate along its normal, when
// the sketch plane is parallel to the section plane.
std::optional<Interval> InSectionCoordinates(const SectionBody& s, const gp_Ax3& sketchPlane, Interval i) {
  const gp_Vec n(s.plane.Direction());
  const double cosine = n.Dot(gp_Vec(sketchPlane.Direction()));
  if (std::abs(std::abs(cosine) - 1) > 1e-12) return std::nullopt;
  const double offset = gp_Vec(s.plane.Location(), sketchPlane.Location()).Dot(n);
  const double a = offset + cosine * i.lo, b = offset + cosine * i.hi;
  return Interval{std::min(a, b), std::max(a, b)};
}

namespace {

// ---- Drafts ----

bool Drafted(const Feature& f) {
  const ExtrusionOptions& options = f.OptionsOf<ExtrusionOptions>();
  return options.draft1 || options.draft2;
}

// How far the box reaches from the plane along `sense` times its normal, and
// a millimetre more.
double Reach(const Bnd_Box& box, const gp_Ax3& plane, double sense) {
  double x[2], y[2], z[2];
  box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
  double reach = 0;
  for (const double cx : x)
    for (const double cy : y)
      for (const double cz : z)
        reach = std::max(reach, sense * gp_Vec(plane.Location(), gp_Pnt(cx, cy, cz)).Dot(gp_Vec(plane.Direction())));
  return reach + 1;
}

// The solid of a drafted extrusion over `extent`. Direction 1 runs along the
// sketch's normal unless reversed; a mid-plane extrusion leans both halves by
// the first draft. A draft inward leans the walls into the body's material:
// an extrusion narrows away from its sketch, a cut widens; a cut drafted
// outward narrows, as a tapered bore does. Through all goes only just past
// the body, so that a taper does not close where there is nothing to cut.
TopoDS_Shape DraftedTool(const Feature& f, const TopoDS_Shape& faces, const gp_Ax3& plane, Interval extent,
                         Body& body, bool cut) {
  const ExtrusionOptions& options = f.OptionsOf<ExtrusionOptions>();
  auto lean = [&](int direction) {
    if (!(direction == 1 ? options.draft1 : options.draft2)) return 0.0;
    const double angle = ParameterOr(f, direction == 1 ? "DraftAngle1" : "DraftAngle2", 0);
    return (direction == 1 ? options.draftInward1 : options.draftInward2) != cut ? angle : -angle;
  };
  const Bnd_Box box = BoxOf(f, body);
  auto to = [&](double length, int direction) {
    const int end = direction == 1 ? options.endCondition1 : options.endCondition2;
    if (length == 0 || end != kThroughAll || box.IsVoid()) return length;
    return std::copysign(std::min(std::abs(length), Reach(box, plane, length > 0 ? 1 : -1)), length);
  };
  const bool reverse = options.reverseDirection;
  const bool midPlane = options.singleDirection && options.endCondition1 == kMidPlane;
  const int up = reverse && !midPlane ? 2 : 1, down = reverse || midPlane ? 1 : 2;
  return DraftedPrism(faces, plane, {{to(extent.hi, up), lean(up)}, {to(extent.lo, down), lean(down)}});
}

}  // namespace

void Evaluator::Apply(const Feature& f, Stage& stage) {
  if (f.IsSuppressed()) return;
  // A pattern may need only what a cut not made yet was made of; every
  // other body feature needs the body the cut leaves.
  if (f.IsBodyFeature() && f.Type() != FeatureType::CircularPattern) Settle(stage.body);
  stage.body.afterPattern = stage.afterPattern;
  stage.body.plainly = booleanAfterPattern_ && stage.afterPattern;
  switch (f.Type()) {
    case FeatureType::Extrusion:
    case FeatureType::CutExtrusion:
      return Extrude(f, stage, f.Type() == FeatureType::CutExtrusion);
    case FeatureType::Revolution:
    case FeatureType::CutRevolution:
      return Revolve(f, stage, f.Type() == FeatureType::CutRevolution);
    case FeatureType::Sweep:
    case FeatureType::CutSweep:
      return Sweep(f, stage, f.Type() == FeatureType::CutSweep);
    case FeatureType::CircularPattern:
    case FeatureType::LinearPattern:
      return Pattern(f, stage);
    case FeatureType::CutLoft:
      return Loft(f, stage);
    case FeatureType::Annotations:
    case FeatureType::RefPlane:
    case FeatureType::RefAxis:
    case FeatureType::Origin:
    case FeatureType::Sketch:
    case FeatureType::Helix:
    case FeatureType::Curve:
      return;
  }
  // A feature of a type read from a newer file, or a type added to the tree
  // and not here, must not leave the body as if it were not there.
  FailFeature(f, "the evaluator does not take features of type " + f.GetTypeName());
}

void Evaluator::Extrude(const Feature& f, Stage& stage, bool cut) {
  const Sketch& sketch = ProfileSketch(f);
  Body& body = stage.body;
  if (cut && body.Empty()) FailFeature(f, "there is no body to cut");
  const gp_Ax3 plane(ToPoint(sketch.GetFrame().origin), ToDir(sketch.GetFrame().n), ToDir(sketch.GetFrame().u));
  const Interval extent = ExtrusionExtent(f, plane, body);
  if (extent.hi - extent.lo <= 0) FailFeature(f, "its depth is not greater than 0");
  const bool drafted = Drafted(f);
  if (body.Empty() && !drafted) {
    const TopoDS_Shape faces = ProfileBuilder(f, sketch, nullptr).Faces();
    SectionBody section;
    section.plane = plane;
    section.faces = faces;
    section.lo = extent.lo;
    section.hi = extent.hi;
    section.edgeFeatures = TagAll(faces, TopAbs_EDGE, f.Id());
    section.baseFeature = f.Id();
    body.section = std::move(section);
    stage.tool = FeatureTool{false, Prism(body.section->faces, plane.Direction(), extent.lo, extent.hi), {}, false};
    return;
  }
  const TopoDS_Shape faces = ProfileBuilder(f, sketch, nullptr).Faces();
  FeatureTool tool{cut, drafted ? DraftedTool(f, faces, plane, extent, body, cut)
                                : Prism(faces, plane.Direction(), extent.lo, extent.hi),
                   {}, false};
  if (cut && !drafted && body.section && !body.section->core && !body.plainly) {
    const auto inSection = InSectionCoordinates(*body.section, plane, extent);
    if (inSection && inSection->lo <= body.section->lo + kExtentTolerance &&
        inSection->hi >= body.section->hi - kExtentTolerance) {
      const TopoDS_Shape sectionFaces = ProfileBuilder(f, sketch, &body.section->plane).Faces();
      TopTools_ListOfShape sectionTools;
      sectionTools.Append(sectionFaces);
      const bool twisted = body.section->twist.has_value();
      if (!twisted || (body.afterPattern && CutStraightCore(f, *body.section, sectionTools, body.attached))) {
        tool.sectionFaces = sectionFaces;
        if (twisted) {
          body.solid.Nullify();
          body.faceFeatures.Clear();
        } else {
          CutSection(f, body, sectionTools);
        }
        TopTools_ListOfShape through;
        through.Append(tool.Solid());
        CutAttached(f, body, through);
        stage.tool = tool;
        return;
      }
    }
  }
  Combine(f, body, cut, tool.Solid());
  stage.tool = tool;
}

void Evaluator::Revolve(const Feature& f, Stage& stage, bool cut) {
  const Sketch& sketch = ProfileSketch(f);
  const auto axis = AxisOfEntity(f.Reference("axis"));
  if (!axis) FailFeature(f, "it has no axis");
  Body& body = stage.body;
  if (cut && body.Empty()) FailFeature(f, "there is no body to cut");
  const double sense = f.OptionsOf<RevolutionOptions>().reverseDirection ? -1 : 1;
  const double angle = f.Parameter("Angle"), back = ParameterOr(f, "Angle2", 0);
  const gp_Ax1 ax(ToPoint(axis->origin), ToDir(axis->direction));
  TopoDS_Shape faces = ProfileBuilder(f, sketch, nullptr, ax.Direction()).Faces();
  if (back != 0) {
    gp_Trsf turn;
    turn.SetRotation(ax, -sense * back);
    faces = Moved(faces, turn);
  }
  const double total = std::min(angle + back, 2 * std::numbers::pi);
  if (!(total > 0)) FailFeature(f, "its angle is not greater than 0");
  const TopoDS_Shape solid = BRepPrimAPI_MakeRevol(faces, ax, sense * total).Shape();
  stage.tool = FeatureTool{cut, solid, {}, false};
  if (total == 2 * std::numbers::pi) {
    stage.turnedFaces = faces;
    stage.turnedAbout = ax;
  }
  Combine(f, body, cut, solid);
}

}  // namespace rovindel::cad::evaluation

namespace rovindel::cad {

using evaluation::Evaluator;
using evaluation::FailFeature;
using evaluation::Fingerprint;
using evaluation::Settle;
using evaluation::SolidOf;

namespace {

// Puts the stage at the end of the list with the section's map of tags
// handed over, not copied: the kernel's maps cannot be moved. The body's own
// tags are shared and move with it.
void KeepStage(std::vector<Stage>& stages, Stage& stage) {
  ShapeTags edges;
  if (stage.body.section) edges.Exchange(stage.body.section->edgeFeatures);
  stages.push_back(std::move(stage));
  Body& body = stages.back().body;
  if (body.section) body.section->edgeFeatures.Exchange(edges);
}

// Evaluates the stages of the first `count` features, those already kept
// skipped; a feature that cannot be evaluated throws, naming it, and sets
// `failed` to its place.
void EvaluateStages(const Document& document, size_t count, size_t& failed) {
  std::shared_ptr<SolidCache>& cache = document.SolidState();
  if (!cache) cache = std::make_shared<SolidCache>();
  // A part read from a file another document saved starts from that
  // document's stages, its own copy of them, so that neither changes the
  // other's; only the stages its own features give the same keys are kept.
  else if (cache.use_count() > 1) cache = std::make_shared<SolidCache>(*cache);
  std::vector<Stage>& stages = cache->stages;
  const auto& features = document.Features();
  std::size_t key = 0;
  Evaluator evaluator(stages, cache->cutEveryCopy, cache->booleanAfterPattern);
  for (size_t i = 0; i < count; ++i) {
    const Feature& f = *features[i];
    key = key * 1000003u ^ Fingerprint(f);
    if (i < stages.size() && stages[i].key == key) continue;
    stages.resize(i);
    Stage stage;
    stage.key = key;
    stage.featureId = f.Id();
    if (i > 0) {
      stage.body = stages[i - 1].body;
      stage.afterPattern =
          stages[i - 1].afterPattern || (!features[i - 1]->IsSuppressed() && features[i - 1]->Type() == FeatureType::CircularPattern);
    }
    failed = i;
    try {
      evaluator.Apply(f, stage);
    } catch (const Standard_Failure& failure) {
      FailFeature(f, failure.GetMessageString() ? failure.GetMessageString() : "the kernel failed");
    }
    KeepStage(stages, stage);
  }
  failed = features.size();
}

}  // namespace

const Body* EvaluatedBody(const Document& document) {
  const auto& features = document.Features();
  size_t failed = 0;
  EvaluateStages(document, features.size(), failed);
  std::vector<Stage>& stages = document.SolidState()->stages;
  stages.resize(features.size());
  if (stages.empty()) return nullptr;
  Stage& last = stages.back();
  if (last.body.Empty()) return nullptr;
  const Feature& lastFeature = *features.back();
  try {
    Settle(last.body);
    SolidOf(lastFeature, last.body);
  } catch (const Standard_Failure& failure) {
    FailFeature(lastFeature, failure.GetMessageString() ? failure.GetMessageString() : "the kernel failed");
  }
  return &last.body;
}

void EvaluateFeature(const Document& document, const Feature& feature) {
  const auto& features = document.Features();
  const auto at = std::find_if(features.begin(), features.end(), [&](const auto& f) { return f.get() == &feature; });
  if (at == features.end()) return;
  const size_t place = static_cast<size_t>(at - features.begin());
  size_t failed = 0;
  try {
    EvaluateStages(document, place + 1, failed);
  } catch (const RuntimeError&) {
    // An earlier feature's fault is its own, reported when the body is
    // asked for; the new one is not evaluated behind it.
    if (failed == place) throw;
  }
}

namespace {

// A fresh cache evaluated the ways the old one was, but for `change`.
void EvaluateAnew(const Document& document, const std::function<void(SolidCache&)>& change) {
  std::shared_ptr<SolidCache>& cache = document.SolidState();
  auto fresh = std::make_shared<SolidCache>();
  if (cache) {
    fresh->cutEveryCopy = cache->cutEveryCopy;
    fresh->booleanAfterPattern = cache->booleanAfterPattern;
  }
  change(*fresh);
  cache = std::move(fresh);
}

}  // namespace

void CutEveryCopy(const Document& document, bool on) {
  EvaluateAnew(document, [on](SolidCache& cache) { cache.cutEveryCopy = on; });
}

void BooleanAfterPattern(const Document& document, bool on) {
  EvaluateAnew(document, [on](SolidCache& cache) { cache.booleanAfterPattern = on; });
}

BodyOutputs& OutputsOfEvaluatedBody(const Document& document) {
  SolidCache& cache = *document.SolidState();
  BodyOutputs& outputs = cache.outputs;
  const std::size_t key = cache.stages.empty() ? 0 : cache.stages.back().key;
  if (outputs.stageCount != cache.stages.size() || outputs.key != key) {
    outputs = BodyOutputs();
    outputs.stageCount = cache.stages.size();
    outputs.key = key;
  }
  return outputs;
}

TopoDS_Shape EvaluatedSolid(const Document& document) {
  const Body* body = EvaluatedBody(document);
  return body != nullptr ? body->solid : TopoDS_Shape();
}

}  // namespace rovindel::cad
