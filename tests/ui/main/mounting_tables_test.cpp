#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "page_formulas/mounting_tables.h"
#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;
namespace msgbox = forms::msgbox;

class MountingTablesTest : public MainWindowTest {
 protected:
  void ExpectInvalidBushing() { services().messageBoxes().Expect("Invalid Bushing Type", msgbox::OkOnly, msgbox::Ok); }
};

TEST_F(MountingTablesTest, TheBushingListOffersTheCatalogueWithTheDefaultChoice) {
  OpenInInches();
  forms::Control& list = window().cmbTaperBushing;
  EXPECT_EQ(list.ListCount(), 40);
  EXPECT_EQ(list.List(0), "1008 Bushing 0.500 to 1.000 Bore");
  EXPECT_EQ(list.List(39), "W1 Bushing 3.375 to 6.188 Bore");
  // The default text is no item of the list, so no picture is chosen.
  EXPECT_EQ(list.Text(), "G Bushing 0.375 to 0.938 Bore");
  EXPECT_EQ(window().imgBushings.Picture.Get(), "");
  EXPECT_EQ(*GetBushingDimension(program(), list.Text()), 2.0f);
}

TEST_F(MountingTablesTest, TheSavedBushingComesBackWithItsPicture) {
  Store("Taper_Bushing", "1008 Bushing 0.500 to 1.000 Bore", "Hub");
  OpenInInches();
  EXPECT_EQ(window().cmbTaperBushing.Text(), "1008 Bushing 0.500 to 1.000 Bore");
  EXPECT_EQ(window().imgBushings.Picture.Get(), "imgListBushings(1)");
}

TEST_F(MountingTablesTest, AnUnknownBushingIsReportedAndLeavesTheRecord) {
  OpenInInches();
  ASSERT_TRUE(LoadBushingData(program(), "H Bushing 0.500 to 1.438 Bore"));
  ExpectInvalidBushing();
  EXPECT_FALSE(GetBushingDimension(program(), "Please select a bushing type").has_value());
  EXPECT_FLOAT_EQ(design().bushing.BushingHubDiameter, 2.5f);
}

TEST_F(MountingTablesTest, TheKeyOfTheCurrentBoreIsLookedUpInTheCurrentUnit) {
  OpenInInches();
  CurrentMounting& m = design().mounting;
  m.BoreDiameter = 2.5;
  m.MountingStyle = 2;
  Get_Bore_Key_Info(program());
  EXPECT_EQ(m.KeyWidth, 0.625);
  EXPECT_EQ(m.KeyHeight, 0.4375);
  EXPECT_EQ(m.SetScrewTap, "1_2-13 TAP UNF");
  EXPECT_EQ(m.SetScrewDiameter, 0.5);
}

TEST_F(MountingTablesTest, TheLargestHubFollowsThePageAndItsMember) {
  OpenInInches();
  DesignRecord& d = design();
  d.mounting.HubFillet[1] = 0.1;
  d.spur.MajorDiameter = {0, 2, 5};
  window().SSTab1.SetTab(0);
  d.active.blnGearActive = false;
  EXPECT_NEAR(*Get_Max_Hub_Size(program()), 1.8, 1e-12);
  d.active.blnGearActive = true;
  EXPECT_NEAR(*Get_Max_Hub_Size(program()), 4.8, 1e-12);
  EXPECT_NEAR(Get_Hub_Clearance(program()), 0.4, 1e-12);

  // A bevel member whose pitch angle is 0 sets no limit; otherwise the hub
  // stops where the back cone meets the back face.
  window().SSTab1.SetTab(1);
  d.bevel.BevelMemberIndex = 2;
  d.bevel.BevelPitchAngle = {90, 0, 0};
  EXPECT_FALSE(Get_Max_Hub_Size(program()).has_value());
  d.bevel.BevelPitchAngle = {90, 45, 45};
  d.bevel.BevelOutsideDiameter = {0, 0, 6};
  d.bevel.MountingDistance = {0, 0, 4};
  d.bevel.PitchApexToCrown = {0, 0, 3};
  EXPECT_NEAR(*Get_Max_Hub_Size(program()), 4, 1e-9);

  // The worm gear and the spline take no fillet.
  window().SSTab1.SetTab(5);
  d.worm.WormGearOD = 6;
  d.worm.WormOD = 2;
  EXPECT_NEAR(*Get_Max_Hub_Size(program()), 5, 1e-12);
  window().SSTab1.SetTab(6);
  program().design.spline.SplineMinorDiaIntMin = 1.2;
  EXPECT_NEAR(*Get_Max_Hub_Size(program()), 1.2, 1e-12);
}

TEST_F(MountingTablesTest, WithoutAFilletTheClearanceIsAnEighthOfAnInch) {
  Store("RV Units", " 0");
  Open();
  design().mounting.HubFillet[1] = 0;
  window().SSTab1.SetTab(7);
  EXPECT_FALSE(Get_Max_Hub_Size(program()).has_value());
  EXPECT_NEAR(Get_Hub_Clearance(program()), 3.175, 1e-12);
  window().SSTab1.SetTab(2);
  design().chain.SprocketHubClearance = 0;
  EXPECT_NEAR(Get_Hub_Clearance(program()), 3.175, 1e-12);
}

}  // namespace
}  // namespace rovindel
