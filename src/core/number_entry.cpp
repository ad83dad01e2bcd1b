#include "core/number_entry.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/units.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

void ReplaceAll(std::string& s, char from, char to) {
  for (char& c : s)
    if (c == from) c = to;
}

// Converts a clean "[-]digits[.digits][e[-]digits]" text; independent of the
// C library's locale, which a desktop front-end may have changed.
std::optional<double> ToDouble(const std::string& clean) {
  double value = 0;
  const char* first = clean.data();
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, clean.data() + clean.size(), value);
  if (ec != std::errc() || end != clean.data() + clean.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Appends an exponent starting at text[i] ('e' or 'E') when digits follow it;
// returns the index after it, or i when there is none.
size_t TakeExponent(std::string_view text, size_t i, std::string& clean) {
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return i;
  size_t j = i + 1;
  std::string exponent = "e";
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
  const size_t digitsStart = j;
  while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
  if (j == digitsStart) return i;
  clean += exponent;
  return j;
}


std::string LengthText(double value, const UnitSystem& units) {
  // With no unit set the mask is empty, and an empty mask shows the plain
  // number.
  if (units.strNumberFormat.empty()) return PlainNumberText(value) + units.strUnit;
  return FormatNumber(value, units.strNumberFormat) + units.strUnit;
}

// A value no field can hold (an overflowing unit conversion, a number past
// the largest entry) is refused like an unreadable one.
NumberEntry Held(const NumberEntry& entry) {
  if (entry.value && !(std::abs(*entry.value) <= kLargestEntry)) return NumberEntry{};
  return entry;
}

}  // namespace

std::optional<double> LocaleNumber(std::string_view text, const NumberLocale& locale) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  std::string clean;
  if (i < n && (text[i] == '+' || text[i] == '-')) clean += text[i++];
  bool digits = false;
  while (i < n) {
    if (IsDigit(text[i])) {
      clean += text[i];
      digits = true;
    } else if (text[i] != locale.groupSeparator || !digits) {
      break;
    }
    ++i;
  }
  if (i < n && text[i] == locale.decimalSeparator) {
    clean += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      clean += text[i++];
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    const size_t after = TakeExponent(text, i, clean);
    if (after == i) return std::nullopt;
    i = after;
  }
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  return ToDouble(clean);
}

std::optional<double> WrittenNumber(std::string_view text) {
  // A locale of the point alone: no character of a number's text is its
  // group separator.
  constexpr NumberLocale kPointAlone{'.', '\0'};
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  std::string s(text);
  ReplaceAll(s, ',', '.');
  return LocaleNumber(s, kPointAlone);
}

namespace {

// The leading number, or none when there is no digit or it overflows.
std::optional<double> LeadingValue(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (!IsBlank(c) && c != '\n' && c != '\r') compact += c;
  size_t i = 0;
  std::string clean;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) clean += compact[i++];
  bool digits = false;
  while (i < compact.size() && IsDigit(compact[i])) {
    clean += compact[i++];
    digits = true;
  }
  if (i < compact.size() && compact[i] == '.') {
    clean += compact[i++];
    while (i < compact.size() && IsDigit(compact[i])) {
      clean += compact[i++];
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  TakeExponent(compact, i, clean);
  return ToDouble(clean);
}

std::optional<double> DecimalValue(std::string_view text) {
  std::string s(text.substr(0, text.find(' ')));
  if (const auto comma = s.find(','); comma != std::string::npos) s[comma] = '.';
  return LeadingValue(s);
}

}  // namespace

double LeadingNumber(std::string_view text) { return LeadingValue(text).value_or(0); }

double ParseDecimal(std::string_view text) { return DecimalValue(text).value_or(0); }

std::optional<int> LengthUnitOf(std::string_view text) {
  std::string s(text);
  ReplaceAll(s, ',', '.');
  // A metre suffix "m" is the unit text "m ".
  if (EndsWith(s, "m") && !EndsWith(s, "mm") && !EndsWith(s, "cm")) s += ' ';
  if (s.size() <= 2) return std::nullopt;
  const int unit = UnitPosition(std::string_view(s).substr(s.size() - 2));
  if (unit < 0 || !LocaleNumber(std::string_view(s).substr(0, s.size() - 2), NumberLocale{})) return std::nullopt;
  return unit;
}

bool IsBareNumber(std::string_view text) {
  std::string s(text);
  ReplaceAll(s, ',', '.');
  return LocaleNumber(s, NumberLocale{}).has_value();
}

NumberEntry ReadNumberEntry(std::string_view text, const UnitSystem& units, const NumberLocale& locale) {
  std::string s(text);
  if (!s.empty()) {
    if (StartsWith(s, "-.")) s = "-0." + s.substr(2);
    if (StartsWith(s, "-,")) s = "-0," + s.substr(2);
  }
  // Either separator is accepted: both are turned into the one that reads as
  // a decimal point in this locale (or into the period, where the comma means
  // nothing here).
  if (LocaleNumber("1000,00", locale))
    ReplaceAll(s, '.', ',');
  else
    ReplaceAll(s, ',', '.');
  if (StartsWith(s, ",")) s.insert(0, "0");
  // A metre suffix "m" becomes the unit text "m ".
  if (EndsWith(s, "m") && !EndsWith(s, "mm") && !EndsWith(s, "cm")) s += ' ';

  NumberEntry entry;
  entry.ok = true;
  // The text is read as one number with one decimal point: the locale's
  // group separators are the decimal point here, and "1,,5" or "1,000.5"
  // is no number, never 15 or 1.
  if (const std::optional<double> number = WrittenNumber(s)) {
    entry.value = *number;
    entry.text = LengthText(*entry.value, units);
    return Held(entry);
  }
  if (s.size() <= 2) {
    entry.ok = false;
    return entry;
  }

  const std::string_view whole(s);
  const std::string_view stem = whole.substr(0, whole.size() - 2);
  const std::string_view suffix = whole.substr(whole.size() - 2);
  // A suffix holding a digit or a separator is part of a number that is
  // none ("1,,5"), never a unit.
  const bool word = suffix.find_first_of("0123456789.,") == std::string_view::npos;
  const std::optional<double> number = word ? WrittenNumber(stem) : std::nullopt;
  if (number) {
    // With no unit set yet there is nothing to convert into, and an unknown
    // suffix converts nothing: the number is taken as typed. The number is
    // the text before the first blank, and it must be the whole number
    // before the unit: " 25 mm" is refused, never read as 0 or as 2.
    const int typed = UnitPosition(suffix);
    const int current = UnitPosition(units.strUnit);
    entry.value = DecimalValue(s);
    if (entry.value != number) return NumberEntry{};
    entry.value = ConvertLength(*entry.value, typed, current);
    entry.text = LengthText(*entry.value, units);
  } else {
    entry.ok = false;
  }

  if (s.size() > 3 && EndsWith(s, "deg")) {
    // Only a number may stand before the degree suffix; anything else is
    // refused like any unreadable entry.
    entry.value = WrittenNumber(whole.substr(0, whole.size() - 3));
    if (!entry.value) return NumberEntry{};
    entry.ok = true;
  }
  return Held(entry);
}

}  // namespace rovindel
