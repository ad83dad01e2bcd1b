// The batch host: builds the part of a design file with no desktop, as a
// designer would open the file and press Create, and leaves the part and its
// sketches as files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace rovindel {

// `rovindel build DESIGN.rvd [--out DIR] [--stl] [--png]`, given the
// arguments after "build". Writes the part as JSON, its solid as STEP (as
// STL with --stl, as an isometric shaded picture with --png) and its
// sketches as SVG. Prints the derived values of the design and
// the files written to `out`, every message of the program and every failure to `err`. Returns 0
// when the part was built and saved, 1 when the design could not be opened
// or built, 2 for arguments it does not understand.
int RunBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rovindel
