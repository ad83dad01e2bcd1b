#include "core/unit_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/units.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr int kMillimetres = 0, kCentimetres = 1, kMetres = 2, kInches = 3, kFeet = 4;

TEST(UnitConversionFactor, IsTheRatioOfTheUnitsPerMetre) {
  struct Case {
    int from, to;
    double factor;
  };
  for (const Case& c : std::vector<Case>{{kInches, kMillimetres, kMillimetresPerInch},
                                         {kMillimetres, kInches, 1 / kMillimetresPerInch},
                                         {kFeet, kInches, 12},
                                         {kMetres, kCentimetres, 100},
                                         {kInches, kInches, 1}})
    EXPECT_NEAR(UnitConversionFactor(UnitSystemForIndex(c.from), UnitSystemForIndex(c.to)), c.factor,
                1e-12 * c.factor)
        << "from " << c.from << " to " << c.to;
}

// One length of the design record.
struct Length {
  std::string name;
  std::function<double&(DesignRecord&)> at;
};

#define FIELD(expr) Length{#expr, [](DesignRecord& d) -> double& { return expr; }}

std::vector<Length> Lengths() {
  std::vector<Length> all = {
      FIELD(d.spur.StandardAddendum), FIELD(d.spur.StandardDedendum), FIELD(d.spur.InternalOD),
      FIELD(d.spur.CircularPitch),
      FIELD(d.bevel.Web), FIELD(d.bevel.BevelGearCircularThickness), FIELD(d.bevel.BevelClearance),
      FIELD(d.bevel.BevelCircularPitch),
      FIELD(d.worm.WormGearPitchDiameter), FIELD(d.worm.WormGearOD), FIELD(d.worm.WormGearFaceWidth),
      FIELD(d.worm.WormAddendum), FIELD(d.worm.WormDedendum), FIELD(d.worm.WormCenterDistance),
      FIELD(d.worm.WormFilletRadius), FIELD(d.worm.WormPitchDiameter), FIELD(d.worm.WormLength), FIELD(d.worm.WormOD),
      FIELD(d.worm.WormLead), FIELD(d.worm.WormGearLead), FIELD(d.worm.WormCircularPitch),
      FIELD(d.vBelt.PulleyOD), FIELD(d.vBelt.PulleyPitchDiameter), FIELD(d.vBelt.VBeltPulleyWidth),
      FIELD(d.gearBelt.GearBeltPitchDiameter), FIELD(d.gearBelt.GearBeltPitchLineOffset),
      FIELD(d.gearBelt.GearBeltOutsideDiameter), FIELD(d.gearBelt.GearBeltFlangeThickness),
      FIELD(d.gearBelt.GearBeltFlangeOD), FIELD(d.gearBelt.GearBeltFlangeID), FIELD(d.gearBelt.GearBeltPulleyWidth),
      FIELD(d.gearBelt.GearBeltShoulderWidth), FIELD(d.gearBelt.GearBeltToothWidth), FIELD(d.gearBelt.GearBeltPitch),
      FIELD(d.gearBelt.GearBeltHubAllowance),
      FIELD(d.spline.SplineOD), FIELD(d.spline.SplineLengthInt), FIELD(d.spline.SplineLengthExt),
      FIELD(d.spline.SplineModelSpaceWidth), FIELD(d.spline.SplineModelToothThickness),
      FIELD(d.spline.SplineFormDiameterExt), FIELD(d.spline.SplineFormDiameterInt),
      FIELD(d.spline.SplineFilletRadius),
      // The limits a spline of no class keeps as the designer typed them.
      FIELD(d.spline.SplineSpaceWidthEffMin), FIELD(d.spline.SplineSpaceWidthEffMax),
      FIELD(d.spline.SplineSpaceWidthActMin), FIELD(d.spline.SplineSpaceWidthActMax),
      FIELD(d.spline.SplineToothThicknessActMin), FIELD(d.spline.SplineToothThicknessActMax),
      FIELD(d.spline.SplineToothThicknessEffMin), FIELD(d.spline.SplineToothThicknessEffMax),
      FIELD(d.spline.SplineMajorDiaIntMin), FIELD(d.spline.SplineMajorDiaIntMax),
      FIELD(d.spline.SplineMajorDiaExtMin), FIELD(d.spline.SplineMinorDiaIntMin),
      FIELD(d.spline.SplineMinorDiaIntMax), FIELD(d.spline.SplineMinorDiaExtMin),
      FIELD(d.spline.SplineMinorDiaExtMax),
      FIELD(d.mounting.BoreDiameter),
      FIELD(d.mountingSlots.SpurPinionBore), FIELD(d.mountingSlots.SpurGearBore),
      FIELD(d.mountingSlots.BevelPinionBore), FIELD(d.mountingSlots.BevelGearBore),
      FIELD(d.mountingSlots.SprocketBore), FIELD(d.mountingSlots.GearBeltBore),
      FIELD(d.mountingSlots.BeltPulleyBore), FIELD(d.mountingSlots.WormGearBore), FIELD(d.mountingSlots.WormBore),
      FIELD(d.mountingSlots.SplineBore),
  };
  // Pairs and hub sides: elements 1 and 2.
  for (int i = 1; i <= 2; ++i) {
    const std::string at = "[" + std::to_string(i) + "]";
#define PAIR(expr) all.push_back(Length{#expr + at, [i](DesignRecord& d) -> double& { return expr[i]; }})
    PAIR(d.spur.Addendum); PAIR(d.spur.Dedendum); PAIR(d.spur.FilletRadius); PAIR(d.spur.Backlash);
    PAIR(d.spur.AddendumModification); PAIR(d.spur.PitchDiameter); PAIR(d.spur.BaseDiameter);
    PAIR(d.spur.ToothThickness); PAIR(d.spur.NormalToothThickness); PAIR(d.spur.FaceWidth);
    PAIR(d.spur.ToppingAdjustment);
    PAIR(d.bevel.BevelAddendum); PAIR(d.bevel.BevelDedendum); PAIR(d.bevel.BevelAddendumCircle);
    PAIR(d.bevel.BevelDedendumCircle); PAIR(d.bevel.PitchApexToCrown); PAIR(d.bevel.PitchApextoBack);
    PAIR(d.bevel.CrowntoBack); PAIR(d.bevel.BevelWholeDepth); PAIR(d.bevel.BevelFillet);
    PAIR(d.bevel.BevelBacklash); PAIR(d.bevel.BevelToothThickness); PAIR(d.bevel.BevelFaceWidth);
    PAIR(d.bevel.BevelAddendumModification); PAIR(d.bevel.MountingDistance); PAIR(d.bevel.BevelOutsideDiameter);
    PAIR(d.mounting.HubDiameter); PAIR(d.mounting.HubProjection); PAIR(d.mounting.HubFillet);
    PAIR(d.mounting.BevelPinionHubDiameter); PAIR(d.mounting.BevelPinionHubProjection);
    PAIR(d.mounting.BevelPinionHubFillet); PAIR(d.mounting.BevelGearHubDiameter);
    PAIR(d.mounting.BevelGearHubProjection); PAIR(d.mounting.BevelGearHubFillet);
    PAIR(d.mountingSlots.SpurPinionHubDiameter); PAIR(d.mountingSlots.SpurPinionHubProjection);
    PAIR(d.mountingSlots.SpurPinionHubFillet); PAIR(d.mountingSlots.SpurGearHubDiameter);
    PAIR(d.mountingSlots.SpurGearHubProjection); PAIR(d.mountingSlots.SpurGearHubFillet);
    PAIR(d.mountingSlots.SprocketHubDiameter); PAIR(d.mountingSlots.SprocketHubProjection);
    PAIR(d.mountingSlots.SprocketHubFillet); PAIR(d.mountingSlots.GearBeltHubDiameter);
    PAIR(d.mountingSlots.GearBeltHubProjection); PAIR(d.mountingSlots.GearBeltHubFillet);
    PAIR(d.mountingSlots.BeltPulleyHubDiameter); PAIR(d.mountingSlots.BeltPulleyHubProjection);
    PAIR(d.mountingSlots.BeltPulleyHubFillet); PAIR(d.mountingSlots.WormGearHubDiameter);
    PAIR(d.mountingSlots.WormGearHubProjection); PAIR(d.mountingSlots.WormGearHubFillet);
    PAIR(d.mountingSlots.SplineHubDiameter); PAIR(d.mountingSlots.SplineHubProjection);
#undef PAIR
  }
  return all;
}
#undef FIELD

// Every length gets its own value, so that two fields swapped show.
void Fill(DesignRecord& d) {
  double v = 1;
  for (const Length& l : Lengths()) l.at(d) = (v += 0.125);
}

TEST(RescaleDesignLengths, OneInchOfEveryLengthBecomes25Point4Millimetres) {
  DesignRecord inches;
  Fill(inches);
  inches.spur.PressureAngle = 20;
  inches.spur.HelixAngle = 15;
  inches.spur.NumberOfTeeth = {0, 12, 40};
  inches.bevel.BevelPitchAngle = {90, 30, 60};
  inches.spline.SplinePressureAngle = 30;
  inches.spline.SplineMajorDiaExtMax = kSplineNotComputed;
  // The timing belt's tooth space is held in single precision.
  inches.gearBelt.GearBeltGrooveBottomWidth = 0.052f;
  inches.gearBelt.GearBeltGrooveDepth = 0.065f;
  inches.gearBelt.GearBeltBottomRadius = 0.015625f;
  inches.gearBelt.GearBeltTipRadius = 0.025f;
  inches.gearBelt.GearBeltGrooveAngle = 50;

  DesignRecord mm = inches;
  RescaleDesignLengths(mm, kMillimetresPerInch);
  for (const Length& l : Lengths())
    EXPECT_DOUBLE_EQ(l.at(mm), l.at(inches) * kMillimetresPerInch) << l.name;

  EXPECT_EQ(mm.spur.PressureAngle, 20);
  EXPECT_EQ(mm.spur.HelixAngle, 15);
  EXPECT_EQ(mm.spur.NumberOfTeeth, inches.spur.NumberOfTeeth);
  EXPECT_EQ(mm.bevel.BevelPitchAngle, inches.bevel.BevelPitchAngle);
  EXPECT_EQ(mm.spline.SplinePressureAngle, 30);
  EXPECT_FLOAT_EQ(mm.gearBelt.GearBeltGrooveBottomWidth, 0.052f * 25.4f);
  EXPECT_FLOAT_EQ(mm.gearBelt.GearBeltGrooveDepth, 0.065f * 25.4f);
  EXPECT_FLOAT_EQ(mm.gearBelt.GearBeltBottomRadius, 0.015625f * 25.4f);
  EXPECT_FLOAT_EQ(mm.gearBelt.GearBeltTipRadius, 0.025f * 25.4f);
  EXPECT_EQ(mm.gearBelt.GearBeltGrooveAngle, 50) << "an angle is not a length";
  EXPECT_FALSE(SplineComputed(mm.spline.SplineMajorDiaExtMax));
  EXPECT_EQ(mm.spur.Addendum[0], 0) << "element 0 of a pair is not a length";

  // Back again: the full precision of a rescaled value survives the round trip.
  RescaleDesignLengths(mm, 1 / kMillimetresPerInch);
  for (const Length& l : Lengths()) EXPECT_NEAR(l.at(mm), l.at(inches), 1e-12) << l.name;
}

TEST(RescaleDesignLengths, ALengthCarriedPastTheLargestNumberIsAnOverflow) {
  DesignRecord d;
  d.mountingSlots.SplineHubProjection[2] = std::numeric_limits<double>::max() / 10;
  try {
    RescaleDesignLengths(d, 1000);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
}

}  // namespace
}  // namespace rovindel
