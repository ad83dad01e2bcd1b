// The circular tooth thickness of the gear of a straight bevel pair: a table
// of thickness factors for pinions of 13 to 30 teeth and a formula for larger
// pinions. The lookup also keeps the bevel page's gear tooth-count spin button
// inside the table's row for the current pinion.
#pragma once

#include <cstdint>

namespace rovindel {

inline constexpr int16_t kLastTablePinion = 30;

// Lowest gear tooth count the table holds for a pinion of N1 teeth: 30, 20
// and 17 for 13, 14 and 15 teeth, the pinion count itself above.
int16_t BevelThicknessFirstGearCount(int16_t N1);

// The table's factor for pinions of 13 to 30 teeth: the gear's circular
// tooth thickness in inches at one diametral pitch. 0 outside the table: a
// pinion below 13 or above 30, or a gear below the row's first count. Every
// gear of 100 teeth and more shares the row's last entry.
float BevelThicknessFactor(int16_t N1, int16_t N2);

// The factor for pinions of 31 teeth and more: half the circular pitch p
// shifted by the addendum difference along the pressure angle (degrees),
// as a factor of p / pi. The bracket and the factor are kept in single
// precision. Error 11 when p is 0.
float BevelThicknessFormulaFactor(double p, double pressureAngle, double pinionAddendum,
                                  double gearAddendum);

// The gear's circular tooth thickness in the unit of the circular pitch p:
// the table's factor for pinions of 30 teeth and fewer, the formula's, from
// the pair's addenda in that unit, for larger ones, times p / pi.
double StraightBevelGearThickness(int16_t N1, int16_t N2, double p, double pressureAngle, double pinionAddendum,
                                  double gearAddendum);

}  // namespace rovindel
