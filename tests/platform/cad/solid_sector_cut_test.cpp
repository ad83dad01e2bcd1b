// A cut made from the split of the faces alone set against the kernel's
// boolean of the same intersections: the same faces in the same order, each
// on the same surface with the same area and place, the same volume, and
// each face named after the one it is a piece of.
#include "platform/cad/solid_sector_cut.h"

#include <BOPAlgo_PaveFiller.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rovindel::cad {
namespace {

constexpr double kStep = std::numbers::pi / 6;

// Outlines of blanks, each corner's distance from the z axis and height:
// one 30 mm out at its base, closing in along a cone to 20 mm at its top,
// 12 mm up; and one with a flange 2 mm thick and 30 mm out under a
// cylinder 14 mm out, as a belt's pulley has.
using Outline = std::vector<std::pair<double, double>>;
const Outline kCone{{0, 0}, {30, 0}, {20, 12}, {0, 12}};
const Outline kFlanged{{0, 0}, {30, 0}, {30, 2}, {14, 2}, {14, 12}, {0, 12}};

// A twelfth of a blank turned about the z axis, about the x axis.
TopoDS_Shape BlankSector(const Outline& corners = kCone) {
  BRepBuilderAPI_MakePolygon outline;
  const gp_Dir start(std::cos(-kStep / 2), std::sin(-kStep / 2), 0);
  for (const auto& [r, z] : corners)
    outline.Add(gp_Pnt(r * start.X(), r * start.Y(), z));
  outline.Close();
  return BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp::OZ(), kStep).Shape();
}

// A space lofted up through squares `half` mm from their middles to their
// sides from below the blank to above it, centred `radius` mm out and
// winding round the axis from `from` to `to` radians: its B-spline sides cross the blank's cone and, winding past
// the sector's sides, reach into the neighbouring sectors.
TopoDS_Shape WindingSpace(double from, double to, double radius = 25, double half = 2) {
  BRepOffsetAPI_ThruSections loft(Standard_True, Standard_False);
  const std::vector<double> heights{-2, 2, 6, 10, 14};
  for (std::size_t k = 0; k < heights.size(); ++k) {
    const double a = from + (to - from) * k / (heights.size() - 1), z = heights[k];
    const gp_Vec out(std::cos(a), std::sin(a), 0), round(-std::sin(a), std::cos(a), 0);
    const gp_Pnt c(radius * out.X(), radius * out.Y(), z);
    loft.AddWire(BRepBuilderAPI_MakePolygon(c.Translated(-half * out - half * round), c.Translated(half * out - half * round),
                                            c.Translated(half * out + half * round), c.Translated(-half * out + half * round),
                                            Standard_True)
                     .Wire());
  }
  loft.Build();
  return loft.Shape();
}

TopoDS_Shape Turned(const TopoDS_Shape& shape, double angle) {
  gp_Trsf turn;
  turn.SetRotation(gp::OZ(), angle);
  return BRepBuilderAPI_Transform(shape, turn, Standard_True).Shape();
}

double VolumeOf(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

// Each face in the shape's order: its surface's kind, area, centre and way
// round.
struct FaceMeasure {
  GeomAbs_SurfaceType kind;
  double area;
  gp_Pnt centre;
  TopAbs_Orientation orientation;
};
std::vector<FaceMeasure> FacesOf(const TopoDS_Shape& shape) {
  std::vector<FaceMeasure> faces;
  for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(e.Current(), props);
    faces.push_back({BRepAdaptor_Surface(TopoDS::Face(e.Current())).GetType(), props.Mass(), props.CentreOfMass(),
                     e.Current().Orientation()});
  }
  return faces;
}

// The cut of the blank's sector by the tools, of shapes of their own (the
// kernel may widen the tolerances of the shapes it is given), each way.
struct Cut {
  TopoDS_Shape sector;
  TopTools_ListOfShape tools;
};
using Shapes = std::function<Cut()>;

std::optional<CutFaces> BySplitFaces(const Cut& cut) {
  TopTools_ListOfShape all;
  all.Append(cut.sector);
  for (TopTools_ListIteratorOfListOfShape t(cut.tools); t.More(); t.Next()) all.Append(t.Value());
  BOPAlgo_PaveFiller filler;
  filler.SetArguments(all);
  filler.SetRunParallel(Standard_True);
  filler.Perform();
  EXPECT_FALSE(filler.HasErrors());
  return CutBySplitFaces(filler, cut.sector, cut.tools);
}

TopoDS_Shape ByBoolean(const Cut& cut, BRepAlgoAPI_Cut& op) {
  TopTools_ListOfShape arguments;
  arguments.Append(cut.sector);
  op.SetArguments(arguments);
  op.SetTools(cut.tools);
  op.SetRunParallel(Standard_True);
  op.Build();
  EXPECT_TRUE(op.IsDone());
  return op.Shape();
}

// Which face of the blank's sector or of a tool each face of the cut is
// the whole or a piece of, by its place among them all.
std::vector<int> Origins(const Cut& cut, const std::vector<TopoDS_Shape>& faces,
                         const std::function<bool(const TopoDS_Shape& face, const TopoDS_Shape& of)>& isOf) {
  std::vector<TopoDS_Shape> all;
  for (TopExp_Explorer e(cut.sector, TopAbs_FACE); e.More(); e.Next()) all.push_back(e.Current());
  for (TopTools_ListIteratorOfListOfShape t(cut.tools); t.More(); t.Next())
    for (TopExp_Explorer e(t.Value(), TopAbs_FACE); e.More(); e.Next()) all.push_back(e.Current());
  std::vector<int> origins;
  for (const TopoDS_Shape& face : faces) {
    // A piece the blank's face shares with a tool's is of both: it is named
    // after the blank's, which comes first.
    int at = -1;
    for (std::size_t k = 0; k < all.size() && at < 0; ++k)
      if (isOf(face, all[k])) at = static_cast<int>(k);
    origins.push_back(at);
  }
  return origins;
}

void ExpectSameAsBoolean(const std::string& name, const Shapes& shapes) {
  const Cut mine = shapes();
  const std::optional<CutFaces> split = BySplitFaces(mine);
  ASSERT_TRUE(split) << name;
  const Cut theirs = shapes();
  BRepAlgoAPI_Cut op;
  const TopoDS_Shape boolean = ByBoolean(theirs, op);

  const double volume = VolumeOf(boolean);
  EXPECT_GT(volume, 0) << name;
  EXPECT_NEAR(VolumeOf(split->solid), volume, 1e-9 * volume) << name;
  const std::vector<FaceMeasure> a = FacesOf(split->solid), b = FacesOf(boolean);
  ASSERT_EQ(a.size(), b.size()) << name;
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].kind, b[k].kind) << name << ", face " << k;
    EXPECT_NEAR(a[k].area, b[k].area, 1e-9 * b[k].area) << name << ", face " << k;
    EXPECT_LT(a[k].centre.Distance(b[k].centre), 1e-9) << name << ", face " << k;
    EXPECT_EQ(a[k].orientation, b[k].orientation) << name << ", face " << k;
  }

  std::vector<TopoDS_Shape> pieces, kept;
  for (const CutPiece& piece : split->pieces) pieces.push_back(piece.face);
  for (TopExp_Explorer e(boolean, TopAbs_FACE); e.More(); e.Next()) kept.push_back(e.Current());
  const std::vector<int> named = Origins(mine, pieces, [&](const TopoDS_Shape& face, const TopoDS_Shape& of) {
    for (const CutPiece& piece : split->pieces)
      if (piece.face.IsSame(face)) return piece.of.IsSame(of);
    return false;
  });
  const std::vector<int> carried = Origins(theirs, kept, [&](const TopoDS_Shape& face, const TopoDS_Shape& of) {
    if (face.IsSame(of)) return true;
    for (TopTools_ListIteratorOfListOfShape m(op.Modified(of)); m.More(); m.Next())
      if (m.Value().IsSame(face)) return true;
    return false;
  });
  // The pieces are listed in the order the solid's faces are not: each is
  // matched to the boolean's by its area and centre.
  std::vector<FaceMeasure> listed;
  for (const TopoDS_Shape& face : pieces) listed.push_back(FacesOf(face).front());
  for (std::size_t k = 0; k < b.size(); ++k)
    for (std::size_t i = 0; i < listed.size(); ++i)
      if (listed[i].centre.Distance(b[k].centre) < 1e-9 && std::abs(listed[i].area - b[k].area) < 1e-9 * b[k].area) {
        EXPECT_EQ(named[i], carried[k]) << name << ", face " << k;
        EXPECT_GE(named[i], 0) << name << ", face " << k;
      }
}

// A rod lofted up through squares 2 mm across at `heights`, centred 13 mm
// out, leaning as it rises.
TopoDS_Shape Rod(const std::vector<double>& heights) {
  BRepOffsetAPI_ThruSections loft(Standard_True, Standard_False);
  for (const double z : heights) {
    const double x = 12 + 0.1 * z;
    loft.AddWire(BRepBuilderAPI_MakePolygon(gp_Pnt(x, -1, z), gp_Pnt(x + 2, -1, z), gp_Pnt(x + 2, 1, z),
                                            gp_Pnt(x, 1, z), Standard_True)
                     .Wire());
  }
  loft.Build();
  return loft.Shape();
}

// A box `from` one corner `to` the opposite one.
TopoDS_Shape Box(const gp_Pnt& from, const gp_Pnt& to) { return BRepPrimAPI_MakeBox(from, to).Shape(); }

// The seed's space alone, crossing the sector's sides; with its
// neighbours', each reaching into the sector past its side so that their
// pieces inside the sector are kept, while the seed's sides meet none of
// them and are told outside them by their corners alone; and with a
// narrower space winding the other way and crossing the seed's inside the
// blank, so that each keeps none of its pieces that lie inside the other.
// Then tools with a face on a face of the blank, sharing a piece of it: the
// piece is the blank's face where the tool lies on its other side, and goes
// where the tool takes the material behind it, unless another tool takes it
// too. A rod leaning out of the flanged blank's cylinder ends on the flange
// as a belt pulley's tooth space does, inside the blank and out of it at
// once, the piece it shares beside a piece of its end inside the blank and
// the flange's face running on past both.
TEST(SectorCutBySplitFaces, LeavesTheFacesTheBooleanLeaves) {
  ExpectSameAsBoolean("the seed's space", [] {
    Cut cut{BlankSector(), {}};
    cut.tools.Append(WindingSpace(-0.4, 0.4));
    return cut;
  });
  ExpectSameAsBoolean("with the neighbours' spaces", [] {
    Cut cut{BlankSector(), {}};
    const TopoDS_Shape seed = WindingSpace(-0.4, 0.4);
    cut.tools.Append(seed);
    cut.tools.Append(Turned(seed, -kStep));
    cut.tools.Append(Turned(seed, kStep));
    return cut;
  });
  ExpectSameAsBoolean("with a space crossing the seed's", [] {
    Cut cut{BlankSector(), {}};
    cut.tools.Append(WindingSpace(-0.4, 0.4));
    cut.tools.Append(WindingSpace(0.6, -0.2, 24, 1.5));
    return cut;
  });

  auto blankCutBy = [](const Outline& blank, const std::vector<TopoDS_Shape>& tools) {
    Cut cut{BlankSector(blank), {}};
    for (const TopoDS_Shape& tool : tools) cut.tools.Append(tool);
    return cut;
  };
  const std::vector<std::pair<std::string, Shapes>> coinciding = {
      {"a rod ending on the flange from outside the blank", [&] { return blankCutBy(kFlanged, {Rod({2, 8, 14})}); }},
      {"a rod only touching the top from outside", [&] { return blankCutBy(kCone, {Rod({12, 14, 16})}); }},
      {"a rod ending on the top from inside", [&] { return blankCutBy(kCone, {Rod({4, 8, 12})}); }},
      {"a slab along the top from inside, out through the cone",
       [&] { return blankCutBy(kCone, {Box(gp_Pnt(15, -1, 9), gp_Pnt(26, 1, 12))}); }},
      {"a slab on the top from outside, past the cone",
       [&] { return blankCutBy(kCone, {Box(gp_Pnt(15, -1, 12), gp_Pnt(26, 1, 14))}); }},
      {"a rod ending on the flange, a box through the flange taking part of what it shares",
       [&] { return blankCutBy(kFlanged, {Rod({2, 8, 14}), Box(gp_Pnt(13.5, -0.5, 0.5), gp_Pnt(16, 0.5, 6))}); }},
  };
  for (const auto& [name, shapes] : coinciding) ExpectSameAsBoolean(name, shapes);
}

// What the pieces alone do not tell is left to the boolean: a space wholly
// inside the sector leaves a hollow, two shells.
TEST(SectorCutBySplitFaces, LeavesToTheBooleanWhatThePiecesDoNotTell) {
  const std::vector<std::pair<std::string, TopoDS_Shape>> cases = {
      {"a hollow", Rod({3, 5, 7})},
  };
  for (const auto& [name, tool] : cases) {
    Cut cut{BlankSector(), {}};
    cut.tools.Append(tool);
    EXPECT_FALSE(BySplitFaces(cut)) << name;
    BRepAlgoAPI_Cut op;
    EXPECT_GT(VolumeOf(ByBoolean(cut, op)), 0) << name;
  }
}

// Two boxes side by side through the cone share a piece of the face
// between them: which of them keeps it is the boolean's to weigh.
TEST(SectorCutBySplitFaces, LeavesToTheBooleanToolsWhoseFacesCoincide) {
  Cut cut{BlankSector(), {}};
  cut.tools.Append(Box(gp_Pnt(16, -1, 4), gp_Pnt(28, 0, 8)));
  cut.tools.Append(Box(gp_Pnt(16, 0, 4), gp_Pnt(28, 1, 8)));
  EXPECT_FALSE(BySplitFaces(cut));
  BRepAlgoAPI_Cut op;
  EXPECT_GT(VolumeOf(ByBoolean(cut, op)), 0);
}

}  // namespace
}  // namespace rovindel::cad
