// Number-to-text conversions the displayed values rely on: the picture masks
// of the input fields ("##0.0000", "#0.000", "##0.0###") and the number text
// with a blank before non-negative numbers.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace rovindel {

// Formats value with a picture mask: "0" a digit always shown, "#" a digit
// shown only when significant, "." the decimal point, anything else literal.
// Rounds half away from zero on the value's 15-digit decimal form, so
// 9.99995 with "##0.0000" gives "10.0000". A leading "-" for negatives that
// do not round to zero.
std::string FormatNumber(double value, std::string_view mask);

// The value with the mask where the mask shows it whole; where the mask
// would round it, the shortest text that reads back as it ("30.000001"
// where "#0.00" shows "30.00"): what a refusal names the value it refuses
// by, which must never read as the limit it breaks.
std::string FormatNumberWhole(double value, std::string_view mask);

// The number text of the original's Str(): a blank before a non-negative
// number, no zero before the point (" .25", "-.25"), at most 15 significant
// digits, exponent form outside 1E-5..1E15 (" 1E+15", " 1E-05").
std::string NumberText(double value);
// The same for a Single: 7 significant digits.
std::string NumberText(float value);
// std::to_chars into a text, with the point whatever the C library's
// locale: the shortest text that reads back as the value (in the form
// given), or the value in the form and precision given. A text longer than
// the room any double needs in these forms is error 6, never a text cut short.
std::string CharsOf(double value);
std::string CharsOf(double value, std::chars_format format);
std::string CharsOf(double value, std::chars_format format, int precision);

// CStr(): the same digits without the leading blank.
std::string PlainNumberText(double value);
std::string PlainNumberText(float value);

// The same two forms with every digit the double needs: the shortest digits
// that read back as the value, up to 17 where fifteen would round it
// (" 7.999999999999997", not " 8").
std::string NumberTextInFull(double value);
std::string PlainNumberTextInFull(double value);

}  // namespace rovindel
