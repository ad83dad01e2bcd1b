// Each wheel kind designed away from the page's defaults (another chain in
// the heavy series on two strands with part of its teeth drawn, an HTD belt,
// deep V-belt grooves, ten Poly-V ribs and one), built, saved as a design file,
// opened in a fresh program and built again: the file passes the check, and
// the two parts are the same solid with the same features and carry the
// same property set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spur_bench.h"
#include "design_file_build.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/solid.h"

namespace rovindel {
namespace {

using testing::SpurBench;

void Commit(forms::Control& box, const std::string& text) {
  box.UserMovesFocusHere();
  box.UserTypes(text);
  box.UserPressesKey(forms::kKeyReturn);
}

struct Kind {
  const char* name;
  std::function<void(SpurBench&)> design;  // the part page, as a designer sets it
  const char* bore;                        // inches
};

std::string PrintName(const ::testing::TestParamInfo<Kind>& info) { return info.param.name; }

// Every property of the part but its identifier, which each build draws anew.
std::map<std::string, std::string> PropertiesOf(const cad::Document& part) {
  std::map<std::string, std::string> properties;
  for (const cad::CustomProperty& p : part.CustomProperties().at(""))
    if (p.name != "InternalID") properties[p.name] = p.value;
  return properties;
}

std::vector<std::string> FeatureNames(const cad::Document& part) {
  std::vector<std::string> names;
  for (const auto& f : part.Features()) names.push_back(f->Name());
  return names;
}

cad::Document* Create(SpurBench& t) {
  AttachCreateCommand(t.program(), AvailableCreateBuilders());
  t.window().cmdDraw.UserClicks();
  return t.services().cad().ActiveDoc();
}

class WheelRoundTrip : public ::testing::TestWithParam<Kind> {};

TEST_P(WheelRoundTrip, SaveOpenAndBuildGiveTheSamePartAndPropertySet) {
  const Kind& k = GetParam();
  SpurBench a(" 3");
  k.design(a);
  a.window().SSTab1.UserSelectsTab(kMountingPage);
  Commit(a.window().txtBore(2), k.bore);
  cad::Document* first = Create(a);
  ASSERT_NE(first, nullptr);
  SpurBench b(" 3");
  cad::Document* again = testing::OpenAndBuild(b, testing::DesignText(a.program()));
  ASSERT_NE(again, nullptr);

  EXPECT_EQ(PropertiesOf(*again), PropertiesOf(*first));
  EXPECT_EQ(FeatureNames(*again), FeatureNames(*first));
  const cad::SolidCheck x = cad::CheckSolid(*first), y = cad::CheckSolid(*again);
  ASSERT_EQ(x.solids, 1);
  ASSERT_EQ(y.solids, 1);
  EXPECT_NEAR(y.volume, x.volume, 1e-9 * x.volume);
  for (const auto& [p, q] : {std::pair{x.boxMin, y.boxMin}, std::pair{x.boxMax, y.boxMax}}) {
    EXPECT_NEAR(q.x, p.x, 1e-9);
    EXPECT_NEAR(q.y, p.y, 1e-9);
    EXPECT_NEAR(q.z, p.z, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WheelRoundTrip,
    ::testing::Values(
        Kind{"HeavySeriesSprocket",
             [](SpurBench& bench) {
               MainWindowControls& w = bench.window();
               w.SSTab1.UserSelectsTab(kSprocketPage);
               bench.Choose(w.cmbChainNumber, "80 (16A) ANSI (ISO) Chain Number");
               Commit(w.txtSprocketNumberofTeeth, "12");
               w.chkMultiStrand.UserClicks();
               Commit(w.txtMultiStrand, "2");
               bench.Choose(w.cmbSeries, "Heavy series");
               w.chkCreateCircularPattern(2).SetValue(forms::kChecked);
               Commit(w.txtTeethToDraw(2), "5");
             },
             "1"},
        Kind{"HtdTimingPulley",
             [](SpurBench& bench) {
               MainWindowControls& w = bench.window();
               w.SSTab1.UserSelectsTab(kTimingBeltPage);
               bench.Choose(w.cmbGearBeltLetter, "HTD 8mm");
               bench.Choose(w.cmbGearBeltWidth, "50mm Belt Width");
               Commit(w.txtGearBeltNumberOfTeeth, "30");
             },
             "0.75"},
        Kind{"DeepGrooveVBeltPulley",
             [](SpurBench& bench) {
               MainWindowControls& w = bench.window();
               w.SSTab1.UserSelectsTab(kVBeltPage);
               w.chkDeepGroove.UserClicks();
               bench.Choose(w.cmbVBeltPulleys, "C Pulley");
               Commit(w.txtPulleyPitch, "10");
               w.chkMultiGroove.UserClicks();
               Commit(w.txtMultiGroove, "2");
             },
             "1.5"},
        Kind{"TenRibPolyVPulley",
             [](SpurBench& bench) {
               MainWindowControls& w = bench.window();
               w.SSTab1.UserSelectsTab(kVBeltPage);
               bench.Choose(w.cmbVBeltPulleys, "L Poly-V Pulley");
               Commit(w.txtPulleyPitch, "4");
               Commit(w.txtMultiGroove, "10");
             },
             "1"},
        Kind{"OneRibPolyVPulley",
             [](SpurBench& bench) {
               MainWindowControls& w = bench.window();
               w.SSTab1.UserSelectsTab(kVBeltPage);
               bench.Choose(w.cmbVBeltPulleys, "J Poly-V Pulley");
               Commit(w.txtPulleyPitch, "2");
               w.chkMultiGroove.UserClicks();
             },
             "0.5"}),
    PrintName);

}  // namespace
}  // namespace rovindel
