// Inside the CAD layer only: the holes a through cut leaves in a planar
// section, taken from the cutting faces' outlines where that is what the
// boolean of the section by them would find.
#pragma once

#include <TopAbs_ShapeEnum.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <optional>
#include <vector>

namespace rovindel::cad {

// The wires of a face as its surface has them, whatever the face's own sense.
std::vector<TopoDS_Wire> WiresOf(const TopoDS_Face& face);
// The shape's one sub-shape of the kind, or nothing.
std::optional<TopoDS_Shape> OnlyOne(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);

// The holes of `onto`, whose holes are `holes`, once a few faces on its
// plane (`tools`), each of one wire and apart from the others, are cut from
// it: the faces' wires, copied and turned as holes of `onto` run, each
// taking in the holes (whole circles) it holds, and the holes clear of them.
// An outline's edges on a hole's circle are split where the circle's corner
// lies within them and keep the hole's tag, as the boolean leaves them; the
// others are tagged `feature`, in `tags`. Nothing where the faces and holes
// are not so.
std::optional<std::vector<TopoDS_Shape>> HolesOfFaces(const TopTools_ListOfShape& tools, const TopoDS_Face& onto,
                                                      const std::vector<TopoDS_Wire>& holes, int feature,
                                                      TopTools_DataMapOfShapeInteger& tags);

}  // namespace rovindel::cad
