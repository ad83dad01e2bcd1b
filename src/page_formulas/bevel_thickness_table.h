// The routines beside the pure formulas of core/bevel_thickness_table.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>

#include "core/bevel_thickness_table.h"

namespace rovindel {

class Program;

// The gear's circular tooth thickness in the current unit for the tooth
// counts N1 and N2, from the record's circular pitch and pressure angle and,
// for pinions of 31 teeth and more, the final addenda of both members as the
// caller computed them. Sets the lowest value of the gear spin button sbBevel.
double BevelThicknessTable(Program& program, int16_t N1, int16_t N2, double pinionAddendum,
                           double gearAddendum);

}  // namespace rovindel
