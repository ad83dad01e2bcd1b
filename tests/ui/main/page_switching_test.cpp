#include <gtest/gtest.h>

#include <set>
#include <string>

#include "main_window_fixture.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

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
  design().mountingSlots.SpurGearHub = {0, 1, 1};
  design().spur.Internal = 1;
  design().active.blnGearActive = true;
  OpenMountingFrom(0);
  for (int side : {1, 2}) {
    EXPECT_FALSE(w.chkHub(side).Enabled.Get()) << side;
    EXPECT_EQ(w.chkHub(side).Value(), 0) << side;
    EXPECT_EQ(design().mountingSlots.SpurGearHub[side], 0) << side;
    EXPECT_TRUE(w.txtBore(side).Locked.Get()) << side;
  }
  EXPECT_TRUE(w.txtHubDiameter.Locked.Get());
  EXPECT_FALSE(w.chkSetScrew.Enabled.Get());
  EXPECT_FALSE(w.cmbSettings.Enabled.Get());
  EXPECT_TRUE(w.txtOutsideDiameter2.Locked.Get());

  w.optSplineInternal(0).SetValue(1);
  OpenMountingFrom(6);
  EXPECT_EQ(w.Label1(35).Caption(), "No hub mounting for internal involute splines");
  EXPECT_FALSE(w.cmbKeySeat.Enabled.Get());
  EXPECT_FALSE(w.chkHub(1).Enabled.Get());
  EXPECT_TRUE(w.txtFillet.Locked.Get());
  EXPECT_TRUE(w.txtBore(2).Locked.Get());
}

TEST_F(PageSwitchingTest, TheBevelReadoutHidesWhenTheMouseLeavesThePicture) {
  window().SSTab1.UserSelectsTab(1);
  window().txtBevelReadout.Visible = true;
  window().fraPitchDiameter(2).UserMouseMove(0, 0, 10, 10);
  EXPECT_FALSE(window().txtBevelReadout.Visible.Get());
}

}  // namespace
}  // namespace rovindel
