// The routines beside the pure formulas of core/units.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <optional>

#include "core/units.h"
#include "support/runtime_error.h"

namespace rovindel {

class Program;

// Sets the program's unit from the index and stores the index in force as
// "RV Units" (" 0" to " 5"). The unit is in force even when the write
// fails, which throws the store's RuntimeError 75.
void SetUnitSystem(Program& program, const int32_t& index);

// The design takes the unit of `index`, its lengths rescaled into it, and
// the unit is stored as SetUnitSystem stores it. What the pages show is the
// window's to refill. Gives the store's refusal, if any: the design is in
// the new unit either way.
std::optional<RuntimeError> PutUnitInForce(Program& program, int16_t index);

}  // namespace rovindel
