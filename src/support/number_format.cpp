#include "support/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "support/runtime_error.h"

namespace rovindel {

namespace {

// Decimal digits of |value| and the position of the point: value = 0.d1d2... x 10^point.
struct Decimal {
  std::string digits;  // no leading zeros unless the value is 0
  int point = 0;       // number of digits before the decimal point
};

// With `significant` kShortest, the fewest digits that read back as the
// value (up to 17).
constexpr int kShortest = 0;

Decimal ToDecimal(double magnitude, int significant) {
  Decimal d;
  if (magnitude == 0.0) {
    d.digits = "0";
    d.point = 1;
    return d;
  }
  // d.ddddde[+-]xx
  const std::string s = significant == kShortest
                            ? CharsOf(magnitude, std::chars_format::scientific)
                            : CharsOf(magnitude, std::chars_format::scientific, significant - 1);
  const auto e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  d.point = exponent + 1;
  // Drop trailing zeros: they carry no information and keep rounding simple.
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds to `decimals` places, half away from zero; returns integer and fraction digit strings.
void RoundDecimal(const Decimal& d, int decimals, std::string& integer, std::string& fraction) {
  // Lay the digits out as a fixed string with `point` integer digits.
  std::string all;
  int point = d.point;
  if (point <= 0) {
    all = std::string(static_cast<size_t>(-point) + 1, '0') + d.digits;
    point = 1;
  } else {
    all = d.digits;
    if (static_cast<int>(all.size()) < point) all.append(static_cast<size_t>(point) - all.size(), '0');
  }
  const size_t keep = static_cast<size_t>(point + decimals);
  if (all.size() < keep) all.append(keep - all.size(), '0');
  const bool roundUp = all.size() > keep && all[keep] >= '5';
  all.resize(keep);
  if (roundUp) {
    int i = static_cast<int>(keep) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++all[static_cast<size_t>(i)];
    } else {
      all.insert(all.begin(), '1');
      ++point;
    }
  }
  integer = all.substr(0, static_cast<size_t>(point));
  fraction = all.substr(static_cast<size_t>(point));
  const auto first = integer.find_first_not_of('0');
  integer = first == std::string::npos ? std::string() : integer.substr(first);
}

bool IsDigitPlaceholder(char c) { return c == '0' || c == '#'; }

// A value that is no number has no digits to lay into a mask; showing what it
// is beats showing a plausible figure.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// The form of Str(): positional from 1E-5 up to 1E15, where a double's
// fifteen digits reach past the point, and in exponent form outside.
constexpr int kPositionalDigits = 15;

std::string NumberTextImpl(double value, int significant, bool leadingBlank) {
  if (!std::isfinite(value)) return (leadingBlank && !(value < 0) ? " " : "") + NonFiniteText(value);
  std::string out;
  if (value < 0) out = "-";
  else if (leadingBlank) out = " ";
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return out + "0";
  Decimal d = ToDecimal(magnitude, significant);
  const int exponent = d.point - 1;
  if (exponent >= (significant == kShortest ? kPositionalDigits : significant) || exponent < -4) {
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
  }
  if (d.point <= 0) return out + "." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
  if (static_cast<int>(d.digits.size()) <= d.point)
    return out + d.digits + std::string(static_cast<size_t>(d.point) - d.digits.size(), '0');
  return out + d.digits.substr(0, static_cast<size_t>(d.point)) + "." + d.digits.substr(static_cast<size_t>(d.point));
}

}  // namespace

std::string FormatNumber(double value, std::string_view mask) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // The numeric section runs from the first to the last placeholder or point.
  size_t begin = std::string_view::npos, end = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (IsDigitPlaceholder(mask[i]) || mask[i] == '.') {
      if (begin == std::string_view::npos) begin = i;
      end = i + 1;
    }
  }
  if (begin == std::string_view::npos) return std::string(mask);
  const std::string_view prefix = mask.substr(0, begin);
  const std::string_view numeric = mask.substr(begin, end - begin);
  const std::string_view suffix = mask.substr(end);

  const size_t dot = numeric.find('.');
  const std::string_view intPart = numeric.substr(0, dot);
  const std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : numeric.substr(dot + 1);
  int intMin = 0;
  for (char c : intPart) intMin += c == '0';
  int fracRequired = 0, fracTotal = 0;
  for (char c : fracPart) {
    if (c == '0') fracRequired = fracTotal + 1;
    if (IsDigitPlaceholder(c)) ++fracTotal;
  }

  std::string integer, fraction;
  RoundDecimal(ToDecimal(std::fabs(value), 15), fracTotal, integer, fraction);
  while (static_cast<int>(fraction.size()) > fracRequired && !fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  if (static_cast<int>(integer.size()) < intMin) integer.insert(0, static_cast<size_t>(intMin) - integer.size(), '0');

  const bool isZero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (value < 0 && !isZero) out = "-";
  out += prefix;
  out += integer;
  if (dot != std::string_view::npos) out += "." + fraction;
  out += suffix;
  return out;
}

namespace {

// Room for any double in any form this program asks for: the fixed form of
// the largest has 309 digits before the point.
constexpr size_t kCharsRoom = 512;

template <typename Write>
std::string Chars(double value, Write write) {
  char buffer[kCharsRoom];
  const std::to_chars_result written = write(buffer, buffer + sizeof buffer);
  if (written.ec != std::errc())
    throw RuntimeError(err::Overflow, "The number " + CharsOf(value) + " is too long to be written here.");
  return std::string(buffer, written.ptr);
}

}  // namespace

std::string CharsOf(double value) {
  return Chars(value, [value](char* first, char* last) { return std::to_chars(first, last, value); });
}

std::string CharsOf(double value, std::chars_format format) {
  return Chars(value, [&](char* first, char* last) { return std::to_chars(first, last, value, format); });
}

std::string CharsOf(double value, std::chars_format format, int precision) {
  return Chars(value, [&](char* first, char* last) { return std::to_chars(first, last, value, format, precision); });
}

std::string FormatNumberWhole(double value, std::string_view mask) {
  std::string shown = FormatNumber(value, mask);
  double back = 0;
  const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), back);
  if (ec == std::errc() && end == shown.data() + shown.size() && back == value) return shown;
  return std::isfinite(value) ? CharsOf(value, std::chars_format::fixed) : shown;
}

std::string NumberText(double value) { return NumberTextImpl(value, 15, true); }
std::string NumberText(float value) { return NumberTextImpl(value, 7, true); }
std::string PlainNumberText(double value) { return NumberTextImpl(value, 15, false); }
std::string PlainNumberText(float value) { return NumberTextImpl(value, 7, false); }
std::string NumberTextInFull(double value) { return NumberTextImpl(value, kShortest, true); }
std::string PlainNumberTextInFull(double value) { return NumberTextImpl(value, kShortest, false); }

}  // namespace rovindel
