// The tooth cut: an extruded cut of the tooth sketch for a spur gear, a
// sweep along a helix on the pitch circle for a helical one, named for the
// tooth pattern; and a cut the host refuses ends the build.
#include "builders/spur/tooth_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "builders/spur/full_involute_tooth.h"
#include "builders/spur/gear_blank.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "spur_bench.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kDegree = std::numbers::pi / 180;

TEST(HelicalCutHelix, TheLeadOfTheHelixAndAtLeastAHundredthOfATurn) {
  // A 3 in pitch circle with a 1 degree helix over a 1 in face: the lead is
  // the circumference over tan(helix), and the helix climbs the face width
  // in about 1/540 of a turn, which is stretched to 0.011 of a turn.
  const double upm = 1 / 0.0254;
  const HelixValues h = HelicalCutHelix(3, 1, 1, upm, 18);
  EXPECT_NEAR(h.lead, 3 * std::numbers::pi / std::tan(kDegree) / upm, 1e-9);
  EXPECT_NEAR(h.lead * upm * h.turns, 1, 1e-9);
  EXPECT_NEAR(h.turns, 1.0 / 540, 1e-5);
  EXPECT_NEAR(h.turns * h.lengthFactor, 0.011, 1e-12);
  EXPECT_NEAR(h.lengthFactor, 5.94, 0.01);
  // Hosts of major version 13 take the helix as it is; a steep helix needs
  // no stretching.
  EXPECT_EQ(HelicalCutHelix(3, 1, 1, upm, 13).lengthFactor, 1);
  EXPECT_EQ(HelicalCutHelix(3, 1, 30, upm, 18).lengthFactor, 1);
  try {
    HelicalCutHelix(3, 1, 0, upm, 18);
    FAIL() << "a helix angle of 0 has no lead";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::DivisionByZero);
  }
}

class ToothCut : public ::testing::Test {
 protected:
  // The blank and the full-involute tooth sketch of the window's design,
  // ready for the cut.
  void Build() {
    t.Method(1);
    t.NewPart();
    Update_Form(p());
    ASSERT_TRUE(PrepareGearInvolute(p()));
    double offset = 0;
    DrawGearBaseSketch(p(), offset);
    DrawFullInvoluteTooth(p(), "New");
  }
  Program& p() { return t.program(); }
  cad::Feature* Cut() { return t.part().FeatureByName(p().featureNames.SpurToothExtrusionName); }

  SpurBench t;
};

TEST_F(ToothCut, ASpurCutGoesThroughTheFaceInTheFormTheHostsDateCodeChooses) {
  struct Case {
    int32_t dateCode;
    bool singleDirection;
    int endCondition;
  };
  for (const Case& c : {Case{1999250, false, 1}, Case{1999249, true, 6}}) {
    SCOPED_TRACE(c.dateCode);
    p().counters = {};
    t.services().cad().SetDateCode(c.dateCode);
    Build();
    CutGearTooth(p());
    EXPECT_EQ(p().featureNames.SpurToothExtrusionName, "Tooth-Cut, Coarse Pitch Involute 20 deg");
    cad::Feature* cut = Cut();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->Type(), cad::FeatureType::CutExtrusion);
    EXPECT_EQ(cut->Reference("profile")->Name(), p().featureNames.ToothSketchName);
    EXPECT_EQ(cut->OptionsOf<cad::ExtrusionOptions>().singleDirection, c.singleDirection);
    EXPECT_EQ(cut->OptionsOf<cad::ExtrusionOptions>().endCondition1, c.endCondition);
    if (c.singleDirection) {
      EXPECT_NEAR(cut->Parameter("Depth1"), t.spur().FaceWidth[2] / 1000, 1e-12);
    }
    EXPECT_EQ(p().counters.CutExtrudeCount, 1);
    EXPECT_TRUE(cad::CheckDocument(t.part()).empty());
  }
}

TEST_F(ToothCut, ACutTheHostDoesNotMakeEndsTheBuild) {
  Build();
  // Nothing to cut: no sketch open or selected.
  t.part().ClearSelection2(true);
  try {
    CutGearTooth(p());
    FAIL() << "the build went on without a tooth cut";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::InvalidCall);
    EXPECT_NE(std::string(e.what()).find("tooth cut"), std::string::npos);
  }
  for (const auto& f : t.part().Features()) EXPECT_NE(f->Type(), cad::FeatureType::CutExtrusion);
}

// A tooth sketch that cannot be cut (a stray line leaves its profile open)
// fails the host's cut call, so the build stops at the cut, not later when
// the solid is asked for.
TEST_F(ToothCut, ACutWhoseProfileCannotMakeASolidEndsTheBuild) {
  Build();
  const cad::Feature* tooth = t.part().FeatureByName(p().featureNames.ToothSketchName);
  ASSERT_NE(tooth, nullptr);
  const_cast<cad::Sketch*>(tooth->GetSpecificFeature())->AddLine({0, 0}, {0.001, 0.001});
  try {
    CutGearTooth(p());
    FAIL() << "the build went on with an open tooth profile";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::InvalidCall);
    EXPECT_NE(std::string(e.what()).find("tooth cut"), std::string::npos);
  }
  for (const auto& f : t.part().Features()) EXPECT_NE(f->Type(), cad::FeatureType::CutExtrusion);
  EXPECT_TRUE(cad::CheckPartSolid(t.part()).empty());
}

TEST_F(ToothCut, AHelicalToothIsSweptAlongAHelixOfItsLeadOnThePitchCircle) {
  struct Case {
    const char* hand;
    const char* revision;
    bool clockwise;
  };
  for (const Case& c : {Case{"Helical R.H.", "18.0.0", false}, Case{"Helical L.H.", "18.0.0", true},
                        Case{"Helical R.H.", "11.0.0", false}, Case{"Helical L.H.", "8.0.0", true}}) {
    SCOPED_TRACE(std::string(c.hand) + " on host " + c.revision);
    p().counters = {};
    t.services().cad().SetRevisionNumber(c.revision);
    t.Helical(c.hand, 20);
    Build();
    CutGearTooth(p());

    const SpurDesign& s = t.spur();
    EXPECT_EQ(p().featureNames.SpurToothExtrusionName, "Tooth-Cut-Sweep, Coarse Pitch Involute 20 deg");
    cad::Feature* sweep = Cut();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->Type(), cad::FeatureType::CutSweep);
    EXPECT_EQ(sweep->Reference("profile")->Name(), p().featureNames.ToothSketchName);
    const auto* helix = dynamic_cast<const cad::Feature*>(sweep->Reference("path"));
    ASSERT_NE(helix, nullptr);
    EXPECT_EQ(helix->Name(), p().hostNames.strHostHelix1);
    EXPECT_NEAR(helix->Parameter("Pitch"),
                std::numbers::pi * s.PitchDiameter[2] / std::tan(s.HelixAngle * kDegree) / 1000, 1e-12);
    EXPECT_EQ(helix->OptionsOf<cad::HelixOptions>().clockwise, c.clockwise);
    EXPECT_FALSE(helix->Visible());
    // The helix stands on the pitch circle of the hidden sketch "Helix",
    // whose diameter the part update finds by name.
    cad::Feature* sketch = t.part().FeatureByName("Helix");
    ASSERT_NE(sketch, nullptr);
    EXPECT_FALSE(sketch->Visible());
    ASSERT_NE(t.part().Parameter("PitchDiameter@Helix"), nullptr);
    EXPECT_NEAR(t.part().Parameter("PitchDiameter@Helix")->SystemValue(), s.PitchDiameter[2] / 1000, 1e-12);
    EXPECT_EQ(p().counters.SketchCount, 4);  // base, tooth, helix and the sweep's count
    EXPECT_TRUE(cad::CheckDocument(t.part()).empty());
  }
}

}  // namespace
}  // namespace rovindel
