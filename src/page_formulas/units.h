// The routines beside the pure formulas of core/units.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/units.h"

namespace rovindel {

class Program;

// Sets the program's unit from the index and stores the index in force as
// "RV Units" (" 0" to " 5"); a failing write is not reported.
void SetUnitSystem(Program& program, const int32_t& index);

}  // namespace rovindel
