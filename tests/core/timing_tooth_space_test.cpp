#include "core/timing_tooth_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/timing_belt_catalogue.h"

namespace rovindel {
namespace {

const UnitSystem kInches{1000 / 25.4, 1, "in", "#0.0000"};

// An XL pulley of the catalogue, its outside diameter as the body builder
// sets it.
GearBeltPulley Xl(int teeth) {
  GearBeltPulley g;
  LoadGearBeltToothValues(g, "0.200in Pitch 'XL'", 1);
  LoadGearBeltPulleyWidths(g, "0.200in Pitch 'XL'", "0.250in Belt Width", 1);
  g.GearBeltNumberOfTeeth = static_cast<int16_t>(teeth);
  g.GearBeltPitchDiameter = teeth * 0.2 / std::numbers::pi;
  g.FlangeType = kDrawFlange;
  return AsBuilt(g);
}

GearBeltPulley Htd(int teeth) {
  GearBeltPulley g;
  LoadGearBeltToothValues(g, "HTD 5mm", 1);
  g.Profile = GearBeltProfile::kCurvilinear;
  g.GearBeltNumberOfTeeth = static_cast<int16_t>(teeth);
  g.GearBeltPitchDiameter = teeth * 5 / 25.4 / std::numbers::pi;
  return AsBuilt(g);
}

double RootOf(const GearBeltPulley& g) {
  std::string refusal;
  return TimingRootRadius(g, kInches, refusal).value_or(0);
}

// The trapezoidal space of the formulas: its flank keeps the groove angle,
// the tip rounding touches the outside circle and the bottom fillet the
// bottom, and the flank is tangent to both roundings.
TEST(TimingToothSpace, TrapezoidTouchesItsCirclesAndKeepsItsAngle) {
  const GearBeltPulley g = Xl(20);
  std::string refusal;
  const auto h = TrapezoidalSpace(g, kInches, refusal);
  ASSERT_TRUE(h) << refusal;
  const double Ro = g.GearBeltOutsideDiameter / 2, rt = g.GearBeltTipRadius, rb = g.GearBeltBottomRadius;
  EXPECT_NEAR(std::hypot(h->tipEnd.x, h->tipEnd.y), Ro, 1e-12);
  EXPECT_NEAR(std::hypot(h->tipCentre.x, h->tipCentre.y), Ro - rt, 1e-12);
  EXPECT_NEAR(h->filletCentre.y - h->Rb, rb, 1e-7);
  EXPECT_NEAR(Ro - h->Rb, g.GearBeltGrooveDepth, 1e-7);
  const double flank = std::atan2(h->tipStart.x - h->filletEnd.x, h->tipStart.y - h->filletEnd.y);
  EXPECT_NEAR(2 * flank * 180 / std::numbers::pi, g.GearBeltGrooveAngle, 1e-4);
  EXPECT_NEAR(std::hypot(h->tipStart.x - h->tipCentre.x, h->tipStart.y - h->tipCentre.y), rt, 1e-9);
  EXPECT_NEAR(std::hypot(h->filletEnd.x - h->filletCentre.x, h->filletEnd.y - h->filletCentre.y), rb, 1e-6);
}

TEST(TimingToothSpace, CurvilinearTipFilletTouchesGrooveAndOutsideCircle) {
  const GearBeltPulley g = Htd(20);
  std::string refusal;
  const auto h = CurvilinearSpace(g, kInches, refusal);
  ASSERT_TRUE(h) << refusal;
  EXPECT_NEAR(std::hypot(h->R1 + h->X, h->Yg), h->Ro - h->X, 1e-12);
  EXPECT_NEAR(std::hypot(h->tipEnd.x, h->tipEnd.y), h->Ro, 1e-12);
  // The groove bottom lies the catalogue's groove depth under the outside.
  EXPECT_NEAR(h->Ro - (h->Yg - h->R1), g.GearBeltGrooveDepth, 1e-6);
}

// Each degenerate design is refused with a message, never drawn crossed.
TEST(TimingToothSpace, RefusesWhatCannotBeDrawn) {
  struct Case {
    const char* name;
    std::function<GearBeltPulley()> make;
    double bore;
    const char* words;  // in the refusal
  };
  for (const Case& c : std::vector<Case>{
           {"tip rounding misses the outside circle",
            [] {
              GearBeltPulley g = Xl(20);
              g.GearBeltGrooveBottomWidth = 3;
              return g;
            },
            0, "never reaches the outside circle"},
           {"space wider than the pitch",
            [] {
              GearBeltPulley g = Xl(10);
              g.GearBeltGrooveBottomWidth = 0.2f;
              return g;
            },
            0, "wider than the circular pitch"},
           {"groove through the axis",
            [] {
              GearBeltPulley g = Xl(20);
              g.GearBeltGrooveDepth = 1;
              return g;
            },
            0, "reaches the axis"},
           {"curvilinear groove centre below the axis",
            [] {
              GearBeltPulley g = Htd(20);
              g.GearBeltPitch = 2;
              return g;
            },
            0, "reaches the axis"},
           {"negative tip fillet",
            [] {
              GearBeltPulley g = Htd(20);
              // A differential as large as the groove's radius.
              g.GearBeltPitchLineOffset = -0.3 * g.GearBeltPitch;
              return AsBuilt(g);
            },
            0, "tip fillet has no radius"},
           {"bore to the root", [] { return Xl(20); }, 2 * RootOf(Xl(20)), "Bore"},
           {"draw flange at the pitch diameter",
            [] {
              GearBeltPulley g = Xl(20);
              g.GearBeltFlangeOD = 0;
              return g;
            },
            0, "Flange OD"},
       }) {
    const std::string refusal = TimingPulleyRefusal(c.make(), c.bore, kInches);
    EXPECT_NE(refusal.find(c.words), std::string::npos) << "case: " << c.name << ": " << refusal;
  }
  EXPECT_EQ(TimingPulleyRefusal(Xl(20), 0.25, kInches), "");
  EXPECT_EQ(TimingPulleyRefusal(Htd(20), 0.25, kInches), "");
}

}  // namespace
}  // namespace rovindel
