// The addendum modification (profile shift, as a length in the current unit)
// of the pinion and the gear: derived from the addendum factors a tooth-
// proportion routine chose, turned into coefficients and shown for the
// active member on the spur page.
#pragma once

namespace rovindel {

class Program;

// The modification e of the pinion (the gear takes -e) that a pair of
// addendum factors stands for. For an external set it is half the
// difference of the factors. An internal set's addenda do not sum to the
// working depth, so half their difference is no shift of either member;
// there the pinion carries the modification: its lengthening over the
// standard's addendum coefficient.
double DerivedModification(float pinionAddendumFactor, float gearAddendumFactor, double pitch, double unitsPerInch,
                           bool internalSet, double pinionAddendumCoef);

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
