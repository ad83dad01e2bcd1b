// The V-belt and Poly-V pulley: the values its builder and Create share.
// Lengths in the current unit.
#pragma once

namespace rovindel {

struct VBeltPulley {
  double VBeltPulleyWidth = 0;
};

}  // namespace rovindel
