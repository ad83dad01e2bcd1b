// A cut through the whole length of a section body, as a bore and its
// keyway are, taken from a hub attached beyond the section's ends without a
// boolean: the hub's bore gives way to the tool's walls between the hub's
// two end faces, each of which takes the tool's outline for the bore's
// circle. A boolean of the same hub meets the round at its foot and the
// cones of its chamfers with every wall of the keyway, and finds nothing
// there at the cost of the whole cut.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/cad/axis_reach.h"
#include "platform/cad/sector_ring.h"
#include "platform/cad/solid_evaluation_internal.h"

namespace rovindel::cad::evaluation {

namespace {

// How far apart two lengths may be and still be the same (mm).
constexpr double kSameLength = 1e-7;
constexpr double kParallelAxes = 1e-9;

bool About(const gp_Ax1& own, const gp_Ax1& axis) {
  return own.IsParallel(axis, kParallelAxes) && gp_Lin(axis).Distance(own.Location()) <= kSameLength;
}

// The radius of a circle about the axis the edge runs along, or nothing.
std::optional<double> CircleAbout(const TopoDS_Shape& edge, const gp_Ax1& axis) {
  const BRepAdaptor_Curve c(TopoDS::Edge(edge));
  if (c.GetType() != GeomAbs_Circle || !About(c.Circle().Axis(), axis)) return std::nullopt;
  return c.Circle().Radius();
}

// Whether the wire is one whole circle about the axis of the radius given.
bool IsCircleOf(const TopoDS_Shape& wire, const gp_Ax1& axis, double radius) {
  TopExp_Explorer e(wire, TopAbs_EDGE);
  if (!e.More()) return false;
  const std::optional<double> r = CircleAbout(e.Current(), axis);
  const TopoDS_Edge edge = TopoDS::Edge(e.Current());
  e.Next();
  return !e.More() && r && std::abs(*r - radius) <= kSameLength && BRep_Tool::IsClosed(edge);
}

double Along(const gp_Pnt& p, const gp_Ax1& axis) {
  return gp_Vec(axis.Location(), p).Dot(gp_Vec(axis.Direction()));
}

// The planar face across the axis, or nothing.
std::optional<gp_Pln> AcrossAxis(const TopoDS_Face& face, const gp_Ax1& axis) {
  const BRepAdaptor_Surface s(face, Standard_False);
  if (s.GetType() != GeomAbs_Plane || !s.Plane().Axis().IsParallel(axis, kParallelAxes)) return std::nullopt;
  return s.Plane();
}

// How near to the axis the face's outline comes: its edges are lines and
// circles, a circle's distance bounded by that of its whole circle.
std::optional<double> OutlineNearest(const TopoDS_Face& face, const gp_Pnt& onAxis) {
  std::optional<double> nearest;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
    double least = 0;
    if (c.GetType() == GeomAbs_Line) {
      const gp_Pnt a = c.Value(c.FirstParameter()), b = c.Value(c.LastParameter());
      const gp_Vec ab(a, b), ap(a, onAxis);
      const double t = ab.SquareMagnitude() > 0 ? std::clamp(ap.Dot(ab) / ab.SquareMagnitude(), 0.0, 1.0) : 0.0;
      least = onAxis.Distance(a.Translated(ab * t));
    } else if (c.GetType() == GeomAbs_Circle) {
      least = std::abs(onAxis.Distance(c.Circle().Location()) - c.Circle().Radius());
    } else {
      return std::nullopt;
    }
    nearest = std::min(nearest.value_or(least), least);
  }
  return nearest;
}

// A tool swept straight along the axis: its two ends across it, ordered
// along it, and its walls along it, planes and cylinders.
struct Prismatic {
  TopoDS_Face end;
  double from = 0, to = 0;
};

std::optional<Prismatic> PrismaticTool(const TopoDS_Shape& tool, const gp_Ax1& axis) {
  std::vector<std::pair<TopoDS_Face, double>> ends;
  for (TopExp_Explorer e(tool, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (const std::optional<gp_Pln> plane = AcrossAxis(face, axis)) {
      ends.emplace_back(face, Along(plane->Location(), axis));
      continue;
    }
    const BRepAdaptor_Surface s(face, Standard_False);
    const bool along = (s.GetType() == GeomAbs_Plane && s.Plane().Axis().Direction().IsNormal(axis.Direction(), kParallelAxes)) ||
                       (s.GetType() == GeomAbs_Cylinder && s.Cylinder().Axis().IsParallel(axis, kParallelAxes));
    if (!along) return std::nullopt;
  }
  if (ends.size() != 2) return std::nullopt;
  std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  int wires = 0;
  for (TopoDS_Iterator w(ends[0].first); w.More(); w.Next()) ++wires;
  if (wires != 1) return std::nullopt;
  return Prismatic{ends[0].first, ends[0].second, ends[1].second};
}

// The way the face runs along the edge, as it holds it.
TopAbs_Orientation SenseIn(const TopoDS_Shape& face, const TopoDS_Shape& edge) {
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
    if (e.Current().IsSame(edge)) return e.Current().Orientation();
  return TopAbs_INTERNAL;
}

TopoDS_Shape WallAlong(const std::vector<TopoDS_Shape>& walls, const TopoDS_Shape& edge) {
  for (const TopoDS_Shape& wall : walls)
    if (SenseIn(wall, edge) != TopAbs_INTERNAL) return wall;
  return {};
}

}  // namespace

bool CutThroughAttached(const Feature& f, Body& body, const gp_Dir& along, const TopoDS_Shape& tool) {
  const TopoDS_Shape& hub = body.attached;
  // The hub's bore: its narrowest cylinder along the section's normal.
  std::optional<gp_Ax1> axis;
  double bore = 0;
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const BRepAdaptor_Surface s(TopoDS::Face(e.Current()), Standard_False);
    if (s.GetType() != GeomAbs_Cylinder || !s.Cylinder().Axis().Direction().IsParallel(along, kParallelAxes)) continue;
    if (!axis || s.Cylinder().Radius() < bore) {
      axis = s.Cylinder().Axis();
      bore = s.Cylinder().Radius();
    }
  }
  if (!axis) return false;
  const std::optional<Prismatic> prism = PrismaticTool(tool, *axis);
  if (!prism) return false;
  const double reach = ReachOf(tool, *axis);
  // The tool holds the bore's whole circle, and goes beyond it.
  const std::optional<gp_Pln> toolEnd = AcrossAxis(prism->end, *axis);
  if (!toolEnd || !(reach > bore)) return false;
  const gp_Pnt onAxis = axis->Location().Translated(gp_Vec(axis->Direction()) * Along(toolEnd->Location(), *axis));
  const std::optional<double> outline = OutlineNearest(prism->end, onAxis);
  if (!outline || *outline < bore - kSameLength) return false;
  if (BRepClass_FaceClassifier(prism->end, onAxis, kSameLength).State() != TopAbs_IN) return false;

  // The hub's faces: its bore's, which the tool takes whole; its two ends
  // across the axis round the bore; and the rest, clear of the tool.
  struct End {
    TopoDS_Face face;
    TopoDS_Shape bore;
    double at = 0;
  };
  std::vector<End> ends;
  std::vector<TopoDS_Shape> kept;
  for (TopExp_Explorer e(hub, TopAbs_FACE); e.More(); e.Next()) {
    const TopoDS_Face& face = TopoDS::Face(e.Current());
    if (const std::optional<gp_Pln> plane = AcrossAxis(face, *axis)) {
      End end{face, {}, Along(plane->Location(), *axis)};
      int wires = 0;
      for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        ++wires;
        if (IsCircleOf(w.Value(), *axis, bore)) {
          end.bore = w.Value();
          continue;
        }
        for (TopExp_Explorer edge(w.Value(), TopAbs_EDGE); edge.More(); edge.Next()) {
          const std::optional<double> r = CircleAbout(edge.Current(), *axis);
          if (!r || !(*r > reach + kSameLength)) return false;
        }
      }
      // A face with one wire of circles holds the axis, which the tool
      // goes along.
      if (end.bore.IsNull() && wires < 2) return false;
      if (end.bore.IsNull()) kept.push_back(face);
      else ends.push_back(end);
      continue;
    }
    const BRepAdaptor_Surface s(face, Standard_False);
    std::optional<double> nearest;
    if (s.GetType() == GeomAbs_Torus && About(s.Torus().Axis(), *axis)) {
      nearest = s.Torus().MajorRadius() - s.Torus().MinorRadius();
    } else {
      nearest = NearestToAxis(face, *axis);
    }
    if (!nearest) return false;
    if (s.GetType() == GeomAbs_Cylinder && std::abs(*nearest - bore) <= kSameLength) continue;
    if (!(*nearest > reach + kSameLength)) return false;
    kept.push_back(face);
  }
  if (ends.size() != 2) return false;
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.at < b.at; });
  if (!(ends[1].at - ends[0].at > kSameLength) || prism->from > ends[0].at + kSameLength ||
      prism->to < ends[1].at - kSameLength)
    return false;

  // The tool's end swept between the hub's ends: its walls face into the
  // hole, its ends become the hub's ends' inner outlines.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(axis->Direction()) * (ends[0].at - prism->from));
  const TopoDS_Shape moved = BRepBuilderAPI_Transform(prism->end, shift, Standard_True).Shape();
  BRepPrimAPI_MakePrism sweep(moved, gp_Vec(axis->Direction()) * (ends[1].at - ends[0].at));
  const TopoDS_Shape swept = Outward(sweep.Shape());
  std::array<TopoDS_Face, 2> caps;
  std::vector<TopoDS_Shape> walls;
  for (TopExp_Explorer e(swept, TopAbs_FACE); e.More(); e.Next()) {
    if (e.Current().IsSame(sweep.FirstShape())) caps[0] = TopoDS::Face(e.Current());
    else if (e.Current().IsSame(sweep.LastShape())) caps[1] = TopoDS::Face(e.Current());
    else walls.push_back(e.Current().Reversed());
  }
  if (caps[0].IsNull() || caps[1].IsNull()) return false;

  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  ShapeTags tags;
  EdgePairing pairing;
  auto add = [&](const TopoDS_Shape& face, int tag) {
    builder.Add(shell, face);
    tags.Bind(face, tag);
    pairing.Add(face);
  };
  auto tagOf = [&](const TopoDS_Shape& face) {
    const int* tag = body.attachedFeatures.Seek(face);
    return tag != nullptr ? *tag : f.Id();
  };
  for (const TopoDS_Shape& face : kept) add(face, tagOf(face));
  for (const TopoDS_Shape& wall : walls) add(wall, f.Id());
  for (int k = 0; k < 2; ++k) {
    const TopoDS_Face& end = ends[k].face;
    // The cap's outline, a hole in the end's face, runs along each of its
    // edges the other way from the wall beside it.
    auto merged = [&](bool flip) {
      TopoDS_Face face = TopoDS::Face(end.Oriented(TopAbs_FORWARD).EmptyCopied());
      for (TopoDS_Iterator w(end.Oriented(TopAbs_FORWARD)); w.More(); w.Next())
        if (!w.Value().IsSame(ends[k].bore)) builder.Add(face, w.Value());
      for (TopoDS_Iterator w(caps[k].Oriented(TopAbs_FORWARD)); w.More(); w.Next())
        builder.Add(face, flip ? w.Value().Reversed() : w.Value());
      face.Orientation(end.Orientation());
      return face;
    };
    TopoDS_Face face = merged(false);
    const TopoDS_Shape edge = TopExp_Explorer(caps[k], TopAbs_EDGE).Current();
    if (SenseIn(face, edge) == SenseIn(WallAlong(walls, edge), edge)) face = merged(true);
    TopTools_ListOfShape capEdges;
    for (TopExp_Explorer e(caps[k], TopAbs_EDGE); e.More(); e.Next()) capEdges.Append(e.Current());
    BRepLib::BuildPCurveForEdgesOnPlane(capEdges, face);
    add(face, tagOf(end));
  }
  if (!pairing.PairedOff()) return false;
  body.attached = SolidOfShell(shell);
  body.attachedFeatures = tags;
  return true;
}

}  // namespace rovindel::cad::evaluation
