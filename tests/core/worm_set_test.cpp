#include "core/worm_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/worm_gear_generation.h"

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

TEST(WormHelix, WormHelixRunsHalfAPitchBeyondEachEnd) {
  for (int hand : {1, -1}) {
    const WormDesign w = TwoStart(hand);
    const double p = kPiExact / 8;
    const WormHelixPlacement worm = WormHelix(w);
    EXPECT_NEAR(worm.startOffset, w.WormLength / 2 + p / 2, 1e-12);
    EXPECT_NEAR(worm.startOffset - worm.height, -(w.WormLength / 2 + p / 2), 1e-12);
    EXPECT_NEAR(worm.turns * worm.pitch, worm.height, 1e-12);
    EXPECT_EQ(worm.radius, 0.75);
    EXPECT_EQ(worm.rightHand, hand == 1);
  }
}

// The space's polar angle at radius r about the gear's axis, from the line
// of centres towards the worm's axis direction (x): through the flank's
// three points about r, a parabola in the radius; none where the flank does
// not reach r.
std::optional<double> PolarAt(const std::vector<WormPoint>& flank, double r) {
  const auto radius = [&](size_t i) { return std::hypot(flank[i].x, flank[i].y); };
  const auto polar = [&](size_t i) { return std::atan2(flank[i].x, flank[i].y); };
  for (size_t i = 1; i + 1 < flank.size(); ++i) {
    if (std::abs(radius(i) - r) > std::abs(radius(i - 1) - r) || std::abs(radius(i) - r) > std::abs(radius(i + 1) - r))
      continue;
    double value = 0;
    for (size_t a : {i - 1, i, i + 1}) {
      double weight = polar(a);
      for (size_t b : {i - 1, i, i + 1})
        if (b != a) weight *= (r - radius(b)) / (radius(a) - radius(b));
      value += weight;
    }
    return value;
  }
  return std::nullopt;
}

// In the mid-plane the thread's section is a straight-sided rack of the
// thread's axial flank angle, its tooth a quarter pitch plus the set-back
// (0.15 / 8 / 4 in) each side of the pitch line's middle. The rack
// generates involutes of the base circle r cos(phi): each flank's polar
// angle is its angle at the pitch circle plus inv(acos(rb / r)) - inv(phi),
// from the form circle, where the rack's tip (a dedendum below the pitch
// line) leaves the line of action, out to past the gear's outside.
TEST(WormGearSpace, TheMidPlaneFlanksAreInvolutesTheThreadsFlankGenerates) {
  for (int hand : {1, -1}) {
    const WormDesign w = TwoStart(hand);
    const auto sections = WormGearSpaceSections(w, 1);
    ASSERT_TRUE(sections);
    const auto mid = std::find_if(sections->begin(), sections->end(), [](const auto& s) { return s.along == 0; });
    ASSERT_NE(mid, sections->end());
    const double r = 2.5, phi = Rad(WormThread(w).profileAngle), rb = r * std::cos(phi);
    const double halfAtPitch = (kPiExact / 8 / 4 + 0.15 / 8 / 4) / r;
    const double lift = r * std::sin(phi) - w.WormDedendum / std::sin(phi);
    const double form = std::hypot(rb, lift);
    int checked = 0;
    for (int side : {0, 1})
      for (const WormPoint& q : mid->flanks[side]) {
        const double radius = std::hypot(q.x, q.y);
        if (radius < form + 1e-3) continue;
        const double expected = (side == 0 ? -1 : 1) * (halfAtPitch + Inv(std::acos(rb / radius)) - Inv(phi));
        EXPECT_NEAR(std::atan2(q.x, q.y), expected, 1e-6) << "hand " << hand << " radius " << radius;
        ++checked;
      }
    EXPECT_GT(checked, 30);
    // The root: the rack's tip line rolls on the circle a dedendum inside the
    // pitch circle; the top lies past the gear's outside.
    EXPECT_NEAR(std::hypot(mid->flanks[0].front().x, mid->flanks[0].front().y), r - w.WormDedendum, 1e-6);
    EXPECT_GT(std::hypot(mid->flanks[0].back().x, mid->flanks[0].back().y), w.WormGearOD / 2);
  }
}

// Off the mid-plane the thread's section is sheared: turned by atan(z / v)
// about the worm's axis, a point at v from it along the line of centres
// lies that much times the lead over 2 pi along the axis, against a right
// hand's lead. The pitch line rolls on the pitch circle without slipping,
// so there the space is the thread's width at the pitch line, laid round
// the circle from where the thread's flanks cross the pitch line.
TEST(WormGearSpace, EverySectionsSpaceIsTheThreadRolledOntoThePitchCircle) {
  for (int hand : {1, -1}) {
    const WormDesign w = TwoStart(hand);
    const auto sections = WormGearSpaceSections(w, 1);
    ASSERT_TRUE(sections);
    ASSERT_GE(sections->size(), 5u);
    const double r = 2.5, rw = 0.75, tanPhi = std::tan(Rad(WormThread(w).profileAngle));
    EXPECT_NEAR(sections->back().along, -sections->front().along, 1e-12);
    EXPECT_GT(sections->back().along, w.WormGearFaceWidth / 2) << "the cut runs out past the faces";
    int crossing = 0;
    for (const WormGearSpaceSection& s : *sections) {
      // Sections near the faces, where the throat lifts the root past it,
      // do not reach the pitch circle.
      if (!(std::hypot(s.flanks[0].front().x, s.flanks[0].front().y) < r)) continue;
      ++crossing;
      const double rho = std::hypot(rw, s.along);
      const double middle = -hand * w.WormLead / (2 * kPiExact) * std::atan2(s.along, rw);
      const double half = kPiExact / 32 + 0.15 / 32 - (rho - rw) * tanPhi;
      EXPECT_NEAR(PolarAt(s.flanks[0], r).value_or(NAN), (middle - half) / r, 1e-6) << hand << " at " << s.along;
      EXPECT_NEAR(PolarAt(s.flanks[1], r).value_or(NAN), (middle + half) / r, 1e-6) << hand << " at " << s.along;
    }
    EXPECT_GE(crossing, 3);
  }
}

// A left-hand gear is the right hand's mirror across its mid-plane.
TEST(WormGearSpace, TheLeftHandIsTheRightHandsMirrorAcrossTheMidPlane) {
  const auto right = WormGearSpaceSections(TwoStart(1), 1), left = WormGearSpaceSections(TwoStart(-1), 1);
  ASSERT_TRUE(right && left);
  ASSERT_EQ(right->size(), left->size());
  for (size_t i = 0; i < right->size(); ++i) {
    const WormGearSpaceSection &l = (*left)[i], &r = (*right)[right->size() - 1 - i];
    EXPECT_EQ(l.along, -r.along);
    for (int side : {0, 1}) {
      ASSERT_EQ(l.flanks[side].size(), r.flanks[side].size());
      for (size_t j = 0; j < l.flanks[side].size(); ++j) {
        EXPECT_NEAR(l.flanks[side][j].x, r.flanks[side][j].x, 1e-12);
        EXPECT_NEAR(l.flanks[side][j].y, r.flanks[side][j].y, 1e-12);
      }
    }
  }
}

// Past the throat the gear's outside is its outside cylinder, 2.65 in about
// its axis; the thread's tip, 0.75 + 0.144625 in about the worm's, meets it
// sqrt(0.894625^2 - 0.6^2) = 0.6636 in either side of the mid-plane. A face
// wider than that would have no teeth at its ends.
TEST(WormGearSpace, AFaceWiderThanTheThreadReachesIsRefused) {
  WormDesign w = TwoStart();
  w.WormGearFaceWidth = 1.4;
  const std::optional<std::string> fault = WormGearSpaceFault(w, 1);
  ASSERT_TRUE(fault);
  EXPECT_EQ(*fault, "Gear face width 1.4000: the worm's thread reaches the gear only 1.3272 across its face, so it "
                    "would cut no teeth at the faces. Make the face narrower.");
  EXPECT_FALSE(WormGearSpaceSections(w, 1));
  w.WormGearFaceWidth = 1.2;
  EXPECT_FALSE(WormGearSpaceFault(w, 1));
}

}  // namespace
}  // namespace rovindel
