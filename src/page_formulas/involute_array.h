// The routines beside the pure formulas of core/involute_array.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include <cstdint>
#include <optional>

#include "core/involute_array.h"

namespace rovindel {

class Program;

// The flank of the member on the current page of the main window: reads the
// page, the internal-set state, the member's tooth count, the spline member
// and form diameter, the unit and the precision. ok is set true at entry
// and false when the flank could not be computed.
void CalcInvoluteArray(Program& program, float P, double D, double Db, double phi, double B,
                       double outerDepth, double innerDepth, double r, double h, bool memberFlag,
                       float tipAllowance, bool& ok);

}  // namespace rovindel
