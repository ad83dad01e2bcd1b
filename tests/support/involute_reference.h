// The involute function and its inverse at full precision, solved by
// Newton's method: the tests' own reference, apart from the program's
// grid-search inverse.
#pragma once

#include <cmath>
#include <numbers>

namespace rovindel::testing {

inline constexpr double kPiExact = std::numbers::pi;
inline double Rad(double degrees) { return degrees * kPiExact / 180; }
inline double Inv(double a) { return std::tan(a) - a; }
inline double InvInverse(double v) {
  double a = std::cbrt(3 * v);
  for (int i = 0; i < 50; ++i) a -= (Inv(a) - v) / (std::tan(a) * std::tan(a));
  return a;
}

}  // namespace rovindel::testing
