// How stored texts read back: each reader counts the NUL the read adds, so a
// stored "True" is five characters and a missing value none.
#include "ui/dialogs/option_setting_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rovindel {
namespace {

// The appended '\0' is a real character of the std::string, so Read("Sp") has size 3, while a
// missing value is passed as a plain "".
std::string Read(const std::string& stored) { return stored + '\0'; }

// PrefixTrue wants the word at the start, the other two take it anywhere: "NotTrue" gives true,
// false, true. For a missing value ContainsTrue says false, the others std::nullopt.
TEST(OptionSettingTexts, TheThreeBooleanTestsTellMissingLowerCaseAndLongerWordsApart) {
  struct Case {
    const char* name;
    std::string read;
    bool contains;
    std::optional<bool> prefix, longContains;
  };
  const Case cases[] = {
      {"missing", "", false, std::nullopt, std::nullopt},
      {"True", Read("True"), true, true, true},
      {"False", Read("False"), false, false, false},
      {"lower case", Read("true"), false, false, false},
      {"True and more", Read("Truelove"), true, true, true},
      {"True after other letters", Read("NotTrue"), true, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsTrue(c.read), c.contains) << c.name;
    EXPECT_EQ(PrefixTrue(c.read), c.prefix) << c.name;
    EXPECT_EQ(LongContainsTrue(c.read), c.longContains) << c.name;
  }
}

TEST(OptionSettingTexts, ListsAndMethodsFromTheirStoredWords) {
  // "High" wins over "Low" when a text holds both, and a missing value falls to item 0, which
  // stands for 15 points.
  EXPECT_EQ(PrecisionItem(Read("High")), 1);
  EXPECT_EQ(PrecisionItem(Read("Low")), 2);
  EXPECT_EQ(PrecisionItem(Read("Low and High")), 1);
  EXPECT_EQ(PrecisionItem(""), 0);
  EXPECT_EQ(PrecisionPoints(0), 15);
  EXPECT_EQ(PrecisionPoints(1), 35);
  EXPECT_EQ(PrecisionPoints(2), 8);

  // Three letters are enough for the spline item. "Sp" and a missing value give no item at all,
  // not item 0.
  EXPECT_EQ(ToothCreationItem(Read("Spline")), 0);
  EXPECT_EQ(ToothCreationItem(Read("Spl")), 0);
  EXPECT_EQ(ToothCreationItem(Read("Arcs")), 1);
  EXPECT_EQ(ToothCreationItem(Read("Sp")), std::nullopt);
  EXPECT_EQ(ToothCreationItem(""), std::nullopt);

  EXPECT_EQ(ManufacturingMethodOf(Read("Hobbing")), 0);
  EXPECT_EQ(ManufacturingMethodOf(Read("Full Involute")), 1);
  EXPECT_EQ(ManufacturingMethodOf(Read("Hobbing, Full Radius")), 2);
  EXPECT_EQ(ManufacturingMethodOf(Read("full involute")), 0);
  EXPECT_EQ(ManufacturingMethodOf(""), 0);

  // A number that is not negative is stored with a blank in the place of its sign, which the
  // reader accepts; a text without a number reads as 0.
  EXPECT_EQ(StoredNumberText(2), " 2");
  EXPECT_EQ(StoredNumberText(-1), "-1");
  EXPECT_EQ(StoredNumber(Read(" 20")), 20);
  EXPECT_EQ(StoredNumber(Read("many")), 0);
}

}  // namespace
}  // namespace rovindel
