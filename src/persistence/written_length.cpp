/*
 * Reads the unit and precision off a length's own text, so that a computed length can be checked
 * against it or printed in the same unit. Both entry points go through one parse that yields a
 * factor per inch and the size of the last decimal. The number itself is read apart from that, by
 * strtod.
 */
#include "persistence/written_length.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/units.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

// How a length's text is written: its unit (per inch) and the place of its
// last decimal in that unit.
struct Written {
  std::string unit;
  double perInch = 1;
  double step = 1;  // a unit of the last decimal written
};

// Blank text keeps the defaults, a step of one whole inch, whatever leastDecimals asks.
Written HowWritten(const std::string& text, int leastDecimals = 0) {
  Written w;
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return w;
  if (text[at] == '+' || text[at] == '-') ++at;
  int decimals = 0;
  bool point = false;
  for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.'); ++at) {
    if (text[at] == '.')
      point = true;
    else if (point)
      ++decimals;
  }
  int exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    char* end = nullptr;
    exponent = static_cast<int>(std::strtol(text.c_str() + at + 1, &end, 10));
    at = static_cast<std::size_t>(end - text.c_str());
  }
  // The exponent moves the last decimal's place: "1.5e-2" has one decimal, so the step is 0.001. A
  // larger leastDecimals can only make the step finer.
  w.step = std::pow(10.0, exponent - std::max(decimals, leastDecimals));
  const std::size_t first = text.find_first_not_of(' ', at);
  const std::size_t last = text.find_last_not_of(' ');
  w.unit = first == std::string::npos ? "" : text.substr(first, last + 1 - first);
  // Any other unit, or none, leaves perInch at 1 and so counts as inches.
  if (w.unit == "mm")
    w.perInch = kMillimetresPerInch;
  else if (w.unit == "cm")
    w.perInch = kMillimetresPerInch / 10;
  else if (w.unit == "m")
    w.perInch = kMillimetresPerInch / 1000;
  else if (w.unit == "ft")
    w.perInch = 1.0 / 12;
  return w;
}

}  // namespace

bool ShowsLength(const DesignField& field, double inches, int leastDecimals) {
  const Written w = HowWritten(field.value, leastDecimals);
  const double written = std::strtod(field.value.c_str(), nullptr) / w.perInch;
  // Half a step is in the text's unit and must be divided by perInch to compare in inches:
  // "77.16mm" allows 0.005 mm.
  const double tolerance = w.step / 2 / w.perInch + std::abs(inches) * 1e-5;
  return std::abs(written - inches) <= tolerance;
}

std::string LengthLike(double inches, const DesignField& like) {
  const Written w = HowWritten(like.value);
  return FormatNumber(inches * w.perInch, "#0.0000") + (w.unit.empty() ? "in" : w.unit);
}

}  // namespace rovindel
