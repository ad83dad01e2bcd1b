// The numbers by which the spur set's tooth-proportion standard is stored
// (`intToothProportions`) and the worm set's (`intWormToothProportions`).
#pragma once

#include <cstdint>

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
