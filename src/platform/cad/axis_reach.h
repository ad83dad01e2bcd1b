// Inside the CAD layer only: how far from an axis a face reaches and how
// near it keeps, bounded from its edges and its surface's poles, never from
// points sampled on it, so that a face found clear of a cylinder is clear.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>

#include <optional>

namespace rovindel::cad {

// A distance from the axis no point of the face exceeds, for a face on a
// plane, a cylinder, cone, sphere or torus about the axis, or a spline
// surface; nothing for any other face, or one bounded by edges other than
// lines, circles and spline curves.
std::optional<double> FarthestFromAxis(const TopoDS_Face& face, const gp_Ax1& axis);

// A distance from the axis no point of the shape's edges exceeds; nothing
// where an edge is other than a line, circle or spline curve.
std::optional<double> EdgesFarthestFromAxis(const TopoDS_Shape& shape, const gp_Ax1& axis);

// Whether every point of a face on a spline surface lies farther than
// `radius` from the axis; false where that cannot be shown, and for any
// other face.
bool KeepsBeyond(const TopoDS_Face& face, const gp_Ax1& axis, double radius);

// A distance from the axis no point of the face comes nearer than, for a face on
// a cylinder about the axis, or on a cone about it bounded by circles about
// the axis and lines; nothing for any other face.
std::optional<double> NearestToAxis(const TopoDS_Face& face, const gp_Ax1& axis);

}  // namespace rovindel::cad
