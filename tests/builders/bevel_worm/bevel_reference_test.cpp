// Straight bevel members built on the bevel page and measured on their
// solids against values worked by hand from the bevel formulas of the gear
// design literature, never from this program's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "bevel_bench.h"
#include "core/bevel_blank.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/cad/solid.h"
#include "support/involute_reference.h"

namespace rovindel {
namespace {

using testing::BevelBench;
using testing::kInch;
constexpr double kDegree = std::numbers::pi / 180;

// One member of a pair at 5 diametral pitch, 20 degrees, inches, with:
//   pitch cones        tan g1 = sin S / (N2/N1 + cos S), g2 = S - g1
//   cone distance      A = D2 / (2 sin g2), D = N / P
//   addenda            the straight bevel system: gear a2 = 0.54/P + 0.46/(P m^2),
//                      pinion a1 = 2/P - a2, whole depth h = 2.188/P + 0.002,
//                      dedendum b = h - a
//   face angles        uniform clearance: g + atan(b_mate / A)
//   root angles        g - atan(b / A)
//   outside diameter   D + 2 a cos g
//   apex to crown      D / (2 tan g) - a sin g
// (the straight bevel proportions and cone relations the gear handbooks
// tabulate; each row was worked through them by hand). The tooth ratio m in the addenda is N2/N1 at every shaft angle, as this
// program takes it; the literature uses the ratio of the equivalent spur
// gears at other shaft angles, so the 60 degree row follows this program's
// standard there.
struct Row {
  const char* name;
  double shaft;
  int n1, n2;
  int member;  // the member built: 1 pinion, 2 gear
  double pitch1, pitch2, cone, add1, add2, ded1, ded2, face1, face2, root1, root2, od1, od2, crown1, crown2;
};

const Row kRows[] = {
    // Worked by hand at a right angle.
    {"RightAngle15x17Pinion", 90, 15, 17, 1, 41.42367, 48.57633, 2.267157, 0.220374, 0.179626, 0.219226, 0.259974,
     47.96517, 54.09947, 35.90053, 42.03483, 3.330489, 3.637689, 1.554196, 1.365309},
    // Worked by hand at 60 degrees.
    {"Shafts60_15x17Pinion", 60, 15, 17, 1, 27.93341, 32.06659, 3.202083, 0.220374, 0.179626, 0.219226, 0.259974,
     32.57502, 35.98315, 24.01685, 27.42498, 3.389397, 3.704442, 2.725783, 2.618182},
    // Worked by hand at 100 degrees: equal counts share the shaft angle and
    // the addenda (m = 1); the gear past 45 degrees takes the web blank.
    {"Shafts100_16x16Gear", 100, 16, 16, 2, 50, 50, 2.088652, 0.2, 0.2, 0.2396, 0.2396, 56.54409, 56.54409, 43.45591,
     43.45591, 3.457115, 3.457115, 1.189351, 1.189351},
};

// An axial half-section of the solid through the axis towards `angle`:
// (s, r) with s the distance below the apex along the axis and r the
// distance from it, in inches.
struct HalfSection {
  static constexpr double kOnAxis = 1e-9;
  struct Edge {
    double s0, r0, s1, r1;
  };
  std::vector<Edge> edges;

  HalfSection(const cad::Document& part, double angle) {
    const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
    const cad::Frame frame{{0, 0, 0}, {0, 0, 1}, radial, {-radial.y, radial.x, 0}};
    for (const cad::SectionLoop& loop : cad::SectionOfSolid(part, frame, cad::Line3{}).loops)
      for (size_t i = 0; i < loop.points.size(); ++i) {
        const cad::Vec3& a = loop.points[i];
        const cad::Vec3& b = loop.points[(i + 1) % loop.points.size()];
        const double ra = (a.x * radial.x + a.y * radial.y) / kInch, rb = (b.x * radial.x + b.y * radial.y) / kInch;
        // The axis itself belongs to this half: a blank without a bore
        // reaches it.
        if (ra > -kOnAxis && rb > -kOnAxis) edges.push_back({-a.z / kInch, ra, -b.z / kInch, rb});
      }
  }
  // The outline's farthest radius where it crosses the level s.
  double OuterRadiusAt(double s) const {
    double r = -1;
    for (const Edge& e : edges)
      if ((e.s0 - s) * (e.s1 - s) < 0) r = std::max(r, e.r0 + (s - e.s0) / (e.s1 - e.s0) * (e.r1 - e.r0));
    return r;
  }
  // The outline's point farthest from the apex where it crosses radius r.
  double FarthestLevelAt(double r) const {
    double s = -1;
    for (const Edge& e : edges)
      if ((e.r0 - r) * (e.r1 - r) < 0) s = std::max(s, e.s0 + (r - e.r0) / (e.r1 - e.r0) * (e.s1 - e.s0));
    return s;
  }
  // How far the outline passes from a point (s, r).
  double DistanceTo(SectionPoint p) const {
    double least = 1e9;
    for (const Edge& e : edges) {
      const double ds = e.s1 - e.s0, dr = e.r1 - e.r0, length2 = ds * ds + dr * dr;
      const double t = length2 > 0 ? std::clamp(((p.x - e.s0) * ds + (p.y - e.r0) * dr) / length2, 0.0, 1.0) : 0;
      least = std::min(least, std::hypot(e.s0 + t * ds - p.x, e.r0 + t * dr - p.y));
    }
    return least;
  }
  // Where the pitch cone, at `delta` to the axis, runs inside the outline:
  // the largest and the least distance from the apex along it at which it
  // crosses the outline.
  std::pair<double, double> PitchConeSpan(double delta) const {
    double most = -1, least = 1e9;
    const double c = std::cos(delta), sn = std::sin(delta);
    for (const Edge& e : edges) {
      // The edge's ends off the cone's line, across it.
      const double d0 = e.r0 * c - e.s0 * sn, d1 = e.r1 * c - e.s1 * sn;
      if (d0 * d1 > 0 || d0 == d1) continue;
      const double t = d0 / (d0 - d1);
      const double along = (e.s0 + t * (e.s1 - e.s0)) * c + (e.r0 + t * (e.r1 - e.r0)) * sn;
      most = std::max(most, along);
      least = std::min(least, along);
    }
    return {most, least};
  }
  // The tip's inner end: how far the outline follows the face line from the
  // crown, at `faceAngle` to the axis, towards the apex.
  SectionPoint InnerTip(SectionPoint crown, double faceAngle) const {
    const auto at = [&](double t) {
      return SectionPoint{crown.x - t * std::cos(faceAngle), crown.y - t * std::sin(faceAngle)};
    };
    double on = 0, off = crown.y;
    for (int step = 0; step < 60; ++step) {
      const double t = (on + off) / 2;
      (DistanceTo(at(t)) < 1e-6 ? on : off) = t;
    }
    return at(on);
  }
  // The outermost point: the crown.
  Edge Crown() const {
    Edge crown{0, 0, 0, 0};
    for (const Edge& e : edges)
      if (e.r0 > crown.r0) crown = e;
    return crown;
  }
};

// The tooth sketch's spline fit points in the development: the
// equivalent spur gear's profile with its centre Dv/2 below the pitch point,
// y reversed in the tooth plane.
std::vector<SectionPoint> FlankPoints(const cad::Document& part, double unitsPerMetre) {
  std::vector<SectionPoint> points;
  const cad::Feature* feature = part.FeatureByName(part.CustomInfo("ToothSketchName"));
  EXPECT_NE(feature, nullptr);
  if (feature == nullptr) return points;
  for (const auto& segment : feature->GetSpecificFeature()->Segments())
    if (segment->Type() == cad::SegmentType::Spline)
      for (const cad::SketchPoint* q : segment->fitPoints)
        points.push_back({q->X() * unitsPerMetre, -q->Y() * unitsPerMetre});
  return points;
}

double Degrees(double radians) { return radians / kDegree; }

class BevelReference : public ::testing::TestWithParam<Row> {};

// Tolerances: the solid is exact, so lengths agree to a hundred-thousandth
// of an inch and the lines' angles to a hundredth of a degree. The root line
// is the space's bottom, which the sketch closes with a straight line where
// the fillet leaves it: it lies within a few hundredths of the dedendum of
// the root cone, so its angle is held to the angle that 5% of the dedendum
// subtends at the cone distance (about 0.3 degrees here).
TEST_P(BevelReference, TheBuiltMemberHasTheHandWorkedCones) {
  const Row& row = GetParam();
  BevelBench b(row.n1, row.n2, row.member == 2, row.shaft);
  const BevelDesign& d = b.bevel();
  const int m = row.member;
  ASSERT_EQ(d.BevelNumberOfTeeth[1], row.n1);
  ASSERT_EQ(d.BevelNumberOfTeeth[2], row.n2);
  ASSERT_EQ(d.BevelMemberIndex, m);
  ASSERT_DOUBLE_EQ(d.BevelDiametralPitch, 5);
  ASSERT_DOUBLE_EQ(d.BevelPressureAngle, 20);

  // The page's design against the hand-worked row.
  const double pitch[] = {0, row.pitch1, row.pitch2}, add[] = {0, row.add1, row.add2},
               ded[] = {0, row.ded1, row.ded2}, face[] = {0, row.face1, row.face2}, root[] = {0, row.root1, row.root2},
               od[] = {0, row.od1, row.od2}, crown[] = {0, row.crown1, row.crown2};
  EXPECT_NEAR(d.ConeDistance, row.cone, 5e-6);
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(d.BevelPitchAngle[k], pitch[k], 5e-5);
    EXPECT_NEAR(d.BevelAddendum[k], add[k], 5e-6);
    EXPECT_NEAR(d.BevelDedendum[k], ded[k], 5e-6);
    EXPECT_NEAR(d.BevelFaceAngle[k], face[k], 5e-5);
    EXPECT_NEAR(d.BevelRootAngle[k], root[k], 5e-5);
    EXPECT_NEAR(d.BevelOutsideDiameter[k], od[k], 5e-6);
    EXPECT_NEAR(d.PitchApexToCrown[k], crown[k], 5e-6);
  }

  b.Click();
  ASSERT_NE(b.part, nullptr);
  const cad::SolidCheck check = cad::CheckSolid(*b.part);
  ASSERT_EQ(check.solids, 1);
  ASSERT_TRUE(check.valid);
  const int N = m == 1 ? row.n1 : row.n2;
  const double delta = pitch[m] * kDegree, F = d.BevelFaceWidth[m], MD = d.MountingDistance[m];
  // A tooth's middle lies half a pitch round from the first space's, which
  // lies towards +y.
  const HalfSection tooth(*b.part, std::numbers::pi / 2 + std::numbers::pi / N);
  const HalfSection space(*b.part, std::numbers::pi / 2);

  // The crown: outside diameter, and its distance to the back face.
  const HalfSection::Edge c = tooth.Crown();
  EXPECT_NEAR(2 * c.r0, od[m], 1e-5);
  EXPECT_NEAR(c.s0, crown[m], 1e-5);
  EXPECT_NEAR(-check.boxMin.z / kInch - c.s0, MD - crown[m], 1e-5) << "crown to back";

  // The tip line of the tooth and the bottom of the space, each between two
  // levels well inside the face: the heights of the points a fifth and
  // seven tenths of the face in from the heel, where the addendum and
  // dedendum have shrunk towards the apex with the cone distance.
  const double A = row.cone;
  auto level = [&](double fraction, double height) {
    const double along = A - fraction * F;
    return along * std::cos(delta) + height * along / A * std::sin(delta);
  };
  auto slope = [](const HalfSection& h, double sa, double sb) {
    return Degrees(std::atan((h.OuterRadiusAt(sa) - h.OuterRadiusAt(sb)) / (sa - sb)));
  };
  EXPECT_NEAR(slope(tooth, level(0.2, -add[m]), level(0.7, -add[m])), face[m], 0.01) << "face angle";
  const double rootTolerance = Degrees(std::atan(0.05 * ded[m] / A));
  EXPECT_NEAR(slope(space, level(0.2, ded[m]), level(0.7, ded[m])), root[m], rootTolerance) << "root angle";

  // The toe is the inner back cone a face width in from the heel along the
  // pitch cone, and the tip runs on the face cone to it: the toe's addendum
  // is the heel's less F tan(face - pitch).
  const double toeAddendum = add[m] - F * std::tan((face[m] - pitch[m]) * kDegree);
  const double toeTipLevel = (A - F) * std::cos(delta) - toeAddendum * std::sin(delta);
  const double toeTipRadius = (A - F) * std::sin(delta) + toeAddendum * std::cos(delta);
  const auto [heel, toe] = tooth.PitchConeSpan(delta);
  EXPECT_NEAR(heel - toe, F, 1e-5) << "face width along the pitch cone";
  EXPECT_NEAR(heel, A, 1e-5) << "heel on the pitch cone";
  const SectionPoint tip = tooth.InnerTip({c.s0, c.r0}, face[m] * kDegree);
  EXPECT_NEAR(c.s0 - tip.x, crown[m] - toeTipLevel, 1e-5) << "axial face width";
  EXPECT_NEAR(2 * tip.y, 2 * toeTipRadius, 1e-5) << "inner outside diameter";

  // The back cone, square to the pitch cone: 90 degrees less the pitch
  // angle from the axis, between the hub surface and the crown.
  const double pitchRadius = od[m] / 2 - add[m] * std::cos(delta);
  const double hubSurface = pitchRadius - (MD - pitchRadius / std::tan(delta)) / std::tan(delta);
  const double r1 = c.r0 - 0.2 * (c.r0 - hubSurface), r2 = c.r0 - 0.6 * (c.r0 - hubSurface);
  const double backAngle = Degrees(std::atan((r1 - r2) / (tooth.FarthestLevelAt(r2) - tooth.FarthestLevelAt(r1))));
  EXPECT_NEAR(backAngle, 90 - pitch[m], 0.01) << "back cone angle";

  // Through a tooth the section is the blank: every corner of its profile,
  // and the web's fillet at the middle of its arc, lies on the outline.
  const BevelBlankProfile blank =
      ComputeBevelBlankProfile(d, m, d.BevelBaseStyle, b.t->design.mounting.BoreDiameter);
  ASSERT_EQ(blank.cornerCount, m == 2 ? 8 : 7);
  for (int i = 1; i <= blank.cornerCount; ++i) EXPECT_LT(tooth.DistanceTo(blank.P[i]), 1e-5) << "P" << i;
  if (blank.cornerCount == 8) {
    const SectionPoint centre = blank.P[9], a = blank.P[5], e = blank.P[6];
    const double ms = a.x + e.x - 2 * centre.x, mr = a.y + e.y - 2 * centre.y, k = d.Web / 2 / std::hypot(ms, mr);
    // The section's chords stray from the arc by their sagitta.
    EXPECT_LT(tooth.DistanceTo({centre.x + ms * k, centre.y + mr * k}), 1e-3 * d.Web) << "fillet";
  }

  // The tooth sketch's flank points, both halves, lie on the involute of the
  // back-cone gear's base circle, Dv cos phi with Dv = D / cos g: a space's
  // half angle less the involute function at each point's radius is the same
  // for all, and puts the space p - t wide on the pitch circle of the
  // development.
  ASSERT_EQ(d.BevelToothCreation, 0);
  const std::vector<SectionPoint> flank = FlankPoints(*b.part, b.t->design.units.UnitsPerMeter);
  ASSERT_GE(flank.size(), 4u);
  const double Dv = d.BevelPitchDiameter[m] / std::cos(delta), rb = Dv * std::cos(testing::Rad(20)) / 2;
  std::vector<double> atPitch;
  for (const SectionPoint& q : flank) {
    const double r = std::hypot(q.x, q.y + Dv / 2);
    ASSERT_GE(r, rb - 1e-7);  // the first point may sit on the base circle
    atPitch.push_back(std::atan2(std::abs(q.x), q.y + Dv / 2) - testing::Inv(std::acos(std::min(1.0, rb / r))) +
                      testing::Inv(testing::Rad(20)));
  }
  // To 1e-8 rad: a few hundred-millionths of an inch at these radii.
  for (double a : atPitch) EXPECT_NEAR(a, atPitch.front(), 1e-8);
  const double spaceWidth = d.BevelCircularPitch - d.BevelToothThickness[m];
  EXPECT_NEAR(atPitch.front() * Dv, spaceWidth, 2e-4);
}

std::string PrintName(const ::testing::TestParamInfo<Row>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(HandWorked, BevelReference, ::testing::ValuesIn(kRows), PrintName);

}  // namespace
}  // namespace rovindel
