// The kinds of part the main window's pages make. The V-belt and the Poly-V
// pulley share a page; every other kind has its own. Design files and the
// property set name a kind by its "ProductType".
#pragma once

namespace rovindel {

enum class PartKind : int {
  kSpurHelical,  // spur and helical gears, internal sets and racks
  kBevel,
  kSprocket,
  kTimingPulley,
  kVBeltPulley,
  kPolyVPulley,
  kWorm,
  kSpline,
};

}  // namespace rovindel
