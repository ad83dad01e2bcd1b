// The design reader: turns a gear property set, of the active part or of the
// loaded design file, back into the design record, the mounting data and
// the fields of the main window, and shows the page of its part kind.
#pragma once

#include <cstdint>

namespace rovindel {

class Program;

// Mode 0 reads the main set of the host's active part (attaching the
// session first), any other mode the pairs of the loaded design file. Names
// the set lacks leave the old values when reading a file. Every failure the
// reader does not answer with its own message reaches the caller.
void RetrieveGearData(Program& program, int16_t mode);

}  // namespace rovindel
