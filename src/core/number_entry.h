// The entry of numbers typed into fields: lengths with either decimal
// separator and an optional unit suffix (converted into the current unit),
// angles with the suffix "deg", and the plain leading number of a list text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/unit_system.h"

namespace rovindel {

// The separators of the user's number format.
struct NumberLocale {
  char decimalSeparator = '.';
  char groupSeparator = ',';
};

// Whether text reads as a number in the locale: blanks around it, an
// optional sign, digits with group separators among the integer digits, the
// decimal separator, an optional exponent. Gives the number when it does.
std::optional<double> LocaleNumber(std::string_view text, const NumberLocale& locale);

// A number as a design file or a sheet writes one, read as its readers read
// it: blanks around it, an optional sign, digits with one decimal point or
// comma among them, an optional exponent, and nothing else: no group
// separators ("1,000" is 1 to a reader, so it is no number here), no second
// point ("1..5", "2.5.0").
std::optional<double> WrittenNumber(std::string_view text);

// The longest leading decimal number of text with "." as the only decimal
// point (sign, digits, exponent), blanks ignored; 0 when there is none.
double LeadingNumber(std::string_view text);

// The number before the first blank, with either decimal separator:
// "12 Diametral Pitch" gives 12, "0,157in" gives 0.157. Never fails.
double ParseDecimal(std::string_view text);

// What an entry gives: whether it was valid, the value it sets (if any) and
// the field's new text (if it is rewritten).
struct NumberEntry {
  bool ok = false;
  std::optional<double> value;
  std::optional<std::string> text;
};

// The largest magnitude a length or angle field holds, in its own unit: far
// past any part, and small enough that every formula stays finite.
inline constexpr double kLargestEntry = 1e9;

// The unit a length's text names after its number ("25.4mm", "0,5in", "2m"),
// as the index of the Units menu: 0 millimetres, 1 centimetres, 2 metres,
// 3 inches, 4 feet. None for a bare number and for a text that is no length.
std::optional<int> LengthUnitOf(std::string_view text);

// Whether the text is a number alone, with either decimal separator.
bool IsBareNumber(std::string_view text);

// Reads a typed length or angle. A length is converted from its unit suffix
// ("mm", "cm", "m", "in", "ft") into the current unit and the text rewritten
// as the value in the length mask followed by the unit; an angle ("20deg",
// "20,5deg") is read as typed and its text left for the caller to format.
// A value that is not finite or is beyond kLargestEntry is refused.
NumberEntry ReadNumberEntry(std::string_view text, const UnitSystem& units, const NumberLocale& locale);

}  // namespace rovindel
