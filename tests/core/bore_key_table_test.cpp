#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/bore_key_table.h"

namespace rovindel {
namespace {

using namespace mounting_style;

constexpr double kInch = 1;
constexpr double kMillimetre = 25.4;

KeyRecord LookUp(double bore, int16_t style, double unitsPerInch, KeyRecord key = {}) {
  LookUpBoreKey(key, bore, style, unitsPerInch);
  return key;
}

TEST(BoreKeyTable, EachRowTakesItsUpperBoundAndNotItsLowerOne) {
  const struct {
    const char* what;
    double bore;
    int16_t style;
    double unitsPerInch;
    double width, height;  // inches
    const char* tap;
  } cases[] = {
      {"7/16 in, the first row's top", 0.4375, kAnsiSquare, kInch, 0.09375, 0.09375, "#10-32 TAP UNF"},
      {"just over 7/16 in", 0.4376, kAnsiSquare, kInch, 0.125, 0.125, "#10-32 TAP UNF"},
      {"9/16 in", 0.5625, kAnsiSquare, kInch, 0.125, 0.125, "#10-32 TAP UNF"},
      {"1.3 in keeps the table's 0.312", 1.3, kAnsiSquare, kInch, 0.312, 0.312, "3_8-24 TAP UNF"},
      {"2.5 in rectangular", 2.5, kAnsiRectangular, kInch, 0.625, 0.4375, "1_2-13 TAP UNF"},
      {"8 mm, the first metric row's top", 8, kBritishMetric, kMillimetre, 2 / 25.4, 2 / 25.4, "M2.5x0.45 TAP"},
      {"8.01 mm", 8.01, kBritishMetric, kMillimetre, 3 / 25.4, 2.8 / 25.4, "M3.5x0.60 TAP"},
      {"1 in metric", 1, kBritishMetric, kInch, 8 / 25.4, 6.6 / 25.4, "M8.0x1.25 TAP"},
      {"12.7 mm in inch keys", 12.7, kAnsiSquare, kMillimetre, 0.125, 0.125, "#10-32 TAP UNF"},
  };
  for (const auto& c : cases) {
    const KeyRecord key = LookUp(c.bore, c.style, c.unitsPerInch);
    EXPECT_DOUBLE_EQ(key.KeyWidth, c.width) << c.what;
    EXPECT_DOUBLE_EQ(key.KeyHeight, c.height) << c.what;
    EXPECT_EQ(key.SetScrewTap, c.tap) << c.what;
  }
}

// The value as earlier versions wrote it, to fifteen significant digits,
// read back.
double FifteenDigits(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  double read = 0;
  std::from_chars(text, written.ptr, read);
  return read;
}

// A bore on a bound, whichever unit it was worked out in, takes the row the
// bound tops: the millimetre bounds of the metric keys given in inches (as a
// design saved in an inch session holds them, to every digit or to the
// fifteen digits earlier versions wrote) and read back into millimetres,
// and the inch bounds of the ANSI keys typed in millimetres.
TEST(BoreKeyTable, ABoreOnABoundTakesTheLowerRowInEitherUnit) {
  for (const double mm : {8, 10, 12, 22, 44, 65, 85, 200, 290, 330, 440, 500}) {
    const KeyRecord typed = LookUp(mm, kBritishMetric, kMillimetre);
    const double inches = mm / 25.4;
    const struct {
      double bore, unitsPerInch;
    } ways[] = {{inches, kInch}, {FifteenDigits(inches), kInch}, {inches * 25.4, kMillimetre},
                {FifteenDigits(inches) * 25.4, kMillimetre}};
    for (const auto& way : ways) {
      const KeyRecord key = LookUp(way.bore, kBritishMetric, way.unitsPerInch);
      EXPECT_EQ(key.KeyWidth, typed.KeyWidth) << mm << " mm as " << way.bore;
      EXPECT_EQ(key.SetScrewTap, typed.SetScrewTap) << mm << " mm as " << way.bore;
    }
  }
  for (const double in : {0.4375, 0.875, 1.75, 2.25, 9.0, 11.0}) {
    const KeyRecord typed = LookUp(in, kAnsiSquare, kInch);
    for (const double mm : {in * 25.4, FifteenDigits(in * 25.4)}) {
      const KeyRecord key = LookUp(mm, kAnsiSquare, kMillimetre);
      EXPECT_EQ(key.KeyWidth, typed.KeyWidth) << in << " in as " << mm << " mm";
      EXPECT_EQ(key.SetScrewTap, typed.SetScrewTap) << in << " in as " << mm << " mm";
    }
  }
  // 7/16 in typed as 11.1125 mm: the 3/32 in key of the inch designer's
  // 0.4375, not the next row's 1/8.
  EXPECT_EQ(LookUp(11.1125, kAnsiSquare, kMillimetre).KeyWidth, 0.09375);
  // A bore a millionth past a bound is past it.
  EXPECT_EQ(LookUp(12.000001, kBritishMetric, kMillimetre).KeyWidth, 5 / 25.4);
  EXPECT_EQ(LookUp(0.437501, kAnsiSquare, kInch).KeyWidth, 0.125);
}

TEST(BoreKeyTable, SetScrewSizesAreInTheCurrentUnit) {
  const KeyRecord inchKeyInMillimetres = LookUp(12.7, kAnsiSquare, kMillimetre);
  EXPECT_DOUBLE_EQ(inchKeyInMillimetres.SetScrewDiameter, 0.19 * 25.4);
  EXPECT_DOUBLE_EQ(inchKeyInMillimetres.SetScrewTapDrill, 0.159 * 25.4);
  const KeyRecord metricKeyInInches = LookUp(1, kBritishMetric, kInch);
  EXPECT_DOUBLE_EQ(metricKeyInInches.SetScrewDiameter, 8 / 25.4);
  EXPECT_DOUBLE_EQ(metricKeyInInches.SetScrewTapDrill, 7.4 / 25.4);
}

TEST(BoreKeyTable, BoresOutsideTheTablesHaveNoKeyAndNoSetScrew) {
  KeyRecord before;
  before.KeyHeight = 0.7;
  before.SetScrewTap = "earlier";
  before.SetScrewTapDrill = 0.3;
  const struct {
    const char* what;
    double bore;
    int16_t style;
    double unitsPerInch;
    double height;
    const char* tap;
  } cases[] = {
      {"no bore, square", 0, kAnsiSquare, kInch, 0, "earlier"},
      {"5/16 in, rectangular", 0.3125, kAnsiRectangular, kInch, 0.7, "earlier"},
      {"6 mm, metric", 6, kBritishMetric, kMillimetre, 0.7, "earlier"},
      {"12 in, rectangular", 12, kAnsiRectangular, kInch, 0.7, "n/a"},
      {"12 in, square", 12, kAnsiSquare, kInch, 0, "n/a"},
      {"501 mm, metric", 501, kBritishMetric, kMillimetre, 0.7, "n/a"},
      {"taper bushing", 2, kSplitTaperBushing, kInch, 0.7, "earlier"},
      {"no key", 2, kNone, kInch, 0.7, "earlier"},
  };
  for (const auto& c : cases) {
    const KeyRecord key = LookUp(c.bore, c.style, c.unitsPerInch, before);
    EXPECT_EQ(key.KeyWidth, 0) << c.what;
    EXPECT_EQ(key.SetScrewDiameter, 0) << c.what;
    EXPECT_DOUBLE_EQ(key.KeyHeight, c.height) << c.what;
    EXPECT_EQ(key.SetScrewTap, c.tap) << c.what;
  }
}

// The keyway floor on its centre line. Inch keys: half the key height
// beyond the chord on which the key's sides meet the bore (ANSI B17.1 gives
// the hub depth at the key's side). Metric keys: the hub depth t2 of
// BS 4235-1 beyond the bore's surface, t2 being half the table's height:
// for a 20 mm bore the 6 x 6 key's t2 is 2.8 mm, so the floor lies 12.8 mm
// from the axis (d + t2 = 22.8 mm across the bore), its corners
// hypot(12.8, 3) = 13.147 mm.
TEST(KeyseatDepth, FromTheBoreCentreToTheKeywayFloorOnItsCentreLine) {
  using namespace mounting_style;
  EXPECT_NEAR(KeyseatDepth(1, 0.25, 0.25, kAnsiSquare, 1), std::sqrt(0.25 - 0.015625) + 0.125, 1e-12);
  EXPECT_NEAR(KeyseatDepth(25.4, 0.25, 0.25, kAnsiSquare, 25.4), (std::sqrt(0.25 - 0.015625) + 0.125) * 25.4, 1e-9);
  // A rectangular key's sides meet the bore a key width apart, not a height.
  EXPECT_NEAR(KeyseatDepth(1, 0.25, 0.1875, kAnsiRectangular, 1), std::sqrt(0.25 - 0.015625) + 0.09375, 1e-12);
  KeyRecord key;
  LookUpBoreKey(key, 20, kBritishMetric, 25.4);
  EXPECT_NEAR(KeyseatDepth(20, key.KeyWidth, key.KeyHeight, kBritishMetric, 25.4), 10 + 2.8, 1e-12);
  EXPECT_EQ(KeyseatDepth(0.2, 0.25, 0.25, kAnsiSquare, 1), 0);
}

}  // namespace
}  // namespace rovindel
