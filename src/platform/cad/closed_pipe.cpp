/*
 * Caps the two open ends of a swept shell with planar faces and wraps the shell in a solid, taking
 * each cap's orientation from the one side face it shares an edge with.
 */
#include "platform/cad/closed_pipe.h"

#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <vector>

namespace rovindel::cad {

std::optional<TopoDS_Solid> ClosedPipe(BRepOffsetAPI_MakePipeShell& pipe) {
  if (pipe.Shape().ShapeType() != TopAbs_SHELL || pipe.Shape().Closed()) return std::nullopt;
  TopoDS_Shell shell = TopoDS::Shell(pipe.Shape());
  TopTools_IndexedDataMapOfShapeListOfShape sidesOf;
  // The map's keys ignore orientation, so a cap's edge finds its side whichever way it runs.
  TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, sidesOf);
  std::vector<TopoDS_Face> ends;
  for (const TopoDS_Shape& rim : {pipe.FirstShape(), pipe.LastShape()}) {
    if (rim.IsNull() || rim.ShapeType() != TopAbs_WIRE) return std::nullopt;
    BRepLib_MakeFace made(TopoDS::Wire(rim), Standard_True);
    if (!made.IsDone()) return std::nullopt;
    TopoDS_Face end = made.Face();
    // An edge the end shares with a side runs the other way in the side.
    const TopExp_Explorer edge(end, TopAbs_EDGE);
    if (!edge.More()) return std::nullopt;
    const TopTools_ListOfShape* sides = sidesOf.Seek(edge.Current());
    if (sides == nullptr || sides->Extent() != 1) return std::nullopt;
    std::optional<TopAbs_Orientation> inSide;
    for (TopExp_Explorer e(sides->First(), TopAbs_EDGE); e.More(); e.Next())
      if (e.Current().IsSame(edge.Current())) {
        // An edge met twice in one side is a seam, running both ways, and gives no single
        // direction to oppose.
        if (inSide) return std::nullopt;
        inSide = e.Current().Orientation();
      }
    if (!inSide) return std::nullopt;
    // If both run forward, reversing the cap makes its edge run reversed.
    if (*inSide == edge.Current().Orientation()) end.Reverse();
    ends.push_back(end);
  }
  BRep_Builder builder;
  // The shell shares its data with the pipe's shape, so nothing is added until both caps have
  // succeeded.
  for (const TopoDS_Face& end : ends) builder.Add(shell, end);
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

}  // namespace rovindel::cad
