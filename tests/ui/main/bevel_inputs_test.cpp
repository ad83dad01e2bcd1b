/*
 * Types values into the number fields of the main window and checks what the design keeps, what
 * the field then shows and which message appears. Most tests work on the bevel page, where the
 * pinion and gear counts limit each other, so the order of entries matters and one entry can move
 * the other member's count or lower limit. The remaining tests cover the spline pressure angle and
 * the advice on a worm gear's face width. An expected message is registered before the entry that
 * raises it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "main_window_fixture.h"
#include "support/number_format.h"
#include "ui/main/main_window_state.h"
#include "ui/main/worm_face_width_advice.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;
namespace msgbox = forms::msgbox;

// Starts each test in inches with the bevel page in front, and reaches the design by reference, so
// tests can both read it and set values behind the page's back.
class BevelInputsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.SetTab(1);
  }
  // Return is what commits the text. Typing alone would leave the design as it was.
  void Enter(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
  // Sets both counts through the page, the gear first so the pinion fits.
  void Counts(const std::string& pinion, const std::string& gear) {
    Enter(window().txtBevelNumberofTeeth, gear);
    Enter(window().txtBevelPinionNumberofTeeth, pinion);
  }
  void ExpectMessage(const std::string& text, int style) { services().messageBoxes().Expect(text, style, msgbox::Ok); }
  BevelDesign& bevel() { return design().bevel; }
};

TEST_F(BevelInputsTest, AStraightPinionRaisesTheGearToItsLeastCount) {
  // The fewer teeth the pinion has, the more the gear needs: 13 calls for 30, while 16 can run
  // with a gear of 16.
  struct Case {
    const char* pinion;
    int16_t leastGear;
  } cases[] = {{"13", 30}, {"14", 20}, {"15", 17}, {"16", 16}};
  for (const Case& c : cases) {
    // A gear of 16 teeth with the limits as the window starts; a gear entry
    // would itself raise the limits by the pinion it meets.
    window().txtBevelPinionNumberofTeeth.UserMovesFocusHere();
    // The case before leaves a raised gear and raised limits, such as 30 after a pinion of 13. The
    // stored count, the shown text and both limits therefore go back together, or the next case
    // would start from a gear already large enough.
    bevel().BevelNumberOfTeeth[2] = 16;
    window().txtBevelNumberofTeeth.SetText("16");
    window().sbBevel.Min = 6;
    window().sbBevelPinion.Min = 6;
    Enter(window().txtBevelPinionNumberofTeeth, c.pinion);
    EXPECT_EQ(bevel().BevelNumberOfTeeth[2], c.leastGear) << c.pinion;
    EXPECT_EQ(window().txtBevelNumberofTeeth.Text(), std::to_string(c.leastGear)) << c.pinion;
    EXPECT_EQ(window().sbBevel.Min.Get(), c.leastGear) << c.pinion;
    // Pitch diameters N / P at the page's 5 diametral pitch.
    EXPECT_NEAR(bevel().BevelPitchDiameter[2], c.leastGear / 5.0, 1e-9) << c.pinion;
  }
}

TEST_F(BevelInputsTest, PinionCountsOutOfReachAreUndoneOrRaised) {
  Counts("14", "40");
  // The cases run on from one another. The first stores 40, which is why the undone 41 and 5 both
  // fall back to 40, and a different order would change the expected counts.
  struct Case {
    const char* typed;
    int16_t stored;
  } cases[] = {
      {"40", 40}, {"41", 40},  // one more than the gear is silently undone
      {"5", 40},               // so are 5 teeth or fewer
      {"8", 13},               // a straight pinion is raised to 13
      {"14.5", 14},
  };
  for (const Case& c : cases) {
    Enter(window().txtBevelPinionNumberofTeeth, c.typed);
    // The stored count, the field's text and the number of teeth to draw have to agree after every
    // entry, whether it was taken, raised or undone.
    EXPECT_EQ(bevel().BevelNumberOfTeeth[1], c.stored) << c.typed;
    EXPECT_EQ(window().txtBevelPinionNumberofTeeth.Text(), std::to_string(c.stored)) << c.typed;
    EXPECT_EQ(bevel().BevelTeethToDraw[1], c.stored) << c.typed;
  }
  // Text that is no number brings up a message and puts back the last good count, the 14 left by
  // "14.5".
  ExpectMessage("Invalid number of teeth entered.", msgbox::OkOnly);
  Enter(window().txtBevelPinionNumberofTeeth, "few");
  EXPECT_EQ(window().txtBevelPinionNumberofTeeth.Text(), "14");
}

TEST_F(BevelInputsTest, GearCountsSetTheLeastPinionCount) {
  Counts("16", "40");
  struct Case {
    const char* gear;
    // The rows sit at the edges of each step. This is the earlier table read backwards: a pinion
    // of 13 needs a gear of 30, so 29 allows no fewer than 14, and 14 needs 20, so 19 allows no
    // fewer than 15. The pinion's 16 fits all of these gears, so none of the entries is refused.
    int leastPinion;
  } cases[] = {{"30", 13}, {"29", 14}, {"20", 14}, {"19", 15}, {"17", 15}};
  for (const Case& c : cases) {
    Enter(window().txtBevelNumberofTeeth, c.gear);
    EXPECT_EQ(window().sbBevelPinion.Min.Get(), c.leastPinion) << c.gear;
  }
  EXPECT_EQ(window().sbBevel.Max.Get(), 500);

  Enter(window().txtBevelNumberofTeeth, "12");  // below the pinion's 16
  // The 17 is the gear left by the last row above. A refused count keeps it without any message.
  EXPECT_EQ(bevel().BevelNumberOfTeeth[2], 17);
  EXPECT_EQ(window().txtBevelNumberofTeeth.Text(), "17");
  // 40000 is above the limit of 500 and would not even fit the 16-bit field the count is stored
  // in.
  Enter(window().txtBevelNumberofTeeth, "40000");  // beyond any count
  EXPECT_EQ(bevel().BevelNumberOfTeeth[2], 17);

  ExpectMessage("Number of Teeth must be greater than 7.", msgbox::OkOnly);
  Enter(window().txtBevelNumberofTeeth, "lots");
  // Unlike the pinion's field, this one keeps the typed text after the message. Only the design
  // holds on to the 17.
  EXPECT_EQ(window().txtBevelNumberofTeeth.Text(), "lots");
  EXPECT_EQ(bevel().BevelNumberOfTeeth[2], 17);
}

TEST_F(BevelInputsTest, NonStandardPitchesAllowSixTeethAndKeepTheProportions) {
  // The option is set directly in the design, so no choice on the page recalculates the
  // proportions first.
  bevel().BevelPitchOption = 2;
  const double addendum = bevel().BevelAddendum[1];
  Enter(window().txtBevelPinionNumberofTeeth, "6");
  Enter(window().txtBevelNumberofTeeth, "6");
  EXPECT_EQ(bevel().BevelNumberOfTeeth[1], 6);
  EXPECT_EQ(bevel().BevelNumberOfTeeth[2], 6);
  EXPECT_EQ(window().sbBevelPinion.Min.Get(), 6);
  EXPECT_EQ(window().sbBevel.Min.Get(), 6);
  // The comparison is exact on purpose: the addendum must be left alone, not worked out again to
  // nearly the same value.
  EXPECT_EQ(bevel().BevelAddendum[1], addendum);
}

TEST_F(BevelInputsTest, TheUpDownButtonsCommitTheirCount) {
  Counts("14", "30");
  window().sbBevel.UserSpins(true);
  EXPECT_EQ(bevel().BevelNumberOfTeeth[2], 31);
  // Stepping down to 13 is possible because the gear has just gone to 31, and 13 teeth need at
  // least 30.
  window().sbBevelPinion.UserSpins(false);
  EXPECT_EQ(bevel().BevelNumberOfTeeth[1], 13);
  EXPECT_EQ(window().txtBevelPinionNumberofTeeth.Text(), "13");
}

TEST_F(BevelInputsTest, KFactorTakesAnyNumberAndTheSpiralAngleOnlyAPositiveOne) {
  // Standard pitches derive K from the proportions; a non-standard pair keeps
  // what the designer types. The box opens with the spiral set.
  bevel().BevelPitchOption = 2;
  window().chkSpiral.UserClicks();
  // Zero and negative values are valid here, in contrast to the spiral angle further down.
  for (const auto& [typed, shown] : {std::pair{"0", "0.000"}, {"-0.1", "-0.100"}, {"0.25", "0.250"}}) {
    Enter(window().txtKFactor, typed);
    EXPECT_EQ(window().txtKFactor.Text(), shown) << typed;
  }
  EXPECT_EQ(bevel().KFactor, 0.25);
  ExpectMessage("Please enter a number.", msgbox::Exclamation | msgbox::SystemModal);
  Enter(window().txtKFactor, "k");
  EXPECT_EQ(bevel().KFactor, 0.25);
  EXPECT_TRUE(window().txtKFactor.HasFocus());
  // Puts a number back into the field, which still has the focus and the refused text, before the
  // test moves on to the spiral angle.
  Enter(window().txtKFactor, "0.25");

  const double pitchDiameter = bevel().BevelPitchDiameter[2];
  Enter(window().txtSpiral, "35");
  EXPECT_EQ(bevel().SpiralAngle, 35);
  EXPECT_EQ(window().txtSpiral.Text(), "35.000deg");
  // The pitch diameter depends on the count and the pitch, so a new spiral angle must leave it
  // exactly as it was.
  EXPECT_EQ(bevel().BevelPitchDiameter[2], pitchDiameter);
  ExpectMessage("Please enter a number greater than 0.", msgbox::Exclamation | msgbox::SystemModal);
  Enter(window().txtSpiral, "0");
  EXPECT_EQ(bevel().SpiralAngle, 35);
  // 90 is itself refused, not just what lies above it. The cosine of the spiral angle, by which
  // the tooth thickness of a spiral set is divided, is 0 there.
  for (const char* typed : {"90", "120"}) {
    ExpectMessage("The spiral angle must be less than 90 degrees.", msgbox::Exclamation | msgbox::SystemModal);
    Enter(window().txtSpiral, typed);
    EXPECT_EQ(bevel().SpiralAngle, 35) << typed;
    EXPECT_TRUE(window().txtSpiral.HasFocus());
  }
}

class SplinePressureAngleTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.SetTab(6);
    // Opens the field, which a standard pressure angle would keep locked, and starts from a known
    // 30 degrees so that a changed value can be told from an untouched one.
    SetControlEditable(window().txtNonStandardPA, -1, true);
    angle() = 30;
  }
  double& angle() { return design().spline.SplinePressureAngle; }
  void Enter(const std::string& text) {
    window().txtNonStandardPA.UserTypes(text);
    window().txtNonStandardPA.UserPressesKey(forms::kKeyReturn);
  }
};

TEST_F(SplinePressureAngleTest, TenToFortyFiveDegreesAreAccepted) {
  // Both ends of the range are accepted, and so is a number with the unit behind it, which is how
  // the field shows its own value.
  for (const auto& [typed, value] : {std::pair{"10", 10.0}, {"45", 45.0}, {"22.5deg", 22.5}}) {
    Enter(typed);
    EXPECT_EQ(angle(), value) << typed;
  }
  EXPECT_EQ(window().txtNonStandardPA.Text(), "22.500deg");
  // Two values just outside the range and a word get the same message, and each time the field
  // goes back to the last accepted angle.
  for (const char* typed : {"9.99", "45.01", "steep"}) {
    services().messageBoxes().Expect("Please enter a number between 10 and 45.", msgbox::Critical, msgbox::Ok);
    Enter(typed);
    EXPECT_EQ(angle(), 22.5) << typed;
    EXPECT_EQ(window().txtNonStandardPA.Text(), "22.500deg") << typed;
  }
  // A standard pressure angle locks the field, and the commit ignores it.
  SetControlEditable(window().txtNonStandardPA, 0, false);
  // 5 is out of range, so an open field would have answered with the message. None is expected
  // here.
  window().txtNonStandardPA.SetText("5");
  window().txtNonStandardPA.UserPressesKey(forms::kKeyReturn);
  EXPECT_EQ(angle(), 22.5);
}

// Twice the root of 1.05^2 - 0.5^2 is the same as the root of 2.1^2 - 1, about 1.847. The advice
// adds an eighth to that chord, which gives about 2.077.
TEST(WormFaceWidthAdviceTest, TheChordOfTheWormAtTheGearRoot) {
  // D 2, a 0.25, b 0.3: the chord 2 sqrt(1.05^2 - 0.5^2) of a 2.1 circle at
  // 0.5 from its centre.
  EXPECT_NEAR(MinimumWormGearFaceWidth(2, 0.25, 0.3), 1.125 * std::sqrt(2.1 * 2.1 - 1), 1e-6);
}

TEST_F(BevelInputsTest, TheFaceWidthAdviceNamesTheUnit) {
  // The fixture opens the bevel page, so the test changes to the page with the worm's button
  // first.
  window().SSTab1.SetTab(5);
  WormDesign& worm = design().worm;
  worm.WormOD = 2;
  worm.WormAddendum = 0.25;
  worm.WormDedendum = 0.3;
  // With the same worm as in the test above, the message reads 2.077in.
  ExpectMessage("Recommended minimum gear face width is: " + FormatNumber(1.125 * std::sqrt(2.1 * 2.1 - 1), "##0.000") +
                    "in\rChanging the worm pitch diameter will effect this number.",
                msgbox::Information);
  window().cmdGearFaceWidthInfo.UserClicks();
  // The button only informs: the worm's diameter stays as it was set.
  EXPECT_EQ(worm.WormOD, 2);
}

}  // namespace
}  // namespace rovindel
