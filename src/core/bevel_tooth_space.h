// The root of a bevel tooth space as the straight and the spiral cut draw
// it in the tooth-space sketch, and the largest root fillet the space holds.
// Coordinates are the flank points' (core/bevel_back_cone.h): the heel's
// pitch point at the origin, the space's centre line x = 0 with the drawn
// flank on its negative side, y outward along the back cone. The flank ends
// at E; the fillet of radius f about C runs from S down to B, where the root
// line crosses the space to the mirrored fillet. The fillets fit the space
// while each stays on its own side of the centre line (B.x < 0): a larger
// one crosses its mirror and the outline crosses itself. Either cut shrinks
// the space towards the cone's apex as a whole, so a fillet that fits the
// heel fits the toe.
#pragma once

#include <cstdint>

#include "core/bevel_back_cone.h"
#include "records/bevel_design.h"

namespace rovindel {

// A point of the tooth-space profile in the back cone's development.
struct ToothXY {
  double x = 0, y = 0;
};

// The slope angle of the flank between two rows (radians, in (-90, 90]
// degrees as the slope itself gives it); a vertical pair gives a right
// angle instead of failing.
double FlankSlopeAngle(ToothXY from, ToothXY to);

struct BevelToothRoot {
  ToothXY E;  // where the drawn flank ends
  ToothXY S;  // where the fillet starts: E, or the end of the line in from E (root case 1)
  ToothXY C;  // the fillet's centre
  ToothXY B;  // where the fillet meets the root line
  int lastRow = 0;  // the row below the flank's arcs that the straight cut's slope starts from (0 for a spline)
};

// How the straight cut draws its flank: one spline through every row, or
// three-point arcs over every second row.
enum class BevelFlankForm { Spline, Arcs };

// The straight cut's root, for the profile's root case (1 or 2).
BevelToothRoot StraightBevelToothRoot(const BevelToothProfile& profile, double fillet, BevelFlankForm form);
// The spiral cut's root: its flank always starts at the first row.
BevelToothRoot SpiralBevelToothRoot(const BevelToothProfile& profile, double fillet);

// The cuts a member's tooth space can be drawn for.
enum class BevelCut { Straight, Spiral };

// Where member m's tooth space is drawn from: the flank points' pitch and
// precision, the record's unit and the cut, whose flank forms all count
// (the straight cut's spline and arcs alike).
struct BevelToothSpaceSetting {
  float DP = 0;
  int16_t precision = 15;
  double unitsPerInch = 1;
  BevelCut cut = BevelCut::Straight;
};

// Whether member m's own root fillet fits its tooth space.
bool BevelFilletFits(const BevelDesign& bevel, int member, const BevelToothSpaceSetting& setting);

// The largest root fillet member m's tooth space holds, to a part in a
// million of its dedendum; 0 when none does.
double LargestBevelFillet(const BevelDesign& bevel, int member, const BevelToothSpaceSetting& setting);

}  // namespace rovindel
