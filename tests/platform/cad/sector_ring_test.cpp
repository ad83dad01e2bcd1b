// A ring turned from one sector of a solid of revolution, its places joined
// edge to edge: the curves its left edges get on the right plane's faces
// are found side by side, and the ring is the one finding them one after
// the other makes, curve for curve and tolerance for tolerance.
#include "platform/cad/sector_ring.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

namespace rovindel::cad {
namespace {

constexpr int kPlaces = 9;
const gp_Ax1 kAxis(gp::Origin(), gp::DZ());

// A profile in the half plane y = 0, x > 0, clear of the z axis: a line
// along the axis, an arc, a slanted line and a B-spline, so the sector's
// faces along its planes are a cylinder, a torus, a cone and a surface of
// revolution, whose curves for the turned edges are projected.
TopoDS_Face Profile() {
  const gp_Pnt a(20, 0, 0), b(20, 0, 10), c(30, 0, 14), d(40, 0, 6);
  TColgp_Array1OfPnt poles(1, 4);
  poles(1) = d, poles(2) = gp_Pnt(38, 0, 3), poles(3) = gp_Pnt(30, 0, -2), poles(4) = a;
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0, knots(2) = 1;
  TColStd_Array1OfInteger multiplicities(1, 2);
  multiplicities.Init(4);
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(a, b).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(b, gp_Pnt(24, 0, 13.2), c).Value()).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(c, d).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, knots, multiplicities, 3)).Edge());
  return BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True).Face();
}

struct Ring {
  TopoDS_Shell shell;
  int made = 0;
};

// The profile turned one place round the axis, made afresh, and its ring.
std::optional<Ring> RingOfProfile(bool seamsSideBySide) {
  const double step = 2 * std::numbers::pi / kPlaces;
  BRepPrimAPI_MakeRevol turn(Profile(), kAxis, step);
  TopTools_MapOfShape ends;
  TopTools_ListOfShape left, right;
  for (TopExp_Explorer e(turn.FirstShape(), TopAbs_FACE); e.More(); e.Next()) ends.Add(e.Current());
  for (TopExp_Explorer e(turn.LastShape(), TopAbs_FACE); e.More(); e.Next()) ends.Add(e.Current());
  TopoDS_Compound sector;
  BRep_Builder builder;
  builder.MakeCompound(sector);
  for (TopExp_Explorer e(turn.Shape(), TopAbs_FACE); e.More(); e.Next()) {
    if (!ends.Contains(e.Current())) {
      builder.Add(sector, e.Current());
      continue;
    }
    for (TopExp_Explorer f(turn.FirstShape(), TopAbs_FACE); f.More(); f.Next())
      if (f.Current().IsSame(e.Current())) left.Append(e.Current());
    for (TopExp_Explorer f(turn.LastShape(), TopAbs_FACE); f.More(); f.Next())
      if (f.Current().IsSame(e.Current())) right.Append(e.Current());
  }
  Ring ring;
  const std::optional<TopoDS_Shell> shell =
      RingOfSectors(sector, left, right, kAxis, step, kPlaces, [&](const TopoDS_Shape&, const TopoDS_Shape&, int) {
        ++ring.made;
      }, seamsSideBySide);
  if (!shell) return std::nullopt;
  ring.shell = *shell;
  return ring;
}

std::string Written(const TopoDS_Shape& shape) {
  std::ostringstream text;
  BRepTools::Write(shape, text);
  return text.str();
}

TEST(RingOfSectors, IsTheRingTheSeamsFoundOneAfterTheOtherMake) {
  const std::optional<Ring> sideBySide = RingOfProfile(true), inTurn = RingOfProfile(false);
  ASSERT_TRUE(sideBySide && inTurn);
  EXPECT_EQ(Written(sideBySide->shell), Written(inTurn->shell));
  // Four faces a place, each handed over once.
  EXPECT_EQ(sideBySide->made, 4 * kPlaces);
  // Closed, it holds the profile's whole turn: its area times the way its
  // centroid goes round (Pappus).
  BRepBuilderAPI_MakeSolid solid(sideBySide->shell);
  ASSERT_TRUE(solid.IsDone());
  GProp_GProps volume, area;
  BRepGProp::VolumeProperties(solid.Solid(), volume);
  BRepGProp::SurfaceProperties(Profile(), area);
  const double expected = area.Mass() * 2 * std::numbers::pi * area.CentreOfMass().X();
  EXPECT_NEAR(std::abs(volume.Mass()), expected, 1e-6 * expected);
}

}  // namespace
}  // namespace rovindel::cad
