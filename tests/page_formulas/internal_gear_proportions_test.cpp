// An external pinion inside an internal gear: thicknesses, modes and the
// smallest counts, as the spur page applies the 20 degree forms.
#include <gtest/gtest.h>

#include "core/internal_gear_proportions.h"
#include "tooth_proportion_fixture.h"

namespace rovindel {
namespace {

using InternalGear = testing::ToothProportionTest;

TEST_F(InternalGear, ThicknessesShareTheCircularPitch) {
  spur.Internal = 1;
  SetTeeth(5, 28);
  spur.Backlash = {0, 0.001, 0.002};
  SetPitch(10, 20);
  Apply("Coarse Pitch Involute 20 deg", 10);
  // 2.0858 / 10 and (pi - 2.0858) / 10 before backlash, single precision.
  EXPECT_NEAR(spur.NormalToothThickness[1] + 0.001, 0.20858, 1e-6);
  EXPECT_NEAR(spur.NormalToothThickness[2] + 0.002, 0.10558, 1e-5);
  EXPECT_NEAR(spur.NormalToothThickness[1] + spur.NormalToothThickness[2] + 0.003, 3.14159265359 / 10, 1e-6);
  EXPECT_NEAR(spur.ToothThickness[1], spur.NormalToothThickness[1] / spur.CosHelixAngle, 1e-12);
  EXPECT_NEAR(spur.ToothThickness[2], spur.NormalToothThickness[2] / spur.CosHelixAngle, 1e-12);
  EXPECT_NEAR(spur.FilletRadius[1], 0.03, 1e-12);
}

TEST_F(InternalGear, ManualWithoutModificationsIsTheStandardForm) {
  spur.Internal = 1;
  program.optionValues.AllowModification = kManual;
  const std::pair<int16_t, int16_t> sets[] = {{5, 28}, {3, 20}, {40, 200}};
  for (const auto& [n1, n2] : sets) {
    SCOPED_TRACE(std::to_string(n1) + "/" + std::to_string(n2));
    SetTeeth(n1, n2);
    spur.AddendumModification = {0, 0, 0};
    Apply("Fine Pitch Involute 20 deg");
    for (int i : {1, 2}) {
      EXPECT_NEAR(spur.Addendum[i], 0.1, 1e-7);
      EXPECT_NEAR(spur.Dedendum[i], 0.125, 1e-7);
      EXPECT_NEAR(spur.NormalToothThickness[i], 0.1570796326795, 1e-7);
    }
    EXPECT_EQ(spur.MinPinionTeeth, 5);
    EXPECT_EQ(spur.MinGearTeeth, 28);
  }

  // The designer's shift moves addendum and dedendum and widens the tooth.
  spur.AddendumModification = {0, 0.02, -0.02};
  Apply("Fine Pitch Involute 20 deg");
  EXPECT_NEAR(spur.Addendum[1], 0.12, 1e-7);
  EXPECT_NEAR(spur.Dedendum[1], 0.105, 1e-7);
  EXPECT_NEAR(spur.Addendum[2], 0.08, 1e-7);
  EXPECT_NEAR(spur.NormalToothThickness[1] - spur.NormalToothThickness[2],
              4 * 0.02 * std::tan(20 * 3.14159265358979323846 / 180), 1e-6);
}

TEST_F(InternalGear, LargeCountsTakeTheLastRowAndColumn) {
  spur.Internal = 1;
  SetTeeth(25, 150);
  Apply("Coarse Pitch Involute 20 deg");
  EXPECT_NEAR(spur.Addendum[1], 0.125, 1e-7);
  EXPECT_NEAR(spur.Addendum[2], 0.06, 1e-7);
  EXPECT_NEAR(spur.Dedendum[2], 0.1495, 1e-7);
  EXPECT_TRUE(BoxesWhite());
}

}  // namespace
}  // namespace rovindel
