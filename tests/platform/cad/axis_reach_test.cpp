// How far from an axis a face reaches and how near it keeps, against the
// distances the faces' own geometry gives: a chord's, a circle's, a
// chamfered cylinder's and a torus's.
#include "platform/cad/axis_reach.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace rovindel::cad {
namespace {

const gp_Ax1 kAxisZ(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
constexpr double kEighty = 80 * std::numbers::pi / 180;

// A flat patch 10 mm high across the chord between two points 20 mm from
// the z axis, 80 degrees either side of the x axis: every pole lies 20 mm
// from the axis, the patch comes within 20 cos 80 = 3.47 mm of it.
TopoDS_Face Chord() {
  TColgp_Array2OfPnt poles(1, 2, 1, 2);
    for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) poles(i, j) = gp_Pnt(20 * std::cos(kEighty), (i == 1 ? -20 : 20) * std::sin(kEighty), 10.0 * (j - 1));
  TColStd_Array1OfReal knots(1, 2);
  TColStd_Array1OfInteger multiplicities(1, 2);
  knots(1) = 0;
  knots(2) = 1;
  multiplicities.Init(2);
  return BRepBuilderAPI_MakeFace(new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 1, 1),
                                 Precision::Confusion());
}

// The cylinder 20 mm about the z axis from -80 to 80 degrees and 10 mm
// high, as a rational spline: its poles off the ends of the arc lie
// farther out, and a chord across the whole arc comes within 3.47 mm.
TopoDS_Face Arc() {
  const Handle(Geom_Surface) cylinder = new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 20), -kEighty, kEighty, 0.0, 10.0);
  return BRepBuilderAPI_MakeFace(GeomConvert::SurfaceToBSplineSurface(cylinder), Precision::Confusion());
}

TopoDS_Face Moved(const TopoDS_Face& face, const gp_Vec& by) {
  gp_Trsf shift;
  shift.SetTranslation(by);
  return TopoDS::Face(face.Moved(TopLoc_Location(shift)));
}

// Clear of a radius just inside the nearest point, and not of one just
// outside it, however far out the poles lie; the arc moved 30 mm along x
// (as a placed face, its surface unmoved) comes nearest at its ends,
// sqrt(30^2 + 20^2 + 2 30 20 cos 80) = 38.84 mm from the axis.
TEST(AxisReach, ASplineFaceKeepsBeyondARadiusOnlyWhereItsNearestPointDoes) {
  const double chordNearest = 20 * std::cos(kEighty);
  const double movedNearest = std::sqrt(900 + 400 + 1200 * std::cos(kEighty));
  struct Case {
    std::string name;
    TopoDS_Face face;
    double nearest;
  };
  const std::vector<Case> cases = {
      {"chord", Chord(), chordNearest},
      {"arc", Arc(), 20},
      {"arc placed off the axis", Moved(Arc(), gp_Vec(30, 0, 0)), movedNearest},
  };
  for (const Case& c : cases) {
    for (const double share : {0.999, 0.99, 0.5}) EXPECT_TRUE(KeepsBeyond(c.face, kAxisZ, c.nearest * share)) << c.name << " " << share;
    for (const double share : {1.001, 1.5})
      EXPECT_FALSE(KeepsBeyond(c.face, kAxisZ, c.nearest * share)) << c.name << " " << share;
  }
  // Every pole of the chord is 20 mm from the axis; the patch is not clear
  // of 10 mm.
  EXPECT_FALSE(KeepsBeyond(Chord(), kAxisZ, 10));
  // Only a spline surface is weighed.
  EXPECT_FALSE(KeepsBeyond(
      TopoDS::Face(TopExp_Explorer(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(100, 0, 0), gp::DZ()), 5, 10).Shape(), TopAbs_FACE).Current()),
      kAxisZ, 1));
}

// A cylinder 20 mm about the z axis, 30 mm long, chamfered 2 mm at its foot,
// turned from its half section: its foot reaches 18 mm from the axis, every
// other face 20 mm. A torus 20 mm about the axis, 3 mm thick, reaches 23 mm
// on its outer equator, inside its one face. A cylinder beside the axis is
// not told.
TEST(AxisReach, AFaceReachesAsFarAsItsGeometryDoes) {
  BRepBuilderAPI_MakePolygon half;
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(18, 0, 0), gp_Pnt(20, 0, 2), gp_Pnt(20, 0, 30), gp_Pnt(0, 0, 30)})
    half.Add(p);
  half.Close();
  const TopoDS_Shape turned = BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(half.Wire()).Face(), kAxisZ).Shape();
  int faces = 0;
  for (const double lift : {0.0, 50.0}) {
    gp_Trsf along;
    along.SetTranslation(gp_Vec(0, 0, lift));
    for (TopExp_Explorer e(turned.Moved(TopLoc_Location(along)), TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      const BRepAdaptor_Surface surface(face);
      const bool foot = surface.GetType() == GeomAbs_Plane && std::abs(surface.Plane().Location().Z() - lift) < 1;
      const std::optional<double> reach = FarthestFromAxis(face, kAxisZ);
      ASSERT_TRUE(reach) << faces;
      EXPECT_NEAR(*reach, foot ? 18 : 20, 1e-6) << faces;
      ++faces;
    }
  }
  EXPECT_EQ(faces, 8);

  const TopoDS_Shape torus = BRepPrimAPI_MakeTorus(gp::XOY(), 20, 3).Shape();
  const std::optional<double> torusReach = FarthestFromAxis(TopoDS::Face(TopExp_Explorer(torus, TopAbs_FACE).Current()), kAxisZ);
  ASSERT_TRUE(torusReach);
  EXPECT_NEAR(*torusReach, 23, 1e-6);

  const TopoDS_Shape beside = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(100, 0, 0), gp::DZ()), 5, 10).Shape();
  for (TopExp_Explorer e(beside, TopAbs_FACE); e.More(); e.Next()) {
    if (BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType() != GeomAbs_Cylinder) continue;
    EXPECT_FALSE(FarthestFromAxis(TopoDS::Face(e.Current()), kAxisZ));
  }
}

// The chamfered cylinder of above comes within 20 mm of the axis on its
// side and 18 mm on its chamfer, where the chamfer's lower circle is; a
// cone turned up to a point on the axis comes to it; a cone standing 30 mm
// off the axis on a tilted line is measured only about its own. Planes
// and splines are not told.
TEST(AxisReach, ACylinderOrConeComesAsNearAsItsNearestEdge) {
  BRepBuilderAPI_MakePolygon half;
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(18, 0, 0), gp_Pnt(20, 0, 2), gp_Pnt(20, 0, 30), gp_Pnt(0, 0, 30)})
    half.Add(p);
  half.Close();
  BRepBuilderAPI_MakePolygon triangle;
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 10)}) triangle.Add(p);
  triangle.Close();
  struct Case {
    std::string name;
    TopoDS_Shape shape;
    gp_Ax1 axis;
    std::optional<double> cylinder, cone;
  };
  const std::vector<Case> cases = {
      {"chamfered cylinder", BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(half.Wire()).Face(), kAxisZ).Shape(), kAxisZ,
       20, 18},
      {"pointed cone", BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(triangle.Wire()).Face(), kAxisZ).Shape(), kAxisZ,
       std::nullopt, 0},
      {"chamfered cylinder about another axis",
       BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(half.Wire()).Face(), kAxisZ).Shape(),
       gp_Ax1(gp_Pnt(30, 0, 0), gp_Dir(0, 0.1, 1)), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    int curved = 0;
    for (TopExp_Explorer e(c.shape, TopAbs_FACE); e.More(); e.Next()) {
      const TopoDS_Face& face = TopoDS::Face(e.Current());
      const GeomAbs_SurfaceType type = BRepAdaptor_Surface(face).GetType();
      const std::optional<double> nearest = NearestToAxis(face, c.axis);
      const std::optional<double> expected =
          type == GeomAbs_Cylinder ? c.cylinder : type == GeomAbs_Cone ? c.cone : std::nullopt;
      curved += type == GeomAbs_Cylinder || type == GeomAbs_Cone;
      ASSERT_EQ(nearest.has_value(), expected.has_value()) << c.name << " " << type;
      if (expected) {
        EXPECT_NEAR(*nearest, *expected, 1e-9) << c.name << " " << type;
      }
    }
    EXPECT_GT(curved, 0) << c.name;
  }
  EXPECT_FALSE(NearestToAxis(Arc(), kAxisZ));
}

}  // namespace
}  // namespace rovindel::cad
