#include "core/angle_functions.h"

#include <cmath>

#include "support/int16.h"
#include "support/runtime_error.h"

namespace rovindel {

double Involute(double x) { return std::tan(x) - x; }

double ArcSin(double x) {
  double t = 1 - x * x;
  // The quotient fails at |x| = 1 (division by zero) and beyond (negative
  // root); the failing step is skipped and t keeps 1 - x^2.
  if (t > 0) t = x / std::sqrt(t);
  return std::atan(t);
}

double ArcCos(double x) {
  const double t = 1 - x * x;
  if (!(t > 0)) return 0;
  return std::atan(-x / std::sqrt(t)) + 2 * std::atan(1.0);
}

double Cot(double radians) {
  if (radians == 0) return 0;
  return 1 / std::tan(radians);
}

double Sec(double degrees) { return 1 / std::cos(degrees * kRadiansPerDegree); }

double Log10(double x) {
  if (!(x > 0)) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  return std::log(x) / std::log(10.0);
}

double InvInvolute(double v) {
  double result = 0;
  double start = 0;
  double step = 0.1;
  do {
    // The grid is built by repeated addition, not by start + i * step: the
    // accumulated rounding decides which points are tested (the first pass
    // stops at 1.4, because 0.1 added fifteen times exceeds 1.5).
    for (double x = start; x <= 1.5; x += step) {
      if (Involute(x) > v) {
        result = x;
        break;
      }
    }
    start = result - step;
    step = step / 10;
  } while (step >= 1e-7);
  return result;
}

double WorkingPressureAngle(double v) {
  double x = InvInvolute(v);
  // Near 0 the involute is flat (its slope tan^2 x vanishes) and the grid's
  // point is as good as any.
  for (int i = 0; i < 4 && x > 1e-3; ++i) {
    const double t = std::tan(x);
    x -= (t - x - v) / (t * t);
  }
  return x;
}

void IncrementCounter(int16_t& counter) { counter = CheckedAdd16(counter, 1); }

}  // namespace rovindel
