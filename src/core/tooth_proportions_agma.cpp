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
    {10, 25, 1.912f, 1.23f, 1.468f, 0.532f},
    {11, 24, 1.868f, 1.273f, 1.409f, 0.591f},
    {12, 23, 1.826f, 1.315f, 1.351f, 0.649f},
    {13, 22, 1.783f, 1.358f, 1.292f, 0.708f},
    {14, 21, 1.741f, 1.4f, 1.234f, 0.766f},
    {15, 20, 1.698f, 1.443f, 1.175f, 0.825f},
    {16, 19, 1.656f, 1.486f, 1.117f, 0.883f},
    {17, 18, 1.613f, 1.529f, 1.058f, 0.942f},
}};
constexpr int16_t kCoarsePitch20SmallestGearBeyond = 17;

// 25 degree coarse-pitch form.
constexpr std::array<LongShortRow, 2> kCoarsePitch25{{
    {10, 16, 1.742f, 1.399f, 1.184f, 0.816f},
    {11, 15, 1.659f, 1.482f, 1.095f, 0.905f},
}};
constexpr int16_t kCoarsePitch25SmallestGearBeyond = 15;

// 20 degree fine-pitch form.
constexpr std::array<LongShortRow, 8> kFinePitch20{{
    {10, 33, 1.873f, 1.2686f, 1.4151f, 0.5849f},
    {11, 30, 1.8304f, 1.3113f, 1.3566f, 0.6434f},
    {12, 27, 1.7878f, 1.3538f, 1.29815f, 0.70185f},
    {13, 25, 1.7452f, 1.3964f, 1.23965f, 0.76035f},
    {14, 23, 1.7027f, 1.4389f, 1.18115f, 0.81885f},
    {15, 21, 1.6601f, 1.4815f, 1.12265f, 0.87735f},
    {16, 19, 1.6175f, 1.5241f, 1.0642f, 0.9358f},
    {17, 18, 1.5749f, 1.5667f, 1.0057f, 0.9943f},
}};
constexpr int16_t kFinePitch20SmallestGearBeyond = 17;

// 25 degree fine-pitch form.
constexpr std::array<LongShortRow, 4> kFinePitch25{{
    {8, 15, 1.8372f, 1.3044f, 1.2856f, 0.7144f},
    {9, 14, 1.7539f, 1.3877f, 1.1963f, 0.8037f},
    {10, 13, 1.6706f, 1.471f, 1.107f, 0.893f},
    {11, 12, 1.5873f, 1.5543f, 1.0177f, 0.9823f},
}};
constexpr int16_t kFinePitch25SmallestGearBeyond = 12;

// 14.5 degree fine-pitch form: the pinion's thickness grows and the gear's
// shrinks with m = 2x; the smallest mating gear is 64 - N1.
constexpr std::array<FinePitch145Row, 22> kFinePitch145{{
    {10, 1.9259f, 1.2157f, 1.3731f}, {11, 1.9097f, 1.2319f, 1.3104f}, {12, 1.8935f, 1.2481f, 1.2477f},
    {13, 1.8773f, 1.2643f, 1.185f},  {14, 1.8611f, 1.2805f, 1.1223f}, {15, 1.8449f, 1.2967f, 1.0597f},
    {16, 1.8286f, 1.313f, 0.997f},   {17, 1.8124f, 1.3292f, 0.9343f}, {18, 1.7962f, 1.3454f, 0.8716f},
    {19, 1.78f, 1.3616f, 0.8089f},   {20, 1.7638f, 1.3778f, 0.7462f}, {21, 1.7476f, 1.394f, 0.6835f},
    {22, 1.7314f, 1.4102f, 0.6208f}, {23, 1.7151f, 1.4265f, 0.5581f}, {24, 1.6989f, 1.4427f, 0.4954f},
    {25, 1.6827f, 1.4589f, 0.4328f}, {26, 1.6665f, 1.4751f, 0.3701f}, {27, 1.6503f, 1.4913f, 0.3074f},
    {28, 1.6341f, 1.5075f, 0.2447f}, {29, 1.6179f, 1.5237f, 0.182f},  {30, 1.6017f, 1.5399f, 0.1193f},
    {31, 1.5854f, 1.5562f, 0.0566f},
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
    const auto half = static_cast<float>(kPi / 2);
    return {{half, half, 1.0f, 1.0f, false}, 0};
  }
  if (n2 < kFinePitch145TableSum - n1) return {kOutOfTable, 0};
  const FinePitch145Row& row = kFinePitch145[static_cast<size_t>(n1 - kFinePitch145.front().pinionTeeth)];
  const float x = row.m / 2;
  return {{row.pinionThickness, row.gearThickness, 1 + x, 1 - x, false}, row.m};
}

}  // namespace rovindel
