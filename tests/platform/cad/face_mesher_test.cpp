// The faces' triangles: the planes by the faster Delaunay mesher, the curved
// faces by the usual one, and a plane the faster one leaves bare meshed again.
#include "platform/cad/face_mesher.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <IMeshTools_MeshAlgo.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace rovindel::cad {
namespace {

constexpr double kPi = 3.14159265358979323846;

class DoesNothing : public IMeshTools_MeshAlgo {
 public:
  void Perform(const IMeshData::IFaceHandle&, const IMeshTools_Parameters&, const Message_ProgressRange&) override {}
};

// A plane mesher that leaves every plane bare.
class LeavesPlanesBare : public IMeshTools_MeshAlgoFactory {
 public:
  Handle(IMeshTools_MeshAlgo) GetAlgo(const GeomAbs_SurfaceType, const IMeshTools_Parameters&) const override {
    return new DoesNothing();
  }
};

// A plate 4 mm thick: an outline of 120 teeth 1 mm high about a 40 mm
// circle, its corners every 1.5 degrees, with a 10 mm bore.
TopoDS_Shape ToothedPlate() {
  BRepBuilderAPI_MakePolygon outline;
  for (int k = 0; k < 240; ++k) {
    const double r = k % 2 == 0 ? 40.0 : 41.0, a = k * kPi / 120;
    outline.Add(gp_Pnt(r * std::cos(a), r * std::sin(a), 0));
  }
  outline.Close();
  BRepBuilderAPI_MakeFace face(outline.Wire());
  const TopoDS_Edge bore = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 10)).Edge();
  face.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(bore).Wire().Reversed()));
  return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, 4)).Shape();
}

// Whether every edge of the faces' triangles, nodes taken by position, is
// used once each way: one closed surface.
bool ClosedMesh(const TopoDS_Shape& shape) {
  std::map<std::array<long long, 3>, int> ids;
  std::map<std::pair<int, int>, int> uses;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    TopLoc_Location where;
    const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(face, where);
    if (t.IsNull()) return false;
    auto id = [&](int node) {
      const gp_Pnt p = t->Node(node).Transformed(where);
      const std::array<long long, 3> key{std::llround(p.X() * 1e6), std::llround(p.Y() * 1e6), std::llround(p.Z() * 1e6)};
      return ids.try_emplace(key, static_cast<int>(ids.size())).first->second;
    };
    for (int i = 1; i <= t->NbTriangles(); ++i) {
      int a = 0, b = 0, c = 0;
      t->Triangle(i).Get(a, b, c);
      if (face.Orientation() == TopAbs_REVERSED) std::swap(b, c);
      const int n[3] = {id(a), id(b), id(c)};
      for (int k = 0; k < 3; ++k) ++uses[{n[k], n[(k + 1) % 3]}];
    }
  }
  for (const auto& [edge, count] : uses)
    if (count != 1 || uses.count({edge.second, edge.first}) == 0) return false;
  return true;
}

// The area of a face's triangles.
double MeshedArea(const TopoDS_Face& face) {
  TopLoc_Location where;
  const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(face, where);
  double area = 0;
  for (int i = 1; i <= t->NbTriangles(); ++i) {
    int a = 0, b = 0, c = 0;
    t->Triangle(i).Get(a, b, c);
    const gp_Vec ab(t->Node(a), t->Node(b)), ac(t->Node(a), t->Node(c));
    area += ab.Crossed(ac).Magnitude() / 2;
  }
  return area;
}

TEST(FaceMesher, ToothedPlanesAreCoveredExactlyAroundTheirHolesAndTheSurfaceIsClosed) {
  const TopoDS_Shape plate = ToothedPlate();
  MeshFaces(plate, 0.01);
  ASSERT_TRUE(EveryFaceMeshed(plate));
  EXPECT_TRUE(ClosedMesh(plate));
  // The end faces: the teeth's ring of triangles, 240 of them each
  // 40 x 41 x sin(1.5 degrees) / 2, and the disc inside less the bore.
  int ends = 0;
  for (TopExp_Explorer e(plate, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (BRepAdaptor_Surface(face).GetType() != GeomAbs_Plane || std::abs(BRepAdaptor_Surface(face).Plane().Axis().Direction().Z()) < 0.5)
      continue;
    ++ends;
    GProp_GProps exact;
    BRepGProp::SurfaceProperties(face, exact);
    const double polygon = 240 * 40.0 * 41.0 * std::sin(kPi / 120) / 2;
    EXPECT_NEAR(exact.Mass(), polygon - kPi * 100, 1e-6);
    // The bore's chords cut a little off the disc's hole, never more than
    // the segments the deflection allows.
    EXPECT_NEAR(MeshedArea(face), exact.Mass(), 2 * kPi * 10 * 0.01);
    EXPECT_GT(MeshedArea(face), exact.Mass());
  }
  EXPECT_EQ(ends, 2);
}

TEST(FaceMesher, PlanesTheFasterMesherLeavesBareAreMeshedAgainByTheUsualOne) {
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(10, 5).Shape();
  MeshFaces(cylinder, 0.01, new LeavesPlanesBare());
  EXPECT_TRUE(EveryFaceMeshed(cylinder));
  EXPECT_TRUE(ClosedMesh(cylinder));
}

}  // namespace
}  // namespace rovindel::cad
