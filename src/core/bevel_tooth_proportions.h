// Tooth proportions of a bevel pair in the straight bevel system, in the
// spiral bevel system or from addendum modifications entered by hand, with
// the circular tooth thickness of both members and the circular thickness
// factor K.
#pragma once

#include <cstdint>

#include "records/bevel_design.h"

namespace rovindel {

// Addenda of pinion and gear in inches; the gear takes the shorter one.
struct BevelAddenda {
  double pinion = 0;
  double gear = 0;
};

// Straight bevel system, working depth 2 / P.
BevelAddenda StraightBevelAddenda(double P, int16_t N1, int16_t N2);
// Spiral bevel system, working depth 1.7 / P.
BevelAddenda SpiralBevelAddenda(double P, int16_t N1, int16_t N2);

// K of a straight pair: how much the gear's circular thickness t (current
// unit) falls short of half the pitch shifted by the addenda, as a factor of P.
double StraightBevelKFactor(double P, double pressureAngle, BevelAddenda addenda, double t,
                            double unitsPerInch);
// The gear's circular thickness of a spiral pair in the current unit, given
// its K; angles in degrees.
double SpiralBevelGearThickness(double P, double pressureAngle, double spiralAngle, double K,
                                BevelAddenda addenda, double unitsPerInch);

// The three ways the page sets a member's proportions; each writes member i
// (1 pinion, 2 gear) and the values of the set its system shares (the depths,
// coefficients and both members' circular thicknesses), in the record's unit
// of unitsPerInch per inch, from the record's pitch, circular pitch,
// pressure angle, backlashes and, for a spiral set, spiral angle and K. The
// dedendum is the whole depth of the member the page shows, less the
// addendum. The diametral pitch must not be 0.
// The straight bevel system; K follows from the gear's thickness.
void SetStraightBevelMember(BevelDesign& b, int i, double unitsPerInch);
// The spiral bevel system, with the record's K.
void SetSpiralBevelMember(BevelDesign& b, int i, double unitsPerInch);
// The straight system's depths about the designer's addendum modifications,
// which stand; both members' addenda, dedenda and thicknesses follow them.
void SetManualBevelMember(BevelDesign& b, int i, double unitsPerInch);

// Both members' circular thicknesses from their addendum modifications and
// backlashes, as under non-standard pitches.
void BevelThicknessFromModifications(BevelDesign& b);

// The clearance of the set.
void BevelClearanceOfSet(BevelDesign& b);

}  // namespace rovindel
