// The pairs of a piece of revolution (a cone's face, an arc, a line in a
// half plane through an axis) and a B-spline face or edge that the control
// points show cannot meet: each test of a run's hull against a piece, the
// pieces of faces and edges, the runs holding their face or edge, a cut
// that leaves such pairs out giving the very solid the kernel's own cut
// gives, and the pairs whose oriented boxes keep apart left out as the
// kernel leaves them out.
#include "platform/cad/revolved_clearance.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BOPDS_Iterator.hxx>
#include <BRepTools.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <utility>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/waved_patch.h"

namespace rovindel::cad {
namespace {

// The face of a cone about the z axis, 10 mm from it at z = 0 and closing
// in at 30° to 4 mm at z = 10.4 (a generator 12 mm long), a sixth of a turn
// about the x axis each way.
RevolvedPiece SixthOfACone() {
  RevolvedPiece piece;
  piece.frame = gp::XOY();
  piece.u0 = -std::numbers::pi / 6;
  piece.u1 = std::numbers::pi / 6;
  piece.r0 = 10, piece.z0 = 0;
  piece.r1 = 4, piece.z1 = 12 * std::cos(std::numbers::pi / 6);
  return piece;
}

// A point at radius r from the z axis, turned a from the x axis, at height z.
gp_Pnt At(double r, double a, double z) { return gp_Pnt(r * std::cos(a), r * std::sin(a), z); }

// The cone's radius at height z: 10 - z tan 30°.
double RadiusAt(double z) { return 10 - z * std::tan(std::numbers::pi / 6); }

// Each way a run keeps clear of a cone's face, and runs that do not: one
// whose points all lie off the face yet whose hull crosses it, one just
// within the margin.
TEST(RevolvedClearance, RunsKeepClearOfAConeEachWay) {
  const RevolvedPiece piece = SixthOfACone();
  constexpr double kMargin = 1e-3;
  struct RunsCase {
    std::string name;
    std::vector<std::vector<gp_Pnt>> runs;
    bool clear;
  };
  const std::vector<RunsCase> cases = {
      {"below the face's end", {{At(12, 0, -0.5), At(3, 0.2, -2), At(20, -0.3, -0.01)}}, true},
      {"above its other end", {{At(2, 0, 10.5), At(9, 0.3, 11)}}, true},
      {"beyond one side of its wedge", {{At(12, 0.6, 2), At(3, 0.9, 8), At(5, std::numbers::pi, 5)}}, true},
      {"beyond the other side", {{At(12, -0.6, 2), At(3, -1.2, 8)}}, true},
      {"inside the solid cone", {{At(RadiusAt(1) - 0.1, 0.2, 1), At(0, 0, 9), At(RadiusAt(10) - 0.1, -0.4, 10)}}, true},
      {"outside its tangent plane", {{At(RadiusAt(2) + 0.2, 0.1, 2), At(RadiusAt(9) + 0.5, 0.05, 9)}}, true},
      {"behind the axis", {{At(0.5, std::numbers::pi, -3), At(30, std::numbers::pi - 0.4, 30)}}, true},
      {"each run a way of its own",
       {{At(12, 0, -1), At(15, 0.1, -0.5)}, {At(1, 0, 5), At(2, 0.1, 6)}, {At(9, 0.9, 5), At(6, 1.2, 7)}},
       true},
      {"across the cone, every point off it", {{At(RadiusAt(5) - 1, 0, 5), At(RadiusAt(5) + 1, 0, 5)}}, false},
      {"one run of many across it", {{At(1, 0, 5)}, {At(RadiusAt(4) - 0.5, 0.1, 4), At(RadiusAt(4) + 0.5, 0.1, 4)}}, false},
      {"within the margin outside", {{At(RadiusAt(5) + kMargin / 2, 0, 5), At(RadiusAt(5) + 1, 0, 5.2)}}, false},
      {"within the margin inside", {{At(RadiusAt(5) - kMargin / 2, 0, 5), At(1, 0, 5)}}, false},
      {"no runs", {}, false},
      {"an empty run", {{}}, false},
  };
  for (const RunsCase& c : cases) EXPECT_EQ(KeepsClearOf(piece, c.runs, kMargin), c.clear) << "case: " << c.name;
}

// An arc 6 mm from the z axis at z = 5, and a segment out from the axis in
// the half plane towards x, each kept clear of its way and not otherwise;
// the sides of a wedge of half a turn or more are not weighed.
TEST(RevolvedClearance, RunsKeepClearOfAnArcAndALine) {
  constexpr double kMargin = 1e-3;
  RevolvedPiece arc;
  arc.frame = gp_Ax3(gp_Pnt(0, 0, 5), gp::DZ(), gp::DX());
  arc.u0 = 0, arc.u1 = 0.5;
  arc.r0 = arc.r1 = 6;
  RevolvedPiece line;
  line.frame = gp::XOY();
  line.r0 = 2, line.z0 = 0, line.r1 = 8, line.z1 = 3;
  struct PieceCase {
    std::string name;
    const RevolvedPiece& piece;
    std::vector<gp_Pnt> run;
    bool clear;
  };
  const std::vector<PieceCase> cases = {
      {"above the arc's plane", arc, {At(6, 0.2, 5.1), At(20, 1, 9)}, true},
      {"inside the arc's circle", arc, {At(5.9, 0.2, 0), At(1, 3, 9)}, true},
      {"outside it beyond the arc", arc, {At(6.2, 0.25, 0), At(6.5, 0.2, 9)}, true},
      {"through the arc", arc, {At(6.5, 0.2, 4), At(5.5, 0.2, 6)}, false},
      {"beside the line's half plane", line, {gp_Pnt(3, 0.1, 1), gp_Pnt(7, 2, 2)}, true},
      {"nearer the axis than the line", line, {gp_Pnt(1.5, -1, 1), gp_Pnt(-1, 0, -1), gp_Pnt(0, 1.5, 3)}, true},
      {"past the line's farther end", line, {gp_Pnt(8.1, -1, 2), gp_Pnt(9, 1, 2)}, true},
      {"above the line's slope", line, {gp_Pnt(3, -1, 2), gp_Pnt(3, 1, 2)}, true},
      {"across the line", line, {gp_Pnt(5, -1, 1.5), gp_Pnt(5, 1, 1.5)}, false},
  };
  for (const PieceCase& c : cases) EXPECT_EQ(KeepsClearOf(c.piece, {c.run}, kMargin), c.clear) << "case: " << c.name;
  RevolvedPiece half = SixthOfACone();
  half.u0 = -std::numbers::pi / 2;
  half.u1 = std::numbers::pi / 2;
  EXPECT_FALSE(KeepsClearOf(half, {{At(12, std::numbers::pi - 0.1, 2), At(3, std::numbers::pi - 0.3, 8)}}, kMargin))
      << "half a turn";
}

// A cone's face, an arc and a line through the axis's half plane are
// pieces, as they lie; a cone's face to its apex, a line off such a half
// plane and a plane are not.
TEST(RevolvedClearance, PiecesOfFacesAndEdges) {
  const TopoDS_Shape frustum = BRepPrimAPI_MakeCone(10, 4, 9).Shape();
  std::optional<RevolvedPiece> lateral;
  for (TopExp_Explorer e(frustum, TopAbs_FACE); e.More(); e.Next())
    if (const std::optional<RevolvedPiece> piece = RevolvedPieceOf(TopoDS::Face(e.Current()))) lateral = piece;
  ASSERT_TRUE(lateral);
  EXPECT_NEAR(std::min(lateral->r0, lateral->r1), 4, 1e-9);
  EXPECT_NEAR(std::max(lateral->r0, lateral->r1), 10, 1e-9);
  EXPECT_NEAR(std::abs(lateral->z1 - lateral->z0), 9, 1e-9);
  EXPECT_NEAR(lateral->u1 - lateral->u0, 2 * std::numbers::pi, 1e-9);
  for (TopExp_Explorer e(BRepPrimAPI_MakeCone(10, 0, 9).Shape(), TopAbs_FACE); e.More(); e.Next())
    EXPECT_FALSE(RevolvedPieceOf(TopoDS::Face(e.Current()))) << "to the apex, or a plane";

  const std::optional<RevolvedPiece> arc = RevolvedPieceOf(
      BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 5), gp::DZ()), 6), 0, 0.5).Edge(), gp::OZ());
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->r0, 6, 1e-12);
  EXPECT_NEAR(arc->u1 - arc->u0, 0.5, 1e-12);
  EXPECT_NEAR(arc->frame.Location().Z(), 5, 1e-12);

  const std::optional<RevolvedPiece> line =
      RevolvedPieceOf(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 2, 0), gp_Pnt(0, 8, 3)).Edge(), gp::OZ());
  ASSERT_TRUE(line);
  EXPECT_EQ(line->u0, line->u1);
  EXPECT_NEAR(line->r0, 2, 1e-12);
  EXPECT_NEAR(line->z1, 3, 1e-12);
  // The piece is where the line is: a run across it is not clear of it.
  EXPECT_FALSE(KeepsClearOf(*line, {{gp_Pnt(-1, 5, 1.5), gp_Pnt(1, 5, 1.5)}}, 1e-3));
  EXPECT_TRUE(KeepsClearOf(*line, {{gp_Pnt(-1, 5, 1.5), gp_Pnt(-0.5, 5, 1.5)}}, 1e-3));
  EXPECT_FALSE(RevolvedPieceOf(BRepBuilderAPI_MakeEdge(gp_Pnt(2, 0, 0), gp_Pnt(0, 5, 1)).Edge(), gp::OZ()));
}

using rovindel::testing::WavedPatch;

// Whether p lies in the box of the points, within a rounding.
bool InBoxOf(const gp_Pnt& p, const std::vector<gp_Pnt>& points) {
  constexpr double kRounding = 1e-9;
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (const gp_Pnt& q : points)
    for (int c = 0; c < 3; ++c) lo[c] = std::min(lo[c], q.Coord(c + 1)), hi[c] = std::max(hi[c], q.Coord(c + 1));
  for (int c = 0; c < 3; ++c)
    if (p.Coord(c + 1) < lo[c] - kRounding || p.Coord(c + 1) > hi[c] + kRounding) return false;
  return true;
}

// A face over part of the patch is parted into as many runs as asked at
// least, from its first corner to its last, and every point of the face
// lies in the box of the poles of the run over it.
TEST(RevolvedClearance, RunsHoldTheirFace) {
  const Handle(Geom_BSplineSurface) surface = WavedPatch();
  const double u0 = 0.1, u1 = 0.8, v0 = 0.2, v1 = 0.9;
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(surface, u0, u1, v0, v1, 1e-7).Face();
  constexpr int kRuns = 7;
  const std::vector<std::vector<gp_Pnt>> runs = PoleRunsOf(face, kRuns);
  ASSERT_GE(runs.size(), static_cast<std::size_t>(kRuns));
  EXPECT_LT(runs.front().front().Distance(surface->Value(u0, v0)), 1e-9);
  EXPECT_LT(runs.back().back().Distance(surface->Value(u1, v1)), 1e-9);
  // The runs are in order along the second parameter; a point of the face
  // lies in one of them.
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 40; ++j) {
      const gp_Pnt p = surface->Value(u0 + (u1 - u0) * i / 20, v0 + (v1 - v0) * j / 40);
      bool held = false;
      for (const std::vector<gp_Pnt>& run : runs) held = held || InBoxOf(p, run);
      EXPECT_TRUE(held) << i << " " << j;
    }
  EXPECT_TRUE(PoleRunsOf(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, 1, 0, 1).Face(), kRuns).empty());
}

// An edge's runs hold its curve over the edge's span, and a line's is its
// two ends.
TEST(RevolvedClearance, RunsHoldTheirEdge) {
  TColgp_Array1OfPnt poles(1, 7);
  for (int i = 1; i <= 7; ++i) poles(i) = gp_Pnt(5.0 * i, 3 * std::sin(1.7 * i), 2 * std::cos(i));
  TColStd_Array1OfReal knots(1, 5);
  TColStd_Array1OfInteger multiplicities(1, 5);
  for (int k = 1; k <= 5; ++k) {
    knots(k) = (k - 1) / 4.0;
    multiplicities(k) = k == 1 || k == 5 ? 4 : 1;
  }
  const Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, knots, multiplicities, 3);
  const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(curve, 0.15, 0.85).Edge();
  const std::vector<std::vector<gp_Pnt>> runs = PoleRunsOf(edge, 10);
  ASSERT_GE(runs.size(), 10u);
  for (int i = 0; i <= 200; ++i) {
    const gp_Pnt p = curve->Value(0.15 + 0.7 * i / 200);
    bool held = false;
    for (const std::vector<gp_Pnt>& run : runs) held = held || InBoxOf(p, run);
    EXPECT_TRUE(held) << i;
  }
  const std::vector<std::vector<gp_Pnt>> line = PoleRunsOf(BRepBuilderAPI_MakeEdge(gp_Pnt(1, 2, 3), gp_Pnt(4, 6, 3)).Edge(), 10);
  ASSERT_EQ(line.size(), 1u);
  ASSERT_EQ(line.front().size(), 2u);
  EXPECT_LT(line.front()[0].Distance(gp_Pnt(1, 2, 3)), 1e-12);
  EXPECT_LT(line.front()[1].Distance(gp_Pnt(4, 6, 3)), 1e-12);
}

// A body turned about the z axis from a waisted outline, two cones meeting
// at the waist 6 mm from the axis.
TopoDS_Shape WaistedBody() {
  BRepBuilderAPI_MakePolygon outline;
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(6, 0, 5), gp_Pnt(10, 0, 10), gp_Pnt(0, 0, 10)})
    outline.Add(p);
  outline.Close();
  return BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp::OZ()).Shape();
}

// A rod lofted up through squares at `heights`, centred `x` mm out from the
// axis and swaying from there.
TopoDS_Shape LoftedRod(double x0, const std::vector<double>& heights) {
  BRepOffsetAPI_ThruSections loft(Standard_True, Standard_False);
  for (const double z : heights) {
    const double x = x0 + 0.3 * std::sin(z), half = 1.2 - 0.05 * z;
    loft.AddWire(BRepBuilderAPI_MakePolygon(gp_Pnt(x - half, -half, z), gp_Pnt(x + half, -half, z),
                                            gp_Pnt(x + half, half, z), gp_Pnt(x - half, half, z), Standard_True)
                     .Wire());
  }
  loft.Build();
  return loft.Shape();
}

// The cut leaving out the pairs of the cones, and the circles and lines
// that bound them, with a rod up from below the body's base inside its
// waist, whose sides' boxes meet both cones', is the kernel's own cut, to
// the text of every face, while a second rod out through the lower cone is
// cut with it.
TEST(RevolvedClearance, CutLeavingPairsOutIsTheKernelsOwn) {
  // Each cut is of shapes of its own: the kernel may widen the tolerances
  // of the shapes it is given.
  auto cut = [](bool clear, int& leftOut) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(WaistedBody());
    tools.Append(LoftedRod(2, {-1, 3, 6, 9}));
    tools.Append(LoftedRod(8.5, {-1, 1.5, 3}));
    std::ostringstream text;
    if (clear) {
      TopTools_ListOfShape all = arguments;
      for (const TopoDS_Shape& tool : tools) all.Append(tool);
      ClearPairsFiller filler(all, gp::OZ());
      filler.SetArguments(all);
      filler.SetRunParallel(Standard_True);
      filler.Perform();
      EXPECT_FALSE(filler.HasErrors());
      leftOut = filler.LeftOut();
      BRepAlgoAPI_Cut op(filler);
      op.SetRunParallel(Standard_True);
      op.SetArguments(arguments);
      op.SetTools(tools);
      op.Build();
      EXPECT_TRUE(op.IsDone());
      BRepTools::Write(op.Shape(), text);
    } else {
      BRepAlgoAPI_Cut op;
      op.SetArguments(arguments);
      op.SetTools(tools);
      op.SetRunParallel(Standard_True);
      op.Build();
      EXPECT_TRUE(op.IsDone());
      BRepTools::Write(op.Shape(), text);
    }
    return text.str();
  };
  int leftOut = 0;
  const std::string kernels = cut(false, leftOut);
  const std::string clear = cut(true, leftOut);
  EXPECT_GT(leftOut, 4) << "the rod's sides and edges with the two cones";
  EXPECT_GT(kernels.size(), 1000u);
  EXPECT_TRUE(kernels == clear) << "the cuts differ";
}

// The kernel's filler and the one leaving pairs out, listing the pairs to
// intersect and no more.
struct KernelListing : BOPAlgo_PaveFiller {
  void List() { Init(Message_ProgressRange()); }
  const BOPDS_PIterator& Listed() const { return myIterator; }
};
struct ClearListing : ClearPairsFiller {
  using ClearPairsFiller::ClearPairsFiller;
  void List() { Init(Message_ProgressRange()); }
  const BOPDS_PIterator& Listed() const { return myIterator; }
};

std::vector<std::pair<int, int>> Pairs(const BOPDS_PIterator& iterator, TopAbs_ShapeEnum a, TopAbs_ShapeEnum b) {
  std::vector<std::pair<int, int>> pairs;
  for (iterator->Initialize(a, b); iterator->More(); iterator->Next()) {
    Standard_Integer i, j;
    iterator->Value(i, j);
    pairs.emplace_back(i, j);
  }
  return pairs;
}

// With oriented boxes, the pairs listed whose boxes are weighed side by side
// are the kernel's, in its order, but for those the runs keep clear of a
// cone: the same pairs of corners and edges, and of edges and faces and of
// faces less those left out. The rods' boxes reach over the body's, so the
// oriented boxes leave pairs out the boxes alone would keep.
TEST(RevolvedClearance, PairsOfOrientedBoxesApartAreLeftOutAsTheKernelLeavesThem) {
  TopTools_ListOfShape all;
  all.Append(WaistedBody());
  all.Append(LoftedRod(2, {-1, 3, 6, 9}));
  all.Append(LoftedRod(8.5, {-1, 1.5, 3}));
  using Kinds = std::pair<TopAbs_ShapeEnum, TopAbs_ShapeEnum>;
  const std::vector<Kinds> kept{{TopAbs_VERTEX, TopAbs_VERTEX}, {TopAbs_VERTEX, TopAbs_EDGE},
                                {TopAbs_EDGE, TopAbs_EDGE}, {TopAbs_VERTEX, TopAbs_FACE}};
  const std::vector<Kinds> weeded{{TopAbs_EDGE, TopAbs_FACE}, {TopAbs_FACE, TopAbs_FACE}};
  KernelListing kernel, boxesAlone;
  ClearListing clear(all, gp::OZ());
  for (BOPAlgo_PaveFiller* filler : std::initializer_list<BOPAlgo_PaveFiller*>{&kernel, &boxesAlone, &clear}) {
    filler->SetArguments(all);
    filler->SetRunParallel(Standard_True);
    filler->SetUseOBB(filler != &boxesAlone);
  }
  kernel.List();
  boxesAlone.List();
  clear.List();
  ASSERT_FALSE(kernel.HasErrors() || boxesAlone.HasErrors() || clear.HasErrors());
  size_t orientedLeaveOut = 0, missing = 0;
  for (const auto& [a, b] : kept) {
    const auto pairs = Pairs(kernel.Listed(), a, b);
    orientedLeaveOut += Pairs(boxesAlone.Listed(), a, b).size() - pairs.size();
    EXPECT_EQ(Pairs(clear.Listed(), a, b), pairs) << a << " " << b;
  }
  for (const auto& [a, b] : weeded) {
    const auto pairs = Pairs(kernel.Listed(), a, b);
    orientedLeaveOut += Pairs(boxesAlone.Listed(), a, b).size() - pairs.size();
    const auto left = Pairs(clear.Listed(), a, b);
    // What is left is the kernel's list with some pairs taken out.
    auto at = pairs.begin();
    for (const auto& pair : left) {
      at = std::find(at, pairs.end(), pair);
      ASSERT_NE(at, pairs.end()) << a << " " << b << ": " << pair.first << "/" << pair.second;
    }
    missing += pairs.size() - left.size();
  }
  EXPECT_EQ(missing, static_cast<size_t>(clear.LeftOut()));
  EXPECT_GT(clear.LeftOut(), 4);
  EXPECT_GT(orientedLeaveOut, 0u);
}

}  // namespace
}  // namespace rovindel::cad
