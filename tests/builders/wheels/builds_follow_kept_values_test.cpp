// The wheel, bevel, worm and mounting builders take what the page shows from
// the values the program keeps of it (`Program::shown`, the options' values)
// and the part's kind from the design record, never from a control: each row
// sets a page as a designer does, then changes the kept value (or the record)
// behind the control, so the two disagree, and builds. What is built follows
// the kept value.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/bevel_worm/straight_bevel_tooth.h"
#include "builders/mounting/bushing_bore.h"
#include "builders/mounting/hubs.h"
#include "builders/mounting/keyway.h"
#include "builders/spur/spur_bench.h"
#include "core/number_entry.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"

namespace rovindel {
namespace {

using testing::SpurBench;

// The part the build left active.
cad::Document& Built(SpurBench& t) {
  cad::Document* part = t.services().cad().ActiveDoc();
  if (part == nullptr) throw std::runtime_error("no part was built");
  return *part;
}

bool HasFeature(const cad::Document& part, const std::string& name) { return part.FeatureByName(name) != nullptr; }

// The kept values are marked, which no design has, to show where each name
// comes from: Create's check of the design in force is left out.
void Create(SpurBench& t) {
  CreateBuilders builders = AvailableCreateBuilders();
  builders.CheckDesign = nullptr;
  AttachCreateCommand(t.program(), std::move(builders));
  t.window().cmdDraw.UserClicks();
}

// A blank part with one tooth cut, as the mounting features find it.
void BlankPart(SpurBench& t) {
  t.NewPart();
  testing::BuildToothedBlank(t.program(), t.part(), "Tooth");
}

struct Row {
  const char* read;  // what the builder once asked the window
  const char* storedUnit;  // as SpurBench takes it: " 3" inches, "" millimetres
  // The page as a designer sets it, then the kept values changed behind it.
  std::function<void(SpurBench&)> design;
  std::function<void(SpurBench&)> buildAndExpect;
};

const Row kRows[] = {
    {"the V-belt section, pitch diameter and deep-groove tick in the body's name", " 3",
     [](SpurBench& t) {
       MainWindowControls& w = t.window();
       w.SSTab1.UserSelectsTab(kVBeltPage);
       t.Choose(w.cmbVBeltPulleys, "B Pulley");
       testing::Enter(w.txtPulleyPitch, "6");
       w.SSTab1.UserSelectsTab(kMountingPage);
       testing::Enter(w.txtBore(2), "1");
       ASSERT_NE(w.chkDeepGroove.Value(), forms::kChecked);
       VBeltPulley& kept = t.program().design.vBelt;
       kept.Section = "C Pulley";
       kept.PulleyPitchDiameter = 6.5;
       kept.DeepGroove = true;
     },
     [](SpurBench& t) {
       Create(t);
       EXPECT_TRUE(HasFeature(Built(t), "C Pulley, 6.5000in P.D., Deep Groove"));
     }},
    {"the sprocket's pitch diameter and pointed-tooth tick in the feature names", " 3",
     [](SpurBench& t) {
       MainWindowControls& w = t.window();
       w.SSTab1.UserSelectsTab(kSprocketPage);
       t.Choose(w.cmbChainNumber, "40 (08A) ANSI (ISO) Chain Number");
       testing::Enter(w.txtSprocketNumberofTeeth, "12");
       w.chkCreateCircularPattern(2).SetValue(forms::kUnchecked);
       ASSERT_NE(w.chkPointedTooth.Value(), forms::kChecked);
       w.chkPointedTooth.UserMovesFocusHere();
       ChainData& kept = t.program().design.chain;
       kept.SprocketNumberOfTeeth = 13;
       kept.PointedTooth = true;
     },
     [](SpurBench& t) {
       Create(t);
       const ChainData& chain = t.program().design.chain;
       // 13 teeth of half an inch: 0.5 / sin(180 / 13 degrees).
       EXPECT_TRUE(HasFeature(Built(t), chain.ChainName + ", 2.0893in P.D."));
       EXPECT_TRUE(HasFeature(Built(t), "Tooth-Cut, Number of teeth: " + chain.SprocketToothPattern.TeethToDraw +
                                            ", Pointed Tooth"));
     }},
    {"the worm's pitch and proportion lists, gear pitch diameter and which-parts option", " 3",
     [](SpurBench& t) {
       MainWindowControls& w = t.window();
       w.SSTab1.UserSelectsTab(kWormPage);
       t.Choose(w.cmbDiametralModule, "Diametral pitches");
       t.Choose(w.cmbWormDiametralPitch, "8.0 Diametral Pitch");
       testing::Enter(w.txtWormThreads, "2");
       testing::Enter(w.txtWorm(0), "16");
       testing::Enter(w.txtWorm(9), "1");
       w.optWormCreate(0).UserClicks();
       t.program().design.worm.WormMembers = 1;
       t.program().design.worm.WormPitchText = "8.0 Diametral Pitch (kept)";
       w.cmbWormDiametralPitch.SetText("8.0 Diametral Pitch (shown)");
     },
     [](SpurBench& t) {
       Create(t);
       EXPECT_EQ(t.program().builtParts.size(), 1u);
       const std::string hand = t.program().design.worm.iWormDirection == 1 ? "RH" : "LH";
       EXPECT_TRUE(HasFeature(Built(t), "8.0 Diametral Pitch (kept), " + t.window().cmbWormToothProportions.Text()));
       // 16 teeth at 8 diametral pitch: a pitch circle of 2 in.
       EXPECT_TRUE(HasFeature(Built(t), "Tooth-Cut-Sweep " + hand + ", PD: 2.0000in"));
     }},
    {"the bevel pitch list's number the teeth are cut to", " 3",
     [](SpurBench& t) {
       MainWindowControls& w = t.window();
       w.SSTab1.UserSelectsTab(kBevelPage);
       t.Choose(w.cmbBevelDiametralModule, "Diametral pitches");
       t.program().design.bevel.BevelDiametralPitch = 12;
     },
     [](SpurBench& t) {
       ASSERT_NE(ParseDecimal(t.window().cmbBevelDiametralPitch.Text()), 12);
       EXPECT_EQ(BevelToothPitch(t.program()), 12.0f);
     }},
    {"the page shown, for the part whose stored hub is built", "",
     [](SpurBench& t) {
       BlankPart(t);
       Program& p = t.program();
       // Only the sprocket stores a hub; the window shows the spur page.
       p.design.mountingSlots.Sprocket.hubDiameter = {0, 40, 0};
       p.design.mountingSlots.Sprocket.hubProjection = {0, 10, 0};
       t.window().SSTab1.SetTab(kSpurPage);
       p.design.active.kind = PartKind::kSprocket;
     },
     [](SpurBench& t) {
       double face = 5;
       CreateHub1(t.program(), face);
       EXPECT_TRUE(HasFeature(t.part(), "Hub-Revolve1"));
     }},
    {"the part's own bore in the keyway's name, whatever the bore box keeps", "",
     [](SpurBench& t) {
       BlankPart(t);
       Program& p = t.program();
       t.window().SSTab1.SetTab(kSprocketPage);
       p.design.active.blnGearActive = true;
       CurrentMounting& m = p.design.mounting;
       m.BoreDiameter = 25.4;
       m.MountingStyle = 1;
       m.KeyWidth = m.KeyHeight = 0.25;
       t.window().txtBore(2).SetText("25.4000mm (kept)");
     },
     [](SpurBench& t) {
       double angle = 90;
       CutBoreKeyway(t.program(), angle);
       EXPECT_TRUE(HasFeature(t.part(), "25.4000mm Bore, 6.3500mm Key"));
     }},
    {"the taper bushing list's text the bushing bore is cut for", "",
     [](SpurBench& t) {
       BlankPart(t);
       t.window().SSTab1.SetTab(kWormPage);
       t.window().cmbTaperBushing.SetText("Please select a bushing type");
       t.program().design.mounting.TaperBushing = "B Bushing 0.500 to 1.938 Bore";
     },
     [](SpurBench& t) {
       double face = 5;
       DrawBushingBore(t.program(), face);
       EXPECT_TRUE(HasFeature(t.part(), "Bore for B Bushing 0.500 to 1.938 Bore"));
     }},
};

TEST(BuildsFollowKeptValues, NotTheControls) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.read);
    SpurBench t(row.storedUnit);
    row.design(t);
    row.buildAndExpect(t);
  }
}

}  // namespace
}  // namespace rovindel
