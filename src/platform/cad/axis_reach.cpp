#include "platform/cad/axis_reach.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

namespace rovindel::cad {

namespace {

// How nearly a surface's axis must be the axis, in direction (radians) and
// in place (mm), for the surface to be turned about it.
constexpr double kParallel = 1e-9;
constexpr double kOnAxis = 1e-6;

// The least angle about the axis that holds every one of the angles, as
// the complement of the widest gap between them; a whole turn where that is
// half a turn or more, which no chord spans.
double SpanAbout(std::vector<double> angles) {
  std::sort(angles.begin(), angles.end());
  double gap = angles.front() + 2 * std::numbers::pi - angles.back();
  for (std::size_t k = 1; k < angles.size(); ++k) gap = std::max(gap, angles[k] - angles[k - 1]);
  const double span = 2 * std::numbers::pi - gap;
  return span < std::numbers::pi ? span : 2 * std::numbers::pi;
}

// How far from the axis an edge reaches at the most: a line's farthest
// point is an end, as the distance from a line grows the further along
// another; a circle reaches its radius beyond its centre; a spline curve
// lies in the hull of its poles. Nothing for any other edge.
std::optional<double> EdgeReach(const TopoDS_Edge& edge, const gp_Lin& axis) {
  if (BRep_Tool::Degenerated(edge)) return 0.0;
  const BRepAdaptor_Curve curve(edge);
  double reach = 0;
  switch (curve.GetType()) {
    case GeomAbs_Line:
      reach = std::max(axis.Distance(curve.Value(curve.FirstParameter())), axis.Distance(curve.Value(curve.LastParameter())));
      break;
    case GeomAbs_Circle: {
      const gp_Circ circle = curve.Circle();
      reach = axis.Distance(circle.Location()) + circle.Radius();
      break;
    }
    case GeomAbs_BSplineCurve: {
      const Handle(Geom_BSplineCurve) spline = curve.BSpline();
      for (int i = 1; i <= spline->NbPoles(); ++i) reach = std::max(reach, axis.Distance(spline->Pole(i)));
      break;
    }
    default:
      return std::nullopt;
  }
  return reach + BRep_Tool::Tolerance(edge);
}

}  // namespace

std::optional<double> FarthestFromAxis(const TopoDS_Face& face, const gp_Ax1& axis) {
  const gp_Lin line(axis);
  const BRepAdaptor_Surface surface(face);
  auto about = [&](const gp_Ax3& own) {
    return own.Axis().IsParallel(axis, kParallel) && line.Distance(own.Location()) <= kOnAxis;
  };
  switch (surface.GetType()) {
    case GeomAbs_BSplineSurface: {
      // The adaptor's spline is the face's, moved to where the face is.
      const Handle(Geom_BSplineSurface) spline = surface.BSpline();
      double reach = 0;
      for (int i = 1; i <= spline->NbUPoles(); ++i)
        for (int j = 1; j <= spline->NbVPoles(); ++j) reach = std::max(reach, line.Distance(spline->Pole(i, j)));
      return reach + BRep_Tool::Tolerance(face);
    }
    case GeomAbs_Cylinder:
      if (!about(surface.Cylinder().Position())) return std::nullopt;
      return surface.Cylinder().Radius() + BRep_Tool::Tolerance(face);
    case GeomAbs_Plane:
      break;
    case GeomAbs_Cone:
      if (!about(surface.Cone().Position())) return std::nullopt;
      break;
    case GeomAbs_Sphere:
      if (!about(surface.Sphere().Position())) return std::nullopt;
      break;
    case GeomAbs_Torus:
      if (!about(surface.Torus().Position())) return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  // On a plane the distance from a line is greatest on the boundary, as it
  // grows the further along any line in the plane; a surface of revolution
  // about the axis is as far from it along each of its generating curves,
  // one of which bounds every such face (its seam, or the edge where it
  // stops short of a whole turn), or it is greatest where the face is cut
  // across its generating curves, on the boundary again.
  const std::optional<double> reach = EdgesFarthestFromAxis(face, axis);
  if (!reach) return std::nullopt;
  return *reach + BRep_Tool::Tolerance(face);
}

std::optional<double> EdgesFarthestFromAxis(const TopoDS_Shape& shape, const gp_Ax1& axis) {
  const gp_Lin line(axis);
  double reach = 0;
  for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
    const std::optional<double> edge = EdgeReach(TopoDS::Edge(e.Current()), line);
    if (!edge) return std::nullopt;
    reach = std::max(reach, *edge);
  }
  return reach;
}

// The surface lies in the hull of its poles, but the hull comes nearer the
// axis than any pole: poles at least r from the axis, spanning
// less than a half turn t about it, keep the hull r cos(t/2) from it, the
// chord across their span. The surface is halved, and its halves' poles
// weighed, until each half keeps clear or a point of it (a corner of a
// piece, which the surface passes through) is found within the radius.
bool KeepsBeyond(const TopoDS_Face& face, const gp_Ax1& axis, double radius) {
  TopLoc_Location at;
  const Handle(Geom_BSplineSurface) spline = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(face, at));
  if (spline.IsNull() || spline->IsUPeriodic() || spline->IsVPeriodic()) return false;
  if (spline->IsURational() || spline->IsVRational())
    for (int i = 1; i <= spline->NbUPoles(); ++i)
      for (int j = 1; j <= spline->NbVPoles(); ++j)
        if (!(spline->Weight(i, j) > 0)) return false;
  // The axis's frame, into which the surface's poles are taken from the
  // face's place.
  gp_Trsf toAxis;
  toAxis.SetTransformation(gp_Ax3(axis.Location(), axis.Direction()));
  toAxis.Multiply(at.Transformation());
  radius += BRep_Tool::Tolerance(face);
  // Each halving halves the angle a piece spans the way it spans the more:
  // a face spanning half a turn that keeps a thousandth of its radius
  // clear is shown clear after six.
  constexpr int kHalvings = 8;
  auto clear = [&](const auto& self, const Handle(Geom_BSplineSurface)& piece, int halvings) -> bool {
    const int nu = piece->NbUPoles(), nv = piece->NbVPoles();
    std::vector<double> angles;
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= nu; ++i)
      for (int j = 1; j <= nv; ++j) {
        const gp_Pnt p = piece->Pole(i, j).Transformed(toAxis);
        const double r = std::hypot(p.X(), p.Y());
        if ((i == 1 || i == nu) && (j == 1 || j == nv) && r <= radius) return false;
        nearest = std::min(nearest, r);
        angles.push_back(std::atan2(p.Y(), p.X()));
      }
    if (nearest > radius && nearest * std::cos(SpanAbout(angles) / 2) > radius) return true;
    if (halvings == 0) return false;
    // The way the piece turns the more about the axis, told by its edges'
    // corners.
    auto angle = [&](int i, int j) { return angles[static_cast<std::size_t>((i - 1) * nv + (j - 1))]; };
    auto turn = [](double a, double b) { return std::abs(std::remainder(a - b, 2 * std::numbers::pi)); };
    const bool alongU = std::max(turn(angle(1, 1), angle(nu, 1)), turn(angle(1, nv), angle(nu, nv))) >=
                        std::max(turn(angle(1, 1), angle(1, nv)), turn(angle(nu, 1), angle(nu, nv)));
    double u0, u1, v0, v1;
    piece->Bounds(u0, u1, v0, v1);
    const double middle = alongU ? (u0 + u1) / 2 : (v0 + v1) / 2;
    for (int half = 0; half < 2; ++half) {
      const Handle(Geom_BSplineSurface) part = Handle(Geom_BSplineSurface)::DownCast(piece->Copy());
      if (alongU)
        part->Segment(half == 0 ? u0 : middle, half == 0 ? middle : u1, v0, v1);
      else
        part->Segment(u0, u1, half == 0 ? v0 : middle, half == 0 ? middle : v1);
      if (!self(self, part, halvings - 1)) return false;
    }
    return true;
  };
  return clear(clear, spline, kHalvings);
}

std::optional<double> NearestToAxis(const TopoDS_Face& face, const gp_Ax1& axis) {
  const gp_Lin line(axis);
  const BRepAdaptor_Surface surface(face);
  auto about = [&](const gp_Ax3& own) {
    return own.Axis().IsParallel(axis, kParallel) && line.Distance(own.Location()) <= kOnAxis;
  };
  if (surface.GetType() == GeomAbs_Cylinder)
    return about(surface.Cylinder().Position()) ? std::optional(surface.Cylinder().Radius()) : std::nullopt;
  if (surface.GetType() != GeomAbs_Cone || !about(surface.Cone().Position())) return std::nullopt;
  // The distance from the axis changes linearly along each of the cone's
  // lines, so over the face it is least on the edges: circles about the
  // axis, lines of the cone, and the apex.
  std::optional<double> nearest;
  for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    double least = 0;
    if (BRep_Tool::Degenerated(edge)) {
      least = line.Distance(surface.Cone().Apex());
    } else {
      const BRepAdaptor_Curve curve(edge);
      if (curve.GetType() == GeomAbs_Circle && about(gp_Ax3(curve.Circle().Position())))
        least = curve.Circle().Radius();
      else if (curve.GetType() == GeomAbs_Line)
        least = std::min(line.Distance(curve.Value(curve.FirstParameter())),
                         line.Distance(curve.Value(curve.LastParameter())));
      else
        return std::nullopt;
    }
    nearest = std::min(nearest.value_or(least), least);
  }
  return nearest;
}

}  // namespace rovindel::cad
