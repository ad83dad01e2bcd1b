// The last step of the long-and-short-addendum routines: colours the two
// tooth-count boxes by whether the counts lie inside the standard's table,
// applies the modification to the member's addendum and dedendum, and sets
// both members' thicknesses and the standard addendum and dedendum.
#pragma once

namespace rovindel {

class Program;

// On entry addendum and dedendum hold the member's standard lengths and
// wholeDepth their sum; isGear true for the gear member. The thicknesses
// follow from the modifications the addendum factors stand for.
void ShowToothProportions(Program& program, double pinionAddendumFactor, double gearAddendumFactor,
                          bool outOfTable, double pitch, double& addendum, double& dedendum, double wholeDepth,
                          bool isGear);

}  // namespace rovindel
