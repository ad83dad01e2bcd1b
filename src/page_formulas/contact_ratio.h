// The routines beside the pure formulas of core/contact_ratio.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include "core/contact_ratio.h"

namespace rovindel {

class Program;

// The same as seen by the main window: 0 while its internal-gear box is
// ticked. The two compute alike; the caller picks the member by the
// arguments (approach: pinion base, gear tip; recess: gear base, pinion tip).
double ContactPathPinion(const Program& program, double phi, double C, double Dbm, double Do);

double ContactPathGear(const Program& program, double phi, double C, double Dbm, double Do);

}  // namespace rovindel
