// A ring turned from one sector of a solid of revolution, its places joined
// edge to edge: the curves its left edges get on the right plane's faces
// are found side by side, and the ring is the one finding them one after
// the other makes, curve for curve and tolerance for tolerance, also where
// a seam made the same in parameter widens a corner a later seam's curve
// is found from.
#include "platform/cad/sector_ring.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomConvert.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

namespace rovindel::cad {
namespace {

constexpr int kPlaces = 9;
const gp_Ax1 kAxis(gp::Origin(), gp::DZ());

// The cubic Bezier curve from `a` to `d` pulled towards `b` and `c`, as an
// edge.
TopoDS_Edge CubicEdge(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, const gp_Pnt& d) {
  TColgp_Array1OfPnt poles(1, 4);
  poles(1) = a, poles(2) = b, poles(3) = c, poles(4) = d;
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0, knots(2) = 1;
  TColStd_Array1OfInteger multiplicities(1, 2);
  multiplicities.Init(4);
  return BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, knots, multiplicities, 3)).Edge();
}

// A profile in the half plane y = 0, x > 0, clear of the z axis: a line
// along the axis, an arc, a slanted line and a B-spline, so the sector's
// faces along its planes are a cylinder, a torus, a cone and a surface of
// revolution, whose curves for the turned edges are projected.
TopoDS_Face Profile() {
  const gp_Pnt a(20, 0, 0), b(20, 0, 10), c(30, 0, 14), d(40, 0, 6);
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(a, b).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(b, gp_Pnt(24, 0, 13.2), c).Value()).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(c, d).Edge());
  wire.Add(CubicEdge(d, gp_Pnt(38, 0, 3), gp_Pnt(30, 0, -2), a));
  return BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True).Face();
}

struct Ring {
  TopoDS_Shell shell;
  int made = 0;
};

// The profile turned one place round the axis, made afresh, and its ring;
// `alter` is handed the sector's left faces first.
std::optional<Ring> RingOfProfile(
    const TopoDS_Face& profile, bool seamsSideBySide,
    const std::function<void(const TopTools_ListOfShape& left)>& alter = [](const TopTools_ListOfShape&) {}) {
  const double step = 2 * std::numbers::pi / kPlaces;
  BRepPrimAPI_MakeRevol turn(profile, kAxis, step);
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
  alter(left);
  Ring ring;
  const std::optional<TopoDS_Shell> shell =
      RingOfSectors(
          sector, left, right, kAxis, step, kPlaces,
          [&](const std::vector<TopoDS_Shape>&, const std::vector<std::vector<TopoDS_Shape>>& placed) {
            for (const std::vector<TopoDS_Shape>& place : placed) ring.made += static_cast<int>(place.size());
          },
          seamsSideBySide);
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
  const std::optional<Ring> sideBySide = RingOfProfile(Profile(), true), inTurn = RingOfProfile(Profile(), false);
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

// A profile meeting the axis at its apex, from which a line and a B-spline
// leave: the faces they sweep are a cone and a surface of revolution, both
// collapsing to the apex.
const gp_Pnt kApex(0, 0, 12), kFoot(15, 0, 4);
TopoDS_Face ApexProfile() {
  const gp_Pnt d(25, 0, 8), c(10, 0, 16);
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(kApex, kFoot).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(kFoot, d).Edge());
  wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(d, gp_Pnt(20, 0, 14), c).Value()).Edge());
  wire.Add(CubicEdge(c, gp_Pnt(6, 0, 17), gp_Pnt(2, 0, 14), kApex));
  return BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True).Face();
}

// How far the left edges' curves end off the apex: the line's in the
// profile's plane, across itself, the B-spline's out of the plane, by less.
constexpr double kLineOff = 8e-5, kSplineOff = 3e-5;

// Moves the ends at the apex of the left edges' curves off it, their
// corners staying. The seam along the cone, found first, is made the same
// in parameter by widening the apex to the line's reach; the B-spline's
// curve, projected onto its surface with the apex as narrow as it was made,
// ends a quarter turn round the axis, and with the apex widened over its
// end, is taken onto the apex along its own meridian.
void MoveEndsOffTheApex(const TopTools_ListOfShape& left) {
  TopTools_IndexedMapOfShape edges;
  for (TopTools_ListIteratorOfListOfShape f(left); f.More(); f.Next()) TopExp::MapShapes(f.Value(), TopAbs_EDGE, edges);
  for (int i = 1; i <= edges.Extent(); ++i) {
    const TopoDS_Edge edge = TopoDS::Edge(edges(i));
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull()) continue;
    const Handle(Geom_BSplineCurve) moved = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
    const bool atStart = moved->StartPoint().Distance(kApex) < 1e-9;
    if (!atStart && moved->EndPoint().Distance(kApex) >= 1e-9) continue;
    const int end = atStart ? 1 : moved->NbPoles();
    const gp_Vec along(moved->Pole(atStart ? 2 : end - 1), moved->Pole(end));
    const bool line = moved->StartPoint().Distance(kFoot) < 1e-9 || moved->EndPoint().Distance(kFoot) < 1e-9;
    const gp_Vec off = line ? along.Crossed(gp::DY()).Normalized() * kLineOff : gp_Vec(0, kSplineOff, 0);
    moved->SetPole(end, moved->Pole(end).Translated(off));
    ASSERT_EQ(moved->FirstParameter(), first);
    ASSERT_EQ(moved->LastParameter(), last);
    BRep_Builder().UpdateEdge(edge, moved, BRep_Tool::Tolerance(edge));
  }
}

TEST(RingOfSectors, IsTheRingOneAfterTheOtherWhereASeamWidensACornerOfALaterOne) {
  const std::optional<Ring> sideBySide = RingOfProfile(ApexProfile(), true, MoveEndsOffTheApex);
  const std::optional<Ring> inTurn = RingOfProfile(ApexProfile(), false, MoveEndsOffTheApex);
  ASSERT_TRUE(sideBySide && inTurn);
  EXPECT_TRUE(Written(sideBySide->shell) == Written(inTurn->shell)) << "the rings differ";
  // The apex was widened over the B-spline's end, from the kernel's least.
  TopTools_IndexedMapOfShape corners;
  TopExp::MapShapes(sideBySide->shell, TopAbs_VERTEX, corners);
  double apex = 0;
  for (int i = 1; i <= corners.Extent(); ++i)
    if (BRep_Tool::Pnt(TopoDS::Vertex(corners(i))).Distance(kApex) < 1e-9)
      apex = std::max(apex, BRep_Tool::Tolerance(TopoDS::Vertex(corners(i))));
  EXPECT_GT(apex, kSplineOff);
}

}  // namespace
}  // namespace rovindel::cad
