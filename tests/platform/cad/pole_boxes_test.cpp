// The oriented boxes the booleans take from the poles of B-spline faces:
// each holds every point of its face, wherever the face and its surface are
// placed, and nothing of the poles is left on a face afterwards.
#include "platform/cad/pole_boxes.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_OBB.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cad/face_mesher.h"

#include "support/waved_patch.h"

namespace rovindel::cad {
namespace {

using rovindel::testing::WavedPatch;

gp_Trsf Placement() {
  gp_Trsf turn, shift;
  turn.SetRotation(gp_Ax1(gp_Pnt(5, -3, 2), gp_Dir(1, 2, 3)), 0.7);
  shift.SetTranslation(gp_Vec(-40, 25, 60));
  return shift * turn;
}

struct Case {
  std::string name;
  TopoDS_Face face;
  double u0, u1, v0, v1;  // the face's span of the surface
};

std::vector<Case> Faces() {
  const Handle(Geom_BSplineSurface) patch = WavedPatch();
  const TopoDS_Face whole = BRepBuilderAPI_MakeFace(patch, 1e-7).Face();
  TopoDS_Face surfacePlaced;
  BRep_Builder().MakeFace(surfacePlaced, patch, TopLoc_Location(Placement()), 1e-7);
  return {
      {"whole", whole, 0, 1, 0, 1},
      // Across a knot each way, so its span's poles are the surface's cut
      // there, not the surface's own.
      {"trimmed", BRepBuilderAPI_MakeFace(patch, 0.2, 0.45, 0.5, 0.9, 1e-7).Face(), 0.2, 0.45, 0.5, 0.9},
      // The same face's shape under a placement of its own: both carry the
      // one triangulation.
      {"face placed", TopoDS::Face(whole.Moved(TopLoc_Location(Placement()))), 0, 1, 0, 1},
      {"surface placed", surfacePlaced, 0, 1, 0, 1},
  };
}

TEST(PoleBoxes, EveryPointOfAFaceLiesInItsBoxWhereverTheFaceIsPlaced) {
  const std::vector<Case> cases = Faces();
  TopTools_ListOfShape shapes;
  for (const Case& c : cases) shapes.Append(c.face);
  const PolesForBoxes poles(shapes);
  std::vector<double> volumes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TopLoc_Location at;
    ASSERT_FALSE(BRep_Tool::Triangulation(c.face, at).IsNull());
    Bnd_OBB box;
    // As the kernel's booleans ask for it.
    BRepBndLib::AddOBB(c.face, box, Standard_True, Standard_False, Standard_False);
    box.Enlarge(1e-9);
    const BRepAdaptor_Surface surface(c.face);
    constexpr int kSamples = 24;
    for (int i = 0; i <= kSamples; ++i)
      for (int j = 0; j <= kSamples; ++j) {
        const double u = c.u0 + (c.u1 - c.u0) * i / kSamples, v = c.v0 + (c.v1 - c.v0) * j / kSamples;
        ASSERT_FALSE(box.IsOut(surface.Value(u, v))) << u << ", " << v;
      }
    volumes.push_back(8 * box.XHSize() * box.YHSize() * box.ZHSize());
  }
  // The trimmed face, an eighth of the patch's square, is weighed by a box
  // of its own span, not the whole surface's.
  EXPECT_LT(volumes[1], volumes[0] / 4) << volumes[0] << " " << volumes[1];
}

TEST(PoleBoxes, NothingIsLeftOnTheFacesAndAFaceMeshedBeforeKeepsItsMesh) {
  const std::vector<Case> cases = Faces();
  const TopoDS_Face meshed = BRepBuilderAPI_MakeFace(WavedPatch(), 0.1, 0.6, 0.1, 0.6, 1e-7).Face();
  MeshFaces(meshed, 0.05);
  TopLoc_Location at;
  const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(meshed, at);
  ASSERT_FALSE(mesh.IsNull());
  TopTools_ListOfShape shapes;
  for (const Case& c : cases) shapes.Append(c.face);
  shapes.Append(meshed);
  { const PolesForBoxes poles(shapes); }
  for (const Case& c : cases) EXPECT_TRUE(BRep_Tool::Triangulation(c.face, at).IsNull()) << c.name;
  EXPECT_EQ(BRep_Tool::Triangulation(meshed, at), mesh);
}

// A box cut by a slab whose faces are the patch: the pieces of the patch the
// boolean makes in its result carry nothing of the poles either.
TEST(PoleBoxes, NoPieceOfACutCarriesThePoles) {
  const TopoDS_Face patch = BRepBuilderAPI_MakeFace(WavedPatch(), 1e-7).Face();
  const TopoDS_Shape slab = BRepPrimAPI_MakePrism(patch, gp_Vec(0, 0, 10)).Shape();
  const TopoDS_Shape block = BRepPrimAPI_MakeBox(gp_Pnt(15, 15, -20), gp_Pnt(45, 45, 5)).Shape();
  TopTools_ListOfShape arguments, tools, shapes;
  arguments.Append(block);
  tools.Append(slab);
  shapes.Append(block);
  shapes.Append(slab);
  TopoDS_Shape result;
  {
    const PolesForBoxes poles(shapes);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetUseOBB(Standard_True);
    cut.Build();
    ASSERT_TRUE(cut.IsDone());
    result = cut.Shape();
  }
  int pieces = 0;
  for (TopExp_Explorer e(result, TopAbs_FACE); e.More(); e.Next()) {
    TopLoc_Location at;
    EXPECT_TRUE(BRep_Tool::Triangulation(TopoDS::Face(e.Current()), at).IsNull());
    if (BRep_Tool::Surface(TopoDS::Face(e.Current()))->IsKind(STANDARD_TYPE(Geom_BSplineSurface))) ++pieces;
  }
  EXPECT_GE(pieces, 1);
  for (TopExp_Explorer e(slab, TopAbs_FACE); e.More(); e.Next()) {
    TopLoc_Location at;
    EXPECT_TRUE(BRep_Tool::Triangulation(TopoDS::Face(e.Current()), at).IsNull());
  }
}

}  // namespace
}  // namespace rovindel::cad
