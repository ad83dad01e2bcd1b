#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "main_window_fixture.h"
#include "support/number_format.h"
#include "ui/main/company_standards.h"
#include "ui/main/spur_tooth_standard.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;
namespace msgbox = forms::msgbox;

constexpr int32_t kReadOnlyColor = 16119280;

class SpurToothSystemTest : public MainWindowTest {
 protected:
  void SetUp() override {
    testing::FreshStoreOptions(program());
    OpenInInches();
  }
  SpurDesign& spur() { return design().spur; }
  bool CenterDistanceEditable() { return !window().txtCenterDistance(0).Locked; }
};

TEST_F(SpurToothSystemTest, EachToothStandardSetsItsRackAnglePitchSeriesAndControls) {
  struct Case {
    const char* text;
    int16_t number;
    float addendum, dedendum, allowance;
    double pressureAngle;
    const char* firstPitch;
    bool backlash, internalEnabled;
  } cases[] = {
      {"Stub Involute 20 deg", 3, 0.8f, 1.0f, 0, 20, nullptr, false, true},
      {"Coarse Pitch Involute 20 deg", 4, 1.0f, 1.25f, 0, 20, nullptr, true, true},
      {"Coarse Pitch Involute 25 deg", 5, 1.0f, 1.25f, 0, 25, nullptr, true, true},
      {"Fine Pitch Involute 20 deg", 7, 1.0f, 1.2f, 0.002f, 20, nullptr, true, true},
      {"DIN-867", 9, 1.0f, 1.25f, 0, 20, nullptr, false, true},
      {"PGT-1 Tooth Form", 11, 1.0f, 1.33f, 0, 20, nullptr, false, false},
      {"PGT-4 Tooth Form", 14, 1.35f, 1.68f, 0, 20, nullptr, false, false},
      {"Fine Pitch Involute 14.5 deg", 6, 1.0f, 1.2f, 0.002f, 14.5, nullptr, true, false},  // kept from PGT-4
      {"Fine Pitch Involute 25 deg", 8, 1.0f, 1.2f, 0.002f, 25, nullptr, true, false},
      {"British Standard Class A1", 15, 1.0f, 1.4398f, 0, 20, nullptr, false, true},
      {"JIS B 1701 - 1973", 17, 1.0f, 1.25f, 0, 20, nullptr, false, true},
  };
  for (const Case& c : cases) {
    Choose(window().cmbToothProportions, c.text);
    EXPECT_EQ(spur().intToothProportions, c.number) << c.text;
    EXPECT_EQ(design().rack.ProportionAddendumCoeff, c.addendum) << c.text;
    EXPECT_EQ(design().rack.ProportionDedendumCoeff, c.dedendum) << c.text;
    EXPECT_EQ(design().rack.ProportionDedendumAllowance, c.allowance) << c.text;
    EXPECT_NEAR(spur().NormalPressureAngle, c.pressureAngle, 1e-9) << c.text;
    EXPECT_EQ(window().cmdGearBacklash.Enabled, c.backlash) << c.text;
    EXPECT_EQ(window().chkInternal.Enabled, c.internalEnabled) << c.text;
    // The choice made, the list takes no typing until it is opened again.
    EXPECT_TRUE(window().cmbToothProportions.Locked) << c.text;
    // The page shows the standard's proportions: addendum = coefficient / pitch.
    EXPECT_NEAR(spur().Addendum[2], c.addendum / spur().DiametralPitch, 1e-4) << c.text;
  }
}

TEST_F(SpurToothSystemTest, AnotherStandardGivesBackTheCentreDistanceThePlanetaryFormFixed) {
  Choose(window().cmbToothProportions, "PGT-3 Tooth Form");
  EXPECT_FALSE(CenterDistanceEditable());
  EXPECT_EQ(window().txtCenterDistance(0).BackColor, kReadOnlyColor);
  Choose(window().cmbToothProportions, "Coarse Pitch Involute 20 deg");
  EXPECT_TRUE(CenterDistanceEditable());
  // An internal set keeps it fixed whatever the standard.
  window().chkInternal.UserClicks();
  EXPECT_FALSE(CenterDistanceEditable());
  Choose(window().cmbToothProportions, "Coarse Pitch Involute 25 deg");
  EXPECT_FALSE(CenterDistanceEditable());
}

TEST_F(SpurToothSystemTest, ModuleWithDecimalCommaReadsAsAPoint) {
  Choose(window().cmbDiametralPitch, "Module pitches");
  EXPECT_EQ(window().Label1(16).Caption(), "Module, normal:");
  EXPECT_EQ(window().cmbGearDP.ToolTipText, "Module, transverse (m)");
  EXPECT_FALSE(window().cmdGearBacklash.Enabled);
  window().cmbGearDP.SetText("12,5 Module");
  window().cmbGearDP.Click();
  EXPECT_DOUBLE_EQ(spur().ModularPitch, 12.5);
  EXPECT_DOUBLE_EQ(spur().DiametralPitch, 25.4 / 12.5);
  EXPECT_EQ(Stored("Spur Diametral Pitch"), "Module");
}

TEST_F(SpurToothSystemTest, NonStandardPitchAsksWhetherCoefficientsAreTheBasis) {
  for (int answer : {msgbox::No, msgbox::Yes}) {
    Choose(window().cmbDiametralPitch, "Diametral pitches");
    spur().AddendumModification[1] = 0.01;
    spur().AddendumModification[2] = -0.01;
    services().messageBoxes().Expect(
        "Settings for the following coefficients are:\r  Addendum:  " + FormatNumber(spur().AddendumCoef[2], "#0.0000") +
            "\r  Clearance: " + FormatNumber(spur().ClearanceCoef[2], "#0.0000") + "\r  Fillet:    " +
            FormatNumber(spur().FilletCoeff[2], "#0.0000") +
            "\r\rWould you like to use coefficients as the basis of the gears?",
        msgbox::YesNo | msgbox::Question, answer);
    Choose(window().cmbDiametralPitch, "Non-standard pitches");
    EXPECT_EQ(spur().blnUseCoefficients, answer == msgbox::Yes);
    EXPECT_EQ(spur().AddendumModification[1], answer == msgbox::Yes ? 0.01 : 0);
    EXPECT_EQ(spur().AddendumModification[2], answer == msgbox::Yes ? -0.01 : 0);
    EXPECT_FALSE(window().cmbGearDP.Enabled);
    EXPECT_FALSE(window().chkEnlargedPinion.Enabled);
    EXPECT_EQ(spur().MinGearTeeth, 3);
    EXPECT_EQ(Stored("Spur Diametral Pitch"), "Non-standard");
    // Every information button but the pitch group is open to the designer.
    for (int i = 1; i <= 17; ++i)
      EXPECT_EQ(window().cmdSpur(i).BackColor, i == 10 ? kShownGroupColor : kEditableGroupColor) << i;
  }
}

TEST_F(SpurToothSystemTest, CompanyStandardTakesItsCoefficientsAndPressureAngle) {
  Store("1-1", "1.1", "Company");
  Store("1-2", "0.3", "Company");
  Store("1-3", "0.35", "Company");
  Store("1-4", "20", "Company");
  ReadCompanyStandards(program());
  window().cmbDiametralPitch.SetListIndex(3);
  EXPECT_DOUBLE_EQ(spur().AddendumCoef[1], 1.1);
  EXPECT_DOUBLE_EQ(spur().ClearanceCoef[2], 0.3);
  EXPECT_DOUBLE_EQ(spur().FilletCoeff[2], 0.35);
  EXPECT_NEAR(spur().PressureAngle, 20, 1e-12);
  EXPECT_TRUE(spur().blnUseCoefficients);
  EXPECT_NEAR(spur().StandardAddendum, 1.1 / spur().NormalDiametralPitch, 1e-12);
  EXPECT_EQ(Stored("Spur Diametral Pitch"), "Diametral");
}

TEST_F(SpurToothSystemTest, StandardPitchOpensOnlyTheProportionAndModificationGroups) {
  program().options.cmbAllowModification.SetListIndex(0);  // modifications computed, not typed
  ColorSpurButtons(program());
  for (int i = 1; i <= 17; ++i) {
    const bool green = i == 13 || i == 15 || i == 16;
    EXPECT_EQ(window().cmdSpur(i).BackColor, green ? kEditableGroupColor : kShownGroupColor) << i;
  }
  window().chkEnlargedPinion.UserClicks();
  for (int i : {6, 7, 17}) EXPECT_EQ(window().cmdSpur(i).BackColor, kEditableGroupColor) << i;
}

TEST_F(SpurToothSystemTest, ManufacturingLabelCyclesTheMethodsAndRemembersEach) {
  const char* words[] = {"Full Involute", "Hobbing, Full Radius", "Hobbing"};
  ASSERT_EQ(spur().ManufacturingMethod, 0);
  for (int step = 0; step < 3; ++step) {
    window().lblPicMFG.UserDoubleClicks();
    EXPECT_EQ(spur().ManufacturingMethod, (step + 1) % 3);
    EXPECT_EQ(Stored("Manufacturing Method", "Manufacturing"), words[step]);
  }
}

}  // namespace
}  // namespace rovindel
