/*
 * Types values into the dwg boxes of the bevel, sprocket and worm pages and checks where each one
 * ends up: in the design, in the matching txt box and in the hub check box. A test shows the page,
 * puts known values in the design where it needs them, and commits an entry with Return. An entry
 * that will be refused needs its message announced beforehand. The rules differ between boxes,
 * both in what a refusal leaves behind and in whether a hub entry is recorded for the part.
 */
#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

constexpr int kBevelPage = 1;
constexpr int kSprocketPage = 2;
constexpr int kWormPage = 5;
constexpr int kMessageStyle = forms::msgbox::Exclamation | forms::msgbox::SystemModal;

class PictureDimensionInputsTest : public MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }
  void ShowPage(int page) { window().SSTab1.UserSelectsTab(page); }
  // Typing alone does not commit; the Return key does, so both steps are needed for the value to
  // be judged.
  void Enter(forms::Control& box, const std::string& text) {
    box.UserTypes(text);
    box.UserPressesKey(forms::kKeyReturn);
  }
  // Call this before the entry that is to be refused, once for each refusal.
  void ExpectGreaterThanZero() {
    services().messageBoxes().Expect("Please enter a number greater than 0.", kMessageStyle, forms::msgbox::Ok);
  }
  // Writes the shown member straight into the design without clicking the page's button. The flag
  // and the index must agree: 2 with the gear, 1 with the pinion.
  void SetGearActive(bool gear) {
    design().active.blnBevelGearActive = gear;
    design().bevel.BevelMemberIndex = gear ? 2 : 1;
  }
  BevelDesign& bevel() { return design().bevel; }
  MountingSlots& slots() { return design().mountingSlots; }
};

TEST_F(PictureDimensionInputsTest, ZeroIsABoreOrHubButNoDistanceOrWeb) {
  ShowPage(kBevelPage);
  MainWindowControls& w = window();
  // No message is announced for these four, since zero is a valid bore, hub diameter or hub
  // projection.
  for (forms::Control* box :
       {&w.dwgBevelPinionBore, &w.dwgBevelGearBore, &w.dwgBevelPinionHubDiameter(1), &w.dwgBevelGearHubProjection(1)}) {
    Enter(*box, "0");
  }
  EXPECT_EQ(slots().BevelGear.bore, 0);

  struct Case {
    forms::Control* box;
    double* value;
  };
  // A web other than 1 is needed here, or the 1 put in the box after a refusal could not be told
  // from the value kept in the design.
  bevel().Web = 0.75;
  for (const Case c : {Case{&w.dwgMountingDistance(1), &bevel().MountingDistance[1]},
                       Case{&w.dwgMountingDistance(2), &bevel().MountingDistance[2]}, Case{&w.dwgWeb, &bevel().Web}}) {
    const double before = *c.value;
    ExpectGreaterThanZero();
    Enter(*c.box, "0");
    EXPECT_EQ(c.box->Text(), "1") << c.box->FullName();
    EXPECT_TRUE(c.box->HasFocus()) << c.box->FullName();
    // A refused entry never reaches the design.
    EXPECT_EQ(*c.value, before) << c.box->FullName();
  }
}

TEST_F(PictureDimensionInputsTest, RefusedWebShowsOneAndTakesItWhenCommittedAgain) {
  ShowPage(kBevelPage);
  bevel().Web = 0.75;
  ExpectGreaterThanZero();
  Enter(window().dwgWeb, "-1");
  EXPECT_EQ(bevel().Web, 0.75);
  EXPECT_EQ(window().dwgWeb.Text(), "1");
  // Nothing is typed this time: the 1 left by the refusal is committed as it stands, and the web
  // goes from 0.75 to 1.
  window().dwgWeb.UserPressesKey(forms::kKeyReturn);
  EXPECT_EQ(bevel().Web, 1);
}

TEST_F(PictureDimensionInputsTest, RefusedHubGoesBackToItsLastSoundValue) {
  ShowPage(kSprocketPage);
  forms::Control& box = window().dwgSprocketHubDiameter;
  slots().Sprocket.hubDiameter[1] = 0.5;
  ExpectGreaterThanZero();
  Enter(box, "-1");
  EXPECT_EQ(slots().Sprocket.hubDiameter[1], 0.5);
  EXPECT_EQ(box.Text(), "0.5000in");
  EXPECT_TRUE(box.HasFocus());

  // The stored value is itself negative, so there is nothing sound to return to and both design
  // and box fall back to 0.
  slots().Sprocket.hubDiameter[1] = -2;
  ExpectGreaterThanZero();
  Enter(box, "-1");
  EXPECT_EQ(slots().Sprocket.hubDiameter[1], 0);
  EXPECT_EQ(box.Text(), "0.0000in");
}

TEST_F(PictureDimensionInputsTest, UnreadablePinionBoreNeverLeavesZero) {
  ShowPage(kBevelPage);
  // With 0 stored, a refused entry puts 1 in the design, unlike the sprocket hub, which falls back
  // to 0. A positive bore such as 0.625 is simply kept.
  slots().BevelPinion.bore = 0;
  ExpectGreaterThanZero();
  Enter(window().dwgBevelPinionBore, "x");
  EXPECT_EQ(slots().BevelPinion.bore, 1);
  EXPECT_EQ(window().dwgBevelPinionBore.Text(), "1.0000in");

  slots().BevelPinion.bore = 0.625;
  ExpectGreaterThanZero();
  Enter(window().dwgBevelPinionBore, "-0.5");
  EXPECT_EQ(slots().BevelPinion.bore, 0.625);
}

TEST_F(PictureDimensionInputsTest, SprocketHubSwitchesTheHubOnAndRecordsIt) {
  ShowPage(kSprocketPage);
  MainWindowControls& w = window();
  // Kept to show later that ticking the hub box from this page leaves the list of settings
  // unchanged.
  const std::vector<std::string> sides = w.cmbSettings.Items();
  Enter(w.dwgSprocketHubProjection, "1.25in");
  EXPECT_EQ(slots().Sprocket.hubProjection[1], 1.25);
  EXPECT_EQ(w.txtHubProjection.Text(), "1.2500in");
  EXPECT_EQ(w.chkHub(1).Value(), forms::kChecked);
  EXPECT_EQ(slots().Sprocket.hub[1], 1);
  EXPECT_TRUE(w.cmbSettings.Enabled.Get());
  EXPECT_FALSE(w.txtHubDiameter.Locked.Get());
  // Ticking the box from here is not the designer's hub choice.
  EXPECT_EQ(w.cmbSettings.Items(), sides);
}

TEST_F(PictureDimensionInputsTest, WormHubTicksTheBoxButLeavesThePartsRecord) {
  ShowPage(kWormPage);
  // A number without a unit is read in the session's inches, so "2" is stored as 2 and shown as
  // "2.0000in".
  Enter(window().dwgWormHubDiameter, "2");
  EXPECT_EQ(slots().WormGear.hubDiameter[1], 2);
  EXPECT_EQ(window().txtHubDiameter.Text(), "2.0000in");
  EXPECT_EQ(window().chkHub(1).Value(), forms::kChecked);
  EXPECT_EQ(slots().WormGear.hub[1], 0);
}

TEST_F(PictureDimensionInputsTest, PinionHubEditedWhileTheGearIsShown) {
  ShowPage(kBevelPage);
  SetGearActive(true);
  MainWindowControls& w = window();
  // The mounting page's hub box must not take over the pinion's value while the gear is the member
  // shown.
  const std::string hubProjection = w.txtHubProjection.Text();
  Enter(w.dwgBevelPinionHubProjection(1), "0.4");
  const CurrentMounting& hubs = design().mounting;
  EXPECT_EQ(hubs.BevelPinionHubProjection[1], 0.4);
  // The back lies one hub projection beyond the mounting distance, so a distance of 2 with this
  // 0.4 gives 2.4. Crown to back is that less the apex to crown length.
  EXPECT_DOUBLE_EQ(bevel().PitchApextoBack[1], bevel().MountingDistance[1] + 0.4);
  EXPECT_DOUBLE_EQ(bevel().CrowntoBack[1], bevel().PitchApextoBack[1] - bevel().PitchApexToCrown[1]);
  EXPECT_EQ(w.txtHubProjection.Text(), hubProjection);
  EXPECT_EQ(w.chkHub(1).Value(), forms::kUnchecked);
  EXPECT_EQ(slots().BevelPinion.hub[1], 0);

  // For the member not shown, the diameter ticks the hub box and records the hub, while the
  // projection above did neither.
  Enter(w.dwgBevelPinionHubDiameter(1), "1.5");
  EXPECT_EQ(hubs.BevelPinionHubDiameter[1], 1.5);
  EXPECT_EQ(w.chkHub(1).Value(), forms::kChecked);
  EXPECT_EQ(slots().BevelPinion.hub[1], 1);
}

TEST_F(PictureDimensionInputsTest, GearMountingDistanceWhileThePinionIsShown) {
  ShowPage(kBevelPage);
  SetGearActive(false);
  MainWindowControls& w = window();
  Enter(w.dwgMountingDistance(2), "3.5");
  EXPECT_EQ(bevel().MountingDistance[2], 3.5);
  // The bevel page's box goes on showing the pinion.
  EXPECT_NE(w.txtMountingDistance.Text(), "3.5000in");
  const CurrentMounting& hubs = design().mounting;
  // Both members' lengths must agree with their distances after the gear's entry, each using its
  // own hub projection.
  for (int k : {1, 2}) {
    const double projection = k == 1 ? hubs.BevelPinionHubProjection[1] : hubs.BevelGearHubProjection[1];
    EXPECT_DOUBLE_EQ(bevel().PitchApextoBack[k], bevel().MountingDistance[k] + projection) << k;
    EXPECT_DOUBLE_EQ(bevel().CrowntoBack[k], bevel().PitchApextoBack[k] - bevel().PitchApexToCrown[k]) << k;
  }
  // The pinion is the member shown, so this time the bevel page's box follows the entry.
  Enter(w.dwgMountingDistance(1), "2.75");
  EXPECT_EQ(w.txtMountingDistance.Text(), "2.7500in");
}

TEST_F(PictureDimensionInputsTest, LockedBevelHubBoxIgnoresEnterAndLeaving) {
  ShowPage(kBevelPage);
  forms::Control& box = window().dwgBevelGearHubDiameter(1);
  design().mounting.BevelGearHubDiameter[1] = 0.8;
  box.Locked = true;
  // A negative text would be refused if it were judged, yet no message is announced: a locked box
  // must ignore both Return and the loss of focus, leaving 0.8 in the design and the hub box
  // clear.
  box.SetText("-3");
  box.UserPressesKey(forms::kKeyReturn);
  window().dwgWeb.UserMovesFocusHere();
  EXPECT_EQ(design().mounting.BevelGearHubDiameter[1], 0.8);
  EXPECT_EQ(window().chkHub(1).Value(), forms::kUnchecked);
}

}  // namespace
}  // namespace rovindel
