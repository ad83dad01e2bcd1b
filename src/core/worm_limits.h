// The thread and tooth counts and the pressure angles the worm page accepts,
// shared with the check of a design file.
#pragma once

#include <cstdint>

namespace rovindel {

// A worm has at least one thread; 21 and more are not offered.
inline constexpr double kFewestWormThreads = 1;
inline constexpr double kWormThreadsLimit = 21;
inline constexpr int16_t kFewestWormGearTeeth = 6;
inline constexpr int16_t kMostWormGearTeeth = 500;

// A pressure angle of 0 gives the thread no flank and one of 90 no depth;
// the thread's profile divides by the cosine of either.
inline constexpr double kWormPressureAngleLimit = 90;
inline constexpr const char* kWormPressureAngleMessage =
    "The pressure angle must be greater than 0 and less than 90 degrees.";
inline constexpr bool WormPressureAngleAccepted(double degrees) {
  return degrees > 0 && degrees < kWormPressureAngleLimit;
}

}  // namespace rovindel
