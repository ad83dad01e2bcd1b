/*
 * Works the choices, check boxes and member button of the bevel page and checks both the design
 * and what the page then shows. The page shows one member at a time, so a test that needs the
 * other has to press the member button first. In the arrays kept per member, index 1 is the pinion
 * and 2 the gear. Expected sizes come either from the values before a pitch change or from
 * formulas worked out in the test, and shown texts are compared with a tolerance that allows for
 * their rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/number_entry.h"
#include "main_window_fixture.h"
#include "support/designer_input.h"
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
    // Returns the lengths in a fixed order with a name for each, so that two calls can be compared
    // entry by entry and a failure says which length is off.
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
    // The hubs have separate fields for gear and pinion, and the index 1 here picks the side, not
    // the member.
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
  // Choosing 5 again now that the hubs and web are set scales by 1, so the reference values are
  // those the page itself leaves at this pitch.
  Choose(window().cmbBevelDiametralPitch, "5.0 Diametral Pitch");
  const auto at5 = Blank();

  // Lengths go with 5 / P. The repeated 10 must not halve the blank a second time. Going on from
  // 10 to 4 multiplies the halved lengths by 2.5, which is 1.25 times the reference: a length of 2
  // goes to 1, stays 1, then becomes 2.5.
  struct Case {
    const char* pitch;
    double factor;  // of the values at 5 diametral pitch
  } cases[] = {{"10.0 Diametral Pitch", 0.5}, {"10.0 Diametral Pitch", 0.5}, {"4.0 Diametral Pitch", 1.25}};
  for (const Case& c : cases) {
    Choose(window().cmbBevelDiametralPitch, c.pitch);
    const auto now = Blank();
    for (size_t i = 0; i < now.size(); ++i) {
      // A reference of zero would match any factor and prove nothing, so every length has to be
      // positive.
      ASSERT_GT(at5[i].second, 0) << at5[i].first;
      EXPECT_NEAR(now[i].second, at5[i].second * c.factor, 1e-9) << c.pitch << ": " << now[i].first;
    }
    EXPECT_EQ(window().cmbBevelDiametralPitch.Locked.Get(), true) << c.pitch;
  }
}

// Ticking "Spiral bevel gear set" and typing the spiral angle shows the
// spiral set at once, as the spiral bevel system gives it for the page's
// counts and pitch: gear addendum (0.46 + 0.39 (N1/N2)^2) / P, the pinion the
// rest of the working depth 1.7 / P, whole depth 1.888 / P, and the outside
// diameter D + 2 a cos(pitch angle); the gear's thickness follows the angle.
TEST_F(BevelPageControlsTest, TickingSpiralAndTypingItsAngleShowsTheSpiralSet) {
  // The box has to be ticked first, because that is what unlocks the angle field.
  window().chkSpiral.UserClicks();
  window().txtSpiral.UserMovesFocusHere();
  testing::Enter(window().txtSpiral, "35");
  const BevelDesign& b = bevel();
  const double P = b.BevelDiametralPitch, N1 = b.BevelNumberOfTeeth[1], N2 = b.BevelNumberOfTeeth[2];
  // With equal counts this comes to 0.85 / P. The pinion then gets 1.7 / P - 0.85 / P, the same
  // 0.85 / P, and each dedendum is 1.888 / P - 0.85 / P = 1.038 / P.
  const double gearAddendum = (0.46 + 0.39 * (N1 / N2) * (N1 / N2)) / P;
  // The leading 0 is a filler, so that the arrays can be indexed by member number like those of
  // the design.
  const double addendum[] = {0, 1.7 / P - gearAddendum, gearAddendum};
  const double wholeDepth = 1.888 / P;
  // The two pitch angles add up to a right angle, as the shafts are square to each other.
  const double pinionPitchAngle = std::atan(N1 / N2);
  const double pitchAngle[] = {0, pinionPitchAngle, std::numbers::pi / 2 - pinionPitchAngle};
  const double K = b.KFactor, tan20 = std::tan(20 * std::numbers::pi / 180);
  // The gear starts from half the circular pitch, and loses thickness when the pinion has the
  // longer addendum or K is positive. With equal addenda and K = 0 just pi / (2 P) is left, and
  // the spiral angle has no effect.
  const double gearThickness =
      (std::numbers::pi / 2 - P * (addendum[1] - addendum[2]) * tan20 / std::cos(35 * std::numbers::pi / 180) - K) /
      P;
  for (int m : {2, 1}) {
    // The button toggles between the members, so it is pressed only when the other one is showing.
    // An extra press would compare the gear's numbers with the pinion's fields.
    if ((m == 2) != design().active.blnBevelGearActive) window().cmdBevelGearActive.UserClicks();
    SCOPED_TRACE(m);
    const double D = (m == 1 ? N1 : N2) / P;
    // The tolerance is half a unit in the fourth decimal, and for the outside diameter half a unit
    // in the third, since the numbers are read back from rounded text.
    EXPECT_NEAR(ParseDecimal(window().txtBevelAddendum.Text()), addendum[m], 5e-5);
    EXPECT_NEAR(ParseDecimal(window().txtBevelDedendum.Text()), wholeDepth - addendum[m], 5e-5);
    EXPECT_NEAR(ParseDecimal(window().txtBevelWholeDepth.Text()), wholeDepth, 5e-5);
    EXPECT_NEAR(ParseDecimal(window().txtBevelOutsideDiameter.Text()),
                D + 2 * addendum[m] * std::cos(pitchAngle[m]), 5e-4);
    // The two thicknesses share one circular pitch, pi / P, so the pinion gets what the gear
    // leaves. Each member's own backlash is taken off afterwards.
    const double thickness = m == 2 ? gearThickness : std::numbers::pi / P - gearThickness;
    EXPECT_NEAR(ParseDecimal(window().txtBevelToothThickness.Text()), thickness - b.BevelBacklash[m], 5e-5);
  }
}

TEST_F(BevelPageControlsTest, NonStandardPitchesShowTheGearWithoutKFactorAndOpenTheGroups) {
  // Shows the pinion first and sets a K that is not zero, so that the return to the gear and the
  // clearing of K are seen to come from the choice below.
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
  // Group 2 stays closed even with non-standard pitches, while all the groups in the loop above
  // open.
  EXPECT_EQ(window().cmdBevel(2).BackColor.Get(), kShownGroupColor);

  Choose(window().cmbBevelDiametralModule, "Module pitches");
  EXPECT_EQ(window().lblBevel(16).Caption(), "Module:");
  // Going back to a standard pitch closes those groups again. Only group 16, which holds the pitch
  // itself, stays open in both states.
  for (int i : {1, 2, 3, 4, 5, 6, 10}) EXPECT_EQ(window().cmdBevel(i).BackColor.Get(), kShownGroupColor) << i;
  EXPECT_EQ(window().cmdBevel(16).BackColor.Get(), kEditableGroupColor);
  EXPECT_EQ(Stored("Bevel Diametral Pitch"), "Module");
}

TEST_F(BevelPageControlsTest, TheHandNamesTheActiveMembersAndItsMateRunsTheOtherWay) {
  struct Case {
    bool gearActive;
    const char* hand;
    // "Right hand" puts -1 on the active member and 1 on its mate, "Left hand" the reverse. With
    // the gear active, "Right hand" thus gives the gear -1 and the pinion 1, and with the pinion
    // active the same words swap the two.
    int16_t pinion, gear;
  } cases[] = {{true, "Right hand", 1, -1},
               {true, "Left hand", -1, 1},
               {false, "Right hand", -1, 1},
               {false, "Left hand", 1, -1}};
  window().chkSpiral.UserClicks();
  for (const Case& c : cases) {
    // The member is switched before the hand is chosen, because the choice is read as that of the
    // active member.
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
  // The gear is active at the start, so the first press shows the pinion and the second brings the
  // gear back. The pinion's fillet of 0.0625 shows as 0.063, rounded to three decimals.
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
    // The number of teeth to draw may be smaller than the member's count but must not exceed it
    // after a switch.
    EXPECT_LE(bevel().BevelTeethToDraw[m], bevel().BevelNumberOfTeeth[m]);
  }
  // After the round trip both members still have their own hubs: neither switch has written one
  // member's shown values over the other's.
  EXPECT_NEAR(mounting().BevelGearHubDiameter[1], 2.5, 1e-3);
  EXPECT_NEAR(mounting().BevelPinionHubProjection[1], 0.375, 1e-3);
}

TEST_F(BevelPageControlsTest, UntickingSpiralKeepsAManualKFactorEditableUntilTheButtonsAreColoured) {
  // This option has to be ticked before the spiral is worked, since it is what lets the designer
  // set K by hand.
  program().options.chkBevelModification.SetValue(forms::kChecked);
  window().chkSpiral.UserClicks();
  EXPECT_FALSE(window().txtSpiral.Locked.Get());
  EXPECT_FALSE(window().cmbSpiralDirection.Locked.Get());
  // The second click unticks the box. The angle locks again at once, but the K field stays open.
  window().chkSpiral.UserClicks();
  EXPECT_FALSE(window().txtKFactor.Locked.Get());
  EXPECT_TRUE(window().txtSpiral.Locked.Get());
  EXPECT_EQ(window().txtKFactor.Text(), "0.000");
  // It is the colouring of the buttons that locks the K field here, so the state before this call
  // and the one after it are checked separately.
  ColorBevelButtons(program());
  EXPECT_TRUE(window().txtKFactor.Locked.Get());
  EXPECT_EQ(window().cmdBevel(5).BackColor.Get(), kEditableGroupColor);
}

}  // namespace
}  // namespace rovindel
