#include "core/tooth_proportions_agma.h"

#include <array>

#include "core/addendum_modification.h"
#include "core/angle_functions.h"
#include "core/mating_teeth_limits.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_standards.h"

namespace rovindel {

namespace {

// Long and short addendum tables of the AGMA spur tooth forms, by pinion
// tooth count: smallest mating gear, thickness factors and addendum factors
// of pinion and gear. Every row keeps the working depth (addendum factors
// summing to 2) and the circular pitch (thickness factors summing to pi).

// 20 degree coarse-pitch form.
constexpr std::array<LongShortRow, 8> kCoarsePitch20{{
    {10, 25, 1.912, 1.23, 1.468, 0.532},
    {11, 24, 1.868, 1.273, 1.409, 0.591},
    {12, 23, 1.826, 1.315, 1.351, 0.649},
    {13, 22, 1.783, 1.358, 1.292, 0.708},
    {14, 21, 1.741, 1.4, 1.234, 0.766},
    {15, 20, 1.698, 1.443, 1.175, 0.825},
    {16, 19, 1.656, 1.486, 1.117, 0.883},
    {17, 18, 1.613, 1.529, 1.058, 0.942},
}};
constexpr int16_t kCoarsePitch20SmallestGearBeyond = 17;

// 25 degree coarse-pitch form.
constexpr std::array<LongShortRow, 2> kCoarsePitch25{{
    {10, 16, 1.742, 1.399, 1.184, 0.816},
    {11, 15, 1.659, 1.482, 1.095, 0.905},
}};
constexpr int16_t kCoarsePitch25SmallestGearBeyond = 15;

// 20 degree fine-pitch form.
constexpr std::array<LongShortRow, 8> kFinePitch20{{
    {10, 33, 1.873, 1.2686, 1.4151, 0.5849},
    {11, 30, 1.8304, 1.3113, 1.3566, 0.6434},
    {12, 27, 1.7878, 1.3538, 1.29815, 0.70185},
    {13, 25, 1.7452, 1.3964, 1.23965, 0.76035},
    {14, 23, 1.7027, 1.4389, 1.18115, 0.81885},
    {15, 21, 1.6601, 1.4815, 1.12265, 0.87735},
    {16, 19, 1.6175, 1.5241, 1.0642, 0.9358},
    {17, 18, 1.5749, 1.5667, 1.0057, 0.9943},
}};
constexpr int16_t kFinePitch20SmallestGearBeyond = 17;

// 25 degree fine-pitch form.
constexpr std::array<LongShortRow, 4> kFinePitch25{{
    {8, 15, 1.8372, 1.3044, 1.2856, 0.7144},
    {9, 14, 1.7539, 1.3877, 1.1963, 0.8037},
    {10, 13, 1.6706, 1.471, 1.107, 0.893},
    {11, 12, 1.5873, 1.5543, 1.0177, 0.9823},
}};
constexpr int16_t kFinePitch25SmallestGearBeyond = 12;

// 14.5 degree fine-pitch form: the pinion's thickness grows and the gear's
// shrinks with m = 2x; the smallest mating gear is 64 - N1.
constexpr std::array<FinePitch145Row, 22> kFinePitch145{{
    {10, 1.9259, 1.2157, 1.3731}, {11, 1.9097, 1.2319, 1.3104}, {12, 1.8935, 1.2481, 1.2477},
    {13, 1.8773, 1.2643, 1.185},  {14, 1.8611, 1.2805, 1.1223}, {15, 1.8449, 1.2967, 1.0597},
    {16, 1.8286, 1.313, 0.997},   {17, 1.8124, 1.3292, 0.9343}, {18, 1.7962, 1.3454, 0.8716},
    {19, 1.78, 1.3616, 0.8089},   {20, 1.7638, 1.3778, 0.7462}, {21, 1.7476, 1.394, 0.6835},
    {22, 1.7314, 1.4102, 0.6208}, {23, 1.7151, 1.4265, 0.5581}, {24, 1.6989, 1.4427, 0.4954},
    {25, 1.6827, 1.4589, 0.4328}, {26, 1.6665, 1.4751, 0.3701}, {27, 1.6503, 1.4913, 0.3074},
    {28, 1.6341, 1.5075, 0.2447}, {29, 1.6179, 1.5237, 0.182},  {30, 1.6017, 1.5399, 0.1193},
    {31, 1.5854, 1.5562, 0.0566},
}};
constexpr int16_t kFinePitch145Beyond = 32;
constexpr int16_t kFinePitch145TableSum = 64;

// Pinions below the table are out of it; pinions above it take the standard
// factors, out of table when the gear is smaller than the form allows.
template <size_t N>
LongShortChoice ChooseLongShort(const std::array<LongShortRow, N>& table, int16_t smallestGearBeyond, int16_t n1,
                                int16_t n2) {
  if (n1 < table.front().pinionTeeth) return {kOutOfTable, std::nullopt};
  if (n1 > table.back().pinionTeeth) {
    if (n2 < smallestGearBeyond) return {kOutOfTable, smallestGearBeyond};
    return {ProportionFactors{}, smallestGearBeyond};
  }
  const LongShortRow& row = table[static_cast<size_t>(n1 - table.front().pinionTeeth)];
  if (n2 < row.smallestGear) return {kOutOfTable, row.smallestGear};
  return {{row.pinionThickness, row.gearThickness, row.pinionAddendum, row.gearAddendum, false}, row.smallestGear};
}


}  // namespace

std::span<const LongShortRow> CoarsePitch20Table() { return kCoarsePitch20; }
std::span<const LongShortRow> CoarsePitch25Table() { return kCoarsePitch25; }
std::span<const LongShortRow> FinePitch20Table() { return kFinePitch20; }
std::span<const LongShortRow> FinePitch25Table() { return kFinePitch25; }
std::span<const FinePitch145Row> FinePitch145Table() { return kFinePitch145; }

LongShortChoice CoarsePitch20Factors(int16_t n1, int16_t n2) {
  return ChooseLongShort(kCoarsePitch20, kCoarsePitch20SmallestGearBeyond, n1, n2);
}
LongShortChoice CoarsePitch25Factors(int16_t n1, int16_t n2) {
  return ChooseLongShort(kCoarsePitch25, kCoarsePitch25SmallestGearBeyond, n1, n2);
}
LongShortChoice FinePitch20Factors(int16_t n1, int16_t n2) {
  return ChooseLongShort(kFinePitch20, kFinePitch20SmallestGearBeyond, n1, n2);
}
LongShortChoice FinePitch25Factors(int16_t n1, int16_t n2) {
  return ChooseLongShort(kFinePitch25, kFinePitch25SmallestGearBeyond, n1, n2);
}

FinePitch145Choice FinePitch145Factors(int16_t n1, int16_t n2) {
  if (n1 < kFinePitch145.front().pinionTeeth) return {kOutOfTable, 0};
  if (n1 >= kFinePitch145Beyond) {
    if (n2 < kFinePitch145Beyond) return {kOutOfTable, 0};
    return {{kPi / 2, kPi / 2, 1.0, 1.0, false}, 0};
  }
  if (n2 < kFinePitch145TableSum - n1) return {kOutOfTable, 0};
  const FinePitch145Row& row = kFinePitch145[static_cast<size_t>(n1 - kFinePitch145.front().pinionTeeth)];
  const double x = row.m / 2;
  return {{row.pinionThickness, row.gearThickness, 1 + x, 1 - x, false}, row.m};
}

}  // namespace rovindel
