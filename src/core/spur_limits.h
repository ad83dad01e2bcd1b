// What the spur and helical page accepts, shared by the page and the check of
// a design file, so that a file cannot hold a set the page would refuse.
#pragma once

#include <cstdint>
#include <limits>

#include "core/angle_functions.h"

namespace rovindel {

// The helix angle the page accepts, and what it says of any other.
inline constexpr double kMaxHelixAngle = 75;
inline constexpr const char* kHelixRangeMessage = "Helic angle must be between 0 and 75 deg.";

// A pinion has at least two teeth and no more than the gear; the gear as many
// as the record keeps.
inline constexpr int kFewestPinionTeeth = 2;
inline constexpr int kMostSpurTeeth = std::numeric_limits<int16_t>::max();

// The helix angle a set made helical without one starts with.
inline constexpr double kDefaultHelixAngle = 16;

// The span of the page's pitch lists, in diametral pitch: a circular pitch
// of 10 in at the coarse end, module 0.1 at the fine end. The lists show four
// decimals, so the ends are widened by half a unit of the last one.
inline constexpr double kCoarsestDiametralPitch = kPi / 10 - 0.00005;
inline constexpr double kFinestDiametralPitch = 254 + 0.00005;

}  // namespace rovindel
