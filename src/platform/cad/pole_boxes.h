// Inside the CAD layer only: oriented boxes for the kernel's booleans taken
// from the control points of the faces' surfaces.
#pragma once

#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace rovindel::cad {

// While it lives, each B-spline face of the shapes that has no triangles
// carries a triangulation made of nothing but its surface's poles over the
// span of the surface the face covers, and the kernel takes the face's
// oriented box from those points: the face lies in their hull, so the box
// holds it. Without them the kernel weighs each curved face by the
// integrals over it, which for a lofted tooth space's faces cost a seventh
// of a spiral bevel's build. Each is taken off again at the end, so no face
// of a boolean's arguments or result keeps it, where a mesher would take it
// for the face's mesh.
class PolesForBoxes {
 public:
  explicit PolesForBoxes(const TopTools_ListOfShape& shapes);
  // A boolean's body and its tools.
  PolesForBoxes(const TopoDS_Shape& body, const TopTools_ListOfShape& tools);
  ~PolesForBoxes();
  PolesForBoxes(const PolesForBoxes&) = delete;
  PolesForBoxes& operator=(const PolesForBoxes&) = delete;

 private:
  void Give(const TopoDS_Face& face);

  std::vector<TopoDS_Face> faces_;
};

}  // namespace rovindel::cad
