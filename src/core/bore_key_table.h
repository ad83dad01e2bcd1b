// The standard key and set screw of a bore: inch keys by bore range for the
// two ANSI key styles, metric keys by shaft diameter for the British
// standard style.
#pragma once

#include <cstdint>

#include "records/mounting.h"

namespace rovindel {

// The bore styles of the mounting page's key-seat list.
namespace mounting_style {
constexpr int16_t kNone = 0;
constexpr int16_t kAnsiSquare = 1;
constexpr int16_t kAnsiRectangular = 2;
constexpr int16_t kBritishMetric = 3;
constexpr int16_t kSplitTaperBushing = 4;
// Whether the style cuts a keyway, the only bore whose hubs hold a set screw.
constexpr bool Keyed(int16_t style) { return style >= kAnsiSquare && style <= kBritishMetric; }
}  // namespace mounting_style

// Fills the key record, all but KeyseatDepth, for a bore in the current
// unit. A bore outside the tables leaves no key and no set screw; above the
// last row the tap text reads "n/a". Fields no row sets keep their values.
void LookUpBoreKey(KeyRecord& key, double BoreDiameter, int16_t MountingStyle, double UnitsPerInch);

// The bores the key table of a keyed style covers, in the current unit:
// over `over`, up to and with `upTo`. Both 0 for a style without keys.
struct KeyedBores {
  double over = 0, upTo = 0;
};
KeyedBores KeyedBoreRange(int16_t MountingStyle, double UnitsPerInch);

// From the bore axis to the floor of the hub keyway as it is cut, on the
// keyway's centre line: the inch styles half the key height beyond the chord
// where the key's sides meet the bore (ANSI B17.1 measures the hub depth at
// the key's side), the metric style half the key height beyond the bore's
// surface (BS 4235-1 measures its hub depth t2 there, and the table's key
// height is 2 t2). 0 when the key is not narrower than the bore. Key width
// and height in inches, the rest in the current unit.
double KeyseatDepth(double BoreDiameter, double KeyWidth, double KeyHeight, int16_t MountingStyle,
                    double UnitsPerInch);

// The 45-degree chamfer at the mouth of a set screw's tapped hole, inches.
constexpr double kSetScrewChamferInches = 0.02;

// How far beyond the keyway's top the screw's diameter runs before the hole
// steps down to its tap drill, metres: one length whatever the unit, so a
// design's hole is the same in every unit. A micrometre, the step a
// millimetre session has always drawn, ten times the clearance the CAD
// layer keeps when it drills the hole through the keyway with no boolean.
constexpr double kSetScrewStepBeyondKeywayMetres = 1e-6;

// A set screw is cut only through a hub that stands out of its face (side 1
// or 2): a counterbore leaves no wall over the keyway to hold one.
inline bool HubHoldsSetScrew(const CurrentMounting& mounting, int side) { return mounting.HubProjection[side] > 0; }

}  // namespace rovindel
