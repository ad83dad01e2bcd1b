// 16-bit integer arithmetic with the overflow check of the original's
// Integer type: leaving -32768..32767 raises error 6.
#pragma once

#include <cstdint>

namespace rovindel {

// Round half to even, as whole-number conversions do, then check the range.
int16_t ToInt16(double value);
int16_t CheckedAdd16(int a, int b);
int16_t CheckedSub16(int a, int b);
int16_t CheckedMul16(int a, int b);
int16_t CheckedInt16(long long value);

// Round half to even to a 32-bit integer (error 6 outside its range).
int32_t ToInt32(double value);

}  // namespace rovindel
