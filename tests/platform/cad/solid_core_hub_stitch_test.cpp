// Hubs stitched to a gear's core set against the kernel's plain boolean
// fuse of the same shapes: the same volume, the same faces, a valid closed
// solid, and the same sections across the core, the hub's foot and the hub,
// and along the axis through the bore and the keyway.
#include "platform/cad/solid_core_hub_stitch.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace rovindel::cad {
namespace {

// A core 60 mm across and 20 mm long about the z axis, from z = 0; a 20 mm
// bore with a keyway 6 mm wide to 12.8 mm from the axis along +y.
constexpr double kCoreRadius = 30, kCoreLength = 20, kBoreRadius = 10, kKeyHalf = 3, kKeyTop = 12.8;

// The bore and its keyway swept along the axis through the core and its
// hubs: one arc and three lines, as a sketch's outline gives them.
TopoDS_Shape BoreTool() {
  const double y = std::sqrt(kBoreRadius * kBoreRadius - kKeyHalf * kKeyHalf);
  const double below = -50;
  const gp_Circ bore(gp_Ax2(gp_Pnt(0, 0, below), gp::DZ()), kBoreRadius);
  const gp_Pnt a(kKeyHalf, y, below), b(-kKeyHalf, y, below), c(-kKeyHalf, kKeyTop, below), d(kKeyHalf, kKeyTop, below);
  BRepBuilderAPI_MakeWire outline;
  outline.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(bore, b, a, Standard_True).Value()).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(a, d).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(d, c).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(c, b).Edge());
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp_Vec(0, 0, 150)).Shape();
}

// The core's circle is drawn about `axis`: a gear's about the middle of its
// teeth's box, a hundredth of a millimetre off the axis its hub and bore
// are turned about.
TopoDS_Shape Core(const gp_Ax1& axis = gp::OZ()) {
  return BRepAlgoAPI_Cut(
             BRepPrimAPI_MakeCylinder(gp_Ax2(axis.Location(), axis.Direction()), kCoreRadius, kCoreLength).Shape(),
             BoreTool())
      .Shape();
}

// A hub `radius` mm out and 15 mm long standing on the core's end face at
// `foot`, going `way` (+1 up, -1 down), with a round of `fillet` mm where it
// meets the face, turned about the z axis and bored as the core is.
TopoDS_Shape Hub(double foot, double way, double radius, double fillet) {
  constexpr double kLength = 15;
  const gp_Pnt axisFoot(0, 0, foot), axisTop(0, 0, foot + way * kLength);
  BRepBuilderAPI_MakeWire outline;
  const gp_Pnt out(radius + fillet, 0, foot), up(radius, 0, foot + way * fillet), top(radius, 0, foot + way * kLength);
  outline.Add(BRepBuilderAPI_MakeEdge(axisFoot, out).Edge());
  if (fillet > 0) {
    const gp_Pnt centre(radius + fillet, 0, foot + way * fillet);
    const gp_Pnt middle = centre.Translated(gp_Vec(-1, 0, -way) * (fillet / std::sqrt(2.0)));
    outline.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(out, middle, up).Value()).Edge());
  }
  outline.Add(BRepBuilderAPI_MakeEdge(up, top).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(top, axisTop).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(axisTop, axisFoot).Edge());
  const TopoDS_Shape turned = BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp::OZ()).Shape();
  return BRepAlgoAPI_Cut(turned, BoreTool()).Shape();
}

TopoDS_Shape Together(const std::vector<TopoDS_Shape>& shapes) {
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  for (const TopoDS_Shape& shape : shapes)
    for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next()) builder.Add(all, s.Current());
  return all;
}

double VolumeOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  int n = 0;
  for (TopExp_Explorer e(shape, kind); e.More(); e.Next()) ++n;
  return n;
}

// The solid's section by a plane: how many edges, how long in all.
struct Section {
  int edges = 0;
  double length = 0;
};

Section SectionBy(const TopoDS_Shape& solid, const gp_Pln& plane) {
  BRepAlgoAPI_Section section(solid, plane);
  GProp_GProps props;
  BRepGProp::LinearProperties(section.Shape(), props);
  return {Count(section.Shape(), TopAbs_EDGE), props.Mass()};
}

TEST(CoreHubStitch, IsTheSolidThePlainFuseMakes) {
  const gp_Ax1 offAxis(gp_Pnt(0.007, -0.004, 0), gp::DZ());
  const struct {
    const char* name;
    double fillet;
    bool bothFaces;
    gp_Ax1 coreAxis;
  } cases[] = {
      {"hub on one face", 0, false, gp::OZ()},
      {"hub on one face, its foot rounded", 2, false, gp::OZ()},
      {"hubs on both faces", 0, true, gp::OZ()},
      {"hubs on both faces, their feet rounded", 2, true, gp::OZ()},
      {"hubs on both faces, the core's circle off their axis", 2, true, offAxis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape core = Core(c.coreAxis);
    std::vector<TopoDS_Shape> hubs{Hub(kCoreLength, 1, 20, c.fillet)};
    if (c.bothFaces) hubs.push_back(Hub(0, -1, 18, c.fillet));
    const TopoDS_Shape attached = Together(hubs);
    const std::optional<CoreWithHubs> made = StitchHubsToCore(core, c.coreAxis, attached);
    ASSERT_TRUE(made.has_value());
    const TopoDS_Shape plain = BRepAlgoAPI_Fuse(core, attached).Shape();
    EXPECT_TRUE(BRepCheck_Analyzer(made->solid).IsValid());
    ASSERT_EQ(Count(made->solid, TopAbs_SHELL), 1);
    EXPECT_EQ(BRepCheck_Shell(TopoDS::Shell(TopExp_Explorer(made->solid, TopAbs_SHELL).Current())).Closed(),
              BRepCheck_NoError);
    EXPECT_NEAR(VolumeOf(made->solid), VolumeOf(plain), VolumeOf(plain) * 1e-6);
    EXPECT_EQ(Count(made->solid, TopAbs_FACE), Count(plain, TopAbs_FACE));
    // Across the core, the bottom hub, the top hub's foot and round, and the
    // top hub; along the axis through the keyway and square to it.
    for (const gp_Pln& plane :
         {gp_Pln(gp_Pnt(0, 0, kCoreLength / 2), gp::DZ()), gp_Pln(gp_Pnt(0, 0, -7), gp::DZ()),
          gp_Pln(gp_Pnt(0, 0, kCoreLength + 1), gp::DZ()), gp_Pln(gp_Pnt(0, 0, kCoreLength + 8), gp::DZ()),
          gp_Pln(gp::Origin(), gp::DX()), gp_Pln(gp::Origin(), gp::DY())}) {
      const Section stitchedSection = SectionBy(made->solid, plane), plainSection = SectionBy(plain, plane);
      EXPECT_EQ(stitchedSection.edges, plainSection.edges);
      EXPECT_NEAR(stitchedSection.length, plainSection.length, 1e-6);
    }
  }
}

TEST(CoreHubStitch, LeavesToTheBooleanHubsItCannotStitch) {
  const TopoDS_Shape core = Core();
  const TopoDS_Shape unbored = BRepAlgoAPI_Cut(
      BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, kCoreLength),
                                                                               gp_Pnt(20, 0, kCoreLength),
                                                                               gp_Pnt(20, 0, kCoreLength + 15),
                                                                               gp_Pnt(0, 0, kCoreLength + 15), true)
                                                        .Wire())
                                .Face(),
                            gp::OZ())
          .Shape(),
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -50), gp::DZ()), kBoreRadius, 150).Shape());
  const struct {
    const char* name;
    TopoDS_Shape hubs;
  } cases[] = {
      {"hub's round reaching the core's circle", Hub(kCoreLength, 1, 28, 2)},
      {"hub as wide as the core", Hub(kCoreLength, 1, kCoreRadius, 0)},
      {"hub clear of the end face", Hub(kCoreLength + 1, 1, 20, 2)},
      {"hub into the core", Hub(kCoreLength, -1, 20, 0)},
      {"hub's bore without the keyway", unbored},
      {"two hubs on one face", Together({Hub(kCoreLength, 1, 20, 0), Hub(kCoreLength, 1, 20, 0)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(StitchHubsToCore(core, gp::OZ(), c.hubs).has_value());
  }
}

}  // namespace
}  // namespace rovindel::cad
