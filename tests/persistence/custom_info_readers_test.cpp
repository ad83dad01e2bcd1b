// The readers of one named value, from a design file's pairs and from a
// part's custom properties.
#include "persistence/custom_info_readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/property_set.h"
#include "persistence_fixture.h"

namespace rovindel {
namespace {

using testing::Designer;
using testing::kInches;
using testing::kMillimetres;

// The readers take their source as a number: -1 reads the pairs in templateFile, 0 the custom
// properties of the part in session.SWDoc.
constexpr int16_t kFile = -1;
constexpr int16_t kPart = 0;

// Replaces whatever pairs the program held. Both lists start with an empty element, so the first
// pair sits at index 1, the layout ReadDesignPairs also produces. Name and value must be pushed
// together, since a value is found by the index of its name.
void LoadPairs(Program& program, std::initializer_list<std::pair<std::string, std::string>> pairs) {
  program.templateFile.TemplateNames = {""};
  program.templateFile.TemplateValues = {""};
  for (const auto& [name, value] : pairs) {
    program.templateFile.TemplateNames.push_back(name);
    program.templateFile.TemplateValues.push_back(value);
  }
}

// Makes the new part the session's document, which is where a kPart read looks. Every property is
// stored as text, numbers included, so the readers have to convert it.
cad::Document& PartWith(Designer& d, std::initializer_list<std::pair<std::string, std::string>> properties) {
  cad::Document* part = d.services().cad().NewPart();
  for (const auto& [name, value] : properties) part->AddCustomInfo2(name, cad::kPropertyText, value);
  d.program().session.SWDoc = part;
  return *part;
}

TEST(CustomInfoReaders, ANameTheFileLacksChangesNothing) {
  Designer d(kInches);
  Program& p = d.program();
  LoadPairs(p, {{"Other", "1"}});
  // A starting value other than 0 shows that a failed read leaves the number alone instead of
  // clearing it. The string and integer readers have no such signal: a missing name gives an empty
  // string or 0, the same as a stored 0.
  double number = 7;
  EXPECT_FALSE(ReadCustomInfoNumber(p, kFile, "Back Lash", number));
  EXPECT_EQ(number, 7);
  EXPECT_EQ(GetCustomInfoString(p, kFile, "Type"), "");
  EXPECT_EQ(GetCustomInfoInteger(p, kFile, "GearType"), 0);
}

TEST(CustomInfoReaders, TheFirstPairOfANameCounts) {
  Designer d(kInches);
  LoadPairs(d.program(), {{"Type", "Gear"}, {"GearType", "2"}, {"Type", "Pinion"}, {"GearType", "1"}});
  EXPECT_EQ(GetCustomInfoString(d.program(), kFile, "Type"), "Gear");
  EXPECT_EQ(GetCustomInfoInteger(d.program(), kFile, "GearType"), 2);
}

TEST(CustomInfoReaders, AnIntegerIsTheLeadingNumberOfAFileValueAndTheWholeTextOfAPartValue) {
  struct Row {
    std::string text;
    int16_t fromFile;
    int16_t fromPart;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 40000 is above the int16_t
  // limit of 32767 and gives 0 instead of wrapping to a negative number.
  const Row rows[] = {
      {" 28 ", 28, 28}, {"2.5", 2, 2}, {"3.5", 4, 4}, {"-1", -1, -1},
      {"12abc", 12, 0}, {"abc", 0, 0}, {"", 0, 0},    {"40000", 0, 0},
  };
  for (const Row& row : rows) {
    Designer d(kInches);
    // File and part hold the same text, so a differing result, as for 12abc, comes from the
    // reader's source alone.
    LoadPairs(d.program(), {{"N", row.text}});
    PartWith(d, {{"N", row.text}});
    EXPECT_EQ(GetCustomInfoInteger(d.program(), kFile, "N"), row.fromFile) << "'" << row.text << "'";
    EXPECT_EQ(GetCustomInfoInteger(d.program(), kPart, "N"), row.fromPart) << "'" << row.text << "'";
  }
}

// "Yes" and "No" in any letter case, as the design check takes them; any
// other word is neither.
TEST(CustomInfoReaders, AYesOrNoIsTakenInAnyCase) {
  for (auto [text, expected] : {std::pair<const char*, std::optional<bool>>{"Yes", true},
                                {"maybe", std::nullopt},
                                {"No", false},
                                {"yes", true},
                                {"NO", false},
                                {"", std::nullopt}})
    EXPECT_EQ(YesNoValue(text), expected) << text;
}

TEST(CustomInfoReaders, AStoredLengthComesIntoTheCurrentUnit) {
  Designer d(kMillimetres);
  // Only a value that names its unit is converted: 0.0050in becomes 0.005 * 25.4 = 0.127 mm, while
  // the bare 10 stays 10.
  LoadPairs(d.program(), {{"Back Lash", "0.0050in"}, {"Pitch", "10"}});
  double backlash = 0;
  EXPECT_TRUE(ReadCustomInfoNumber(d.program(), kFile, "Back Lash", backlash));
  EXPECT_NEAR(backlash, 0.127, 1e-12);
  double pitch = 0;
  EXPECT_TRUE(ReadCustomInfoNumber(d.program(), kFile, "Pitch", pitch));
  EXPECT_EQ(pitch, 10);
}

// A value of the file that does not parse leaves the number; one of a part,
// or a property the part lacks, is reported by name and the read goes on.
TEST(CustomInfoReaders, AValueThatDoesNotParseIsReportedOnlyFromAPart) {
  Designer d(kInches);
  Program& p = d.program();
  LoadPairs(p, {{"Back Lash", "wide"}});
  double number = 3;
  EXPECT_FALSE(ReadCustomInfoNumber(p, kFile, "Back Lash", number));
  EXPECT_EQ(number, 3);

  PartWith(d, {{"Back Lash", "wide"}});
  const int style = forms::msgbox::Critical | forms::msgbox::OkCancel;
  d.services().messageBoxes().Expect("An error occurred converting Back Lash.", style, forms::msgbox::Ok);
  // The second message is answered with Cancel, and the outcome matches Ok: the read returns false
  // and the number stays 3.
  d.services().messageBoxes().Expect("An error occurred converting Bore.", style, forms::msgbox::Cancel);
  EXPECT_FALSE(ReadCustomInfoNumber(p, kPart, "Back Lash", number));
  EXPECT_FALSE(ReadCustomInfoNumber(p, kPart, "Bore", number));
  EXPECT_EQ(number, 3);
}

}  // namespace
}  // namespace rovindel
