// The pairs of a design file as the Open command reads them.
#include "persistence/design_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/design_template_file.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using Lists = std::vector<std::string>;

DesignTemplateFile Read(const std::string& text) {
  DesignTemplateFile file;
  file.TemplateNames = {"", "left over"};
  file.TemplateValues = {"", "left over"};
  ReadDesignPairs(text, file);
  return file;
}

TEST(DesignFile, PairKOfTheFileIsElementKOfBothLists) {
  const DesignTemplateFile file = Read(
      "\"ProductType\",\"Spur/Helical\"\r\n"
      "\"Gear Number of Teeth\", 28 \r\n"
      "\"TaperBushing\",\"G Bushing, 0.375 to 0.938 Bore\"\r\n"
      "\"HubSide1\",\"Yes\"   \r\n"
      "\"Pitch\",  -.25\r\n");
  EXPECT_EQ(file.TemplateNames,
            (Lists{"", "ProductType", "Gear Number of Teeth", "TaperBushing", "HubSide1", "Pitch"}));
  EXPECT_EQ(file.TemplateValues, (Lists{"", "Spur/Helical", "28", "G Bushing, 0.375 to 0.938 Bore", "Yes", "-.25"}));
}

TEST(DesignFile, TheSameNameTwiceStaysTwiceInFileOrder) {
  const DesignTemplateFile file = Read("\"Type\",\"Gear\"\r\n\"Type\",\"Pinion\"\r\n");
  EXPECT_EQ(file.TemplateNames, (Lists{"", "Type", "Type"}));
  EXPECT_EQ(file.TemplateValues, (Lists{"", "Gear", "Pinion"}));
}

TEST(DesignFile, AnEmptyFileLeavesOnlyTheEmptyFirstElement) {
  for (const char* text : {"", "\r\n", "\n\n"}) {
    const DesignTemplateFile file = Read(text);
    EXPECT_EQ(file.TemplateNames, Lists{""});
    EXPECT_EQ(file.TemplateValues, Lists{""});
  }
}

// Values are written without escaping, so a quote or a line break in one
// does not come back whole.
TEST(DesignFile, AQuoteOrLineBreakInAValueCutsIt) {
  const DesignTemplateFile quote = Read("\"Note\",\"say \"hi\" now\"\r\n");
  EXPECT_EQ(quote.TemplateValues[1], "say ");
  const DesignTemplateFile lineBreak = Read("\"Note\",\"two\r\nlines\",\"x\"\r\n");
  EXPECT_EQ(lineBreak.TemplateValues[1], "two");
}

TEST(DesignFile, AFileThatEndsAfterANameIsReadPastItsEnd) {
  DesignTemplateFile file;
  try {
    ReadDesignPairs("\"ProductType\",\"Spur/Helical\"\r\n\"Type\"\r\n", file);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 62);
  }
  // Both lists grew before the incomplete pair was read.
  EXPECT_EQ(file.TemplateNames, (Lists{"", "ProductType", "Type"}));
  EXPECT_EQ(file.TemplateValues, (Lists{"", "Spur/Helical", ""}));
}

// A file cut inside a quoted name or value, or right after a pair's comma,
// ends inside that pair.
TEST(DesignFile, AFileCutInsideAPairIsReadPastItsEnd) {
  for (const char* text : {"\"ProductType\",\"Spur/Hel", "\"ProductType\",\"Spur/Helical\"\r\n\"Pressure Ang",
                           "\"ProductType\","}) {
    DesignTemplateFile file;
    try {
      ReadDesignPairs(text, file);
      ADD_FAILURE() << "no error: " << text;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), 62) << text;
    }
  }
}

}  // namespace
}  // namespace rovindel
