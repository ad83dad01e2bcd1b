// The addendum modification (profile shift, as a length in the current unit)
// of the pinion and the gear: derived from the addendum factors a tooth-
// proportion routine chose, turned into coefficients and shown for the
// active member on the spur page.
#pragma once

namespace rovindel {

// The modification e of the pinion (the gear takes -e) that a pair of
// addendum factors stands for. For an external set it is half the
// difference of the factors. An internal set's addenda do not sum to the
// working depth, so half their difference is no shift of either member;
// there the pinion carries the modification: its lengthening over the
// standard's addendum coefficient.
double DerivedModification(double pinionAddendumFactor, double gearAddendumFactor, double pitch, double unitsPerInch,
                           bool internalSet, double pinionAddendumCoef);

}  // namespace rovindel
