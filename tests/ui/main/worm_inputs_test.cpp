#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number_entry.h"
#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"
#include "ui/main/worm_page_inputs.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

constexpr double kPi = 3.14159265359;
constexpr int kWormPage = 5;
constexpr int kMessageStyle = forms::msgbox::Exclamation | forms::msgbox::SystemModal;

class WormInputsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.UserSelectsTab(kWormPage);
  }
  WormDesign& worm() { return design().worm; }

  // The designer types into a box and presses Enter.
  void Enter(forms::Control& box, const std::string& text) {
    box.UserTypes(text);
    box.UserPressesKey(forms::kKeyReturn);
  }
  // The designer types into a box and moves on to the next one.
  void TypeAndLeave(forms::Control& box, const std::string& text) {
    box.UserTypes(text);
    window().txtWorm(10).UserMovesFocusHere();
  }
  void ExpectEnterNumber() {
    services().messageBoxes().Expect("Please enter a number.", kMessageStyle, forms::msgbox::Ok);
  }
  // 28 teeth, one thread, 20 diametral pitch.
  void TwentyPitchSet() {
    Choose(window().cmbDiametralModule, "Diametral pitches");
    Enter(window().txtWormThreads, "1");
    Enter(window().txtWorm(0), "28");
    Choose(window().cmbWormDiametralPitch, "20.0 Diametral Pitch");
  }
};

// The members Create builds are the design's, as the buttons choose them.
TEST_F(WormInputsTest, TheCreateButtonsChooseWhatIsBuilt) {
  MainWindowControls& w = window();
  for (int16_t members : {2, 1, 0}) {
    w.optWormCreate(members).UserClicks();
    EXPECT_EQ(worm().WormMembers, members);
  }
}

TEST_F(WormInputsTest, TwentyEightTeethAtTwentyPitchGiveAOnePointFourInchGear) {
  TwentyPitchSet();
  EXPECT_EQ(worm().WormGearNumberOfTeeth, 28);
  EXPECT_NEAR(worm().WormGearPitchDiameter, 28.0 / 20, 1e-12);
  EXPECT_NEAR(worm().WormGearLead, kPi / 20, 1e-12);
  EXPECT_NEAR(worm().WormLead, kPi / 20, 1e-12);
  EXPECT_NEAR(worm().WormCenterDistance, (worm().WormPitchDiameter + 1.4) / 2, 1e-12);
  EXPECT_EQ(window().txtWorm(2).Text(), "1.4000in");
}

TEST_F(WormInputsTest, ToothCountOutsideSixToFiveHundredIsRefusedSilently) {
  TwentyPitchSet();
  for (const char* typed : {"5", "501", "many"}) {
    Enter(window().txtWorm(0), typed);
    EXPECT_EQ(window().txtWorm(0).Text(), "28") << typed;
    EXPECT_EQ(worm().WormGearNumberOfTeeth, 28) << typed;
  }
  Enter(window().txtWorm(0), "30.5");
  EXPECT_EQ(worm().WormGearNumberOfTeeth, 30);
  window().sbWormNumberofTeeth.UserSpins(true);
  EXPECT_EQ(worm().WormGearNumberOfTeeth, 31);
  EXPECT_NEAR(worm().WormGearPitchDiameter, 31 * worm().WormGearLead / kPi, 1e-12);
}

TEST_F(WormInputsTest, ThreadsAreWholeFromOneToTwenty) {
  TwentyPitchSet();
  struct Case {
    const char* typed;
    int16_t threads;
  };
  // 2.5 goes to the even neighbour; under one thread there is no lead.
  const Case cases[] = {{"2.5", 2}, {"21", 2}, {"0.4", 2}, {"0", 2}, {"x", 2}, {"20", 20}, {"1", 1}};
  for (const Case& c : cases) {
    Enter(window().txtWormThreads, c.typed);
    EXPECT_EQ(worm().iGearThread, c.threads) << c.typed;
    EXPECT_EQ(window().txtWormThreads.Text(), std::to_string(c.threads)) << c.typed;
    EXPECT_NEAR(worm().WormLead, c.threads * worm().WormGearLead, 1e-12) << c.typed;
  }
  window().udWormThreads.UserSpins(true);
  EXPECT_EQ(worm().iGearThread, 2);
}

TEST_F(WormInputsTest, LeadSetsTheAxialPitchAndTheDiametralPitch) {
  TwentyPitchSet();
  Enter(window().txtWormThreads, "2");
  const double wormDiameter = worm().WormPitchDiameter;
  ASSERT_GT(wormDiameter, 0);
  Enter(window().txtWorm(13), "0.5");
  EXPECT_NEAR(worm().WormGearLead, 0.25, 1e-12);
  EXPECT_NEAR(worm().WormDiametralPitch, 4 * kPi, 1e-9);
  EXPECT_NEAR(worm().WormLead, 0.5, 1e-12);
  // The lead angle: one lead advances along one circumference of the worm.
  EXPECT_NEAR(std::tan(worm().WormLeadAngle * kPi / 180), 0.5 / (kPi * wormDiameter), 1e-9);
  EXPECT_NEAR(worm().WormGearPitchDiameter, 28 * 0.25 / kPi, 1e-12);
  EXPECT_EQ(window().cmbWormDiametralPitch.Text(), "12.5664 Diametral Pitch");
}

TEST_F(WormInputsTest, UnreadableLeadChangesNothing) {
  TwentyPitchSet();
  const WormDesign before = worm();
  Enter(window().txtWorm(13), "lead");
  EXPECT_EQ(worm().WormLead, before.WormLead);
  EXPECT_EQ(worm().WormLeadAngle, before.WormLeadAngle);
  EXPECT_EQ(worm().WormDiametralPitch, before.WormDiametralPitch);
  EXPECT_EQ(worm().WormPitchDiameter, before.WormPitchDiameter);
}

TEST_F(WormInputsTest, AxialPitchSetsThePitchAndLead) {
  TwentyPitchSet();
  Enter(window().txtWorm(14), "0.25");
  EXPECT_NEAR(worm().WormGearLead, 0.25, 1e-12);
  EXPECT_NEAR(worm().WormDiametralPitch, 4 * kPi, 1e-9);
  EXPECT_NEAR(worm().WormLead, 0.25, 1e-12);
  EXPECT_EQ(window().cmbWormDiametralPitch.Text(), "12.5664 Diametral Pitch");
  const double pitch = worm().WormDiametralPitch;
  Enter(window().txtWorm(14), "0");
  EXPECT_EQ(worm().WormDiametralPitch, pitch);
}

TEST_F(WormInputsTest, LeadAngleSetsTheWormPitchDiameter) {
  TwentyPitchSet();
  Enter(window().txtWorm(12), "10");
  EXPECT_NEAR(worm().WormLeadAngle, 10, 1e-9);
  EXPECT_NEAR(worm().WormPitchDiameter, (kPi / 20) / (kPi * std::tan(10 * kPi / 180)), 1e-9);
  const double diameter = worm().WormPitchDiameter;
  Enter(window().txtWorm(12), "0");
  EXPECT_EQ(worm().WormPitchDiameter, diameter);
  EXPECT_NEAR(worm().WormLeadAngle, 10, 1e-9);
}

TEST_F(WormInputsTest, ModulePitchesAreRememberedAndConverted) {
  Choose(window().cmbDiametralModule, "Module pitches");
  Choose(window().cmbWormDiametralPitch, "2.0 Module");
  EXPECT_DOUBLE_EQ(worm().WormModularPitch, 2);
  EXPECT_DOUBLE_EQ(worm().WormDiametralPitch, 12.7);
  EXPECT_EQ(Stored("Worm Diametral Pitch"), "False");
}

struct UnitCase {
  const char* unitSetting;
  double circularPitch;  // of module 2 in that unit
};

class WormCircularPitchTest : public MainWindowTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(WormCircularPitchTest, ModuleTwoIsTwoPiMillimetres) {
  Store("RV Units", GetParam().unitSetting);
  Open();
  window().SSTab1.UserSelectsTab(kWormPage);
  Choose(window().cmbDiametralModule, "Module pitches");
  Choose(window().cmbWormDiametralPitch, "2.0 Module");
  EXPECT_NEAR(program().design.worm.WormCircularPitch, GetParam().circularPitch, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(MetricUnits, WormCircularPitchTest,
                         ::testing::Values(UnitCase{" 0", 2 * kPi}, UnitCase{" 1", 0.2 * kPi},
                                           UnitCase{" 2", 0.002 * kPi}));

TEST_F(WormInputsTest, FaceWidthOfZeroOrLessIsRefusedAndUnreadableOnesAsked) {
  TwentyPitchSet();
  TypeAndLeave(window().txtWorm(4), "0.5");
  for (const char* typed : {"0", "-0.5"}) {
    services().messageBoxes().Expect("Please enter a number greater than 0.", kMessageStyle, forms::msgbox::Ok);
    TypeAndLeave(window().txtWorm(4), typed);
    EXPECT_EQ(worm().WormGearFaceWidth, 0.5) << typed;
    EXPECT_EQ(window().txtWorm(4).Text().find("0.5"), 0u) << window().txtWorm(4).Text();
    EXPECT_TRUE(window().txtWorm(4).HasFocus()) << typed;
  }

  ExpectEnterNumber();
  TypeAndLeave(window().txtWorm(4), "wide");
  EXPECT_EQ(worm().WormGearFaceWidth, 0.5);
  EXPECT_TRUE(window().txtWorm(4).HasFocus());
}

// The page locks the box to its standard's angle; its commit is what any
// other angle goes through.
TEST_F(WormInputsTest, PressureAngleOutsideZeroToNinetyIsRefusedAndTheStoredOneShown) {
  TwentyPitchSet();
  forms::Control& box = window().txtWorm(1);
  box.SetText("25");
  ValidateWormInput1(program());
  EXPECT_EQ(worm().WormPressureAngle, 25);
  for (const char* typed : {"0", "90", "-5", "95"}) {
    services().messageBoxes().Expect("The pressure angle must be greater than 0 and less than 90 degrees.",
                                     kMessageStyle, forms::msgbox::Ok);
    box.SetText(typed);
    ValidateWormInput1(program());
    EXPECT_EQ(worm().WormPressureAngle, 25) << typed;
    EXPECT_NEAR(ParseDecimal(window().txtWorm(1).Text()), 25, 1e-9) << window().txtWorm(1).Text();
  }
}

TEST_F(WormInputsTest, UnreadableLengthAndDiameterAreAsked) {
  TwentyPitchSet();
  for (int index : {9, 10}) {
    forms::Control& box = window().txtWorm(index);
    const WormDesign before = worm();
    const double length = program().design.worm.WormLength;
    ExpectEnterNumber();
    Enter(box, "abc");
    EXPECT_TRUE(box.HasFocus()) << index;
    EXPECT_EQ(worm().WormPitchDiameter, before.WormPitchDiameter) << index;
    EXPECT_EQ(program().design.worm.WormLength, length) << index;
    box.UserTypes("1");
    window().txtWorm(4).UserMovesFocusHere();
  }
  Enter(window().txtWorm(10), "3");
  EXPECT_DOUBLE_EQ(program().design.worm.WormLength, 3);
}

// A worm of no length, or no longer than its two chamfers (each a hundredth
// of its outside diameter, d + 2a = 1.143 + 0.1 in), and a pitch diameter
// that leaves the thread no root (twice the dedendum, 2 x 1.25 / 20 in), are
// refused when typed, with the field's message; the stored value shows
// again and the focus goes back.
TEST_F(WormInputsTest, LengthAndPitchDiameterOutsideTheirRangesAreRefusedWithTheFieldsMessage) {
  TwentyPitchSet();
  Enter(window().txtWorm(9), "1.143");
  const struct {
    int box;
    const char* typed;
    std::string message;
  } cases[] = {
      {10, "0", "Please enter a number greater than 0."},
      {10, "-1", "Please enter a number greater than 0."},
      {10, "0.02in",
       "The worm must be longer than its two end chamfers, each a hundredth of its outside diameter: 0.0249in."},
      {9, "0.12", "The worm pitch diameter must be greater than twice the dedendum, 0.1250in, so that the thread "
                  "has a root."},
      {9, "-1", "The worm pitch diameter must be greater than twice the dedendum, 0.1250in, so that the thread "
                "has a root."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const WormDesign before = worm();
    const std::string shown = window().txtWorm(c.box).Text();
    services().messageBoxes().Expect(c.message, kMessageStyle, forms::msgbox::Ok);
    Enter(window().txtWorm(c.box), c.typed);
    services().messageBoxes().VerifyAllShown();
    EXPECT_EQ(worm().WormLength, before.WormLength);
    EXPECT_EQ(worm().WormPitchDiameter, before.WormPitchDiameter);
    EXPECT_EQ(window().txtWorm(c.box).Text(), shown);
    EXPECT_TRUE(window().txtWorm(c.box).HasFocus());
  }
  // A lead angle that would make such a worm is refused too, and one of 90
  // degrees or more, which gives no diameter at all, is not taken.
  const WormDesign before = worm();
  services().messageBoxes().Expect(
      "The worm pitch diameter must be greater than twice the dedendum, 0.1250in, so that the thread has a root.",
      kMessageStyle, forms::msgbox::Ok);
  Enter(window().txtWorm(12), "45");
  for (const char* typed : {"90", "120"}) Enter(window().txtWorm(12), typed);
  services().messageBoxes().VerifyAllShown();
  EXPECT_EQ(worm().WormPitchDiameter, before.WormPitchDiameter);
  EXPECT_EQ(worm().WormLeadAngle, before.WormLeadAngle);
  Enter(window().txtWorm(10), "0.03in");
  EXPECT_DOUBLE_EQ(worm().WormLength, 0.03);
}

// What the page shows is what the set it holds derives, from the first
// showing on: coarse-pitch 20-degree proportions at 20 diametral pitch are an
// addendum of 1/P, a dedendum of 1.25/P and a fillet of 0.3/P; the worm's
// outside diameter is its pitch diameter and two addenda; the gear's is the
// throat 2C - d + 2a and the rise of the root circle r = d/2 - a over a
// quarter of the face width, sqrt(r^2 - (W/4)^2) short of r.
TEST_F(WormInputsTest, ThePageShowsTheValuesOfItsSetFromItsFirstShowingAndAfterAPitchKindChange) {
  auto expectShown = [&](double pitch, const std::string& unit, double perInch) {
    const WormDesign& w = worm();
    const double a = perInch / pitch, b = 1.25 * perInch / pitch, f = 0.3 * perInch / pitch;
    const double d = w.WormPitchDiameter, D = w.WormGearNumberOfTeeth * perInch / pitch, C = (d + D) / 2;
    const double r = d / 2 - a, W = w.WormGearFaceWidth;
    const double gearOutside = 2 * C - d + 2 * a + std::min(r - std::sqrt(r * r - W * W / 16), a);
    const struct {
      int box;
      double value;
    } shown[] = {{2, D}, {3, gearOutside}, {5, a}, {6, b}, {7, C}, {8, f}, {11, d + 2 * a}, {14, kPi * perInch / pitch}};
    for (const auto& [box, value] : shown) {
      const std::string text = window().txtWorm(box).Text();
      EXPECT_NEAR(ParseDecimal(text), value, 1e-4) << box << " " << text;
      EXPECT_NE(text.find(unit), std::string::npos) << box << " " << text;
    }
    EXPECT_NEAR(w.WormCircularPitch, kPi * perInch / pitch, 1e-9);
  };
  EXPECT_EQ(window().cmbWormDiametralPitch.Text(), "20.0 Diametral Pitch");
  EXPECT_EQ(window().cmbWormToothProportions.Text(), "Coarse Pitch Involute 20 deg");
  expectShown(20, "in", 1);

  // A finer standard, then the other pitch kind: its lists come filled with
  // their first choices, 2 mm of the coarse 20-degree standard, and the page
  // shows what they say.
  Choose(window().cmbWormToothProportions, "Fine Pitch Involute 14.5 deg");
  EXPECT_EQ(worm().WormPressureAngle, 14.5);
  Choose(window().cmbDiametralModule, "Module pitches");
  EXPECT_EQ(window().cmbWormDiametralPitch.Text(), "2.0 Module");
  EXPECT_EQ(window().cmbWormToothProportions.Text(), "Coarse Pitch Involute 20 deg");
  EXPECT_EQ(worm().WormPressureAngle, 20);
  expectShown(12.7, "in", 1);
}

TEST_F(WormInputsTest, CreateChoiceAndStandardLeadAngles) {
  window().optWormCreate(2).UserClicks();
  EXPECT_EQ(worm().WormCreate, 2);
  EXPECT_EQ(window().optWormCreate(2).Picture.Get(), "imgWormActive(2)");
  EXPECT_EQ(window().optWormCreate(0).Picture.Get(), "imgWormInactive(0)");

  services().messageBoxes().Expect(
      "Fifteen standard lead angles have been established to provide adequate "
      "coverage:\r"
      "0.5, 1, 1.5, 2, 3, 4, 5, 7, 9, 11, 14, 17, 21, 25, and 30 degrees.",
      forms::msgbox::Information, forms::msgbox::Ok);
  const WormDesign before = worm();
  window().cmdWormHelixAngle.UserClicks();
  EXPECT_EQ(worm().WormCreate, before.WormCreate);
}

}  // namespace
}  // namespace rovindel
