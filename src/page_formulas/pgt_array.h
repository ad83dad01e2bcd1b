// The routines beside the pure formulas of core/pgt_array.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include "core/pgt_array.h"

namespace rovindel {

class Program;

// The relieved flank of the active member of a spur or bevel set.
void CalcFilletArray(Program& program, float P, double D, double Db, double phi, double B, double outerDepth,
                     double innerDepth, double r, double h, bool memberFlag);

}  // namespace rovindel
