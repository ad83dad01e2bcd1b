// One property as each write mode puts it: into the part, back into the
// part, or as a line of the open design file.
#include "persistence/property_set.h"

#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(part().CustomInfo("Pitch"), "7.51754096628727");
  EXPECT_EQ(part().CustomInfo("Coefficient"), PlainNumberText(0.25));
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
