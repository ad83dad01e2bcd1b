// The tooth counts the timing-belt pulley page accepts.
#pragma once

namespace rovindel {

inline constexpr double kFewestBeltPulleyTeeth = 7;
inline constexpr double kMostBeltPulleyTeeth = 500;

}  // namespace rovindel
