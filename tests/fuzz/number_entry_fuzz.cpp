// Number entry: whatever is typed, an accepted value is finite and within
// what a field holds, and the parse routines never fail.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/number_entry.h"
#include "core/units.h"
#include "fuzz_support.h"

using namespace rovindel;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a text is a number as a designer writes one: blanks,
// a sign, digits with at most one decimal point or comma among them (and
// the locale's own group separator, where it is neither), an exponent, then
// the unit. Read up to a second point, "1..5in" or "2.5.0mm" would be
// another number than the one typed.
bool NumberAlone(std::string_view text, const NumberLocale& locale) {
  size_t i = 0, separators = 0, digits = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const bool groups = locale.groupSeparator != '.' && locale.groupSeparator != ',';
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) ++digits;
    else if (text[i] == '.' || text[i] == ',') ++separators;
    else if (!(groups && text[i] == locale.groupSeparator)) break;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i == text.size() && separators <= 1 && digits > 0;
}

// The number alone, or followed by a unit: "deg", the metre's "m" or any two
// characters of no number (an unknown suffix is read as no unit).
bool OneNumber(std::string_view text, const NumberLocale& locale) {
  if (NumberAlone(text, locale)) return true;
  for (size_t suffix : {size_t{1}, size_t{2}, size_t{3}}) {
    if (text.size() <= suffix) continue;
    const std::string_view unit = text.substr(text.size() - suffix);
    if (unit.find_first_of("0123456789.,") == std::string_view::npos &&
        NumberAlone(text.substr(0, text.size() - suffix), locale))
      return true;
  }
  return false;
}

}  // namespace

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
    if (entry.ok && entry.text)
      fuzz::Require(OneNumber(text, locale), "an entry that is no one number was read as a number");
  }
  if (const auto written = WrittenNumber(text)) fuzz::Require(std::isfinite(*written), "WrittenNumber not finite");
  if (const auto number = LocaleNumber(text, locale)) fuzz::Require(std::isfinite(*number), "LocaleNumber not finite");
  fuzz::Require(std::isfinite(LeadingNumber(text)), "LeadingNumber not finite");
  fuzz::Require(std::isfinite(ParseDecimal(text)), "ParseDecimal not finite");
  return 0;
}
