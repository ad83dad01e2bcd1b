// The thread and tooth counts the worm page accepts.
#pragma once

#include <cstdint>

namespace rovindel {

// A worm has at least one thread; 21 and more are not offered.
inline constexpr double kFewestWormThreads = 1;
inline constexpr double kWormThreadsLimit = 21;
inline constexpr int16_t kFewestWormGearTeeth = 6;
inline constexpr int16_t kMostWormGearTeeth = 500;

}  // namespace rovindel
