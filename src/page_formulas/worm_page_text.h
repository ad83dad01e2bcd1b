// The worm page's numbers as its boxes show them: a design file and the
// names of the built features keep them so.
#pragma once

#include <string>

#include "records/unit_system.h"
#include "records/worm_design.h"

namespace rovindel {

// The text of the page's value box `box` (txtWorm): 1 the pressure angle,
// 2 the gear's pitch diameter, 3 its outside diameter, 4 its face width, 5 to
// 8 the addendum, dedendum, centre distance and fillet, 9 the worm's pitch
// diameter, 10 its length, 11 its outside diameter, 12 to 14 the lead angle,
// the worm's lead and the gear's; empty for any other box.
std::string WormValueText(const WormDesign& worm, const UnitSystem& units, int box);

// The module's box.
std::string WormModularPitchText(const WormDesign& worm);

}  // namespace rovindel
