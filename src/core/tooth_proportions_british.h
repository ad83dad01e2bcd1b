// Tooth proportions of the British Standard classes for one member of a spur
// or helical set: the profile shifts of both members from the virtual tooth
// counts, the centre-distance extension they ask for, and the member's
// addendum, dedendum and thickness.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rovindel {

struct BritishStandardShifts {
  double x1 = 0;  // pinion's modification coefficient
  double x2 = 0;  // gear's
  // The centre-distance extension coefficient, for sets of fewer than 60
  // virtual teeth; larger sets keep the standard centre distance.
  std::optional<double> extension;
};

// helixAngle in degrees; internalSet when the gear is internal.
BritishStandardShifts BritishStandardShiftsFor(int16_t n1, int16_t n2, double helixAngle, bool internalSet);

// The centre-distance extension coefficient for a sum of modification
// coefficients s, from the standard's band table.
double CenterDistanceExtensionFactor(double s);

}  // namespace rovindel
