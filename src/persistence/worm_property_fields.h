// The worm section of the gear property set: the worm set's design as the
// worm page shows it, written after the head and before the mounting tail.
#pragma once

#include <string>

namespace rovindel {

class Program;

// Writes the section's 35 rows with the writer's mode. No name takes the set
// prefix: a worm set is one set whatever the prefix.
void WriteWormPropertyFields(Program& program, const std::string& prefix, const std::string& mode);

}  // namespace rovindel
