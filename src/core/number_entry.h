// The entry of numbers typed into fields: lengths with either decimal
// separator and an optional unit suffix (converted into the current unit),
// angles with the suffix "deg", the plain leading number of a list text, and
// the switch between an editable and a read-only field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/unit_system.h"

namespace rovindel {

namespace forms {
class Control;
}
class Program;

// The separators of the user's number format.
struct NumberLocale {
  char decimalSeparator = '.';
  char groupSeparator = ',';
};

// Whether text reads as a number in the locale: blanks around it, an
// optional sign, digits with group separators among the integer digits, the
// decimal separator, an optional exponent. Gives the number when it does.
std::optional<double> LocaleNumber(std::string_view text, const NumberLocale& locale);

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

// Reads a typed length or angle. A length is converted from its unit suffix
// ("mm", "cm", "m", "in", "ft") into the current unit and the text rewritten
// as the value in the length mask followed by the unit; an angle ("20deg",
// "20,5deg") is read as typed and its text left for the caller to format.
// A value that is not finite or is beyond kLargestEntry is refused.
NumberEntry ReadNumberEntry(std::string_view text, const UnitSystem& units, const NumberLocale& locale);

// The entry of a field in the program's current unit: sets value (left as it
// was when the entry gives none), ok, and may rewrite the field. Callers pass
// blnNumberOK as ok and store the value only when it is True.
void ExtractNumber(const Program& program, forms::Control& field, double& value, bool& ok);

// editable: -1 editable (window background, unlocked, tab stop as given),
// 0 read-only (colour 16119280, locked, no tab stop); anything else changes
// nothing.
void SetControlEditable(forms::Control& field, int editable, bool tabStop);
// A Boolean True would arrive as 1 and silently change nothing.
void SetControlEditable(forms::Control& field, bool editable, bool tabStop) = delete;

}  // namespace rovindel
