#include <gtest/gtest.h>

#include <string>

#include "core/number_entry.h"
#include "main_window_fixture.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/spur_tooth_standard.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

// The bevel page in inches.
class BevelPageControlsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.SetTab(1);
  }
  BevelDesign& bevel() { return design().bevel; }
  CurrentMounting& mounting() { return design().mounting; }

  // Every length of the blank that follows the tooth size.
  std::vector<std::pair<std::string, double>> Blank() {
    const BevelDesign& b = bevel();
    const CurrentMounting& m = mounting();
    std::vector<std::pair<std::string, double>> values;
    for (int i : {1, 2}) {
      const std::string member = i == 1 ? " pinion" : " gear";
      values.emplace_back("face width" + member, b.BevelFaceWidth[i]);
      values.emplace_back("crown to back" + member, b.CrowntoBack[i]);
      values.emplace_back("apex to crown" + member, b.PitchApexToCrown[i]);
      values.emplace_back("apex to back" + member, b.PitchApextoBack[i]);
      values.emplace_back("mounting distance" + member, b.MountingDistance[i]);
      values.emplace_back("pitch diameter" + member, b.BevelPitchDiameter[i]);
    }
    values.emplace_back("gear hub diameter", m.BevelGearHubDiameter[1]);
    values.emplace_back("pinion hub diameter", m.BevelPinionHubDiameter[1]);
    values.emplace_back("gear hub projection", m.BevelGearHubProjection[1]);
    values.emplace_back("pinion hub projection", m.BevelPinionHubProjection[1]);
    values.emplace_back("web", b.Web);
    return values;
  }
};

TEST_F(BevelPageControlsTest, APitchChangeScalesTheWholeBlankWithTheTeeth) {
  Choose(window().cmbBevelDiametralModule, "Diametral pitches");
  Choose(window().cmbBevelDiametralPitch, "5.0 Diametral Pitch");
  // Hubs on the first side, so that they are seen to scale too.
  mounting().BevelGearHubDiameter[1] = 2.0;
  mounting().BevelPinionHubDiameter[1] = 1.5;
  mounting().BevelGearHubProjection[1] = 0.5;
  mounting().BevelPinionHubProjection[1] = 0.25;
  bevel().Web = 0.4;
  Choose(window().cmbBevelDiametralPitch, "5.0 Diametral Pitch");
  const auto at5 = Blank();

  struct Case {
    const char* pitch;
    double factor;  // of the values at 5 diametral pitch
  } cases[] = {{"10.0 Diametral Pitch", 0.5}, {"10.0 Diametral Pitch", 0.5}, {"4.0 Diametral Pitch", 1.25}};
  for (const Case& c : cases) {
    Choose(window().cmbBevelDiametralPitch, c.pitch);
    const auto now = Blank();
    for (size_t i = 0; i < now.size(); ++i) {
      ASSERT_GT(at5[i].second, 0) << at5[i].first;
      EXPECT_NEAR(now[i].second, at5[i].second * c.factor, 1e-9) << c.pitch << ": " << now[i].first;
    }
    EXPECT_EQ(window().cmbBevelDiametralPitch.Locked.Get(), false) << c.pitch;
  }
}

TEST_F(BevelPageControlsTest, NonStandardPitchesShowTheGearWithoutKFactorAndOpenTheGroups) {
  window().cmdBevelGearActive.UserClicks();
  ASSERT_FALSE(design().active.blnBevelGearActive);
  bevel().KFactor = 0.1;
  Choose(window().cmbBevelDiametralModule, "Non-standard pitches");
  EXPECT_TRUE(design().active.blnBevelGearActive);
  EXPECT_EQ(window().cmdBevelGearActive.Caption(), "Gear Active");
  EXPECT_EQ(window().fraPitchDiameter(2).Caption(), "Gear Data");
  EXPECT_EQ(bevel().KFactor, 0);
  EXPECT_EQ(window().txtKFactor.Text(), "0.000");
  EXPECT_EQ(window().lblBevel(16).Caption(), "Diametral pitch:");
  for (int i : {1, 3, 4, 5, 6, 10, 16}) EXPECT_EQ(window().cmdBevel(i).BackColor.Get(), kEditableGroupColor) << i;
  EXPECT_EQ(window().cmdBevel(2).BackColor.Get(), kShownGroupColor);

  Choose(window().cmbBevelDiametralModule, "Module pitches");
  EXPECT_EQ(window().lblBevel(16).Caption(), "Module:");
  for (int i : {1, 2, 3, 4, 5, 6, 10}) EXPECT_EQ(window().cmdBevel(i).BackColor.Get(), kShownGroupColor) << i;
  EXPECT_EQ(window().cmdBevel(16).BackColor.Get(), kEditableGroupColor);
  EXPECT_EQ(Stored("Bevel Diametral Pitch"), "Module");
}

TEST_F(BevelPageControlsTest, TheHandNamesTheActiveMembersAndItsMateRunsTheOtherWay) {
  struct Case {
    bool gearActive;
    const char* hand;
    int16_t pinion, gear;
  } cases[] = {{true, "Right hand", 1, -1},
               {true, "Left hand", -1, 1},
               {false, "Right hand", -1, 1},
               {false, "Left hand", 1, -1}};
  window().chkSpiral.UserClicks();
  for (const Case& c : cases) {
    if (design().active.blnBevelGearActive != c.gearActive) window().cmdBevelGearActive.UserClicks();
    Choose(window().cmbSpiralDirection, c.hand);
    window().txtKFactor.UserMovesFocusHere();
    EXPECT_EQ(bevel().BevelSpiralHand[1], c.pinion) << c.gearActive << c.hand;
    EXPECT_EQ(bevel().BevelSpiralHand[2], c.gear) << c.gearActive << c.hand;
  }
  const auto before = bevel().BevelSpiralHand;
  window().cmbSpiralDirection.UserMovesFocusHere();
  window().cmbSpiralDirection.SetText("Sideways");
  window().txtKFactor.UserMovesFocusHere();
  EXPECT_EQ(window().cmbSpiralDirection.Text(), "Right hand");
  EXPECT_EQ(bevel().BevelSpiralHand, before);
}

TEST_F(BevelPageControlsTest, TheMemberSwitchShowsTheOtherMembersMounting) {
  mounting().BevelGearHubDiameter[1] = 2.5;
  mounting().BevelPinionHubDiameter[1] = 1.25;
  mounting().BevelGearHubProjection[1] = 0.75;
  mounting().BevelPinionHubProjection[1] = 0.375;
  mounting().BevelGearHubFillet[1] = 0.125;
  mounting().BevelPinionHubFillet[1] = 0.0625;
  struct Case {
    bool gear;
    double diameter, projection;
    const char* fillet;
  } cases[] = {{false, 1.25, 0.375, "0.063in"}, {true, 2.5, 0.75, "0.125in"}};
  for (const Case& c : cases) {
    window().cmdBevelGearActive.UserClicks();
    ASSERT_EQ(design().active.blnBevelGearActive, c.gear);
    EXPECT_EQ(bevel().BevelMemberIndex, c.gear ? 2 : 1);
    EXPECT_EQ(window().cmdBevelGearActive.Caption(), c.gear ? "Gear Active" : "Pinion Active");
    EXPECT_EQ(window().fraPitchDiameter(2).Caption(), c.gear ? "Gear Data" : "Pinion Data");
    EXPECT_NEAR(ParseDecimal(window().txtHubDiameter.Text()), c.diameter, 1e-3) << c.gear;
    EXPECT_NEAR(ParseDecimal(window().txtHubProjection.Text()), c.projection, 1e-3) << c.gear;
    EXPECT_EQ(window().txtFillet.Text(), c.fillet) << c.gear;
    const int m = c.gear ? 2 : 1;
    EXPECT_NEAR(ParseDecimal(window().txtMountingDistance.Text()), bevel().MountingDistance[m], 1e-3) << c.gear;
    EXPECT_LE(bevel().BevelTeethToDraw[m], bevel().BevelNumberOfTeeth[m]);
  }
  EXPECT_NEAR(mounting().BevelGearHubDiameter[1], 2.5, 1e-3);
  EXPECT_NEAR(mounting().BevelPinionHubProjection[1], 0.375, 1e-3);
}

TEST_F(BevelPageControlsTest, UntickingSpiralKeepsAManualKFactorEditableUntilTheButtonsAreColoured) {
  program().options.chkBevelModification.SetValue(forms::kChecked);
  window().chkSpiral.UserClicks();
  EXPECT_FALSE(window().txtSpiral.Locked.Get());
  EXPECT_FALSE(window().cmbSpiralDirection.Locked.Get());
  window().chkSpiral.UserClicks();
  EXPECT_FALSE(window().txtKFactor.Locked.Get());
  EXPECT_TRUE(window().txtSpiral.Locked.Get());
  EXPECT_EQ(window().txtKFactor.Text(), "0.000");
  ColorBevelButtons(program());
  EXPECT_TRUE(window().txtKFactor.Locked.Get());
  EXPECT_EQ(window().cmdBevel(5).BackColor.Get(), kEditableGroupColor);
}

}  // namespace
}  // namespace rovindel
