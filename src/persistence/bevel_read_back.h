// The bevel branch of the design reader: puts a straight or spiral bevel set
// back into the bevel record, the active member, the feature names, both
// members' stored mountings, the bevel page and the precision list.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// `build` is the set's "Rovindel Build" value as the frame read it.
void ReadBevelDesign(Program& program, int16_t mode, const std::string& build);

}  // namespace rovindel
