/*
 * Checks how typed text becomes a value in the current unit and how a field is switched between
 * editable and read-only. ExtractNumber runs against a text box and a program: a good entry
 * rewrites the field with four decimals and the unit, while an angle or a refused entry leaves its
 * text alone. ReadNumberEntry is called directly where a locale or an unset unit system has to be
 * passed in. ParseDecimal is the lenient reader: "1,5,3" gives 1.5 there, whereas ExtractNumber
 * refuses an entry such as "2,5,0".
 */
#include "core/number_entry.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/units.h"
#include "platform/forms/control.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// The values go straight to SetUnitSystem as the unit index, so their numbering must stay in step
// with the index that function expects.
enum Unit { mm = 0, cm = 1, m = 2, in = 3, ft = 4 };

TEST(ExtractNumber, ReadsUnitsSuffixesAndEitherSeparator) {
  struct Case {
    Unit unit;
    const char* typed;
    bool ok;
    std::optional<double> value;  // none: the value is left as it was
    // Field text expected afterwards. The metre unit is written with a trailing blank, as in
    // "0.0010m ", so that blank is part of the comparison.
    const char* shown;
  };
  const Case cases[] = {
      {mm, "1in", true, 25.4, "25.4000mm"},
      {mm, "2.5m", true, 2500, "2500.0000mm"},
      {mm, "2,5", true, 2.5, "2.5000mm"},
      {mm, "2.5 mm", true, 2.5, "2.5000mm"},
      {mm, "15xx", true, 15, "15.0000mm"},  // unknown suffix: the stem unconverted
      {mm, "3", true, 3, "3.0000mm"},
      {mm, "-.5", true, -0.5, "-0.5000mm"},
      {mm, "-,5", true, -0.5, "-0.5000mm"},
      {mm, ",5", true, 0.5, "0.5000mm"},
      {mm, "", false, std::nullopt, ""},
      {mm, "ab", false, std::nullopt, "ab"},
      {mm, "x5in", false, std::nullopt, "x5in"},
      {mm, "20deg", true, 20, "20deg"},  // angles are left for the caller to format
      {mm, "20,5deg", true, 20.5, "20,5deg"},
      {mm, "20.5deg", true, 20.5, "20.5deg"},
      {mm, "abcdeg", false, std::nullopt, "abcdeg"},
      {mm, "deg", false, std::nullopt, "deg"},
      {in, "3", true, 3, "3.0000in"},
      {in, "25.4mm", true, 1, "1.0000in"},
      {in, "1ft", true, 12, "12.0000in"},
      {ft, "6in", true, 0.5, "0.5000ft"},
      {cm, "1m", true, 100, "100.0000cm"},
      {cm, "5mm", true, 0.5, "0.5000cm"},
      {m, "1mm", true, 0.001, "0.0010m "},
      {m, "2,5cm", true, 0.025, "0.0250m "},
      // Beyond what a field holds: refused, the field and the value left.
      {mm, "1e308in", false, std::nullopt, "1e308in"},
      {mm, "1e400", false, std::nullopt, "1e400"},
      {mm, "1e400mm", false, std::nullopt, "1e400mm"},
      {mm, "2e9", false, std::nullopt, "2e9"},
      {in, "-2e9ft", false, std::nullopt, "-2e9ft"},
      {mm, "1e999deg", false, std::nullopt, "1e999deg"},
      {mm, "2e9deg", false, std::nullopt, "2e9deg"},
      {mm, "1e9", true, 1e9, "1000000000.0000mm"},
      // No one number: read up to its second point or comma it would be
      // another, so it is refused and the field and the value are left.
      {mm, "1..5in", false, std::nullopt, "1..5in"},
      {mm, "2.5.0mm", false, std::nullopt, "2.5.0mm"},
      {in, "1,,5", false, std::nullopt, "1,,5"},
      {mm, "1,000.5mm", false, std::nullopt, "1,000.5mm"},
      {mm, "2,5,0", false, std::nullopt, "2,5,0"},
      {mm, "1.5.5", false, std::nullopt, "1.5.5"},
      {mm, "20.5.3deg", false, std::nullopt, "20.5.3deg"},
      // A blank before the number leaves no number before the first blank.
      {mm, " 25 mm", false, std::nullopt, " 25 mm"},
  };
  for (const Case& c : cases) {
    testing::TestProgram program;
    SetUnitSystem(*program, c.unit);
    forms::Control field("txtBore", forms::ControlKind::TextBox);
    field.SetText(c.typed);
    // A marker no case expects as its result: a refused entry must leave it at 99, which is what
    // value_or(99) compares with below.
    double value = 99;
    // Start the flag at the wrong answer, so that a call which forgot to write it would fail in
    // accepted and refused cases alike.
    program->blnNumberOK = !c.ok;
    ExtractNumber(*program, field, value, program->blnNumberOK);
    EXPECT_EQ(program->blnNumberOK, c.ok) << "case: " << c.typed;
    // The tolerance scales with the expected value, 2.5e-9 for 2500. An expected 0 would leave no
    // tolerance and demand an exact match.
    EXPECT_NEAR(value, c.value.value_or(99), 1e-12 * std::abs(c.value.value_or(99))) << "case: " << c.typed;
    EXPECT_EQ(field.Text(), c.shown) << "case: " << c.typed;
  }
}

// Point and comma both read as the decimal separator under either locale, even where the locale
// groups digits with that character, and the result is written with a point. The inch entry gives
// 0.0984252 * 25.4 = 2.50000008, hence the 1e-6 tolerance.
TEST(ExtractNumber, HonoursTheDecimalSeparatorOfTheLocale) {
  const UnitSystem millimetres = UnitSystemForIndex(0);
  const NumberLocale decimalComma{',', '.'};
  const NumberLocale apostropheGroups{'.', '\''};
  for (const NumberLocale& locale : {decimalComma, apostropheGroups}) {
    for (const char* typed : {"2.5", "2,5", "2,5mm", "0.0984252in"}) {
      const NumberEntry entry = ReadNumberEntry(typed, millimetres, locale);
      // ASSERT leaves the test here on a refused entry, before the value and text are
      // dereferenced.
      ASSERT_TRUE(entry.ok) << typed;
      EXPECT_NEAR(*entry.value, 2.5, 1e-6) << typed;
      EXPECT_EQ(*entry.text, "2.5000mm") << typed;
    }
  }
}

TEST(ExtractNumber, BeforeAnyUnitIsSetASuffixIsReadButNotConverted) {
  const NumberEntry entry = ReadNumberEntry("2.5in", UnitSystem{}, NumberLocale{});
  EXPECT_TRUE(entry.ok);
  EXPECT_EQ(*entry.value, 2.5);
  EXPECT_EQ(*entry.text, "2.5");
}

// Text without a leading number gives 0, so a caller cannot tell it from a typed zero. A second
// separator ends the number, and an exponent is read: "1.5e2x" gives 150.
TEST(ParseDecimal, ReadsTheNumberBeforeTheFirstBlank) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"12 Diametral Pitch", 12}, {"0,157in", 0.157}, {"2.5 Module", 2.5}, {"-.5", -0.5},
      {"1,5,3", 1.5},             {"1.5e2x", 150},    {"Non-standard", 0}, {"", 0},
      {" 3", 0},  // the text before the first blank is empty
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseDecimal(c.text), c.expected) << "case: " << c.text;
}

// The three calls share one field, so their order matters: 0 locks it and drops the tab stop
// although true is passed, -1 unlocks it, and 1 must then leave the state of the second call as it
// was.
TEST(SetControlEditable, SwitchesColourLockAndTabStop) {
  forms::Control field("txtGearBelt", forms::ControlKind::TextBox, 3);
  SetControlEditable(field, 0, true);
  EXPECT_EQ(field.BackColor, 16119280);
  EXPECT_TRUE(field.Locked);
  EXPECT_FALSE(field.TabStop) << "a read-only field leaves the tab order";

  SetControlEditable(field, -1, false);
  EXPECT_EQ(field.BackColor, forms::kColorWindowBackground);
  EXPECT_FALSE(field.Locked);
  EXPECT_FALSE(field.TabStop);

  SetControlEditable(field, 1, true);
  EXPECT_EQ(field.BackColor, forms::kColorWindowBackground);
  EXPECT_FALSE(field.TabStop) << "values other than -1 and 0 change nothing";
}

}  // namespace
}  // namespace rovindel
