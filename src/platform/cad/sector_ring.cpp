#include "platform/cad/sector_ring.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools_Modifier.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <OSD_Parallel.hxx>
#include <Geom_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeCustom_DirectModification.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Lin.hxx>
#include <gp_Vec2d.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace rovindel::cad {

namespace {

// Points of two copies this near are one (mm), as the sewing took them.
constexpr double kMatch = 1e-4;

TopTools_IndexedMapOfShape SubShapes(const TopTools_ListOfShape& faces, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  for (TopTools_ListIteratorOfListOfShape f(faces); f.More(); f.Next()) TopExp::MapShapes(f.Value(), kind, map);
  return map;
}

// Whether the edge `turned`, a left edge turned onto the right plane, runs
// along `edge`: the same ends and a middle on its curve. Its sense against
// the edge's, when it does.
std::optional<bool> SameSense(const TopoDS_Edge& turned, const TopoDS_Edge& edge) {
  const TopoDS_Vertex a0 = TopExp::FirstVertex(turned), a1 = TopExp::LastVertex(turned);
  const TopoDS_Vertex b0 = TopExp::FirstVertex(edge), b1 = TopExp::LastVertex(edge);
  if (a0.IsNull() || a1.IsNull() || b0.IsNull() || b1.IsNull()) return std::nullopt;
  const gp_Pnt p0 = BRep_Tool::Pnt(a0), p1 = BRep_Tool::Pnt(a1), q0 = BRep_Tool::Pnt(b0), q1 = BRep_Tool::Pnt(b1);
  std::optional<bool> same;
  if (p0.Distance(q0) <= kMatch && p1.Distance(q1) <= kMatch) same = true;
  else if (p0.Distance(q1) <= kMatch && p1.Distance(q0) <= kMatch) same = false;
  if (!same) return std::nullopt;
  const BRepAdaptor_Curve along(turned);
  const gp_Pnt middle = along.Value((along.FirstParameter() + along.LastParameter()) / 2);
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) return std::nullopt;
  GeomAPI_ProjectPointOnCurve onto(middle, curve, first, last);
  if (onto.NbPoints() == 0 || onto.LowerDistance() > kMatch) return std::nullopt;
  return same;
}

// The turned edge's curve on the face moved by whole periods of the face's
// surface onto the face's own edge's: a projection onto a cylinder or a
// torus may land a turn away from the face.
bool OnOwnPeriod(const TopoDS_Edge& turned, const TopoDS_Edge& own, const TopoDS_Face& face) {
  double first = 0, last = 0, ownFirst = 0, ownLast = 0;
  const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(turned, face, first, last);
  const Handle(Geom2d_Curve) ownCurve = BRep_Tool::CurveOnSurface(own, face, ownFirst, ownLast);
  if (curve.IsNull() || ownCurve.IsNull()) return false;
  const BRepAdaptor_Surface surface(face, Standard_False);
  auto whole = [](double d, bool periodic, double period) { return periodic ? std::round(d / period) * period : 0.0; };
  const gp_Pnt2d start = curve->Value(first);
  std::optional<gp_Vec2d> best;
  double residual = std::numeric_limits<double>::infinity();
  for (const double at : {ownFirst, ownLast}) {
    const gp_Vec2d d(start, ownCurve->Value(at));
    const gp_Vec2d shift(whole(d.X(), surface.IsUPeriodic(), surface.IsUPeriodic() ? surface.UPeriod() : 0),
                         whole(d.Y(), surface.IsVPeriodic(), surface.IsVPeriodic() ? surface.VPeriod() : 0));
    const double r = (d - shift).Magnitude();
    if (r < residual) residual = r, best = shift;
  }
  if (best->Magnitude() == 0) return true;
  const Handle(Geom2d_Curve) moved = Handle(Geom2d_Curve)::DownCast(curve->Translated(*best));
  BRep_Builder().UpdateEdge(turned, moved, face, BRep_Tool::Tolerance(turned));
  return true;
}

// The sector copied into each place. The first place's shapes are new ones
// sharing the sector's geometry, a right edge or corner being its left
// partner's in the next place, which joins the places. Every place's faces
// are its own (the mesher writes onto each face, and faces shared under a
// turn tore the mesh where they met), but their wires, edges and corners
// are the first place's turned into the place, so a ring of hundreds of
// places makes, holds and frees little more than its faces. A shape holding
// a corner on the axis, which is every place's, and in the last place one
// holding the first place's edges or corners, is the place's own.
class Copier {
 public:
  // `step` is the turn the right edges were moved by for their curves on
  // the faces: a location finds an edge's curve on a face by its turns'
  // identities, not their values.
  Copier(const TopLoc_Location& step, int count, TopTools_DataMapOfShapeShape partners, TopTools_MapOfShape onAxis)
      : count_(count), partners_(std::move(partners)), onAxis_(std::move(onAxis)), made_(count) {
    for (int k = 0; k < count; ++k) at_.push_back(step.Powered(k));
  }

  // `shape` is the sector's, with its location and sense in the sector.
  TopoDS_Shape Copy(const TopoDS_Shape& shape, int place) {
    if (const TopoDS_Shape* partner = partners_.Seek(shape))
      return Copy(partner->Oriented(TopAbs::Compose(shape.Orientation(), partner->Orientation())),
                  (place + 1) % count_);
    if (onAxis_.Contains(shape)) place = 0;
    if (place != 0 && !OwnIn(shape, place)) return Copy(shape, 0).Located(at_[place] * shape.Location());
    if (const TopoDS_Shape* done = made_[place].Seek(shape)) return done->Oriented(shape.Orientation());
    const TopoDS_Shape bare = shape.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
    TopoDS_Shape made = bare.EmptyCopied();
    made.Closed(bare.Closed());
    const TopLoc_Location at = at_[place] * shape.Location();
    for (TopoDS_Iterator child(bare, Standard_False, Standard_False); child.More(); child.Next()) {
      const TopoDS_Shape inSector = child.Value().Located(shape.Location() * child.Value().Location());
      const TopoDS_Shape copy = Copy(inSector, place);
      // A child in the same place keeps its place in its parent; working
      // out every child's anew would cost more than the copying.
      const bool elsewhere = partners_.IsBound(inSector) || onAxis_.Contains(inSector);
      builder_.Add(made, elsewhere ? copy.Located(at.Inverted() * copy.Location()) : copy.Located(child.Value().Location()));
    }
    made.Location(at);
    // A face between the first and last places is copied once and asked
    // for no more: keeping it would cost a place's map a node for each.
    if (shape.ShapeType() != TopAbs_FACE || place == 0 || place == count_ - 1) made_[place].Bind(shape, made);
    return made.Oriented(shape.Orientation());
  }

  // What copying the sector's `faces` into a place but the first, the last
  // place or one between, makes besides the faces: the shapes below them
  // the place holds of its own and those that are other places', in the
  // order copying the faces would make them. Copying them into a place
  // before its faces leaves the faces to make themselves alone and only
  // read every other shape, so places so prepared may take their faces
  // side by side. Which they are is the same in every place between.
  std::vector<TopoDS_Shape> Below(const std::vector<TopoDS_Shape>& faces, bool last) {
    std::vector<TopoDS_Shape> below;
    for (const TopoDS_Shape& face : faces) {
      const TopoDS_Shape bare = face.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
      for (TopoDS_Iterator child(bare, Standard_False, Standard_False); child.More(); child.Next()) {
        const TopoDS_Shape inSector = child.Value().Located(face.Location() * child.Value().Location());
        if (partners_.IsBound(inSector) || onAxis_.Contains(inSector) || OwnIn(inSector, last ? count_ - 1 : 1))
          below.push_back(inSector);
      }
    }
    return below;
  }

 private:
  struct Holds {
    bool axis = false, first = false;
  };

  // Whether the sector's shape has a shape of its own in `place` rather
  // than the first place's turned there.
  bool OwnIn(const TopoDS_Shape& shape, int place) {
    if (shape.ShapeType() <= TopAbs_FACE) return true;
    const Holds holds = Holding(shape);
    return holds.axis || (place == count_ - 1 && holds.first);
  }

  // Whether the sector's shape holds a corner on the axis, and whether it
  // holds a right edge or corner, which are the next place's.
  Holds Holding(const TopoDS_Shape& shape) {
    if (const Holds* known = holds_.Seek(shape)) return *known;
    Holds holds{onAxis_.Contains(shape), partners_.IsBound(shape)};
    for (TopoDS_Iterator child(shape, Standard_False, Standard_False); child.More(); child.Next()) {
      const Holds below = Holding(child.Value().Located(shape.Location() * child.Value().Location()));
      holds.axis = holds.axis || below.axis;
      holds.first = holds.first || below.first;
    }
    holds_.Bind(shape, holds);
    return holds;
  }

  int count_;
  TopTools_DataMapOfShapeShape partners_;
  TopTools_MapOfShape onAxis_;
  std::vector<TopTools_DataMapOfShapeShape> made_;
  std::vector<TopLoc_Location> at_;
  NCollection_DataMap<TopoDS_Shape, Holds, TopTools_ShapeMapHasher> holds_;
  BRep_Builder builder_;
};

// A face along the right plane, the edge it holds there and that edge's
// left partner turned onto it.
struct Seam {
  TopoDS_Face face;
  TopoDS_Shape own;   // the face's own edge on the right plane
  TopoDS_Edge turned;  // its partner turned, as the face holds it
};

// Each seam's partner gets its curve on the seam's face, on the face's own
// period, and is made the same in parameter there; false where one cannot.
// Projecting a partner onto its face (a lofted face's, a tenth of a spiral
// bevel pinion's sector) writes only the partner's edge and reads nothing
// another seam writes but the tolerances of the corners it shares with the
// seams before it, which making those the same in parameter may widen (a
// curve ending within its corner's tolerance of a point its face's surface
// collapses to is taken onto that point): the curves are found side by side
// where each partner's edge is one seam's alone, and one found with corners
// narrower than they are once the seams before it are done is found again
// then, so each is the curve found one seam after the other.
bool CurvesOnSeams(const std::vector<Seam>& seams, bool sideBySide) {
  auto cornerTolerances = [](const TopoDS_Edge& edge) {
    TopoDS_Vertex v0, v1;
    TopExp::Vertices(edge, v0, v1);
    return std::pair{v0.IsNull() ? -1.0 : BRep_Tool::Tolerance(v0), v1.IsNull() ? -1.0 : BRep_Tool::Tolerance(v1)};
  };
  std::vector<char> found(seams.size(), 0);
  std::vector<std::pair<double, double>> seen(seams.size());
  auto project = [&](int k) {
    seen[k] = cornerTolerances(seams[k].turned);
    ShapeFix_Edge fix;
    fix.FixAddPCurve(seams[k].turned, seams[k].face, Standard_False);
    found[k] = !fix.Status(ShapeExtend_FAIL);
  };
  if (sideBySide) OSD_Parallel::For(0, static_cast<int>(seams.size()), project);
  // Where a seam fails, the partners after it are left as they were, for
  // the copies to be sewn.
  auto failAt = [&](size_t k) {
    if (sideBySide)
      for (size_t after = k + 1; after < seams.size(); ++after)
        ShapeBuild_Edge().RemovePCurve(seams[after].turned, seams[after].face);
    return false;
  };
  ShapeFix_Edge fix;
  for (size_t k = 0; k < seams.size(); ++k) {
    if (!sideBySide) {
      project(static_cast<int>(k));
    } else if (cornerTolerances(seams[k].turned) != seen[k]) {
      ShapeBuild_Edge().RemovePCurve(seams[k].turned, seams[k].face);
      project(static_cast<int>(k));
    }
    if (!found[k] || !OnOwnPeriod(seams[k].turned, TopoDS::Edge(seams[k].own), seams[k].face)) return failAt(k);
    fix.FixSameParameter(seams[k].turned);
    if (fix.Status(ShapeExtend_FAIL)) return failAt(k);
  }
  return true;
}

// Each right corner's left partner, turned onto it; a corner on the axis
// is on both planes and stays one corner of every place. Each partner's
// tolerance is to be widened to take its corner. Nothing where a corner
// has no partner near enough, or one on the axis.
struct CornerPartners {
  TopTools_DataMapOfShapeShape partners;
  TopTools_MapOfShape onAxis;
  std::vector<std::pair<TopoDS_Vertex, double>> widen;
};

std::optional<CornerPartners> PartnersOfCorners(const TopTools_ListOfShape& left, const TopTools_ListOfShape& right,
                                                const gp_Trsf& turn, const gp_Lin& axisLine) {
  const TopTools_IndexedMapOfShape leftCorners = SubShapes(left, TopAbs_VERTEX);
  const TopTools_IndexedMapOfShape rightCorners = SubShapes(right, TopAbs_VERTEX);
  CornerPartners found;
  for (int i = 1; i <= rightCorners.Extent(); ++i) {
    const TopoDS_Vertex corner = TopoDS::Vertex(rightCorners(i));
    const gp_Pnt at = BRep_Tool::Pnt(corner);
    if (leftCorners.Contains(corner)) {
      if (axisLine.Distance(at) > kMatch) return std::nullopt;
      found.onAxis.Add(corner);
      continue;
    }
    double nearest = std::numeric_limits<double>::infinity();
    TopoDS_Vertex partner;
    for (int j = 1; j <= leftCorners.Extent(); ++j) {
      const double d = BRep_Tool::Pnt(TopoDS::Vertex(leftCorners(j))).Transformed(turn).Distance(at);
      if (d < nearest) nearest = d, partner = TopoDS::Vertex(leftCorners(j));
    }
    if (!(nearest <= kMatch) || found.onAxis.Contains(partner) || axisLine.Distance(at) <= kMatch)
      return std::nullopt;
    found.partners.Bind(corner.Oriented(TopAbs_FORWARD), partner.Oriented(TopAbs_FORWARD));
    found.widen.emplace_back(partner, BRep_Tool::Tolerance(corner) + nearest);
  }
  if (leftCorners.Extent() != rightCorners.Extent()) return std::nullopt;
  return found;
}

// Each right edge's left partner, turned onto it and running its way; an
// edge along the axis, on both planes, bounds no face of the sector.
// Nothing where an edge has no partner or a left edge is no edge's.
std::optional<TopTools_DataMapOfShapeShape> PartnersOfEdges(const TopTools_ListOfShape& left,
                                                            const TopTools_ListOfShape& right, const gp_Trsf& turn) {
  const TopTools_IndexedMapOfShape leftEdges = SubShapes(left, TopAbs_EDGE);
  const TopTools_IndexedMapOfShape rightEdges = SubShapes(right, TopAbs_EDGE);
  TopTools_DataMapOfShapeShape edgePartners;
  int alongAxis = 0;
  for (int i = 1; i <= rightEdges.Extent(); ++i) {
    const TopoDS_Edge edge = TopoDS::Edge(rightEdges(i).Oriented(TopAbs_FORWARD));
    if (leftEdges.Contains(edge)) {
      ++alongAxis;
      continue;
    }
    if (BRep_Tool::Degenerated(edge)) return std::nullopt;
    std::optional<TopoDS_Edge> found;
    for (int j = 1; j <= leftEdges.Extent() && !found; ++j) {
      const TopoDS_Edge candidate = TopoDS::Edge(leftEdges(j).Oriented(TopAbs_FORWARD));
      if (rightEdges.Contains(candidate)) continue;
      if (const std::optional<bool> same = SameSense(TopoDS::Edge(candidate.Moved(turn)), edge))
        found = TopoDS::Edge(*same ? TopoDS_Shape(candidate) : candidate.Reversed());
    }
    if (!found) return std::nullopt;
    edgePartners.Bind(edge, *found);
  }
  if (edgePartners.Extent() + alongAxis != leftEdges.Extent()) return std::nullopt;
  return edgePartners;
}

}  // namespace

std::optional<TopoDS_Shell> RingOfSectors(
    const TopoDS_Shape& asCut, const TopTools_ListOfShape& leftAsCut, const TopTools_ListOfShape& rightAsCut,
    const gp_Ax1& axis, double step, int count,
    const std::function<void(const std::vector<TopoDS_Shape>& of,
                             const std::vector<std::vector<TopoDS_Shape>>& placed)>& made,
    bool seamsSideBySide) {
  // Faces on left-handed surfaces are turned right-handed once, in the
  // sector: the STEP writer turns them in the whole ring otherwise, and
  // there it weighs each face split off its surface against every face of
  // the ring, a cost that grows with the square of the teeth.
  TopoDS_Compound whole;
  BRep_Builder builder;
  builder.MakeCompound(whole);
  builder.Add(whole, asCut);
  for (const TopTools_ListOfShape* side : {&leftAsCut, &rightAsCut})
    for (TopTools_ListIteratorOfListOfShape f(*side); f.More(); f.Next()) builder.Add(whole, f.Value());
  BRepTools_Modifier direct(whole, new ShapeCustom_DirectModification);
  if (!direct.IsDone()) return std::nullopt;
  const TopoDS_Shape sector = direct.ModifiedShape(asCut);
  TopTools_ListOfShape left, right;
  for (const auto& [from, to] : {std::pair{&leftAsCut, &left}, std::pair{&rightAsCut, &right}})
    for (TopTools_ListIteratorOfListOfShape f(*from); f.More(); f.Next()) to->Append(direct.ModifiedShape(f.Value()));
  TopTools_DataMapOfShapeShape cutFace;
  for (TopExp_Explorer f(asCut, TopAbs_FACE); f.More(); f.Next())
    cutFace.Bind(direct.ModifiedShape(f.Current()), f.Current());

  gp_Trsf turn;
  turn.SetRotation(axis, step);
  const TopLoc_Location stepAt(new TopLoc_Datum3D(turn));
  const gp_Lin axisLine(axis);

  std::optional<CornerPartners> corners = PartnersOfCorners(left, right, turn, axisLine);
  if (!corners) return std::nullopt;
  TopTools_DataMapOfShapeShape& partners = corners->partners;
  const TopTools_MapOfShape& onAxis = corners->onAxis;
  const std::optional<TopTools_DataMapOfShapeShape> edgePartners = PartnersOfEdges(left, right, turn);
  if (!edgePartners) return std::nullopt;
  for (const auto& [corner, tolerance] : corners->widen)
    if (tolerance > BRep_Tool::Tolerance(corner)) builder.UpdateVertex(corner, tolerance);

  // The faces along the right plane take the turned partners in place of
  // their own edges: each partner gets its curve on the face's surface.
  // The curves are found side by side only where each thread writes an
  // edge no other reads or writes: no two partners, whatever their
  // placements, are one edge of the kernel's, nor is a partner a face's own
  // edge on the right plane. A seam closed on its face fails the ring, the
  // seams before it getting their curves all the same, as when each was
  // found on meeting it.
  std::vector<Seam> seams;
  std::unordered_set<const TopoDS_TShape*> written;
  bool apart = true, closed = false;
  for (TopExp_Explorer f(sector, TopAbs_FACE); f.More() && !closed; f.Next()) {
    const TopoDS_Face face = TopoDS::Face(f.Current());
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More() && !closed; e.Next()) {
      const TopoDS_Shape* partner = edgePartners->Seek(e.Current());
      if (partner == nullptr) continue;
      closed = BRep_Tool::IsClosed(TopoDS::Edge(e.Current()), face);
      if (closed) continue;
      const TopoDS_Edge turned = TopoDS::Edge(
          partner->Moved(stepAt).Oriented(TopAbs::Compose(e.Current().Orientation(), partner->Orientation())));
      apart = written.insert(partner->TShape().get()).second && apart;
      seams.push_back({face, e.Current(), turned});
    }
  }
  for (const Seam& seam : seams) apart = apart && !written.contains(seam.own.TShape().get());
  if (!CurvesOnSeams(seams, apart && seamsSideBySide) || closed) return std::nullopt;
  for (TopTools_DataMapOfShapeShape::Iterator p(*edgePartners); p.More(); p.Next()) partners.Bind(p.Key(), p.Value());

  // The first place is copied whole, and what every other place's faces
  // hold made in turn; then each place's faces, which make nothing but
  // themselves, are copied side by side: they are most of a ring of
  // hundreds of places. The shell takes them in the order of the places.
  Copier copier(stepAt, count, partners, onAxis);
  std::vector<TopoDS_Shape> faces;
  for (TopExp_Explorer f(sector, TopAbs_FACE); f.More(); f.Next()) faces.push_back(f.Current());
  std::vector<std::vector<TopoDS_Shape>> placed(count, std::vector<TopoDS_Shape>(faces.size()));
  for (std::size_t i = 0; i < faces.size(); ++i) placed[0][i] = copier.Copy(faces[i], 0);
  const std::vector<TopoDS_Shape> between = copier.Below(faces, false), inLast = copier.Below(faces, true);
  for (int place = 1; place < count; ++place)
    for (const TopoDS_Shape& shape : place == count - 1 ? inLast : between) copier.Copy(shape, place);
  OSD_Parallel::For(1, count, [&](int place) {
    for (std::size_t i = 0; i < faces.size(); ++i) placed[place][i] = copier.Copy(faces[i], place);
  });
  std::vector<TopoDS_Shape> of;
  of.reserve(faces.size());
  for (const TopoDS_Shape& face : faces) of.push_back(cutFace.Find(face));
  // The shell takes the thousands of faces one by one beside `made`, which
  // goes through them as long: both only read them and their counts.
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  OSD_Parallel::For(0, 2, [&](int job) {
    if (job == 1) return made(of, placed);
    const BRep_Builder adding;
    for (const std::vector<TopoDS_Shape>& place : placed)
      for (const TopoDS_Shape& face : place) adding.Add(shell, face);
  });
  // The last place's faces hold the first place's left edges, whose curves
  // on them are kept for a turn a whole round less one step.
  for (const Seam& seam : seams) {
    const TopoDS_Face face = TopoDS::Face(copier.Copy(seam.face, count - 1));
    const TopoDS_Edge edge = TopoDS::Edge(copier.Copy(seam.own, count - 1));
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(seam.turned, seam.face, first, last);
    if (onFace.IsNull()) return std::nullopt;
    builder.UpdateEdge(edge, onFace, face, BRep_Tool::Tolerance(edge));
  }
  shell.Closed(Standard_True);
  return shell;
}

void EdgePairing::Add(const TopoDS_Shape& face, bool opens) {
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    if (BRep_Tool::Degenerated(TopoDS::Edge(e.Current()))) continue;
    Uses* uses = uses_.ChangeSeek(e.Current());
    if (uses == nullptr) {
      if (!opens) continue;
      uses = uses_.Bound(e.Current(), Uses());
    }
    ++uses->count;
    const TopAbs_Orientation way = e.Current().Orientation();
    uses->sense += way == TopAbs_FORWARD ? 1 : way == TopAbs_REVERSED ? -1 : 2;
  }
}

bool EdgePairing::PairedOff() const {
  for (NCollection_DataMap<TopoDS_Shape, Uses, TopTools_ShapeMapHasher>::Iterator u(uses_); u.More(); u.Next())
    if (u.Value().count != 2 || u.Value().sense != 0) return false;
  return true;
}

PairedShell::PairedShell() { builder_.MakeShell(shell_); }

void PairedShell::Add(const TopoDS_Shape& face) {
  builder_.Add(shell_, face);
  pairing_.Add(face);
}

std::optional<TopoDS_Solid> PairedShell::Solid() {
  if (!pairing_.PairedOff()) return std::nullopt;
  return SolidOfShell(shell_);
}

TopoDS_Solid SolidOfShell(TopoDS_Shell& shell) {
  shell.Closed(Standard_True);
  BRep_Builder builder;
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

}  // namespace rovindel::cad
