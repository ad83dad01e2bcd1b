#include "core/bevel_tooth_proportions.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "core/units.h"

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

// A set worked out in any unit holds the lengths of the same set worked out
// in inches, converted as the Units menu converts them, to the last bit, and
// the same coefficients: a session started in that unit and one changed to it
// hold one design.
TEST(BevelMember, InAnyUnitIsTheInchSetConverted) {
  constexpr int kInches = 3;
  std::mt19937_64 random(102);
  std::uniform_int_distribution<int> teeth(6, 90);
  std::uniform_real_distribution<double> pitch(0.5, 40);
  for (int n = 0; n < 300; ++n) {
    BevelDesign inch;
    inch.BevelNumberOfTeeth[1] = static_cast<int16_t>(teeth(random));
    inch.BevelNumberOfTeeth[2] = static_cast<int16_t>(teeth(random));
    inch.BevelDiametralPitch = pitch(random);
    inch.BevelMemberIndex = 2;
    inch.BevelPressureAngle = 20;
    inch.SpiralAngle = 35;
    inch.KFactor = 0.025;
    const bool spiral = n % 2 == 1;
    const auto work = [spiral](BevelDesign b, int unit) {
      const double upi = UnitSystemForIndex(unit).UnitsPerInch;
      b.BevelCircularPitch = std::numbers::pi / b.BevelDiametralPitch * upi;
      for (int i : {2, 1}) (spiral ? SetSpiralBevelMember : SetStraightBevelMember)(b, i, upi);
      return b;
    };
    const BevelDesign inches = work(inch, kInches);
    for (int unit : {0, 1, 2, 4}) {
      const BevelDesign other = work(inch, unit);
      const auto converted = [unit](double length) { return ConvertLength(length, kInches, unit); };
      SCOPED_TRACE(::testing::Message() << inch.BevelNumberOfTeeth[1] << "/" << inch.BevelNumberOfTeeth[2] << " at P "
                                        << inch.BevelDiametralPitch << (spiral ? " spiral" : " straight") << ", unit "
                                        << unit);
      EXPECT_EQ(other.KFactor, inches.KFactor);
      EXPECT_EQ(other.BevelGearCircularThickness, converted(inches.BevelGearCircularThickness));
      for (int i : {1, 2}) {
        EXPECT_EQ(other.BevelToothThickness[i], converted(inches.BevelToothThickness[i])) << "member " << i;
        EXPECT_EQ(other.BevelAddendum[i], converted(inches.BevelAddendum[i])) << "member " << i;
        EXPECT_EQ(other.BevelAddendumModification[i], converted(inches.BevelAddendumModification[i])) << "member " << i;
        EXPECT_EQ(other.BevelAddendumModificationCoef[i], inches.BevelAddendumModificationCoef[i]) << "member " << i;
      }
    }
  }
}

}  // namespace
}  // namespace rovindel
