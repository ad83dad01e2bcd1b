/*
 * Triangulates a shape in one pass with separate meshers for planes and curved faces, and in a
 * second pass with a single mesher if the first left gaps. PlanesApart makes the choice for each
 * surface type, Mesh runs the kernel with it, and EveryFaceMeshed decides whether the second pass
 * is needed. The triangles are stored on the shape's own faces, so callers read them from there.
 */
#include "platform/cad/face_mesher.h"

#include <BRepMesh_Context.hxx>
#include <BRepMesh_DelabellaMeshAlgoFactory.hxx>
#include <BRepMesh_FaceDiscret.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepMesh_MeshAlgoFactory.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include <utility>

namespace rovindel::cad {

namespace {

class PlanesApart : public IMeshTools_MeshAlgoFactory {
 public:
  explicit PlanesApart(Handle(IMeshTools_MeshAlgoFactory) planes) : planes_(std::move(planes)) {}

  Handle(IMeshTools_MeshAlgo) GetAlgo(const GeomAbs_SurfaceType type,
                                      const IMeshTools_Parameters& parameters) const override {
    return type == GeomAbs_Plane ? planes_->GetAlgo(type, parameters) : curved_->GetAlgo(type, parameters);
  }

 private:
  Handle(IMeshTools_MeshAlgoFactory) planes_;
  Handle(IMeshTools_MeshAlgoFactory) curved_ = new BRepMesh_MeshAlgoFactory();
};

void Mesh(const TopoDS_Shape& shape, double deflection, const Handle(IMeshTools_MeshAlgoFactory)& algorithms) {
  IMeshTools_Parameters parameters;
  parameters.Deflection = deflection;
  // In radians, about 28.6 degrees between neighbouring facets.
  parameters.Angle = 0.5;
  // The deflection is an absolute length, not a fraction of each edge's size.
  parameters.Relative = Standard_False;
  parameters.InParallel = Standard_True;
  BRepMesh_IncrementalMesh mesher;
  mesher.SetShape(shape);
  mesher.ChangeParameters() = parameters;
  Handle(BRepMesh_Context) context = new BRepMesh_Context();
  context->SetFaceDiscret(new BRepMesh_FaceDiscret(algorithms));
  mesher.Perform(context);
}

}  // namespace

// A shape without faces gives true, so MeshFaces does not try it again.
bool EveryFaceMeshed(const TopoDS_Shape& shape) {
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    TopLoc_Location where;
    const Handle(Poly_Triangulation) triangles = BRep_Tool::Triangulation(TopoDS::Face(e.Current()), where);
    if (triangles.IsNull() || triangles->NbTriangles() == 0) return false;
  }
  return true;
}

void MeshFaces(const TopoDS_Shape& shape, double deflection, Handle(IMeshTools_MeshAlgoFactory) planes) {
  if (planes.IsNull()) planes = new BRepMesh_DelabellaMeshAlgoFactory();
  Mesh(shape, deflection, new PlanesApart(planes));
  if (EveryFaceMeshed(shape)) return;
  // The kernel keeps triangles that already meet the deflection, so the first pass's must go
  // before the usual mesher can do every face afresh.
  BRepTools::Clean(shape);
  Mesh(shape, deflection, new BRepMesh_MeshAlgoFactory());
}

}  // namespace rovindel::cad
