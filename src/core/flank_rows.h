// Shared by the two flank routines: the flank is gathered row by row and
// only copied into the tooth point arrays once it is complete, so a flank
// that fails half way never reaches a sketch.
#pragma once

#include <array>
#include <vector>

#include "records/tooth_geometry_arrays.h"

namespace rovindel {

class FlankRows {
 public:
  // False when the row would lie past the last row of the arrays.
  bool Add(double rollLength, double angle) {
    if (static_cast<int>(rows_.size()) >= ToothGeometryArrays::kLastFlankRow) return false;
    rows_.push_back({rollLength, angle});
    return true;
  }

  // Rows 1 upward; rows above the new count keep what they held.
  void CopyTo(ToothGeometryArrays& arrays) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
      arrays.InvolutePoints[i + 1][1] = rows_[i][0];
      arrays.InvolutePoints[i + 1][2] = rows_[i][1];
    }
    arrays.ToothPointCount = static_cast<int16_t>(rows_.size() + 1);
  }

 private:
  std::vector<std::array<double, 2>> rows_;
};

inline void ClearFlank(ToothGeometryArrays& arrays) {
  arrays.InvolutePoints = {};
  arrays.ToothPointCount = 1;
}

// A counted loop as the flank routines step their roll angle: the end and
// the step are fixed at the start, the body may move the angle (to clamp it
// onto the end), and a step of 0 never ends by itself. The body returns
// false to stop the loop as a failure.
template <typename Body>
bool ForEachRollAngle(double start, double end, double step, Body&& body) {
  for (double a = start; step >= 0 ? a <= end : a >= end; a += step) {
    if (!body(a)) return false;
  }
  return true;
}

}  // namespace rovindel
