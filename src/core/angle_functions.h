// The small angle routines the gear formulas share, and the inverse of the
// involute function. The formulas use the literal pi and degree factor below
// rather than full-precision values: the displayed digits of every centre
// distance and measurement depend on them.
#pragma once

#include <cstdint>

namespace rovindel {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kRadiansPerDegree = 0.017453292519944444;  // kPi / 180

// inv(x) = tan x - x, x in radians.
double Involute(double x);

// Arcsine in radians; 0 for exactly 1 or -1, and for |x| > 1 the arctangent
// of 1 - x^2 (callers never pass such a value).
double ArcSin(double x);
// Arccosine in radians; 0 for 1, -1 and every value outside -1..1. Callers
// rely on the 0.
double ArcCos(double x);
// Cotangent of an angle in radians; 0 for exactly 0.
double Cot(double radians);
// Secant of an angle in degrees.
double Sec(double degrees);
// Decimal logarithm; error 5 for zero or a negative argument.
double Log10(double x);

// The angle in radians whose involute is v, found by a decimal grid search
// from 0 to 1.5 refined tenfold per pass (seven passes). The result is the
// first grid point of the last pass whose involute exceeds v, so it sits up
// to one last step (about 1e-7) above the true angle; the measurements over
// pins depend on exactly these digits. Returns 0 above inv(1.5).
double InvInvolute(double v);
// The same angle to the precision of a double: the grid's point refined by
// Newton's method. A centre distance taken from the grid's point carries up
// to 3e-8 of itself as noise (0.000001 mm on a standard 70 mm set); this
// one is exact where the thicknesses are standard.
double WorkingPressureAngle(double v);

// Raises a 16-bit counter by 1; error 6 at 32767, leaving it unchanged.
void IncrementCounter(int16_t& counter);

}  // namespace rovindel
