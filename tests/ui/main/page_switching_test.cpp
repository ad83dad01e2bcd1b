#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "page_formulas/mounting_services.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

constexpr int kSpurPage = 0;
constexpr int kBevelPage = 1;
constexpr int kSprocketPage = 2;
constexpr int kMountingPage = 7;

class PageSwitchingTest : public MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }
  std::set<std::string> TabStops() {
    std::set<std::string> names;
    for (forms::Control* c : window().Controls())
      if (c->HasTabStop() && c->TabStop) names.insert(c->FullName());
    return names;
  }
  void OpenMountingFrom(int page) {
    window().SSTab1.UserSelectsTab(page);
    window().SSTab1.UserSelectsTab(kMountingPage);
  }
};

TEST_F(PageSwitchingTest, OnlyTheShownPagesInputsAreTabStops) {
  struct Case {
    int page;
    std::set<std::string> stops;
  } cases[] = {
      {1, {"cmbBevelDiametralModule", "cmbBevelDiametralPitch", "txtBevelDiametralPitch",
           "txtBevelPinionNumberofTeeth", "txtBevelNumberofTeeth", "txtMountingDistance", "txtWeb",
           "chkCreateCircularPattern(1)", "txtTeethToDraw(1)", "txtPitchAngle", "txtBevelPressureAngle",
           "txtBevelClearance", "txtBevelFaceWidth"}},
      {4, {"cmbVBeltPulleys", "chkDeepGroove", "chkMultiGroove", "txtMultiGroove", "txtPulleyPitch"}},
      {0, {"cmbDiametralPitch", "cmbGearDP", "cmbToothProportions", "txtPinionNumberofTeeth",
           "txtGearNumberofTeeth", "cmbGearType", "chkInternal", "chkCreateCircularPattern(0)",
           "txtTeethToDraw(0)"}},
      // Without a hub the page locks the three hub boxes, and a locked box is no stop.
      {kMountingPage, {"cmbKeySeat", "chkSetScrew", "cmbTaperBushing", "txtBore(2)", "txtBore(1)", "chkHub(1)",
                       "chkHub(2)", "cmbSettings"}},
  };
  for (const Case& c : cases) {
    window().SSTab1.UserSelectsTab(c.page);
    EXPECT_EQ(TabStops(), c.stops) << "page " << c.page;
  }
  // Of an option group only the chosen option is a stop.
  window().SSTab1.UserSelectsTab(5);
  const std::set<std::string> worm = TabStops();
  int options = 0;
  window().optWormCreate.ForEach([&](forms::Control& option) {
    if (worm.count(option.FullName()) != 0) {
      ++options;
      EXPECT_NE(option.Value(), 0) << option.FullName();
    }
  });
  EXPECT_EQ(options, 1);
}

// The design record says what is built: each part page sets its kind as the
// designer opens it, the pulley list tells the V-belt from the Poly-V pulley
// on their shared page, and the mounting page, which makes no part, keeps
// the kind of the page it was opened from.
TEST_F(PageSwitchingTest, ThePageShownSetsTheKindTheDesignBuilds) {
  const struct {
    int page;
    PartKind kind;
  } pages[] = {{kBevelPage, PartKind::kBevel},       {kSprocketPage, PartKind::kSprocket},
               {3, PartKind::kTimingPulley},         {5, PartKind::kWorm},
               {6, PartKind::kSpline},               {kSpurPage, PartKind::kSpurHelical}};
  for (const auto& p : pages) {
    window().SSTab1.UserSelectsTab(p.page);
    EXPECT_EQ(program().design.active.kind, p.kind) << "page " << p.page;
    window().SSTab1.UserSelectsTab(kMountingPage);
    EXPECT_EQ(program().design.active.kind, p.kind) << "mounting page opened from page " << p.page;
  }
  window().SSTab1.UserSelectsTab(4);
  Choose(window().cmbVBeltPulleys, "J Poly-V Pulley");
  EXPECT_EQ(program().design.active.kind, PartKind::kPolyVPulley);
  Choose(window().cmbVBeltPulleys, "B Pulley");
  EXPECT_EQ(program().design.active.kind, PartKind::kVBeltPulley);
  Choose(window().cmbVBeltPulleys, "J Poly-V Pulley");
  window().SSTab1.UserSelectsTab(kMountingPage);
  EXPECT_EQ(program().design.active.kind, PartKind::kPolyVPulley);
}

TEST_F(PageSwitchingTest, ToothProfileCutBelongsToTheSpurAndSplinePages) {
  for (int page : {1, 0, 2, 6, 3, 4, 5}) {
    window().SSTab1.UserSelectsTab(page);
    EXPECT_EQ(window().mnuAddTooth.Enabled.Get(), page == 0 || page == 6) << "page " << page;
  }
}

TEST_F(PageSwitchingTest, TheMountingPageNamesThePartItWasOpenedFrom) {
  MainWindowControls& w = window();
  design().active.blnGearActive = true;
  design().active.blnBevelGearActive = false;
  w.optSplineInternal(1).SetValue(1);
  struct Case {
    int page;
    const char* heading;
    const char* bore;
    bool pinionBore;
  } cases[] = {
      {0, "Hub mounting for spur/helical gears (Gear).", "Bore, Gear:", true},
      {1, "Hub mounting for bevel gears (Pinion).", "Bore, Gear:", true},
      {2, "Hub mounting for chain sprockets.", "Bore, Sprocket:", false},
      {3, "Hub mounting for gear belts.", "Bore, Gear Belt:", false},
      {4, "Hub mounting for belt pulleys.", "Bore, Pulley:", false},
      {5, "Hub mounting for worm gears.", "Bore, Gear:", true},
      {6, "Hub mounting for external involute splines", "Bore, External:", false},
  };
  for (const Case& c : cases) {
    OpenMountingFrom(c.page);
    EXPECT_EQ(w.Label1(35).Caption(), c.heading);
    EXPECT_EQ(w.Label1(52).Caption(), c.bore) << c.heading;
    EXPECT_EQ(w.txtBore(1).Visible.Get(), c.pinionBore) << c.heading;
    EXPECT_EQ(design().mountingPage.PreviousTab, c.page) << c.heading;
    EXPECT_EQ(design().mountingPage.MountingPartTab, c.page) << c.heading;
  }
  EXPECT_EQ(w.Label1(51).Caption(), "Bore, Pinion:");
  OpenMountingFrom(5);
  EXPECT_EQ(w.Label1(51).Caption(), "Bore, Worm:");
  // A bevel blank takes a hub on its back only.
  OpenMountingFrom(1);
  EXPECT_FALSE(w.chkHub(2).Enabled.Get());
  EXPECT_TRUE(w.chkHub(1).Enabled.Get());

  // Leaving the mounting page remembers where it was opened from.
  w.SSTab1.UserSelectsTab(3);
  EXPECT_EQ(design().mountingPage.PreviousTab, kMountingPage);
  EXPECT_EQ(design().mountingPage.MountingPartTab, 1);
}

TEST_F(PageSwitchingTest, PartsWithoutHubsLockTheHubAndBoreBoxes) {
  MainWindowControls& w = window();
  design().mountingSlots.SpurGear.hub = {0, 1, 1};
  design().spur.Internal = 1;
  design().active.blnGearActive = true;
  OpenMountingFrom(0);
  for (int side : {1, 2}) {
    EXPECT_FALSE(w.chkHub(side).Enabled.Get()) << side;
    EXPECT_EQ(w.chkHub(side).Value(), 0) << side;
    EXPECT_EQ(design().mountingSlots.SpurGear.hub[side], 0) << side;
    EXPECT_TRUE(w.txtBore(side).Locked.Get()) << side;
  }
  EXPECT_TRUE(w.txtHubDiameter.Locked.Get());
  EXPECT_FALSE(w.chkSetScrew.Enabled.Get());
  EXPECT_FALSE(w.cmbSettings.Enabled.Get());
  EXPECT_TRUE(w.txtOutsideDiameter2.Locked.Get());

  // An internal spline alone carries none; a pair's external member carries
  // the mounting as the external spline alone does.
  w.optSplineInternal(2).SetValue(1);
  OpenMountingFrom(6);
  EXPECT_EQ(w.Label1(35).Caption(), "No hub mounting for internal involute splines");
  EXPECT_FALSE(w.cmbKeySeat.Enabled.Get());
  EXPECT_FALSE(w.chkHub(1).Enabled.Get());
  EXPECT_TRUE(w.txtFillet.Locked.Get());
  EXPECT_TRUE(w.txtBore(2).Locked.Get());
  w.optSplineInternal(0).SetValue(1);
  OpenMountingFrom(6);
  EXPECT_EQ(w.Label1(35).Caption(), "Hub mounting for external involute splines");
  EXPECT_TRUE(w.cmbKeySeat.Enabled.Get());
  EXPECT_TRUE(w.chkHub(1).Enabled.Get());
  EXPECT_FALSE(w.txtBore(2).Locked.Get());
}

// What the mounting page shows of a part, and what the design holds for it.
struct MountingShown {
  int style;
  std::string bore1, bore2;
  int setScrew;
  int hub1;
  bool operator==(const MountingShown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MountingShown& m) {
  return out << "style " << m.style << ", bores " << m.bore1 << " " << m.bore2 << ", set screw " << m.setScrew
             << ", hub " << m.hub1;
}

class MountingAcrossPagesTest : public PageSwitchingTest {
 protected:
  MainWindowControls& w() { return window(); }
  // The designer gives the part of `page` its mounting on the mounting page;
  // bore box 1 is a pinion's, 2 a gear's.
  void Mount(int page, const char* style, int boreBox, const char* bore, bool setScrew, bool hub) {
    OpenMountingFrom(page);
    Choose(w().cmbKeySeat, style);
    testing::Enter(w().txtBore(boreBox), bore);
    if ((w().chkSetScrew.Value() == forms::kChecked) != setScrew) w().chkSetScrew.UserClicks();
    if ((w().chkHub(1).Value() == forms::kChecked) != hub) w().chkHub(1).UserClicks();
  }
  MountingShown Shown() {
    return {w().cmbKeySeat.ListIndex(), w().txtBore(1).Text(), w().txtBore(2).Text(), w().chkSetScrew.Value(),
            w().chkHub(1).Value()};
  }
  // The spur page's members and the bevel page's each switched by their
  // buttons until the member wanted is shown.
  void SpurGear(bool gear) {
    w().SSTab1.UserSelectsTab(kSpurPage);
    if (design().active.blnGearActive != gear) w().cmdGearActive.UserClicks();
  }
  void BevelGear(bool gear) {
    w().SSTab1.UserSelectsTab(kBevelPage);
    if (design().active.blnBevelGearActive != gear) w().cmdBevelGearActive.UserClicks();
  }
};

TEST_F(MountingAcrossPagesTest, AMountingChoiceSurvivesEveryPageAndMemberSwitch) {
  // Each part its own mounting: the spur gear keyed in a 0.75 in bore with a
  // set screw and a hub, its pinion a plain bore, the bevel gear a British
  // keyway, the sprocket none.
  SpurGear(true);
  Mount(kSpurPage, "ANSI standard square keyway", 2, "0.75", true, true);
  SpurGear(false);
  Mount(kSpurPage, "None", 1, "0.5", false, false);
  BevelGear(true);
  Mount(kBevelPage, "British standard (metric) keyway", 2, "1.25", false, false);
  const MountingShown spurGear{1, "0.5000in", "0.7500in", 1, 1}, spurPinion{0, "0.5000in", "0.7500in", 0, 0},
      bevelGear{3, "0.0000in", "1.2500in", 0, 0};
  ASSERT_EQ(Shown(), bevelGear);

  struct Walk {
    const char* name;
    std::function<void()> steps;
  };
  const std::vector<Walk> walks = {
      {"spur, bevel, mounting, spur",
       [&] {
         SpurGear(true);
         OpenMountingFrom(kBevelPage);
       }},
      {"spur, then the bevel page's members switched", [&] {
         SpurGear(true);
         BevelGear(false);
         BevelGear(true);
       }},
      {"the spur page's members switched, then the bevel page's",
       [&] {
         SpurGear(false);
         SpurGear(true);
         BevelGear(false);
         BevelGear(true);
       }},
      {"sprocket, mounting, bevel, spur", [&] {
         OpenMountingFrom(kSprocketPage);
         BevelGear(true);
         SpurGear(true);
       }},
      // Create loads the mounting of the part it builds, here the spur gear
      // with the bevel page the one last left.
      {"bevel, spur, then Create's load", [&] {
         BevelGear(true);
         SpurGear(true);
         for (int16_t side : {2, 1}) SetMountingValues(program(), kSpurPage, side);
         const CurrentMounting& built = design().mounting;
         EXPECT_EQ(built.MountingStyle, 1) << "the spur gear is built keyed";
         EXPECT_DOUBLE_EQ(built.BoreDiameter, 0.75);
       }},
  };
  for (const Walk& walk : walks) {
    walk.steps();
    SpurGear(true);
    OpenMountingFrom(kSpurPage);
    EXPECT_EQ(Shown(), spurGear) << walk.name;
    SpurGear(false);
    OpenMountingFrom(kSpurPage);
    EXPECT_EQ(Shown(), spurPinion) << walk.name;
    BevelGear(true);
    OpenMountingFrom(kBevelPage);
    EXPECT_EQ(Shown(), bevelGear) << walk.name;
    EXPECT_EQ(design().mountingSlots.Sprocket.mountingStyle, 0) << walk.name;
  }
  // The values Create takes for the spur gear are its own.
  const MountingSlots& slots = design().mountingSlots;
  EXPECT_EQ(slots.SpurGear.mountingStyle, 1);
  EXPECT_EQ(slots.SpurGear.setScrew, 1);
  EXPECT_DOUBLE_EQ(slots.SpurGear.bore, 0.75);
  EXPECT_EQ(slots.SpurPinion.mountingStyle, 0);
  EXPECT_EQ(slots.BevelGear.mountingStyle, 3);
}

TEST_F(PageSwitchingTest, TheBevelReadoutHidesWhenTheMouseLeavesThePicture) {
  window().SSTab1.UserSelectsTab(1);
  window().txtBevelReadout.Visible = true;
  window().fraPitchDiameter(2).UserMouseMove(0, 0, 10, 10);
  EXPECT_FALSE(window().txtBevelReadout.Visible.Get());
}

}  // namespace
}  // namespace rovindel
