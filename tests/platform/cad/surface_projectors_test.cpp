// The kernel's projectors onto curved faces built ahead on threads, against
// those the kernel builds itself the first time it projects onto a face.
#include "platform/cad/surface_projectors.h"

#include <BOPAlgo_Builder.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

namespace rovindel::cad {
namespace {

// A thread space, a trapezoid 4 to 7 mm from the z axis, swept by a helix
// of `turns` over 12 mm, as a worm's start is.
TopoDS_Shape HelicalSpace(double turns) {
  BRepBuilderAPI_MakePolygon profile(gp_Pnt(4, 0, -1.5), gp_Pnt(4, 0, 1.5), gp_Pnt(7, 0, 2.5), gp_Pnt(7, 0, -2.5),
                                     Standard_True);
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
  const double sweep = 2 * std::numbers::pi * turns, height = 12;
  Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(sweep, height));
  TopoDS_Edge helix = BRepBuilderAPI_MakeEdge(line, cylinder, 0, std::hypot(sweep, height)).Edge();
  BRepLib::BuildCurves3d(helix);
  BRepOffsetAPI_MakePipeShell pipe(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp::Origin(), gp_Pnt(0, 0, height))));
  pipe.SetMode(BRepBuilderAPI_MakeWire(helix).Wire(), Standard_False);
  pipe.Add(profile.Wire());
  pipe.Build();
  EXPECT_TRUE(pipe.IsDone() && pipe.MakeSolid());
  return pipe.Shape();
}

std::vector<TopoDS_Face> CurvedFaces(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Face> faces;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
    if (BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType() == GeomAbs_BSplineSurface)
      faces.push_back(TopoDS::Face(e.Current()));
  return faces;
}

// Each helical face's projector built ahead projects every point of a
// grid about the space to the same nearest point, to the last bit, as the
// one the kernel builds for itself; a plane's is left to the kernel.
TEST(SurfaceProjectors, BuiltAheadProjectAsTheKernelsOwn) {
  const TopoDS_Shape space = HelicalSpace(1.3);
  const std::vector<TopoDS_Face> faces = CurvedFaces(space);
  ASSERT_GE(faces.size(), 2u);
  IntTools_Context ahead, own;
  std::vector<TopoDS_Face> asked = faces;
  for (TopExp_Explorer e(space, TopAbs_FACE); e.More(); e.Next()) asked.push_back(TopoDS::Face(e.Current()));
  EXPECT_EQ(BuildProjectorsAhead(ahead, asked), faces.size());
  EXPECT_EQ(BuildProjectorsAhead(ahead, asked), 0u);
  for (const TopoDS_Face& face : faces)
    for (double a = 0.3; a < 2 * std::numbers::pi; a += 1.1)
      for (double z = -1; z < 13; z += 2.3)
        for (const double r : {3.0, 5.5, 8.0}) {
          const gp_Pnt p(r * std::cos(a), r * std::sin(a), z);
          GeomAPI_ProjectPointOnSurf& built = ahead.ProjPS(face);
          GeomAPI_ProjectPointOnSurf& kernels = own.ProjPS(face);
          built.Perform(p);
          kernels.Perform(p);
          ASSERT_EQ(built.IsDone(), kernels.IsDone());
          ASSERT_EQ(built.NbPoints(), kernels.NbPoints());
          if (kernels.NbPoints() == 0) continue;
          double u, v, ku, kv;
          built.LowerDistanceParameters(u, v);
          kernels.LowerDistanceParameters(ku, kv);
          EXPECT_EQ(u, ku) << r << " " << a << " " << z;
          EXPECT_EQ(v, kv) << r << " " << a << " " << z;
          EXPECT_EQ(built.LowerDistance(), kernels.LowerDistance());
        }
}

// A blank's ends cut by a third of a turn of the space, whose edges meet
// the space's helical faces away from the blank's vertices, where the
// kernel has no projector onto them before it meets edges with faces:
// split by the filler that builds them ahead, the blank and the space give
// the very pieces, in the same order, that the kernel's own filler gives.
TEST(SurfaceProjectors, FillerBuildingThemAheadSplitsAsTheKernelsOwn) {
  // Each split is of shapes of its own: the kernel's filler may widen the
  // tolerances of the shapes it is given.
  auto split = [&](BOPAlgo_PaveFiller& filler) {
    TopTools_ListOfShape arguments;
    arguments.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 2), gp::DZ(), -gp::DX()), 6, 8).Shape());
    arguments.Append(HelicalSpace(0.3));
    filler.SetArguments(arguments);
    filler.SetRunParallel(Standard_True);
    filler.Perform();
    EXPECT_FALSE(filler.HasErrors());
    BOPAlgo_Builder builder;
    builder.SetArguments(arguments);
    builder.PerformWithFiller(filler);
    EXPECT_FALSE(builder.HasErrors());
    std::ostringstream text;
    BRepTools::Write(builder.Shape(), text);
    return text.str();
  };
  BOPAlgo_PaveFiller kernels;
  ProjectorsAheadFiller ahead;
  const std::string pieces = split(kernels);
  EXPECT_GT(pieces.size(), 1000u);
  EXPECT_TRUE(pieces == split(ahead)) << "the splits differ";
}

}  // namespace
}  // namespace rovindel::cad
