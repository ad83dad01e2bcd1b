// A point's side of a profile swept by a helix's screw motion, found in the
// profile's plane, against the kernel's classifier of the swept solid.
#include "platform/cad/screw_sweep.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace rovindel::cad {
namespace {


struct ScrewCase {
  const char* name;
  double profileAngle;  // the half plane the profile is drawn in, about z
  double turns;         // negative clockwise
  double height;
};

// A thread space's trapezoid, 4 to 7 mm from the axis, 3 mm wide at the
// root and 5 at the tip, drawn in the half plane at `angle` about z.
TopoDS_Wire SpaceProfile(double angle) {
  auto at = [&](double r, double z) { return gp_Pnt(r * std::cos(angle), r * std::sin(angle), z); };
  BRepBuilderAPI_MakePolygon p(at(4, -1.5), at(4, 1.5), at(7, 2.5), at(7, -2.5), Standard_True);
  return p.Wire();
}

// The trapezoid swept as a helical sweep is made: along the z axis, turned
// by a helix on the cylinder of radius 5 about it.
TopoDS_Shape SweptSpace(const TopoDS_Wire& profile, const ScrewCase& s) {
  Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
  const double sweep = 2 * std::numbers::pi * s.turns;
  Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(sweep, s.height));
  TopoDS_Edge helix = BRepBuilderAPI_MakeEdge(line, cylinder, 0, std::hypot(sweep, s.height)).Edge();
  BRepLib::BuildCurves3d(helix);
  BRepOffsetAPI_MakePipeShell pipe(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp::Origin(), gp_Pnt(0, 0, s.height))));
  pipe.SetMode(BRepBuilderAPI_MakeWire(helix).Wire(), Standard_False);
  pipe.Add(profile);
  pipe.Build();
  EXPECT_TRUE(pipe.IsDone() && pipe.MakeSolid());
  GProp_GProps props;
  BRepGProp::VolumeProperties(pipe.Shape(), props);
  return props.Mass() < 0 ? pipe.Shape().Reversed() : pipe.Shape();
}

// Every point it decides, on a grid through the sweep, lies where the
// kernel's classifier of the swept solid puts it, and it leaves few
// undecided; a point nearer the axis or farther from it than the profile
// reaches is outside, as the screw motion keeps each point's distance from
// the axis.
TEST(ScrewSweep, PutsEachPointItDecidesWhereTheKernelsClassifierDoes) {
  for (const ScrewCase& s : {ScrewCase{"right hand", 0.0, 1.3, 12}, ScrewCase{"left hand", 0.0, -1.3, 12},
                             ScrewCase{"drawn off the x axis", 2.2, 2.7, 20}}) {
    SCOPED_TRACE(s.name);
    const TopoDS_Wire profile = SpaceProfile(s.profileAngle);
    const TopoDS_Shape solid = SweptSpace(profile, s);
    const auto screw = ScrewSweep::Of(profile, gp::XOY(), s.height, 2 * std::numbers::pi * s.turns / s.height);
    ASSERT_TRUE(screw.has_value());
    BRepClass3d_SolidClassifier kernel(solid);
    int decided = 0, inside = 0, points = 0;
    for (double a = 0; a < 2 * std::numbers::pi; a += 0.9)
      for (double z = -4; z < s.height + 4; z += 1.3) {
        for (const double r : {0.5, 3.9, 7.1, 9.0})
          EXPECT_EQ(screw->StateOf(gp_Pnt(r * std::cos(a), r * std::sin(a), z)), TopAbs_OUT) << r << " " << a << " " << z;
        for (const double r : {4.3, 5.1, 5.9, 6.7}) {
          const gp_Pnt p(r * std::cos(a), r * std::sin(a), z);
          ++points;
          const std::optional<TopAbs_State> state = screw->StateOf(p);
          if (!state) continue;
          ++decided;
          kernel.Perform(p, 1e-7);
          EXPECT_EQ(*state, kernel.State()) << r << " " << a << " " << z;
          inside += *state == TopAbs_IN;
        }
      }
    EXPECT_GT(decided, points * 95 / 100);
    EXPECT_GT(inside, decided / 10);
  }
}

// A profile that crosses the axis, or does not lie in a plane through it,
// is not a screwed sweep's profile here.
TEST(ScrewSweep, RefusesAProfileOffAHalfPlaneAboutTheAxis) {
  BRepBuilderAPI_MakePolygon acrossAxis(gp_Pnt(-2, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 1), gp_Pnt(-2, 0, 1),
                                        Standard_True);
  BRepBuilderAPI_MakePolygon tilted(gp_Pnt(4, 0, 0), gp_Pnt(6, 1, 0), gp_Pnt(6, 1, 1), gp_Pnt(4, 0, 1), Standard_True);
  for (const TopoDS_Wire& w : {acrossAxis.Wire(), tilted.Wire()})
    EXPECT_FALSE(ScrewSweep::Of(w, gp::XOY(), 10, 1).has_value());
  EXPECT_FALSE(ScrewSweep::Of(SpaceProfile(0), gp::XOY(), 10, 0).has_value());
}

}  // namespace
}  // namespace rovindel::cad
