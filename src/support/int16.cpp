#include "support/int16.h"

#include <cmath>
#include <limits>

#include "support/runtime_error.h"

namespace rovindel {

namespace {
[[noreturn]] void Overflow() { throw RuntimeError(err::Overflow, "Overflow"); }
}  // namespace

int16_t CheckedInt16(long long value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) Overflow();
  return static_cast<int16_t>(value);
}

int16_t ToInt16(double value) {
  if (!std::isfinite(value)) Overflow();
  const double rounded = std::nearbyint(value);  // default mode rounds half to even
  if (rounded < -32768.0 || rounded > 32767.0) Overflow();
  return static_cast<int16_t>(rounded);
}

int32_t ToInt32(double value) {
  if (!std::isfinite(value)) Overflow();
  const double rounded = std::nearbyint(value);
  if (rounded < -2147483648.0 || rounded > 2147483647.0) Overflow();
  return static_cast<int32_t>(rounded);
}

int16_t CheckedAdd16(int a, int b) { return CheckedInt16(static_cast<long long>(a) + b); }
int16_t CheckedSub16(int a, int b) { return CheckedInt16(static_cast<long long>(a) - b); }
int16_t CheckedMul16(int a, int b) { return CheckedInt16(static_cast<long long>(a) * b); }

}  // namespace rovindel
