/*
 * Checks the curve CalcSpiralGuideCurve lays on a cone through a given profile point, from
 * geometry rather than stored coordinates. A shared table of cases is turned into inputs by
 * InputOf, and the tests measure the returned points for cone, spiral angle, length and hand.
 * Separate tests compare SpiralParameter with a slow grid search and try the limits
 * CheckSpiralGuide puts on angle and reach. Angles are given in degrees, and lengths are compared
 * in each case's own unit.
 */
#include "core/spiral_guide_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr double kRight = -1, kLeft = 1;

// apex is the z height of the cone's tip, psi the spiral angle in degrees, and hand takes the
// kRight or kLeft sign. The curve reaches inward by reachFactor times faceWidth, which must stay
// below the cone distance or the calculation throws.
struct Case {
  std::string name;
  double x, y, z, apex;
  double psi;
  int hand;
  double faceWidth, reachFactor, unitsPerInch;
};

SpiralGuideInput InputOf(const Case& c) {
  return {.spiralAngle = c.psi, .x = c.x, .y = c.y, .z = c.z, .apexHeight = c.apex, .hand = c.hand,
          .faceWidth = c.faceWidth, .reachFactor = c.reachFactor, .unitsPerInch = c.unitsPerInch};
}

// Lies between -pi and pi, so differences of two such angles need std::remainder before they are
// compared.
double AngleAbout(const std::array<double, 3>& p) { return std::atan2(p[1], p[0]); }

// Profile points of ordinary gears in inches and millimetres, both hands,
// one with x = -y (on no axis), one with the apex above the origin, and one
// whose development runs across the negative v direction.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"pinion inch right", 0.3, 2.4, 1.1, 0, 35, -1, 0.9, 2, 1},
      {"gear inch left", -1.2, 3.5, 2.0, 0, 35, 1, 0.9, 1.5, 1},
      {"x equals minus y", 30, -30, 55, 0, 25, -1, 12, 2, 25.4},
      {"apex above origin", 10, 40, 60, 15, 50, 1, 10, 1.5, 25.4},
      {"steep spiral mm", -20, -45, 30, 0, 70, -1, 15, 2, 25.4},
      // ln(A)/cot(60) for A about 15.6 mm lies just past 3 pi / 2.
      {"across negative v", 0.4, 0.3, 0.4, 0, 60, 1, 0.12, 2, 1},
  };
  return cases;
}

TEST(SpiralGuideCurve, LiesOnItsConeAndMeetsEveryRadialLineAtTheSpiralAngle) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE("case: " + c.name);
    const SpiralGuideCurve curve = CalcSpiralGuideCurve(InputOf(c));
    ASSERT_TRUE(curve.made);
    EXPECT_EQ(curve.points[0], (std::array<double, 3>{c.x, c.y, c.z}));

    const double slope = std::hypot(c.x, c.y) / (c.z - c.apex);
    const double A = std::sqrt(c.x * c.x + c.y * c.y + (c.z - c.apex) * (c.z - c.apex));
    // Scales a turn about the axis to the angle it takes up in the flat development.
    const double cosDelta = std::hypot(c.x, c.y) / A;
    std::vector<double> s, theta;
    for (const auto& p : curve.points) {
      EXPECT_NEAR(std::hypot(p[0], p[1]) / (p[2] - c.apex), slope, 1e-12);
      s.push_back(std::sqrt(p[0] * p[0] + p[1] * p[1] + (p[2] - c.apex) * (p[2] - c.apex)));
      theta.push_back(AngleAbout(p));
    }
    // In the development (radius s, angle theta cos delta) a logarithmic
    // spiral has ln s linear in the angle, with slope cot psi.
    double firstTurn = 0;
    for (size_t k = 0; k + 1 < s.size(); ++k) {
      // Wrapping to the nearest turn keeps a step across atan2's seam from reading as nearly a
      // full circle.
      const double turn = std::remainder(theta[k + 1] - theta[k], 2 * std::numbers::pi);
      if (k == 0) firstTurn = turn;
      EXPECT_NEAR(turn, firstTurn, 1e-12) << "point " << k + 1 << " does not follow the one before";
      const double radial = std::atan(std::abs(turn * cosDelta / std::log(s[k + 1] / s[k])));
      EXPECT_NEAR(radial * 180 / std::numbers::pi, c.psi, 1e-9);
    }
    // Inward: eight equal steps in t to A - cF, of which seven are drawn.
    const double reach = c.reachFactor * c.faceWidth;
    // The steps are equal in ln s, so the last point stops an eighth short of the full reach. For
    // the first case A is 2.657 and A - reach 0.857, which puts it at about 0.987.
    EXPECT_NEAR(s.back(), std::pow(A, 1.0 / 8) * std::pow(A - reach, 7.0 / 8), 1e-9 * A);
  }
}

TEST(SpiralGuideCurve, CrossesTheNegativeVDirectionWithoutAJump) {
  // Takes the last entry of the table, so new cases must go before it.
  const Case& c = Cases().back();
  const SpiralGuideCurve curve = CalcSpiralGuideCurve(InputOf(c));
  bool before = false, after = false;
  for (const auto& d : curve.development) {
    ASSERT_LT(d[1], 0) << "the case must stay below the u axis";
    // These flags show only that points fall on both sides; the equal turns checked in the first
    // test, which also runs this case, rule out a jump.
    before = before || d[0] < 0;
    after = after || d[0] > 0;
  }
  ASSERT_TRUE(before && after) << "the case must straddle the negative v direction";
}

TEST(SpiralGuideCurve, LeftHandMirrorsRightHandAboutThePointsAxialPlane) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE("case: " + c.name);
    Case right = c, left = c;
    right.hand = static_cast<int>(kRight);
    left.hand = static_cast<int>(kLeft);
    const SpiralGuideCurve r = CalcSpiralGuideCurve(InputOf(right)), l = CalcSpiralGuideCurve(InputOf(left));
    const double around = std::atan2(c.y, c.x);
    for (size_t k = 0; k < r.points.size(); ++k) {
      // The sign is meaningful only while the whole turn from the start stays under pi; the steep
      // case comes to about 2.07 radians.
      const double dr = std::remainder(AngleAbout(r.points[k]) - around, 2 * std::numbers::pi);
      const double dl = std::remainder(AngleAbout(l.points[k]) - around, 2 * std::numbers::pi);
      EXPECT_NEAR(dr, -dl, 1e-12);
      EXPECT_NEAR(r.points[k][2], l.points[k][2], 1e-12);
      if (k > 0) {
        EXPECT_GT(dr, 0) << "a right hand turns positively about the axis going inward";
      }
    }
  }
}

TEST(SpiralGuideCurve, APointOnTheAxisGetsNoCurve) {
  const SpiralGuideCurve curve = CalcSpiralGuideCurve({.spiralAngle = 35, .x = 0, .y = 0, .z = 2, .faceWidth = 0.5});
  EXPECT_FALSE(curve.made);
}

// The parameter search of the layout: decimal grid scans refined tenfold,
// each ending at the last value whose radius does not exceed the target.
double ScannedParameter(double radius, double psi, double last) {
  const double b = 1 / std::tan(psi * std::numbers::pi / 180);
  double step = 0.1, start = 0, result = 0;
  for (;;) {
    double hit = 0;
    for (int i = 0;; ++i) {
      const double t = start + i * step;
      if (std::exp(b * t) > radius) {
        hit = t;
        break;
      }
    }
    result = hit - step;
    step /= 10;
    if (step < last) return result;
    start = result;
  }
}

TEST(SpiralGuideCurve, ClosedFormParameterIsWhereTheGridSearchConverges) {
  for (const double psi : {15.0, 35.0, 45.0, 60.0, 75.0}) {
    for (const double radius : {1.5, 25.0, 300.0}) {
      SCOPED_TRACE("psi " + std::to_string(psi) + " radius " + std::to_string(radius));
      const double closed = SpiralParameter(radius, psi);
      EXPECT_NEAR(std::exp(closed / std::tan(psi * std::numbers::pi / 180)), radius, 1e-9 * radius);
      const double scanned = ScannedParameter(radius, psi, 1e-8);
      // The search stops below the root, so the gap is one-sided and about one last step at most.
      EXPECT_LE(scanned, closed + 1e-12);
      EXPECT_LE(closed - scanned, 1.1e-8);
    }
  }
}

TEST(SpiralGuideCurve, RefusesAnglesOutsideTheOpenQuadrantAndAReachToTheApex) {
  struct Row {
    double psi, coneDistance, reach;
    SpiralGuideFault fault;
  };
  // Both ends of the angle range are refused, and so is a reach equal to the cone distance, which
  // would leave a radius of zero with no logarithm.
  for (const Row& r : {Row{35, 4, 3.9, SpiralGuideFault::None}, Row{0, 4, 1, SpiralGuideFault::SpiralAngle},
                       Row{-5, 4, 1, SpiralGuideFault::SpiralAngle}, Row{90, 4, 1, SpiralGuideFault::SpiralAngle},
                       Row{120, 4, 1, SpiralGuideFault::SpiralAngle}, Row{35, 4, 4, SpiralGuideFault::NoInnerEnd},
                       Row{35, 4, 5, SpiralGuideFault::NoInnerEnd}})
    EXPECT_EQ(CheckSpiralGuide(r.psi, r.coneDistance, r.reach), r.fault) << r.psi << " " << r.reach;
  EXPECT_EQ(SpiralReachFactor(true), 1.5);
  EXPECT_EQ(SpiralReachFactor(false), 2);
  EXPECT_THROW(CalcSpiralGuideCurve({.spiralAngle = 90, .x = 1, .y = 0, .z = 1, .faceWidth = 0.1}), RuntimeError);
  EXPECT_THROW(CalcSpiralGuideCurve({.spiralAngle = 35, .x = 1, .y = 0, .z = 1, .faceWidth = 1}), RuntimeError);
}

}  // namespace
}  // namespace rovindel
