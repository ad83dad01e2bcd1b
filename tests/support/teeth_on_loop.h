// Counting teeth on a section of a built part.
#pragma once

#include <cmath>

#include "platform/cad/solid.h"

namespace rovindel::testing {

// Crossings of the circle of `radius` about the z axis along a loop of a
// section: a tooth, or a tooth space, crosses it twice.
inline int CrossingsOfCircle(const cad::SectionLoop& loop, double radius) {
  int crossings = 0;
  for (size_t i = 0; i < loop.points.size(); ++i) {
    const cad::Vec3& a = loop.points[i];
    const cad::Vec3& b = loop.points[(i + 1) % loop.points.size()];
    crossings += (std::hypot(a.x, a.y) > radius) != (std::hypot(b.x, b.y) > radius);
  }
  return crossings;
}

// Teeth seen on a loop of a section, by the circle between root and tip.
inline int TeethOnLoop(const cad::SectionLoop& loop, double radius) { return CrossingsOfCircle(loop, radius) / 2; }

}  // namespace rovindel::testing
