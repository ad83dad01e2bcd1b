#include "core/bevel_tooth_space.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/bevel_set.h"

namespace rovindel {
namespace {

// The gear of a straight set of 16 and 32 teeth at 5 diametral pitch, in
// inches: its root fillet of the straight bevel system, 1.5 x 0.188 / 5,
// fits; one of 0.1 in does too and one of 0.2 in does not.
BevelDesign Gear() {
  BevelDesign b;
  b.BevelDiametralPitch = 5;
  b.BevelNumberOfTeeth = {0, 16, 32};
  b.BevelPressureAngle = 20;
  b.BevelPitchAngle[0] = 90;
  b.BevelMemberIndex = 2;
  b.BevelFaceWidth = {0, 0.75, 0.75};
  b.SpiralAngle = 35;
  ComputeBevelSet(b, BevelProportionSystem::Straight, 1, 0, 0);
  return b;
}

BevelToothSpaceSetting Setting(BevelCut cut) {
  BevelToothSpaceSetting s;
  s.DP = 5;
  s.cut = cut;
  return s;
}

TEST(BevelFilletFit, AFilletFitsWhileItsCentreStaysOnItsSideOfTheSpace) {
  for (const BevelCut cut : {BevelCut::Straight, BevelCut::Spiral}) {
    SCOPED_TRACE(cut == BevelCut::Spiral ? "spiral" : "straight");
    BevelDesign b = Gear();
    EXPECT_NEAR(b.BevelFillet[2], 1.5 * 0.188 / 5, 1e-12);
    EXPECT_TRUE(BevelFilletFits(b, 2, Setting(cut)));
    b.BevelFillet[2] = 0.1;
    EXPECT_TRUE(BevelFilletFits(b, 2, Setting(cut)));
    b.BevelFillet[2] = 0.2;
    EXPECT_FALSE(BevelFilletFits(b, 2, Setting(cut)));
    b.BevelFillet[2] = -0.01;
    EXPECT_FALSE(BevelFilletFits(b, 2, Setting(cut)));

    // At the largest that fits the fillet's centre, and the end of the root
    // line, reach the space's centre line: the two fillets touch there.
    const double largest = LargestBevelFillet(b, 2, Setting(cut));
    ASSERT_GT(largest, 0.1);
    ASSERT_LT(largest, 0.2);
    b.BevelFillet[2] = largest;
    const BevelToothProfile p = ComputeBevelToothProfile(b, 2, 5, 15, 1);
    double nearest = -1;
    if (cut == BevelCut::Spiral) {
      nearest = SpiralBevelToothRoot(p, largest).B.x;
    } else {
      for (const BevelFlankForm form : {BevelFlankForm::Spline, BevelFlankForm::Arcs})
        nearest = std::max(nearest, StraightBevelToothRoot(p, largest, form).B.x);
    }
    EXPECT_NEAR(nearest, 0, 1e-6);
    EXPECT_LT(nearest, 0);
  }
}

}  // namespace
}  // namespace rovindel
