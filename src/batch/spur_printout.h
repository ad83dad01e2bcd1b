// The printed results of a spur, helical or internal set built from the
// command line: what the page shows, for both members, in one unit.
#pragma once

#include <ostream>
#include <string>

namespace rovindel {

class Program;

// The unit lengths are printed in: "in" or "mm".
struct PrintUnit {
  std::string name;
  std::string longName;
  double perInch = 1;
};

PrintUnit InchUnit();
PrintUnit MillimetreUnit();

// The pitch with its kind and unit, the pressure angles, the helix (angle,
// hand, transverse pitch, lead) of a helical set, the centre distance and
// each member's values side by side, every length in `unit`.
void PrintSpurSet(const Program& program, const PrintUnit& unit, std::ostream& out);

}  // namespace rovindel
