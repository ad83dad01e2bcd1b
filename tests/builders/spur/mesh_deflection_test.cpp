// The mesh of a large hobbed gear is drawn as finely as its teeth ask, not
// as coarsely as its size allows: its stated deflection is a small share of
// the tooth thickness, the chords of its flanks and rounds stray from the
// exact involutes and circles by no more than that, and the STL is one
// closed surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spline_point_export.h"
#include "platform/cad/solid.h"
#include "spur_bench.h"
#include "support/closed_mesh.h"

namespace rovindel {
namespace {

constexpr double kPi = std::numbers::pi;

double Involute(double alpha) { return std::tan(alpha) - alpha; }

// How far the middle of the chord a-b strays from the curve its ends lie
// on, when that is a circle about the axis or an involute of the base
// circle of radius rb; nothing for any other chord. A point at radius r and
// angle theta lies on the involute of one flank whose base angle is
// theta - inv(acos(rb / r)), or of the other flank, theta + inv(...); the
// normal to an involute touches the base circle, so a point off it lies rb
// times its base-angle difference away.
std::optional<double> ChordError(const cad::Vec3& a, const cad::Vec3& b, double rb) {
  const cad::Vec3 m = (a + b) * 0.5;
  const double ra = std::hypot(a.x, a.y), rbb = std::hypot(b.x, b.y), rm = std::hypot(m.x, m.y);
  if (std::abs(ra - rbb) < 1e-12) return std::abs(ra - rm);
  if (std::min({ra, rbb, rm}) <= rb) return std::nullopt;
  auto baseAngle = [&](const cad::Vec3& p, double sense) {
    return std::atan2(p.y, p.x) - sense * Involute(std::acos(rb / std::hypot(p.x, p.y)));
  };
  for (const double sense : {1.0, -1.0}) {
    const double at = baseAngle(a, sense);
    if (std::abs(std::remainder(baseAngle(b, sense) - at, 2 * kPi)) < 1e-9)
      return rb * std::abs(std::remainder(baseAngle(m, sense) - at, 2 * kPi));
  }
  return std::nullopt;
}

TEST(LargeHobbedGearMesh, StraysFromTheSolidByASmallShareOfTheToothThickness) {
  testing::SpurBench t;
  t.Module("2.5");
  t.Method(0);
  t.window().chkCreateCircularPattern(0).SetValue(forms::kChecked);
  t.Teeth(300, 18);
  t.spur().FilletRadius[2] = 0;
  t.services().messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  const cad::Document* part = t.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);

  // Module 2.5 mm, 300 teeth, 20 degrees: the tooth is half the circular
  // pitch thick at the pitch circle, and the flanks unroll from the base
  // circle.
  constexpr double module = 0.0025;
  constexpr int teeth = 300;
  const double thickness = kPi * module / 2;
  const double rb = module * teeth / 2 * std::cos(20 * kPi / 180);
  ASSERT_NEAR(t.spur().BaseDiameter[2] / 2000, rb, 1e-9);

  const double deflection = cad::MeshDeflection(*part);
  EXPECT_LE(deflection, thickness / 40) << "a fortieth of the tooth thickness";
  const cad::SolidMesh mesh = cad::MeshSolid(*part, deflection);
  const testing::MeshFaults faults = testing::StlFaults(cad::BinaryStl(mesh, ""));
  EXPECT_TRUE(faults.None()) << "STL: " << faults.degenerate << " degenerate triangles, " << faults.openEdges
                             << " open edges, " << faults.sameWayTwice << " edges used twice one way";

  // The flanks and rounds are extruded along the axis, so their chords on
  // the end faces' outline stray as far as any of their triangles.
  double zMin = 1;
  for (const cad::Vec3& v : mesh.vertices) zMin = std::min(zMin, v.z);
  int flankChords = 0, roundChords = 0;
  double worst = 0;
  for (const std::vector<cad::Vec3>& line : mesh.edges)
    for (size_t k = 1; k < line.size(); ++k) {
      if (std::abs(line[k - 1].z - zMin) > 1e-9 || std::abs(line[k].z - zMin) > 1e-9) continue;
      const std::optional<double> error = ChordError(line[k - 1], line[k], rb);
      if (!error) continue;
      const bool round = std::abs(std::hypot(line[k].x, line[k].y) - std::hypot(line[k - 1].x, line[k - 1].y)) < 1e-12;
      ++(round ? roundChords : flankChords);
      worst = std::max(worst, *error);
    }
  EXPECT_GE(flankChords, 2 * teeth) << "every flank's chords are measured";
  EXPECT_GE(roundChords, teeth);
  EXPECT_LE(worst, deflection);
}

}  // namespace
}  // namespace rovindel
