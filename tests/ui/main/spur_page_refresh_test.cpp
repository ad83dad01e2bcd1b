#include <gtest/gtest.h>

#include <utility>

#include "main_window_fixture.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class SpurPageRefreshTest : public MainWindowTest {
 protected:
  void SetUp() override { OpenInInches(); }
  SpurDesign& spur() { return design().spur; }
};

TEST_F(SpurPageRefreshTest, AnInternalGearShowsItsInternalDiameterAndHasNoFormDiameter) {
  MainWindowControls& w = window();
  Update_Form(program());
  EXPECT_EQ(w.Label1(3).Caption(), "Minor diameter:");
  EXPECT_GT(spur().SpurFormDiameter[2], 0);

  w.chkInternal.SetValue(forms::kChecked);
  Update_Form(program());
  EXPECT_EQ(w.Label1(3).Caption(), "Internal diameter:");
  EXPECT_EQ(spur().SpurFormDiameter[2], 0);

  design().active.blnGearActive = false;
  Update_Form(program());
  EXPECT_EQ(w.Label1(3).Caption(), "Minor diameter:");
}

// A set of no pitch is shown at the pitch its gear gives, its teeth over its
// pitch diameter.
TEST_F(SpurPageRefreshTest, ASetOfNoPitchShowsThePitchOfTheGearsDiameter) {
  Update_Form(program());
  const double pitch = spur().NumberOfTeeth[2] / spur().PitchDiameter[2];
  spur().DiametralPitch = 0;
  ASSERT_NO_THROW(Update_Form(program()));
  EXPECT_NEAR(spur().DiametralPitch, pitch, 1e-12);
  EXPECT_EQ(window().txtNormalDiametralPitch.Text(), FormatNumber(pitch, "##0.0000"));
}

TEST_F(SpurPageRefreshTest, AMissingBlankDiameterBecomesSixInTheCurrentUnit) {
  spur().InternalOD = 0;
  Update_Form(program());
  EXPECT_EQ(spur().InternalOD, 6.0);
  EXPECT_EQ(window().txtOutsideDiameter2.Text(), "6.0000in");
}

TEST_F(SpurPageRefreshTest, NormalPitchBoxKeepsItsTextWhileNoPitchKindIsChosen) {
  MainWindowControls& w = window();
  w.cmbDiametralPitch.SetListIndex(-1);
  w.txtNormalDiametralPitch.SetText("as typed");
  Update_Form(program());
  EXPECT_EQ(w.txtNormalDiametralPitch.Text(), "as typed");
}

// The drawing takes the pressure angle box before the refresh rewrites it.
TEST_F(SpurPageRefreshTest, ThePictureShowsThePressureAngleAsItStoodBeforeTheRefresh) {
  MainWindowControls& w = window();
  w.chkShowPicture.SetValue(forms::kChecked);
  ASSERT_EQ(w.txtGearPressureAngle.Text(), "20.000deg");
  spur().NormalPressureAngle = 25;
  Update_Form(program());
  EXPECT_EQ(w.dwgGearPressueAngle.Text(), "20.000deg");
  EXPECT_EQ(w.txtGearPressureAngle.Text(), "25.000deg");
}

TEST_F(SpurPageRefreshTest, WhileADataSheetIsReadOnlyThePictureFollows) {
  MainWindowControls& w = window();
  const std::string backlash = w.txtBacklash.Text();
  spur().blnReadingDataSheet = true;
  spur().Backlash[2] = 0.02;
  spur().Internal = 1;
  Update_Form(program());
  EXPECT_EQ(w.txtBacklash.Text(), backlash);
  EXPECT_TRUE(w.imgGear(2).Visible.Get());
  EXPECT_FALSE(w.imgGear(1).Visible.Get());
}

// The bevel page has its own pressure angle: showing it leaves a 25 or 14.5
// degree spur set as the spur page left it.
TEST_F(SpurPageRefreshTest, TheBevelPageLeavesTheSpurPressureAngleAlone) {
  MainWindowControls& w = window();
  for (auto [standard, angle] : {std::pair<int16_t, double>{5, 25.0}, {6, 14.5}}) {
    spur().intToothProportions = standard;
    SetPressureAngle(program());
    w.SSTab1.SetTab(1);
    Update_Form(program());
    EXPECT_EQ(spur().PressureAngle, angle);
    EXPECT_EQ(w.txtBevelPressureAngle.Text(), "20.000deg");
    w.SSTab1.SetTab(0);
    Update_Form(program());
    EXPECT_EQ(w.txtGearPressureAngle.Text(), FormatNumber(angle, "#0.000") + "deg");
  }
}

}  // namespace
}  // namespace rovindel
