// The holes a through cut leaves in a section taken from the cutting faces'
// outlines, set against the kernel's boolean of the section face by the
// same faces: the same area, the same edges, a valid face; the edges along
// the blank's bore keep its tag.
#include "platform/cad/section_holes.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace rovindel::cad {
namespace {

constexpr int kBlank = 1, kCut = 2;
constexpr double kBoreRadius = 10, kKeyHalf = 3, kKeyTop = 12.8;

TopoDS_Wire Circle(const gp_Pnt& centre, double radius, const gp_Dir& seam = gp::DX()) {
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, gp::DZ(), seam), radius)).Edge())
      .Wire();
}

// A blank's section 60 mm across on the z = 0 plane, with its bore's circle
// (its corner along `seam`) and a small hole 20 mm out, clear of the keyway.
TopoDS_Face Blank(const gp_Dir& seam) {
  BRepBuilderAPI_MakeFace face(Circle(gp::Origin(), 30));
  face.Add(TopoDS::Wire(Circle(gp::Origin(), kBoreRadius, seam).Reversed()));
  face.Add(TopoDS::Wire(Circle(gp_Pnt(20, 0, 0), 3).Reversed()));
  return face.Face();
}

// The bore with its keyway along +y as a sketch gives it: one arc and three
// lines, run the other way round where `reversed`.
TopoDS_Face KeyedBore(bool reversed, double radius = kBoreRadius) {
  const double y = std::sqrt(radius * radius - kKeyHalf * kKeyHalf);
  const gp_Circ bore(gp_Ax2(gp::Origin(), gp::DZ()), radius);
  const gp_Pnt a(kKeyHalf, y, 0), b(-kKeyHalf, y, 0), c(-kKeyHalf, kKeyTop, 0), d(kKeyHalf, kKeyTop, 0);
  BRepBuilderAPI_MakeWire outline;
  outline.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(bore, b, a, Standard_True).Value()).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(a, d).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(d, c).Edge());
  outline.Add(BRepBuilderAPI_MakeEdge(c, b).Edge());
  const TopoDS_Wire wire = outline.Wire();
  return BRepBuilderAPI_MakeFace(reversed ? TopoDS::Wire(wire.Reversed()) : wire).Face();
}

TopTools_ListOfShape Faces(const std::vector<TopoDS_Face>& faces) {
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  for (const TopoDS_Face& face : faces) builder.Add(all, face);
  TopTools_ListOfShape tools;
  tools.Append(all);
  return tools;
}

// The blank's outline with the holes, on the blank's surface.
TopoDS_Face WithHoles(const TopoDS_Face& blank, const std::vector<TopoDS_Shape>& holes) {
  BRep_Builder builder;
  TopoDS_Face face = TopoDS::Face(blank.Oriented(TopAbs_FORWARD).EmptyCopied());
  builder.Add(face, WiresOf(blank).front());
  TopTools_ListOfShape edges;
  for (const TopoDS_Shape& hole : holes) {
    builder.Add(face, hole);
    for (TopExp_Explorer e(hole, TopAbs_EDGE); e.More(); e.Next()) edges.Append(e.Current());
  }
  BRepLib::BuildPCurveForEdgesOnPlane(edges, face);
  face.Orientation(blank.Orientation());
  return face;
}

double AreaOf(const TopoDS_Shape& face) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props);
  return props.Mass();
}

int EdgesOf(const TopoDS_Shape& shape) {
  int n = 0;
  for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) ++n;
  return n;
}

// The blank's holes (its wires but the outline, which it lists first).
std::vector<TopoDS_Wire> HolesOf(const TopoDS_Face& blank) {
  std::vector<TopoDS_Wire> wires = WiresOf(blank);
  wires.erase(wires.begin());
  return wires;
}

// The bore's corner where the keyway's arc splits at it (along x) and where
// the keyway takes it away (along y), the keyway's outline run either way
// round.
TEST(SectionHoles, AreWhatTheBooleanOfTheSectionByTheOutlinesFinds) {
  for (const bool reversed : {false, true})
    for (const gp_Dir& seam : {gp::DX(), gp::DY()}) {
      SCOPED_TRACE(std::string(reversed ? "outline reversed, " : "") +
                   (seam.IsEqual(gp::DX(), 0) ? "corner along x" : "corner along y"));
      const TopoDS_Face blank = Blank(seam);
      const TopoDS_Face keyway = KeyedBore(reversed);
      TopTools_DataMapOfShapeInteger tags;
      for (TopExp_Explorer e(blank, TopAbs_EDGE); e.More(); e.Next()) tags.Bind(e.Current(), kBlank);
      const std::optional<std::vector<TopoDS_Shape>> holes =
          HolesOfFaces(Faces({keyway}), blank, HolesOf(blank), kCut, tags);
      ASSERT_TRUE(holes.has_value());
      const TopoDS_Face made = WithHoles(blank, *holes);
      const TopoDS_Shape plain = BRepAlgoAPI_Cut(blank, keyway).Shape();
      EXPECT_TRUE(BRepCheck_Analyzer(made).IsValid());
      EXPECT_NEAR(AreaOf(made), AreaOf(plain), AreaOf(plain) * 1e-9);
      EXPECT_EQ(EdgesOf(made), EdgesOf(plain));
      // Along the bore the outline's edges are the blank's, the keyway's
      // sides and top the cut's; a hole kept is the blank's.
      for (const TopoDS_Shape& hole : *holes)
        for (TopExp_Explorer e(hole, TopAbs_EDGE); e.More(); e.Next()) {
          const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
          EXPECT_EQ(tags.Find(e.Current()), curve.GetType() == GeomAbs_Circle ? kBlank : kCut);
        }
    }
}

TEST(SectionHoles, LeavesToTheBooleanOutlinesThatDoNotHoldTheHolesWhole) {
  const TopoDS_Face blank = Blank(gp::DX());
  BRepBuilderAPI_MakeFace squareHoled(Circle(gp::Origin(), 30));
  squareHoled.Add(BRepBuilderAPI_MakePolygon(gp_Pnt(-2, -2, 0), gp_Pnt(-2, 2, 0), gp_Pnt(2, 2, 0), gp_Pnt(2, -2, 0), true)
                      .Wire());
  const struct {
    const char* name;
    TopoDS_Face section;
    std::vector<TopoDS_Face> tools;
  } cases[] = {
      {"outline within the bore", blank, {KeyedBore(false, 9)}},
      {"a hole not round", squareHoled.Face(), {KeyedBore(false)}},
      {"outlines that meet", blank,
       {KeyedBore(false), BRepBuilderAPI_MakeFace(Circle(gp_Pnt(0, kKeyTop, 0), 2)).Face()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TopTools_DataMapOfShapeInteger tags;
    EXPECT_FALSE(HolesOfFaces(Faces(c.tools), c.section, HolesOf(c.section), kCut, tags).has_value());
  }
}

}  // namespace
}  // namespace rovindel::cad
