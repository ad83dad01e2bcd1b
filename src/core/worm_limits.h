// The thread and tooth counts, the pressure angles and the lengths the worm
// page accepts, shared with the check of a design file and Create.
#pragma once

#include <cstdint>
#include <string>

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

// Each end of the worm is chamfered by a hundredth of its outside diameter;
// a worm no longer than its two chamfers has no outside cylinder and its
// section crosses itself.
inline constexpr double kWormChamferShare = 0.01;
inline constexpr double WormChamfer(double outside) { return outside * kWormChamferShare; }
inline constexpr bool WormLengthAccepted(double length, double outside) {
  return length > 0 && length > 2 * WormChamfer(outside);
}
inline std::string WormLengthMessage(const std::string& chamfers) {
  return "The worm must be longer than its two end chamfers, each a hundredth of its outside diameter: " +
         chamfers + ".";
}

// The thread is cut one dedendum below the worm's pitch circle; a pitch
// diameter of twice the dedendum or less leaves it no root.
inline constexpr bool WormPitchDiameterAccepted(double pitchDiameter, double dedendum) {
  return pitchDiameter > 2 * dedendum;
}
inline std::string WormPitchDiameterMessage(const std::string& twoDedendums) {
  return "The worm pitch diameter must be greater than twice the dedendum, " + twoDedendums +
         ", so that the thread has a root.";
}

}  // namespace rovindel
