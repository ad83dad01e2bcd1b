// A set screw's hole cut into a hub with its chamfered mouth made directly,
// set against the kernel's boolean of the whole hole: the same volume, a
// valid closed solid, and the same section through the hole, along it and
// across the chamfer.
#include "platform/cad/solid_attached_hole.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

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

// A set screw's hole `height` mm up the hub, along `way` out from its axis:
// an M5 tap drill from within the bore, its mouth chamfered out to 8 mm
// across from a millimetre within the hub's cylinder to one beyond it.
TopoDS_Shape SetScrewHole(double height, const gp_Dir& way, bool chamfered = true) {
  const gp_Ax1 line(gp_Pnt(0, 0, height), way);
  const gp_Dir side = way.Crossed(gp::DZ());
  if (!chamfered) return Turned({{5, 0}, {5, 2.5}, {21, 2.5}, {21, 0}}, line, side);
  return Turned({{5, 0}, {5, 2.5}, {19, 2.5}, {21, 4}, {21, 0}}, line, side);
}

double VolumeOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

// How long the edges of the solid's section by a plane are.
double SectionLength(const TopoDS_Shape& solid, const gp_Pln& plane) {
  BRepAlgoAPI_Section section(solid, plane);
  GProp_GProps props;
  BRepGProp::LinearProperties(section.Shape(), props);
  return props.Mass();
}

TEST(ChamferedHole, IsTheSolidTheBooleanOfTheWholeHoleMakes) {
  // Across the hub's seam, where its cylinder's surface starts and ends,
  // and away from it.
  for (const gp_Dir way : {gp::DX(), gp::DY()}) {
    SCOPED_TRACE("along " + std::to_string(way.X()) + ", " + std::to_string(way.Y()));
    const TopoDS_Shape hub = Hub(), tool = SetScrewHole(15, way);
    int cuts = 0;
    const std::optional<ChamferedHole> made = CutChamferedHole(hub, tool, [&](const TopoDS_Shape& below) {
      ++cuts;
      return BRepAlgoAPI_Cut(hub, below).Shape();
    });
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(cuts, 1);
    EXPECT_TRUE(BRepCheck_Analyzer(made->solid).IsValid());
    // The mouth's fitted curve keeps as near both surfaces as the hub's
    // exact edges do.
    for (TopExp_Explorer e(made->chamfer, TopAbs_EDGE); e.More(); e.Next())
      EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(e.Current())), 1e-6);
    const TopoDS_Shape plain = BRepAlgoAPI_Cut(hub, tool).Shape();
    EXPECT_NEAR(VolumeOf(made->solid), VolumeOf(plain), VolumeOf(plain) * 1e-6);
    const gp_Pnt mouth = gp_Pnt(0, 0, 15).Translated(gp_Vec(way) * 19.8);
    for (const gp_Pln& plane : {gp_Pln(gp_Pnt(0, 0, 15), gp::DZ()), gp_Pln(gp::Origin(), way.Crossed(gp::DZ())),
                                gp_Pln(gp_Pnt(0, 0, 15).Translated(gp_Vec(way) * 19.5), way), gp_Pln(mouth, way)})
      EXPECT_NEAR(SectionLength(made->solid, plane), SectionLength(plain, plane), 1e-5);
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
