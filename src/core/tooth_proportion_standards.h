// The numbers by which the spur set's tooth-proportion standard is stored
// (`intToothProportions`) and the worm set's (`intWormToothProportions`).
#pragma once

#include <cstdint>
#include <optional>

#include "records/tooth_proportion_rack.h"

namespace rovindel::tooth_standard {

inline constexpr int16_t StubInvolute20 = 3;
inline constexpr int16_t CoarsePitch20 = 4;
inline constexpr int16_t CoarsePitch25 = 5;
inline constexpr int16_t FinePitch145 = 6;
inline constexpr int16_t FinePitch20 = 7;
inline constexpr int16_t FinePitch25 = 8;
inline constexpr int16_t Din867 = 9;
inline constexpr int16_t NoStandard = 10;
inline constexpr int16_t Pgt1 = 11;
inline constexpr int16_t Pgt2 = 12;
inline constexpr int16_t Pgt3 = 13;
inline constexpr int16_t Pgt4 = 14;
inline constexpr int16_t BritishA1 = 15;
inline constexpr int16_t BritishA2 = 16;
inline constexpr int16_t Jis = 17;

}  // namespace rovindel::tooth_standard

namespace rovindel {

// The generating rack of a spur standard: its addendum and dedendum
// coefficients and the fine-pitch forms' dedendum allowance in inches; none
// for a number no standard has.
constexpr std::optional<ToothProportionRack> ToothStandardRack(int16_t number) {
  using namespace tooth_standard;
  switch (number) {
    case StubInvolute20: return ToothProportionRack{0, 0.8f, 1.0f};
    case CoarsePitch20:
    case CoarsePitch25: return ToothProportionRack{0, 1.0f, 1.25f};
    case FinePitch145:
    case FinePitch20:
    case FinePitch25: return ToothProportionRack{0.002f, 1.0f, 1.2f};
    case Din867: return ToothProportionRack{0, 1.0f, 1.25f};
    case Pgt1: return ToothProportionRack{0, 1.0f, 1.33f};
    case Pgt2: return ToothProportionRack{0, 1.15f, 1.48f};
    case Pgt3: return ToothProportionRack{0, 1.25f, 1.58f};
    case Pgt4: return ToothProportionRack{0, 1.35f, 1.68f};
    case BritishA1: return ToothProportionRack{0, 1.0f, 1.4398f};
    case BritishA2:
    case Jis: return ToothProportionRack{0, 1.0f, 1.25f};
    default: return std::nullopt;
  }
}

}  // namespace rovindel
