// The current display length unit. Every length of the design record is
// held in it; inch tables are multiplied by UnitsPerInch, lengths for the CAD
// host are divided by UnitsPerMeter. Empty until the unit is first set.
#pragma once

#include <string>

namespace rovindel {

struct UnitSystem {
  double UnitsPerMeter = 0;
  double UnitsPerInch = 0;
  std::string strUnit;          // always two characters once set: "mm", "cm", "m ", "in", "ft"
  std::string strNumberFormat;  // mask of displayed lengths
};

}  // namespace rovindel
