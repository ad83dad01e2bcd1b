// The circular pattern of a part's tooth cut about the part's axis: every
// builder models one tooth space and leaves the repetition here. The pattern
// is named "Tooth Pattern, " with the counts of the page (for the gear
// property set and later updates) and the part is rebuilt.
#pragma once

namespace rovindel {

class Program;

// Patterns the tooth cut of the main window's current part page. The host's
// date code and major version choose among the three forms of its selection
// and pattern calls. Afterwards ToothPattern holds the pattern feature's
// name, or nothing when no pattern was made.
void Pattern_Tooth(Program& program);

}  // namespace rovindel
