// The bevel section of the gear property set: the set's design, the active
// member's blank distances, the mating member's values and both members'
// stored mountings, written after the head and before the mounting tail.
#pragma once

#include <string>

namespace rovindel {

class Program;

// Writes the section's rows with the writer's mode; five of them carry the
// set prefix. Then the bevel page is refreshed.
void WriteBevelPropertyFields(Program& program, const std::string& prefix, const std::string& mode);

}  // namespace rovindel
