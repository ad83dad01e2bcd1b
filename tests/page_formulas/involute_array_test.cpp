#include "core/involute_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "page_formulas/involute_array.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// A standard external spur gear in inches: 20 degrees, addendum 1/P,
// dedendum 1.25/P, fillet 0.3/P, the tip continued 0.01 in.
struct Gear {
  int teeth = 28;
  float P = 10;
  double phi = 20;
  double B = 0;
  double h = 0;
  double D() const { return teeth / static_cast<double>(P); }
  double Db() const { return D() * std::cos(phi * kDeg); }
  double a() const { return 1.0 / P; }
  double b() const { return 1.25 / P; }
  double r() const { return 0.3 / P; }
};

bool Fill(ToothGeometryArrays& arrays, const Gear& g, int steps = 15,
          const InvoluteFlankSetting& base = InvoluteFlankSetting{}) {
  InvoluteFlankSetting setting = base;
  setting.steps = steps;
  return FillInvoluteFlank(arrays, setting, g.P, g.D(), g.Db(), g.phi, g.B, g.a(), g.b(), g.r(), g.h, 0.01f);
}

struct Polar {
  double radius;
  double angle;  // from the tooth-space centre line, growing away from it
};

// The sketchers' conversion of a row to a point, then back to polar form.
Polar PointOfRow(const ToothGeometryArrays& arrays, int row, double Db) {
  const double L = arrays.InvolutePoints[row][1];
  const double theta = arrays.InvolutePoints[row][2];
  const double x = L * std::cos(theta) - Db / 2 * std::sin(theta);
  const double y = L * std::sin(theta) + Db / 2 * std::cos(theta);
  return {std::hypot(x, y), std::atan2(-x, y)};
}

double Inv(double alpha) { return std::tan(alpha) - alpha; }

TEST(InvoluteArray, EveryPointLiesOnTheInvoluteOfTheBaseCircle) {
  for (const int teeth : {12, 18, 28, 40, 100}) {
    Gear g;
    g.teeth = teeth;
    g.B = 0.004;
    g.h = 0.002;
    ToothGeometryArrays arrays;
    ASSERT_TRUE(Fill(arrays, g, 35));
    const double rotation = arrays.ToothRotationAngle * kDeg;
    for (int row = 1; row < arrays.ToothPointCount; ++row) {
      const Polar p = PointOfRow(arrays, row, g.Db());
      const double pressureAngle = std::acos(std::min(1.0, g.Db() / 2 / p.radius));
      EXPECT_NEAR(p.angle + rotation, Inv(pressureAngle), 1e-9) << "teeth " << teeth << " row " << row;
    }
    // The flank ends between the outside circle and the circle 0.01 in out.
    const Polar tip = PointOfRow(arrays, arrays.ToothPointCount - 1, g.Db());
    EXPECT_GT(tip.radius, g.D() / 2 + g.a()) << "teeth " << teeth;
    EXPECT_LT(tip.radius, g.D() / 2 + g.a() + 0.005) << "teeth " << teeth;
  }
}

TEST(InvoluteArray, FlankAndMirrorBoundTheSpaceWidenedByBacklashAndThinning) {
  struct Case {
    double B, h;
  };
  for (const Case c : {Case{0, 0}, Case{0.004, 0}, Case{0, 0.003}, Case{0.005, 0.002}}) {
    Gear g;
    g.B = c.B;
    g.h = c.h;
    ToothGeometryArrays arrays;
    ASSERT_TRUE(Fill(arrays, g));
    // On the pitch circle the flank sits inv(phi) - rotation from the centre
    // line; twice that arc is the space width.
    const double halfAngle = Inv(g.phi * kDeg) - arrays.ToothRotationAngle * kDeg;
    const double circularPitch = std::numbers::pi * g.D() / g.teeth;
    EXPECT_NEAR(2 * halfAngle * g.D() / 2, circularPitch / 2 + c.h + c.B / 2, 1e-7)
        << "B " << c.B << " h " << c.h;
  }
}

TEST(InvoluteArray, RowsFollowThePrecisionExceptForFewTeeth) {
  struct Case {
    int16_t precision;
    std::optional<int> teeth;
    int rows;
  };
  const Case cases[] = {{15, 28, 16}, {35, 28, 36}, {8, 28, 9}, {8, 9, 36}, {15, 9, 36}, {8, 10, 9}, {8, {}, 9}};
  for (const Case& c : cases) {
    Gear g;
    if (c.teeth) g.teeth = *c.teeth;
    ToothGeometryArrays arrays;
    ASSERT_TRUE(Fill(arrays, g, InvoluteStepCount(c.precision, c.teeth)));
    EXPECT_EQ(arrays.ToothPointCount, c.rows + 1) << "precision " << c.precision << " teeth " << c.teeth.value_or(0);
  }
}

TEST(InvoluteArray, FlankStartsAtTheBaseCircleUntilTheRootCircleReachesIt) {
  // D - 2 (1.25 - 0.3) / P >= D cos 20 from 32 teeth on.
  for (const int teeth : {18, 31, 32, 60}) {
    Gear g;
    g.teeth = teeth;
    ToothGeometryArrays arrays;
    ASSERT_TRUE(Fill(arrays, g));
    const Polar first = PointOfRow(arrays, 1, g.Db());
    if (teeth < 32) {
      EXPECT_EQ(arrays.RootCircleCase, 1) << teeth;
      EXPECT_NEAR(first.radius, g.Db() / 2, 1e-12) << teeth;
    } else {
      EXPECT_EQ(arrays.RootCircleCase, 2) << teeth;
      EXPECT_GT(first.radius, g.Db() / 2 + 1e-4) << teeth;
      EXPECT_LT(first.radius, g.D() / 2 - g.b() + g.r()) << teeth;
    }
  }
}

TEST(InvoluteArray, InternalMemberEndsOnItsInnerCircleAndFacesTheOtherWay) {
  Gear g;
  g.teeth = 60;
  InvoluteFlankSetting internal;
  internal.internalMember = true;
  internal.startForm = FlankStartForm::InternalOrWorm;
  ToothGeometryArrays arrays;
  // An internal gear's outer extent is its dedendum, its inner its addendum.
  ASSERT_TRUE(FillInvoluteFlank(arrays, internal, g.P, g.D(), g.Db(), g.phi, 0, g.b(), g.a(), g.r(), 0, 0.01f));
  const Polar tip = PointOfRow(arrays, arrays.ToothPointCount - 1, g.Db());
  EXPECT_NEAR(tip.radius, g.D() / 2 + g.b(), 1e-9);
  // Start on the inner circle D/2 - addendum.
  EXPECT_NEAR(PointOfRow(arrays, 1, g.Db()).radius, g.D() / 2 - g.a(), 1e-9);
  EXPECT_NEAR(Inv(g.phi * kDeg) - arrays.ToothRotationAngle * kDeg, -std::numbers::pi / 2 / g.teeth, 1e-9);
}

TEST(InvoluteArray, FailureLeavesNoFlankToDraw) {
  Gear g;
  ToothGeometryArrays arrays;
  ASSERT_TRUE(Fill(arrays, g));

  // The end of an internal flank inside the base circle.
  InvoluteFlankSetting internal;
  internal.internalMember = true;
  ToothGeometryArrays failed = arrays;
  EXPECT_FALSE(FillInvoluteFlank(failed, internal, g.P, g.D(), g.Db(), g.phi, 0, -0.2, g.b(), g.r(), 0, 0.01f));
  EXPECT_EQ(failed.ToothPointCount, 1);
  for (const auto& row : failed.InvolutePoints) EXPECT_TRUE(row[1] == 0 && row[2] == 0);

  // More than 150 rows.
  failed = arrays;
  EXPECT_FALSE(Fill(failed, g, 150));
  EXPECT_EQ(failed.ToothPointCount, 1);
  for (const auto& row : failed.InvolutePoints) EXPECT_TRUE(row[1] == 0 && row[2] == 0);
  ToothGeometryArrays most;
  EXPECT_TRUE(Fill(most, g, 149));
  EXPECT_EQ(most.ToothPointCount, 151);

  // No steps at all.
  failed = arrays;
  EXPECT_FALSE(Fill(failed, g, 0));
  EXPECT_EQ(failed.ToothPointCount, 1);
}

TEST(InvoluteArray, NoBaseCircleChangesNothingAndNoPitchDiameterIsAnError) {
  Gear g;
  ToothGeometryArrays arrays;
  ASSERT_TRUE(Fill(arrays, g));
  ToothGeometryArrays same = arrays;
  EXPECT_TRUE(FillInvoluteFlank(same, {}, g.P, g.D(), 0.0, g.phi, 0, g.a(), g.b(), g.r(), 0, 0.01f));
  EXPECT_EQ(same.InvolutePoints, arrays.InvolutePoints);
  EXPECT_EQ(same.ToothPointCount, arrays.ToothPointCount);

  try {
    FillInvoluteFlank(same, {}, g.P, 0.0, g.Db(), g.phi, 0, g.a(), g.b(), g.r(), 0, 0.01f);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::DivisionByZero);
  }
}

// The routine on the main window: the page, the internal set and the
// member's tooth count decide the flank.
class InvoluteArrayOnPage : public ::testing::Test {
 protected:
  InvoluteArrayOnPage() {
    design().units.UnitsPerInch = 1;
    design().arrays.intInvolutePrecision = 15;
    design().spur.NumberOfTeeth = {0, 18, 28};
    design().bevel.BevelNumberOfTeeth = {0, 14, 28};
  }
  DesignRecord& design() { return program->design; }

  bool Calc(const Gear& g, bool memberFlag) {
    bool ok = false;
    CalcInvoluteArray(*program, g.P, g.D(), g.Db(), g.phi, g.B, g.a(), g.b(), g.r(), g.h, memberFlag, 0.01f, ok);
    return ok;
  }

  testing::TestProgram program;
};

TEST_F(InvoluteArrayOnPage, PrecisionSettingAndTheMembersToothCount) {
  struct Case {
    PartKind kind;
    int16_t precision;
    int16_t gearTeeth;
    bool memberFlag;
    int rows;
  };
  const Case cases[] = {
      {PartKind::kSpurHelical, 15, 28, true, 16},  // Medium on a 28-tooth gear
      {PartKind::kSpurHelical, 8, 9, true, 36},
      {PartKind::kSpurHelical, 8, 9, false, 9},
      {PartKind::kSpurHelical, 35, 28, true, 36},
      {PartKind::kBevel, 8, 9, true, 9},  // a bevel set counts the bevel member's teeth
      {PartKind::kWorm, 8, 9, true, 9},   // a worm has no tooth-count rule
  };
  for (const Case& c : cases) {
    design().active.kind = c.kind;
    design().arrays.intInvolutePrecision = c.precision;
    design().spur.NumberOfTeeth[2] = c.gearTeeth;
    Gear g;
    g.teeth = c.gearTeeth;
    ASSERT_TRUE(Calc(g, c.memberFlag));
    EXPECT_EQ(design().arrays.ToothPointCount, c.rows + 1) << "kind " << static_cast<int>(c.kind) << " teeth " << c.gearTeeth;
  }
  design().active.kind = PartKind::kBevel;
  design().bevel.BevelNumberOfTeeth = {0, 9, 28};
  design().active.blnBevelGearActive = false;
  ASSERT_TRUE(Calc(Gear{}, true));
  EXPECT_EQ(design().arrays.ToothPointCount, 37);
}

TEST_F(InvoluteArrayOnPage, GearOfAnInternalSetFacesTheOtherWayAndTakesBacklashBack) {
  Gear g;
  g.teeth = 60;
  g.B = 0.004;
  design().spur.NumberOfTeeth = {0, 18, 60};
  design().spur.Internal = 1;
  program->main.chkInternal.SetValue(1);
  ASSERT_TRUE(Calc(g, true));
  // On the pitch circle the gear's flank lies a quarter pitch on the far
  // side of the centre line, turned by half the backlash.
  const double c1 = std::atan(g.B / 2 / g.D());
  EXPECT_NEAR(Inv(g.phi * kDeg) - design().arrays.ToothRotationAngle * kDeg, -std::numbers::pi / 2 / 60 - c1, 1e-9);
  EXPECT_NEAR(PointOfRow(design().arrays, 1, g.Db()).radius, g.D() / 2 - g.b(), 1e-9);

  // The pinion of the same set is an external member.
  ASSERT_TRUE(Calc(g, false));
  EXPECT_NEAR(Inv(g.phi * kDeg) - design().arrays.ToothRotationAngle * kDeg, std::numbers::pi / 2 / 60 + c1, 1e-9);
}

TEST_F(InvoluteArrayOnPage, InternalSplineCountsItsOwnTeeth) {
  design().active.kind = PartKind::kSpline;
  design().spline.intSplineInternal = 1;
  design().spline.intSplineTeeth = 9;
  Gear g;
  g.teeth = 9;
  ASSERT_TRUE(Calc(g, false));
  EXPECT_EQ(design().arrays.ToothPointCount, 37);
  EXPECT_NEAR(Inv(g.phi * kDeg) - design().arrays.ToothRotationAngle * kDeg, -std::numbers::pi / 2 / 9, 1e-9);
  EXPECT_NEAR(PointOfRow(design().arrays, design().arrays.ToothPointCount - 1, g.Db()).radius, g.D() / 2 + g.a(), 1e-9);
}

TEST_F(InvoluteArrayOnPage, FailureIsReportedThroughTheFlag) {
  Gear g;
  g.teeth = 28;
  design().arrays.intInvolutePrecision = 200;
  EXPECT_FALSE(Calc(g, true));
  EXPECT_EQ(design().arrays.ToothPointCount, 1);
}

}  // namespace
}  // namespace rovindel
