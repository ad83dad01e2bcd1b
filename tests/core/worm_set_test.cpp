#include "core/worm_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/involute_reference.h"

namespace rovindel {
namespace {

using testing::Inv;
using testing::kPiExact;
using testing::Rad;

// A two-start worm of 8 diametral pitch on a 40-tooth gear, inches: axial
// pitch pi/8, lead pi/4, worm pitch diameter 1.5, gear pitch diameter 40/8 = 5,
// centre distance (1.5 + 5)/2 = 3.25, addendum 1/P, dedendum 1.157/P.
WormDesign TwoStart(int hand = 1) {
  WormDesign w;
  w.WormDiametralPitch = 8;
  w.WormPitchDiameter = 1.5;
  w.WormGearNumberOfTeeth = 40;
  w.WormGearPitchDiameter = 5;
  w.WormAddendum = 0.125;
  w.WormDedendum = 0.144625;
  w.WormFilletRadius = 0.03;
  w.WormPressureAngle = 20;
  w.iGearThread = 2;
  w.WormGearLead = kPiExact / 8;
  w.WormLead = kPiExact / 4;
  w.WormLeadAngle = std::atan(w.WormLead / (kPiExact * w.WormPitchDiameter)) * 180 / kPiExact;
  w.iWormDirection = static_cast<int16_t>(hand);
  w.WormCenterDistance = 3.25;
  w.WormGearOD = 5.3;
  w.WormGearFaceWidth = 1;
  w.WormLength = 3;
  w.WormOD = 1.75;
  return w;
}

double Distance(WormPoint a, WormPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(WormThread, TrapezoidIsHalfAnAxialPitchWideAtThePitchLineWithFlanksAtTheProfileAngle) {
  const WormDesign w = TwoStart();
  const WormThreadValues v = WormThread(w);
  EXPECT_NEAR(v.axialPitch, kPiExact / 8, 1e-12);
  EXPECT_NEAR(v.chamfer, 0.0175, 1e-12);
  // The flank angle in the axial section: tan(phi_x) = tan(phi_n) / cos(lambda)
  // is the usual relation; the builder takes phi / cos(lambda) itself, which
  // agrees to first order and equals phi at a lead angle of 0.
  EXPECT_NEAR(v.profileAngle, 20 / std::cos(Rad(w.WormLeadAngle)), 1e-12);
  const double t = std::tan(Rad(v.profileAngle));
  // Straight flanks: the width changes by 2 t per unit of depth, and the
  // space is half the axial pitch wide at the pitch line, centred on the
  // helix start half a pitch beyond the end.
  const double depth = v.corners[0].x - v.corners[3].x;
  EXPECT_NEAR(depth, 2 * w.WormDedendum, 1e-12);
  const double topWidth = v.corners[0].y - v.corners[1].y;
  const double rootWidth = v.corners[3].y - v.corners[2].y;
  EXPECT_NEAR((topWidth - rootWidth) / 2 / depth, t, 1e-12);
  EXPECT_NEAR((topWidth + rootWidth) / 2, v.axialPitch / 2, 1e-12);
  EXPECT_NEAR((v.corners[0].y + v.corners[1].y) / 2, -(w.WormLength / 2 + v.axialPitch / 2), 1e-12);
  EXPECT_FALSE(WormThreadFault(w));

  WormDesign flat = w;
  flat.WormLeadAngle = 0;
  EXPECT_DOUBLE_EQ(WormThread(flat).profileAngle, 20);
}

TEST(WormThread, FlanksThatMeetAboveTheRootAreRefusedNamingBothSides) {
  // A single start of 8 pitch: a quarter pitch is 0.0982; a dedendum of 0.2
  // at 30 degrees gives 0.1155 and crosses the root edge.
  WormDesign w = TwoStart();
  w.iGearThread = 1;
  w.WormLead = kPiExact / 8;
  w.WormLeadAngle = 0;
  w.WormPressureAngle = 30;
  w.WormDedendum = 0.2;
  EXPECT_LT(WormThread(w).rootHalfWidth, 0);
  const auto fault = WormThreadFault(w);
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("0.1155"), std::string::npos) << *fault;
  EXPECT_NE(fault->find("0.0982"), std::string::npos) << *fault;

  for (auto [name, change] : std::initializer_list<std::pair<const char*, void (*)(WormDesign&)>>{
           {"no threads", [](WormDesign& d) { d.iGearThread = 0; }},
           {"no lead", [](WormDesign& d) { d.WormLead = 0; }},
           {"pressure angle 0", [](WormDesign& d) { d.WormPressureAngle = 0; }},
           {"pressure angle 90", [](WormDesign& d) { d.WormPressureAngle = 90; }}}) {
    WormDesign bad = TwoStart();
    change(bad);
    EXPECT_TRUE(WormThreadFault(bad)) << name;
  }
}

TEST(WormGearBlank, ThroatArcMeetsTheOutsideCylinderOrIsLeftOut) {
  const WormDesign w = TwoStart();
  const WormGearBlankValues v = WormGearBlank(w);
  EXPECT_NEAR(v.throatRadius, 0.75 - 0.125, 1e-12);
  EXPECT_NEAR(v.chamfer, 0.0556, 1e-12);
  EXPECT_NEAR(v.hubOffset, 0.5, 1e-12);
  ASSERT_TRUE(v.throatArc);
  // The arc's ends (+-x_c, OD/2) lie on the throat circle about the worm axis.
  EXPECT_NEAR(std::hypot(v.throatReach, w.WormCenterDistance - w.WormGearOD / 2), v.throatRadius, 1e-12);

  WormDesign small = w;
  small.WormGearOD = 2 * (w.WormCenterDistance - v.throatRadius);  // touches only
  EXPECT_FALSE(WormGearBlank(small).throatArc);
  EXPECT_EQ(WormGearBlank(small).throatReach, 0);
  small.WormGearOD -= 0.1;
  EXPECT_FALSE(WormGearBlank(small).throatArc);
}

TEST(WormHelix, WormHelixRunsHalfAPitchBeyondEachEndAndGearHelixIsHalfATurnAboutItsPlane) {
  for (int hand : {1, -1}) {
    const WormDesign w = TwoStart(hand);
    const double p = kPiExact / 8;
    const WormHelixPlacement worm = WormHelix(w);
    EXPECT_NEAR(worm.startOffset, w.WormLength / 2 + p / 2, 1e-12);
    EXPECT_NEAR(worm.startOffset - worm.height, -(w.WormLength / 2 + p / 2), 1e-12);
    EXPECT_NEAR(worm.turns * worm.pitch, worm.height, 1e-12);
    EXPECT_EQ(worm.radius, 0.75);
    EXPECT_EQ(worm.rightHand, hand == 1);

    const WormHelixPlacement gear = WormGearHelix(w);
    EXPECT_NEAR(gear.startOffset, hand * w.WormLead / 4, 1e-12) << "the start side follows the hand";
    EXPECT_NEAR(gear.turns * gear.pitch, gear.height, 1e-12);
    EXPECT_EQ(gear.turns, 0.5);
    EXPECT_EQ(gear.radius, 0.75);
  }
}

// Back from the sketch through the worm axis to gear coordinates.
WormPoint ToGear(const WormDesign& w, WormPoint s) {
  const double q = w.WormLead / 4;
  return {-s.x / w.iWormDirection - q, s.y + (w.WormGearPitchDiameter + w.WormPitchDiameter) / 2};
}

TEST(WormGearTooth, FlankIsOneInvoluteOfTheBaseCircleAndEveryArcEndsOnItsCircle) {
  // Small fillets end below their centre with a root line to the centreline;
  // a large one has its centre past the centreline and must end where its
  // circle meets the centreline.
  for (double fillet : {0.01, 0.03, 0.2}) {
    for (int hand : {1, -1}) {
      WormDesign w = TwoStart(hand);
      w.WormFilletRadius = fillet;
      const auto space = WormGearTooth(w, 15, 1);
      ASSERT_TRUE(space) << fillet;
      const std::string name = "fillet " + std::to_string(fillet) + " hand " + std::to_string(hand);

      // Every flank point lies on one involute of the base circle: its polar
      // angle less inv(acos(rb / r)) is the same for all.
      const double rb = w.WormGearPitchDiameter * std::cos(Rad(w.WormPressureAngle)) / 2;
      double start = 0;
      for (size_t i = 0; i < space->flank.size(); ++i) {
        const WormPoint g = ToGear(w, space->flank[i]);
        const double r = std::hypot(g.x, g.y);
        const double polar = std::atan2(g.x, g.y) + Inv(std::acos(rb / r));
        if (i == 0) start = polar;
        EXPECT_NEAR(polar, start, 1e-9) << name << " point " << i;
      }

      const WormArc& arc = space->fillet;
      EXPECT_NEAR(Distance(arc.centre, arc.start), fillet, 1e-12) << name;
      EXPECT_NEAR(Distance(arc.centre, arc.end), fillet, 1e-12) << name;
      const double centreline = space->centrelineStart.x;
      const WormPoint rootEnd = space->rootLine ? space->rootLine->second : arc.end;
      EXPECT_NEAR(rootEnd.x, centreline, 1e-12) << name << ": the root closes on the centreline";
      if (space->rootLine) {
        EXPECT_EQ(space->rootLine->first.x, arc.end.x) << name;
      }
      EXPECT_EQ(arc.direction, -hand) << name;
    }
  }
}

TEST(WormGearTooth, LeftHandMirrorsRightHandAboutTheWormAxis) {
  const auto right = WormGearTooth(TwoStart(1), 15, 1);
  const auto left = WormGearTooth(TwoStart(-1), 15, 1);
  ASSERT_TRUE(right && left);
  ASSERT_EQ(right->flank.size(), left->flank.size());
  for (size_t i = 0; i < right->flank.size(); ++i) {
    EXPECT_NEAR(right->flank[i].x, -left->flank[i].x, 1e-12);
    EXPECT_NEAR(right->flank[i].y, left->flank[i].y, 1e-12);
  }
  EXPECT_NEAR(right->fillet.end.x, -left->fillet.end.x, 1e-12);
  EXPECT_NEAR(right->closingEnd.x, -left->closingEnd.x, 1e-12);
}

TEST(WormGearTooth, SpaceLiesBetweenTheRootCircleAndTheCuttersTip) {
  const WormDesign w = TwoStart();
  const auto space = WormGearTooth(w, 15, 1);
  ASSERT_TRUE(space);
  const double root = w.WormGearPitchDiameter / 2 - w.WormDedendum;
  const double tip = w.WormGearPitchDiameter / 2 + 1.5 * w.WormAddendum + 0.01;
  for (const WormPoint& s : space->flank) {
    const WormPoint g = ToGear(w, s);
    EXPECT_GE(std::hypot(g.x, g.y), root - 1e-9);
    EXPECT_LE(std::hypot(g.x, g.y), tip + 1e-9);
  }
}

}  // namespace
}  // namespace rovindel
