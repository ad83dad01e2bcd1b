// The involute spline pair: the values its builder, the tooth pattern and
// Create share. Lengths in the current unit.
#pragma once

#include <cstdint>

namespace rovindel {

struct SplineData {
  int16_t intSplineTeeth = 0;
  int16_t intSplineInternal = 0;       // 1 while the internal spline is built
  int16_t intSplineToothCreation = 0;  // 0 two-dimensional splines, 2 arcs
  double SplineLengthExt = 0;
};

}  // namespace rovindel
