// Inside the CAD layer only: the triangles of a shape's faces, in the
// kernel's own units (millimetres, as in solid_cache.h).
#pragma once

#include <IMeshTools_MeshAlgoFactory.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

namespace rovindel::cad {

// Meshes every face of `shape` within `deflection`, the faces side by side:
// each plane by `planes` (by default the kernel's Delabella mesher, which
// needs no nodes inside a plane's outline and takes a toothed end face of
// thousands of boundary nodes in a fraction of the usual mesher's time),
// every curved face by the kernel's usual mesher. Delabella can leave a face
// without triangles; then the whole shape is meshed again by the usual
// mesher alone, so no face is ever left bare by the choice.
void MeshFaces(const TopoDS_Shape& shape, double deflection, Handle(IMeshTools_MeshAlgoFactory) planes = nullptr);

// Whether every face of `shape` has triangles.
bool EveryFaceMeshed(const TopoDS_Shape& shape);

}  // namespace rovindel::cad
