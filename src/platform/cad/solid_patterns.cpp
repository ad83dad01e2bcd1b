// Patterns: the copies' placements, a notch repeated round a section, and
// the copies cut or added.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopExp.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/cad/document.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// The fewest notches whose outline is checked in the places every other
// repeats: their first, second and last places, closed under them, then
// span well under half a turn.
constexpr int kFewestNotchPlaces = 8;

}  // namespace

// Every copy's placement after the seed's own.
std::vector<gp_Trsf> Evaluator::Placements(const Feature& f) {
  std::vector<gp_Trsf> out;
  if (f.Type() == FeatureType::CircularPattern) {
    const auto axis = AxisOfEntity(f.Reference("axis"));
    if (!axis) FailFeature(f, "it has no axis");
    const double step = f.Parameter("Spacing") * (f.OptionsOf<CircularPatternOptions>().flipDirection ? -1 : 1);
    const int count = static_cast<int>(std::lround(f.Parameter("Count")));
    for (int k = 1; k < count; ++k) {
      gp_Trsf t;
      t.SetRotation(gp_Ax1(ToPoint(axis->origin), ToDir(axis->direction)), k * step);
      out.push_back(t);
    }
  } else {
    const auto direction = AxisOfEntity(f.Reference("direction"));
    if (!direction) FailFeature(f, "it has no direction");
    const double step = f.Parameter("Spacing1") * kMm * (f.OptionsOf<LinearPatternOptions>().flip1 ? -1 : 1);
    const int count = static_cast<int>(std::lround(f.Parameter("Count1")));
    for (int k = 1; k < count; ++k) {
      gp_Trsf t;
      t.SetTranslation(gp_Vec(ToDir(direction->direction)) * (k * step));
      out.push_back(t);
    }
  }
  return out;
}

namespace {

// The section's plane about a pattern's axis: the point where the axis
// meets it, and angles and radii about that point.
struct PlaneAboutAxis {
  gp_Pnt o;
  gp_Dir n, x, y;

  double Angle(const gp_Pnt& p) const { return std::atan2(gp_Vec(o, p).Dot(gp_Vec(y)), gp_Vec(o, p).Dot(gp_Vec(x))); }
  double Radius(const gp_Pnt& p) const {
    return std::hypot(gp_Vec(o, p).Dot(gp_Vec(x)), gp_Vec(o, p).Dot(gp_Vec(y)));
  }
};

// Points along every edge of the shape.
std::vector<gp_Pnt> EdgeSamples(const TopoDS_Shape& edges) {
  std::vector<gp_Pnt> out;
  for (TopExp_Explorer e(edges, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    constexpr int kSamples = 64;
    for (int i = 0; i <= kSamples; ++i)
      out.push_back(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * i / kSamples));
  }
  return out;
}

// The face's wire holding the seed's edges, as one chain of them from where
// the seed's run begins and the rest of the wire's edges after it, and the
// face's other wires.
struct NotchedWire {
  std::vector<TopoDS_Edge> chain, arcs;
  std::vector<TopoDS_Wire> others;
};

// Nothing where no wire or more than one holds the seed's edges, or they
// are not one run of a wire that has others.
std::optional<NotchedWire> WireOfSeed(const TopoDS_Face& face, const ShapeTags& edgeFeatures, int seed) {
  NotchedWire found;
  bool notched = false;
  for (TopoDS_Iterator w(face); w.More(); w.Next()) {
    const TopoDS_Wire wire = TopoDS::Wire(w.Value());
    std::vector<TopoDS_Edge> edges;
    std::vector<bool> seeds;
    for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next()) {
      edges.push_back(e.Current());
      const int* tag = edgeFeatures.Seek(e.Current());
      seeds.push_back(tag != nullptr && *tag == seed);
    }
    const auto count = std::count(seeds.begin(), seeds.end(), true);
    if (count == 0) {
      found.others.push_back(wire);
      continue;
    }
    if (notched || static_cast<size_t>(count) == edges.size()) return std::nullopt;
    notched = true;
    size_t first = edges.size();
    for (size_t k = 0; k < edges.size(); ++k)
      if (seeds[k] && !seeds[(k + edges.size() - 1) % edges.size()]) {
        if (first != edges.size()) return std::nullopt;
        first = k;
      }
    for (size_t k = 0; k < edges.size(); ++k) {
      const size_t at = (first + k) % edges.size();
      (k < static_cast<size_t>(count) ? found.chain : found.arcs).push_back(edges[at]);
    }
  }
  if (!notched) return std::nullopt;
  return found;
}

// The circle about the axis the wire's other edges are arcs of (split where
// the circle had its seam), and the way they turn about the normal as the
// wire runs; nothing where they are not such arcs or do not run from the
// chain's end back to its start.
struct NotchCircle {
  gp_Circ circle;
  double sense = 0;
};

std::optional<NotchCircle> CircleOfArcs(const NotchedWire& w, const PlaneAboutAxis& about) {
  std::optional<NotchCircle> found;
  for (const TopoDS_Edge& arc : w.arcs) {
    const BRepAdaptor_Curve curve(arc);
    if (curve.GetType() != GeomAbs_Circle) return std::nullopt;
    const gp_Circ c = curve.Circle();
    if (c.Location().Distance(about.o) > kExtentTolerance || !c.Axis().Direction().IsParallel(about.n, 1e-12) ||
        (found && std::abs(c.Radius() - found->circle.Radius()) > kExtentTolerance))
      return std::nullopt;
    const double turns =
        (c.Axis().Direction().Dot(about.n) > 0 ? 1 : -1) * (arc.Orientation() == TopAbs_REVERSED ? -1 : 1);
    if (found && turns != found->sense) return std::nullopt;
    found = NotchCircle{c, turns};
  }
  if (!found) return std::nullopt;
  const TopoDS_Vertex start = TopExp::FirstVertex(w.chain.front(), Standard_True);
  const TopoDS_Vertex end = TopExp::LastVertex(w.chain.back(), Standard_True);
  if (!TopExp::FirstVertex(w.arcs.front(), Standard_True).IsSame(end) ||
      !TopExp::LastVertex(w.arcs.back(), Standard_True).IsSame(start))
    return std::nullopt;
  return found;
}

// How far the notch reaches round the axis from its start, either way, and
// how near and far from the axis.
struct NotchSpan {
  double from = 0, to = 0, inner = 0, outer = 0;
};

NotchSpan SpanOfNotch(const TopoDS_Compound& chain, const TopoDS_Vertex& start, const NotchCircle& circle,
                      const PlaneAboutAxis& about) {
  NotchSpan span{0, 0, circle.circle.Radius(), circle.circle.Radius()};
  const double startAngle = about.Angle(BRep_Tool::Pnt(start));
  for (const gp_Pnt& p : EdgeSamples(chain)) {
    const double d = std::remainder(circle.sense * (about.Angle(p) - startAngle), 2 * std::numbers::pi);
    span.from = std::min(span.from, d);
    span.to = std::max(span.to, d);
    span.inner = std::min(span.inner, about.Radius(p));
    span.outer = std::max(span.outer, about.Radius(p));
  }
  return span;
}

// Each copy's place along the arc's way round, with its number, in order
// round from the seed's; nothing where two copies' notches would meet.
std::optional<std::vector<std::pair<double, int>>> PlacesApart(int count, double step, double sense,
                                                               const NotchSpan& span) {
  std::vector<std::pair<double, int>> order;
  for (int k = 0; k < count; ++k) {
    double place = std::fmod(sense * k * step, 2 * std::numbers::pi);
    if (place < 0) place += 2 * std::numbers::pi;
    order.push_back({k == 0 ? 0 : place, k});
  }
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size(); ++i) {
    const double next = i + 1 < order.size() ? order[i + 1].first : 2 * std::numbers::pi;
    const double gap = next - order[i].first;
    if (!(span.to - span.from < 0.99 * gap)) return std::nullopt;
  }
  return order;
}

// The new outline: each copy's notch, then the arc on to the next, every
// edge of the section tagged; and the places every other repeats.
struct NotchedOutline {
  TopoDS_Wire wire;
  TopTools_ListOfShape distinct;
  ShapeTags tags;
  std::vector<NotchPlaces::Place> round;
};

std::optional<NotchedOutline> OutlineOfCopies(int pattern, const SectionBody& s, int seed, const NotchedWire& w,
                                              const TopoDS_Compound& chain, const NotchCircle& circle,
                                              const PlaneAboutAxis& about, double step,
                                              const std::vector<std::pair<double, int>>& order) {
  NotchedOutline made;
  for (const TopoDS_Wire& wire : w.others)
    for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) {
      const int* tag = s.edgeFeatures.Seek(e.Current());
      made.tags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
    }
  const int* arcTag = s.edgeFeatures.Seek(w.arcs.front());
  const int count = static_cast<int>(order.size());
  std::vector<std::vector<TopoDS_Edge>> copies(count);
  for (int k = 0; k < count; ++k) {
    if (k == 0) {
      copies[k] = w.chain;
      for (const TopoDS_Edge& e : w.chain) made.tags.Bind(e, seed);
      continue;
    }
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(about.o, about.n), k * step);
    BRepBuilderAPI_Transform moved(chain, turn, Standard_True);
    for (const TopoDS_Edge& e : w.chain) {
      TopoDS_Edge copy = TopoDS::Edge(moved.ModifiedShape(e));
      copy.Orientation(e.Orientation());
      copies[k].push_back(copy);
      made.tags.Bind(copy, pattern);
    }
  }
  const gp_Circ path(gp_Ax2(about.o, circle.sense > 0 ? about.n : about.n.Reversed(), about.x),
                     circle.circle.Radius());
  BRepBuilderAPI_MakeWire outline;
  for (size_t i = 0; i < order.size(); ++i) {
    const std::vector<TopoDS_Edge>& notch = copies[order[i].second];
    const std::vector<TopoDS_Edge>& next = copies[order[(i + 1) % order.size()].second];
    for (const TopoDS_Edge& e : notch) outline.Add(e);
    BRepBuilderAPI_MakeEdge between(path, TopExp::LastVertex(notch.back(), Standard_True),
                                    TopExp::FirstVertex(next.front(), Standard_True));
    if (!between.IsDone()) return std::nullopt;
    made.tags.Bind(between.Edge(), arcTag != nullptr ? *arcTag : s.baseFeature);
    outline.Add(between.Edge());
    made.round.push_back({order[i].second, notch, between.Edge()});
    // The places every other repeats, and the arc before the last, which
    // starts them away from any notch of theirs.
    if (i <= 1 || i + 1 == order.size())
      for (const TopoDS_Edge& e : notch) made.distinct.Append(e);
    if (i <= 1 || i + 2 >= order.size()) made.distinct.Append(between.Edge());
  }
  if (!outline.IsDone() || !BRep_Tool::IsClosed(outline.Wire())) return std::nullopt;
  made.wire = outline.Wire();
  return made;
}

// The section's face with the outline in place of the notched wire, and its
// edges' tags. The outline runs the way the notched wire did, so the face
// keeps the senses of its wires and needs no fixing: classifying the wires
// against a toothed outline to orient them costs more than the whole
// pattern. It lies on the section's own plane, as the mesher meshes such a
// face quicker than one on the sketch's surface. Nothing where the face is
// not on a plane.
bool PutOutline(SectionBody& s, const TopoDS_Face& face, const NotchedOutline& outline,
                const std::vector<TopoDS_Wire>& others) {
  TopLoc_Location at;
  const Handle(Geom_Plane) surface = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, at));
  if (surface.IsNull()) return false;
  const gp_Dir material = surface->Position().Direction().Transformed(at.Transformation());
  const bool flip = (material.Dot(s.plane.Direction()) < 0) != (face.Orientation() == TopAbs_REVERSED);
  BRep_Builder builder;
  TopoDS_Face result;
  builder.MakeFace(result, new Geom_Plane(gp_Pln(s.plane)), Precision::Confusion());
  builder.Add(result, flip ? outline.wire.Reversed() : TopoDS_Shape(outline.wire));
  for (const TopoDS_Wire& wire : others) builder.Add(result, flip ? wire.Reversed() : TopoDS_Shape(wire));
  result.Orientation(flip ? TopAbs_REVERSED : TopAbs_FORWARD);
  TopTools_ListOfShape edges;
  ShapeTags resultTags;
  for (TopExp_Explorer e(result, TopAbs_EDGE); e.More(); e.Next()) {
    edges.Append(e.Current());
    const int* tag = outline.tags.Seek(e.Current());
    resultTags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
  }
  BRepLib::BuildPCurveForEdgesOnPlane(edges, result);
  s.faces = result;
  s.edgeFeatures = resultTags;
  return true;
}

}  // namespace

// A circular pattern of one cut that made one notch in a circle of the
// section about the pattern's axis: each copy's notch is the seed's
// turned, and the circle runs on between them. When the copies can be seen
// to meet neither each other nor any other edge, the section's outline is
// built so, from the notch's edges and new arcs, with no boolean at all;
// otherwise this says no and the boolean cuts the copies.
bool Evaluator::RepeatNotch(const Feature& f, SectionBody& s, int seed) {
  TopExp_Explorer faceAt(s.faces, TopAbs_FACE);
  if (!faceAt.More()) return false;
  const TopoDS_Face face = TopoDS::Face(faceAt.Current());
  faceAt.Next();
  if (faceAt.More()) return false;
  const auto axis = AxisOfEntity(f.Reference("axis"));
  const gp_Dir n = s.plane.Direction(), x = s.plane.XDirection();
  const gp_Pnt onAxis = ToPoint(axis->origin);
  const PlaneAboutAxis about{onAxis.Translated(gp_Vec(n) * gp_Vec(onAxis, s.plane.Location()).Dot(gp_Vec(n))), n, x,
                             n.Crossed(x)};
  const std::optional<NotchedWire> notched = WireOfSeed(face, s.edgeFeatures, seed);
  if (!notched) return false;
  const std::optional<NotchCircle> circle = CircleOfArcs(*notched, about);
  if (!circle) return false;
  const double r = circle->circle.Radius();
  TopoDS_Compound chain;
  BRep_Builder builder;
  builder.MakeCompound(chain);
  for (const TopoDS_Edge& e : notched->chain) builder.Add(chain, e);
  const NotchSpan span =
      SpanOfNotch(chain, TopExp::FirstVertex(notched->chain.front(), Standard_True), *circle, about);
  // Every other loop keeps clear of the ring the notches lie in.
  const double clearance = 1e-3 * r;
  for (const TopoDS_Wire& wire : notched->others)
    for (const gp_Pnt& p : EdgeSamples(wire))
      if (about.Radius(p) > span.inner - clearance && about.Radius(p) < span.outer + clearance) return false;

  const double step = f.Parameter("Spacing") * (f.OptionsOf<CircularPatternOptions>().flipDirection ? -1 : 1) *
                      (ToDir(axis->direction).Dot(n) > 0 ? 1 : -1);
  const int count = static_cast<int>(std::lround(f.Parameter("Count")));
  const auto order = PlacesApart(count, step, circle->sense, span);
  if (!order) return false;
  const std::optional<NotchedOutline> outline =
      OutlineOfCopies(f.Id(), s, seed, *notched, chain, *circle, about, step, *order);
  if (!outline || !PutOutline(s, face, *outline, notched->others)) return false;
  // The outline's notches are cut in from the circle: a circle a little
  // inside their floor runs through the material, where the section's holes
  // do not reach it (which the solid's check measures, as cuts made later
  // change the holes).
  // Notches cut outward from the circle (an internal gear's) have the
  // material beyond them, where a circle a little past their floor runs.
  const bool outward = !(r - span.inner > kExtentTolerance) && span.outer - r > kExtentTolerance;
  const double clear = outward ? span.outer + (span.outer - r) / 4 : span.inner - (r - span.inner) / 4;
  if (count >= kFewestNotchPlaces && (outward || (r - span.inner > kExtentTolerance && clear > span.inner / 2)))
    s.notchPlaces = NotchPlaces{outline->wire, outline->distinct, gp_Ax1(about.o, n), clear, outward, outline->round,
                                step};
  return true;
}

void Evaluator::Pattern(const Feature& f, Stage& stage) {
  std::vector<const FeatureTool*> seeds;
  std::vector<int> seedIds;
  for (const Entity* e : f.ReferencesOf("seed")) {
    const auto it = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.featureId == e->Id(); });
    if (it != stages_.end() && it->tool) {
      seeds.push_back(&*it->tool);
      seedIds.push_back(it->featureId);
    }
  }
  Body& body = stage.body;
  if (seeds.empty() || body.Empty()) return;
  const std::vector<gp_Trsf> placements = Placements(f);
  if (placements.empty()) return;
  const bool inSection = body.section && !body.section->straightCore && !body.section->core &&
                         KeepsSection(f, *body.section) &&
                         std::all_of(seeds.begin(), seeds.end(), [&](const FeatureTool* t) {
                           return t->cut && !t->sectionFaces.IsNull() && t->twisted == body.section->twist.has_value();
                         });
  if (inSection) {
    if (!body.attached.IsNull()) {
      TopTools_ListOfShape through;
      for (const FeatureTool* seed : seeds)
        for (const gp_Trsf& t : placements) through.Append(Moved(seed->Solid(), t));
      CutAttached(f, body, through);
    }
    if (!cutEveryCopy_ && seeds.size() == 1 && f.Type() == FeatureType::CircularPattern &&
        RepeatNotch(f, *body.section, seedIds.front())) {
      body.solid.Nullify();
      body.faceFeatures.Clear();
      return;
    }
    TopTools_ListOfShape copies;
    for (const FeatureTool* seed : seeds)
      for (const gp_Trsf& t : placements) copies.Append(Moved(seed->sectionFaces, t));
    CutSection(f, body, copies);
    return;
  }
  if (!cutEveryCopy_ && seeds.size() == 1 && f.Type() == FeatureType::CircularPattern) {
    // The kernel failing on the quick way leaves the body untouched, and
    // the copies are cut the ordinary way.
    try {
      if (RepeatSector(f, body, seedIds.front())) return;
    } catch (const Standard_Failure&) {
    }
  }
  if (!cutEveryCopy_ && seeds.size() == 1) {
    const std::vector<Entity*> named = f.ReferencesOf("seed");
    const auto seed = std::find_if(named.begin(), named.end(), [&](const Entity* e) { return e->Id() == seedIds.front(); });
    const auto* sweep = seed != named.end() ? dynamic_cast<const Feature*>(*seed) : nullptr;
    // The kernel failing on the quick way leaves the body untouched, and
    // the seed's cut is made and the copies cut the ordinary way.
    try {
      if (sweep != nullptr && CutApartCopies(f, body, *sweep, placements)) return;
    } catch (const Standard_Failure&) {
    }
  }
  Settle(body);
  for (const bool cut : {true, false}) {
    TopTools_ListOfShape copies;
    for (const FeatureTool* seed : seeds)
      if (seed->cut == cut)
        for (const gp_Trsf& t : placements) copies.Append(Moved(seed->Solid(), t));
    if (copies.IsEmpty()) continue;
    Combine(f, body, cut, copies);
  }
}

}  // namespace rovindel::cad::evaluation
