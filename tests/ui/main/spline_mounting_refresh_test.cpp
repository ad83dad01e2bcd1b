#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "main_window_fixture.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mounting_key.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class MountingPageRefreshTest : public MainWindowTest {
 protected:
  void ShowMounting() {
    window().SSTab1.SetTab(7);
    Update_Form(program());
  }
  void Key(double bore, int16_t style, double keyWidth, double keyHeight) {
    design().mounting.BoreDiameter = bore;
    design().mounting.MountingStyle = style;
    design().mounting.KeyWidth = keyWidth;
    design().mounting.KeyHeight = keyHeight;
  }
};

// A 1 in bore with its 1/4 in square key: the keyway in the hub is half the
// key deep, and the bottom of the keyway lies (h + d)/2 + sqrt((d/2)^2 -
// (w/2)^2) from the far side of the bore.
TEST_F(MountingPageRefreshTest, KeyedBoreShowsKeyWidthKeywayDepthAndDistanceAcross) {
  const double across = (0.25 + 1) / 2 + std::sqrt(0.5 * 0.5 - 0.125 * 0.125);
  struct Case {
    const char* unit;
    double upi;
    const char* mask;
    const char* text;
  } cases[] = {{" 3", 1, "#0.0000", "in"}, {" 0", 25.4, "##0.0000", "mm"}};
  for (const Case& c : cases) {
    testing::TestProgram fresh;
    SaveSetting(*fresh, "RV Units", c.unit);
    LoadMainWindow(*fresh);
    // Entering the page loads the part's stored mounting; the key is set after.
    fresh->main.SSTab1.SetTab(7);
    fresh->design.mounting.BoreDiameter = 1 * c.upi;
    fresh->design.mounting.MountingStyle = 1;
    fresh->design.mounting.KeyWidth = 0.25;
    fresh->design.mounting.KeyHeight = 0.25;
    Update_Form(*fresh);
    EXPECT_EQ(fresh->main.dwgMounting(0).Text(), FormatNumber(0.25 * c.upi, c.mask) + c.text);
    EXPECT_EQ(fresh->main.dwgMounting(2).Text(), FormatNumber(0.125 * c.upi, c.mask) + c.text);
    EXPECT_EQ(fresh->main.dwgMounting(1).Text(), FormatNumber(across * c.upi, c.mask) + c.text);
  }
  EXPECT_NEAR(across, 1.1091, 5e-5);
}

TEST_F(MountingPageRefreshTest, InchesShowTheWorkedExample) {
  OpenInInches();
  window().SSTab1.SetTab(7);
  Key(1, 1, 0.25, 0.25);
  ShowMounting();
  EXPECT_EQ(window().dwgMounting(0).Text(), "0.2500in");
  EXPECT_EQ(window().dwgMounting(2).Text(), "0.1250in");
  EXPECT_EQ(window().dwgMounting(1).Text(), "1.1091in");
}

TEST_F(MountingPageRefreshTest, ABushingHasNoKeyAndTheBoreFollowsTheSpurMember) {
  OpenInInches();
  MainWindowControls& w = window();
  // Entering the page shows both members' stored bores.
  design().mountingSlots.SpurPinion.bore = 0.5;
  design().mountingSlots.SpurGear.bore = 0.75;
  Key(0.75, 4, 0.25, 0.25);
  ShowMounting();
  for (int k : {0, 1, 2}) EXPECT_EQ(w.dwgMounting(k).Text(), "n/a") << k;
  EXPECT_EQ(w.dwgMounting(3).Text(), "0.7500in");
  design().active.blnGearActive = false;
  ShowMounting();
  EXPECT_EQ(w.dwgMounting(3).Text(), "0.5000in");
}

TEST_F(MountingPageRefreshTest, TheRefreshLooksTheKeyUpFromTheBore) {
  OpenInInches();
  MainWindowControls& w = window();
  w.SSTab1.SetTab(7);
  // A key left from another bore does not count: 2.5 in takes the 5/8 in key
  // whose rectangular height is 7/16 in.
  Key(2.5, 2, 0.25, 0.25);
  Update_Form(program());
  EXPECT_EQ(w.dwgMounting(0).Text(), "0.6250in");
  EXPECT_EQ(w.dwgMounting(2).Text(), "0.2188in");
  EXPECT_EQ(w.dwgMounting(1).Text(), FormatNumber(KeywayAcrossBore(0.625, 0.4375, 2.5), "#0.0000") + "in");
}

TEST_F(MountingPageRefreshTest, SplinePitchesCarryNoUnitAndThePictureTakesThePageTexts) {
  OpenInInches();
  MainWindowControls& w = window();
  // Showing the page chooses a pitch of its own; the record is set after.
  w.SSTab1.SetTab(6);
  SplineData& spline = program().design.spline;
  spline.Pitch = {.metric = false, .value = 2.5};
  spline.SplinePitchDiameter = 6.4;
  spline.SplineSpaceWidthEffMin = 0.6283;
  Update_Form(program());
  EXPECT_EQ(w.txtSpline(0).Text(), "2.5000");
  EXPECT_EQ(w.txtSpline(2).Text(), "5.0000");
  EXPECT_EQ(w.txtSpline(1).Text(), "10.1600");
  EXPECT_EQ(w.txtSpline(3).Text(), "6.4000in");
  EXPECT_EQ(w.txtSpline(6).Text(), "0.6283in");
  for (int k : {3, 5, 7, 8, 9, 10}) EXPECT_EQ(w.dwgSpline(k).Text(), w.txtSpline(k).Text()) << k;
  EXPECT_EQ(w.dwgSpline(15).Text(), w.txtSpaceWidthInternal.Text());
  EXPECT_EQ(w.dwgSpline(16).Text(), w.txtToothThicknessExternal.Text());
}

}  // namespace
}  // namespace rovindel
