// The tooth point arrays: one flank of one member as computed by the point
// routines, and the generated tooth and root fillet that the sketchers and
// the preview draw. Rows and columns keep the design's index bases; column 0
// of every row is unused so that columns read 1, 2 (and 3, 4) as designed.
#pragma once

#include <array>
#include <cstdint>

namespace rovindel {

struct ToothGeometryArrays {
  static constexpr int kLastFlankRow = 150;
  static constexpr int kLastFilletRow = 155;

  // Rows 1 to ToothPointCount - 1: column 1 the roll length along the base
  // tangent (current unit), column 2 the roll angle less ToothRotationAngle
  // (radians). Row 0 is unused.
  std::array<std::array<double, 3>, kLastFlankRow + 1> InvolutePoints{};
  // x and y of the placed flank points of a generated tooth, tip first.
  std::array<std::array<double, 3>, kLastFlankRow + 1> ToothPoints{};
  // Columns 1, 2: path of the rack tip round's centre; columns 3, 4: the
  // generated fillet (x sign reversed), row 0 the root on the centre line.
  std::array<std::array<double, 5>, kLastFilletRow + 1> FilletPoints{};
  int16_t ToothPointCount = 0;
  // 1: the flank starts at the base circle; 2: it starts above it.
  int16_t RootCircleCase = 0;
  // Degrees subtracted from every roll angle to place the flank.
  double ToothRotationAngle = 0.0;
  // Steps per flank: 35 High, 15 Medium, 8 Low; Medium until the options
  // window's load step has read the stored precision, as its list starts.
  int16_t intInvolutePrecision = 15;
};

}  // namespace rovindel
