#include "core/bevel_tooth_proportions.h"

#include <gtest/gtest.h>

namespace rovindel {
namespace {

TEST(BevelAddenda, TheGearTakesTheShortAddendum) {
  struct Case {
    double P;
    int n1, n2;
    double straightGear, spiralGear;
  };
  // Equal pairs split the working depth evenly; long ratios approach the
  // systems' limits 0.54 / P and 0.46 / P.
  const Case cases[] = {{1, 20, 20, 1.0, 0.85}, {5, 14, 28, 0.131, 0.1115}, {2, 10, 1000, 0.270023, 0.2300195}};
  for (const Case& c : cases) {
    const BevelAddenda straight = StraightBevelAddenda(c.P, c.n1, c.n2);
    const BevelAddenda spiral = SpiralBevelAddenda(c.P, c.n1, c.n2);
    EXPECT_NEAR(straight.gear, c.straightGear, 1e-6) << c.n1 << "/" << c.n2;
    EXPECT_NEAR(straight.pinion + straight.gear, 2 / c.P, 1e-12);
    EXPECT_NEAR(spiral.gear, c.spiralGear, 1e-6) << c.n1 << "/" << c.n2;
    EXPECT_NEAR(spiral.pinion + spiral.gear, 1.7 / c.P, 1e-12);
  }
}

}  // namespace
}  // namespace rovindel
