// A helical pipe's sides closed by the planes of its rims without the
// kernel's check of which way it faces, against the kernel's own closing.
#include "platform/cad/closed_pipe.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace rovindel::cad {
namespace {

struct PipeCase {
  const char* name;
  double profileAngle;  // the half plane the profile is drawn in, about z
  double turns;         // negative clockwise
};

// A thread space's trapezoid, 4 to 7 mm from the z axis, drawn in the half
// plane at `angle` about z, swept along z by 12 mm, turned by a helix on
// the cylinder of radius 5, as a helical sweep is made.
std::unique_ptr<BRepOffsetAPI_MakePipeShell> HelicalPipe(const PipeCase& c) {
  auto at = [&](double r, double z) { return gp_Pnt(r * std::cos(c.profileAngle), r * std::sin(c.profileAngle), z); };
  BRepBuilderAPI_MakePolygon profile(at(4, -1.5), at(4, 1.5), at(7, 2.5), at(7, -2.5), Standard_True);
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
  const double sweep = 2 * std::numbers::pi * c.turns, height = 12;
  Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(sweep, height));
  TopoDS_Edge helix = BRepBuilderAPI_MakeEdge(line, cylinder, 0, std::hypot(sweep, height)).Edge();
  BRepLib::BuildCurves3d(helix);
  auto pipe = std::make_unique<BRepOffsetAPI_MakePipeShell>(
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp::Origin(), gp_Pnt(0, 0, height))));
  pipe->SetMode(BRepBuilderAPI_MakeWire(helix).Wire(), Standard_False);
  pipe->Add(profile.Wire());
  pipe->Build();
  EXPECT_TRUE(pipe->IsDone());
  return pipe;
}

double Volume(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(s, props);
  return props.Mass();
}

// Closed either way and each turned outward, the solids have the same
// faces in the same order, each on the same surface, facing the same way,
// of the same area about the same centre, and the same volume.
TEST(ClosedPipe, IsTheSolidTheKernelsClosingMakes) {
  for (const PipeCase& c : {PipeCase{"right hand", 0.0, 1.3}, PipeCase{"left hand", 0.0, -1.3},
                            PipeCase{"drawn off the x axis, half a turn", 2.2, 0.5}}) {
    SCOPED_TRACE(c.name);
    const auto ours = HelicalPipe(c), kernels = HelicalPipe(c);
    const std::optional<TopoDS_Solid> closed = ClosedPipe(*ours);
    ASSERT_TRUE(closed.has_value());
    ASSERT_TRUE(kernels->MakeSolid());
    const TopoDS_Shape a = Volume(*closed) < 0 ? closed->Reversed() : TopoDS_Shape(*closed);
    const TopoDS_Shape b = Volume(kernels->Shape()) < 0 ? kernels->Shape().Reversed() : kernels->Shape();
    EXPECT_GT(Volume(a), 0);
    EXPECT_EQ(Volume(a), Volume(b));
    TopExp_Explorer fa(a, TopAbs_FACE), fb(b, TopAbs_FACE);
    int faces = 0;
    for (; fa.More() && fb.More(); fa.Next(), fb.Next(), ++faces) {
      SCOPED_TRACE(faces);
      const TopoDS_Face& x = TopoDS::Face(fa.Current());
      const TopoDS_Face& y = TopoDS::Face(fb.Current());
      EXPECT_EQ(BRepAdaptor_Surface(x).GetType(), BRepAdaptor_Surface(y).GetType());
      EXPECT_EQ(x.Orientation(), y.Orientation());
      GProp_GProps px, py;
      BRepGProp::SurfaceProperties(x, px);
      BRepGProp::SurfaceProperties(y, py);
      EXPECT_EQ(px.Mass(), py.Mass());
      EXPECT_TRUE(px.CentreOfMass().IsEqual(py.CentreOfMass(), 0.0));
    }
    EXPECT_FALSE(fa.More() || fb.More());
    EXPECT_EQ(faces, 6);
  }
}

}  // namespace
}  // namespace rovindel::cad
