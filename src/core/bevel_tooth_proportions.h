// Tooth proportions of a bevel pair in the straight bevel system, in the
// spiral bevel system or from addendum modifications entered by hand, with
// the circular tooth thickness of both members and the circular thickness
// factor K.
#pragma once

#include <cstdint>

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

}  // namespace rovindel
