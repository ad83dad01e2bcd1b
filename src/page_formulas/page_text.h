// How the main window's boxes write numbers: a length in the unit's mask or
// a fixed mask, followed at once by the unit text; angles by "deg".
#pragma once

#include <string>
#include <string_view>

#include "records/unit_system.h"
#include "support/number_format.h"

namespace rovindel {

// A length in the unit's own mask: 12.5 millimetres reads "12.5000mm".
inline std::string LengthText(double value, const UnitSystem& units) {
  return FormatNumber(value, units.strNumberFormat) + units.strUnit;
}

// A length in a fixed mask of its box.
inline std::string LengthText(double value, std::string_view mask, const UnitSystem& units) {
  return FormatNumber(value, mask) + units.strUnit;
}

inline std::string AngleText(double degrees, std::string_view mask) { return FormatNumber(degrees, mask) + "deg"; }
// The spiral angle as the bevel page shows it, and the spiral cut's name
// carries it.
inline std::string SpiralAngleText(double degrees) { return AngleText(degrees, "#0.000"); }

}  // namespace rovindel
