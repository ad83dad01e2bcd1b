#include "core/units.h"

#include <gtest/gtest.h>

#include "page_formulas/units.h"
#include "platform/settings/registry.h"
#include "support/number_format.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr const char* kKey = "SOFTWARE\\Tessivane\\Applications\\Rovindel";

std::string StoredUnits(testing::TestProgram& program) {
  int32_t type = 0;
  return sdaGetRegEntry(program.settings(), "HKEY_LOCAL_MACHINE", kKey, "RV Units", type);
}

TEST(SetUnitSystem, SetsTheUnitOfEachMenuIndexAndStoresTheIndex) {
  struct Case {
    int32_t index;
    const char* unit;
    const char* mask;
    double metresPerInch;  // independent of the table: 1 in = 0.0254 m
    const char* stored;
  };
  const Case cases[] = {
      {0, "mm", "##0.0000", 0.0254, " 0"}, {1, "cm", "#0.0000", 0.0254, " 1"},
      {2, "m ", "#0.0000", 0.0254, " 2"},  {3, "in", "#0.0000", 0.0254, " 3"},
      {4, "ft", "#0.0000", 0.0254, " 4"},  {5, "ft", "#0.0000", 0.0254, " 5"},
  };
  for (const Case& c : cases) {
    testing::TestProgram program;
    SetUnitSystem(*program, c.index);
    const UnitSystem& u = program->design.units;
    EXPECT_EQ(u.strUnit, c.unit) << "index " << c.index;
    EXPECT_EQ(u.strNumberFormat, c.mask) << "index " << c.index;
    EXPECT_NEAR(u.UnitsPerInch / u.UnitsPerMeter, c.metresPerInch, 1e-15) << "index " << c.index;
    EXPECT_EQ(StoredUnits(program), std::string(c.stored) + '\0') << "index " << c.index;
  }
}

TEST(SetUnitSystem, FeetAndInchesAreDividedOutNotStoredDecimals) {
  EXPECT_EQ(UnitSystemForIndex(3).UnitsPerMeter, 1 / 0.0254);
  EXPECT_EQ(UnitSystemForIndex(4).UnitsPerMeter, 1 / 0.0254 / 12);
  EXPECT_EQ(UnitSystemForIndex(4).UnitsPerInch, 1.0 / 12);
  EXPECT_EQ(UnitSystemForIndex(5).UnitsPerMeter, UnitSystemForIndex(4).UnitsPerMeter);
}

TEST(SetUnitSystem, AnIndexOutsideTheMenuFallsBackToMillimetres) {
  for (int32_t index : {6, -1, 42}) {
    testing::TestProgram fresh;
    SetUnitSystem(*fresh, index);
    EXPECT_EQ(fresh->design.units.UnitsPerInch, 25.4) << "never set before, index " << index;

    testing::TestProgram program;
    SetUnitSystem(*program, 3);
    SetUnitSystem(*program, index);
    const UnitSystem& u = program->design.units;
    EXPECT_EQ(u.strUnit, "mm") << index;
    EXPECT_EQ(u.UnitsPerMeter, 1000) << index;
    EXPECT_EQ(u.UnitsPerInch, 25.4) << index;
    EXPECT_EQ(StoredUnits(program), std::string(" 0") + '\0') << index;
  }
}

TEST(SetUnitSystem, LengthsShowInTheMaskFollowedByTheUnitText) {
  testing::TestProgram program;
  SetUnitSystem(*program, 0);
  const UnitSystem& mm = program->design.units;
  EXPECT_EQ(FormatNumber(25.4, mm.strNumberFormat) + mm.strUnit, "25.4000mm");
  SetUnitSystem(*program, 2);
  const UnitSystem& m = program->design.units;
  EXPECT_EQ(FormatNumber(1, m.strNumberFormat) + m.strUnit, "1.0000m ");
}

}  // namespace
}  // namespace rovindel
