// The spur set's derived values worked out on the design record alone: what
// the spur page's routines compute before they show it, so that a design
// opened without a window holds the same numbers as one the page refreshed.
#pragma once

namespace rovindel {

struct DesignRecord;
struct SpurDesign;

// Everything the page's refresh derives from the set's inputs: form
// diameters, whole depths, outside and root diameters, base circles, centre
// distance and contact, the pitch from the gear's pitch diameter when none is
// given (first, so that the rest is worked out at it; a set whose gear gives
// none either is left as it stands), the normal pitches, the helix angle, the
// normal circular thickness and an internal gear's default blank. A data sheet being read keeps the
// values it gives. `centerDistanceHeld`: the information dialog fixed the
// centre distance of a helical pair, which the set then keeps.
void WorkOutSpurSet(DesignRecord& design, bool centerDistanceHeld);

// Outside and root diameters, left alone while a data sheet is read.
void WorkOutMajorMinorDiameters(DesignRecord& design);

// Base circles, diameters, centre distance, operating pressure angle and the
// contact of the set.
void WorkOutSpurGearSet(DesignRecord& design, bool centerDistanceHeld);

// Whether the set's centre distance follows from its teeth: not when both
// counts are 0, nor for a helical pair whose distance is held.
bool CenterDistanceFollowsSet(const SpurDesign& spur, bool centerDistanceHeld);

// The normal diametral and module pitches and the transverse module from the
// transverse pitch and the helix angle.
void WorkOutNormalPitches(SpurDesign& spur);

// The transverse pitch from the gear's pitch diameter and tooth count, then
// the normal pitches and the helix angle that follow.
void WorkOutPitchFromDiameter(DesignRecord& design);

}  // namespace rovindel
