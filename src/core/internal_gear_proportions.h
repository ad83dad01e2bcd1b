// Tooth proportions of an internal gear set (an external pinion meshing
// inside an internal gear) of the 20 degree coarse- and fine-pitch forms: the
// pinion's addendum is enlarged, the internal gear's is short, and the gear's
// dedendum depends on both tooth counts.
#pragma once

#include <cstdint>
#include <span>

namespace rovindel {

inline constexpr float kStandardDedendumCoef = 1.25f;

inline constexpr float kStandardAddendumCoef = 1.0f;

// Factors in units of 1/pitch, single precision as the tables carry them.
struct InternalFactors {
  float pinionAddendum;
  float gearAddendum;
  float pinionDedendum;
  float gearDedendum;
  float pinionThickness;
  float gearThickness;
  bool outOfTable;
};

// One row of the pinion table, by pinion tooth count.
struct InternalPinionRow {
  int16_t pinionTeeth;
  float pinionAddendum;
  float gearAddendum;
  float pinionThickness;
  float pinionDedendum;
};

inline constexpr int16_t kInternalSmallestPinion = 5;
inline constexpr int16_t kInternalSmallestGear = 28;

std::span<const InternalPinionRow> InternalPinionTable();
// The internal gear's dedendum factor for a pinion of n1 and a gear of n2
// teeth; 0 outside the table (n1 < 5 or n2 < 28). Pinions of 16 or more and
// gears of 100 or more take the table's last column and row.
float InternalGearDedendumFactor(int16_t n1, int16_t n2);

// The automatic mode's factors. A set outside the tables is marked so and
// keeps the internal form's standard proportions: addendum 1, dedendum 1.25
// and half the circular pitch for both members.
InternalFactors InternalAutomaticFactors(int16_t n1, int16_t n2);

// The designer's modifications m1 and m2 as coefficients on the form's
// standard proportions; the tooth counts play no part.
InternalFactors InternalManualFactors(double m1, double m2, double tanPhi);

}  // namespace rovindel
