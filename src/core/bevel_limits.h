// The tooth counts the bevel page accepts.
#pragma once

namespace rovindel {

// Under the non-standard pitch any pair of more than 5 teeth goes.
inline constexpr int kNonStandardLeastBevelTeeth = 6;
inline constexpr int kStraightLeastBevelPinionTeeth = 13;
inline constexpr int kMostBevelTeeth = 500;

}  // namespace rovindel
