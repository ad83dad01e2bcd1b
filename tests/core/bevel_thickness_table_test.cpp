#include "core/bevel_thickness_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr double kTan20 = 0.36397023426620234;

// The straight bevel system's rule at one diametral pitch: half the pitch
// shifted by the addendum difference, to three decimals, before K. Gears of
// 100 teeth and more use the 100-tooth value.
double RuleFactor(int n1, int n2) {
  const double ratio = (n2 < 100 ? n2 : 100) / static_cast<double>(n1);
  const double aG = 0.54 + 0.46 / (ratio * ratio);
  const double aP = 2 - aG;
  return std::round((3.14159265359 / 2 - (aP - aG) * kTan20) * 1000) / 1000;
}

int FirstGearCount(int n1) { return n1 == 13 ? 30 : n1 == 14 ? 20 : n1 == 15 ? 17 : n1; }

// Gear count at which K first becomes non-zero, for the pinions that have one.
const std::map<int, int> kFirstGearWithK = {{13, 30}, {14, 24}, {15, 27}, {16, 31}, {17, 35}, {18, 40},
                                            {19, 40}, {20, 55}, {21, 65}, {22, 77}, {23, 92}};

TEST(BevelThicknessFactor, CellsWithoutKFollowTheRuleExactly) {
  int checked = 0;
  for (int n1 = 13; n1 <= 30; ++n1) {
    for (int n2 = FirstGearCount(n1); n2 <= 100; ++n2) {
      if (n2 == n1) continue;
      const auto withK = kFirstGearWithK.find(n1);
      if (withK != kFirstGearWithK.end() && n2 >= withK->second) continue;
      if ((n1 == 24 && n2 == 60) || (n1 == 26 && n2 == 31)) continue;
      EXPECT_EQ(BevelThicknessFactor(n1, n2), static_cast<float>(RuleFactor(n1, n2)))
          << "N1 " << n1 << ", N2 " << n2;
      ++checked;
    }
  }
  EXPECT_GT(checked, 600);
}

TEST(BevelThicknessFactor, CornersAndSampleCellsAreTheRuleLessK) {
  struct Case {
    int n1, n2;
    int kThousandths;
    double factor;  // as the table's description gives it, 0 where it gives none
  };
  const Case cases[] = {
      {13, 30, 51, 1.248},  {13, 31, 54, 1.241}, {13, 32, 56, 1.235},  {13, 33, 59, 1.229},
      {13, 34, 61, 1.224},  {13, 35, 63, 1.219}, {13, 50, 82, 1.177},  {13, 99, 102, 1.140},
      {13, 100, 102, 1.140}, {14, 24, 4, 0},     {14, 99, 88, 0},      {15, 100, 74, 0},
      {19, 40, 1, 0},       {19, 41, 0, 0},      {23, 92, 1, 0},       {23, 100, 3, 0},
      {24, 60, 1, 0},       {26, 31, 1, 0},      {30, 31, 0, 1.550},   {30, 60, 0, 1.320},
      {30, 100, 0, 1.266},
  };
  for (const Case& c : cases) {
    const float expected = static_cast<float>(RuleFactor(c.n1, c.n2) - c.kThousandths / 1000.0);
    EXPECT_EQ(BevelThicknessFactor(c.n1, c.n2), expected) << "N1 " << c.n1 << ", N2 " << c.n2;
    if (c.factor != 0) {
      EXPECT_EQ(BevelThicknessFactor(c.n1, c.n2), static_cast<float>(c.factor)) << "N1 " << c.n1 << ", N2 " << c.n2;
    }
  }
}

TEST(BevelThicknessFactor, EqualPairsHoldHalfPiAndOutsideTheTableIsZero) {
  for (int n = 16; n <= 30; ++n) EXPECT_EQ(BevelThicknessFactor(n, n), 1.570796f) << n;
  struct Case {
    int n1, n2;
  };
  for (const Case& c : {Case{12, 40}, Case{13, 29}, Case{14, 19}, Case{15, 16}, Case{20, 19}, Case{31, 62},
                        Case{0, 0}})
    EXPECT_EQ(BevelThicknessFactor(c.n1, c.n2), 0.0f) << "N1 " << c.n1 << ", N2 " << c.n2;
  EXPECT_EQ(BevelThicknessFactor(13, 250), BevelThicknessFactor(13, 100));
  EXPECT_EQ(BevelThicknessFactor(30, 32767), BevelThicknessFactor(30, 100));
}

TEST(BevelThicknessFormulaFactor, SplitsThePitchByTheAddendumShift) {
  const double p = 3.14159265359 / 5;
  // Equal addenda: half the pitch, that is pi / 2 as a factor.
  EXPECT_FLOAT_EQ(BevelThicknessFormulaFactor(p, 20, 0.2, 0.2), 3.14159265359f / 2);
  // The gear loses the shift along the pressure angle: t = p/2 - (aP - aG) tan phi.
  const float f = BevelThicknessFormulaFactor(p, 20, 0.269, 0.131);
  EXPECT_NEAR(f * p / 3.14159265359, p / 2 - 0.138 * kTan20, 1e-7);
  try {
    BevelThicknessFormulaFactor(0, 20, 0.269, 0.131);
    FAIL() << "a zero pitch must fail";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::DivisionByZero);
  }
}

// The gear's thickness of a straight pair: the table's factor for the
// pinions it holds, the formula's from the given addenda for larger ones,
// over the circular pitch; a pair the table lacks has none.
TEST(StraightBevelGearThickness, TakesTheTableOrTheFormulaByThePinion) {
  const double p = 3.14159265359 / 5;
  const struct {
    int n1, n2;
    double thickness;
  } cases[] = {{13, 29, 0}, {13, 30, 1.248 / 5}, {14, 19, 0}, {20, 20, p / 2}, {12, 40, 0}, {13, 250, 1.140 / 5}};
  for (const auto& c : cases)
    EXPECT_NEAR(StraightBevelGearThickness(c.n1, c.n2, p, 20, 0, 0), c.thickness, 1e-6) << c.n1 << "/" << c.n2;
  for (int n2 : {31, 62, 250})
    EXPECT_NEAR(StraightBevelGearThickness(31, n2, p, 20, 0.269, 0.131), p / 2 - 0.138 * kTan20, 1e-6) << n2;
}

}  // namespace
}  // namespace rovindel
