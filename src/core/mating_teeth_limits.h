// The smallest recommended tooth count of one member of a spur set for a
// given count of the other, by tooth-proportion standard. The main window
// uses them (as MinPinionTeeth and MinGearTeeth) in its tooth-count checks
// and spin-button limits.
#pragma once

#include <cstdint>

namespace rovindel {

// The standard's own table: the smallest pinion for a gear of gearTeeth,
// and the smallest gear for a pinion of pinionTeeth. A count far enough
// below zero that the subtraction leaves the 16-bit range raises error 6.
int16_t SmallestPinionForGear(int16_t standard, int16_t gearTeeth);
int16_t SmallestGearForPinion(int16_t standard, int16_t pinionTeeth);

}  // namespace rovindel
