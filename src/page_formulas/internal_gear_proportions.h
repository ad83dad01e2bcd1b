// The routines beside the pure formulas of core/internal_gear_proportions.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <span>

#include "core/internal_gear_proportions.h"

namespace rovindel {

class Program;

// One member's addendum, dedendum and fillet radius (isGear true for the
// gear); also the thicknesses of both members, the coefficients, the
// standard addendum and dedendum and the smallest tooth counts.
void InternalGearProportions(Program& program, int16_t n1, int16_t n2, double pitch, double& addendum,
                             double& dedendum, double& filletRadius, bool isGear);

// Where an internal set's tooth counts lie in its table and the table shapes
// it (the automatic option, or modifications that are the table's own, as a
// set the table made carries them into its file), sets both members'
// thicknesses to the table's, as the routine above does, and says so: those
// teeth are thicker than the modification the table's addenda stand for
// would make them.
bool TakeInternalTableThicknesses(Program& program);

}  // namespace rovindel
