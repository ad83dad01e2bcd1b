/*
 * Checks the points of a tooth flank whose tip is relieved, that is, set back from the true
 * involute. Fill has FillReliefFlank write the arrays, and Rows turns the stored points into
 * radius, set-back and roll angle, which the tests compare with the involute, the expected step
 * sizes and the end circles. Other tests compare backlash with FillInvoluteFlank and look at the
 * arrays after an error. The last one goes through CalcFilletArray, where the design's state
 * decides whether the tip is relieved.
 */
#include "core/pgt_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/involute_array.h"
#include "page_formulas/pgt_array.h"
#include "records/main_window_page.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

constexpr double kDeg = std::numbers::pi / 180;
// Rounded pi for turning a tangent length back into degrees of roll. It is about 2e-13 off the pi
// in kDeg, far below the roll tolerances used here.
constexpr double kLiteralPi = 3.14159265359;

// Involute function tan(x) - x of an angle in degrees, with the result in radians: 20 degrees
// gives about 0.0149.
double InvDegrees(double degrees) { return std::tan(degrees * kDeg) - degrees * kDeg; }

// A PGT-1 pinion of 20 teeth at 10 diametral pitch, in inches.
struct Gear {
  int teeth = 20;
  float P = 10;
  double phi = 20;
  // The cast keeps the division in double, as an int over a float would be worked out in float.
  // The defaults give D = 20/10 = 2, Db = 1.8794 and Do = 2.2.
  double D() const { return teeth / static_cast<double>(P); }
  double Db() const { return D() * std::cos(phi * kDeg); }
  double a() const { return 1.0 / P; }
  double b() const { return 1.25 / P; }
  double r() const { return 0.3 / P; }
  double Do() const { return D() + 2 * a(); }
};

void Fill(ToothGeometryArrays& arrays, const Gear& g, const ReliefFlankSetting& setting = {}, double B = 0) {
  FillReliefFlank(arrays, setting, g.P, g.D(), g.Db(), g.phi, B, g.a(), g.b(), g.r(), 0);
}

struct Row {
  double radius;
  double offInvolute;  // polar angle less the involute's, radians: > 0 is set back
  double rollDegrees;
};

// Rebuilds each point from its tangent length L and angle theta: start on the base circle at
// theta, measured from the y axis towards negative x, then go L along the tangent. Adding the
// tooth rotation and subtracting tan(alpha) - alpha leaves 0 for a point on the true involute.
std::vector<Row> Rows(const ToothGeometryArrays& arrays, double Db) {
  std::vector<Row> rows;
  const double rotation = arrays.ToothRotationAngle * kDeg;
  // Points start at index 1 and ToothPointCount is one past the last of them, so a count of 1
  // means an empty flank.
  for (int i = 1; i < arrays.ToothPointCount; ++i) {
    const double L = arrays.InvolutePoints[i][1];
    const double theta = arrays.InvolutePoints[i][2];
    const double x = L * std::cos(theta) - Db / 2 * std::sin(theta);
    const double y = L * std::sin(theta) + Db / 2 * std::cos(theta);
    const double radius = std::hypot(x, y);
    // On the base circle rounding can lift the ratio just above 1, where acos would return NaN.
    const double alpha = std::acos(std::min(1.0, Db / 2 / radius));
    rows.push_back({radius, std::atan2(-x, y) + rotation - (std::tan(alpha) - alpha),
                    L * 360 / (Db * kLiteralPi)});
  }
  return rows;
}

TEST(PgtArray, TipIsRelievedFromOnePitchUnitInsideTheOutsideCircle) {
  const Gear g;
  ToothGeometryArrays arrays;
  Fill(arrays, g);
  // For this gear (2.2 - 0.1) / 2 = 1.05, halfway between the pitch radius 1 and the outside
  // radius 1.1.
  const double reliefRadius = (g.Do() - 0.1) / 2;
  const std::vector<Row> rows = Rows(arrays, g.Db());
  ASSERT_GT(rows.size(), 10u);

  // Starting from 0 makes the first relieved point show a set-back of its own; after that each
  // must exceed the one before. Points within 1e-9 of the relief radius fall in neither branch and
  // are left to the next test.
  double lastSetBack = 0;
  int relieved = 0;
  for (const Row& row : rows) {
    if (row.radius < reliefRadius - 1e-9) {
      EXPECT_NEAR(row.offInvolute, 0, 1e-9) << "radius " << row.radius;
    } else if (row.radius > reliefRadius + 1e-9) {
      EXPECT_GT(row.offInvolute, lastSetBack) << "radius " << row.radius;
      lastSetBack = row.offInvolute;
      ++relieved;
    }
  }
  // Guards against a flank with hardly any relieved points, for which the loop would prove little.
  EXPECT_GT(relieved, 3);
  // The last point lies past the outside circle, at most 0.01 in out.
  EXPECT_GT(rows.back().radius, g.Do() / 2);
  EXPECT_LT(rows.back().radius, g.Do() / 2 + 0.005);
}

TEST(PgtArray, MiddlePointIsWrittenTwiceWithoutSetBack) {
  const Gear g;
  ToothGeometryArrays arrays;
  Fill(arrays, g);
  const std::vector<Row> rows = Rows(arrays, g.Db());
  int pairs = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    // Two neighbours with equal roll mark the place where the lower run ends and the relieved run
    // begins.
    if (std::fabs(rows[i].rollDegrees - rows[i - 1].rollDegrees) > 1e-9) continue;
    ++pairs;
    EXPECT_NEAR(rows[i].radius, (g.Do() - 0.1) / 2, 1e-12);
    EXPECT_NEAR(rows[i].offInvolute, 0, 1e-9);
    EXPECT_NEAR(rows[i - 1].offInvolute, 0, 1e-12);
  }
  EXPECT_EQ(pairs, 1);
}

TEST(PgtArray, StepsOneDegreeBelowTheReliefAndHalfADegreeAbove) {
  const Gear g;
  ToothGeometryArrays arrays;
  Fill(arrays, g);
  const std::vector<Row> rows = Rows(arrays, g.Db());
  // 20 teeth: the root circle lies inside the base circle.
  EXPECT_EQ(arrays.RootCircleCase, 1);
  EXPECT_NEAR(rows.front().rollDegrees, 0, 1e-12);
  // Ends at the second copy of the doubled point, and counts on that point being present.
  size_t middle = 1;
  while (std::fabs(rows[middle].rollDegrees - rows[middle - 1].rollDegrees) > 1e-9) ++middle;
  for (size_t i = 1; i + 1 < middle; ++i) EXPECT_NEAR(rows[i].rollDegrees - rows[i - 1].rollDegrees, 1.0, 1e-9);
  // The last lower step is clamped onto the relief start.
  const double lastLower = rows[middle - 1].rollDegrees - rows[middle - 2].rollDegrees;
  // The last lower step takes up the remainder. The relief radius 1.05 lies at about 28.56 degrees
  // of roll, so whole degrees run to 27 and the last step is about 1.56.
  EXPECT_GE(lastLower, 1.0 - 1e-9);
  EXPECT_LT(lastLower, 2.0);
  for (size_t i = middle + 1; i + 1 < rows.size(); ++i)
    EXPECT_NEAR(rows[i].rollDegrees - rows[i - 1].rollDegrees, 0.5, 1e-9);
  const double lastUpper = rows.back().rollDegrees - rows[rows.size() - 2].rollDegrees;
  EXPECT_GE(lastUpper, 0.5 - 1e-9);
  EXPECT_LT(lastUpper, 1.0);
}

TEST(PgtArray, InternalSetIsNotRelievedAndEndsOnItsCircle) {
  Gear g;
  g.teeth = 60;
  ToothGeometryArrays arrays;
  const ReliefFlankSetting gearOfInternalSet{true, true, 1.0};
  // The depths trade places for an internal set: b() now reaches outwards to radius 3.125 and a()
  // inwards to 2.9. That inner radius is outside the base radius of about 2.819, so the flank
  // starts on it.
  FillReliefFlank(arrays, gearOfInternalSet, g.P, g.D(), g.Db(), g.phi, 0, g.b(), g.a(), g.r(), 0);
  const std::vector<Row> rows = Rows(arrays, g.Db());
  for (const Row& row : rows) EXPECT_NEAR(row.offInvolute, 0, 1e-9) << "radius " << row.radius;
  EXPECT_NEAR(rows.back().radius, g.D() / 2 + g.b(), 1e-9);
  EXPECT_NEAR(rows.front().radius, g.D() / 2 - g.a(), 1e-9);
  const double lastStep = rows.back().rollDegrees - rows[rows.size() - 2].rollDegrees;
  EXPECT_GE(lastStep, 1.0 - 1e-9);
  EXPECT_LT(lastStep, 1.5);
}

TEST(PgtArray, BacklashTurnsTheFlankTwiceAsFarAsTheInvoluteFlank) {
  const Gear g;
  const double B = 0.006;
  auto pgtRotation = [&](double backlash) {
    ToothGeometryArrays arrays;
    Fill(arrays, g, {}, backlash);
    return arrays.ToothRotationAngle;
  };
  auto involuteRotation = [&](double backlash) {
    ToothGeometryArrays arrays;
    FillInvoluteFlank(arrays, {}, g.P, g.D(), g.Db(), g.phi, backlash, g.a(), g.b(), g.r(), 0, 0.01f);
    return arrays.ToothRotationAngle;
  };
  // Backlash makes the rotation angle smaller, so subtracting in this order gives positive turns.
  const double pgtTurn = pgtRotation(0) - pgtRotation(B);
  const double involuteTurn = involuteRotation(0) - involuteRotation(B);
  // Without this check two turns of zero would satisfy the comparison below.
  EXPECT_GT(involuteTurn, 0);
  EXPECT_NEAR(pgtTurn, 2 * involuteTurn, 1e-5 * involuteTurn);
  EXPECT_NEAR(pgtRotation(0), involuteRotation(0), 1e-12);
}

TEST(PgtArray, SetBackGrowsWithHeightFromZero) {
  const double g = 0.4;
  // Zero height must give exactly 0, since any set-back there would put a step in the flank where
  // the relief begins.
  EXPECT_EQ(SolveFilletAngle(0, g, 20), 0);
  double last = 0;
  for (const double height : {0.001, 0.005, 0.01, 0.03, 0.05}) {
    const double setBack = SolveFilletAngle(height, g, 20);
    EXPECT_GT(setBack, last) << "height " << height;
    last = setBack;
  }
}

TEST(PgtArray, FlankThatCannotBeComputedRaisesAndLeavesNoFlank) {
  const Gear g;
  ToothGeometryArrays good;
  Fill(good, g);

  struct Case {
    const char* name;
    double Db;
    double outerDepth;
  };
  // An outer depth of -0.2 puts the tip at radius 0.8, inside the base radius of about 0.94.
  for (const Case& c : {Case{"tip inside the base circle", g.Db(), -0.2}, Case{"no base circle", 0.0, g.a()}}) {
    // Start from a filled flank, so that points left behind after the error would be noticed.
    ToothGeometryArrays arrays = good;
    try {
      FillReliefFlank(arrays, {}, g.P, g.D(), c.Db, g.phi, 0, c.outerDepth, g.b(), g.r(), 0);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RuntimeError&) {
    }
    EXPECT_EQ(arrays.ToothPointCount, 1) << c.name;
    for (const auto& row : arrays.InvolutePoints) EXPECT_TRUE(row[1] == 0 && row[2] == 0) << c.name;
  }
}

TEST(PgtArray, InternalSetOnlyForASpurSet) {
  testing::TestProgram program;
  program->design.units.UnitsPerInch = 1;
  program->design.spur.Internal = 1;
  Gear g;
  g.teeth = 60;
  // Recalculates the program's arrays and tests the last point for set-back. Kind and page must be
  // set before the call, and the rotation checks below read the arrays it left.
  auto relieved = [&] {
    CalcFilletArray(*program, g.P, g.D(), g.Db(), g.phi, 0, g.a(), g.b(), g.r(), 0, true);
    const std::vector<Row> rows = Rows(program->design.arrays, g.Db());
    return rows.back().offInvolute > 1e-6;
  };
  EXPECT_FALSE(relieved());
  // Half a tooth is pi/120, or 1.5 degrees, and its sign tells the sets apart: the rotation is
  // 0.854 + 1.5 = 2.354 degrees for the internal set and 0.854 - 1.5 = -0.646 for the other.
  EXPECT_NEAR(InvDegrees(g.phi) - program->design.arrays.ToothRotationAngle * kDeg, -std::numbers::pi / 2 / 60, 1e-9);
  program->design.active.kind = PartKind::kBevel;
  EXPECT_TRUE(relieved());
  EXPECT_NEAR(InvDegrees(g.phi) - program->design.arrays.ToothRotationAngle * kDeg, std::numbers::pi / 2 / 60, 1e-9);

  // The set is the design's, whichever page is shown: the mounting page
  // keeps the kind of the page it was opened from, and Open sets the file's
  // kind before it moves to the kind's page.
  program->design.active.kind = PartKind::kSpurHelical;
  program->mainState.PageShown = kMountingPage;
  EXPECT_FALSE(relieved()) << "the mounting page over an internal spur set";
  program->design.active.kind = PartKind::kBevel;
  EXPECT_TRUE(relieved()) << "a bevel set opened from the mounting page";
  program->mainState.PageShown = kSpurPage;
  program->design.active.kind = PartKind::kBevel;
  EXPECT_TRUE(relieved()) << "a bevel set opened from the spur page";
}

}  // namespace
}  // namespace rovindel
