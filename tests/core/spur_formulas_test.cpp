#include "core/spur_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angle_functions.h"
#include "core/helix_angle.h"
#include "core/units.h"
#include "records/design_record.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr double k = kRadiansPerDegree;
constexpr int mm = 0;

TEST(HelixAndWormPitch, FollowFromThePitches) {
  SpurDesign s;
  s.DiametralPitch = 10;
  s.NormalDiametralPitch = 10 / std::cos(16 * k);
  SetHelixAngle(s);
  EXPECT_NEAR(s.HelixAngle, 16, 1e-9);
  EXPECT_NEAR(s.CosHelixAngle, std::cos(16 * k), 1e-12);
  s.NormalDiametralPitch = 0;
  EXPECT_THROW(SetHelixAngle(s), RuntimeError);

  DesignRecord design;
  design.units = UnitSystemForIndex(mm);
  design.worm.WormGearNumberOfTeeth = 40;
  design.worm.WormGearPitchDiameter = 101.6;  // 4 in
  CalcWormDiametralPitch(design);
  EXPECT_NEAR(design.worm.WormDiametralPitch, 10, 1e-12);
  EXPECT_NEAR(design.worm.WormModularPitch, 2.54, 1e-12);
  design.worm.WormGearPitchDiameter = 0;
  design.worm.WormDiametralPitch = 3;
  CalcWormDiametralPitch(design);
  EXPECT_EQ(design.worm.WormDiametralPitch, 3);
}

}  // namespace
}  // namespace rovindel
