// Inside the CAD layer only: the solid of a drafted extrusion, whose side
// faces lean by the draft angle about their edges in the sketch plane. Shapes
// are in millimetres, as in solid_cache.h.
#pragma once

#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>

#include <vector>

namespace rovindel::cad {

// One side of the sketch plane: how far the extrusion runs along the plane's
// normal (negative: the other way) and how far its side faces lean, in
// radians; a positive lean narrows the solid away from the plane.
struct DraftedSide {
  double to = 0;
  double lean = 0;
};

// The profile's planar faces, lying in `plane`, extruded to each side given
// and leaning by its draft, the sides joined into one solid per face. Only
// lines and arcs can lean; the kernel's Standard_Failure says why a draft
// cannot be made.
TopoDS_Shape DraftedPrism(const TopoDS_Shape& faces, const gp_Ax3& plane, const std::vector<DraftedSide>& sides);

}  // namespace rovindel::cad
