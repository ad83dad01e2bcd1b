#include <string>

#include "platform/forms/message_boxes.h"
#include "ui/main/main_window_fixture.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

constexpr int kVBeltPage = 4;
constexpr const char* kGroovesMessage = "Number of Teeth must be between 1 and 30.";

class VBeltInputsTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.UserSelectsTab(kVBeltPage);
  }
  PendingVBelt& pulley() { return MainState(program()).vBelt; }
  void Commit(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
};

// The outside diameter lies the pitch-line offset outside the pitch circle
// on either side.
TEST_F(VBeltInputsTest, OutsideDiameterIsThePitchDiameterAndTwicePitchLineOffset) {
  pulley().VBeltPitchLineOffset = 0.125f;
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

}  // namespace
}  // namespace rovindel
