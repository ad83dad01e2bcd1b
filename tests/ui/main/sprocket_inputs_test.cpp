/*
 * Drives the chain sprocket page through simulated typing, clicks and focus moves, then checks
 * both the design's chain record and the texts and states of the controls. The fixture opens the
 * window in inches and selects the page before a test body runs, so plain typed numbers count as
 * inches. Some tests write chain data straight into the record and then commit a field, which
 * makes the page recompute from that record. Expected diameters come from the chord formula below,
 * formatted as the page shows them.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "platform/forms/message_boxes.h"
#include "support/number_format.h"
#include "ui/main/main_window_fixture.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

constexpr int kSprocketPage = 2;
constexpr double kPi = std::numbers::pi;

// A sprocket's pitch circle passes through the roller centres: each pitch is a
// chord of it, so D = p / sin(180 deg / N).
double PitchCircle(double chainPitch, double teeth) { return chainPitch / std::sin(kPi / teeth); }

class SprocketInputsTest : public testing::MainWindowTest {
 protected:
  // Inches must be set before the page is used: Diameter() appends "in", and the pitches written
  // to the record are in inches.
  void SetUp() override {
    OpenInInches();
    window().SSTab1.UserSelectsTab(kSprocketPage);
  }
  // Returns the live record, so a value written through it is what the next commit computes with.
  ChainData& chain() { return design().chain; }
  // Return makes the page take the typed text. Tests about leaving a field use UserTypes and a
  // focus move instead.
  void Commit(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
  std::string Diameter(double inches) { return FormatNumber(inches, "##0.0000") + "in"; }
};

TEST_F(SprocketInputsTest, ToothCountsFromSevenToFiveHundredGiveThePitchCircle) {
  MainWindowControls& w = window();
  chain().ChainPitch = 0.75;  // a number 60 chain
  // 25 comes last because the refused counts below must fall back to it and the arrow must step
  // from it to 26. At 25 teeth D = 0.75 / sin(7.2 deg), about 5.984 in.
  for (int teeth : {7, 500, 25}) {
    Commit(w.txtSprocketNumberofTeeth, std::to_string(teeth));
    EXPECT_EQ(design().chain.SprocketNumberOfTeeth, teeth);
    EXPECT_EQ(w.txtPitchDiameter(2).Text(), Diameter(PitchCircle(0.75, teeth))) << teeth;
    EXPECT_EQ(w.dwgSprocketPitchDiameter.Text(), w.txtPitchDiameter(2).Text());
  }
  // Refused counts show the stored one again, without a message.
  for (const char* typed : {"6", "501"}) {
    Commit(w.txtSprocketNumberofTeeth, typed);
    EXPECT_EQ(w.txtSprocketNumberofTeeth.Text(), "25") << typed;
    EXPECT_EQ(design().chain.SprocketNumberOfTeeth, 25);
  }
  // Text that is no number also keeps the field.
  w.txtSprocketNumberofTeeth.UserTypes("twenty");
  w.chkPointedTooth.UserMovesFocusHere();
  EXPECT_EQ(w.txtSprocketNumberofTeeth.Text(), "25");
  EXPECT_TRUE(w.txtSprocketNumberofTeeth.HasFocus());
  // The arrows commit at once.
  w.sbSprocketTeeth.UserSpins(true);
  EXPECT_EQ(design().chain.SprocketNumberOfTeeth, 26);
}

TEST_F(SprocketInputsTest, DoublePitchChainEngagesEveryOtherToothUnlessSingleDuty) {
  MainWindowControls& w = window();
  Choose(w.cmbChainNumber, "2040/C-2040 Double Pitch Chain");
  // Pitch and flag are written after the chain is chosen, and the tooth count commit then works
  // from them. Ten rollers give 1 / sin(18 deg) = 3.2361 in; single duty counts all twenty teeth
  // and gives 1 / sin(9 deg) = 6.3925 in.
  chain().ChainPitch = 1.0;
  chain().blnDoublePitch = true;
  Commit(w.txtSprocketNumberofTeeth, "20");
  // Twenty teeth but only ten rollers around the circle.
  EXPECT_EQ(w.txtPitchDiameter(2).Text(), Diameter(PitchCircle(1.0, 10)));
  w.chkDoublePitchSingleDuty.UserClicks();
  EXPECT_EQ(w.txtPitchDiameter(2).Text(), Diameter(PitchCircle(1.0, 20)));
}

TEST_F(SprocketInputsTest, DinChainsOfOneStrandOnlyLockTheStrandControls) {
  MainWindowControls& w = window();
  w.chkMultiStrand.UserClicks();
  ASSERT_TRUE(w.txtMultiStrand.Enabled.Get());
  // Three strands are stored first, so the fall to 1 below shows that the chain choice resets the
  // count.
  Commit(w.txtMultiStrand, "3");
  Choose(w.cmbChainNumber, "081 DIN 8187-1");  // p 12.7 mm, d1 7.75 mm
  EXPECT_FALSE(w.chkMultiStrand.Enabled.Get());
  EXPECT_EQ(w.chkMultiStrand.Value(), forms::kUnchecked);
  EXPECT_FALSE(w.txtMultiStrand.Enabled.Get());
  EXPECT_FALSE(w.udMultiStrand.Enabled.Get());
  EXPECT_EQ(w.txtMultiStrand.Text(), "1");
  EXPECT_EQ(chain().NumberOfStrands, 1);
  EXPECT_EQ(chain().StrandWidthClass, 1);
  const double d = design().chain.SprocketPitchDiameter;
  // 12.7 mm is 0.5 in, and 20 is the tooth count the page starts with, as this test enters none. D
  // is about 3.1962 in; less the 7.75 mm roller (0.3051 in) the root diameter is about 2.8911 in.
  EXPECT_NEAR(d, PitchCircle(0.5, 20), 1e-9);
  EXPECT_NEAR(chain().SprocketRootDiameter, d - 7.75 / 25.4, 1e-9);

  Choose(w.cmbChainNumber, "08B-1 DIN 8187-1");
  EXPECT_TRUE(w.chkMultiStrand.Enabled.Get());
  // The tick was cleared by the one-strand chain and does not come back, so the count stays
  // disabled until the box is clicked again.
  EXPECT_FALSE(w.txtMultiStrand.Enabled.Get());
  w.chkMultiStrand.UserClicks();
  EXPECT_TRUE(w.txtMultiStrand.Enabled.Get());
  EXPECT_TRUE(w.udMultiStrand.Enabled.Get());
}

TEST_F(SprocketInputsTest, StrandsAreWholeAndBoundedWithTheirWidthClass) {
  MainWindowControls& w = window();
  w.chkMultiStrand.UserClicks();
  // Fractions are cut, not rounded: 2.9 gives 2. Zero and negative entries store 1, not the
  // previous count of 4, and hold the focus. The last row leaves width class 1, which the check
  // after the loop relies on.
  struct Case {
    const char* typed;
    int strands, widthClass;
    const char* shown;
    bool keepsFocus;
  } cases[] = {
      {"2.9", 2, 2, "2", false}, {"5", 5, 3, "5", false}, {"1", 1, 1, "1", false},
      {"4", 4, 3, "4", false},   {"0", 1, 1, "1", true},   {"-3", 1, 1, "1", true},
  };
  for (const Case& c : cases) {
    w.txtMultiStrand.UserTypes(c.typed);
    w.txtSprocketNumberofTeeth.UserMovesFocusHere();
    EXPECT_EQ(chain().NumberOfStrands, c.strands) << c.typed;
    EXPECT_EQ(chain().StrandWidthClass, c.widthClass) << c.typed;
    EXPECT_EQ(w.txtMultiStrand.Text(), c.shown) << c.typed;
    EXPECT_EQ(w.txtMultiStrand.HasFocus(), c.keepsFocus) << c.typed;
  }
  // Above eight the count stops at eight and the width class waits for the
  // next commit of the field.
  w.txtMultiStrand.UserTypes("12");
  w.txtSprocketNumberofTeeth.UserMovesFocusHere();
  EXPECT_EQ(chain().NumberOfStrands, 8);
  EXPECT_EQ(chain().StrandWidthClass, 1);
  EXPECT_EQ(w.txtMultiStrand.Text(), "8");
  ASSERT_TRUE(w.txtMultiStrand.HasFocus());
  // Leaving a second time commits the 8 now in the box, which moves the width class from 1 to 3.
  w.txtSprocketNumberofTeeth.UserMovesFocusHere();
  EXPECT_EQ(chain().StrandWidthClass, 3);
  // Text that is no number keeps the focus and changes nothing.
  w.txtMultiStrand.UserTypes("many");
  w.txtSprocketNumberofTeeth.UserMovesFocusHere();
  EXPECT_EQ(chain().NumberOfStrands, 8);
  EXPECT_EQ(w.txtMultiStrand.Text(), "many");
  EXPECT_TRUE(w.txtMultiStrand.HasFocus());
}

TEST_F(SprocketInputsTest, SpecialChainDataAreTypedOverTheCatalogue) {
  MainWindowControls& w = window();
  Choose(w.cmbChainNumber, "Special geometry (ASA)");
  Commit(w.txtSprocket(0), "0.625");
  Commit(w.txtSprocket(2), "0.4");
  // The width class picks the array element the typed tooth width goes into, so it must be set
  // before the commit. 10 mm is stored as 0.3937 in.
  chain().StrandWidthClass = 2;
  Commit(w.txtSprocket(3), "10mm");
  EXPECT_DOUBLE_EQ(chain().ChainPitch, 0.625);
  EXPECT_DOUBLE_EQ(chain().RollerDiameter, 0.4);
  EXPECT_NEAR(chain().SprocketToothWidth[2], 10 / 25.4, 1e-12);

  const int warning = forms::msgbox::Exclamation | forms::msgbox::SystemModal;
  for (const char* typed : {"0", "-1", "abc"}) {
    services().messageBoxes().Expect("Please enter a number greater than 0.", warning, forms::msgbox::Ok);
    w.txtSprocket(0).UserTypes(typed);
    w.txtSprocket(2).UserMovesFocusHere();
    EXPECT_DOUBLE_EQ(chain().ChainPitch, 0.625) << typed;
    EXPECT_TRUE(w.txtSprocket(0).HasFocus()) << typed;
  }
}

TEST_F(SprocketInputsTest, AGeometryWithoutTeethHasNoPitchDiameter) {
  // Zero goes straight into record and box because typing cannot store so low a count. Leaving the
  // tab and coming back makes the page show its values anew.
  design().chain.SprocketNumberOfTeeth = 0;
  window().txtSprocketNumberofTeeth.SetText("0");
  window().SSTab1.UserSelectsTab(0);
  window().SSTab1.UserSelectsTab(kSprocketPage);
  EXPECT_EQ(window().txtPitchDiameter(2).Text(), "Undefined");
  EXPECT_EQ(window().dwgSprocketPitchDiameter.Text(), "Undefined");
}

}  // namespace
}  // namespace rovindel
