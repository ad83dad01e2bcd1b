#include "support/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/runtime_error.h"

namespace rovindel {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(FormatNumber, PictureMasks) {
  const MaskCase cases[] = {
      {0, "##0.0000", "0.0000"},
      {0, "#0.000", "0.000"},
      {0, "##0.0###", "0.0"},
      {1.5, "##0.0###", "1.5"},
      {1.23456, "##0.0###", "1.2346"},
      {1.2, "##0.0###", "1.2"},
      {1.20301, "##0.0###", "1.203"},
      {9.99995, "##0.0000", "10.0000"},  // rounds up across every digit
      {99.9999, "#0.000", "100.000"},
      {2.675, "0.00", "2.68"},  // half away from zero on the decimal value, not the binary one
      {0.00005, "##0.0000", "0.0001"},
      {0.00004, "##0.0000", "0.0000"},
      {-0.00004, "##0.0000", "0.0000"},  // no negative zero
      {-2.5, "#0.000", "-2.500"},
      {-0.5, "##0.000", "-0.500"},
      {-9.99995, "##0.0000", "-10.0000"},
      {12345.6789, "##0.0000", "12345.6789"},
      {1234567.891, "##0.00000", "1234567.89100"},
      {0.0254, "#0.0000", "0.0254"},
      {0.5, "#.##", ".5"},
      {3, "0.000in", "3.000in"},
      {20, "#0.000deg", "20.000deg"},
      {1e-12, "0.000", "0.000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << "case: " << c.value << " with " << c.mask;
}

TEST(FormatNumber, NonFiniteValuesSayWhatTheyAre) {
  EXPECT_EQ(FormatNumber(std::nan(""), "##0.0000"), "NaN");
  EXPECT_EQ(FormatNumber(-1.0 / 0.0, "#0.000"), "-Infinity");
  EXPECT_EQ(NumberText(1.0 / 0.0), " Infinity");
}

TEST(NumberText, BlankBeforeNonNegativeAndNoLeadingZero) {
  const std::pair<double, const char*> cases[] = {
      {3, " 3"},
      {0, " 0"},
      {0.25, " .25"},
      {-0.25, "-.25"},
      {-1234.5, "-1234.5"},
      {0.1 + 0.2, " .3"},  // 15 significant digits
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {1.5e-5, " 1.5E-05"},
      {-2.5e20, "-2.5E+20"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(NumberText(value), expected) << "case: " << value;
  EXPECT_EQ(NumberText(0.1f), " .1");
  EXPECT_EQ(NumberText(1.0f / 3.0f), " .3333333");
  EXPECT_EQ(PlainNumberText(0.25), ".25");
  EXPECT_EQ(PlainNumberText(28.0), "28");
}

// The full forms read back as the very double they write, whatever the
// double: random bit patterns over every exponent a length or pitch takes,
// and the values fifteen digits round (8 worked out as 7.999999999999997,
// 12 mm in inches). Where fifteen digits do give the value back, the full
// form is the Str() form itself.
TEST(NumberText, TheFullFormsReadBackAsTheValue) {
  const auto reads = [](std::string text) {
    if (text.starts_with(' ')) text.erase(0, 1);
    return std::stod(text);
  };
  std::mt19937_64 random(20260517);
  std::uniform_real_distribution<double> exponent(-8, 12);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::vector<double> values = {7.999999999999997, 12 / 25.4, 0.1 + 0.2, 1e15 + 1, 1.5e-5 / 3, -2.0 / 3};
  for (int i = 0; i < 20000; ++i)
    values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, std::floor(exponent(random))));
  for (const double value : values) {
    EXPECT_EQ(reads(NumberTextInFull(value)), value) << NumberTextInFull(value);
    EXPECT_EQ(reads(PlainNumberTextInFull(value)), value) << PlainNumberTextInFull(value);
    if (reads(NumberText(value)) == value) EXPECT_EQ(NumberTextInFull(value), NumberText(value));
  }
  EXPECT_EQ(NumberTextInFull(7.999999999999997), " 7.999999999999997");
  EXPECT_EQ(NumberTextInFull(0.25), " .25");
  EXPECT_EQ(PlainNumberTextInFull(-1.0 / 3), "-.3333333333333333");
}

// A refusal's value: the mask's text where it is the value, every digit
// where the mask would round it to something else.
TEST(FormatNumberWhole, RoundsOnlyWhereTheMaskShowsTheValueWhole) {
  EXPECT_EQ(FormatNumberWhole(30, "#0.00"), "30.00");
  EXPECT_EQ(FormatNumberWhole(30.000001, "#0.00"), "30.000001");
  EXPECT_EQ(FormatNumberWhole(0.47244094488189 * 25.4, "##0.0000"), "12.000000000000005");
  EXPECT_EQ(FormatNumberWhole(2.5, "##0.0000"), "2.5000");
}

}  // namespace
}  // namespace rovindel

// A number too long for its form is refused, never written cut short; any
// double fits the forms the program asks for.
TEST(CharsOf, AnyDoubleIsWrittenWholeAndARoomTooSmallIsRefused) {
  EXPECT_EQ(rovindel::CharsOf(0.1), "0.1");
  EXPECT_EQ(rovindel::CharsOf(1e40), "1e+40");
  const std::string largest = rovindel::CharsOf(1.7976931348623157e308, std::chars_format::fixed, 4);
  EXPECT_EQ(largest.size(), 309u + 5u);
  EXPECT_EQ(largest.substr(largest.size() - 5), ".0000");
  EXPECT_EQ(rovindel::CharsOf(-2.5, std::chars_format::fixed), "-2.5");
  try {
    rovindel::CharsOf(1e300, std::chars_format::fixed, 400);
    ADD_FAILURE() << "a text past the room was written";
  } catch (const rovindel::RuntimeError& error) {
    EXPECT_EQ(error.number(), rovindel::err::Overflow);
  }
}
