// The timing-belt pulley: the values its builder, the tooth pattern and
// Create share. Lengths in the current unit.
#pragma once

#include <cstdint>

namespace rovindel {

struct GearBeltPulley {
  int16_t GearBeltNumberOfTeeth = 0;
  double GearBeltPulleyWidth = 0;
};

}  // namespace rovindel
