// Inside the CAD layer only: the hole below a set screw's chamfer taken
// from a hub with no boolean, where it is the tapped hole the builder
// draws: the screw's diameter down to a step beyond the bore (and beyond
// the keyway's top, where it crosses the keyway), the tap drill's on into
// the bore.
#pragma once

#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax1.hxx>

#include <optional>

namespace rovindel::cad {

struct DrilledHub {
  TopoDS_Solid solid;
  // Each face made of a piece of one of the hub's faces, with that face.
  TopTools_DataMapOfShapeShape pieceOf;
};

// The hub less `hole`, a closed solid of faces turned about `line` (from
// the hub's axis out through the hole), whose outermost end lies within
// the hub clear of `wall`, the hub's outer cylinder. The drill may end in
// the bore's hollow or the keyway's, cut the keyway's top, or cut its
// walls too and the bore beside them. Nothing where the hole or the hub
// is not so, and the boolean cuts it.
std::optional<DrilledHub> DrillBelowChamfer(const TopoDS_Shape& hub, const TopoDS_Face& wall, const gp_Ax1& hubAxis,
                                            const gp_Ax1& line, const TopoDS_Shape& hole);

}  // namespace rovindel::cad
