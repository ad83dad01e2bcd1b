// Inside the CAD layer only: a solid's STEP file printed straight from its
// faces, edges and geometry. The kernel's translator first builds a model of
// every entity and then prints it, which cost most of a whole build; this
// printer walks the body once and writes each number exactly.
#pragma once

#include <TopoDS_Shape.hxx>

#include <optional>
#include <string>

namespace rovindel::cad {

// The whole text of an AP214 file holding the one solid of `shape` as a
// part named `productName`, stamped with `timeStamp`, in millimetres. None
// where the shape holds anything this printer does not know to write (other
// than one solid of one shell, a degenerate edge or one without its curve,
// a face or edge neither forward nor reversed, an offset or Bezier geometry,
// a periodic B-spline, a mirroring placement, a name that is not plain
// printable ASCII): the translator writes those.
std::optional<std::string> DirectStepText(const TopoDS_Shape& shape, const std::string& productName,
                                          const std::string& timeStamp);

}  // namespace rovindel::cad
