// The routines beside the pure formulas of core/addendum_modification.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include "core/addendum_modification.h"

namespace rovindel {

class Program;

// A modification length as a coefficient: x Pn / UnitsPerInch.
double ModificationCoefficient(const Program& program, double modification);

// Sets AddendumModification from the two factors (unless the enlarged-pinion
// box or "Manual only" keeps them), recomputes AddendumModificationCoef
// while a standard addendum exists, and shows the active member's values.
void SetAddendumModification(Program& program, float gearAddendumFactor, float pinionAddendumFactor, double pitch);

// Shows the active member's modification and coefficient in the spur page's
// two boxes.
void ShowActiveModification(Program& program);

}  // namespace rovindel
