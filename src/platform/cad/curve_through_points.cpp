/*
 * Checks points before a curve is made of them, refusing at the first bad one.
 */
#include "platform/cad/curve_through_points.h"

#include <cmath>

namespace rovindel::cad {

bool CurvePointsUsable(const std::vector<Vec3>& points) {
  if (points.size() < 2) return false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3& p = points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    // Equal neighbours would share one chord-length parameter.
    if (i > 0 && !(Distance(p, points[i - 1]) > 0)) return false;
  }
  return true;
}

}  // namespace rovindel::cad
