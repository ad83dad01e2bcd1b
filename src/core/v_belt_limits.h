// The groove counts the V-belt and Poly-V pulley page accepts, and what it
// says of any other.
#pragma once

namespace rovindel {

inline constexpr double kFewestGrooves = 1;
inline constexpr double kMostGrooves = 30;
inline constexpr const char* kGroovesMessage = "Number of Grooves must be between 1 and 30.";

}  // namespace rovindel
