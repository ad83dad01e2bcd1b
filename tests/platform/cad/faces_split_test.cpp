// The general fuse taken only as far as the split faces set against the
// kernel's whole general fuse of the same shapes: every face split into the
// same pieces, each on the same surface with the same area, and every edge
// and corner of every piece, and of each face left whole, with the same
// tolerance.
#include "platform/cad/faces_split.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax2.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rovindel::cad::faces_split_test {
namespace {

// The faces of a ring 12 mm long about the z axis, from a 10 mm bore out to
// 30 mm, gathered loose in a compound as a cut near the axis gathers the
// faces it meets.
TopoDS_Shape RingFaces() {
  BRepBuilderAPI_MakePolygon outline(gp_Pnt(10, 0, 0), gp_Pnt(30, 0, 0), gp_Pnt(30, 0, 12), gp_Pnt(10, 0, 12),
                                     Standard_True);
  const TopoDS_Shape ring =
      BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp::OZ(), 2 * std::numbers::pi).Shape();
  TopoDS_Compound faces;
  BRep_Builder builder;
  builder.MakeCompound(faces);
  for (TopExp_Explorer e(ring, TopAbs_FACE); e.More(); e.Next()) builder.Add(faces, e.Current());
  return faces;
}

// A keyway's box through the ring's length, from inside the bore out to
// 14 mm.
TopoDS_Shape Keyway() { return BRepPrimAPI_MakeBox(gp_Pnt(-3, 5, -1), gp_Pnt(3, 14, 13)).Shape(); }

// A rod 4 mm across, leaning across the bore from one end face to the
// other: its intersections with the bore and the ends are approximated.
TopoDS_Shape LeaningRod() {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-14, 0, -4), gp_Dir(1, 0.3, 1)), 2, 30).Shape();
}

// A space lofted up through squares 2 mm from their middles to their
// sides, 12 mm out, from below the ring to above it, winding a sixth of a
// turn: its B-spline sides cross the bore and the ends.
TopoDS_Shape WindingSpace() {
  BRepOffsetAPI_ThruSections loft(Standard_True, Standard_False);
  for (int k = 0; k < 5; ++k) {
    const double a = std::numbers::pi / 3 * k / 4, z = -2 + 4 * k;
    const gp_Vec out(std::cos(a), std::sin(a), 0), round(-std::sin(a), std::cos(a), 0);
    const gp_Pnt c(12 * out.X(), 12 * out.Y(), z);
    loft.AddWire(BRepBuilderAPI_MakePolygon(c.Translated(-2 * out - 2 * round), c.Translated(2 * out - 2 * round),
                                            c.Translated(2 * out + 2 * round), c.Translated(-2 * out + 2 * round),
                                            Standard_True)
                     .Wire());
  }
  loft.Build();
  return loft.Shape();
}

// The ring's faces and each tool's shells, as a cut near the axis gives
// them to the split, in a compound deep-copied whole, so that two splits
// widen no tolerance the other reads and the faces share their edges in
// each copy as they do here.
TopoDS_Shape Arguments(const std::vector<TopoDS_Shape>& tools) {
  TopoDS_Compound all;
  BRep_Builder builder;
  builder.MakeCompound(all);
  builder.Add(all, RingFaces());
  for (const TopoDS_Shape& tool : tools)
    for (TopExp_Explorer s(tool, TopAbs_SOLID); s.More(); s.Next())
      for (TopoDS_Iterator shell(s.Current()); shell.More(); shell.Next()) builder.Add(all, shell.Value());
  return all;
}

// Each argument's faces, each as the pieces it was split into or whole:
// each piece's surface and area, then the tolerance of each of its edges
// and corners as it holds them.
struct Piece {
  int surface;
  double area;
  std::vector<double> tolerances;
};
std::vector<std::vector<Piece>> PiecesOf(const TopoDS_Shape& arguments, BOPAlgo_Builder& split) {
  for (TopoDS_Iterator a(arguments); a.More(); a.Next()) split.AddArgument(a.Value());
  split.SetRunParallel(Standard_True);
  split.Perform();
  EXPECT_FALSE(split.HasErrors());
  auto measure = [](const TopoDS_Shape& face) {
    Piece piece{static_cast<int>(BRepAdaptor_Surface(TopoDS::Face(face)).GetType()), 0, {}};
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    piece.area = props.Mass();
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
      piece.tolerances.push_back(BRep_Tool::Tolerance(TopoDS::Edge(e.Current())));
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
      piece.tolerances.push_back(BRep_Tool::Tolerance(TopoDS::Vertex(v.Current())));
    return piece;
  };
  std::vector<std::vector<Piece>> faces;
  for (TopExp_Explorer f(arguments, TopAbs_FACE); f.More(); f.Next()) {
    faces.emplace_back();
    const TopTools_ListOfShape* images = split.Images().Seek(f.Current());
    if (images == nullptr) {
      faces.back().push_back(measure(f.Current()));
      continue;
    }
    for (TopTools_ListIteratorOfListOfShape i(*images); i.More(); i.Next()) faces.back().push_back(measure(i.Value()));
  }
  return faces;
}

TEST(FacesSplit, SplitsEachFaceIntoTheWholeFusesPiecesWithItsTolerances) {
  struct Case {
    std::string name;
    std::vector<TopoDS_Shape> tools;
  };
  const std::vector<Case> cases{{"a keyway", {Keyway()}},
                                {"a winding space", {WindingSpace()}},
                                {"a keyway and a leaning rod", {Keyway(), LeaningRod()}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape arguments = Arguments(c.tools);
    BOPAlgo_Builder whole;
    FacesSplit faces;
    const std::vector<std::vector<Piece>> expected = PiecesOf(BRepBuilderAPI_Copy(arguments).Shape(), whole);
    const std::vector<std::vector<Piece>> got = PiecesOf(BRepBuilderAPI_Copy(arguments).Shape(), faces);
    ASSERT_EQ(got.size(), expected.size());
    std::size_t split = 0;
    for (std::size_t f = 0; f < expected.size(); ++f) {
      SCOPED_TRACE("face " + std::to_string(f));
      ASSERT_EQ(got[f].size(), expected[f].size());
      split += expected[f].size() > 1;
      for (std::size_t p = 0; p < expected[f].size(); ++p) {
        SCOPED_TRACE("piece " + std::to_string(p));
        EXPECT_EQ(got[f][p].surface, expected[f][p].surface);
        EXPECT_NEAR(got[f][p].area, expected[f][p].area, expected[f][p].area * 1e-12);
        EXPECT_EQ(got[f][p].tolerances, expected[f][p].tolerances);
      }
    }
    EXPECT_GT(split, 0u);
  }
}

}  // namespace
}  // namespace rovindel::cad::faces_split_test
