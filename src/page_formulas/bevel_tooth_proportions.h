// The routines beside the pure formulas of core/bevel_tooth_proportions.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/bevel_tooth_proportions.h"

namespace rovindel {

class Program;

// Circular tooth thickness of both members: from the addendum modifications
// for a non-standard pitch, else by setting the proportions of pinion and gear.
void CalcBevelToothThickness(Program& program);

// Sets the proportions of one member (the gear when isGear) by the bevel
// system the options and the spiral box choose; the routine also writes the
// other member's elements where its system needs them.
void SetBevelToothProportions(Program& program, bool isGear);

}  // namespace rovindel
