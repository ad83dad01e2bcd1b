// Tooth proportions of the stub, coarse-pitch and fine-pitch involute forms
// for one member of an external spur or helical set: the addendum, dedendum
// and root fillet radius, with the coefficients, smallest tooth counts,
// modifications and thicknesses that go with them. The coarse and fine forms
// lengthen the pinion's addendum and shorten the gear's by the same amount
// (long and short addendum) from a table chosen by the pinion's tooth count.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/tooth_proportion_factors.h"

namespace rovindel {

// One row of a long-and-short-addendum table.
struct LongShortRow {
  int16_t pinionTeeth;
  int16_t smallestGear;
  double pinionThickness;
  double gearThickness;
  double pinionAddendum;
  double gearAddendum;
};

// One row of the 14.5 degree fine-pitch table: m is twice the pinion's
// modification coefficient.
struct FinePitch145Row {
  int16_t pinionTeeth;
  double pinionThickness;
  double gearThickness;
  double m;
};

std::span<const LongShortRow> CoarsePitch20Table();
std::span<const LongShortRow> CoarsePitch25Table();
std::span<const LongShortRow> FinePitch20Table();
std::span<const LongShortRow> FinePitch25Table();
std::span<const FinePitch145Row> FinePitch145Table();

// The factors the automatic mode chooses for a pinion of n1 and a gear of n2
// teeth, and the smallest gear count the table asks for (none below the
// table, where the stored count is kept).
struct LongShortChoice {
  ProportionFactors factors;
  std::optional<int16_t> smallestGear;
};
LongShortChoice CoarsePitch20Factors(int16_t n1, int16_t n2);
LongShortChoice CoarsePitch25Factors(int16_t n1, int16_t n2);
LongShortChoice FinePitch20Factors(int16_t n1, int16_t n2);
LongShortChoice FinePitch25Factors(int16_t n1, int16_t n2);

// The 14.5 degree form also gives the modification itself: x = m / 2 is the
// pinion's modification coefficient, the gear's is -x.
struct FinePitch145Choice {
  ProportionFactors factors;
  double m = 0;
};
FinePitch145Choice FinePitch145Factors(int16_t n1, int16_t n2);

}  // namespace rovindel
