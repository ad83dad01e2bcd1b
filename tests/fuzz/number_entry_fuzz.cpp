// Number entry: whatever is typed, an accepted value is finite and within
// what a field holds, and the parse routines never fail.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/number_entry.h"
#include "core/units.h"
#include "fuzz_support.h"

using namespace rovindel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the current unit (or none) and the locale.
  const int choice = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const UnitSystem units = choice % 6 == 5 ? UnitSystem{} : UnitSystemForIndex(choice % 6);
  const NumberLocale locale = (choice / 6) % 2 == 0 ? NumberLocale{} : NumberLocale{',', '.'};

  const NumberEntry entry = ReadNumberEntry(text, units, locale);
  if (entry.value) {
    fuzz::Require(std::isfinite(*entry.value), "an entry gave a value that is not finite");
    if (entry.ok) fuzz::Require(std::abs(*entry.value) <= kLargestEntry, "an accepted entry is past the largest");
  }
  if (const auto number = LocaleNumber(text, locale)) fuzz::Require(std::isfinite(*number), "LocaleNumber not finite");
  fuzz::Require(std::isfinite(LeadingNumber(text)), "LeadingNumber not finite");
  fuzz::Require(std::isfinite(ParseDecimal(text)), "ParseDecimal not finite");
  return 0;
}
