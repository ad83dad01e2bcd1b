// Each side is a straight prism first; its side faces (planes from lines,
// cylinders from arcs) are then turned about their line in the sketch plane,
// which keeps them exact: a drafted circle is a cone, not a loft.
#include "platform/cad/drafted_prism.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepOffsetAPI_DraftAngle.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace rovindel::cad {

namespace {

// Whether the profile, shrunk by the draft over the side's length, is still
// there: beyond that the walls would cross, which the kernel's draft does
// not notice.
bool StaysOpen(const TopoDS_Face& face, const DraftedSide& side) {
  if (side.lean <= 0) return true;
  BRepOffsetAPI_MakeOffset shrunk(face, GeomAbs_Intersection);
  shrunk.Perform(-std::abs(side.to) * std::tan(side.lean));
  return shrunk.IsDone() && TopExp_Explorer(shrunk.Shape(), TopAbs_EDGE).More();
}

TopoDS_Shape DraftedSideOf(const TopoDS_Face& face, const gp_Ax3& plane, const DraftedSide& side) {
  const gp_Vec along = gp_Vec(plane.Direction()) * side.to;
  BRepPrimAPI_MakePrism prism(face, along);
  if (side.lean == 0) return prism.Shape();
  if (!StaysOpen(face, side)) throw Standard_Failure("the draft closes the profile before the extrusion's end");
  TopTools_MapOfShape caps;
  for (const TopoDS_Shape& cap : {prism.FirstShape(), prism.LastShape()})
    for (TopExp_Explorer e(cap, TopAbs_FACE); e.More(); e.Next()) caps.Add(e.Current());
  BRepOffsetAPI_DraftAngle draft(prism.Shape());
  // The kernel removes matter on the direction's side of the neutral plane
  // for a positive angle.
  const gp_Dir direction(along);
  for (TopExp_Explorer e(prism.Shape(), TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& wall = TopoDS::Face(e.Current());
    if (caps.Contains(wall)) continue;
    draft.Add(wall, direction, side.lean, gp_Pln(plane));
    if (!draft.AddDone()) throw Standard_Failure("only profiles of lines and arcs can be drafted");
  }
  draft.Build();
  if (!draft.IsDone() || !BRepCheck_Analyzer(draft.Shape()).IsValid())
    throw Standard_Failure("the draft cannot be made");
  return draft.Shape();
}

}  // namespace

TopoDS_Shape DraftedPrism(const TopoDS_Shape& faces, const gp_Ax3& plane, const std::vector<DraftedSide>& sides) {
  TopoDS_Compound solids;
  BRep_Builder builder;
  builder.MakeCompound(solids);
  int count = 0;
  for (TopExp_Explorer e(faces, TopAbs_FACE); e.More(); e.Next(), ++count) {
    TopoDS_Shape solid;
    for (const DraftedSide& side : sides) {
      if (side.to == 0) continue;
      const TopoDS_Shape part = DraftedSideOf(TopoDS::Face(e.Current()), plane, side);
      if (solid.IsNull()) {
        solid = part;
        continue;
      }
      BRepAlgoAPI_Fuse fuse(solid, part);
      if (!fuse.IsDone()) throw Standard_Failure("the two sides of the draft do not join");
      solid = fuse.Shape();
    }
    builder.Add(solids, solid);
  }
  if (count == 1) return TopExp_Explorer(solids, TopAbs_SOLID).Current();
  return solids;
}

}  // namespace rovindel::cad
