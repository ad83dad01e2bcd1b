// Racks: the body twenty circular pitches long, one trapezoidal tooth space
// with rounded bottom corners cut through it (on a plane turned by the helix
// angle for a helical rack), and its linear pattern.
#include "builders/spur/rack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>
#include <algorithm>

#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
#include "spur_bench.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kMetresPerInch = 0.0254;

TEST(RackBodySize, TwentyCircularPitchesLongAndTenOverThePitchHighBelowTheAddendumLine) {
  // 10 diametral pitch in inches: pitches of pi / 10 in.
  const RackBody body = RackBodySize(10, 0.1, 1, 1 / kMetresPerInch);
  EXPECT_NEAR(body.length / kMetresPerInch, 2 * std::numbers::pi, 1e-9);
  EXPECT_NEAR(body.top / kMetresPerInch, 0.1, 1e-12);
  EXPECT_NEAR((body.top - body.bottom) / kMetresPerInch, 1, 1e-12);
  EXPECT_NEAR(RackPatternSpacing(10, 1, 1 / kMetresPerInch) / kMetresPerInch, 0.314159, 1e-6);
}

TEST(RackToothSpace, HalfAPitchWideAtThePitchLineWidenedByBacklashNarrowedByModification) {
  struct Case {
    double backlash;
    double modification;
  };
  // Module 2 in millimetres, 20 degrees: a pitch of 2 pi mm.
  const double upi = 25.4, upm = 1000, P = 25.4 / 2, phi = 20;
  const double pitch = 2 * std::numbers::pi;
  for (const Case& c : {Case{0, 0}, Case{0.1, 0}, Case{0, 0.3}, Case{0.1, -0.2}}) {
    SCOPED_TRACE(c.backlash);
    const auto corner = RackToothSpace(P, 2, 2.5, -c.modification, c.backlash, phi, upi, upm);
    // Where each flank crosses the pitch line (y = 0).
    auto atPitchLine = [](SketchXY top, SketchXY bottom) {
      return top.x + (bottom.x - top.x) * top.y / (top.y - bottom.y);
    };
    const double left = atPitchLine(corner[0], corner[3]) * upm;
    const double right = atPitchLine(corner[1], corner[2]) * upm;
    const double expected = pitch / 2 + c.backlash - 2 * c.modification * std::tan(phi * std::numbers::pi / 180);
    EXPECT_NEAR(right - left, expected, 1e-9);
    EXPECT_NEAR((left + right) / 2, pitch / 2, 1e-9);
    // The flanks lean at the pressure angle; top at the addendum, bottom at the dedendum.
    EXPECT_NEAR((corner[3].x - corner[0].x) / (corner[0].y - corner[3].y), std::tan(phi * std::numbers::pi / 180),
                1e-9);
    EXPECT_NEAR(corner[0].y * upm, 2, 1e-12);
    EXPECT_NEAR(corner[2].y * upm, -2.5, 1e-12);
  }
}

class Rack : public ::testing::Test {
 protected:
  explicit Rack(const std::string& unit = "") : t(unit) {}

  void Build(bool pattern = true) {
    t.Teeth(999, 18);
    t.NewPart();
    const SpurDesign& s = t.spur();
    const RackValues values = RackValuesOf(s, 20);
    DrawRackBase(p(), values);
    DrawRackTooth(p(), values);
    if (pattern) PatternRackTeeth(p(), s.DiametralPitch);
  }
  Program& p() { return t.program(); }
  cad::Feature* Pattern() {
    for (const auto& f : t.part().Features())
      if (f->Type() == cad::FeatureType::LinearPattern) return f.get();
    return nullptr;
  }

  SpurBench t;
};

TEST_F(Rack, ASpurRackIsItsBodyItsToothSpaceAndTwentyTeethAPitchApart) {
  Build();
  const SpurDesign& s = t.spur();
  cad::Feature* body = t.part().FeatureByName("Rack Base, " + t.window().cmbGearDP.Text());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Type(), cad::FeatureType::Extrusion);
  cad::Feature* cut = t.part().FeatureByName(p().featureNames.RackToothCutName);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(p().featureNames.RackToothCutName, "Tooth-Cut, Coarse Pitch Involute 20 deg");
  EXPECT_EQ(cut->Reference("profile")->Name(), "Tooth-Sketch; Backlash: " + t.window().txtBacklash.Text());
  // Four sides, the two bottom corners rounded by the fillet radius.
  cad::Sketch& tooth = t.SketchNamed(p().featureNames.ToothSketchName);
  int lines = 0, rounds = 0;
  for (const auto& seg : tooth.Segments()) {
    lines += seg->Type() == cad::SegmentType::Line;
    if (seg->Type() == cad::SegmentType::Arc) {
      ++rounds;
      EXPECT_NEAR(seg->Radius(), s.FilletRadius[2] / 1000, 1e-12);
    }
  }
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(rounds, 2);
  cad::Feature* pattern = Pattern();
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->Parameter("Count1"), 20);
  EXPECT_NEAR(pattern->Parameter("Spacing1"), std::numbers::pi / s.DiametralPitch * kMetresPerInch, 1e-12);
  EXPECT_EQ(pattern->Reference("seed"), cut);
  EXPECT_EQ(pattern->Reference("direction"), p().session.AxisFeature);
  EXPECT_EQ(p().counters.SketchCount, 2);
  EXPECT_TRUE(cad::CheckDocument(t.part()).empty());
}

// Where the built bar's section in its middle plane crosses the pitch line:
// the bar's two ends and both flanks of every tooth space, left to right.
std::vector<double> PitchLineCrossings(const cad::Document& part) {
  const cad::PlanarSection section = cad::SectionOfSolid(part, cad::Frame{}, cad::Line3{});
  std::vector<double> xs;
  for (const cad::SectionLoop& loop : section.loops)
    for (size_t i = 0; i < loop.points.size(); ++i) {
      const cad::Vec3& a = loop.points[i];
      const cad::Vec3& b = loop.points[(i + 1) % loop.points.size()];
      if ((a.y < 0) != (b.y < 0)) xs.push_back(a.x + (b.x - a.x) * a.y / (a.y - b.y));
    }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// The built bar, not only its features: every tooth space one transverse
// pitch after the last along the bar, each as wide at the pitch line as
// half a normal pitch and the backlash make it, seen across the face.
TEST_F(Rack, TheBuiltBarHasEveryToothSpaceAPitchApartWithThePatternAndOneWithout) {
  struct Case {
    const char* type;
    bool pattern;
    size_t spaces;
  };
  for (const Case& c : {Case{"Spur", true, 20}, Case{"Spur", false, 1}, Case{"Helical R.H.", true, 20}}) {
    SCOPED_TRACE(std::string(c.type) + (c.pattern ? " with the pattern" : " without the pattern"));
    if (std::string(c.type) != "Spur") t.Helical(c.type, 20);
    Build(c.pattern);
    const SpurDesign& s = t.spur();
    const double beta = s.HelixAngle * std::numbers::pi / 180;
    const double transversePitch = std::numbers::pi / s.DiametralPitch * 25.4;
    const double normalWidth = std::numbers::pi / s.NormalDiametralPitch * 25.4 / 2 + s.Backlash[2] -
                               2 * s.AddendumModification[2] * std::tan(s.NormalPressureAngle * std::numbers::pi / 180);
    const std::vector<double> xs = PitchLineCrossings(t.part());
    ASSERT_EQ(xs.size(), 2 + 2 * c.spaces);
    EXPECT_NEAR(xs.front(), 0, 1e-9);
    EXPECT_NEAR(xs.back() * 1000, 20 * transversePitch, 1e-6);
    for (size_t k = 0; k < c.spaces; ++k) {
      const double left = xs[1 + 2 * k] * 1000, right = xs[2 + 2 * k] * 1000;
      EXPECT_NEAR((left + right) / 2, (k + 0.5) * transversePitch, 1e-6) << "space " << k;
      EXPECT_NEAR(right - left, normalWidth / std::cos(beta), 1e-6) << "space " << k;
    }
  }
}

TEST_F(Rack, AHelicalRacksSpaceStandsOnAPlaneTurnedByTheHelixAngleInItsHand) {
  for (const auto& [hand, flipped] : {std::pair{"Helical R.H.", true}, std::pair{"Helical L.H.", false}}) {
    SCOPED_TRACE(hand);
    p().counters = {};
    t.Helical(hand, 25);
    Build();
    cad::Feature* plane = t.part().FeatureByName("PlaneAtAngle");
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->Parameter("Angle"), 25 * std::numbers::pi / 180, 1e-12);
    EXPECT_EQ(plane->OptionsOf<cad::PlaneOptions>().flip.value_or(false), flipped);
    cad::Sketch& tooth = t.SketchNamed(p().featureNames.ToothSketchName);
    EXPECT_EQ(tooth.Plane(), plane);
    ASSERT_NE(Pattern(), nullptr);
    EXPECT_EQ(Pattern()->Parameter("Count1"), 21);
  }
}

class RackInInches : public Rack {
 protected:
  RackInInches() : Rack(" 3") {}
};

// A PGT rack has no tooth space here: the builder stops rather than leave
// a bar without teeth.
TEST_F(RackInInches, APgtRackStopsTheBuildNamingItsToothForm) {
  t.Choose(t.window().cmbToothProportions, "PGT-1 Tooth Form");
  try {
    Build();
    ADD_FAILURE() << "a PGT rack was built";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.description(),
              "This version of Rovindel does not support PGT racks: the tooth form is \"PGT-1 Tooth Form\".");
  }
  for (const auto& f : t.part().Features()) EXPECT_NE(f->Type(), cad::FeatureType::CutExtrusion);
}

// A host that makes no pattern along the bar, by the rack's axis or by its
// first axis: the designer is told the spacing, one transverse pitch
// (pi / 10 in), to pattern by hand, in the current unit.
TEST_F(Rack, WhenTheHostMakesNoPatternTheSpacingIsGivenInTheCurrentUnit) {
  for (const auto& [unit, spacing] : {std::pair{" 3", "0.31416"}, std::pair{" 0", "7.97965"}}) {
    SCOPED_TRACE(unit);
    SpurBench bench(unit);
    bench.Choose(bench.window().cmbGearDP, "10.0 Diametral Pitch");
    bench.Teeth(999, 18);
    bench.NewPart();
    Program& program = bench.program();
    const RackValues values = RackValuesOf(bench.spur(), 20);
    DrawRackBase(program, values);
    DrawRackTooth(program, values);
    cad::Feature* axis = program.session.AxisFeature;
    ASSERT_NE(axis, nullptr);
    axis->SetName("Bar axis");
    program.session.AxisFeature = bench.part().FeatureByName(program.featureNames.BaseFeatureName);
    bench.services().messageBoxes().Expect("Creating the pattern failed.  Manually create the pattern at " +
                                           std::string(spacing) + " spacing.");
    PatternRackTeeth(program, bench.spur().DiametralPitch);
    bench.services().messageBoxes().VerifyAllShown();
    for (const auto& f : bench.part().Features()) EXPECT_NE(f->Type(), cad::FeatureType::LinearPattern);
  }
}

}  // namespace
}  // namespace rovindel
