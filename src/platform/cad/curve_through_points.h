// The curve through points in space that a 3-D curve feature stands for: the
// one smooth interpolating curve the layer makes of its points, which passes
// through each point exactly. Lengths are metres.
#pragma once

#include <optional>
#include <vector>

#include "platform/cad/geometry.h"

namespace rovindel::cad {

// How far a point may lie from a curve and still count as on it (metres):
// a sketch point pierced by a curve, a guide curve on a swept cut's faces.
inline constexpr double kCurveTolerance = 1e-7;

// Whether the points make a curve: two or more, finite, no two in a row
// the same.
bool CurvePointsUsable(const std::vector<Vec3>& points);

// Points along the curve from its first point to its last, `perSpan` steps
// to each span between given points.
std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points, int perSpan = 16);

// Where the curve passes through the plane, the crossing nearest to `near`;
// nothing when it does not reach the plane.
std::optional<Vec3> CurveCrossing(const std::vector<Vec3>& points, const Frame& plane, const Vec3& near);

}  // namespace rovindel::cad
