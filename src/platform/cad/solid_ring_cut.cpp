// A cut or a join near the axis of a ring of places (a bore, its keyway, a
// hole in the web, a hub and its set screw's hole), made on the few faces
// of the ring it meets instead of all of them.
#include <BOPAlgo_Builder.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IntTools_Context.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/cad/axis_reach.h"
#include "platform/cad/faces_split.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// How much a box is grown past the shape it bounds (mm): a shape's edges
// lie within their tolerance of its surfaces, not on them.
constexpr double kBoxMargin = 1e-3;
// How near a point must lie to a solid's boundary to be on it (mm).
constexpr double kOnBoundary = 1e-7;

}  // namespace

std::optional<TopoDS_Solid> OnlySolid(const TopoDS_Shape& shape) {
  TopExp_Explorer at(shape, TopAbs_SOLID);
  if (!at.More()) return std::nullopt;
  const TopoDS_Solid solid = TopoDS::Solid(at.Current());
  at.Next();
  if (at.More()) return std::nullopt;
  return solid;
}

// Where a face lies against a solid, by a point inside the face.
std::optional<TopAbs_State> StateOf(const TopoDS_Face& face, const TopoDS_Solid& solid,
                                    const Handle(IntTools_Context)& context) {
  gp_Pnt p;
  gp_Pnt2d uv;
  if (BOPTools_AlgoTools3D::PointInFace(face, p, uv, context) != 0) return std::nullopt;
  BRepClass3d_SolidClassifier& classifier = context->SolidClassifier(solid);
  classifier.Perform(p, kOnBoundary);
  const TopAbs_State state = classifier.State();
  if (state != TopAbs_IN && state != TopAbs_OUT && state != TopAbs_ON) return std::nullopt;
  return state;
}

// The pieces a face was split into, each turned the way the face was.
std::optional<std::vector<TopoDS_Shape>> PiecesOf(const TopoDS_Shape& face, const BOPAlgo_Builder& split,
                                                  const Handle(IntTools_Context)& context) {
  const TopTools_ListOfShape* images = split.Images().Seek(face);
  if (images == nullptr) return std::vector<TopoDS_Shape>{face};
  std::vector<TopoDS_Shape> pieces;
  for (TopTools_ListIteratorOfListOfShape i(*images); i.More(); i.Next()) {
    Standard_Integer error = 0;
    const TopoDS_Shape piece = i.Value().Oriented(face.Orientation());
    const bool reverse = BOPTools_AlgoTools::IsSplitToReverse(piece, face, context, &error);
    if (error != 0) return std::nullopt;
    pieces.push_back(reverse ? piece.Reversed() : piece);
  }
  return pieces;
}

namespace {

// The part within `clear` of the axis of the solid a whole turn of
// `profile` about it makes: the profile cut to that reach in its own plane
// and turned. Nothing where the profile is not one face on a plane through
// the axis, or the kernel does not make one solid of it.
std::optional<TopoDS_Solid> TurnedWithin(const TopoDS_Shape& profile, const gp_Ax1& axis, double clear) {
  TopExp_Explorer at(profile, TopAbs_FACE);
  if (!at.More()) return std::nullopt;
  const TopoDS_Face face = TopoDS::Face(at.Current());
  at.Next();
  if (at.More()) return std::nullopt;
  const BRepAdaptor_Surface surface(face, Standard_False);
  if (surface.GetType() != GeomAbs_Plane) return std::nullopt;
  const gp_Pln plane = surface.Plane();
  if (!plane.Axis().Direction().IsNormal(axis.Direction(), 1e-9) ||
      plane.Distance(axis.Location()) > kExtentTolerance)
    return std::nullopt;
  // Across the plane from the axis towards the profile, and along the axis
  // past its ends.
  const gp_Dir along = axis.Direction();
  const gp_Dir across = plane.Axis().Direction().Crossed(along);
  double x0, y0, z0, x1, y1, z1;
  LooseBox(face).Get(x0, y0, z0, x1, y1, z1);
  double lo = 0, hi = 0, side = 0;
  bool first = true;
  for (const double x : {x0, x1})
    for (const double y : {y0, y1})
      for (const double z : {z0, z1}) {
        const gp_Vec v(axis.Location(), gp_Pnt(x, y, z));
        const double t = v.Dot(gp_Vec(along));
        lo = first ? t : std::min(lo, t);
        hi = first ? t : std::max(hi, t);
        side += v.Dot(gp_Vec(across));
        first = false;
      }
  const gp_Vec out = gp_Vec(across) * (side < 0 ? -clear : clear);
  const double margin = 1 + hi - lo;
  const gp_Pnt a = axis.Location().Translated(gp_Vec(along) * (lo - margin));
  const gp_Pnt b = axis.Location().Translated(gp_Vec(along) * (hi + margin));
  BRepBuilderAPI_MakePolygon outline(a, b, b.Translated(out), a.Translated(out), Standard_True);
  if (!outline.IsDone()) return std::nullopt;
  BRepBuilderAPI_MakeFace reach(plane, outline.Wire(), Standard_True);
  if (!reach.IsDone()) return std::nullopt;
  BRepAlgoAPI_Common within(face, reach.Face());
  if (!within.IsDone() || !HasKind(within.Shape(), TopAbs_FACE)) return std::nullopt;
  BRepPrimAPI_MakeRevol turn(within.Shape(), axis, 2 * std::numbers::pi);
  if (!turn.IsDone()) return std::nullopt;
  const std::optional<TopoDS_Solid> solid = OnlySolid(turn.Shape());
  if (!solid) return std::nullopt;
  return TopoDS::Solid(Outward(*solid));
}

}  // namespace

std::function<TopoDS_Shape()> CoreOf(TopoDS_Shape turned, gp_Ax1 axis, double clear) {
  return [turned = std::move(turned), axis, clear] {
    const std::optional<TopoDS_Solid> core = TurnedWithin(turned, axis, clear);
    return core ? TopoDS_Shape(*core) : TopoDS_Shape();
  };
}

Bnd_Box LooseBox(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box, Standard_False);
  box.Enlarge(kBoxMargin);
  return box;
}

// Bounded from each face's edges and surface where that can be (a hub's
// round at its foot is a torus about the axis), from a box round the face
// elsewhere, which round a curve about the axis reaches far past it.
double ReachOf(const TopoDS_Shape& solid, const gp_Ax1& axis) {
  double reach = 0;
  for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    const std::optional<double> bound = FarthestFromAxis(face, axis);
    reach = std::max(reach, bound ? *bound : RadialSpanOf(LooseBox(face), gp_Ax3(axis.Location(), axis.Direction())).farthest);
  }
  return reach;
}

RadialSpan RadialSpanOf(const Bnd_Box& box, const gp_Ax3& frame) {
  gp_Trsf into;
  into.SetTransformation(frame);
  double x0, y0, z0, x1, y1, z1;
  box.Transformed(into).Get(x0, y0, z0, x1, y1, z1);
  auto nearest = [](double lo, double hi) { return lo > 0 ? lo : hi < 0 ? -hi : 0.0; };
  return {std::hypot(nearest(x0, x1), nearest(y0, y1)),
          std::hypot(std::max(std::abs(x0), std::abs(x1)), std::max(std::abs(y0), std::abs(y1)))};
}

// Measuring thousands of faces for the extent of a cut through all costs as
// much as the cut near the axis.
Bnd_Box BoxOfRing(const RingOfPlaces& ring) {
  Bnd_Box box;
  for (const auto& [face, faceBox] : ring.faces) box.Add(faceBox);
  return box;
}

namespace {

// The tools of a cut near a ring's axis, each one solid or more, with the
// box round them all and how far from the axis they reach; nothing where a
// tool holds no solid or they reach the ring's places.
struct ToolsNearAxis {
  std::vector<TopoDS_Solid> solids;
  Bnd_Box box;
  double reach = 0;
};

std::optional<ToolsNearAxis> ToolsWithinRing(const TopTools_ListOfShape& tools, const RingOfPlaces& ring) {
  ToolsNearAxis near;
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next()) {
    near.box.Add(LooseBox(t.Value()));
    const std::size_t before = near.solids.size();
    for (TopExp_Explorer s(t.Value(), TopAbs_SOLID); s.More(); s.Next()) near.solids.push_back(TopoDS::Solid(s.Current()));
    if (near.solids.size() == before) return std::nullopt;
  }
  for (const TopoDS_Solid& tool : near.solids) {
    near.reach = std::max(near.reach, ReachOf(tool, ring.axis));
    if (!(near.reach < ring.clear)) return std::nullopt;
  }
  return near;
}

// What the tools take is found from the body within the ring's clear
// reach of the axis, where it is the ring's.
std::optional<TopoDS_Solid> CoreOfRing(const RingOfPlaces& ring) {
  if (ring.left) return OnlySolid(ring.left->Shape());
  if (!ring.turned.IsNull())
    if (const TopoDS_Shape made = ring.coreAhead->Take(CoreOf(ring.turned, ring.axis, ring.clear)); !made.IsNull())
      return TopoDS::Solid(made);
  return OnlySolid(ring.core);
}

// The ring's `k`th face and its box, taken from the ring's first on, the
// pieces of the cut before leading.
const std::pair<TopoDS_Shape, Bnd_Box>& RingFace(const RingOfPlaces& ring, std::size_t k) {
  const std::size_t at = ring.first + k;
  return ring.faces[at < ring.faces.size() ? at : at - ring.faces.size()];
}

// The ring's faces a cut meets. The ring keeps each face's sector's box
// turned into its place, which a turn between the frame's axes grows past
// the face: a face that seems to meet is measured again in its place, the
// few hundred side by side.
struct RingFacesMet {
  std::vector<std::size_t> seeming;
  std::vector<Bnd_Box> inPlace;
  std::vector<char> metAt;
  std::vector<TopoDS_Shape> met;
  TopoDS_Compound faces;
};

RingFacesMet FacesMet(const RingOfPlaces& ring, const std::function<bool(const Bnd_Box&)>& meets) {
  RingFacesMet m;
  BRep_Builder builder;
  builder.MakeCompound(m.faces);
  for (std::size_t k = 0; k < ring.faces.size(); ++k)
    if (meets(RingFace(ring, k).second)) m.seeming.push_back(k);
  m.inPlace.resize(m.seeming.size());
  OSD_Parallel::For(0, static_cast<int>(m.seeming.size()),
                    [&](int i) { m.inPlace[i] = LooseBox(RingFace(ring, m.seeming[i]).first); });
  m.metAt.resize(m.seeming.size());
  for (std::size_t s = 0; s < m.seeming.size(); ++s) {
    if (!meets(m.inPlace[s])) continue;
    m.metAt[s] = true;
    const TopoDS_Shape& face = RingFace(ring, m.seeming[s]).first;
    m.met.push_back(face);
    builder.Add(m.faces, face);
  }
  return m;
}

// The ring's faces the cut keeps, listed with their boxes and put into the
// shell; whether the body's tags hold every one.
void KeepFacesNotMet(const RingOfPlaces& ring, const RingFacesMet& m, const SharedTags& tags,
                     std::vector<std::pair<TopoDS_Shape, Bnd_Box>>& kept, TopoDS_Shell& shell, bool& keptTagged) {
  // Room for the ring's thousands of faces at once, and for the pieces
  // after them: growing the list copies every face held so far.
  kept.reserve(ring.faces.size() + 4 * m.met.size());
  for (std::size_t k = 0, s = 0; k < ring.faces.size(); ++k) {
    const auto& [face, box] = RingFace(ring, k);
    if (s == m.seeming.size() || m.seeming[s] != k) {
      kept.emplace_back(face, box);
    } else if (!m.metAt[s]) {
      kept.emplace_back(face, m.inPlace[s]);
    }
    if (s < m.seeming.size() && m.seeming[s] == k) ++s;
  }
  const BRep_Builder adding;
  for (const auto& [face, box] : kept) {
    adding.Add(shell, face);
    keptTagged = keptTagged && tags.IsBound(face);
  }
}

// The tools' pieces, each facing out of its tool, and which tool each is
// of: a piece of the ring's face on a tool's surface is the tool's too.
// Nothing where a face's pieces are not told or two tools share a piece.
struct ToolPieces {
  std::vector<std::vector<TopoDS_Shape>> of;
  std::vector<std::vector<int>> features;
  NCollection_DataMap<TopoDS_Shape, std::pair<std::size_t, TopoDS_Shape>, TopTools_ShapeMapHasher> onTool;
};

std::optional<ToolPieces> PiecesOfTools(int feature, const std::vector<TopoDS_Solid>& tools,
                                        const ShapeTags* toolFeatures, const BOPAlgo_Builder& split,
                                        const Handle(IntTools_Context)& context) {
  ToolPieces found;
  found.of.resize(tools.size());
  found.features.resize(tools.size());
  for (std::size_t k = 0; k < tools.size(); ++k)
    for (TopExp_Explorer e(tools[k], TopAbs_FACE); e.More(); e.Next()) {
      const std::optional<std::vector<TopoDS_Shape>> pieces = PiecesOf(e.Current(), split, context);
      if (!pieces) return std::nullopt;
      const int* tag = toolFeatures != nullptr ? toolFeatures->Seek(e.Current()) : nullptr;
      for (const TopoDS_Shape& piece : *pieces) {
        if (found.onTool.IsBound(piece)) return std::nullopt;
        found.onTool.Bind(piece, {k, piece});
        found.of[k].push_back(piece);
        found.features[k].push_back(tag != nullptr ? *tag : feature);
      }
    }
  return found;
}

// Whether a piece lies inside any tool but `own`; nothing when it lies on
// one's surface.
std::optional<bool> InTools(const TopoDS_Shape& piece, std::optional<std::size_t> own,
                            const std::vector<TopoDS_Solid>& tools, const Handle(IntTools_Context)& context) {
  for (std::size_t k = 0; k < tools.size(); ++k) {
    if (own == k) continue;
    const std::optional<TopAbs_State> state = StateOf(TopoDS::Face(piece), tools[k], context);
    if (!state || *state == TopAbs_ON) return std::nullopt;
    if (*state == TopAbs_IN) return true;
  }
  return false;
}

// The faces a cut near the ring's axis makes, with their features.
struct RingCutFaces {
  std::vector<TopoDS_Shape> made;
  std::vector<int> tags;
  TopTools_MapOfShape ringPieces;
};

// The ring's pieces outside every tool, and those on a tool's surface with
// the body's material on the other side. Nothing where a piece is met twice
// or its side is not told.
bool KeepRingPieces(int feature, bool cut, const std::vector<TopoDS_Shape>& met, const SharedTags& faceFeatures,
                    const std::vector<TopoDS_Solid>& tools, const ToolPieces& toolPieces,
                    const BOPAlgo_Builder& split, const Handle(IntTools_Context)& context, RingCutFaces& made) {
  struct RingPiece {
    TopoDS_Shape piece;
    int tag;
    std::optional<std::size_t> own;
  };
  std::vector<RingPiece> pieces;
  for (const TopoDS_Shape& face : met) {
    const std::optional<std::vector<TopoDS_Shape>> of = PiecesOf(face, split, context);
    if (!of) return false;
    const int* tag = faceFeatures.Seek(face);
    for (const TopoDS_Shape& piece : *of) {
      if (!made.ringPieces.Add(piece)) return false;
      // A piece on a tool's surface is kept where the body's material and
      // what is left of it lie on the same side: against the tool's, which
      // a cut takes away; along it, where a join's face lies on the body's.
      std::optional<std::size_t> own;
      if (const auto* shared = toolPieces.onTool.Seek(piece)) {
        if ((shared->second.Orientation() == piece.Orientation()) == cut) continue;
        own = shared->first;
      }
      pieces.push_back({piece, tag != nullptr ? *tag : feature, own});
    }
  }
  // Pieces joined along an edge that lies on no tool lie on the same side
  // of every tool: one of each run of them is classified for all, where
  // each of the dozens a keyway takes from the bore and the faces round it
  // cost as much as the rest of the keeping.
  TopTools_MapOfShape toolEdges;
  for (const std::vector<TopoDS_Shape>& of : toolPieces.of)
    for (const TopoDS_Shape& piece : of)
      for (TopExp_Explorer e(piece, TopAbs_EDGE); e.More(); e.Next()) toolEdges.Add(e.Current());
  std::vector<std::size_t> run(pieces.size());
  for (std::size_t i = 0; i < run.size(); ++i) run[i] = i;
  auto first = [&](std::size_t i) {
    while (run[i] != i) i = run[i] = run[run[i]];
    return i;
  };
  NCollection_DataMap<TopoDS_Shape, std::size_t, TopTools_ShapeMapHasher> sharedBy;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].own) continue;
    for (TopExp_Explorer e(pieces[i].piece, TopAbs_EDGE); e.More(); e.Next()) {
      if (toolEdges.Contains(e.Current())) continue;
      if (const std::size_t* other = sharedBy.Seek(e.Current())) run[first(i)] = first(*other);
      else sharedBy.Bind(e.Current(), i);
    }
  }
  std::vector<std::optional<bool>> insideRun(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::optional<bool> inside;
    if (pieces[i].own) {
      inside = InTools(pieces[i].piece, pieces[i].own, tools, context);
    } else {
      std::optional<bool>& known = insideRun[first(i)];
      if (!known) known = InTools(pieces[i].piece, std::nullopt, tools, context);
      inside = known;
    }
    if (!inside) return false;
    if (*inside) continue;
    made.made.push_back(pieces[i].piece);
    made.tags.push_back(pieces[i].tag);
  }
  return true;
}

// The tools' pieces inside the body (outside it for a join) and no other
// tool, turned to face out of what is left. Nothing where a side is not
// told.
bool KeepToolPieces(bool cut, const TopoDS_Solid& core, const std::vector<TopoDS_Solid>& tools,
                    const ToolPieces& toolPieces, const Handle(IntTools_Context)& context, RingCutFaces& made) {
  for (std::size_t k = 0; k < tools.size(); ++k)
    for (std::size_t p = 0; p < toolPieces.of[k].size(); ++p) {
      const TopoDS_Shape& piece = toolPieces.of[k][p];
      if (made.ringPieces.Contains(piece)) continue;
      // A piece of a cut on the body's surface that no face of the ring
      // shares lies where the body keeps its face: the material is on the
      // other side. A join's there is left to the boolean.
      const std::optional<TopAbs_State> state = StateOf(TopoDS::Face(piece), core, context);
      if (!state || (!cut && *state == TopAbs_ON)) return false;
      if (*state != (cut ? TopAbs_IN : TopAbs_OUT)) continue;
      const std::optional<bool> inside = InTools(piece, k, tools, context);
      if (!inside) return false;
      if (*inside) continue;
      made.made.push_back(cut ? piece.Reversed() : piece);
      made.tags.push_back(toolPieces.features[k][p]);
    }
  return true;
}

// The body the cut leaves: the faces kept and then the pieces made, in the
// shell and in the ring's list, the check taking the pieces and what the
// ring checked but the faces met. Where the body's tags are those of the
// ring's faces and no others (`tagsInPlace`), as the ring and every cut of
// it leave them, the faces met give way to the pieces made in place: a new
// map of thousands of faces would hash every one again, and freeing the old
// one visit every one again.
void PutCutRing(int feature, bool cut, Body& body, std::vector<std::pair<TopoDS_Shape, Bnd_Box>>& kept,
                TopoDS_Shell& shell, const RingCutFaces& pieces, const std::vector<Bnd_Box>& madeBoxes,
                const std::vector<TopoDS_Shape>& met, bool tagsInPlace, std::shared_ptr<BRepAlgoAPI_Common> takes) {
  const RingOfPlaces& ring = *body.ring;
  const std::vector<TopoDS_Shape>& made = pieces.made;
  const std::vector<int>& madeTags = pieces.tags;
  ShapeTags tags;
  if (!tagsInPlace) {
    tags.ReSize(static_cast<int>(kept.size() + made.size()));
    for (const auto& [face, box] : kept) {
      const int* tag = body.faceFeatures.Seek(face);
      tags.Bind(face, tag != nullptr ? *tag : feature);
    }
  }
  auto next = std::make_shared<RingOfPlaces>();
  // Moved, not copied: a copy of each of thousands of faces touches its
  // shape's and its place's counts, and so does freeing it.
  next->faces = std::move(kept);
  next->first = next->faces.size();
  BRep_Builder builder;
  TopoDS_Compound checked;
  builder.MakeCompound(checked);
  for (std::size_t k = 0; k < made.size(); ++k) {
    builder.Add(shell, made[k]);
    builder.Add(checked, made[k]);
    if (!tagsInPlace) tags.Bind(made[k], madeTags[k]);
    next->faces.emplace_back(made[k], madeBoxes[k]);
  }
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);

  const TopTools_MapOfShape metSet = [&] {
    TopTools_MapOfShape m;
    for (const TopoDS_Shape& face : met) m.Add(face);
    return m;
  }();
  for (TopExp_Explorer e(ring.checked, TopAbs_FACE); e.More(); e.Next())
    if (!metSet.Contains(e.Current())) builder.Add(checked, e.Current());
  next->solid = solid;
  next->checked = checked;
  next->axis = ring.axis;
  next->left = std::make_shared<CoreLeft>(std::move(takes), cut);
  next->clear = ring.clear;
  body.solid = solid;
  if (tagsInPlace) {
    for (const TopoDS_Shape& face : met) body.faceFeatures.UnBind(face);
    for (std::size_t k = 0; k < made.size(); ++k) body.faceFeatures.Bind(made[k], madeTags[k]);
  } else {
    body.faceFeatures.Exchange(tags);
  }
  body.ring = std::move(next);
}

}  // namespace

RingPieces::RingPieces(const std::vector<TopoDS_Shape>& made) {
  for (const TopoDS_Shape& face : made) {
    pairing.Add(face);
    boxes.push_back(LooseBox(face));
    box.Add(boxes.back());
  }
}

void RingPieces::Beside(const TopoDS_Shape& face, const Bnd_Box& faceBox) {
  if (!faceBox.IsOut(box) &&
      std::any_of(boxes.begin(), boxes.end(), [&](const Bnd_Box& piece) { return !faceBox.IsOut(piece); }))
    pairing.Add(face, false);
}

// Tools that stay nearer the ring's axis than its places were cut meet only
// the faces of the body the places were cut from, and of those only the few
// near what they take from it or add to it: those faces are split by the
// tools, and each piece kept or not as it lies outside the tools or, for
// the tools' pieces, inside that body for a cut (turned to face out of what
// is left) and outside it for a join (a hub standing on the body's face).
// The rest of the ring's faces stay as they are, and the ring's check keeps
// to what changed and the places every other copies. Nothing when the tools
// reach farther, or when a piece lies on another's surface where the pieces
// do not tell which way the material is, or the pieces do not close the
// shell: the boolean of the whole solid is made then.
bool CombineRing(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools,
                 const ShapeTags* toolFeatures) {
  if (!body.ring || !body.ring->solid.IsSame(body.solid)) return false;
  const RingOfPlaces& ring = *body.ring;
  const std::optional<ToolsNearAxis> near = ToolsWithinRing(tools, ring);
  if (!near) return false;
  const std::vector<TopoDS_Solid>& toolSolids = near->solids;
  const std::optional<TopoDS_Solid> core = CoreOfRing(ring);
  if (!core) return false;

  // A face of the ring that meets none of what the tools take from the body
  // meets no tool but where the two only touch, along a face the body keeps
  // (a bore cut again to the size it has): it stays as it is unless an
  // edge of a tool lies on it, which divides it as the boolean would.
  TopTools_ListOfShape coreArgument, toolList;
  coreArgument.Append(*core);
  for (const TopoDS_Solid& tool : toolSolids) toolList.Append(tool);
  const auto takes = std::make_shared<BRepAlgoAPI_Common>();
  BRepAlgoAPI_Common& taken = *takes;
  taken.SetArguments(coreArgument);
  taken.SetTools(toolList);
  // The core and the tools are made facing outward, so the kernel's search
  // for an inverted solid finds none.
  taken.SetCheckInverted(Standard_False);
  // The tools' faces meet the bore's and the body's ends side by side.
  taken.SetRunParallel(Standard_True);
  taken.Build();
  if (!taken.IsDone()) return false;
  const bool takesAny = HasKind(taken.Shape(), TopAbs_SOLID);
  const Bnd_Box takenBox = takesAny ? LooseBox(taken.Shape()) : Bnd_Box();
  std::vector<Bnd_Box> edgeBoxes;
  for (const TopoDS_Solid& tool : toolSolids)
    for (TopExp_Explorer e(tool, TopAbs_EDGE); e.More(); e.Next()) edgeBoxes.push_back(LooseBox(e.Current()));
  // A box round a tool's circle about the axis holds faces far beyond the
  // tool's reach from the axis, out to the teeth: a face that keeps beyond
  // that reach meets no tool.
  const gp_Ax3 axisFrame(ring.axis.Location(), ring.axis.Direction());
  const RingFacesMet metFaces = FacesMet(ring, [&](const Bnd_Box& box) {
    if (box.IsOut(near->box) || RadialSpanOf(box, axisFrame).nearest > near->reach) return false;
    if (takesAny && !box.IsOut(takenBox)) return true;
    return std::any_of(edgeBoxes.begin(), edgeBoxes.end(), [&](const Bnd_Box& edge) { return !box.IsOut(edge); });
  });
  const std::vector<TopoDS_Shape>& met = metFaces.met;
  // A join meeting nothing of the body would leave two solids.
  if (met.empty()) return cut && !takesAny;
  bool tagsInPlace = body.faceFeatures.Extent() == static_cast<int>(ring.faces.size());
  for (const TopoDS_Shape& face : met) tagsInPlace = tagsInPlace && body.faceFeatures.IsBound(face);
  // The thousands of faces the cut keeps are listed, and put into the new
  // shell, on a thread of their own while the few met are split: listing
  // and adding them cost a tenth of the cut, and the split leaves cores
  // waiting for most of its time. It reads only the ring and the tags, and
  // changes no shape the split reads.
  std::vector<std::pair<TopoDS_Shape, Bnd_Box>> kept;
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  bool keptTagged = true;
  // Whatever way the cut ends, the future waits for the thread before what
  // it reads goes.
  std::future<void> keeping = std::async(std::launch::async, [&] {
    KeepFacesNotMet(ring, metFaces, body.faceFeatures, kept, shell, keptTagged);
  });

  FacesSplit split;
  split.AddArgument(metFaces.faces);
  // The tools' shells rather than their solids: only faces are asked of the
  // split, and the solids it would make of the pieces cost a third of it.
  for (const TopoDS_Solid& tool : toolSolids)
    for (TopoDS_Iterator toolShell(tool); toolShell.More(); toolShell.Next()) split.AddArgument(toolShell.Value());
  split.SetRunParallel(Standard_True);
  split.Perform();
  if (split.HasErrors()) return false;
  const Handle(IntTools_Context) context = split.Context();
  const std::optional<ToolPieces> toolPieces = PiecesOfTools(f.Id(), toolSolids, toolFeatures, split, context);
  if (!toolPieces) return false;
  RingCutFaces pieces;
  if (!KeepRingPieces(f.Id(), cut, met, body.faceFeatures, toolSolids, *toolPieces, split, context, pieces) ||
      !KeepToolPieces(cut, *core, toolSolids, *toolPieces, context, pieces))
    return false;
  RingPieces made(pieces.made);
  keeping.get();
  for (const auto& [face, box] : kept) made.Beside(face, box);
  if (!made.pairing.PairedOff()) return false;

  // Where the body's tags are those of the ring's faces and no others, the
  // pieces made take the places of the faces met in them.
  PutCutRing(f.Id(), cut, body, kept, shell, pieces, made.boxes, met, tagsInPlace && keptTagged, takes);
  return true;
}

// A hub joined near a ring's axis waits beside the ring, as one attached to
// a section does, and is joined to it once, when the solid is asked for:
// each later cut is made on the ring, near its axis, and on the hub alone
// (a bore and its keyway along the hub's bore with no boolean, a set
// screw's hole when the hub's shape is needed), as cutting the joined part
// is cutting each of the two. Cut with the hub on, the ring's faces round
// the hub's foot are split again by every tool that nears it, and the core
// the ring keeps holds the hub, whose intersections each tool then finds
// twice. False, the body as it was, where the ring does not take the cut
// near its axis.
bool Evaluator::CombineRingAttached(const Feature& f, Body& body, bool cut, const TopTools_ListOfShape& tools) {
  if (!body.ring || body.section) return false;
  const bool waiting = !body.attached.IsNull();
  if (waiting ? !body.solid.IsNull() : !body.ring->solid.IsSame(body.solid)) return false;
  if (!cut) {
    if (waiting || tools.Extent() != 1 || !ToolsWithinRing(tools, *body.ring)) return false;
    body.attached = tools.First();
    body.attachedFeatures = TagAll(body.attached, TopAbs_FACE, f.Id());
    body.solid.Nullify();
    return true;
  }
  if (!waiting) return false;
  Body next = body;
  next.solid = next.ring->solid;
  if (!CombineRing(f, next, true, tools)) return false;
  next.solid.Nullify();
  bool through = false;
  // The kernel failing on the quick way leaves the hub as it was, and its
  // cut waits for the boolean.
  try {
    through = tools.Extent() == 1 && CutThroughAttached(f, next, next.ring->axis.Direction(), tools.First());
  } catch (const Standard_Failure&) {
  }
  if (!through) next.attachedCuts.push_back({tools, f.Id(), f.Name()});
  body = std::move(next);
  return true;
}

}  // namespace rovindel::cad::evaluation

namespace rovindel::cad {

void CoreAhead::Begin(std::function<TopoDS_Shape()> make) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!begun_) begun_ = std::async(std::launch::async, std::move(make));
}

TopoDS_Shape CoreAhead::Take(const std::function<TopoDS_Shape()>& make) {
  std::optional<std::future<TopoDS_Shape>> begun;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    begun.swap(begun_);
  }
  return begun ? begun->get() : make();
}

const TopoDS_Shape& CoreLeft::Shape() {
  std::call_once(made_, [&] {
    auto make = [&](BRepAlgoAPI_BooleanOperation&& left) {
      left.SetArguments(taken_->Arguments());
      left.SetTools(taken_->Tools());
      left.SetCheckInverted(Standard_False);
      left.Build();
      if (left.IsDone()) shape_ = left.Shape();
    };
    if (cut_)
      make(BRepAlgoAPI_Cut(*taken_->DSFiller()));
    else
      make(BRepAlgoAPI_Fuse(*taken_->DSFiller()));
  });
  return shape_;
}

}  // namespace rovindel::cad
