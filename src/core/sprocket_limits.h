// The tooth and strand counts the sprocket page accepts.
#pragma once

namespace rovindel {

inline constexpr double kFewestSprocketTeeth = 7;
inline constexpr double kMostSprocketTeeth = 500;
inline constexpr double kFewestStrands = 1;
inline constexpr double kMostStrands = 8;

}  // namespace rovindel
