// One property as each write mode puts it: into the part, back into the
// part, or as a line of the open design file.
#include "persistence/property_set.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/bore_key_table.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "platform/cad/application.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

using testing::TestProgram;

class PropertySetTest : public ::testing::Test {
 protected:
  void SetUp() override { t_->session.SWDoc = t_.cad().NewPart(); }
  Program& program() { return *t_; }
  cad::Document& part() { return *t_->session.SWDoc; }
  // The lines "save" put out to an open design file.
  std::string Saved(const std::string& typeCode, const PropertyValue& value) {
    program().templateFile.TemplateFileNumber = 1;
    program().templateFile.TemplateText.clear();
    SetCustomInfo(program(), "Name", typeCode, value, "save");
    return program().templateFile.TemplateText;
  }

 private:
  TestProgram t_;
};

TEST_F(PropertySetTest, TheModeDecidesWhereAPropertyGoesWhateverItsCase) {
  for (const char* mode : {"new", "NEW", "New"}) {
    const std::string name = std::string("Added ") + mode;
    SetCustomInfo(program(), name, "3", 28, mode);
    EXPECT_EQ(part().CustomInfo(name), "28") << mode;
    EXPECT_EQ(part().GetCustomInfoType3("", name), cad::kPropertyNumber) << mode;
  }
  part().AddCustomInfo2("Kept", cad::kPropertyText, "old");
  for (const char* mode : {"Update", "update", "UPDATE"}) {
    SetCustomInfo(program(), "Kept", "30", std::string(mode), mode);
    EXPECT_EQ(part().CustomInfo("Kept"), mode);
  }
  for (const char* mode : {"save", "Save", "SAVE"}) {
    program().templateFile.TemplateFileNumber = 1;
    program().templateFile.TemplateText.clear();
    SetCustomInfo(program(), "Line", "30", std::string("x"), mode);
    EXPECT_EQ(program().templateFile.TemplateText, "\"Line\",\"x\"\r\n") << mode;
  }
  // Neither update nor save added anything to the part.
  EXPECT_EQ(part().CustomInfo("Line"), "");
}

TEST_F(PropertySetTest, ADesignFileLineQuotesEverythingButNumberTypedValues) {
  struct Row {
    std::string typeCode;
    PropertyValue value;
    std::string line;
  };
  const Row rows[] = {
      {"3", 28, "\"Name\", 28 \r\n"},
      {"3", -0.25, "\"Name\",-.25 \r\n"},
      {"3", 12.5, "\"Name\", 12.5 \r\n"},
      {"NUM", 0, "\"Name\", 0 \r\n"},
      {"num", std::string("text"), "\"Name\",text\r\n"},
      {"30", std::string("1.2500in"), "\"Name\",\"1.2500in\"\r\n"},
      {"11", std::string("Yes"), "\"Name\",\"Yes\"\r\n"},
      // A number handed to a text property keeps its print form's blanks inside the quotes.
      {"30", 1, "\"Name\",\" 1 \"\r\n"},
      {"30", std::string("G Bushing, 0.375 to 0.938 Bore"), "\"Name\",\"G Bushing, 0.375 to 0.938 Bore\"\r\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(Saved(row.typeCode, row.value), row.line) << row.line;
}

TEST_F(PropertySetTest, SavingWithoutAnOpenDesignFileFails) {
  program().templateFile.TemplateFileNumber = 0;
  try {
    SetCustomInfo(program(), "Name", "30", std::string("x"), "save");
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 52);
  }
}

TEST_F(PropertySetTest, APartPropertyTakesTheShortestTextOfANumber) {
  SetCustomInfo(program(), "Pitch", "3", 7.517540966287267, "new");
  SetCustomInfo(program(), "Coefficient", "3", 0.25, "new");
  EXPECT_EQ(part().CustomInfo("Pitch"), "7.517540966287267");
  EXPECT_EQ(part().CustomInfo("Coefficient"), PlainNumberText(0.25));
}

// A length the design is built from, written in one unit and read back in
// either, is the length saved to the last bit and cuts the key the designer
// of the other unit gets: the metric keys' bounds saved from an inch
// session, the ANSI keys' bounds from a millimetre one. An unquoted number
// reads back as itself too.
TEST(PropertySet, AHeldLengthReadsBackAsTheLengthSavedAndKeepsItsKey) {
  const UnitSystem millimetres = UnitSystemForIndex(0), inches = UnitSystemForIndex(3);
  const struct {
    double bore;  // in the unit it is typed in
    const UnitSystem& typedIn;
    const UnitSystem& savedIn;
    int16_t style;
  } cases[] = {
      {6, millimetres, inches, mounting_style::kBritishMetric},    {8, millimetres, inches, mounting_style::kBritishMetric},
      {10, millimetres, inches, mounting_style::kBritishMetric},   {12, millimetres, inches, mounting_style::kBritishMetric},
      {22, millimetres, inches, mounting_style::kBritishMetric},   {44, millimetres, inches, mounting_style::kBritishMetric},
      {65, millimetres, inches, mounting_style::kBritishMetric},   {85, millimetres, inches, mounting_style::kBritishMetric},
      {200, millimetres, inches, mounting_style::kBritishMetric},  {290, millimetres, inches, mounting_style::kBritishMetric},
      {330, millimetres, inches, mounting_style::kBritishMetric},  {440, millimetres, inches, mounting_style::kBritishMetric},
      {0.4375, inches, millimetres, mounting_style::kAnsiSquare},  {0.875, inches, millimetres, mounting_style::kAnsiSquare},
      {1.75, inches, millimetres, mounting_style::kAnsiSquare},
  };
  for (const auto& c : cases) {
    const double saved = c.bore / c.typedIn.UnitsPerInch * c.savedIn.UnitsPerInch;
    const std::string text = HeldLengthText(saved, c.savedIn.strUnit);
    EXPECT_EQ(ReadNumberEntry(text, c.savedIn, NumberLocale{}).value, saved) << text;
    const std::optional<double> reopened = ReadNumberEntry(text, c.typedIn, NumberLocale{}).value;
    ASSERT_TRUE(reopened) << text;
    KeyRecord typed, read;
    LookUpBoreKey(typed, c.bore, c.style, c.typedIn.UnitsPerInch);
    LookUpBoreKey(read, *reopened, c.style, c.typedIn.UnitsPerInch);
    EXPECT_EQ(read.KeyWidth, typed.KeyWidth) << c.bore << c.typedIn.strUnit << " saved as " << text;
    EXPECT_EQ(read.SetScrewTap, typed.SetScrewTap) << c.bore << c.typedIn.strUnit << " saved as " << text;
  }
  EXPECT_EQ(HeldLengthText(12 / 25.4, "in"), "0.4724409448818898in");
  EXPECT_EQ(DesignFileLine("Normal Diametral Pitch", kTypeNumber, 7.999999999999997),
            "\"Normal Diametral Pitch\", 7.999999999999997 ");
}

TEST(PropertySet, APrefixIsClosedByAPoint) {
  for (auto [given, used] : {std::pair<std::string, std::string>{"b", "b."}, {"b.", "b."}, {"", ""}}) {
    NormalisePrefix(given);
    EXPECT_EQ(given, used);
  }
}

TEST(PropertySet, AnIdentifierIsABlankAndANumberFromOneToTwoMillion) {
  DesignIdentity identity;
  for (int i = 0; i < 100; ++i) {
    const std::string id = NewDesignIdentifier(identity);
    ASSERT_EQ(id.front(), ' ') << id;
    const double value = std::stod(id);
    EXPECT_GE(value, 1000000) << id;
    EXPECT_LT(value, 2000000) << id;
  }
}

}  // namespace
}  // namespace rovindel
