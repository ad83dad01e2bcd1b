// The smallest recommended tooth count of one member of a spur set for a
// given count of the other, by tooth-proportion standard. The main window
// uses them (as MinPinionTeeth and MinGearTeeth) in its tooth-count checks
// and spin-button limits.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// The standard's own table: the smallest pinion for a gear of gearTeeth,
// and the smallest gear for a pinion of pinionTeeth. A count far enough
// below zero that the subtraction leaves the 16-bit range raises error 6.
int16_t SmallestPinionForGear(int16_t standard, int16_t gearTeeth);
int16_t SmallestGearForPinion(int16_t standard, int16_t pinionTeeth);

// The limits as the spur page asks for them: an enlarged-pinion set gives
// 6 and 10 and an internal set 5 and 28 whatever the standard; otherwise the
// standard's table.
int16_t MatingTeethLimitA(const Program& program, int16_t standard, int16_t gearTeeth);
int16_t MatingTeethLimitB(const Program& program, int16_t standard, int16_t pinionTeeth);

}  // namespace rovindel
