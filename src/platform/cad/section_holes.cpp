// The holes a through cut leaves in a section, found from the cutting
// faces' outlines with no boolean: they lie apart inside the section, each
// holding whole the round holes it meets, as a keyway's outline holds the
// blank's bore, so the boolean would only find the outlines again.
#include "platform/cad/section_holes.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <Geom_Curve.hxx>
#include <ShapeAnalysis.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/cad/hub_foot.h"

namespace rovindel::cad {

// The wires of a face as its surface has them, whatever the face's own sense.
std::vector<TopoDS_Wire> WiresOf(const TopoDS_Face& face) {
  std::vector<TopoDS_Wire> wires;
  for (TopoDS_Iterator w(face.Oriented(TopAbs_FORWARD)); w.More(); w.Next())
    if (w.Value().ShapeType() == TopAbs_WIRE) wires.push_back(TopoDS::Wire(w.Value()));
  return wires;
}

// The shape's one sub-shape of the kind, or nothing.
std::optional<TopoDS_Shape> OnlyOne(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  TopExp_Explorer at(shape, kind);
  if (!at.More()) return std::nullopt;
  const TopoDS_Shape found = at.Current();
  at.Next();
  if (at.More()) return std::nullopt;
  return found;
}

namespace {

// A hole that is one whole circle: its edge, corner and circle.
struct RoundHole {
  TopoDS_Edge edge;
  gp_Pnt corner;
  gp_Circ circle;
};

std::optional<RoundHole> RoundHoleOf(const TopoDS_Wire& wire) {
  const std::optional<TopoDS_Shape> only = OnlyOne(wire, TopAbs_EDGE);
  if (!only) return std::nullopt;
  const TopoDS_Edge edge = TopoDS::Edge(*only);
  const BRepAdaptor_Curve c(edge);
  if (c.GetType() != GeomAbs_Circle || !BRep_Tool::IsClosed(edge)) return std::nullopt;
  return RoundHole{edge, BRep_Tool::Pnt(TopExp::FirstVertex(edge)), c.Circle()};
}

// Whether the face holds the hole's disc: its middle inside the face, and
// the face's outline nowhere nearer the middle than the circle.
bool HoldsDisc(const TopoDS_Face& face, const TopoDS_Wire& outline, const RoundHole& hole) {
  const gp_Pnt middle = hole.circle.Location();
  if (BRepClass_FaceClassifier(face, middle, kSameShape).State() != TopAbs_IN) return false;
  BRepExtrema_DistShapeShape nearest(BRepBuilderAPI_MakeVertex(middle).Vertex(), outline);
  return nearest.IsDone() && nearest.Value() >= hole.circle.Radius() - kSameShape;
}

bool AlongCircle(const BRepAdaptor_Curve& c, const gp_Circ& circle) {
  return c.GetType() == GeomAbs_Circle && c.Circle().Location().Distance(circle.Location()) <= kSameShape &&
         std::abs(c.Circle().Radius() - circle.Radius()) <= kSameShape;
}

// The outline's edges with those on a hole's circle split where the
// circle's corner lies within them, as the boolean of the face by the
// outline leaves them, and tagged as the hole's edge was; the others
// tagged `feature`.
TopoDS_Wire OutlineOverHoles(const TopoDS_Wire& outline, const std::vector<RoundHole>& swallowed, int feature,
                             TopTools_DataMapOfShapeInteger& tags) {
  BRep_Builder builder;
  TopoDS_Wire made;
  builder.MakeWire(made);
  for (TopoDS_Iterator e(outline); e.More(); e.Next()) {
    const TopoDS_Edge edge = TopoDS::Edge(e.Value());
    const BRepAdaptor_Curve c(edge);
    const RoundHole* on = nullptr;
    for (const RoundHole& hole : swallowed)
      if (AlongCircle(c, hole.circle)) on = &hole;
    const int* holeTag = on != nullptr ? tags.Seek(on->edge) : nullptr;
    const int tag = holeTag != nullptr ? *holeTag : feature;
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    const double at = on != nullptr ? ElCLib::InPeriod(ElCLib::Parameter(c.Circle(), on->corner), first,
                                                       first + 2 * std::numbers::pi)
                                    : last;
    const double step = 1e-9 * (last - first);
    if (on == nullptr || curve.IsNull() || !(at > first + step && at < last - step)) {
      builder.Add(made, edge);
      tags.Bind(edge, tag);
      continue;
    }
    TopoDS_Vertex start, end;
    TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), start, end);
    const TopoDS_Vertex corner = BRepBuilderAPI_MakeVertex(on->corner).Vertex();
    TopoDS_Edge pieces[2] = {BRepBuilderAPI_MakeEdge(curve, start, corner, first, at).Edge(),
                             BRepBuilderAPI_MakeEdge(curve, corner, end, at, last).Edge()};
    if (edge.Orientation() == TopAbs_REVERSED) {
      std::swap(pieces[0], pieces[1]);
      for (TopoDS_Edge& piece : pieces) piece.Reverse();
    }
    for (const TopoDS_Edge& piece : pieces) {
      builder.Add(made, piece);
      tags.Bind(piece, tag);
    }
  }
  made.Closed(Standard_True);
  made.Orientation(outline.Orientation());
  return made;
}

// Whether the wire runs round the face's surface as its outline would, the
// face to its left; a hole runs round the other way. Told by classifying,
// not from the sense of the tool's face: a face made from a wire alone may
// lie to its right.
bool RunsAsOutline(const TopoDS_Face& onto, const TopoDS_Wire& wire) {
  TopoDS_Face alone = TopoDS::Face(onto.Oriented(TopAbs_FORWARD).EmptyCopied());
  BRep_Builder().Add(alone, wire);
  TopTools_ListOfShape edges;
  for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) edges.Append(e.Current());
  BRepLib::BuildPCurveForEdgesOnPlane(edges, alone);
  return ShapeAnalysis::IsOuterBound(alone);
}

}  // namespace

std::optional<std::vector<TopoDS_Shape>> HolesOfFaces(const TopTools_ListOfShape& tools, const TopoDS_Face& onto,
                                                      const std::vector<TopoDS_Wire>& holes, int feature,
                                                      TopTools_DataMapOfShapeInteger& tags) {
  const BRepAdaptor_Surface ontoSurface(onto, Standard_False);
  if (ontoSurface.GetType() != GeomAbs_Plane) return std::nullopt;
  const gp_Pln plane = ontoSurface.Plane();
  struct Outline {
    TopoDS_Face face;
    TopoDS_Wire wire;
    Bnd_Box box;
    std::vector<RoundHole> swallowed;
  };
  std::vector<Outline> outlines;
  for (TopTools_ListIteratorOfListOfShape t(tools); t.More(); t.Next())
    for (TopExp_Explorer e(t.Value(), TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      const BRepAdaptor_Surface surface(face, Standard_False);
      if (surface.GetType() != GeomAbs_Plane || !surface.Plane().Axis().IsParallel(plane.Axis(), 1e-9) ||
          plane.Distance(surface.Plane().Location()) > kSameShape)
        return std::nullopt;
      const std::vector<TopoDS_Wire> wires = WiresOf(face);
      if (wires.size() != 1) return std::nullopt;
      Outline outline{face, wires.front(), {}, {}};
      BRepBndLib::Add(face, outline.box, Standard_False);
      for (const Outline& other : outlines)
        if (!outline.box.IsOut(other.box)) return std::nullopt;
      outlines.push_back(std::move(outline));
    }
  if (outlines.empty()) return std::nullopt;
  // Each hole of `onto` is left as it is, clear of the outlines, or taken
  // whole within one of them.
  std::vector<TopoDS_Shape> made;
  for (const TopoDS_Wire& wire : holes) {
    Bnd_Box box;
    BRepBndLib::Add(wire, box, Standard_False);
    Outline* within = nullptr;
    for (Outline& outline : outlines)
      if (!outline.box.IsOut(box)) {
        if (within != nullptr) return std::nullopt;
        within = &outline;
      }
    if (within == nullptr) {
      made.push_back(wire);
      continue;
    }
    const std::optional<RoundHole> round = RoundHoleOf(wire);
    if (!round || !HoldsDisc(within->face, within->wire, *round)) return std::nullopt;
    within->swallowed.push_back(*round);
  }
  for (const Outline& outline : outlines) {
    const TopoDS_Wire copied = TopoDS::Wire(BRepBuilderAPI_Copy(outline.wire, Standard_False).Shape());
    const TopoDS_Wire wire = OutlineOverHoles(copied, outline.swallowed, feature, tags);
    made.push_back(RunsAsOutline(onto, wire) ? wire.Reversed() : TopoDS_Shape(wire));
  }
  return made;
}

}  // namespace rovindel::cad
