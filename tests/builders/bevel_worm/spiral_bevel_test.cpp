// Spiral bevel members built by Create with the real builder, in inches.
// Each configuration is built once for the suite, with twelve teeth (but
// the one set against every copy cut), and
// measured against the spiral's own definition: in the development of the
// pitch cone the tooth trace meets every radial line at the spiral angle
// psi, so between cone distances A1 and A2 it turns about the axis by
// tan(psi) ln(A1 / A2) / sin(gamma). Hand by the usual definition: a
// right-hand tooth, seen from the apex looking at the teeth, runs clockwise
// from toe to heel, so from heel to toe it turns anticlockwise (increasing
// angle about +z, the apex side of the blank).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "bevel_bench.h"
#include "builders/bevel_worm/spiral_bevel_tooth.h"
#include "builders/bevel_worm/straight_bevel_tooth.h"
#include "platform/cad/curve_through_points.h"
#include "platform/cad/document.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "support/designer_input.h"
#include "support/every_copy_cut.h"
#include "support/test_program.h"
#include "ui/main/bevel_member_switch.h"

namespace rovindel {
namespace {

using testing::BevelBench;
using testing::kInch;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr double kSpiralAngle = 35;
constexpr int16_t kTeeth = 12;

struct Config {
  const char* name;
  bool gearActive;
  double shaftAngle;
  bool rightHand;
  bool pattern;
  int rootCase;  // what the member's development gives
  int16_t teeth = kTeeth;
  double faceWidth = 0;  // inches; 0 keeps the set's own
  bool lowPrecision = false;
};

// The pinion of a right-angle pair develops to a gear whose involute
// starts on its base circle; the gear of a 150-degree pair, pitch angle
// 75 degrees, to one whose involute starts above it.
const Config kPatterned{"pinion right hand, patterned", false, 90, true, true, 1};
// Every copy cut at once costs seconds a space on these lofted spaces, so
// the quick solid is set against it on a smaller member: ten teeth, the
// face width in proportion and the flanks at low involute precision, whose
// spaces still reach into their neighbours' sectors.
const Config kCompared{"pinion right hand, patterned, ten teeth", false, 90, true, true, 1, 10, 0.45, true};
const Config kConfigs[] = {
    {"pinion right hand", false, 90, true, false, 1},
    {"pinion left hand", false, 90, false, false, 1},
    {"gear right hand", true, 150, true, false, 2},
    {"gear left hand", true, 150, false, false, 2},
};

std::unique_ptr<BevelBench> SpiralBench(const Config& c) {
  auto b = std::make_unique<BevelBench>(16, 16, c.gearActive, c.shaftAngle);
  Program& p = *b->t;
  BevelDesign& d = p.design.bevel;
  d.BevelNumberOfTeeth = {0, c.teeth, c.teeth};
  d.BevelTeethToDraw = {0, c.teeth, c.teeth};
  if (c.faceWidth > 0) d.BevelFaceWidth = {c.faceWidth, c.faceWidth, c.faceWidth};
  p.main.txtBevelPinionNumberofTeeth.SetText(std::to_string(c.teeth));
  p.main.txtBevelNumberofTeeth.SetText(std::to_string(c.teeth));
  p.main.txtTeethToDraw(1).SetText(std::to_string(c.teeth));
  p.main.chkSpiral.UserClicks();
  testing::Enter(p.main.txtSpiral, "35");
  p.main.cmbSpiralDirection.SetText(c.rightHand ? "Right hand" : "Left hand");
  cmbSpiralDirection_LostFocus(p);
  if (!c.pattern) p.main.chkCreateCircularPattern(1).SetValue(forms::kUnchecked);
  if (c.lowPrecision) {
    p.optionValues.InvolutePrecision = 2;
    p.design.arrays.intInvolutePrecision = 8;
  }
  return b;
}

class SpiralBevelSolid : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { built().clear(); }

  static BevelBench& Built(const Config& c) {
    auto& slot = built()[c.name];
    if (!slot) {
      slot = SpiralBench(c);
      slot->Click();
    }
    return *slot;
  }

 private:
  static std::map<std::string, std::unique_ptr<BevelBench>>& built() {
    static std::map<std::string, std::unique_ptr<BevelBench>> benches;
    return benches;
  }
};

// The heel's cone distance, the face width and the pitch angle, in metres
// and radians.
struct Cone {
  double heel, face, gamma;
};
Cone ConeOf(BevelBench& b) {
  const BevelDesign& d = b.bevel();
  const int m = d.BevelMemberIndex;
  return {d.BevelPitchDiameter[m] / 2 / std::sin(d.BevelPitchAngle[m] * kDegree) * kInch,
          d.BevelFaceWidth[m] * kInch, d.BevelPitchAngle[m] * kDegree};
}

bool InsidePolygon(double x, double y, const std::vector<cad::Vec3>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const cad::Vec3 &a = poly[i], &c = poly[j];
    if ((a.y > y) != (c.y > y) && x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The middles of the tooth spaces where the pitch cone's circle at cone
// distance `a` crosses them (radians about +z), from the section across
// the axis there: samples of the circle outside the body's outline.
std::vector<double> SpaceMiddles(BevelBench& b, double a) {
  const Cone cone = ConeOf(b);
  const double z = -a * std::cos(cone.gamma), r = a * std::sin(cone.gamma);
  const cad::PlanarSection s = cad::SectionOfSolid(*b.part, cad::Frame{{0, 0, z}}, cad::Line3{});
  const cad::SectionLoop* outline = nullptr;
  for (const cad::SectionLoop& l : s.loops)
    if (outline == nullptr || l.maxRadius > outline->maxRadius) outline = &l;
  if (outline == nullptr) return {};
  constexpr int kSamples = 7200;
  std::vector<bool> space(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double t = 2 * kPi * i / kSamples;
    space[i] = !InsidePolygon(r * std::cos(t), r * std::sin(t), outline->points);
  }
  int start = 0;
  while (start < kSamples && space[start]) ++start;  // begin inside a tooth
  std::vector<double> middles;
  for (int k = 0; k < kSamples;) {
    const int i = (start + k) % kSamples;
    if (!space[i]) {
      ++k;
      continue;
    }
    int run = 0;
    while (k < kSamples && space[(start + k) % kSamples]) ++run, ++k;
    middles.push_back(2 * kPi * (i + (run - 1) / 2.0) / kSamples);
  }
  return middles;
}

// One valid solid, with one guide curve for each recorded point.
void ExpectOneSolidWithOneCurvePerRecord(const Config& c, BevelBench& b) {
  EXPECT_EQ(b.t->main.lblWorking.Caption(), "Finished....") << c.name;
  EXPECT_TRUE(cad::CheckDocument(*b.part).empty()) << c.name;
  EXPECT_TRUE(cad::CheckPartSolid(*b.part).empty()) << c.name;
  EXPECT_EQ(b.t->design.arrays.RootCircleCase, c.rootCase) << c.name;
  EXPECT_NE(b.part->FeatureByName("Tooth-Cut-Sweep, 35.000deg spiral"), nullptr) << c.name;
  // Q arcs and R = Q + 5 (root case 1) or Q + 3 (case 2) records, each its
  // own point on its own curve.
  const cad::Feature* sketch = b.part->FeatureByName(b.t->featureNames.ToothSketchName);
  ASSERT_NE(sketch, nullptr) << c.name;
  int arcs = 0, curves = 0;
  for (const auto& s : sketch->GetSpecificFeature()->Segments()) arcs += s->Type() == cad::SegmentType::Arc;
  for (const auto& f : b.part->Features()) curves += f->Type() == cad::FeatureType::Curve;
  std::set<const cad::Entity*> points, pierced;
  for (const cad::Relation& r : sketch->GetSpecificFeature()->Relations())
    if (r.type == "sgATPIERCE") points.insert(r.entities[0]), pierced.insert(r.entities[1]);
  EXPECT_EQ(arcs % 2, 0) << c.name;
  EXPECT_EQ(curves, arcs + (c.rootCase == 1 ? 5 : 3)) << c.name;
  EXPECT_EQ(static_cast<int>(points.size()), curves) << c.name;
  EXPECT_EQ(static_cast<int>(pierced.size()), curves) << c.name;
}

// The middles of the tooth spaces on the pitch cone's circle at cone
// distance `a` (radians about +z), found by asking which points of the
// circle lie in the solid and narrowing each edge of a space down. Unlike a section across the axis this stays square to the teeth
// however flat the cone.
std::vector<double> SpaceMiddlesOnCone(BevelBench& b, double a) {
  const Cone cone = ConeOf(b);
  const double z = -a * std::cos(cone.gamma), r = a * std::sin(cone.gamma);
  auto at = [&](double t) { return cad::Vec3{r * std::cos(t), r * std::sin(t), z}; };
  auto inside = [&](const std::vector<double>& angles) {
    std::vector<cad::Vec3> points;
    for (const double t : angles) points.push_back(at(t));
    return cad::InsideBody(*b.part, points);
  };
  constexpr int kSamples = 48;
  // Each round parts every edge's bracket into kParts and keeps the part
  // where the solid ends.
  constexpr int kParts = 16;
  constexpr int kRounds = 3;
  std::vector<double> angles;
  for (int i = 0; i < kSamples; ++i) angles.push_back(2 * kPi * i / kSamples);
  const std::vector<bool> solid = inside(angles);
  // Each edge of a space as a bracket [lo, hi] with solid at `lo` when the
  // space starts there (`opens`), at `hi` when it ends.
  struct Edge {
    double lo, hi;
    bool opens;
  };
  std::vector<Edge> edges;
  for (int i = 0; i < kSamples; ++i) {
    const int j = (i + 1) % kSamples;
    if (solid[i] != solid[j]) edges.push_back({angles[i], angles[i] + 2 * kPi / kSamples, solid[i]});
  }
  for (int round = 0; round < kRounds; ++round) {
    std::vector<double> probes;
    for (const Edge& e : edges)
      for (int k = 1; k < kParts; ++k) probes.push_back(e.lo + (e.hi - e.lo) * k / kParts);
    const std::vector<bool> in = inside(probes);
    for (size_t i = 0; i < edges.size(); ++i) {
      Edge& e = edges[i];
      const double step = (e.hi - e.lo) / kParts;
      int k = 1;
      while (k < kParts && in[i * (kParts - 1) + k - 1] == e.opens) ++k;
      e.lo += step * (k - 1);
      e.hi = e.lo + step;
    }
  }
  std::vector<double> spaces;
  for (size_t k = 0; k < edges.size(); ++k) {
    if (!edges[k].opens) continue;
    const Edge& close = edges[(k + 1) % edges.size()];
    const double start = (edges[k].lo + edges[k].hi) / 2, end = (close.lo + close.hi) / 2;
    spaces.push_back(start + std::remainder(end - start, 2 * kPi) / 2);
  }
  return spaces;
}

// The turn of the space about the axis between sections near the heel and
// near the toe, against the spiral's own.
double ExpectTurnAsTheSpiral(const Config& c, BevelBench& b) {
  const Cone cone = ConeOf(b);
  const double heel = cone.heel - 0.1 * cone.face, toe = cone.heel - 0.9 * cone.face;
  const std::vector<double> atHeel = SpaceMiddlesOnCone(b, heel), atToe = SpaceMiddlesOnCone(b, toe);
  EXPECT_EQ(atHeel.size(), 1u) << c.name;
  EXPECT_EQ(atToe.size(), 1u) << c.name;
  if (atHeel.size() != 1 || atToe.size() != 1) return 0;
  const double turn = std::remainder(atToe[0] - atHeel[0], 2 * kPi);
  // In the development the trace meets each radial line at psi, so
  // A dtheta / dA = tan(psi): between the two cone distances it turns
  // tan(psi) ln(heel / toe) there, which the cone wraps into 1 / sin(gamma)
  // as much about the axis.
  const double expected =
      (c.rightHand ? 1 : -1) * std::tan(kSpiralAngle * kDegree) * std::log(heel / toe) / std::sin(cone.gamma);
  // The guide curves are the spiral only at their own points, and the space's
  // middle follows the profile's points' curves: a few parts in a thousand.
  EXPECT_NEAR(turn, expected, 0.005 * std::abs(expected)) << c.name;
  return turn;
}

double DistanceToOutline(const cad::Vec3& p, const cad::PlanarSection& s) {
  double best = std::numeric_limits<double>::infinity();
  for (const cad::SectionLoop& l : s.loops)
    for (size_t i = 0, j = l.points.size() - 1; i < l.points.size(); j = i++) {
      const cad::Vec3 a = l.points[j], d = l.points[i] - l.points[j];
      const double along = cad::Dot(d, d) > 0 ? std::clamp(cad::Dot(p - a, d) / cad::Dot(d, d), 0.0, 1.0) : 0;
      best = std::min(best, cad::Length(p - (a + d * along)));
    }
  return best;
}

// The body stops just short of the tooth-space sketch's plane, which stands
// a hair behind the heel, so the section is taken a little way in from it,
// square to the pitch cone like the sketch: there every recorded point of
// the profile, carried along its own guide curve to that plane, lies on the
// section's outline, bar the flanks' ends and the closing point above the
// tip, which stand clear of the blank.
void ExpectSectionBesideTheSketchAsTheCarriedProfile(const Config& c, BevelBench& b) {
  const cad::Feature* feature = b.part->FeatureByName(b.t->featureNames.ToothSketchName);
  ASSERT_NE(feature, nullptr) << c.name;
  const cad::Sketch& sketch = *feature->GetSpecificFeature();
  cad::Frame plane = sketch.GetFrame();
  plane.origin = plane.origin - plane.n * (0.05 * ConeOf(b).face);
  const cad::PlanarSection section = cad::SectionOfSolid(*b.part, plane, cad::Line3{});
  // The tip at the heel, with room for rounding: the flanks run on a little
  // past it, and the closing point stands an eighth of an inch above it.
  const double tip = b.bevel().BevelOutsideDiameter[b.bevel().BevelMemberIndex] / 2 * kInch + 1e-4;
  int onOutline = 0, clear = 0;
  for (const cad::Relation& r : sketch.Relations()) {
    if (r.type != "sgATPIERCE") continue;
    const cad::Vec3 p = dynamic_cast<const cad::SketchPoint&>(*r.entities[0]).ModelPosition();
    const auto carried = cad::CurveCrossing(dynamic_cast<const cad::Feature&>(*r.entities[1]).curvePoints, plane, p);
    ASSERT_TRUE(carried.has_value()) << c.name;
    if (std::hypot(p.x, p.y) > tip) {
      ++clear;
      continue;
    }
    EXPECT_LT(DistanceToOutline(*carried, section), cad::kCurveTolerance) << c.name;
    ++onOutline;
  }
  EXPECT_EQ(clear, 3) << c.name;
  EXPECT_GE(onOutline, 6) << c.name;
}

// Each member in both hands, built once for the case: each hand one valid
// solid whose space follows its spirals, and the left the mirror of the
// right, with the same turn the other way and the same volume.
class SpiralBevelHands : public SpiralBevelSolid, public ::testing::WithParamInterface<int> {};

TEST_P(SpiralBevelHands, EachHandIsOneSolidFollowingItsSpiralsAndTheLeftMirrorsTheRight) {
  const Config& right = kConfigs[2 * GetParam()];
  const Config& left = kConfigs[2 * GetParam() + 1];
  std::map<const Config*, double> turns, volumes;
  for (const Config* c : {&right, &left}) {
    BevelBench& b = Built(*c);
    ASSERT_NE(b.part, nullptr) << c->name;
    ExpectOneSolidWithOneCurvePerRecord(*c, b);
    turns[c] = ExpectTurnAsTheSpiral(*c, b);
    ExpectSectionBesideTheSketchAsTheCarriedProfile(*c, b);
    volumes[c] = cad::CheckSolid(*b.part).volume;
  }
  EXPECT_NEAR(turns[&left], -turns[&right], 1e-3);
  // The volume integral over the lofted faces holds a few parts in a
  // million.
  EXPECT_NEAR(volumes[&left], volumes[&right], volumes[&right] * 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Members, SpiralBevelHands, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Pinion" : "Gear"; });

TEST_F(SpiralBevelSolid, TheHeelSectionShowsEverySpaceSpacedEvenly) {
  BevelBench& b = Built(kPatterned);
  ASSERT_NE(b.part, nullptr);
  EXPECT_TRUE(cad::CheckPartSolid(*b.part).empty());
  const Cone cone = ConeOf(b);
  const std::vector<double> middles = SpaceMiddles(b, cone.heel - 0.1 * cone.face);
  ASSERT_EQ(static_cast<int>(middles.size()), kTeeth);
  for (size_t i = 0; i < middles.size(); ++i) {
    const double gap = std::remainder(middles[(i + 1) % middles.size()] - middles[i], 2 * kPi);
    EXPECT_NEAR(gap, 2 * kPi / kTeeth, 0.2 * kDegree) << "after space " << i;
  }
}

// The spaces, each reaching into its neighbours' sectors, are one sector
// turned into every place: the same solid as every copy cut from the blank.
TEST_F(SpiralBevelSolid, TheSolidIsTheOneEveryCopyCutMakes) {
  BevelBench& b = Built(kCompared);
  ASSERT_NE(b.part, nullptr);
  // One plane across the axis and one along it: every section through the
  // lofted spaces costs as much as a build.
  const std::vector<cad::Frame> planes = testing::PlanesThroughTheTeeth(*b.part);
  testing::ExpectSameAsEveryCopyCut(*b.part, {planes[1], planes[3]}, 1e-3);
}

// The profile alone, from a flank of eight rows (n = 8): one flank arc from
// the first row to the tip through the third, so Q = 2K + 2 = 4 arcs, and
// R = 2K + 7 = 9 records with the root of case 1, 2K + 5 = 7 with case 2,
// each its own sketch point at its own place.
TEST(SpiralToothProfile, EightFlankRowsMakeOneFlankArcAndTheRecordsOfEachRootCase) {
  for (const int rootCase : {1, 2}) {
    testing::TestProgram t;
    t->design.units.UnitsPerInch = 1;
    t->design.units.UnitsPerMeter = 1 / kInch;
    t->design.bevel.BevelMemberIndex = 1;
    t->design.bevel.BevelFillet[1] = 0.03;
    BevelToothProfile profile;
    profile.ToothPointCount = 9;
    profile.RootCircleCase = static_cast<int16_t>(rootCase);
    profile.BackConePitchDiameter = 6.5;
    profile.BackConeBaseDiameter = 6.2;
    profile.BackConeRootDiameter = 6;
    for (int i = 1; i <= 8; ++i)
      profile.BevelToothPoints[i] = {0, -0.15 + 0.01 * (i - 1) - 0.001 * (i - 1) * (i - 1), -0.25 + 0.064 * (i - 1), 0};
    cad::Application app;
    cad::Document& doc = *app.NewPart();
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    const SpiralToothSpace space = DrawSpiralToothSpace(*t, doc, profile);
    EXPECT_EQ(space.flankArcs, 1) << rootCase;
    EXPECT_EQ(space.arcs.size(), 4u) << rootCase;
    ASSERT_EQ(space.records.size(), rootCase == 1 ? 9u : 7u);
    std::set<const cad::SketchPoint*> points;
    for (const SpiralProfileRecord& r : space.records) {
      points.insert(r.point);
      EXPECT_NEAR(r.point->X(), r.u * kInch, 1e-12) << rootCase;
      EXPECT_NEAR(r.point->Y(), -r.v * kInch, 1e-12) << rootCase;
    }
    EXPECT_EQ(points.size(), space.records.size()) << rootCase;
    // The first record is the tip, the end of the one flank arc.
    EXPECT_NEAR(space.records[0].v, -0.25 + 0.064 * 7, 1e-12);
  }
}

// A fillet wider than the space would make a profile that crosses itself:
// Create refuses it by name before the host is touched, with the largest
// that fits, and no part is made.
TEST(SpiralBevelFailure, AFilletWiderThanTheSpaceIsRefusedBeforeAnyPart) {
  auto b = SpiralBench(kConfigs[0]);
  // Past the spiral angle's box, whose commit would set the set's own fillet.
  b->t->main.cmdDraw.UserMovesFocusHere();
  b->t->design.bevel.BevelFillet[1] = 0.6;
  b->t.messageBoxes().ExpectStartingWith(
      "Bevel Fillet 0.6000in is refused: the root fillet does not fit the tooth space. The largest that fits is ");
  b->Click();
  EXPECT_EQ(b->part, nullptr);
  EXPECT_TRUE(b->t.cad().Documents().empty());
}

// Revise on a built part, with another spiral angle: the old curves give
// way to new ones, exactly one for each record, and the solid is the one a
// fresh build at that angle gives.
TEST(SpiralBevelRevise, ReplacesTheCurvesAndGivesTheFreshBuildsSolid) {
  auto revised = SpiralBench(kConfigs[0]);
  revised->Click();
  ASSERT_NE(revised->part, nullptr);
  auto countCurves = [](const cad::Document& doc) {
    int n = 0;
    for (const auto& f : doc.Features()) n += f->Type() == cad::FeatureType::Curve;
    return n;
  };
  const int records = countCurves(*revised->part);
  Program& p = *revised->t;
  cad::Document& doc = *revised->part;
  p.session.SWDoc = &doc;
  testing::Enter(p.main.txtSpiral, "25");
  // The tooth-space sketch opened and emptied, as the part update leaves it.
  doc.ClearSelection2(true);
  doc.SelectByID(p.featureNames.ToothSketchName, "SKETCH", 0, 0, 0);
  ASSERT_TRUE(doc.EditSketch());
  for (const auto& s : doc.GetActiveSketch()->Segments()) doc.SelectEntity(*s, true, 0);
  ASSERT_TRUE(doc.EditDelete());
  ASSERT_TRUE(CutSpiralBevelTooth(p, "Revise", CalcBevelToothProfile(p)));
  EXPECT_EQ(countCurves(doc), records);
  EXPECT_TRUE(cad::CheckDocument(doc).empty());
  EXPECT_TRUE(cad::CheckPartSolid(doc).empty());

  auto fresh = SpiralBench(kConfigs[0]);
  testing::Enter(fresh->t->main.txtSpiral, "25");
  fresh->Click();
  ASSERT_NE(fresh->part, nullptr);
  const double v = cad::CheckSolid(*fresh->part).volume;
  EXPECT_NEAR(cad::CheckSolid(doc).volume, v, v * 1e-9);
}

}  // namespace
}  // namespace rovindel
