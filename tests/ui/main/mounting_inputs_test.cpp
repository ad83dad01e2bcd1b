#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

constexpr int kSprocketPage = 2;
constexpr int kTimingBeltPage = 3;
constexpr int kSplinePage = 6;
constexpr int kMountingPage = 7;

class MountingInputsTest : public MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }

  // The designer goes to a part page and from there to the mounting page.
  void OpenMountingFrom(int page) {
    window().SSTab1.UserSelectsTab(page);
    window().SSTab1.UserSelectsTab(kMountingPage);
    design().mountingPage.PreviousTab = static_cast<int16_t>(page);
  }
  void SetHubs(int first, int second) {
    for (auto [side, wanted] : {std::pair{1, first}, std::pair{2, second}})
      if (window().chkHub(side).Value() != wanted) window().chkHub(side).UserClicks();
  }
  MountingPageState& state() { return design().mountingPage; }
  int16_t FirstSideHub() { return design().mounting.FirstSideHub; }
};

TEST_F(MountingInputsTest, HubBoxesFillTheSideListAndRecordTheSprocketsHubs) {
  struct Case {
    int first, second;
    std::vector<std::string> items;
    std::string text;
    int16_t activeSide, firstSideHub;
  };
  const Case cases[] = {
      {0, 1, {"Hub/c'bore 2nd side"}, "Hub/c'bore 2nd side", 2, 0},
      {1, 1, {"Hub/c'bore 1st side", "Hub/c'bore 2nd side"}, "Hub/c'bore 2nd side", 2, 1},
      {1, 0, {"Hub/c'bore 1st side"}, "Hub/c'bore 1st side", 1, 1},
  };
  OpenMountingFrom(kSprocketPage);
  MainWindowControls& w = window();
  for (const Case& c : cases) {
    SetHubs(c.first, c.second);
    const std::string name = std::to_string(c.first) + std::to_string(c.second);
    EXPECT_EQ(w.cmbSettings.Items(), c.items) << name;
    EXPECT_EQ(w.cmbSettings.Text(), c.text) << name;
    EXPECT_TRUE(w.cmbSettings.Enabled.Get()) << name;
    EXPECT_FALSE(w.txtHubDiameter.Locked.Get()) << name;
    EXPECT_EQ(state().ActiveHubSide, c.activeSide) << name;
    EXPECT_EQ(FirstSideHub(), c.firstSideHub) << name;
    EXPECT_EQ(design().mountingSlots.Sprocket.hub[1], c.first) << name;
    EXPECT_EQ(design().mountingSlots.Sprocket.hub[2], c.second) << name;
  }
}

TEST_F(MountingInputsTest, ClearingBothHubsDisablesTheSideListAndKeepsTheSide) {
  OpenMountingFrom(kSprocketPage);
  SetHubs(1, 1);
  SetHubs(0, 0);
  MainWindowControls& w = window();
  EXPECT_EQ(w.cmbSettings.ListCount(), 0);
  EXPECT_EQ(w.cmbSettings.Text(), "No hub selected");
  EXPECT_FALSE(w.cmbSettings.Enabled.Get());
  for (forms::Control* box : {&w.txtHubDiameter, &w.txtHubProjection, &w.txtFillet}) {
    EXPECT_TRUE(box->Locked.Get()) << box->FullName();
    EXPECT_EQ(box->BackColor.Get(), 16119280) << box->FullName();
  }
  EXPECT_EQ(state().ActiveHubSide, 2);
  EXPECT_EQ(FirstSideHub(), 0);
  EXPECT_EQ(design().mountingSlots.Sprocket.hub[1], 0);
}

// The boxes answer a change of value, whatever made it: the toolkit's
// keyboard toggle arrives as a click without any mouse release.
TEST_F(MountingInputsTest, AHubToggledWithoutTheMouseIsRecorded) {
  OpenMountingFrom(kTimingBeltPage);
  window().chkHub(2).UserClicks();
  EXPECT_EQ(design().mountingSlots.GearBelt.hub[2], 1);
  EXPECT_EQ(window().cmbSettings.Text(), "Hub/c'bore 2nd side");
}

// The spline keeps its own hubs, as every part does, and no other part
// takes them.
TEST_F(MountingInputsTest, FromTheSplinePageTheSplineRecordsItsHubs) {
  window().SSTab1.UserSelectsTab(kSplinePage);
  window().optSplineInternal(1).UserClicks();  // an external spline takes hubs
  OpenMountingFrom(kSplinePage);
  SetHubs(1, 0);
  EXPECT_EQ(FirstSideHub(), 1);
  EXPECT_EQ(design().mountingSlots.Spline.hub[1], 1);
  EXPECT_EQ(design().mountingSlots.Sprocket.hub[1], 0);
}

TEST_F(MountingInputsTest, HubSideChoiceShowsThatSidesHub) {
  design().mountingSlots.Sprocket.hubDiameter = {0, 2.5, 3.25};
  OpenMountingFrom(kSprocketPage);
  SetHubs(1, 1);
  MainWindowControls& w = window();
  Choose(w.cmbSettings, "Hub/c'bore 1st side");
  EXPECT_EQ(state().ActiveHubSide, 1);
  EXPECT_DOUBLE_EQ(design().mounting.HubDiameter[1], 2.5);
  EXPECT_EQ(w.txtHubDiameter.Text().find("2.5"), 0u) << w.txtHubDiameter.Text();
  Choose(w.cmbSettings, "Hub/c'bore 2nd side");
  EXPECT_EQ(state().ActiveHubSide, 2);
  EXPECT_EQ(w.txtHubDiameter.Text().find("3.25"), 0u) << w.txtHubDiameter.Text();
  EXPECT_TRUE(w.cmbSettings.Locked.Get());
}

TEST_F(MountingInputsTest, KeyStyleEnablesTheSetScrewOrTheBushingAndIsRecorded) {
  OpenMountingFrom(kTimingBeltPage);
  MainWindowControls& w = window();
  w.cmbTaperBushing.SetText("");

  Choose(w.cmbKeySeat, "ANSI standard square keyway");
  EXPECT_TRUE(w.chkSetScrew.Enabled.Get());
  EXPECT_FALSE(w.cmbTaperBushing.Enabled.Get());
  w.chkSetScrew.UserClicks();
  EXPECT_EQ(design().mountingSlots.GearBelt.mountingStyle, 1);

  Choose(w.cmbKeySeat, "Split tapered bushing");
  EXPECT_EQ(design().mounting.MountingStyle, 4);
  EXPECT_EQ(design().mountingSlots.GearBelt.mountingStyle, 4);
  EXPECT_FALSE(w.chkSetScrew.Enabled.Get());
  EXPECT_EQ(w.chkSetScrew.Value(), forms::kUnchecked);
  EXPECT_TRUE(w.cmbTaperBushing.Enabled.Get());
  EXPECT_EQ(w.cmbTaperBushing.BackColor.Get(), forms::kColorWindowBackground);
  EXPECT_EQ(w.cmbTaperBushing.Text(), "Please select a bushing type");

  Choose(w.cmbKeySeat, "British standard (metric) keyway");
  EXPECT_TRUE(w.chkSetScrew.Enabled.Get());
  EXPECT_EQ(w.chkSetScrew.Value(), forms::kUnchecked);

  w.cmbTaperBushing.SetText("H Bushing");
  Choose(w.cmbKeySeat, "Split tapered bushing");
  EXPECT_EQ(w.cmbTaperBushing.Text(), "H Bushing");

  Choose(w.cmbKeySeat, "None");
  EXPECT_FALSE(w.chkSetScrew.Enabled.Get());
  EXPECT_FALSE(w.cmbTaperBushing.Enabled.Get());
  EXPECT_EQ(w.cmbTaperBushing.BackColor.Get(), 16119280);
  EXPECT_EQ(design().mountingSlots.GearBelt.mountingStyle, 0);
}

// A keyway with a set screw, then no keyway, then a keyway again: the box
// shows no set screw, and the part holds none either, as the page loads it
// again and as Create loads it.
TEST_F(MountingInputsTest, AStyleWithoutAKeywayTakesThePartsSetScrewAway) {
  OpenMountingFrom(kSprocketPage);
  MainWindowControls& w = window();
  const MountingSlot& sprocket = design().mountingSlots.Sprocket;
  Choose(w.cmbKeySeat, "ANSI standard square keyway");
  testing::Tick(w.chkSetScrew);
  ASSERT_EQ(sprocket.setScrew, 1);
  Choose(w.cmbKeySeat, "None");
  Choose(w.cmbKeySeat, "ANSI standard square keyway");
  EXPECT_EQ(w.chkSetScrew.Value(), forms::kUnchecked);
  EXPECT_EQ(sprocket.setScrew, 0);
  OpenMountingFrom(kSprocketPage);
  EXPECT_EQ(w.chkSetScrew.Value(), forms::kUnchecked);
  EXPECT_EQ(design().mounting.SetScrew, 0);
}

TEST_F(MountingInputsTest, ChosenBushingIsRecordedRememberedAndPictured) {
  OpenMountingFrom(kSprocketPage);
  MainWindowControls& w = window();
  w.cmbTaperBushing.Clear();
  for (const char* item : {"G Bushing 0.375 to 0.938 Bore", "H Bushing 0.375 to 1.000 Bore"})
    w.cmbTaperBushing.AddItem(item);
  Choose(w.cmbKeySeat, "Split tapered bushing");
  Choose(w.cmbTaperBushing, "H Bushing 0.375 to 1.000 Bore");
  EXPECT_EQ(design().mountingSlots.Sprocket.taperBushing, "H Bushing 0.375 to 1.000 Bore");
  EXPECT_EQ(Stored("Taper_Bushing", "Hub"), "H Bushing 0.375 to 1.000 Bore");
  EXPECT_EQ(w.imgBushings.Picture.Get(), "imgListBushings(2)");
  EXPECT_TRUE(w.cmbTaperBushing.Locked.Get());
}

// What the designer ticks and chooses on the mounting page is the design's,
// which a save and Create read, whatever the page shows later.
TEST_F(MountingInputsTest, TheTicksAndChoicesGoIntoTheDesign) {
  OpenMountingFrom(kSprocketPage);
  MainWindowControls& w = window();
  const CurrentMounting& m = design().mounting;
  SetHubs(0, 1);
  EXPECT_EQ(m.Hub, (std::array<int16_t, 3>{0, 0, 1}));
  Choose(w.cmbKeySeat, "ANSI standard square keyway");
  w.chkSetScrew.UserClicks();
  EXPECT_EQ(m.SetScrew, forms::kChecked);
  // A bore without a keyway holds no set screw.
  Choose(w.cmbKeySeat, "Split tapered bushing");
  EXPECT_EQ(m.SetScrew, forms::kUnchecked);
  Choose(w.cmbTaperBushing, "1210 Bushing 0.500 to 1.250 Bore");
  EXPECT_EQ(m.TaperBushing, "1210 Bushing 0.500 to 1.250 Bore");
}

class MountingBoxesTest : public MountingInputsTest {
 protected:
  void Commit(forms::Control& box, const std::string& text) {
    box.UserMovesFocusHere();
    box.UserTypes(text);
    box.UserPressesKey(forms::kKeyReturn);
  }
  void ExpectWarning(const std::string& text) {
    services().messageBoxes().Expect(text, forms::msgbox::Exclamation | forms::msgbox::SystemModal,
                                     forms::msgbox::Ok);
  }
};

TEST_F(MountingBoxesTest, BoresGoToTheBoxesMemberOfThePageTheMountingWasOpenedFrom) {
  window().SSTab1.UserSelectsTab(0);
  design().active.blnGearActive = false;
  OpenMountingFrom(0);
  Commit(window().txtBore(2), "1.25");
  EXPECT_EQ(design().mountingSlots.SpurGear.bore, 1.25);
  EXPECT_EQ(design().mountingSlots.SpurPinion.bore, 0);
  EXPECT_EQ(design().mounting.BoreDiameter, 1.25);
  // Leaving the box commits as Enter does.
  window().txtBore(1).UserMovesFocusHere();
  window().txtBore(1).UserTypes("0.5");
  window().txtBore(2).UserMovesFocusHere();
  EXPECT_EQ(design().mountingSlots.SpurPinion.bore, 0.5);

  window().SSTab1.UserSelectsTab(kSplinePage);
  window().optSplineInternal(1).UserClicks();  // an external spline takes a bore
  window().SSTab1.UserSelectsTab(kMountingPage);
  Commit(window().txtBore(2), "0.75");
  EXPECT_EQ(design().mountingSlots.Spline.bore, 0.75);
}

TEST_F(MountingBoxesTest, ANegativeBoreIsRefusedAndShownAsNoBore) {
  OpenMountingFrom(kSprocketPage);
  Commit(window().txtBore(2), "0.5");
  ExpectWarning("Please enter a number equal to or greater than 0.");
  Commit(window().txtBore(2), "-1");
  EXPECT_EQ(window().txtBore(2).Text(), "0.0000in");
  EXPECT_EQ(design().mountingSlots.Sprocket.bore, 0.5);
  EXPECT_EQ(design().mounting.BoreDiameter, 0.5);
  EXPECT_TRUE(window().txtBore(2).HasFocus());
}

TEST_F(MountingBoxesTest, HubValuesAreCheckedAndStoredForTheShownSide) {
  OpenMountingFrom(kSprocketPage);
  SetHubs(1, 1);
  MainWindowControls& w = window();
  MountingSlots& slots = design().mountingSlots;
  Choose(w.cmbSettings, "Hub/c'bore 1st side");
  Commit(w.txtHubDiameter, "3");
  Commit(w.txtHubProjection, "-0.25");
  Commit(w.txtFillet, "0");
  EXPECT_EQ(slots.Sprocket.hubDiameter[1], 3);
  EXPECT_EQ(slots.Sprocket.hubProjection[1], -0.25);
  EXPECT_EQ(slots.Sprocket.hubFillet[1], 0);

  // A refused value stores nothing; the box keeps the focus with a value the
  // designer can take by leaving it.
  ExpectWarning("Please enter a number greater than or equal to 0.");
  Commit(w.txtFillet, "-0.1");
  EXPECT_EQ(w.txtFillet.Text(), "1.0000in");
  EXPECT_TRUE(w.txtFillet.HasFocus());
  EXPECT_EQ(slots.Sprocket.hubFillet[1], 0);
  Commit(w.txtFillet, "0.05");

  ExpectWarning("Please enter a number greater than 0.");
  Commit(w.txtHubDiameter, "0");
  EXPECT_EQ(w.txtHubDiameter.Text(), "1.0000in");
  EXPECT_EQ(slots.Sprocket.hubDiameter[1], 3);
  Commit(w.txtHubDiameter, "3.5");

  ExpectWarning("Please enter a number not equal to 0.");
  Commit(w.txtHubProjection, "0");
  EXPECT_EQ(w.txtHubProjection.Text(), "0.0000in");
  EXPECT_EQ(slots.Sprocket.hubProjection[1], -0.25);
  Commit(w.txtHubProjection, "0.75");
  EXPECT_EQ(slots.Sprocket.hubDiameter[1], 3.5);
  EXPECT_EQ(slots.Sprocket.hubProjection[1], 0.75);
  EXPECT_EQ(slots.Sprocket.hubFillet[1], 0.05);

  Choose(w.cmbSettings, "Hub/c'bore 2nd side");
  Commit(w.txtHubProjection, "0.5");
  EXPECT_EQ(slots.Sprocket.hubProjection[2], 0.5);
  ExpectWarning("Please enter a number not equal to 0.");
  Commit(w.txtHubProjection, "0");
  EXPECT_EQ(slots.Sprocket.hubProjection[2], 0.5);
  Commit(w.txtHubProjection, "0.5");
}

TEST_F(MountingBoxesTest, LockedHubBoxesReportNothing) {
  OpenMountingFrom(kSprocketPage);
  SetHubs(0, 0);
  for (forms::Control* box : {&window().txtHubDiameter, &window().txtFillet}) {
    box->SetText("-1");
    box->LostFocus();
  }
  EXPECT_EQ(design().mountingSlots.Sprocket.hubDiameter[2], 0);
}

// A hub value left by clicking another part page's tab still belongs to the
// page the mounting page was opened from, as a bore does.
TEST_F(MountingBoxesTest, AHubValueLeftByATabClickStaysWithItsPage) {
  OpenMountingFrom(kSprocketPage);
  SetHubs(1, 0);
  MainWindowControls& w = window();
  w.txtHubDiameter.UserMovesFocusHere();
  w.txtHubDiameter.UserTypes("2.75");
  w.txtBore(2).UserMovesFocusHere();
  w.txtBore(2).UserTypes("0.625");
  w.SSTab1.UserSelectsTab(kTimingBeltPage);
  w.txtHubDiameter.LostFocus();
  w.txtBore(2).LostFocus();
  EXPECT_EQ(design().mountingSlots.Sprocket.hubDiameter[1], 2.75);
  EXPECT_EQ(design().mountingSlots.GearBelt.hubDiameter[1], 0);
  EXPECT_EQ(design().mountingSlots.Sprocket.bore, 0.625);
  EXPECT_EQ(design().mountingSlots.GearBelt.bore, 0);
}

TEST_F(MountingBoxesTest, ABevelProjectionMovesBothBackFacesFromTheFirstSideHubs) {
  window().SSTab1.UserSelectsTab(1);
  design().active.blnBevelGearActive = true;
  OpenMountingFrom(1);
  SetHubs(1, 0);
  design().mounting.BevelPinionHubProjection[1] = 0.2;
  Commit(window().txtHubProjection, "0.5");
  const BevelDesign& b = design().bevel;
  EXPECT_EQ(design().mounting.BevelGearHubProjection[1], 0.5);
  EXPECT_DOUBLE_EQ(b.PitchApextoBack[2], b.MountingDistance[2] + 0.5);
  EXPECT_DOUBLE_EQ(b.PitchApextoBack[1], b.MountingDistance[1] + 0.2);
  for (int i : {1, 2}) EXPECT_DOUBLE_EQ(b.CrowntoBack[i], b.PitchApextoBack[i] - b.PitchApexToCrown[i]) << i;
}

// The SH bushing needs a hub of 2.688 in: a smaller first hub is built to
// that, and the page says so beside the hub box, and in its tip, until the
// hub typed is large enough.
TEST_F(MountingBoxesTest, ThePageNamesABushingThatNeedsALargerHub) {
  OpenMountingFrom(0);
  SetHubs(1, 0);
  MainWindowControls& w = window();
  Choose(w.cmbSettings, "Hub/c'bore 1st side");
  Commit(w.txtHubDiameter, "2.5");
  Commit(w.txtHubProjection, "0.75");
  EXPECT_EQ(w.txtHubDiameter.ToolTipText.Get(), "");
  EXPECT_EQ(w.lblBushingHubNote.Caption(), "");
  Choose(w.cmbKeySeat, "Split tapered bushing");
  Choose(w.cmbTaperBushing, "SH Bushing 0.500 to 1.688 Bore");
  const std::string note =
      "The SH Bushing 0.500 to 1.688 Bore needs a hub of 2.6880in; hub 1 is built to that, not to the 2.5000in typed.";
  EXPECT_EQ(w.lblBushingHubNote.Caption(), note);
  EXPECT_TRUE(w.lblBushingHubNote.Visible);
  EXPECT_EQ(w.txtHubDiameter.ToolTipText.Get(), note);
  Commit(w.txtHubDiameter, "3");
  EXPECT_EQ(w.lblBushingHubNote.Caption(), "");
  EXPECT_EQ(w.txtHubDiameter.ToolTipText.Get(), "");
}

}  // namespace
}  // namespace rovindel
