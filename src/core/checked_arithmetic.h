// Division and square root that fail as the formulas expect: a zero divisor
// or a negative root raises the program's error instead of letting an
// infinity or NaN into the design record. Formulas that must always give a
// value wrap such steps in IgnoreErrors.
#pragma once

#include <cmath>

#include "support/runtime_error.h"

namespace rovindel {

inline double Divide(double numerator, double divisor) {
  if (divisor == 0) {
    if (numerator == 0) throw RuntimeError(err::Overflow, "Overflow");
    throw RuntimeError(err::DivisionByZero, "Division by zero");
  }
  return numerator / divisor;
}

inline double SquareRoot(double x) {
  if (x < 0) throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument");
  return std::sqrt(x);
}

}  // namespace rovindel
