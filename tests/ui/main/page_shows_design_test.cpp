// A page shows the design it builds: a box a choice gives a value shows it
// at once, a list keeps the design's choice once it is made, and lengths
// show the page's own four decimals.
#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "records/main_window_page.h"
#include "support/number_format.h"

namespace rovindel {
namespace {

class PageShowsDesign : public testing::MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }
  void Page(int page) { window().SSTab1.UserSelectsTab(page); }
  // The text a length box shows, to the inch session's four decimals.
  static std::string Inches(double value) { return FormatNumber(value, "#0.0000") + "in"; }
};

// The set is swept to the design's spiral as soon as the box is ticked, so
// the box shows it then, not only once the design is opened again.
TEST_F(PageShowsDesign, TheSpiralBoxShowsTheSpiralOnceTicked) {
  Page(kBevelPage);
  ASSERT_EQ(window().txtSpiral.Text(), "");
  window().chkSpiral.UserClicks();
  ASSERT_TRUE(design().bevel.BevelSpiral);
  EXPECT_EQ(window().txtSpiral.Text(), FormatNumber(design().bevel.SpiralAngle, "#0.000") + "deg");
  EXPECT_EQ(window().txtSpiral.Text(), "35.000deg");
  window().chkSpiral.UserClicks();
  EXPECT_EQ(window().txtSpiral.Text(), "");
}

// A choice locks the list: what the designer types after it reaches neither
// the list nor the design, which keep the choice.
TEST_F(PageShowsDesign, AListTakesNoTypingOnceItsChoiceIsMade) {
  Page(kSpurPage);
  forms::Control& standard = window().cmbToothProportions;
  Choose(standard, "Fine Pitch Involute 20 deg");
  standard.UserTypes("Coarse Pitch Involute 25 deg");
  EXPECT_EQ(standard.Text(), "Fine Pitch Involute 20 deg");
  Page(kBevelPage);
  Page(kSpurPage);
  EXPECT_EQ(standard.Text(), "Fine Pitch Involute 20 deg");

  Page(kBevelPage);
  forms::Control& pitch = window().cmbBevelDiametralPitch;
  const double before = design().bevel.BevelDiametralPitch;
  Choose(pitch, pitch.List(pitch.ListIndex() == 0 ? 1 : 0));
  const std::string chosen = pitch.Text();
  ASSERT_NE(design().bevel.BevelDiametralPitch, before);
  pitch.UserTypes("8.0");
  EXPECT_EQ(pitch.Text(), chosen);
}

// A new belt brings its groove depth, and the flange's inside diameter,
// four groove depths inside the pitch circle, follows it on the page at
// once.
TEST_F(PageShowsDesign, TheFlangeInsideDiameterFollowsTheBeltChosen) {
  Page(kTimingBeltPage);
  const GearBeltPulley& belt = design().gearBelt;
  for (const char* letter : {"0.200in Pitch 'XL'", "HTD 5mm", "0.080in Pitch 'MXL'", "0.375in Pitch 'L'"}) {
    Choose(window().cmbGearBeltLetter, letter);
    EXPECT_NEAR(belt.GearBeltFlangeID, 4 * belt.GearBeltGrooveDepth, 1e-12) << letter;
    EXPECT_EQ(window().txtGearBelt(3).Text(), Inches(belt.GearBeltPitchDiameter - belt.GearBeltFlangeID)) << letter;
  }
}

// The lengths and pitches these boxes show carry four decimals, as every
// other box of their pages does.
TEST_F(PageShowsDesign, BoxesShowThePagesFourDecimals) {
  Page(kBevelPage);
  const BevelDesign& b = design().bevel;
  EXPECT_EQ(window().txtBevelOutsideDiameter.Text(), Inches(b.BevelOutsideDiameter[2]));
  Page(kSprocketPage);
  EXPECT_EQ(window().txtPitchDiameter(2).Text(), Inches(design().chain.SprocketPitchDiameter));
  Page(kSplinePage);
  const std::string pitch = window().txtSpline(0).Text();
  ASSERT_NE(pitch.find('.'), std::string::npos) << pitch;
  EXPECT_EQ(pitch.size() - pitch.find('.') - 1, 4u) << pitch;
}

// The V-belt page names the drawing of the pulley's grooves: one groove
// for a pulley of one, as "Multiple grooves" cleared leaves it.
TEST_F(PageShowsDesign, TheVBeltPictureShowsOneGrooveForAPulleyOfOne) {
  Page(kVBeltPage);
  testing::Tick(window().chkMultiGroove);
  testing::Enter(window().txtMultiGroove, "3");
  ASSERT_EQ(design().vBelt.NumberOfGrooves, 3);
  EXPECT_EQ(window().imgGear(7).Picture.Get(), "imgListVBelt(2)");
  window().chkMultiGroove.UserClicks();
  ASSERT_EQ(design().vBelt.NumberOfGrooves, 1);
  EXPECT_EQ(window().imgGear(7).Picture.Get(), "imgListVBelt(1)");
}

}  // namespace
}  // namespace rovindel
