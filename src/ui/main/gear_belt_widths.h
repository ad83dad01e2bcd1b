// The belt widths, flange kinds and HTS/HTD warning of the timing-belt page
// for the belt pitch chosen in cmbGearBeltLetter.
#pragma once

namespace rovindel {

class Program;

// The caller has hidden the warning, reset the flange list to its two kinds
// and made the flange inside diameter read-only; a pitch without a row here
// leaves all of that and the width list as they are.
void LoadGearBeltWidths(Program& program);

}  // namespace rovindel
