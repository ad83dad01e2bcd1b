// Inside the CAD layer only: what a cut of a solid by its tools leaves, found
// from the split of their faces alone, without the solids the kernel's
// boolean builds of the pieces.
#pragma once

#include <BOPAlgo_PaveFiller.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>

#include <optional>
#include <vector>

namespace rovindel::cad {

// A face the cut leaves and the face of the solid or of a tool it is the
// whole or a piece of.
struct CutPiece {
  TopoDS_Shape face;
  TopoDS_Shape of;
};

// The solid left, one closed shell, and its faces: the solid's pieces first,
// in the order of its faces, then each tool's, turned to face out of what is
// left.
struct CutFaces {
  TopoDS_Solid solid;
  std::vector<CutPiece> pieces;
};

// The cut of `solid` by `tools` from their intersections, `filler`, made
// with the solid and then the tools as its arguments: the faces the kernel's
// cut leaves, the same pieces turned the same way, with the same tolerances.
// A piece the solid's face shares with a tool's is kept as the solid's face
// where the two lie on its opposite sides, and not where they lie on the
// same side. Nothing where two tools' faces coincide, a side is not told,
// or the pieces left do not close one shell; the boolean is made then, from
// the same filler.
std::optional<CutFaces> CutBySplitFaces(BOPAlgo_PaveFiller& filler, const TopoDS_Shape& solid,
                                        const TopTools_ListOfShape& tools);

}  // namespace rovindel::cad
