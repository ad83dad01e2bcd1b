// A set screw's hole cut into a hub with its chamfered mouth made directly,
// set against the kernel's boolean of the whole hole: the same volume and
// faces, a valid closed solid, and the same sections through the hole,
// along it and across it, through the bore and the keyway.
#include "platform/cad/solid_attached_hole.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rovindel::cad {
namespace {

// An outline turned a whole turn about an axis: each corner's distance
// along the axis from its origin and out from it, out along `side`.
TopoDS_Shape Turned(const std::vector<std::pair<double, double>>& corners, const gp_Ax1& axis, const gp_Dir& side) {
  BRepBuilderAPI_MakePolygon outline;
  for (const auto& [along, out] : corners)
    outline.Add(axis.Location().Translated(gp_Vec(axis.Direction()) * along + gp_Vec(side) * out));
  outline.Close();
  return BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), axis).Shape();
}

// A hub 30 mm long about the z axis, 40 mm across with a 20 mm bore.
TopoDS_Shape Hub() { return Turned({{0, 10}, {0, 20}, {30, 20}, {30, 10}}, gp::OZ(), gp::DX()); }

// The hub with a keyway 6 mm wide along its bore, its top 12.8 mm out along
// y, the key's side of the set screw's usual place.
constexpr double kKeywayTop = 12.8;
const TopoDS_Shape& KeyedHub() {
  static const TopoDS_Shape keyed =
      BRepAlgoAPI_Cut(Hub(), BRepPrimAPI_MakeBox(gp_Pnt(-3, 0, -1), gp_Pnt(3, kKeywayTop, 31)).Shape()).Shape();
  return keyed;
}

// The keyed hub with its keyway's top in two faces, split along the hub
// under the hole's line, as the builder's hub is: its keyway cut as two
// halves side by side.
const TopoDS_Shape& SplitKeyedHub() {
  static const TopoDS_Shape keyed = [] {
    const TopoDS_Shape half = BRepAlgoAPI_Cut(Hub(), BRepPrimAPI_MakeBox(gp_Pnt(-3, 0, -1), gp_Pnt(0, kKeywayTop, 31)).Shape()).Shape();
    return BRepAlgoAPI_Cut(half, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -1), gp_Pnt(3, kKeywayTop, 31)).Shape()).Shape();
  }();
  return keyed;
}

// The hub with a keyway 10 mm wide, whose walls keep clear of the hole.
const TopoDS_Shape& WideKeyedHub() {
  static const TopoDS_Shape keyed =
      BRepAlgoAPI_Cut(Hub(), BRepPrimAPI_MakeBox(gp_Pnt(-5, 0, -1), gp_Pnt(5, kKeywayTop, 31)).Shape()).Shape();
  return keyed;
}

// A set screw's hole `height` mm up the hub, along `way` out from its axis:
// an M5 tap drill from within the bore, its mouth chamfered out to 8 mm
// across from a millimetre within the hub's cylinder to one beyond it.
TopoDS_Shape SetScrewHole(double height, const gp_Dir& way, bool chamfered = true) {
  const gp_Ax1 line(gp_Pnt(0, 0, height), way);
  const gp_Dir side = way.Crossed(gp::DZ());
  if (!chamfered) return Turned({{5, 0}, {5, 2.5}, {21, 2.5}, {21, 0}}, line, side);
  return Turned({{5, 0}, {5, 2.5}, {19, 2.5}, {21, 4}, {21, 0}}, line, side);
}

// A tapped hole as the builder draws one: the screw's diameter from the
// chamfer down to `step` out from the axis, the tap drill's on to the axis
// (or to `bottom`).
TopoDS_Shape TappedHole(const gp_Dir& way, double step, double drill, double bottom = 0) {
  const gp_Ax1 line(gp_Pnt(0, 0, 15), way);
  return Turned({{bottom, 0}, {bottom, drill / 2}, {step, drill / 2}, {step, 3}, {19, 3}, {21, 4.5}, {21, 0}}, line,
                way.Crossed(gp::DZ()));
}

// Integrated to a relative error of 1e-9: the quick rule strays about 1e-6
// on a bore holed by the boolean's curve.
double VolumeOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props, 1e-9);
  return props.Mass();
}

// How long the edges of the solid's section by a plane are.
double SectionLength(const TopoDS_Shape& solid, const gp_Pln& plane) {
  BRepAlgoAPI_Section section(solid, plane);
  GProp_GProps props;
  BRepGProp::LinearProperties(section.Shape(), props);
  return props.Mass();
}

// How many faces the shape has on each kind of surface.
std::map<GeomAbs_SurfaceType, int> FacesByKind(const TopoDS_Shape& shape) {
  std::map<GeomAbs_SurfaceType, int> kinds;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
    ++kinds[BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType()];
  return kinds;
}

// The hole made here is the one the boolean of the whole hole makes: a
// valid solid of the same volume and faces, whose sections across the hub
// through the hole and beside it, along the hole, and across it through
// the bore and keyway and through the chamfer, are as long.
void ExpectTheBooleansSolid(const TopoDS_Shape& hub, const TopoDS_Shape& tool, const gp_Dir& way,
                            const TopoDS_Shape& made) {
  EXPECT_TRUE(BRepCheck_Analyzer(made).IsValid());
  const TopoDS_Shape plain = BRepAlgoAPI_Cut(hub, tool).Shape();
  EXPECT_NEAR(VolumeOf(made), VolumeOf(plain), VolumeOf(plain) * 1e-6);
  EXPECT_EQ(FacesByKind(made), FacesByKind(plain));
  auto out = [&](double along) { return gp_Pnt(0, 0, 15).Translated(gp_Vec(way) * along); };
  for (const gp_Pln& plane : {gp_Pln(gp_Pnt(0, 0, 15), gp::DZ()), gp_Pln(gp_Pnt(0, 0, 14), gp::DZ()),
                              gp_Pln(gp::Origin(), way.Crossed(gp::DZ())), gp_Pln(out(11), way),
                              gp_Pln(out(19.5), way), gp_Pln(out(19.8), way)})
    EXPECT_NEAR(SectionLength(made, plane), SectionLength(plain, plane), 1e-5);
}

TEST(ChamferedHole, SplitKeyedHubHasItsKeywaysTopInTwoFaces) {
  int tops = 0;
  for (TopExp_Explorer e(SplitKeyedHub(), TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface s(TopoDS::Face(e.Current()));
    if (s.GetType() == GeomAbs_Plane && s.Plane().Axis().IsParallel(gp::OY(), 1e-9) &&
        std::abs(s.Plane().Location().Y() - kKeywayTop) < 1e-9)
      ++tops;
  }
  EXPECT_EQ(tops, 2);
}

TEST(ChamferedHole, IsTheSolidTheBooleanOfTheWholeHoleMakes) {
  const gp_Dir acrossKey = gp::DX(), overKey = gp::DY();
  const struct {
    const char* name;
    const TopoDS_Shape& hub;
    TopoDS_Shape tool;
    gp_Dir way;
    // The hole below the chamfer drilled without the boolean.
    bool drilled;
  } cases[] = {
      // Across the hub's seam, where its cylinders' surfaces start and end,
      // and away from it; the drill crossing the bore's seam is left to
      // the boolean.
      {"over the bore across its seam", Hub(), SetScrewHole(15, gp::DX()), gp::DX(), false},
      {"over the bore away from its seam", Hub(), SetScrewHole(15, gp::DY()), gp::DY(), true},
      {"over the bore across its seam, the keyway a quarter turn away", KeyedHub(), TappedHole(acrossKey, 12, 5),
       acrossKey, false},
      {"over the bore, the keyway a quarter turn away", KeyedHub(), TappedHole(acrossKey.Reversed(), 12, 5),
       acrossKey.Reversed(), true},
      // Its step just beyond the keyway's top, as the builder draws it.
      {"through the keyway's top", KeyedHub(), TappedHole(overKey, kKeywayTop + 0.001, 5), overKey, true},
      {"through the keyway's top and walls into the bore", KeyedHub(), TappedHole(overKey, kKeywayTop + 0.001, 7.4),
       overKey, true},
      {"through the keyway's top in two faces", SplitKeyedHub(), TappedHole(overKey, kKeywayTop + 0.001, 5), overKey,
       true},
      {"through the keyway's top in two faces and its walls", SplitKeyedHub(),
       TappedHole(overKey, kKeywayTop + 0.001, 7.4), overKey, true},
      {"through the top of a keyway wider than the screw", WideKeyedHub(),
       TappedHole(overKey, kKeywayTop + 0.001, 5), overKey, true},
      {"a drill on into the hub beyond the bore", KeyedHub(), TappedHole(overKey, kKeywayTop + 0.001, 5, -12),
       overKey, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int cuts = 0;
    const std::optional<ChamferedHole> made = CutChamferedHole(c.hub, c.tool, [&](const TopoDS_Shape& below) {
      ++cuts;
      return BRepAlgoAPI_Cut(c.hub, below).Shape();
    });
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(cuts, c.drilled ? 0 : 1);
    ExpectTheBooleansSolid(c.hub, c.tool, c.way, made->solid);
    // The mouth's fitted curve keeps as near both surfaces as the hub's
    // exact edges do.
    for (TopExp_Explorer e(made->chamfer, TopAbs_EDGE); e.More(); e.Next())
      EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(e.Current())), 1e-6);
  }
}

TEST(ChamferedHole, LeavesToTheBooleanAHoleItCannotMakeSo) {
  const struct {
    const char* name;
    TopoDS_Shape tool;
  } cases[] = {
      {"no chamfer", SetScrewHole(15, gp::DY(), false)},
      {"mouth across the hub's end", SetScrewHole(2, gp::DY())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape hub = Hub();
    EXPECT_FALSE(CutChamferedHole(hub, c.tool, [&](const TopoDS_Shape& below) {
                   return BRepAlgoAPI_Cut(hub, below).Shape();
                 }).has_value());
  }
}

}  // namespace
}  // namespace rovindel::cad
