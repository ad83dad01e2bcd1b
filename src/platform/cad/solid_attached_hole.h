// Inside the CAD layer only: a hole drilled across a hub's wall from its
// outer cylinder, as a set screw's tapped hole is, whose mouth a cone
// chamfers, cut with the chamfer and the mouth made from the closed form of
// the curve where the cone meets the cylinder.
#pragma once

#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>

#include <functional>
#include <optional>

namespace rovindel::cad {

struct ChamferedHole {
  TopoDS_Solid solid;
  // The hub's face the mouth is cut in, as the hub holds it, and the faces
  // the solid holds in its place and in the chamfer's.
  TopoDS_Face wall, mouthed, chamfer;
  // Each face made of a piece of one of the hub's faces, with that face,
  // where the hole below the chamfer was not cut by `cutBelow`.
  TopTools_DataMapOfShapeShape pieceOf;
};

// The hub less the tool, where the tool is such a hole: the hole below the
// chamfer, closed by a disc, drilled here where it is the builder's tapped
// hole and taken from the hub by `cutBelow` where not (which keeps its own
// record of the faces it makes), and the chamfer and the mouth made here.
// Nothing, and `cutBelow` perhaps not called, where the tool is not such a
// hole or the faces made do not close with the hub's.
std::optional<ChamferedHole> CutChamferedHole(const TopoDS_Shape& hub, const TopoDS_Shape& tool,
                                              const std::function<TopoDS_Shape(const TopoDS_Shape& below)>& cutBelow);

}  // namespace rovindel::cad
