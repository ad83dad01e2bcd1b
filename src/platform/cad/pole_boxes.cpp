#include "platform/cad/pole_boxes.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Poly_Triangulation.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace rovindel::cad {

PolesForBoxes::PolesForBoxes(const TopTools_ListOfShape& shapes) {
  for (TopTools_ListIteratorOfListOfShape s(shapes); s.More(); s.Next())
    for (TopExp_Explorer e(s.Value(), TopAbs_FACE); e.More(); e.Next()) Give(TopoDS::Face(e.Current()));
}

PolesForBoxes::PolesForBoxes(const TopoDS_Shape& body, const TopTools_ListOfShape& tools) : PolesForBoxes(tools) {
  for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next()) Give(TopoDS::Face(e.Current()));
}

PolesForBoxes::~PolesForBoxes() {
  const BRep_Builder builder;
  for (const TopoDS_Face& face : faces_) builder.UpdateFace(face, Handle(Poly_Triangulation)());
}

void PolesForBoxes::Give(const TopoDS_Face& face) {
  TopLoc_Location at;
  if (!BRep_Tool::Triangulation(face, at).IsNull()) return;
  const Handle(Geom_BSplineSurface) whole = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(face, at));
  if (whole.IsNull() || whole->IsUPeriodic() || whole->IsVPeriodic()) return;
  // The face's span of the surface holds its boundary's, whose curves on
  // the surface lie in the hull of their own poles.
  double u0, u1, v0, v1, su0, su1, sv0, sv1;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  whole->Bounds(su0, su1, sv0, sv1);
  u0 = std::max(u0, su0), u1 = std::min(u1, su1), v0 = std::max(v0, sv0), v1 = std::min(v1, sv1);
  if (!(u0 < u1 && v0 < v1)) return;
  Handle(Geom_BSplineSurface) span = whole;
  if (u0 > su0 || u1 < su1 || v0 > sv0 || v1 < sv1) {
    span = Handle(Geom_BSplineSurface)::DownCast(whole->Copy());
    span->Segment(u0, u1, v0, v1);
  }
  // The surface is placed by `at`, the face's placement and its surface's
  // own; the triangulation is the face's shape's, under the face's
  // placement alone.
  const gp_Trsf toShape = face.Location().Inverted().Transformation() * at.Transformation();
  const TColgp_Array2OfPnt& poles = span->Poles();
  const Handle(Poly_Triangulation) points = new Poly_Triangulation(poles.Size(), 1, Standard_False);
  int node = 1;
  for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i)
    for (int j = poles.LowerCol(); j <= poles.UpperCol(); ++j) points->SetNode(node++, poles(i, j).Transformed(toShape));
  // Without a triangle the kernel takes a triangulation for empty.
  points->SetTriangle(1, Poly_Triangle(1, 2, 3));
  BRep_Builder().UpdateFace(face, points);
  faces_.push_back(face);
}

}  // namespace rovindel::cad
