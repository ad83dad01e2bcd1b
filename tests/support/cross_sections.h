// A toothed solid cut across its axis (z): each loop of the cut by how near
// the axis it comes, how far it reaches, its length and the area inside it,
// all in the kernel's millimetres. Two solids with the same loops at the
// same heights have the same faces there. A test program that includes this
// needs the kernel's headers.
#pragma once

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace rovindel::testing {

struct Loop {
  double nearest = 0, farthest = 0, length = 0, area = 0;
};

inline Loop LoopOf(const TopoDS_Wire& wire, const gp_Pln& plane) {
  Loop loop{1e9, 0, 0, 0};
  const gp_Lin axis(gp::OZ());
  for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    for (int k = 0; k <= 16; ++k) {
      const double r = axis.Distance(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 16));
      loop.nearest = std::min(loop.nearest, r);
      loop.farthest = std::max(loop.farthest, r);
    }
  }
  GProp_GProps length, area;
  BRepGProp::LinearProperties(wire, length);
  BRepGProp::SurfaceProperties(BRepBuilderAPI_MakeFace(plane, wire).Face(), area);
  loop.length = length.Mass();
  loop.area = std::abs(area.Mass());
  return loop;
}

// Nearest the axis first.
inline std::vector<Loop> Sorted(std::vector<Loop> loops) {
  std::sort(loops.begin(), loops.end(), [](const Loop& a, const Loop& b) { return a.nearest < b.nearest; });
  return loops;
}

// The solid cut across the axis at `z`: a boolean of the plane with every
// face, a second or more of a toothed solid's.
inline std::vector<Loop> SectionAt(const TopoDS_Shape& solid, double z) {
  const gp_Pln plane(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1));
  // A square of the plane round the part: the kernel bounds a whole plane
  // far out, and weighs it so.
  Bnd_Box box;
  BRepBndLib::Add(solid, box, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  const double reach = 2 * std::max({std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)});
  BRepAlgoAPI_Section section(solid, BRepBuilderAPI_MakeFace(plane, -reach, reach, -reach, reach).Face(),
                              Standard_False);
  section.SetRunParallel(Standard_True);
  section.Approximation(Standard_False);
  section.Build();
  Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape, wires;
  for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) edges->Append(e.Current());
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, 1e-6, Standard_False, wires);
  std::vector<Loop> loops;
  for (int i = 1; i <= wires->Length(); ++i) loops.push_back(LoopOf(TopoDS::Wire(wires->Value(i)), plane));
  return Sorted(loops);
}

// The same loops: as many, each reaching as near and as far within a
// micrometre's thousandth, as long and holding as much within a ten
// millionth.
inline void ExpectSameLoops(const std::vector<Loop>& a, const std::vector<Loop>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_NEAR(a[k].nearest, b[k].nearest, 1e-6);
    EXPECT_NEAR(a[k].farthest, b[k].farthest, 1e-6);
    EXPECT_NEAR(a[k].length, b[k].length, b[k].length * 1e-7);
    EXPECT_NEAR(a[k].area, b[k].area, b[k].area * 1e-7);
  }
}

// A piece of a cut: one edge, by the angle about the axis of the middle of
// its ends, how near the axis it comes, how far it reaches and its length.
struct Piece {
  double angle = 0, nearest = 0, farthest = 0, length = 0;
};

// The loop of an end that holds the teeth: the one that reaches farthest
// in and out between its tips and roots.
inline const Loop& ToothedLoop(const std::vector<Loop>& end) {
  return *std::max_element(end.begin(), end.end(), [](const Loop& a, const Loop& b) {
    return a.farthest - a.nearest < b.farthest - b.nearest;
  });
}

// The solid cut across the axis at `z` through the teeth of `teeth` about
// the x axis, two pitches either side of it, from just within the toothed
// loop's reach to just beyond: only the faces that reach into that window
// are intersected, where a section of the whole gear intersects every face.
// Each piece by its angle.
inline std::vector<Piece> WindowAt(const TopoDS_Shape& solid, double z, const Loop& toothed, int teeth) {
  const double inner = toothed.nearest - 1, outer = toothed.farthest + 1;
  const double across = 2 * 2 * std::numbers::pi * toothed.farthest / teeth;
  const gp_Pln plane(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1));
  BRepAlgoAPI_Section section(solid, BRepBuilderAPI_MakeFace(plane, inner, outer, -across, across).Face(),
                              Standard_False);
  section.Approximation(Standard_False);
  section.Build();
  std::vector<Piece> pieces;
  const gp_Lin axis(gp::OZ());
  for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    Piece piece{0, 1e9, 0, 0};
    for (int k = 0; k <= 16; ++k) {
      const double r = axis.Distance(c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 16));
      piece.nearest = std::min(piece.nearest, r);
      piece.farthest = std::max(piece.farthest, r);
    }
    // Between its ends, where the curve's own parameters put no point.
    const gp_XYZ middle = (c.Value(c.FirstParameter()).XYZ() + c.Value(c.LastParameter()).XYZ()) / 2;
    piece.angle = std::atan2(middle.Y(), middle.X());
    GProp_GProps length;
    BRepGProp::LinearProperties(e.Current(), length);
    piece.length = length.Mass();
    pieces.push_back(piece);
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.angle < b.angle; });
  return pieces;
}

// The loops of the flat end faces at heights `lo` and `hi`: the solid's own
// sections there, with no boolean.
inline std::array<std::vector<Loop>, 2> EndLoops(const TopoDS_Shape& solid, double lo, double hi) {
  std::array<std::vector<Loop>, 2> ends;
  for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    const BRepAdaptor_Surface surface(face);
    if (surface.GetType() != GeomAbs_Plane || !surface.Plane().Axis().Direction().IsParallel(gp::DZ(), 1e-12))
      continue;
    const double z = surface.Plane().Location().Z();
    for (int k = 0; k < 2; ++k)
      if (std::abs(z - (k == 0 ? lo : hi)) < 1e-6)
        for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next())
          ends[k].push_back(LoopOf(TopoDS::Wire(w.Current()), surface.Plane()));
  }
  for (std::vector<Loop>& end : ends) end = Sorted(end);
  return ends;
}

}  // namespace rovindel::testing
