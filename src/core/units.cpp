#include "core/units.h"

#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

UnitSystem UnitSystemForIndex(int32_t index) {
  // The inch and foot factors are divisions, not stored decimals, so that a
  // round trip through metres gives back the same digits.
  switch (index) {
    case 1:
      return {100, 2.54, "cm", "#0.0000"};
    case 2:
      return {1, 0.0254, "m ", "#0.0000"};
    case 3:
      return {1 / 0.0254, 1, "in", "#0.0000"};
    case 4:
    case 5:
      return {1 / 0.0254 / 12, 1.0 / 12, "ft", "#0.0000"};
    default:
      return {1000, kMillimetresPerInch, "mm", "##0.0000"};
  }
}

}  // namespace rovindel
