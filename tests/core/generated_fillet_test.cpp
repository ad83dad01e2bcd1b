#include "core/generated_fillet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "core/involute_array.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

double Inv(double alpha) { return std::tan(alpha) - alpha; }

DesignRecord InchDesign() {
  DesignRecord design;
  design.units.UnitsPerInch = 1;
  design.units.UnitsPerMeter = 1 / 0.0254;
  design.units.strUnit = "in";
  design.arrays.intInvolutePrecision = 15;
  return design;
}

// A spur gear cut by a standard 20-degree rack (dedendum 1.25, tip radius
// 0.3, per unit of diametral pitch) with no backlash, in the design's unit.
struct Gear {
  int teeth = 40;
  double P = 10;  // teeth per inch
  double phi = 20;
  double upi = 1;
  double D() const { return teeth / P * upi; }
  double Db() const { return D() * std::cos(phi * kDeg); }
  double a() const { return 1.0 / P * upi; }
  double b() const { return 1.25 / P * upi; }
  double rf() const { return 0.3 / P * upi; }
  double space() const { return std::numbers::pi * D() / teeth / 2; }
  // The flank sits inv(phi) - rotation from the space's centre line.
  double rotation() const { return Inv(phi * kDeg) - std::numbers::pi / 2 / teeth; }
};

// The flank points placed as the sketchers place them: ToothPoints rows 1
// upward from the tip, x and y with the space's centre line as the y axis.
void PlaceFlank(DesignRecord& design, const Gear& g) {
  InvoluteFlankSetting setting;
  setting.steps = 35;
  setting.unitsPerInch = g.upi;
  ASSERT_TRUE(FillInvoluteFlank(design.arrays, setting, static_cast<float>(g.P), g.D(), g.Db(), g.phi, 0, g.a(),
                                g.b(), g.rf(), 0, 0.01f));
  auto& arrays = design.arrays;
  const int rows = arrays.ToothPointCount - 1;
  for (int i = 1; i <= rows; ++i) {
    const double L = arrays.InvolutePoints[rows + 1 - i][1];
    const double theta = arrays.InvolutePoints[rows + 1 - i][2];
    arrays.ToothPoints[i][1] = L * std::cos(theta) - g.Db() / 2 * std::sin(theta);
    arrays.ToothPoints[i][2] = L * std::sin(theta) + g.Db() / 2 * std::cos(theta);
  }
}

int16_t RollFillet(DesignRecord& design, const Gear& g) {
  double X0 = 0, Y0 = 0;
  CalcTipOffset(g.D(), g.space(), g.rf(), g.b(), g.phi, X0, Y0);
  int16_t count = 0;
  CalcGeneratedFillet(design, X0, Y0, g.D(), g.rf(), count, static_cast<int16_t>(g.teeth), g.D() / 2, g.phi);
  return count;
}

struct Point {
  double x, y;
};

std::vector<Point> FilletCurve(const DesignRecord& design, int last = ToothGeometryArrays::kLastFilletRow) {
  std::vector<Point> points;
  const auto& f = design.arrays.FilletPoints;
  for (int j = 0; j <= last; ++j) {
    if (j > 0 && f[j][3] == 0 && f[j][4] == 0) break;
    points.push_back({f[j][3], f[j][4]});
  }
  return points;
}

// How far a point lies from the involute flank, along its circle: negative
// inside the tooth space, positive inside the tooth.
double OffFlank(const Gear& g, Point p) {
  const double radius = std::hypot(p.x, p.y);
  const double alpha = std::acos(std::min(1.0, g.Db() / 2 / radius));
  return (std::atan2(-p.x, p.y) - (Inv(alpha) - g.rotation())) * radius;
}

double Distance(Point p, Point a, Point b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

TEST(GeneratedFillet, LineAngleCoversEveryQuadrantAndTheAxes) {
  struct Case {
    double x, y, angle;
  };
  const Case cases[] = {{1, 1, 45},   {-1, 1, 135}, {-1, -1, 225}, {1, -1, -45}, {0, -1, 270},
                        {-1, 0, 180}, {0, 1, 90},   {1, 0, 0},     {0, 0, 180},  {2, -2 * std::sqrt(3.0), -60}};
  for (const Case& c : cases) EXPECT_NEAR(LineAngle(0, 0, c.x, c.y), c.angle, 1e-9) << c.x << ", " << c.y;
  EXPECT_NEAR(LineAngle(3, 4, 2, 5), 135, 1e-9);
}

TEST(GeneratedFillet, CrossingsOfLinesAndSegments) {
  double X = 7, Y = 7;
  ASSERT_TRUE(LineIntersection(0, 0, 2, 2, 0, 2, 2, 0, X, Y));
  EXPECT_NEAR(X, 1, 1e-12);
  EXPECT_NEAR(Y, 1, 1e-12);
  EXPECT_TRUE(PointOnSegments(0, 0, 2, 2, 0, 2, 2, 0, X, Y));
  // The lines cross beyond the end of the second segment.
  ASSERT_TRUE(LineIntersection(0, 0, 2, 2, 3, 1, 4, 0, X, Y));
  EXPECT_NEAR(X, 2, 1e-12);
  EXPECT_FALSE(PointOnSegments(0, 0, 2, 2, 3, 1, 4, 0, X, Y));

  // Parallel lines and lines parallel to an axis give no crossing at all.
  X = Y = 7;
  EXPECT_FALSE(LineIntersection(0, 0, 1, 1, 0, 1, 1, 2, X, Y));
  EXPECT_FALSE(LineIntersection(0, 0, 0, 2, -1, 0, 1, 2, X, Y));
  EXPECT_FALSE(LineIntersection(-1, 1, 1, 1, -1, 0, 1, 2, X, Y));
  EXPECT_EQ(X, 7);
  EXPECT_EQ(Y, 7);
  // Even a point that lies on an axis-parallel segment is not on it.
  EXPECT_FALSE(PointOnSegments(-1, 1, 1, 1, -1, 0, 1, 2, 0, 1));
  EXPECT_FALSE(PointOnSegments(0, 0, 0, 2, -1, 0, 1, 2, 0, 1));
}

TEST(GeneratedFillet, TipRoundTouchesTheRackFlankAndTip) {
  for (const double rf : {0.01, 0.03, 0.125}) {
    const double D = 4, s = 0.157, b = 0.125, phi = 20;
    double X0 = 0, Y0 = 0;
    CalcTipOffset(D, s, rf, b, phi, X0, Y0);
    const double R = D / 2;
    // The tip line lies b inside the pitch line; the flank runs from s/2 on
    // the pitch line towards the tooth's middle at phi.
    EXPECT_NEAR(Y0 - (R - b), rf, 1e-12) << rf;
    const double flankX = s / 2 - (R - Y0) * std::tan(phi * kDeg);
    EXPECT_LT(X0, flankX) << rf;
    EXPECT_NEAR((flankX - X0) * std::cos(phi * kDeg), rf, 1e-12) << rf;
  }
}

// The roll step, read back from two points of the path: each lies at
// L = pi D theta / 360 + X0 along the rack from the round's lowest point.
double RollStepOfPath(const DesignRecord& design, double X0, double Y0, double D, int row) {
  auto theta = [&](int k) {
    const auto& p = design.arrays.FilletPoints[k];
    return (std::sqrt(p[1] * p[1] + p[2] * p[2] - Y0 * Y0) - X0) * 360 / (3.14159265359 * D);
  };
  return theta(row + 1) - theta(row);
}

TEST(GeneratedFillet, RollStepFallsAsTheToothCountRises) {
  struct Case {
    int teeth;
    double phi;
    double step;
  };
  const Case cases[] = {{18, 20, 1.0},  {18, 40, 0.5},   {45, 20, 0.4},  {45, 39, 0.3},  {99, 20, 0.25},
                        {100, 40, 0.15}, {150, 20, 0.15}, {150, 40, 0.1}, {200, 25, 0.1}, {60, 38, 0.3}};
  for (const Case& c : cases) {
    Gear g;
    g.teeth = c.teeth;
    g.phi = c.phi;
    DesignRecord design = InchDesign();
    double X0 = 0, Y0 = 0;
    CalcTipOffset(g.D(), g.space(), g.rf(), g.b(), g.phi, X0, Y0);
    int16_t count = 0;
    CalcGeneratedFillet(design, X0, Y0, g.D(), g.rf(), count, static_cast<int16_t>(c.teeth), g.D() / 2, g.phi);
    EXPECT_EQ(count, 150) << c.teeth << " teeth, " << c.phi << " deg";
    EXPECT_NEAR(RollStepOfPath(design, X0, Y0, g.D(), count - 3), c.step, 1e-5)
        << c.teeth << " teeth, " << c.phi << " deg";
  }
}

TEST(GeneratedFillet, ShortPathHalvesTheStepAndAPathOfNothingLeavesTheRoot) {
  const Gear g;
  DesignRecord design = InchDesign();
  const double D = g.D(), Y0 = 1.8;
  int16_t count = 0;
  // Rolling from 130 degrees: 51 points at 0.4 degree are too few.
  const double shortX0 = std::tan(-130.0 / 360) * 3.14159265359 * D;
  CalcGeneratedFillet(design, shortX0, Y0, D, g.rf(), count, 40, D / 2, 20);
  EXPECT_GE(count, 100);
  EXPECT_LT(count, 150);
  EXPECT_NEAR(RollStepOfPath(design, shortX0, Y0, D, count - 3), 0.2, 1e-5);

  // Starting past 150 degrees no step finds a point.
  CalcGeneratedFillet(design, -5 * D, Y0, D, g.rf(), count, 40, D / 2, 20);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(design.arrays.FilletPoints[0][3], 0);
  EXPECT_EQ(design.arrays.FilletPoints[0][4], Y0 - g.rf());
  for (int row = 1; row <= ToothGeometryArrays::kLastFilletRow; ++row) {
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(design.arrays.FilletPoints[row][col], 0) << row << ", " << col;
  }
}

TEST(GeneratedFillet, FilletIsThePathOffsetByTheTipRadius) {
  for (const int teeth : {12, 18, 40, 100, 200}) {
    Gear g;
    g.teeth = teeth;
    DesignRecord design = InchDesign();
    const int16_t count = RollFillet(design, g);
    const auto& f = design.arrays.FilletPoints;
    const std::vector<Point> fillet = FilletCurve(design);
    ASSERT_GT(fillet.size(), 20u) << teeth;
    EXPECT_NEAR(fillet[0].y, g.D() / 2 - g.b(), 1e-12) << "root, " << teeth << " teeth";
    for (size_t j = 1; j < fillet.size(); ++j) {
      const Point mirrored{-fillet[j].x, fillet[j].y};
      double nearest = 1e9;
      for (int k = 0; k + 1 < count; ++k)
        nearest = std::min(nearest, Distance(mirrored, {f[k][1], f[k][2]}, {f[k + 1][1], f[k + 1][2]}));
      EXPECT_NEAR(nearest, g.rf(), 0.01 * g.rf()) << teeth << " teeth, row " << j;
      EXPECT_LT(fillet[j].x, 0) << teeth << " teeth, row " << j;
    }
  }
}

TEST(GeneratedFillet, FilletMeetsTheInvoluteTangentiallyAtTheFormDiameter) {
  struct Case {
    int teeth;
    double P;
    double upi;
  };
  // 10 diametral pitch in inches, and module 2.5 in millimetres.
  for (const Case c : {Case{24, 10, 1}, Case{40, 10, 1}, Case{100, 10, 1}, Case{40, 25.4 / 2.5, 25.4}}) {
    Gear g;
    g.teeth = c.teeth;
    g.P = c.P;
    g.upi = c.upi;
    DesignRecord design = InchDesign();
    design.units.UnitsPerInch = c.upi;
    design.units.UnitsPerMeter = c.upi / 0.0254;
    RollFillet(design, g);
    const double formRadius = FormDiameter(design, g.phi, g.teeth, g.b(), g.rf(), g.P) / 2;
    const double tolerance = 0.00005 * c.upi;

    // Below the form diameter the fillet stays in the space; it comes
    // closest to the flank at the form diameter, and there runs along it.
    const std::vector<Point> fillet = FilletCurve(design);
    size_t closest = 0;
    double closestOff = -1e9;
    for (size_t j = 1; j < fillet.size(); ++j) {
      const double radius = std::hypot(fillet[j].x, fillet[j].y);
      if (radius < g.Db() / 2) continue;
      const double off = OffFlank(g, fillet[j]);
      EXPECT_LT(off, tolerance) << c.teeth << " teeth, row " << j;
      if (off > closestOff) {
        closestOff = off;
        closest = j;
      }
    }
    ASSERT_GT(closest, 0u);
    EXPECT_NEAR(closestOff, 0, tolerance) << c.teeth << " teeth";
    const Point at = fillet[closest];
    EXPECT_NEAR(std::hypot(at.x, at.y), formRadius, 0.002 * c.upi) << c.teeth << " teeth";

    const Point before = fillet[closest - 1], after = fillet[closest + 1];
    const double filletDirection = std::atan2(after.y - before.y, after.x - before.x);
    // The involute's direction at the same radius, from two nearby points.
    auto flankPoint = [&](double radius) {
      const double alpha = std::acos(g.Db() / 2 / radius);
      const double angle = Inv(alpha) - g.rotation();
      return Point{-radius * std::sin(angle), radius * std::cos(angle)};
    };
    const double radius = std::hypot(at.x, at.y);
    const Point lower = flankPoint(radius - 1e-4 * c.upi), upper = flankPoint(radius + 1e-4 * c.upi);
    const double flankDirection = std::atan2(upper.y - lower.y, upper.x - lower.x);
    EXPECT_NEAR(filletDirection / kDeg, flankDirection / kDeg, 1.0) << c.teeth << " teeth";
  }
}

TEST(GeneratedFillet, FormDiameterIsWhereTheRackFlankMeetsItsTipRound) {
  // The rack flank's last point, rf (1 - sin phi) above the round's bottom,
  // is generated on the line of action, depth / sin phi inside the pitch
  // point.
  for (const double phi : {14.5, 20.0, 25.0}) {
    for (const int teeth : {24, 40, 100}) {
      Gear g;
      g.teeth = teeth;
      g.phi = phi;
      const DesignRecord design = InchDesign();
      const double depth = g.b() - g.rf() * (1 - std::sin(phi * kDeg));
      const double roll = g.D() / 2 * std::sin(phi * kDeg) - depth / std::sin(phi * kDeg);
      const double expected = 2 * std::hypot(g.Db() / 2, roll);
      EXPECT_NEAR(FormDiameter(design, phi, teeth, g.b(), g.rf(), g.P), expected, 1e-9) << phi << ", " << teeth;
    }
  }
  const DesignRecord design = InchDesign();
  EXPECT_NEAR(FormDiameter(design, 0, 28, 0.125, 0.03, 10), 2.8, 1e-12);
}

TEST(GeneratedFillet, FormDiameterForThePageNeverFails) {
  DesignRecord design = InchDesign();
  EXPECT_NEAR(FormDiameterFromRack(design, 40, 20, 10, 0.135, 0.03), FormDiameter(design, 20, 40, 0.135, 0.03, 10),
              1e-12);
  design.units.UnitsPerInch = 25.4;
  EXPECT_NEAR(FormDiameterFromRack(design, 40, 20, 10, 0.125 * 25.4, 0.03 * 25.4),
              FormDiameter(design, 20, 40, 0.125 * 25.4, 0.03 * 25.4, 10), 1e-9);

  design.units.UnitsPerInch = 1;
  struct Case {
    const char* name;
    double N, phi, P;
    double expected;
  };
  const Case cases[] = {{"no pressure angle", 28, 0, 10, 2.8}, {"no teeth", 0, 20, 10, 0}, {"no pitch", 28, 20, 0, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(FormDiameterFromRack(design, c.N, c.phi, c.P, 0.125, 0.03), c.expected, 1e-12) << c.name;
  design.units.UnitsPerInch = 0;
  EXPECT_EQ(FormDiameterFromRack(design, 28, 20, 10, 0.125, 0.03), 0);
}

TEST(GeneratedFillet, CurveIntersectionTakesTheFirstCrossingFromTheRootEnd) {
  DesignRecord design = InchDesign();
  auto& t = design.arrays.ToothPoints;
  auto& f = design.arrays.FilletPoints;
  // A flank from the tip (row 1) down, and a fillet that zigzags across it:
  // fillet segment 1 crosses flank segment 4, fillet segment 2 segment 2.
  const Point flank[] = {{-1.0, 5}, {-1.1, 4}, {-1.2, 3}, {-1.3, 2}, {-1.4, 1}, {-1.5, 0.5}};
  for (int i = 0; i < 6; ++i) t[i + 1] = {0, flank[i].x, flank[i].y};
  const Point zigzag[] = {{-0.5, 0.2}, {-2.0, 2.6}, {-0.6, 3.4}, {-2.2, 4.5}};
  for (int j = 0; j < 4; ++j) f[j + 1] = {0, 0, 0, zigzag[j].x, zigzag[j].y};
  auto cross = [](Point a, Point b, double x, double y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };

  struct Case {
    int16_t toothPointCount;
    int16_t method;
    bool found;
    int16_t i, j;
  };
  // The search starts 3 rows below the count (8 for full-involute flanks).
  for (const Case c : {Case{7, 0, true, 4, 1}, Case{7, 2, true, 4, 1}, Case{6, 0, true, 2, 2}, Case{7, 1, false, 0, 0}}) {
    design.arrays.ToothPointCount = c.toothPointCount;
    design.spur.ManufacturingMethod = c.method;
    double X = 0, Y = 0;
    int16_t i = 0, j = 0;
    bool found = true;
    FindCurveIntersection(design, X, Y, i, j, found, 3);
    EXPECT_EQ(found, c.found) << "count " << c.toothPointCount << " method " << c.method;
    if (!found || !c.found) continue;
    EXPECT_EQ(i, c.i) << "count " << c.toothPointCount;
    EXPECT_EQ(j, c.j) << "count " << c.toothPointCount;
    EXPECT_NEAR(cross(flank[i - 1], flank[i], X, Y), 0, 1e-12);
    EXPECT_NEAR(cross(zigzag[j - 1], zigzag[j], X, Y), 0, 1e-12);
  }
}

TEST(GeneratedFillet, UndercutToothCrossesItsFilletBelowTheFormDiameter) {
  Gear g;
  g.teeth = 12;
  DesignRecord design = InchDesign();
  PlaceFlank(design, g);
  const int16_t count = RollFillet(design, g);
  double X = 0, Y = 0;
  int16_t i = 0, j = 0;
  bool found = false;
  FindCurveIntersection(design, X, Y, i, j, found, count);
  ASSERT_TRUE(found);
  const double radius = std::hypot(X, Y);
  EXPECT_GT(radius, g.Db() / 2);
  EXPECT_LT(radius, FormDiameter(design, g.phi, g.teeth, g.b(), g.rf(), g.P) / 2);
  EXPECT_NEAR(OffFlank(g, {X, Y}), 0, 0.0005);

  Gear unCut;
  DesignRecord plain = InchDesign();
  PlaceFlank(plain, unCut);
  FindCurveIntersection(plain, X, Y, i, j, found, RollFillet(plain, unCut));
  EXPECT_FALSE(found);
}

TEST(GeneratedFillet, PointOutsideDiameterCountsTheRowsFromTheTip) {
  ToothGeometryArrays arrays;
  for (int i = 1; i <= 5; ++i) arrays.ToothPoints[i] = {0, -0.6 * (6 - i), 0.8 * (6 - i)};  // radii 5 down to 1
  struct Case {
    double d;
    int rows;
  };
  // Unfilled rows (at the centre) lie inside every diameter.
  for (const Case c : {Case{12, 0}, Case{7, 2}, Case{6, 3}, Case{6.0001, 2}, Case{2, 5}})
    EXPECT_EQ(FindPointOutsideDiameter(arrays, c.d), c.rows) << c.d;
}

// A fillet rising along a straight line from a root at radius 1, with the
// join far above it so the fillet never turns towards the join.
ToothGeometryArrays StraightFillet(int rows) {
  ToothGeometryArrays arrays;
  arrays.FilletPoints[0] = {0, 0, 0, 0, 1};
  for (int a = 1; a <= rows; ++a) arrays.FilletPoints[a] = {0, 0, 0, -0.1 * a, 1 + 0.1 * a};
  arrays.ToothPoints[1] = {0, -5, 10};
  return arrays;
}

TEST(GeneratedFillet, FilletIndexEndsBeforeTheJoinAndThinsTheFillet) {
  // The first row beyond r = 1.65 is row 6, so the fillet ends at row 3.
  ToothGeometryArrays arrays = StraightFillet(40);
  arrays.intInvolutePrecision = 15;
  EXPECT_EQ(FindFilletIndex(arrays, 1.65, 1), 4);
  for (int row = 2; row <= 4; ++row) EXPECT_NEAR(arrays.FilletPoints[row][3], -0.1 * (row - 1), 1e-12) << row;

  // Row 17 is the first beyond r, so the fillet ends at row 13; rows 2 to
  // 10 are thinned with a step of 10 / (8 / 2) = 2.5, rounded to even.
  arrays = StraightFillet(40);
  arrays.intInvolutePrecision = 8;
  EXPECT_EQ(FindFilletIndex(arrays, 3.1, 1), 9);
  const int kept[] = {2, 4, 6, 8, 10, 11, 12, 13};
  for (int w = 2; w <= 9; ++w) EXPECT_NEAR(arrays.FilletPoints[w][3], -0.1 * kept[w - 2], 1e-12) << w;

  // Too short a fillet is not thinned.
  arrays = StraightFillet(40);
  const auto before = arrays.FilletPoints;
  EXPECT_EQ(FindFilletIndex(arrays, 1.45, 1), 1);
  EXPECT_EQ(arrays.FilletPoints, before);
}

TEST(GeneratedFillet, RowsPastTheArraysAreAnError) {
  auto errorNumber = [](auto&& call) {
    try {
      call();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  DesignRecord design = InchDesign();
  double X = 0, Y = 0;
  int16_t i = 0, j = 0;
  bool found = false;
  EXPECT_EQ(errorNumber([&] { FindCurveIntersection(design, X, Y, i, j, found, 155); }), err::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { FindFilletIndex(design.arrays, 1.0, 151); }), err::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { BuildFilletPoints(design, 0.03, 160, 1.0); }), err::SubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { FindCurveIntersection(design, X, Y, i, j, found, 154); }), 0);
}

// A picture for a person: one generated tooth space and its neighbours.
void WriteToothPicture(const DesignRecord& design, const Gear& g, int16_t q, int16_t F,
                       const std::filesystem::path& file) {
  std::vector<Point> space;
  const auto& t = design.arrays.ToothPoints;
  for (int i = 1; i <= q; ++i) space.push_back({t[i][1], t[i][2]});
  const std::vector<Point> fillet = FilletCurve(design, F);
  for (auto it = fillet.rbegin(); it != fillet.rend(); ++it) space.push_back(*it);
  for (const Point& p : fillet) space.push_back({-p.x, p.y});
  for (int i = q; i >= 1; --i) space.push_back({-t[i][1], t[i][2]});

  const double R = g.D() / 2 + g.a();
  const double scale = 400 / R;
  std::ofstream out(file);
  out << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << -R * 0.8 * scale << ' ' << -R * 1.08 * scale << ' '
      << R * 1.6 * scale << ' ' << R * 0.6 * scale << "'>\n";
  for (const auto& [radius, colour] : {std::pair{g.Db() / 2, "#9ac"}, {g.D() / 2, "#ca9"}, {R, "#ccc"}})
    out << "<circle cx='0' cy='0' r='" << radius * scale << "' fill='none' stroke='" << colour << "'/>\n";
  for (int k = -2; k <= 2; ++k) {
    const double turn = k * 2 * std::numbers::pi / g.teeth;
    out << "<polyline fill='none' stroke='black' stroke-width='1.5' points='";
    for (const Point& p : space) {
      const double x = p.x * std::cos(turn) - p.y * std::sin(turn);
      const double y = p.x * std::sin(turn) + p.y * std::cos(turn);
      out << x * scale << ',' << -y * scale << ' ';
    }
    out << "'/>\n";
  }
  out << "<text x='" << -R * 0.78 * scale << "' y='" << -R * 0.5 * scale << "' font-size='14'>" << g.teeth
      << " teeth, 20 deg, generated fillet</text>\n</svg>\n";
}

TEST(GeneratedFillet, PictureOfGeneratedTeeth) {
  const testing::ArtefactDir folder("pictures");
  for (const int teeth : {12, 40}) {
    Gear g;
    g.teeth = teeth;
    DesignRecord design = InchDesign();
    PlaceFlank(design, g);
    const int16_t count = RollFillet(design, g);
    double dF = FormDiameter(design, g.phi, g.teeth, g.b(), g.rf(), g.P);
    double X = 0, Y = 0;
    int16_t i = 0, j = 0;
    bool found = false;
    FindCurveIntersection(design, X, Y, i, j, found, count);
    if (found) dF = 2 * std::hypot(X, Y);
    const int16_t q = FindPointOutsideDiameter(design.arrays, dF);
    ASSERT_GT(q, 2) << teeth;
    const auto& join = design.arrays.ToothPoints[q];
    const int16_t F = FindFilletIndex(design.arrays, std::hypot(join[1], join[2]), q);
    ASSERT_GT(F, 2) << teeth;
    // The outline is continuous where the flank hands over to the fillet.
    const auto& end = design.arrays.FilletPoints[F];
    EXPECT_LT(std::hypot(end[3] - join[1], end[4] - join[2]), 0.2 / g.P) << teeth;

    const std::filesystem::path file = folder / ("generated_tooth_" + std::to_string(teeth) + ".svg");
    WriteToothPicture(design, g, q, F, file);
    EXPECT_GT(std::filesystem::file_size(file), 500u);
    RecordProperty("picture_" + std::to_string(teeth), file.string());
  }
}

}  // namespace
}  // namespace rovindel
