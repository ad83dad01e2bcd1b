// The routines beside the pure formulas of core/addendum_modification.h that take the program:
// they read the main window and the settings, call the formulas and set
// the controls with the results.
#pragma once

#include "core/addendum_modification.h"

namespace rovindel {

class Program;

// A modification length as a coefficient: x Pn / UnitsPerInch.
double ModificationCoefficient(const Program& program, double modification);

// Whether the set's modifications are the coefficients x1 (pinion) and x2
// (gear) a standard's tables or rules give its tooth counts, to the digits a
// design file keeps them: such a set is the standard's, whose teeth are then
// the standard's whatever option is in force when it is read or worked out
// again.
bool ModificationsAreTheStandards(const Program& program, double x1, double x2);

// Sets AddendumModification from the two factors (unless the enlarged-pinion
// box or "Manual only" keeps them), recomputes AddendumModificationCoef
// while a standard addendum exists, and shows the active member's values.
void SetAddendumModification(Program& program, double gearAddendumFactor, double pinionAddendumFactor, double pitch);

// Shows the active member's modification and coefficient in the spur page's
// two boxes.
void ShowActiveModification(Program& program);

}  // namespace rovindel
