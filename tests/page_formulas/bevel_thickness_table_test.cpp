#include "page_formulas/bevel_thickness_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kTan20 = 0.36397023426620234;

class BevelThicknessTableRoutine : public ::testing::Test {
 protected:
  BevelThicknessTableRoutine() {
    program->design.units.UnitsPerInch = 1;
    program->design.bevel.BevelPressureAngle = 20;
    program->design.bevel.BevelCircularPitch = 3.14159265359 / 5;  // 5 diametral pitch, inches
  }
  testing::TestProgram program;
};

TEST_F(BevelThicknessTableRoutine, ReturnsTheThicknessAndBoundsTheGearSpinButton) {
  struct Case {
    int n1, n2;
    double thickness;
    int lowestGearCount;
  };
  const double p = 3.14159265359 / 5;
  const Case cases[] = {
      {13, 29, 0, 30},        {13, 30, 1.248 / 5, 30}, {14, 19, 0, 20}, {15, 16, 0, 17},
      {20, 20, p / 2, 20},    {20, 19, 0, 20},         {12, 40, 0, 12}, {13, 250, 1.140 / 5, 30},
  };
  for (const Case& c : cases) {
    program->main.sbBevel.Min = 0;
    EXPECT_NEAR(BevelThicknessTable(*program, c.n1, c.n2, 0, 0), c.thickness, 1e-6)
        << "N1 " << c.n1 << ", N2 " << c.n2;
    EXPECT_EQ(program->main.sbBevel.Min, c.lowestGearCount) << "N1 " << c.n1 << ", N2 " << c.n2;
  }
}

TEST_F(BevelThicknessTableRoutine, LargePinionsUseTheGivenAddendaWhateverTheGear) {
  const double p = 3.14159265359 / 5;
  for (int n2 : {31, 62, 250}) {
    EXPECT_NEAR(BevelThicknessTable(*program, 31, n2, 0.269, 0.131), p / 2 - 0.138 * kTan20, 1e-6) << n2;
    EXPECT_EQ(program->main.sbBevel.Min, 31);
  }
}

}  // namespace
}  // namespace rovindel
