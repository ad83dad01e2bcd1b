#include "core/bevel_blank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bevel_back_cone.h"
#include "core/bevel_gear_set.h"
#include "core/bevel_section.h"
#include "core/units.h"
#include "support/involute_reference.h"

namespace rovindel {
namespace {

using testing::Inv;
using testing::Rad;

// 16/32 teeth, 8 diametral pitch, 20 degrees, inches, shaft at a right
// angle: the straight bevel system's addenda (0.54/P + 0.46/(P m^2) for the
// gear) and a whole depth of 2.188/P + 0.002.
BevelDesign Pair(double shaftAngle = 90) {
  BevelDesign b;
  b.BevelPitchAngle[0] = shaftAngle;
  b.BevelNumberOfTeeth = {0, 16, 32};
  b.BevelDiametralPitch = 8;
  b.BevelPitchDiameter = {0, 2, 4};
  b.BevelPressureAngle = 20;
  b.BevelAddendum = {0, 0.168125, 0.081875};
  b.BevelDedendum = {0, 0.107375, 0.193625};
  b.BevelFillet = {0, 0.03, 0.03};
  b.BevelCircularPitch = testing::kPiExact / 8;
  b.BevelToothThickness = {0, 0.2157, 0.1770};
  b.BevelFaceWidth = {0, 0.6, 0.6};
  b.CrowntoBack = {0, 0.5, 0.4};
  b.Web = 0.3;
  b.BevelMemberIndex = 1;
  CalcBevelPitchAngles(b, 0, 0);
  return b;
}

// Straight bevel pairs worked by hand from the bevel formulas of the gear
// design literature (pitch cones tan g1 = sin S / (N2/N1 + cos S); cone
// distance D2 / (2 sin g2); the straight bevel system's addenda, gear
// 0.54/P + 0.46/(P m^2) with m the tooth ratio, whole depth 2.188/P + 0.002;
// uniform clearance, so each face angle is the pitch angle plus the mate's
// dedendum angle atan(b/A); outside diameter D + 2a cos g; apex to crown
// D/2 / tan g - a sin g). This program takes m as N2/N1 at every shaft
// angle. 16/32 teeth, 8 diametral pitch, inches.
TEST(BevelPairReference, AgreesWithHandWorkedPairs) {
  struct Row {
    double shaft;
    double pitch1, pitch2, cone, face1, face2, root1, root2, od1, od2, crown1, crown2;
  };
  const Row rows[] = {
      // Worked by hand at a right angle.
      {90, 26.56505, 63.43495, 2.236068, 31.51405, 66.18416, 23.81584, 58.48595, 2.300751, 4.073231, 1.924812,
       0.926769},
      // Worked by hand at 60 degrees.
      {60, 19.10661, 40.89339, 3.055050, 22.73308, 42.90632, 17.09368, 37.26692, 2.317726, 4.123783, 2.831720,
       2.255801},
  };
  for (const Row& r : rows) {
    BevelDesign b = Pair(r.shaft);
    CalcBevelOutsideDiameters(b);
    SCOPED_TRACE(r.shaft);
    EXPECT_NEAR(b.BevelAddendum[2], 0.081875, 1e-12);
    EXPECT_NEAR(b.BevelDedendum[1] + b.BevelAddendum[1], 0.2755, 1e-12);
    EXPECT_NEAR(b.BevelPitchAngle[1], r.pitch1, 5e-6);
    EXPECT_NEAR(b.BevelPitchAngle[2], r.pitch2, 5e-6);
    EXPECT_NEAR(b.ConeDistance, r.cone, 5e-7);
    EXPECT_NEAR(b.BevelFaceAngle[1], r.face1, 5e-6);
    EXPECT_NEAR(b.BevelFaceAngle[2], r.face2, 5e-6);
    EXPECT_NEAR(b.BevelRootAngle[1], r.root1, 5e-6);
    EXPECT_NEAR(b.BevelRootAngle[2], r.root2, 5e-6);
    EXPECT_NEAR(b.BevelOutsideDiameter[1], r.od1, 5e-7);
    EXPECT_NEAR(b.BevelOutsideDiameter[2], r.od2, 5e-7);
    EXPECT_NEAR(b.PitchApexToCrown[1], r.crown1, 5e-7);
    EXPECT_NEAR(b.PitchApexToCrown[2], r.crown2, 5e-7);
    // The blank's crown lies on the outside diameter and the face angle.
    for (int m : {1, 2}) {
      const BevelBlankProfile p = ComputeBevelBlankProfile(b, m, kSolidBevelBlank, 0);
      EXPECT_NEAR(2 * p.P[3].y, m == 1 ? r.od1 : r.od2, 5e-6);
      EXPECT_NEAR(p.P[3].x, m == 1 ? r.crown1 : r.crown2, 5e-6);
    }
  }
}

double Slope(SectionPoint p, SectionPoint q) { return (q.y - p.y) / (q.x - p.x); }
double Length(SectionPoint p, SectionPoint q) { return std::hypot(q.x - p.x, q.y - p.y); }

// The corners of either blank style, checked against the cone geometry they
// stand for rather than against the formulas that place them.
TEST(BevelBlankProfile, CornersLieOnTheConesTheyStandFor) {
  for (const auto& [member, style] : {std::pair{1, kSolidBevelBlank}, {2, kWebBevelBlank}, {2, kSolidBevelBlank}}) {
    const BevelDesign b = Pair();
    const double delta = Rad(b.BevelPitchAngle[member]), D = b.BevelPitchDiameter[member];
    const BevelBlankProfile p = ComputeBevelBlankProfile(b, member, style, 0.5);
    const auto& P = p.P;
    SCOPED_TRACE(::testing::Message() << "member " << member << " style " << style);
    // The heel's pitch point, where the pitch cone meets the back cone.
    const SectionPoint heel{D / 2 / std::tan(delta), D / 2};
    EXPECT_NEAR(std::hypot(heel.x, heel.y), D / 2 / std::sin(delta), 1e-6);  // the cone distance
    EXPECT_NEAR(p.ConeDistance, D / 2 / std::sin(delta), 1e-6);
    // The back cone runs square to the pitch cone through the heel pitch
    // point, out to the crown one addendum away.
    EXPECT_NEAR((P[3].x - P[2].x) * std::cos(delta) + (P[3].y - P[2].y) * std::sin(delta), 0, 1e-6);
    EXPECT_NEAR(Length(heel, P[3]), b.BevelAddendum[member], 1e-6);
    EXPECT_NEAR(Length(P[2], heel) + Length(heel, P[3]), p.BackCone, 1e-6);
    EXPECT_NEAR(P[2].x, b.MountingDistance[member], 1e-6);
    EXPECT_DOUBLE_EQ(p.HubSurface, P[2].y);
    // The tip follows the face cone from the crown to the toe, the inner
    // back cone square to the pitch cone a face width in from the heel.
    EXPECT_NEAR(Slope(P[4], P[3]), std::tan(Rad(b.BevelFaceAngle[member])), 1e-9);
    const double A = p.ConeDistance, F = b.BevelFaceWidth[member];
    const SectionPoint toePitch{(A - F) * std::cos(delta), (A - F) * std::sin(delta)};
    EXPECT_NEAR((P[4].x - toePitch.x) * std::cos(delta) + (P[4].y - toePitch.y) * std::sin(delta), 0, 1e-9);
    EXPECT_EQ(P[1].y, 0.25);
    if (style == kSolidBevelBlank) {
      // The toe cone runs on to two toe dedenda below the pitch cone, then
      // the front face stands square to the axis down to the bore.
      EXPECT_EQ(p.cornerCount, 7);
      EXPECT_NEAR(Slope(P[4], P[5]), Slope(P[2], P[3]), 1e-9);
      EXPECT_NEAR(Length(toePitch, P[5]), 2 * b.BevelDedendum[member] * (A - F) / A, 1e-9);
      EXPECT_EQ(P[6].x, P[5].x);
      EXPECT_EQ(P[6].y, 0.25);
      EXPECT_EQ(P[7].x, P[1].x);
      EXPECT_NEAR(p.BodyWidth, P[1].x - P[5].x, 1e-12);
    } else {
      // The inner cone face is parallel to the back cone; the fillet of
      // half the web's thickness meets it and the web face tangentially.
      EXPECT_EQ(p.cornerCount, 8);
      EXPECT_NEAR(Slope(P[4], P[5]), Slope(P[2], P[3]), 1e-9);
      EXPECT_NEAR(Length(P[9], P[5]), b.Web / 2, 1e-9);
      EXPECT_NEAR(Length(P[9], P[6]), b.Web / 2, 1e-9);
      EXPECT_NEAR((P[5].x - P[9].x) * (P[5].x - P[4].x) + (P[5].y - P[9].y) * (P[5].y - P[4].y), 0, 1e-9);
      EXPECT_NEAR(P[6].x, P[8].x - b.Web, 1e-9);
      EXPECT_NEAR(P[6].y, P[9].y, 1e-12);
      EXPECT_EQ(P[7].x, P[6].x);
      EXPECT_NEAR(p.BodyWidth, b.Web, 1e-12);
    }
  }
}

// The preview draws the blanks the builder makes, and the mounting features
// cut through the body the blank has.
TEST(BevelBlankProfile, TheSectionDrawsTheSameCorners) {
  const BevelDesign b = Pair();
  const BevelSection s = ComputeBevelSection(b, {.pinionBore = 0.5, .gearBore = 0.75});
  const BevelBlankProfile pinion = ComputeBevelBlankProfile(b, 1, kSolidBevelBlank, 0.5);
  const BevelBlankProfile gear = ComputeBevelBlankProfile(b, 2, kWebBevelBlank, 0.75);
  for (int k = 1; k <= kPinionSectionCorners; ++k) {
    EXPECT_NEAR(s.P[k].x, pinion.P[k].x, 1e-12) << k;
    EXPECT_NEAR(s.P[k].y, pinion.P[k].y, 1e-12) << k;
  }
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(s.G[k].x, gear.P[k].y, 1e-12) << k;
    EXPECT_NEAR(s.G[k].y, b.MountingDistance[2] - gear.P[k].x, 1e-6) << k;
  }
  EXPECT_NEAR(BevelBodyWidth(b, 1), pinion.BodyWidth, 1e-12);
  EXPECT_NEAR(BevelBodyWidth(b, 2), b.Web, 1e-12);
}

TEST(BevelBlankProfile, OnlyAGearPastFortyFiveDegreesTakesTheWeb) {
  BevelDesign b = Pair();
  EXPECT_EQ(BevelBlankStyle(b, 1), kSolidBevelBlank);
  EXPECT_EQ(BevelBlankStyle(b, 2), kWebBevelBlank);
  b.BevelPitchAngle[2] = 45;
  EXPECT_EQ(BevelBlankStyle(b, 2), kSolidBevelBlank);
  b.BevelPitchAngle[1] = 60;
  EXPECT_EQ(BevelBlankStyle(b, 1), kSolidBevelBlank);
  // A solid gear's bore runs the whole body, not just a web's thickness.
  const BevelDesign solid = Pair(60);
  ASSERT_LE(solid.BevelPitchAngle[2], 45);
  EXPECT_NEAR(BevelBodyWidth(solid, 2), ComputeBevelBlankProfile(solid, 2, kSolidBevelBlank, 0).BodyWidth, 1e-12);
  EXPECT_GT(BevelBodyWidth(solid, 2), solid.Web);
}

TEST(BevelBuildRefusal, NamesThePitchOrFaceAngleThatCannotBeBuilt) {
  EXPECT_EQ(BevelBuildRefusal(Pair(), 1), "");
  EXPECT_EQ(BevelBuildRefusal(Pair(), 2), "");
  EXPECT_EQ(BevelBuildRefusal(Pair(105), 2), "");
  // 16 and 32 teeth on shafts at 120 degrees put the gear's pitch cone flat.
  EXPECT_EQ(BevelBuildRefusal(Pair(120), 2).rfind("The gear's pitch angle of 90.000 degrees leaves no back cone", 0), 0u);
  struct Case {
    int member;
    double pitchAngle, faceAngle;
    const char* expected;
  };
  const Case cases[] = {
      {2, 90, 92, "The gear's pitch angle of 90.000 degrees"},
      {2, 101.5, 103, "The gear's pitch angle of 101.500 degrees"},
      {1, 0, 3, "The pinion's pitch angle of 0.000 degrees"},
      {2, 88, 90, "The gear's face angle of 90.000 degrees"},
  };
  for (const Case& c : cases) {
    BevelDesign b = Pair();
    b.BevelPitchAngle[c.member] = c.pitchAngle;
    b.BevelFaceAngle[c.member] = c.faceAngle;
    EXPECT_EQ(BevelBuildRefusal(b, c.member).rfind(c.expected, 0), 0u) << BevelBuildRefusal(b, c.member);
  }
}

// A blank refused for a length gives each length with its unit. The
// pinion's crown lies D/2 / tan g - a sin g = 2 - 0.168125 / sqrt 5 =
// 1.9248 in from the apex, so a mounting distance of 1.5 in puts the back
// face ahead of it.
TEST(BevelBuildRefusal, GivesTheLengthsInTheirUnit) {
  BevelDesign b = Pair();
  b.MountingDistance[1] = 1.5;
  EXPECT_EQ(BevelBuildRefusal(b, 1, 0, "in"),
            "The pinion's mounting distance of 1.5000in puts the back face ahead of the crown: it must be greater "
            "than the pitch apex to crown, 1.9248in.");
}

// Every flank point lies on the involute of the back-cone gear's base circle
// (Dv cos phi about (0, -Dv/2)): the polar angle plus the involute function
// of the pressure angle at the point's radius is the same for all of them.
TEST(BevelToothProfile, FlankIsTheInvoluteOfTheBackConeGear) {
  for (int member : {1, 2}) {
    const BevelDesign b = Pair();
    const BevelToothProfile p = ComputeBevelToothProfile(b, member, 8, 15, 1);
    ASSERT_TRUE(p.ok);
    const double Dv = b.BevelPitchDiameter[member] / std::cos(Rad(b.BevelPitchAngle[member]));
    EXPECT_NEAR(p.BackConePitchDiameter, Dv, 1e-9);
    EXPECT_NEAR(p.BackConeBaseDiameter, Dv * std::cos(Rad(20)), 1e-9);
    EXPECT_NEAR(p.BackConeRootDiameter, Dv - 2 * b.BevelDedendum[member], 1e-9);
    const double rb = Dv * std::cos(Rad(20)) / 2;
    ASSERT_EQ(p.ToothPointCount - 1, 16);
    // The polar angle from the space's centre line (the y axis) at the
    // pitch circle, from each point: the same for all of them.
    std::vector<double> atPitch;
    for (int i = 1; i < p.ToothPointCount; ++i) {
      const double x = p.BevelToothPoints[i][1], y = p.BevelToothPoints[i][2] + Dv / 2;
      const double r = std::hypot(x, y);
      ASSERT_GE(r, rb - 1e-9);
      EXPECT_EQ(p.BevelToothPoints[i][3], 0);
      atPitch.push_back(std::atan2(x, y) + Inv(std::acos(std::min(1.0, rb / r))) - Inv(Rad(20)));
    }
    for (double a : atPitch) EXPECT_NEAR(a, atPitch.front(), 1e-9);
    const double crossing = atPitch.front();
    // The space is p - t wide on the back cone's pitch circle.
    const double space = b.BevelCircularPitch - b.BevelToothThickness[member];
    EXPECT_NEAR(std::abs(crossing) * Dv, space, 2e-4) << "member " << member;
    // The flank runs from the base circle or above past the tip.
    const auto& last = p.BevelToothPoints[p.ToothPointCount - 1];
    EXPECT_GT(std::hypot(last[1], last[2] + Dv / 2), Dv / 2 + b.BevelAddendum[member]);
  }
}

TEST(BevelToothProfile, PitchAndStepsFollowThePitchKindAndTheToothCount) {
  BevelDesign b = Pair();
  EXPECT_FLOAT_EQ(BevelEquivalentPitch(b, 1, 8, 1), 8);
  b.BevelPitchOption = 1;
  EXPECT_FLOAT_EQ(BevelEquivalentPitch(b, 2, 99, kMillimetresPerInch), static_cast<float>(32 / (4 / kMillimetresPerInch)));
  b.BevelPitchOption = 3;
  EXPECT_EQ(BevelEquivalentPitch(b, 2, 8, 1), 0);

  b = Pair();
  b.BevelNumberOfTeeth[1] = 9;
  EXPECT_EQ(ComputeBevelToothProfile(b, 1, 8, 8, 1).ToothPointCount - 1, 36);
  EXPECT_EQ(ComputeBevelToothProfile(b, 2, 8, 8, 1).ToothPointCount - 1, 9);
}

}  // namespace
}  // namespace rovindel
