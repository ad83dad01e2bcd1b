// The worm branch of the design reader: puts a worm set back into the worm
// record, the feature names, the worm page and the precision list.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// Mode 0 reads the active part's set and then says that a worm gear part
// cannot be updated; any other mode reads the loaded design file's.
void ReadWormDesign(Program& program, int16_t mode, const std::string& build);

}  // namespace rovindel
