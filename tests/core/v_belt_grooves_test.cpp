#include "core/v_belt_grooves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angle_functions.h"
#include "core/units.h"

namespace rovindel {
namespace {

constexpr double kTableTolerance = 1e-6;

// The groove of a section at a pitch diameter, inches and degrees. The
// sheave tables quoted in the comments give the same figures for the
// classical sections (RMA IP-20: groove angle by pitch diameter, top width
// bg, depth d, 2a = twice the pitch-line offset) and the narrow ones (RMA
// IP-22: bg and the minimum depth hg, the angle by diameter band).
TEST(VBeltGrooves, GrooveOfEachSectionByItsPitchDiameterBand) {
  struct Row {
    const char* section;
    bool deep;
    double pitch;
    double angle, topWidth;
    double depthAtLeast;  // the standard's least depth, or the exact depth
    double offset;
  } rows[] = {
      // Section C across its band edges; a band includes its upper bound.
      {"C Pulley", false, 7.99, 34, 0.879, 0.78, 0.2},
      {"C Pulley", false, 8.0, 36, 0.887, 0.78, 0.2},
      {"C Pulley", false, 12, 36, 0.887, 0.78, 0.2},
      {"C Pulley", false, 12.01, 38, 0.895, 0.78, 0.2},
      // IP-20, A: up to 5.4 in 34 deg bg 0.494, over 38 deg 0.504; d 0.490, 2a 0.25.
      {"A Pulley", false, 5.4, 34, 0.494, 0.49, 0.125},
      {"A Pulley", false, 6, 38, 0.504, 0.49, 0.125},
      // IP-20, B: over 7.0 in 38 deg bg 0.650; d 0.580, 2a 0.35.
      {"B Pulley", false, 8, 38, 0.650, 0.58, 0.175},
      // IP-20, D: 13.0 to 17.0 in 36 deg bg 1.271; d 1.050, 2a 0.60.
      {"D Pulley", false, 13.5, 36, 1.271, 1.05, 0.3},
      // IP-20, E: over 24 in 38 deg bg 1.542; d 1.300, 2a 0.80.
      {"E Pulley", false, 30, 38, 1.542, 1.3, 0.4},
      // IP-20 deep grooves, A over 5.4 in 38 deg bg 0.611, d 0.645, 2a 0.56;
      // C 8.0 to 12.0 in 36 deg bg 1.085, d 1.085, 2a 1.01.
      {"A Pulley", true, 6, 38, 0.611, 0.645, 0.28},
      {"C Pulley", true, 10, 36, 1.085, 1.085, 0.505},
      // The combination groove on both sides of its gap.
      {"A-B Combo Pulley", false, 6.8, 34, 0.612, 0.625, 0.175},
      {"A-B Combo Pulley", false, 7.01, 38, 0.625, 0.625, 0.175},
      // IP-22, 3V: up to 3.49 in 36 deg, to 6.0 38, to 12.0 40, over 42;
      // bg 0.350, hg at least 0.340.
      {"3V Pulley", false, 3, 36, 0.350, 0.340, 0.025},
      {"3V Pulley", false, 10, 40, 0.350, 0.340, 0.025},
      // IP-22, 5V: 10.0 to 16.0 in 40 deg; bg 0.600, hg at least 0.590.
      {"5V Pulley", false, 12, 40, 0.600, 0.590, 0.05},
      // IP-22, 8V: 16.0 to 22.4 in 40 deg, over 42; bg 1.000, hg at least 0.990.
      {"8V Pulley", false, 20, 40, 1.000, 0.990, 0.1},
      {"8V Pulley", false, 25, 42, 1.000, 0.990, 0.1},
  };
  for (const Row& r : rows) {
    const auto g = FindVBeltGroove(r.section, r.deep, r.pitch);
    ASSERT_TRUE(g) << r.section << " " << r.pitch;
    EXPECT_EQ(g->angle, r.angle) << r.section << " " << r.pitch;
    EXPECT_NEAR(g->topWidth, r.topWidth, kTableTolerance) << r.section << " " << r.pitch;
    EXPECT_GE(g->depth, r.depthAtLeast - kTableTolerance) << r.section << " " << r.pitch;
    EXPECT_NEAR(g->pitchLineOffset, r.offset, kTableTolerance) << r.section << " " << r.pitch;
  }
  // The narrow grooves are as deep as they are wide at the top.
  for (const char* narrow : {"3V Pulley", "5V Pulley", "8V Pulley"}) {
    const auto g = FindVBeltGroove(narrow, false, 20);
    ASSERT_TRUE(g) << narrow;
    EXPECT_EQ(g->depth, g->topWidth) << narrow;
  }
}

TEST(VBeltGrooves, CombinationsWithoutARowHaveNoGroove) {
  const struct {
    const char* section;
    bool deep;
    double pitch;
  } none[] = {
      {"A-B Combo Pulley", false, 6.9}, {"A-B Combo Pulley", false, 7.0}, {"A-B Combo Pulley", true, 5},
      {"3V Pulley", true, 5},           {"5V Pulley", true, 12},          {"8V Pulley", true, 20},
      {"A Pulley", false, 0},           {"Z Pulley", false, 5},           {"J Poly-V Pulley", false, 5},
  };
  for (const auto& c : none) EXPECT_FALSE(FindVBeltGroove(c.section, c.deep, c.pitch)) << c.section << " " << c.pitch;
}

// Rib pitch of ISO 9982 (and RMA IP-26): PJ 2.34 mm, PL 4.70 mm, PM 9.40 mm.
// A rib groove of 40 degrees is shallower than the sharp V of its pitch.
TEST(VBeltGrooves, PolyVRibsHaveTheStandardPitchAndLand) {
  const struct {
    const char* section;
    double pitchMm;
    int grooves;
    double land;
  } rows[] = {
      {"J Poly-V Pulley", 2.34, 6, 0.07874 - 0.092126 / 2},
      {"L Poly-V Pulley", 4.70, 6, 0.15748 - 0.185039 / 2},
      {"L Poly-V Pulley", 4.70, 20, 0.25},
      {"M Poly-V Pulley", 9.40, 6, 0.3125},
      {"M Poly-V Pulley", 9.40, 20, 0.25},
      {"M Poly-V Pulley", 9.40, 8, 0.23622 - 0.37007874 / 2},
  };
  for (const auto& r : rows) {
    const auto ribs = FindPolyVRibs(r.section, r.grooves);
    ASSERT_TRUE(ribs) << r.section;
    EXPECT_NEAR(ribs->ribPitch * kMillimetresPerInch, r.pitchMm, 0.01) << r.section;
    EXPECT_LT(ribs->depth, ribs->ribPitch / 2 / std::tan(20 * kRadiansPerDegree)) << r.section;
    EXPECT_NEAR(ribs->land, r.land, kTableTolerance) << r.section << " " << r.grooves;
  }
  EXPECT_FALSE(FindPolyVRibs("K Poly-V Pulley", 6));
}

// The record in millimetres: a C pulley of 254 mm (10 in) takes the 36
// degree band, lengths scaled once. A combination without a row keeps the
// record as it was, not scaled a second time.
TEST(VBeltGrooves, RecordIsScaledOnceAndKeptWhereNoRowExists) {
  VBeltGroove g;
  ASSERT_TRUE(LoadGrooveValues(g, "C Pulley", false, 254, kMillimetresPerInch, 1));
  EXPECT_EQ(g.GrooveAngle, 36);
  EXPECT_NEAR(g.GrooveTopWidth, 0.887 * kMillimetresPerInch, 1e-4);
  EXPECT_NEAR(g.VBeltPitchLineOffset, 5.08, 1e-5);
  EXPECT_NEAR(g.GrooveSpacing, kMillimetresPerInch, 1e-5);
  // Bottom width of the trapezoid: top less twice the depth times tan(18 deg).
  EXPECT_NEAR(g.GrooveBottomWidth, (0.887 - 2 * 0.78 * 0.3249197) * kMillimetresPerInch, 1e-4);

  const VBeltGroove before = g;
  EXPECT_FALSE(LoadGrooveValues(g, "A-B Combo Pulley", false, 6.9 * kMillimetresPerInch, kMillimetresPerInch, 1));
  EXPECT_FALSE(LoadGrooveValues(g, "3V Pulley", true, 127, kMillimetresPerInch, 1));
  EXPECT_EQ(g.GrooveTopWidth, before.GrooveTopWidth);
  EXPECT_EQ(g.GrooveDepth, before.GrooveDepth);
  EXPECT_EQ(g.VBeltPitchLineOffset, before.VBeltPitchLineOffset);
  EXPECT_EQ(g.GrooveEdgeDistance, before.GrooveEdgeDistance);

  // A Poly-V section leaves the angle and spacing it does not use.
  ASSERT_TRUE(LoadGrooveValues(g, "J Poly-V Pulley", false, 127, kMillimetresPerInch, 6));
  EXPECT_EQ(g.GrooveAngle, 36);
  EXPECT_NEAR(g.GrooveSpacing, kMillimetresPerInch, 1e-5);
  EXPECT_EQ(g.VBeltPitchLineOffset, 0);
  EXPECT_NEAR(g.GrooveEdgeDistance, 2.34, 0.01);
}

// Widths: one groove is twice the edge distance; a 3-groove 3V pulley
// 2 x 0.344 + 2 x 0.407 in; a 6-rib J pulley six rib pitches and two lands.
TEST(VBeltGrooves, PulleyWidthFollowsTheGrooveCount) {
  VBeltGroove g;
  ASSERT_TRUE(LoadGrooveValues(g, "B Pulley", false, 5, 1, 1));
  EXPECT_NEAR(VBeltWidthOf(g, 1), 2 * 0.575, 1e-6);
  ASSERT_TRUE(LoadGrooveValues(g, "3V Pulley", false, 5, 1, 3));
  EXPECT_NEAR(VBeltWidthOf(g, 3), 2 * 0.344 + 2 * 0.407, 1e-6);
  ASSERT_TRUE(LoadGrooveValues(g, "J Poly-V Pulley", false, 5, 1, 6));
  const double land = 0.07874 - 0.092126 / 2;
  EXPECT_NEAR(PolyVWidthOf(g, 6), 2 * (3 * 0.092126 + land), 1e-6);
}

}  // namespace
}  // namespace rovindel
