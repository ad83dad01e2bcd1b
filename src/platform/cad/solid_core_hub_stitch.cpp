// Hubs joined to a gear's core by stitching, as a hub is to a ring's end
// faces: the core's end face and the hub's foot lie in one plane and share
// the bore's outline, nothing else of the two meets, yet even glued the
// boolean splits that plane and pairs every edge of the two, at a fifth of
// what a hub adds to a gear's build.
#include "platform/cad/solid_core_hub_stitch.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Lin.hxx>

#include <vector>

#include "platform/cad/hub_foot.h"
#include "platform/cad/sector_ring.h"

namespace rovindel::cad {

namespace {

// An end face of the core: bounded outside by a circle about the axis, its
// other edges the bore's, and the hub's foot on it once one is found.
struct CoreEnd {
  TopoDS_Face face;
  gp_Pln plane;
  FootCircle outer;
  std::vector<TopoDS_Edge> bore;
  TopoDS_Face foot;
  FootCircle footCircle;
};

std::vector<CoreEnd> EndsOf(const TopoDS_Shape& core, const gp_Ax1& axis) {
  std::vector<CoreEnd> ends;
  for (TopExp_Explorer e(core, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face face = TopoDS::Face(e.Current());
    const std::optional<gp_Pln> plane = PlaneSquareTo(face, axis);
    if (!plane) continue;
    std::optional<FootCircle> outer = CircleOfFoot(face, axis);
    if (!outer) continue;
    CoreEnd end{face, *plane, std::move(*outer), {}, {}, {}};
    for (TopoDS_Iterator w(face); w.More(); w.Next())
      if (!w.Value().IsSame(end.outer.wire))
        for (TopExp_Explorer edge(w.Value(), TopAbs_EDGE); edge.More(); edge.Next())
          end.bore.push_back(ForwardEdge(edge.Current()));
    ends.push_back(std::move(end));
  }
  return ends;
}

// Whether every corner of the hub lies on the far side of the plane from
// the core: the foot's outward normal points back into the core.
bool BeyondPlane(const TopoDS_Shape& hub, const gp_Pln& plane, const gp_Dir& intoCore) {
  for (TopExp_Explorer v(hub, TopAbs_VERTEX); v.More(); v.Next())
    if (gp_Vec(plane.Location(), BRep_Tool::Pnt(TopoDS::Vertex(v.Current()))).Dot(gp_Vec(intoCore)) > kSameShape)
      return false;
  return true;
}

// The hub's one face on an end face's plane, facing into the core, and the
// end it stands on; nothing where it has none or several, or reaches the
// core's circle.
CoreEnd* FootOnCore(const TopoDS_Shape& hub, const gp_Ax1& axis, std::vector<CoreEnd>& ends, TopoDS_Face& foot) {
  CoreEnd* on = nullptr;
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face face = TopoDS::Face(e.Current());
    const std::optional<gp_Pln> plane = PlaneSquareTo(face, axis);
    if (!plane) continue;
    for (CoreEnd& end : ends) {
      if (end.plane.Distance(plane->Location()) > kSameShape) continue;
      if (on != nullptr || OutwardNormal(face).Dot(OutwardNormal(end.face)) > -0.5) return nullptr;
      on = &end;
      foot = face;
    }
  }
  if (on == nullptr || !on->foot.IsNull() || !BeyondPlane(hub, on->plane, OutwardNormal(foot))) return nullptr;
  return on;
}

// The foot's circle about its own centre: the hub is turned about the
// gear's axis, the core's circle about the middle of the teeth's box.
std::optional<FootCircle> CircleOfFootAbout(const TopoDS_Face& foot, const gp_Dir& along) {
  TopExp_Explorer first(BRepTools::OuterWire(foot), TopAbs_EDGE);
  if (!first.More()) return std::nullopt;
  const BRepAdaptor_Curve c(TopoDS::Edge(first.Current()));
  if (c.GetType() != GeomAbs_Circle) return std::nullopt;
  return CircleOfFoot(foot, gp_Ax1(c.Circle().Location(), along));
}

// The end face with the foot's circle in place of the bore's outline: the
// foot's wire runs round the circle as the foot runs it, which keeps the
// end's face to its left seen from outside the end.
TopoDS_Face EndAroundFoot(const CoreEnd& end) {
  BRep_Builder builder;
  const TopoDS_Face forward = TopoDS::Face(end.face.Oriented(TopAbs_FORWARD));
  TopoDS_Face made = TopoDS::Face(forward.EmptyCopied());
  for (TopoDS_Iterator w(forward); w.More(); w.Next())
    if (w.Value().IsSame(end.outer.wire)) builder.Add(made, w.Value());
  for (TopoDS_Iterator w(end.foot); w.More(); w.Next())
    if (w.Value().IsSame(end.footCircle.wire))
      builder.Add(made, end.face.Orientation() == TopAbs_REVERSED ? w.Value().Reversed() : w.Value());
  TopTools_ListOfShape circle;
  for (const TopoDS_Edge& edge : end.footCircle.edges) circle.Append(edge);
  BRepLib::BuildPCurveForEdgesOnPlane(circle, made);
  made.Orientation(end.face.Orientation());
  return made;
}

}  // namespace

std::optional<CoreWithHubs> StitchHubsToCore(const TopoDS_Shape& core, const gp_Ax1& axis, const TopoDS_Shape& hubs) {
  TopExp_Explorer coreSolid(core, TopAbs_SOLID);
  if (!coreSolid.More()) return std::nullopt;
  coreSolid.Next();
  if (coreSolid.More()) return std::nullopt;
  std::vector<CoreEnd> ends = EndsOf(core, axis);

  CoreWithHubs stitched;
  PairedShell shell;
  auto add = [&](const TopoDS_Shape& face) { shell.Add(face); };
  int hubCount = 0;
  for (TopExp_Explorer h(hubs, TopAbs_SOLID); h.More(); h.Next()) {
    ++hubCount;
    TopoDS_Face foot;
    CoreEnd* end = FootOnCore(h.Current(), axis, ends, foot);
    if (end == nullptr) return std::nullopt;
    std::optional<FootCircle> circle = CircleOfFootAbout(foot, axis.Direction());
    if (!circle || !(gp_Lin(axis).Distance(circle->circle.Location()) + circle->circle.Radius() <
                     end->outer.circle.Radius() - kSameShape))
      return std::nullopt;
    HubTakingEdges onCore;
    if (!HubBoreOnto(foot, circle->wire, end->bore, onCore)) return std::nullopt;
    for (TopExp_Explorer e(h.Current(), TopAbs_FACE); e.More(); e.Next()) {
      if (e.Current().IsSame(foot)) continue;
      const std::optional<TopoDS_Shape> face = onCore.Face(TopoDS::Face(e.Current()));
      if (!face) return std::nullopt;
      if (!face->IsSame(e.Current())) stitched.remade.Bind(*face, e.Current());
      add(*face);
    }
    end->foot = foot;
    end->footCircle = std::move(*circle);
  }
  if (hubCount == 0) return std::nullopt;

  TopTools_MapOfShape replaced;
  for (const CoreEnd& end : ends) {
    if (end.foot.IsNull()) continue;
    const TopoDS_Face made = EndAroundFoot(end);
    stitched.remade.Bind(made, end.face);
    replaced.Add(end.face);
    add(made);
  }
  for (TopExp_Explorer e(core, TopAbs_FACE); e.More(); e.Next())
    if (!replaced.Contains(e.Current())) add(e.Current());
  const std::optional<TopoDS_Solid> solid = shell.Solid();
  if (!solid) return std::nullopt;
  stitched.solid = *solid;
  return stitched;
}

}  // namespace rovindel::cad
