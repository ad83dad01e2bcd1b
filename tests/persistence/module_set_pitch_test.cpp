// The diametral pitch a module set is built to: its module where the
// diametral pitch written beside it is that module's to the decimals it is
// written to, the written pitch where the list's module is rounded further.
#include <gtest/gtest.h>

#include <string>

#include "persistence/design_value_check.h"

namespace rovindel {
namespace {

TEST(ModuleSetPitch, TheModuleWhereTheWrittenPitchIsItsToItsDecimals) {
  const struct {
    const char* name;
    int option;
    const char* list;
    const char* written;
    double expected;
  } cases[] = {
      {"module 3 beside five decimals", 1, "3 Module", "8.46667", 25.4 / 3},
      {"module 3 beside two decimals", 1, "3.0 Module", "8.47", 25.4 / 3},
      {"module 3 beside the program's whole pitch", 1, "3 Module", "8.46666666666667", 25.4 / 3},
      {"a listed module of three decimals", 1, "3.175 Module", "8.00000", 8},
      // 25.4 / pi written to five decimals is nearer than 25.4 / 3.1416.
      {"a module the list rounds further", 1, "3.1416 Module", "8.08507", 8.08507},
      {"another module than the pitch", 1, "3 Module", "8.6", 8.6},
      {"a whole pitch is exact", 1, "3.2 Module", "8", 8},
      {"a set of diametral pitch", 0, "10.0 Diametral Pitch", "10.00001", 10.00001},
      {"a list without a module", 1, "", "8.46667", 8.46667},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(ModuleSetPitch(c.option, c.list, c.written, std::stod(c.written)), c.expected);
  }
}

// A value that reads as no number is called what it is: a number past what a
// field holds in the unit it is read into (1e8 in is 2.54e9 mm), a unit no
// value is written in, or no number.
TEST(NoValueReason, NamesTheNumberTheUnitOrNoNumber) {
  MessageTexts messages;
  messages.strMsgEnterNumber = "Please enter a number.";
  UnitSystem millimetres;
  millimetres.UnitsPerInch = 25.4;
  millimetres.strUnit = "mm";
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"25.0000nm",
       "The unit \"nm\" is none a value is written in: a length is in mm, cm, m, in or ft, an angle in deg."},
      {"20 rad", "The unit \"rad\" is none a value is written in: a length is in mm, cm, m, in or ft, an angle in deg."},
      {"1e8in", "The number is too large: 1e8in is 2.54e+09 mm, and a field holds at most 1e+09 mm."},
      {"1e999", "The number is too large; a field holds at most 1e+09 in its unit."},
      {"about 4 in", "Please enter a number."},
      {"", "Please enter a number."},
  };
  for (const auto& c : cases) EXPECT_EQ(NoValueReason(c.text, millimetres, messages), c.reason) << c.text;
}

}  // namespace
}  // namespace rovindel
