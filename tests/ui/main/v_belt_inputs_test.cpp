#include <string>

#include "platform/forms/message_boxes.h"
#include "ui/main/main_window_fixture.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

constexpr int kVBeltPage = 4;
constexpr int kMountingPage = 7;
constexpr const char* kGroovesMessage = "Number of Grooves must be between 1 and 30.";

class VBeltInputsTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.UserSelectsTab(kVBeltPage);
  }
  VBeltPulley& pulley() { return program().design.vBelt; }
  void Commit(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
};

// The outside diameter lies the pitch-line offset outside the pitch circle
// on either side.
TEST_F(VBeltInputsTest, OutsideDiameterIsThePitchDiameterAndTwicePitchLineOffset) {
  pulley().groove.VBeltPitchLineOffset = 0.125f;
  Commit(window().txtPulleyPitch, "5");
  EXPECT_DOUBLE_EQ(pulley().PulleyPitchDiameter, 5);
  EXPECT_DOUBLE_EQ(pulley().PulleyOD, 5.25);
  EXPECT_EQ(window().txtPulleyOD.Text(), "5.2500in");
  EXPECT_EQ(window().dwgPulleyOD.Text(), "5.2500in");
}

// A refused diameter never reaches the pulley: the field and the record keep
// the previous one.
TEST_F(VBeltInputsTest, RefusedPitchDiameterKeepsThePreviousOne) {
  MainWindowControls& w = window();
  Commit(w.txtPulleyPitch, "6");
  const int warning = forms::msgbox::Exclamation | forms::msgbox::SystemModal;
  for (const char* typed : {"0", "-2", "wide"}) {
    services().messageBoxes().Expect("Please enter a number greater than 0.", warning, forms::msgbox::Ok);
    w.txtPulleyPitch.UserTypes(typed);
    w.txtMultiGroove.UserMovesFocusHere();
    EXPECT_DOUBLE_EQ(pulley().PulleyPitchDiameter, 6) << typed;
    EXPECT_EQ(w.txtPulleyPitch.Text(), "6.0000in") << typed;
    EXPECT_TRUE(w.txtPulleyPitch.HasFocus()) << typed;
  }
}

TEST_F(VBeltInputsTest, GroovesFromOneToThirty) {
  MainWindowControls& w = window();
  w.chkMultiGroove.UserClicks();
  Commit(w.txtMultiGroove, "30");
  EXPECT_EQ(pulley().NumberOfGrooves, 30);
  Commit(w.txtMultiGroove, "2.5");
  EXPECT_EQ(pulley().NumberOfGrooves, 2);  // a half goes to the even count

  services().messageBoxes().Expect(kGroovesMessage, forms::msgbox::OkOnly, forms::msgbox::Ok);
  Commit(w.txtMultiGroove, "31");
  EXPECT_EQ(pulley().NumberOfGrooves, 2);
  EXPECT_EQ(w.txtMultiGroove.Text(), "2");
  EXPECT_TRUE(w.txtMultiGroove.HasFocus());

  services().messageBoxes().Expect(kGroovesMessage, forms::msgbox::OkOnly, forms::msgbox::Ok);
  Commit(w.txtMultiGroove, "some");
  EXPECT_EQ(w.txtMultiGroove.Text(), "some");
  EXPECT_EQ(pulley().NumberOfGrooves, 2);

  w.txtMultiGroove.UserTypes("2");
  w.sbMultiGroove.UserSpins(true);
  EXPECT_EQ(pulley().NumberOfGrooves, 3);
}

// The groove count set on the page stays through a visit to another page
// (the page's lists load again as it is shown) and goes back to one groove
// only when another V-belt section is chosen. A Poly-V section ticks the
// multi-groove box with six ribs, and keeps a count already ticked.
TEST_F(VBeltInputsTest, GrooveCountChangesOnlyWithTheSection) {
  MainWindowControls& w = window();
  Choose(w.cmbVBeltPulleys, "B Pulley");
  w.chkMultiGroove.UserClicks();
  Commit(w.txtMultiGroove, "4");
  w.SSTab1.UserSelectsTab(kMountingPage);
  w.SSTab1.UserSelectsTab(kVBeltPage);
  EXPECT_EQ(pulley().NumberOfGrooves, 4);
  EXPECT_EQ(w.chkMultiGroove.Value(), forms::kChecked);
  EXPECT_EQ(w.txtMultiGroove.Text(), "4");

  Choose(w.cmbVBeltPulleys, "C Pulley");
  EXPECT_EQ(pulley().NumberOfGrooves, 1);
  EXPECT_EQ(w.chkMultiGroove.Value(), forms::kUnchecked);

  Choose(w.cmbVBeltPulleys, "J Poly-V Pulley");
  EXPECT_EQ(pulley().NumberOfGrooves, 6);
  EXPECT_EQ(w.chkMultiGroove.Value(), forms::kChecked);
  EXPECT_FALSE(w.chkDeepGroove.Enabled.Get());
  Commit(w.txtMultiGroove, "9");
  Choose(w.cmbVBeltPulleys, "L Poly-V Pulley");
  EXPECT_EQ(pulley().NumberOfGrooves, 9);
}

// A new pitch diameter takes the groove angle and top width of its own band
// (section C: 34 degrees up to 7.99 in, 36 up to 12 in), and the outside
// diameter lies the pitch-line offset (0.2 in) outside it.
TEST_F(VBeltInputsTest, PitchDiameterChoosesItsBand) {
  MainWindowControls& w = window();
  Commit(w.txtPulleyPitch, "7");
  Choose(w.cmbVBeltPulleys, "C Pulley");
  EXPECT_EQ(pulley().groove.GrooveAngle, 34);
  Commit(w.txtPulleyPitch, "10");
  EXPECT_EQ(pulley().groove.GrooveAngle, 36);
  EXPECT_NEAR(pulley().groove.GrooveTopWidth, 0.887, 1e-6);
  EXPECT_NEAR(pulley().PulleyOD, 10.4, 1e-6);
  EXPECT_EQ(w.txtPulleyOD.Text(), "10.4000in");
}

// The combination section has no groove above 6.8 in up to 7.0 in: such a
// diameter is refused, naming the section and the diameter, and the pulley
// keeps the previous one with its groove.
TEST_F(VBeltInputsTest, DiameterWithoutAGrooveIsRefused) {
  MainWindowControls& w = window();
  Choose(w.cmbVBeltPulleys, "A-B Combo Pulley");
  Commit(w.txtPulleyPitch, "6.5");
  const VBeltGroove before = pulley().groove;
  services().messageBoxes().Expect(
      "A-B Combo Pulley, 6.9000in P.D.: the groove tables hold no groove of this section at this pitch diameter.",
      forms::msgbox::Exclamation, forms::msgbox::Ok);
  Commit(w.txtPulleyPitch, "6.9");
  EXPECT_DOUBLE_EQ(pulley().PulleyPitchDiameter, 6.5);
  EXPECT_EQ(w.txtPulleyPitch.Text(), "6.5000in");
  EXPECT_TRUE(pulley().groove.rowFound);
  EXPECT_EQ(pulley().groove.GrooveTopWidth, before.GrooveTopWidth);
  EXPECT_NEAR(pulley().PulleyOD, 6.85, 1e-6);
}

}  // namespace
}  // namespace rovindel
