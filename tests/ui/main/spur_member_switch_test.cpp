#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "main_window_fixture.h"
#include "ui/main/spur_member_switch.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class SpurMemberSwitchTest : public MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }
  SpurDesign& spur() { return design().spur; }
  bool GearActive() { return design().active.blnGearActive; }
  void SwitchTo(bool gear) {
    if (GearActive() != gear) window().cmdGearActive.UserClicks();
  }
};

TEST_F(SpurMemberSwitchTest, SwitchShowsThePinionAndBackTheGear) {
  ASSERT_TRUE(GearActive());
  window().cmdGearActive.UserClicks();
  EXPECT_FALSE(GearActive());
  EXPECT_TRUE(design().active.blnPinionActive);
  EXPECT_EQ(window().cmdGearActive.Caption(), "Pinion Active");
  EXPECT_EQ(window().fraTab1(5).Caption(), "Pinion Data");
  window().cmdGearActive.UserClicks();
  EXPECT_TRUE(GearActive());
  EXPECT_EQ(window().cmdGearActive.Caption(), "Gear Active");
  EXPECT_EQ(window().fraTab1(5).Caption(), "Gear Data");
}

TEST_F(SpurMemberSwitchTest, SwitchShowsTheModificationOfTheNewMember) {
  spur().AddendumModification[1] = 0.0125;
  spur().AddendumModificationCoef[1] = 0.25;
  SwitchTo(false);
  EXPECT_EQ(window().txtGearModification.Text(), "0.0125in");
  EXPECT_EQ(window().txtAddModCoef.Text(), "0.2500");
}

TEST_F(SpurMemberSwitchTest, HandOfTheOtherMemberFollowsTheChosenType) {
  struct Step {
    bool gear;
    const char* type;
    int16_t gearType, pinionType;
  } steps[] = {
      {true, "Helical R.H.", 1, 2},   // a spur pinion takes the opposite hand
      {true, "Helical L.H.", 2, 1},   // so does a helical one: the pair meshes
      {false, "Spur", 0, 0},          // spur on either member makes both spur
      {false, "Helical L.H.", 1, 2},  // the pinion chosen: the spur gear takes the opposite hand
      {true, "Spur", 0, 0},
  };
  for (const Step& s : steps) {
    SwitchTo(s.gear);
    Choose(window().cmbGearType, s.type);
    EXPECT_EQ(spur().SpurGearGearType, s.gearType) << s.type;
    EXPECT_EQ(spur().SpurPinionGearType, s.pinionType) << s.type;
  }
}

// An internal ring and its pinion mesh with the same hand, ticked before or
// after the hand is chosen; an external pair again with opposite hands.
TEST_F(SpurMemberSwitchTest, AnInternalRingsPinionSharesItsHand) {
  const auto expectHands = [this](int16_t gear, int16_t pinion, const char* when) {
    EXPECT_EQ(spur().SpurGearGearType, gear) << when;
    EXPECT_EQ(spur().SpurPinionGearType, pinion) << when;
  };
  Choose(window().cmbGearType, "Helical R.H.");
  window().chkInternal.UserClicks();
  expectHands(1, 1, "ticked internal");
  Choose(window().cmbGearType, "Helical L.H.");
  expectHands(2, 2, "left hand chosen");
  SwitchTo(false);
  EXPECT_EQ(window().cmbGearType.Text(), "Helical L.H.");
  window().chkInternal.UserClicks();
  expectHands(1, 2, "external again");
}

TEST_F(SpurMemberSwitchTest, HelicalTypeStartsAtSixteenDegreesAndKeepsAnAngleAlreadySet) {
  Choose(window().cmbGearType, "Helical R.H.");
  EXPECT_DOUBLE_EQ(spur().HelixAngle, 16);
  EXPECT_EQ(window().txtHelicalAngle.Text(), "16.0000");
  EXPECT_FALSE(window().txtHelicalAngle.Locked);
  EXPECT_FALSE(window().chkEnlargedPinion.Enabled);
  EXPECT_NEAR(spur().DiametralPitch, spur().NormalDiametralPitch * std::cos(16 * 3.14159265358979 / 180), 1e-9);
  spur().HelixAngle = 22;
  Choose(window().cmbGearType, "Helical L.H.");
  EXPECT_DOUBLE_EQ(spur().HelixAngle, 22);
  Choose(window().cmbGearType, "Spur");
  EXPECT_DOUBLE_EQ(spur().HelixAngle, 0);
  EXPECT_EQ(window().txtHelicalAngle.Text(), "0.0000");
  EXPECT_TRUE(window().txtHelicalAngle.Locked);
  EXPECT_DOUBLE_EQ(spur().DiametralPitch, spur().NormalDiametralPitch);
}

TEST_F(SpurMemberSwitchTest, InternalSetDisablesButKeepsTheEnlargedPinion) {
  window().chkEnlargedPinion.UserClicks();
  ASSERT_FALSE(window().chkInternal.Enabled);
  window().chkEnlargedPinion.UserClicks();
  ASSERT_TRUE(window().chkInternal.Enabled);
  // A design read back can tick both: the internal set wins.
  window().chkEnlargedPinion.SetValue(forms::kChecked);
  window().chkInternal.SetValue(forms::kChecked);
  EXPECT_EQ(spur().Internal, 1);
  EXPECT_EQ(window().chkEnlargedPinion.Value(), forms::kChecked);
  EXPECT_FALSE(window().chkEnlargedPinion.Enabled);
  EXPECT_EQ(spur().MinGearTeeth, 28);
  EXPECT_EQ(spur().MinPinionTeeth, 5);
  EXPECT_TRUE(window().txtCenterDistance(0).Locked);
}

TEST_F(SpurMemberSwitchTest, EnlargedPinionEitherWayClearsTheModifications) {
  for (int click = 0; click < 2; ++click) {
    spur().AddendumModification[1] = spur().AddendumModification[2] = 0.01;
    spur().AddendumModificationCoef[1] = spur().AddendumModificationCoef[2] = 0.2;
    spur().SumAddModCoef = 0.4;
    window().chkEnlargedPinion.UserClicks();
    for (int m = 1; m <= 2; ++m) {
      EXPECT_EQ(spur().AddendumModification[m], 0) << click;
      EXPECT_EQ(spur().AddendumModificationCoef[m], 0) << click;
    }
    EXPECT_EQ(spur().SumAddModCoef, 0) << click;
    EXPECT_EQ(window().txtGearModification.Text(), "0.0000in");
  }
}

TEST_F(SpurMemberSwitchTest, PatternBoxOpensTheTeethToDrawBox) {
  forms::Control& box = window().txtTeethToDraw(0);
  window().chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
  EXPECT_TRUE(box.Locked);
  window().chkCreateCircularPattern(0).UserClicks();
  EXPECT_FALSE(box.Locked);
  EXPECT_EQ(box.Text(), std::to_string(spur().NumberOfTeeth[2]));
  SwitchTo(false);
  EXPECT_EQ(box.Text(), std::to_string(spur().NumberOfTeeth[1]));
}

// A box ticked while another page shows, the spline page with no pattern box
// of its own among them, opens its own page's count.
TEST_F(SpurMemberSwitchTest, APatternBoxTickedOnAnotherPageOpensItsOwnCount) {
  window().chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
  for (const int page : {kSplinePage, kBevelPage}) {
    window().SSTab1.SetTab(page);
    window().chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
    ASSERT_NO_THROW(window().chkCreateCircularPattern(0).UserClicks()) << page;
    EXPECT_FALSE(window().txtTeethToDraw(0).Locked) << page;
    EXPECT_EQ(window().txtTeethToDraw(0).Text(), std::to_string(spur().NumberOfTeeth[2])) << page;
  }
}

TEST_F(SpurMemberSwitchTest, WormHandSetsTheThreadDirection) {
  Choose(window().cmbHand, "Left Hand");
  EXPECT_EQ(design().worm.iWormDirection, -1);
  Choose(window().cmbHand, "Right Hand");
  EXPECT_EQ(design().worm.iWormDirection, 1);
}

}  // namespace
}  // namespace rovindel
