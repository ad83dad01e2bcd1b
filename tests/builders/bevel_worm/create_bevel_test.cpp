// Create on the bevel page, clicked in the main window with the bevel
// builder plugged in, in inches. Each configuration is built once and its
// solid measured against the cone geometry of the design: the crown on the
// outside diameter, the back face at the mounting distance, the teeth across
// the heel, the tooth space shrinking to the apex.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "bevel_bench.h"
#include "core/bevel_blank.h"
#include "platform/cad/document.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/every_copy_cut.h"
#include "support/teeth_on_loop.h"

namespace rovindel {
namespace {

using testing::BevelBench;
using testing::kInch;
constexpr double kDegree = std::numbers::pi / 180;

struct Config {
  const char* name;
  int pinion, gear;
  bool gearActive;
  double shaftAngle;
  double pitchAngle;  // of the member built
  bool web;
};


// The angle a tooth space spans on the circle of `radius` about the z axis,
// about its middle `centre`: from the outline's crossings of the circle
// nearest on either side.
double SpaceAngle(const cad::PlanarSection& section, double radius, double centre) {
  double before = -std::numbers::pi, after = std::numbers::pi;
  for (const cad::SectionLoop& loop : section.loops)
    for (size_t i = 0; i < loop.points.size(); ++i) {
      const cad::Vec3& a = loop.points[i];
      const cad::Vec3& b = loop.points[(i + 1) % loop.points.size()];
      const double ra = std::hypot(a.x, a.y), rb = std::hypot(b.x, b.y);
      if ((ra > radius) == (rb > radius)) continue;
      const double t = (radius - ra) / (rb - ra);
      const double angle = std::atan2(a.y + t * (b.y - a.y), a.x + t * (b.x - a.x));
      const double off = std::remainder(angle - centre, 2 * std::numbers::pi);
      if (off < 0) before = std::max(before, off);
      else after = std::min(after, off);
    }
  return after - before;
}

class CreateOnTheBevelPage : public ::testing::TestWithParam<Config> {
};

TEST_P(CreateOnTheBevelPage, BuildsTheMemberOnItsCones) {
  const Config& c = GetParam();
  BevelBench b(c.pinion, c.gear, c.gearActive, c.shaftAngle);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  EXPECT_EQ(b.t->main.lblWorking.Caption(), "Finished....");
  EXPECT_TRUE(cad::CheckDocument(*b.part).empty());
  const cad::SolidCheck check = cad::CheckSolid(*b.part);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_TRUE(check.closed);

  const BevelDesign& d = b.bevel();
  const int m = d.BevelMemberIndex;
  ASSERT_EQ(d.BevelNumberOfTeeth[1], c.pinion);
  ASSERT_EQ(d.BevelNumberOfTeeth[2], c.gear);
  ASSERT_EQ(m, c.gearActive ? 2 : 1);
  ASSERT_NEAR(d.BevelPitchAngle[m], c.pitchAngle, 1e-3);
  EXPECT_EQ(d.BevelBaseStyle, c.web ? kWebBevelBlank : kSolidBevelBlank);
  const double delta = d.BevelPitchAngle[m] * kDegree;
  const double D = d.BevelPitchDiameter[m], a = d.BevelAddendum[m];
  const int N = d.BevelNumberOfTeeth[m];
  // The part's axis is z, the apex at the origin, the back face at the
  // mounting distance below it.
  EXPECT_NEAR(check.boxMin.z, -d.MountingDistance[m] * kInch, 1e-7);
  EXPECT_LT(check.boxMax.z, 0);
  // The crown on the outside diameter: the largest radius of an axial
  // section through a tooth's middle (half a pitch from a space's middle,
  // which lies towards +y).
  const double toothAngle = std::numbers::pi / 2 + std::numbers::pi / N;
  const cad::Vec3 radial{std::cos(toothAngle), std::sin(toothAngle), 0};
  const cad::Frame axial{{0, 0, 0}, {0, 0, 1}, radial, {-radial.y, radial.x, 0}};
  const cad::PlanarSection section = cad::SectionOfSolid(*b.part, axial, cad::Line3{});
  double crown = 0;
  for (const cad::SectionLoop& loop : section.loops)
    for (const cad::Vec3& q : loop.points) crown = std::max(crown, std::hypot(q.x, q.y));
  EXPECT_NEAR(2 * crown, (D + 2 * a * std::cos(delta)) * kInch, 1e-6);

  // Across the axis just inside the heel: every tooth space crosses the
  // pitch cone there.
  const double A = D / 2 / std::sin(delta);
  const double in = 0.05 * d.BevelFaceWidth[m];
  const double z = -(A - in) * std::cos(delta) * kInch;
  const cad::PlanarSection heel = cad::SectionOfSolid(*b.part, cad::Frame{{0, 0, z}}, cad::Line3{});
  const double pitchRadius = (A - in) * std::sin(delta) * kInch;
  int crossings = 0;
  for (const cad::SectionLoop& loop : heel.loops) crossings += testing::CrossingsOfCircle(loop, pitchRadius);
  EXPECT_EQ(crossings, 2 * N);

  // The space is a cone from the apex: across the axis it spans the same
  // angle on the pitch cone at the heel and at the toe, so its width shrinks
  // in the ratio of the cone distances, (A - F) / A between the face's ends;
  // and the next space is the same, a pitch further round.
  const double F = d.BevelFaceWidth[m];
  const double zToe = -(A - F + in) * std::cos(delta) * kInch;
  const cad::PlanarSection toe = cad::SectionOfSolid(*b.part, cad::Frame{{0, 0, zToe}}, cad::Line3{});
  const double toeRadius = (A - F + in) * std::sin(delta) * kInch;
  const double space = SpaceAngle(heel, pitchRadius, std::numbers::pi / 2);
  EXPECT_GT(space, 0.2 * std::numbers::pi / N);
  EXPECT_LT(space, 1.5 * std::numbers::pi / N);
  EXPECT_NEAR(SpaceAngle(toe, toeRadius, std::numbers::pi / 2), space, 2e-3 * space);
  EXPECT_NEAR(SpaceAngle(heel, pitchRadius, std::numbers::pi / 2 + 2 * std::numbers::pi / N), space, 2e-3 * space);
  // On the back cone's development the space is p - t wide at the pitch
  // circle; across the axis the same arc, seen on the pitch cone's circle.
  const double arc = (d.BevelCircularPitch - d.BevelToothThickness[m]) * (A - in) / A;
  EXPECT_NEAR(space * (A - in) * std::sin(delta), arc, 0.03 * arc);
  // The spaces reach down to the root cone: the outline's least radius about
  // a space's middle, whatever of the blank lies further in. The root line
  // of the space's sketch is placed by the fillet, so it lies within a few
  // hundredths of the dedendum of the root circle.
  const double rootRadius = (A - in) * std::cos(delta) * std::tan(d.BevelRootAngle[m] * kDegree) * kInch;
  double least = 1e9;
  for (const cad::SectionLoop& loop : heel.loops) {
    double outer = 0;
    for (const cad::Vec3& q : loop.points) outer = std::max(outer, std::hypot(q.x, q.y));
    if (outer < pitchRadius) continue;  // the rim's inside, in front of a web
    for (const cad::Vec3& q : loop.points) {
      const double off = std::remainder(std::atan2(q.y, q.x) - std::numbers::pi / 2, 2 * std::numbers::pi / N);
      if (std::abs(off) < 0.1 * std::numbers::pi / N) least = std::min(least, std::hypot(q.x, q.y));
    }
  }
  EXPECT_NEAR(least, rootRadius, 0.06 * d.BevelDedendum[m] * kInch);
}

// The tooth spaces are one sector turned into every place: the same solid
// as every copy cut from the blank.
TEST_P(CreateOnTheBevelPage, TheSolidIsTheOneEveryCopyCutMakes) {
  const Config& c = GetParam();
  BevelBench b(c.pinion, c.gear, c.gearActive, c.shaftAngle);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  // Only the sections across the axis: a straight tooth runs along its
  // cone's generator, which lies in a plane through the axis, so such a
  // plane meets the flanks almost along them and its section of the lofted
  // faces moves by parts in a thousand with the slightest change of a face.
  // A section across is made of approximated curves.
  const std::vector<cad::Frame> planes = testing::PlanesThroughTheTeeth(*b.part);
  testing::ExpectSameAsEveryCopyCut(*b.part, {planes[0], planes[1], planes[2]}, 3e-3);
}

// Pitch angles: atan(15/17) at a right angle; half the shaft angle for
// equal counts.
const Config kConfigs[] = {
    {"PinionSolid", 15, 17, false, 90, 41.4237, false},
    {"GearWebOnShaftsAt100", 16, 16, true, 100, 50, true},
    {"GearAt45Solid", 16, 16, true, 90, 45, false},
};

std::string PrintName(const ::testing::TestParamInfo<Config>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Bevel, CreateOnTheBevelPage, ::testing::ValuesIn(kConfigs), PrintName);

}  // namespace
}  // namespace rovindel
