// The body's solid: which feature made each face, the booleans of the body
// with its tools, and the solid made from a section on first use.
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeShape.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "platform/cad/axis_reach.h"
#include "platform/cad/document.h"
#include "platform/cad/pole_boxes.h"
#include "platform/cad/section_holes.h"
#include "platform/cad/solid_attached_hole.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

ShapeTags TagAll(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind, int feature) {
  ShapeTags tags;
  for (TopExp_Explorer e(shape, kind); e.More(); e.Next()) tags.Bind(e.Current(), feature);
  return tags;
}

// The tags carried through an operation by its history: each sub-shape of
// `kind` in the result takes the tag of the shape it was modified (or, for a
// sweep, generated) from; anything else the operation made is `fresh`'s.
ShapeTags Carried(BRepBuilderAPI_MakeShape& op, const ShapeTags& before, bool generated, TopAbs_ShapeEnum kind,
                  int fresh) {
  ShapeTags images;
  for (ShapeTags::Iterator it(before); it.More(); it.Next()) {
    const TopTools_ListOfShape& made = generated ? op.Generated(it.Key()) : op.Modified(it.Key());
    // Untouched, it is in the result as it was.
    if (made.IsEmpty() && !generated) images.Bind(it.Key(), it.Value());
    for (TopTools_ListIteratorOfListOfShape m(made); m.More(); m.Next()) images.Bind(m.Value(), it.Value());
  }
  ShapeTags after;
  for (TopExp_Explorer e(op.Shape(), kind); e.More(); e.Next()) {
    const int* tag = images.Seek(e.Current());
    after.Bind(e.Current(), tag != nullptr ? *tag : fresh);
  }
  return after;
}

TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Trsf& t) {
  return BRepBuilderAPI_Transform(shape, t, Standard_True).Shape();
}

TopoDS_Shape Translated(const TopoDS_Shape& shape, const gp_Vec& v) {
  gp_Trsf t;
  t.SetTranslation(v);
  return Moved(shape, t);
}

TopoDS_Shape Prism(const TopoDS_Shape& faces, const gp_Dir& normal, double lo, double hi) {
  return BRepPrimAPI_MakePrism(Translated(faces, gp_Vec(normal) * lo), gp_Vec(normal) * (hi - lo)).Shape();
}

namespace {

// Whether the pairs of faces to intersect are worth sharing among threads:
// those of a tool of free-form faces (a lofted tooth space, a worm's
// thread), or many. Handed among threads, the few pairs of a hub and a set
// screw's hole or a keyway, planes and surfaces of revolution, cost half as
// much CPU again, the threads waiting on one another.
bool ManyPairs(const TopoDS_Shape& body, const TopTools_ListOfShape& tools) {
  constexpr int kFewPairs = 100;
  int toolFaces = 0;
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next())
    for (TopExp_Explorer e(t.Value(), TopAbs_FACE); e.More(); e.Next()) {
      switch (BRepAdaptor_Surface(TopoDS::Face(e.Current()), Standard_False).GetType()) {
        case GeomAbs_Plane:
        case GeomAbs_Cylinder:
        case GeomAbs_Cone:
        case GeomAbs_Sphere:
        case GeomAbs_Torus:
          break;
        default:
          return true;
      }
      ++toolFaces;
    }
  int pairs = 0;
  for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next())
    if ((pairs += toolFaces) > kFewPairs) return true;
  return false;
}

}  // namespace

// One boolean of the body with every tool at once; the body's tags are
// carried into the result, and what the tools add is the fresh feature's.
TopoDS_Shape Boolean(const std::string& feature, bool cut, const TopoDS_Shape& body, const TopTools_ListOfShape& tools,
                     std::optional<Tagging> tagging) {
  TopTools_ListOfShape arguments;
  arguments.Append(body);
  auto run = [&](BRepAlgoAPI_BooleanOperation& op) {
    op.SetArguments(arguments);
    op.SetTools(tools);
    op.Build();
    if (!op.IsDone()) FailFeature(feature, cut ? "the cut failed" : "the union failed");
    if (tagging) tagging->tags = Carried(op, tagging->tags, false, tagging->kind, tagging->fresh);
    return op.Shape();
  };
  if (cut) {
    const PolesForBoxes poles(body, tools);
    BRepAlgoAPI_Cut op;
    op.SetUseOBB(Standard_True);
    // The pairs of faces meet independently, side by side: many tools
    // cutting the same faces, or one tool of many curved faces (a worm's
    // thread screwed on piece by piece, a lofted tooth space).
    op.SetRunParallel(ManyPairs(body, tools));
    return run(op);
  }
  BRepAlgoAPI_Fuse op;
  return run(op);
}

TopoDS_Shape Boolean(const Feature& f, bool cut, const TopoDS_Shape& body, const TopTools_ListOfShape& tools,
                     std::optional<Tagging> tagging) {
  return Boolean(f.Name(), cut, body, tools, tagging);
}

void Settle(Body& body) {
  if (!body.pending) return;
  const std::shared_ptr<PendingCut> pending = body.pending;
  if (!pending->made) {
    Body made = pending->before;
    // The kernel failing on the quick way leaves the body as it was, and
    // the boolean cuts it.
    bool quick = false;
    try {
      quick = pending->quick && pending->quick(made);
    } catch (const Standard_Failure&) {
    }
    if (!quick) {
      TopTools_ListOfShape tools;
      tools.Append(pending->tool);
      made.solid = Boolean(pending->featureName, true, made.solid, tools,
                           Tagging{made.faceFeatures.Own(), TopAbs_FACE, pending->featureId});
      if (!HasKind(made.solid, TopAbs_SOLID)) FailFeature(pending->featureName, "nothing of the body is left");
    }
    pending->made = std::move(made);
  }
  body = *pending->made;
}

void Defer(const Feature& f, Body& body, const TopoDS_Shape& tool, std::function<bool(Body&)> quick) {
  auto pending = std::make_shared<PendingCut>();
  pending->before = std::move(body);
  pending->tool = tool;
  pending->featureId = f.Id();
  pending->featureName = f.Name();
  pending->quick = std::move(quick);
  body = Body();
  body.pending = std::move(pending);
}

bool HasKind(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) { return TopExp_Explorer(shape, kind).More(); }

namespace {

// What is attached (a hub) less a set screw's hole, its chamfered mouth
// made directly; each face keeps its feature, the mouthed wall the wall's.
// False, what is attached as it was, where the tool is not such a hole.
bool CutChamferedHoleInAttached(const std::string& feature, int featureId, Body& body, const TopoDS_Shape& tool) {
  ShapeTags tags = body.attachedFeatures;
  const std::optional<ChamferedHole> hole = CutChamferedHole(body.attached, tool, [&](const TopoDS_Shape& below) {
    TopTools_ListOfShape tools;
    tools.Append(below);
    return Boolean(feature, true, body.attached, tools, Tagging{tags, TopAbs_FACE, featureId});
  });
  if (!hole) return false;
  const int* wallTag = body.attachedFeatures.Seek(hole->wall);
  ShapeTags joinedTags;
  for (TopExp_Explorer e(hole->solid, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Shape& face = e.Current();
    const TopoDS_Shape* pieceOf = hole->pieceOf.Seek(face);
    const int* tag = face.IsSame(hole->mouthed)   ? wallTag
                     : face.IsSame(hole->chamfer) ? nullptr
                                                  : tags.Seek(pieceOf != nullptr ? *pieceOf : face);
    joinedTags.Bind(face, tag != nullptr ? *tag : featureId);
  }
  body.attached = hole->solid;
  body.attachedFeatures = joinedTags;
  return true;
}

// What is attached with the tools taken from it or added; nothing attached
// once nothing of it is left.
void CombineAttached(const std::string& feature, int featureId, Body& body, bool cut,
                     const TopTools_ListOfShape& tools) {
  // The kernel failing on the quick way leaves what is attached as it was,
  // and the boolean cuts it.
  try {
    if (cut && tools.Extent() == 1 && CutChamferedHoleInAttached(feature, featureId, body, tools.First())) return;
  } catch (const Standard_Failure&) {
  }
  body.attached = Boolean(feature, cut, body.attached, tools,
                          Tagging{body.attachedFeatures.Own(), TopAbs_FACE, featureId});
  if (!HasKind(body.attached, TopAbs_SOLID)) {
    body.attached.Nullify();
    body.attachedFeatures.Clear();
    body.attachedCuts.clear();
  }
}

// Makes the cuts of what is attached that wait.
void SettleAttached(Body& body) {
  std::vector<Body::AttachedCut> cuts;
  cuts.swap(body.attachedCuts);
  for (const Body::AttachedCut& c : cuts) {
    if (body.attached.IsNull()) return;
    CombineAttached(c.featureName, c.featureId, body, true, c.tools);
  }
}

// The section's solid joined to what is attached beyond its ends, each face
// keeping the feature that made it.
TopoDS_Shape JoinAttached(const Feature& f, const TopoDS_Shape& sectionSolid, Body& body) {
  SettleAttached(body);
  ShapeTags before = body.faceFeatures;
  for (ShapeTags::Iterator it(body.attachedFeatures); it.More(); it.Next()) before.Bind(it.Key(), it.Value());
  TopTools_ListOfShape arguments, tools;
  arguments.Append(sectionSolid);
  tools.Append(body.attached);
  BRepAlgoAPI_Fuse op;
  op.SetArguments(arguments);
  op.SetTools(tools);
  op.Build();
  if (!op.IsDone()) FailFeature(f, "the union failed");
  body.faceFeatures = Carried(op, before, false, TopAbs_FACE, body.section->baseFeature);
  return op.Shape();
}

// The ring joined to what waits attached to it, its cuts made first:
// stitched onto the ring's end faces, or joined near the ring's axis, where
// that can be, else by the boolean.
void JoinAttachedToRing(const Feature& f, Body& body) {
  SettleAttached(body);
  body.solid = body.ring->solid;
  if (body.attached.IsNull()) return;
  TopTools_ListOfShape hub;
  hub.Append(body.attached);
  bool quick = false;
  // The kernel failing on the quick way leaves the ring untouched, and the
  // boolean joins them.
  try {
    quick = StitchAttachedToRing(f, body) || CombineRing(f, body, false, hub, &body.attachedFeatures.Map());
  } catch (const Standard_Failure&) {
  }
  if (!quick) {
    ShapeTags tags = body.faceFeatures;
    for (ShapeTags::Iterator it(body.attachedFeatures); it.More(); it.Next()) tags.Bind(it.Key(), it.Value());
    body.solid = Boolean(f, false, body.solid, hub, Tagging{tags, TopAbs_FACE, f.Id()});
    body.faceFeatures = tags;
  }
  body.attached.Nullify();
  body.attachedFeatures.Clear();
}

}  // namespace

namespace {

bool HasHoles(const TopoDS_Shape& faces) {
  TopExp_Explorer wire(faces, TopAbs_WIRE);
  if (wire.More()) wire.Next();
  return wire.More();
}

// The section's rim less its core's cylinder, with the core: the boolean's
// way, where the two cannot be stitched. `rim` is the solid of the outline
// alone, its faces' features in `tags`.
TopoDS_Shape RimWithCore(const Feature& f, const SectionBody& s, const TopoDS_Shape& rim, ShapeTags& tags) {
  const gp_Dir n = s.plane.Direction();
  gp_Ax1 axis;
  double radius = 0;
  TopoDS_Shape core;
  ShapeTags coreTags;
  if (s.core) {
    axis = s.core->axis;
    radius = s.core->radius;
    core = s.core->solid;
    coreTags = s.core->faceFeatures;
  } else {
    const StraightCore& straight = *s.straightCore;
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(n) * SweepStart(s));
    axis = straight.axis.Transformed(shift);
    radius = straight.radius;
    BRepBuilderAPI_Transform move(straight.face, shift, Standard_True);
    BRepPrimAPI_MakePrism prism(move.Shape(), gp_Vec(n) * (s.hi - s.lo));
    coreTags = Carried(prism, Carried(move, straight.edgeFeatures, false, TopAbs_EDGE, s.baseFeature), true,
                       TopAbs_FACE, s.baseFeature);
    core = prism.Shape();
  }
  const TopoDS_Face disc = BRepBuilderAPI_MakeFace(
      gp_Pln(gp_Ax3(axis.Location(), n)),
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(axis.Location(), n), radius)).Edge()).Wire());
  TopTools_ListOfShape cylinder, withCore;
  cylinder.Append(Prism(disc, n, 0, s.hi - s.lo));
  withCore.Append(core);
  const TopoDS_Shape cut = Boolean(f, true, rim, cylinder, Tagging{tags, TopAbs_FACE, s.baseFeature});
  for (ShapeTags::Iterator it(coreTags); it.More(); it.Next()) tags.Bind(it.Key(), it.Value());
  return Boolean(f, false, cut, withCore, Tagging{tags, TopAbs_FACE, s.baseFeature});
}

}  // namespace

// The solid of a body, made from its section (and joined to what is
// attached) on first use.
const TopoDS_Shape& SolidOf(const Feature& f, Body& body) {
  if (body.solid.IsNull() && !body.section && body.ring && !body.attached.IsNull()) JoinAttachedToRing(f, body);
  if (body.solid.IsNull() && body.section) {
    SettleAttached(body);
    const SectionBody& s = *body.section;
    const bool throughCore =
        !body.attached.IsNull() || s.straightCore || s.core || (s.twist && HasHoles(s.faces));
    const std::optional<OutlineMiddle> middle = throughCore ? MiddleOfOutline(*body.section) : std::nullopt;
    if (middle) {
      gp_Trsf shift;
      shift.SetTranslation(gp_Vec(s.plane.Direction()) * SweepStart(s));
      BRepBuilderAPI_Transform move(s.faces, shift, Standard_True);
      const ShapeTags edges = Carried(move, s.edgeFeatures, false, TopAbs_EDGE, s.baseFeature);
      OutlineMiddle moved = *middle;
      moved.outer = move.ModifiedShape(middle->outer);
      ShapeTags joinedFeatures;
      TopoDS_Shape distinct;
      if (auto joined = JoinThroughCore(f, s, moved, move, edges, body.attached, body.attachedFeatures,
                                        joinedFeatures, &distinct)) {
        body.solid = *joined;
        body.faceFeatures = joinedFeatures;
        if (!distinct.IsNull()) body.distinct = DistinctShapes{body.solid, distinct};
        return body.solid;
      }
    }
    TopoDS_Shape distinct;
    TopoDS_Shape sectionSolid = SectionSolid(f, s, body.faceFeatures.Own(), &distinct);
    if (s.core || s.straightCore) {
      sectionSolid = RimWithCore(f, s, sectionSolid, body.faceFeatures.Own());
      distinct.Nullify();
    }
    body.solid = body.attached.IsNull() ? sectionSolid : JoinAttached(f, sectionSolid, body);
    if (body.attached.IsNull() && !distinct.IsNull()) body.distinct = DistinctShapes{body.solid, distinct};
  }
  return body.solid;
}

Bnd_Box BoxOf(const Feature& f, Body& body) {
  Bnd_Box box;
  if (body.section) {
    BRepBndLib::Add(body.section->faces, box);
    const gp_Vec n(body.section->plane.Direction());
    gp_Trsf lo, hi;
    lo.SetTranslation(n * body.section->lo);
    hi.SetTranslation(n * body.section->hi);
    Bnd_Box result = box.Transformed(lo);
    result.Add(box.Transformed(hi));
    if (!body.attached.IsNull()) BRepBndLib::Add(body.attached, result);
    if (body.section->core) BRepBndLib::Add(body.section->core->solid, result);
    return result;
  }
  if (body.ring && body.ring->solid.IsSame(body.solid)) return BoxOfRing(*body.ring);
  if (body.ring && body.solid.IsNull() && !body.attached.IsNull()) {
    box = BoxOfRing(*body.ring);
    BRepBndLib::Add(body.attached, box);
    return box;
  }
  if (!body.solid.IsNull()) BRepBndLib::Add(SolidOf(f, body), box);
  return box;
}

namespace {

// An axis the solid's curved faces are turned about, taken from the first.
std::optional<gp_Ax1> AxisOfRevolution(const TopoDS_Shape& solid) {
  for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface surface(TopoDS::Face(e.Current()), Standard_False);
    switch (surface.GetType()) {
      case GeomAbs_Cylinder:
        return surface.Cylinder().Axis();
      case GeomAbs_Cone:
        return surface.Cone().Axis();
      case GeomAbs_Torus:
        return surface.Torus().Axis();
      case GeomAbs_SurfaceOfRevolution:
        return surface.AxeOfRevolution();
      default:
        break;
    }
  }
  return std::nullopt;
}

// Whether the box holds every corner of the other.
bool Holds(const Bnd_Box& outer, const Bnd_Box& inner) {
  double a[6], b[6];
  outer.Get(a[0], a[1], a[2], a[3], a[4], a[5]);
  inner.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
  return a[0] <= b[0] && a[1] <= b[1] && a[2] <= b[2] && a[3] >= b[3] && a[4] >= b[4] && a[5] >= b[5];
}

}  // namespace

// Whether a cut of the body by the tool may wait until its body is asked
// for: the body is a solid of revolution a circular pattern of the cut may
// be made from, and the tool surely leaves something of it, as the body
// reaches beyond the tool's box. A corner of the body turned about the
// axis, a quarter turn at a time, lies on the body too: one outside the
// box shows that at once, where the body's own close box weighs its curved
// faces (a worm gear's throat cost more than its tooth space's sweep).
bool Evaluator::MayWait(const Body& body, const TopTools_ListOfShape& tools) {
  if (tools.Extent() != 1 || body.section || body.solid.IsNull() || !body.attached.IsNull() || body.ring ||
      body.repeated)
    return false;
  const std::optional<gp_Ax1> axis = AxisOfRevolution(body.solid);
  if (!axis || !RevolvedAbout(body.solid, *axis)) return false;
  Bnd_Box toolBox, bodyBox;
  BRepBndLib::Add(tools.First(), toolBox);
  for (TopExp_Explorer v(body.solid, TopAbs_VERTEX); v.More(); v.Next())
    for (int quarter = 0; quarter < 4; ++quarter) {
      gp_Trsf turn;
      turn.SetRotation(*axis, quarter * std::numbers::pi / 2);
      if (toolBox.IsOut(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Transformed(turn))) return true;
    }
  BRepBndLib::AddOptimal(body.solid, bodyBox, Standard_False, Standard_False);
  return !Holds(toolBox, bodyBox);
}

// The body with the tools added or taken away, in the solid; a body
// begins as the first tool.
void Evaluator::Combine(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools) {
  if (body.Empty()) {
    body.solid = tools.First();
    body.faceFeatures = TagAll(body.solid, TopAbs_FACE, f.Id());
    return;
  }
  if (cut && MayWait(body, tools)) {
    Defer(f, body, tools.First());
    return;
  }
  if (body.section && !body.plainly) {
    if (!body.section->core && BeyondEnds(*body.section, tools)) {
      Attach(f, body, cut, tools);
      return;
    }
    // The kernel failing on the quick way leaves the body untouched, and
    // the boolean makes it.
    try {
      if (body.afterPattern && CombineCore(f, body, cut, tools)) return;
    } catch (const Standard_Failure&) {
    }
  }
  // The kernel failing on the quick way leaves the body untouched, and the
  // boolean cuts it.
  try {
    if (!body.plainly && (CombineRingAttached(f, body, cut, tools) || CombineRing(f, body, cut, tools))) return;
  } catch (const Standard_Failure&) {
  }
  const TopoDS_Shape solid = SolidOf(f, body);
  body.solid = Boolean(f, cut, solid, tools, Tagging{body.faceFeatures.Own(), TopAbs_FACE, f.Id()});
  body.section.reset();
  body.attached.Nullify();
  body.attachedFeatures.Clear();
  if (!HasKind(body.solid, TopAbs_SOLID)) FailFeature(f, "nothing of the body is left");
}

// Tools beyond the section's ends change only what is attached there.
void Evaluator::Attach(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools) {
  if (!cut) SettleAttached(body);
  if (body.attached.IsNull() && cut) return;
  body.solid.Nullify();
  body.faceFeatures.Clear();
  if (cut) {
    body.attachedCuts.push_back({tools, f.Id(), f.Name()});
    return;
  }
  if (body.attached.IsNull()) {
    TopTools_ListOfShape rest = tools;
    body.attached = rest.First();
    rest.RemoveFirst();
    body.attachedFeatures = TagAll(body.attached, TopAbs_FACE, f.Id());
    if (rest.IsEmpty()) return;
    body.attached = Boolean(f, false, body.attached, rest, Tagging{body.attachedFeatures.Own(), TopAbs_FACE, f.Id()});
    return;
  }
  CombineAttached(f.Name(), f.Id(), body, false, tools);
}

// A cut through the section's whole length goes through what is attached
// beyond its ends as well, before the cuts of it that wait.
void Evaluator::CutAttached(const Feature& f, Body& body, const TopTools_ListOfShape& tools) {
  if (body.attached.IsNull()) return;
  body.solid.Nullify();
  body.faceFeatures.Clear();
  // The kernel failing on the quick way leaves what is attached as it was,
  // and the boolean cuts it.
  try {
    if (tools.Extent() == 1 && body.section &&
        CutThroughAttached(f, body, body.section->plane.Direction(), tools.First()))
      return;
  } catch (const Standard_Failure&) {
  }
  CombineAttached(f.Name(), f.Id(), body, true, tools);
}

void Evaluator::Combine(const Feature& f, Body& body, bool cut, const TopoDS_Shape& tool) {
  TopTools_ListOfShape tools;
  tools.Append(tool);
  Combine(f, body, cut, tools);
}

// A few tools that cut only inside the section's outline, as a bore and
// its keyway do, cut the core inside a circle within the outline, whose
// holes then replace the section's: the toothed outline takes no boolean.
bool Evaluator::CutCore(const Feature& f, SectionBody& s, const TopTools_ListOfShape& tools) {
  constexpr int kFewTools = 8;
  if (tools.Extent() > kFewTools || s.twist) return false;
  TopoDS_Compound all;
  BRep_Builder builder;
  builder.MakeCompound(all);
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) builder.Add(all, t.Value());
  const std::optional<OutlineMiddle> middle = MiddleOfOutline(s);
  if (!middle) return false;
  const std::optional<CoreSplit> split = SplitAtCore(s.faces, s.plane.Direction(), all, *middle);
  if (!split) return false;
  ShapeTags tags = s.edgeFeatures;
  // Outlines apart from each other inside the core's circle, each clear of
  // the section's holes or holding them whole (a keyway's outline round
  // the blank's bore), are what the boolean of the core's face by them
  // would find. The kernel failing on them leaves the boolean to find them.
  std::optional<std::vector<TopoDS_Shape>> inner;
  try {
    inner = HolesOfFaces(tools, split->face, split->holes, f.Id(), tags);
  } catch (const Standard_Failure&) {
    tags = s.edgeFeatures;
  }
  const bool outlinesAsTheyStand = inner.has_value();
  if (!inner) {
    TopoDS_Edge circle;
    const TopoDS_Face core = CoreFace(*split, circle);
    tags.Bind(circle, kCoreCircle);
    const TopoDS_Shape cut = Boolean(f, true, core, tools, Tagging{tags, TopAbs_EDGE, f.Id()});
    TopExp_Explorer faceAt(cut, TopAbs_FACE);
    if (!faceAt.More()) return false;
    const TopoDS_Face cutFace = TopoDS::Face(faceAt.Current());
    faceAt.Next();
    if (faceAt.More()) return false;
    inner = InnerWiresOfCore(cutFace, split->face, split->axis, split->radius);
    if (!inner) return false;
  }
  std::vector<TopoDS_Shape> wires{split->outer};
  wires.insert(wires.end(), inner->begin(), inner->end());
  const TopoDS_Face result = OnSurfaceOf(split->face, wires);
  if (outlinesAsTheyStand) {
    TopTools_ListOfShape holeEdges;
    for (const TopoDS_Shape& hole : *inner)
      for (TopExp_Explorer e(hole, TopAbs_EDGE); e.More(); e.Next()) holeEdges.Append(e.Current());
    BRepLib::BuildPCurveForEdgesOnPlane(holeEdges, result);
  }
  ShapeTags resultTags;
  for (TopExp_Explorer e(result, TopAbs_EDGE); e.More(); e.Next()) {
    const int* tag = tags.Seek(e.Current());
    if (tag == nullptr) tag = s.edgeFeatures.Seek(e.Current());
    resultTags.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
  }
  s.faces = result;
  s.edgeFeatures = resultTags;
  return true;
}

// Tools that stay inside the section's outline, clear of the teeth, and
// neither go through its whole length nor lie beyond its ends (a
// counterbore in the gear's face, a bushing's tapered bore and its tapped
// holes) change only its core: the core is made a solid of its own the
// first time, and the tools are taken from it or added to it there. Nothing
// where they reach the core's circle.
bool Evaluator::CombineCore(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools) {
  SectionBody& s = *body.section;
  TopoDS_Compound all;
  BRep_Builder builder;
  builder.MakeCompound(all);
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) builder.Add(all, t.Value());
  std::optional<SectionCore> core = s.core;
  TopoDS_Shape rim;
  if (!core) {
    const std::optional<OutlineMiddle> middle = MiddleOfOutline(s);
    if (!middle) return false;
    SettleAttached(body);
    TopoDS_Compound within = all;
    if (!body.attached.IsNull()) {
      within = TopoDS_Compound();
      builder.MakeCompound(within);
      builder.Add(within, all);
      builder.Add(within, body.attached);
    }
    core = CoreOfSection(s, *middle, within, body.attached, body.attachedFeatures, rim);
    if (!core) return false;
  }
  if (!(ReachOf(all, core->axis) < core->radius)) return false;
  core->solid = Boolean(f, cut, core->solid, tools, Tagging{core->faceFeatures, TopAbs_FACE, f.Id()});
  if (!OnlySolid(core->solid)) return false;
  if (!s.core) {
    s.faces = rim;
    ShapeTags rimEdges;
    for (TopExp_Explorer e(rim, TopAbs_EDGE); e.More(); e.Next()) {
      const int* tag = s.edgeFeatures.Seek(e.Current());
      rimEdges.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
    }
    s.edgeFeatures = rimEdges;
    s.straightCore.reset();
    body.attached.Nullify();
    body.attachedFeatures.Clear();
  }
  s.core = std::move(core);
  body.solid.Nullify();
  body.faceFeatures.Clear();
  return true;
}

// A few tools through the whole length of a twisted section that stay inside
// its outline, as a bore and its keyway do, run straight along the axis, not
// round it: they cut the section's straight core, split off the first time
// along a circle between them (and what is attached beyond the ends) and the
// outline, with the section's holes, which must be circles about the axis
// that a helix turns into themselves.
bool Evaluator::CutStraightCore(const Feature& f, SectionBody& s, const TopTools_ListOfShape& tools,
                                const TopoDS_Shape& attached) {
  constexpr int kFewTools = 8;
  if (tools.Extent() > kFewTools || !s.twist) return false;
  TopoDS_Compound all, within;
  BRep_Builder builder;
  builder.MakeCompound(all);
  builder.MakeCompound(within);
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) {
    builder.Add(all, t.Value());
    builder.Add(within, t.Value());
  }
  if (!attached.IsNull()) builder.Add(within, attached);
  std::optional<StraightCore> core = s.straightCore;
  ShapeTags tags = core ? core->edgeFeatures : s.edgeFeatures;
  TopoDS_Shape rim = s.faces;
  if (!core) {
    const std::optional<OutlineMiddle> middle = MiddleOfOutline(s);
    if (!middle) return false;
    const std::optional<CoreSplit> split = SplitAtCore(s.faces, s.plane.Direction(), within, *middle);
    if (!split) return false;
    if (!HolesTurnIntoThemselves(split->face, split->outer, s.twist->frame.Axis())) return false;
    TopoDS_Edge circle;
    core = StraightCore{CoreFace(*split, circle), split->axis, split->radius, {}};
    tags.Bind(circle, kCoreCircle);
    rim = OnSurfaceOf(split->face, {split->outer});
  } else {
    const std::optional<double> reach = EdgesFarthestFromAxis(within, core->axis);
    if (!reach || !(*reach < core->radius)) return false;
  }
  const TopoDS_Shape cut = Boolean(f, true, core->face, tools, Tagging{tags, TopAbs_EDGE, f.Id()});
  TopExp_Explorer faceAt(cut, TopAbs_FACE);
  if (!faceAt.More()) return false;
  core->face = faceAt.Current();
  faceAt.Next();
  if (faceAt.More()) return false;
  auto tagsOf = [&](const TopoDS_Shape& shape) {
    ShapeTags of;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
      const int* tag = tags.Seek(e.Current());
      if (tag == nullptr) tag = s.edgeFeatures.Seek(e.Current());
      of.Bind(e.Current(), tag != nullptr ? *tag : s.baseFeature);
    }
    return of;
  };
  core->edgeFeatures = tagsOf(core->face);
  if (!s.straightCore) s.edgeFeatures = tagsOf(rim);
  s.faces = rim;
  s.straightCore = std::move(core);
  return true;
}

void Evaluator::CutSection(const Feature& f, Body& body, const TopTools_ListOfShape& tools) {
  if (CutCore(f, *body.section, tools)) {
    body.solid.Nullify();
    body.faceFeatures.Clear();
    return;
  }
  body.section->faces = Boolean(f, true, body.section->faces, tools,
                                Tagging{body.section->edgeFeatures, TopAbs_EDGE, f.Id()});
  body.solid.Nullify();
  body.faceFeatures.Clear();
  if (!HasKind(body.section->faces, TopAbs_FACE)) FailFeature(f, "nothing of the body is left");
}

void Evaluator::CutSection(const Feature& f, Body& body, const TopoDS_Shape& tool) {
  TopTools_ListOfShape tools;
  tools.Append(tool);
  CutSection(f, body, tools);
}

}  // namespace rovindel::cad::evaluation
