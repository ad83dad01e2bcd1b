// The mounting builders called on their own, on a blank part, for the cases
// where the sound behaviour differs from what the pages once did: limits a
// page does not set, a spur set left internal, a bushing the catalogue does
// not know, the worm and spline pages, and the host's settings after an
// error.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "builders/mounting/bushing_bore.h"
#include "builders/mounting/hubs.h"
#include "builders/mounting/keyway.h"
#include "builders/spur/spur_bench.h"
#include "page_formulas/mounting_tables.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr int kDimensionPrompt = 10;

class MountingBuilderFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    t.NewPart();
    testing::BuildToothedBlank(p(), t.part(), "Tooth");
    t.services().cad().SetUserPreferenceToggle(kDimensionPrompt, true);
  }
  void OnPage(int page) { t.window().SSTab1.SetTab(page); }
  const cad::Feature* Named(const std::string& name) { return t.part().FeatureByName(name); }
  Program& p() { return t.program(); }
  MountingSlots& slots() { return p().design.mountingSlots; }
  SpurBench t;
};

// A page that sets no positive limit (here a V-belt pulley whose outside
// diameter is not known yet) puts no relief groove on the hub.
TEST_F(MountingBuilderFaults, APageWithoutALimitGetsThePlainHub) {
  OnPage(4);
  slots().BeltPulley.hubDiameter = {0, 40, 0};
  slots().BeltPulley.hubProjection = {0, 10, 0};
  double face = 5;
  CreateHub1(p(), face);
  const cad::Feature* hub = Named("Hub-Revolve1");
  ASSERT_NE(hub, nullptr);
  // The face line runs from the axis (no bore) straight up to the hub.
  const auto* sketch = dynamic_cast<const cad::Feature*>(hub->Reference("profile"));
  bool plain = false;
  for (const auto& s : sketch->GetSpecificFeature()->Segments())
    plain = plain || (s->Type() == cad::SegmentType::Line && std::abs(s->start->X() - 0.005) < 1e-9 &&
                      std::abs(s->start->Y()) < 1e-9 && std::abs(s->end->Y() - 0.02) < 1e-7);
  EXPECT_TRUE(plain);
}

// A spur set left internal on the spur page does not take the second hub of
// a sprocket; on the spur page the internal gear still gets none.
TEST_F(MountingBuilderFaults, TheSecondHubFollowsThePageNotALeftoverInternalSet) {
  t.window().chkInternal.SetValue(forms::kChecked);
  p().design.active.blnGearActive = true;
  slots().Sprocket.hubDiameter = {0, 0, 40};
  slots().Sprocket.hubProjection = {0, 0, 8};
  OnPage(2);
  double face = 5;
  CreateHub2(p(), face);
  EXPECT_NE(Named("Hub-Revolve2"), nullptr);

  SpurBench spur;
  spur.NewPart();
  testing::BuildToothedBlank(spur.program(), spur.part(), "Tooth");
  spur.window().chkInternal.SetValue(forms::kChecked);
  spur.program().design.active.blnGearActive = true;
  spur.program().design.mountingSlots.SpurGear.hubDiameter = {0, 0, 40};
  spur.program().design.mountingSlots.SpurGear.hubProjection = {0, 0, 8};
  spur.window().SSTab1.SetTab(0);
  CreateHub2(spur.program(), face);
  EXPECT_EQ(spur.part().FeatureByName("Hub-Revolve2"), nullptr);
}

TEST_F(MountingBuilderFaults, TheDimensionPromptComesBackAfterAnError) {
  OnPage(2);
  slots().Sprocket.hubDiameter = {0, 40, 40};
  slots().Sprocket.hubProjection = {0, 10, 8};
  double face = 5;
  for (int side : {1, 2}) {
    // The sketch points' counter overflows halfway through the profile.
    p().counters.SketchPointCount = 32766;
    if (side == 1)
      EXPECT_THROW(CreateHub1(p(), face), RuntimeError);
    else
      EXPECT_THROW(CreateHub2(p(), face), RuntimeError);
    EXPECT_TRUE(t.services().cad().GetUserPreferenceToggle(kDimensionPrompt)) << side;
  }
}

// The depth of the keyseat stays as Create computed it: the cut adds no
// length of another unit to it.
TEST_F(MountingBuilderFaults, TheKeywayLeavesTheKeyseatDepthAlone) {
  OnPage(2);
  CurrentMounting& m = p().design.mounting;
  m.BoreDiameter = 25.4;
  m.MountingStyle = 1;
  m.KeyWidth = m.KeyHeight = 0.25;
  m.KeyseatDepth = 15.47;
  double angle = 90;
  CutBoreKeyway(p(), angle);
  EXPECT_EQ(m.KeyseatDepth, 15.47);
  EXPECT_NE(Named("25.4000mm Bore, 6.3500mm Key"), nullptr);
  EXPECT_TRUE(t.services().cad().GetUserPreferenceToggle(kDimensionPrompt));
}

// A bushing the catalogue does not know stops its hub and its bore with the
// message, rather than build the bushing loaded before.
TEST_F(MountingBuilderFaults, AnUnknownBushingBuildsNeitherHubNorBore) {
  OnPage(2);
  slots().Sprocket.hubDiameter = {0, 40, 0};
  slots().Sprocket.hubProjection = {0, 10, 0};
  slots().Sprocket.mountingStyle = 4;
  slots().Sprocket.taperBushing = "Please select a bushing type";
  ASSERT_TRUE(LoadBushingData(p(), "G Bushing 0.375 to 1.375 Bore"));
  t.services().messageBoxes().Expect("Invalid Bushing Type", forms::msgbox::OkOnly, forms::msgbox::Ok);
  t.services().messageBoxes().Expect("Invalid Bushing Type", forms::msgbox::OkOnly, forms::msgbox::Ok);
  double face = 5;
  CreateHub1(p(), face);
  DrawBushingBore(p(), face);
  EXPECT_EQ(Named("Hub-Revolve1"), nullptr);
  for (const auto& f : t.part().Features()) EXPECT_FALSE(f->Name().starts_with("Bore for")) << f->Name();
}

// The worm gear gets no keyway sketch, so the bore cut keeps its name; the
// spline's bushing bore is as deep as the spline is long.
TEST_F(MountingBuilderFaults, WormAndSplineBushingBores) {
  const std::string lettered = "B Bushing 0.500 to 1.938 Bore";
  p().design.mounting.TaperBushing = lettered;
  OnPage(5);
  double face = 5;
  DrawBushingBore(p(), face);
  EXPECT_NE(Named("Bore for " + lettered), nullptr);
  EXPECT_EQ(Named("Bushing Keyway"), nullptr);
  const size_t features = t.part().Features().size();

  OnPage(6);
  p().design.spline.SplineLengthExt = 30;
  DrawBushingBore(p(), face);
  EXPECT_EQ(p().design.bushing.BushingBoreDepth, 30);
  EXPECT_GT(t.part().Features().size(), features);
  EXPECT_EQ(Named("Bushing Keyway"), nullptr);
}

}  // namespace
}  // namespace rovindel
