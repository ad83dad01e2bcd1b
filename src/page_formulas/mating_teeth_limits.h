// The routines beside the pure formulas of core/mating_teeth_limits.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/mating_teeth_limits.h"

namespace rovindel {

class Program;

// The limits as the spur page asks for them: an enlarged-pinion set gives
// 6 and 10 and an internal set 5 and 28 whatever the standard; otherwise the
// standard's table.
int16_t MatingTeethLimitA(const Program& program, int16_t standard, int16_t gearTeeth);

int16_t MatingTeethLimitB(const Program& program, int16_t standard, int16_t pinionTeeth);

}  // namespace rovindel
