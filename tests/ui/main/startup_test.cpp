#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "support/number_format.h"
#include "ui/main/main_window_load.h"
#include "ui/main/main_window_state.h"
#include "ui/main/startup_settings.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class StartUpTest : public MainWindowTest {};

TEST_F(StartUpTest, EmptyStoreOpensTheSpurPageInMillimetresWithDiametralPitches) {
  Open();
  MainWindowControls& w = window();

  EXPECT_TRUE(w.IsLoaded());
  EXPECT_TRUE(w.IsVisible());
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(w.Caption(), MainWindowCaption(ProgramMajorVersion()));
  EXPECT_EQ(MainWindowCaption(0), "Rovindel");
  EXPECT_EQ(MainWindowCaption(3), "Rovindel3");
  EXPECT_TRUE(MainState(program()).blnFormLoaded);
  for (int item = 0; item <= 4; ++item) EXPECT_EQ(w.mnuUnit(item).Checked.Get(), item == 0) << "unit item " << item;

  // The start-up stores the kinds and the unit it settled on; the picture
  // setting is written only when the window closes.
  EXPECT_EQ(Stored("RV Units"), " 0");
  EXPECT_EQ(Stored("Spur Diametral Pitch"), "Diametral");
  EXPECT_EQ(Stored("Bevel Diametral Pitch"), "Diametral");
  EXPECT_EQ(Stored("Worm Diametral Pitch"), "True");
  EXPECT_FALSE(IsStored("Show Picture"));
  EXPECT_EQ(w.cmbDiametralPitch.ListIndex(), 0);
  EXPECT_EQ(w.cmbBevelDiametralModule.ListIndex(), 0);
  EXPECT_EQ(w.cmbDiametralModule.ListIndex(), 0);
  EXPECT_EQ(w.chkShowPicture.Value(), forms::kUnchecked);

  // 28 and 18 teeth of the coarse 20 degree form at 20 diametral pitch, in
  // millimetres: pitch diameter N/P, centre distance (N1 + N2)/(2P), whole
  // depth 2.25/P, addendum 1/P.
  EXPECT_EQ(w.cmbGearDP.Text(), "20.0 Diametral Pitch");
  EXPECT_EQ(w.txtPitchDiameter(0).Text(), FormatNumber(28.0 / 20 * 25.4, "##0.0000") + "mm");
  EXPECT_EQ(w.txtCenterDistance(0).Text(), "29.2100mm");
  EXPECT_EQ(w.txtGearWholeDepth.Text(), "2.8575mm");
  EXPECT_EQ(w.txtAddendum.Text(), "1.2700mm");
  EXPECT_EQ(w.txtGearPressureAngle.Text(), "20.000deg");
  EXPECT_EQ(w.txtHelicalAngle.Text(), "0.0000");
  EXPECT_EQ(w.txtNormalDiametralPitch.Text(), "20.0000");
  EXPECT_EQ(w.txtGearFaceWidth.Text(), "25.4000mm");  // the design text 1.000in
  EXPECT_EQ(w.txtBacklash.Text(), "0.1270mm");        // the design text 0.0050in
  EXPECT_EQ(w.txtOutsideDiameter2.Text(), "152.4000mm");  // the design text 6.000in
  EXPECT_EQ(w.txtRatio(0).Text(), "1.5556");
}

TEST_F(StartUpTest, StoredSettingsChooseUnitPitchKindsAndPictures) {
  Store("RV Units", " 3");
  Store("Spur Diametral Pitch", "Module");
  Store("Bevel Diametral Pitch", "Module");
  Store("Worm Diametral Pitch", "False");
  Store("Show Picture", "True");
  Open();
  MainWindowControls& w = window();

  EXPECT_TRUE(w.mnuUnit(3).Checked.Get());
  EXPECT_FALSE(w.mnuUnit(0).Checked.Get());
  EXPECT_EQ(design().units.strUnit, "in");
  EXPECT_EQ(w.cmbDiametralPitch.ListIndex(), 1);
  EXPECT_EQ(design().spur.PitchOption, 1);
  EXPECT_EQ(design().bevel.BevelPitchOption, 1);
  EXPECT_EQ(w.cmbDiametralModule.ListIndex(), 1);
  EXPECT_EQ(design().worm.WormPitchOption, 1);
  EXPECT_EQ(w.chkShowPicture.Value(), forms::kChecked);
  EXPECT_TRUE(w.fraShow(0).Visible.Get());

  EXPECT_EQ(Stored("RV Units"), " 3");
  EXPECT_EQ(Stored("Spur Diametral Pitch"), "Module");
  EXPECT_EQ(Stored("Bevel Diametral Pitch"), "Module");
  EXPECT_EQ(Stored("Worm Diametral Pitch"), "False");

  // Module 2 of the coarse series: the normal pitch box shows the module and
  // the centre distance is m (N1 + N2) / 2 = 46 mm.
  EXPECT_EQ(w.cmbGearDP.Text(), "2.0 Module");
  EXPECT_EQ(w.txtNormalDiametralPitch.Text(), "2.0000");
  EXPECT_EQ(w.txtCenterDistance(0).Text(), FormatNumber(46 / 25.4, "#0.0000") + "in");
  EXPECT_EQ(w.txtGearPressureAngle.Text(), "20.000deg");
  EXPECT_EQ(w.txtBacklash.Text(), "0.0050in");
}

TEST_F(StartUpTest, ChoosingTenDiametralPitchGivesTheTextbookCentreDistance) {
  OpenInInches();
  Choose(window().cmbGearDP, "10.0 Diametral Pitch");

  // 18 and 28 teeth at 10 diametral pitch: pitch diameters 1.8 and 2.8 in,
  // centre distance 2.3 in.
  EXPECT_EQ(window().txtCenterDistance(0).Text(), "2.3000in");
  EXPECT_EQ(window().txtPitchDiameter(0).Text(), "2.8000in");
  EXPECT_EQ(window().txtGearPressureAngle.Text(), "20.000deg");
  EXPECT_EQ(window().txtGearCircularPitch.Text(), "0.3142in");
}

TEST_F(StartUpTest, BevelPinionStartsAtTwoPointEightInchesInTheCurrentUnit) {
  Open();
  EXPECT_DOUBLE_EQ(design().bevel.BevelPitchDiameter[1], 2.8 * 25.4);
  EXPECT_DOUBLE_EQ(design().bevel.BevelPitchDiameter[2], 5.6 * 25.4);
  EXPECT_DOUBLE_EQ(design().bevel.BevelPitchAngle[0], 90);
  EXPECT_DOUBLE_EQ(design().bevel.CrowntoBack[2], 0.5 * 25.4);
}

// In module pitches the bevel list's number is a module: the set's
// diametral pitch is 25.4 over it and stays so, not the module itself.
TEST_F(StartUpTest, BevelModuleKindKeepsThePitchThatFollowsFromTheModule) {
  Store("Bevel Diametral Pitch", "Module");
  window().cmbBevelDiametralPitch.SetText("5.08 Module");
  Open();
  EXPECT_EQ(design().bevel.BevelPitchOption, 1);
  EXPECT_NEAR(design().bevel.BevelDiametralPitch, 5, 1e-12);
  EXPECT_NEAR(design().bevel.BevelModularPitch, 5.08, 1e-12);
}

TEST(StartUpSettings, BevelPitchOfTheRestoredKind) {
  struct Case {
    const char* text;
    int16_t kind;
    std::optional<double> pitch;
  } cases[] = {
      {"5.08 Module", 1, 25.4 / 5.08},
      {"2.5 Module", 1, 25.4 / 2.5},
      {"5 Diametral Pitch", 1, 5},  // the list has not been filled with modules yet
      {"", 1, 25.4 / 5},
      {"12.0 Diametral Pitch", 0, 12},
      {"", 0, 5},
      {"7.25 Diametral Pitch", 2, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto pitch = BevelPitchAtStartUp(c.text, c.kind);
    ASSERT_EQ(pitch.has_value(), c.pitch.has_value()) << "case: " << c.text << " kind " << c.kind;
    if (pitch) {
      EXPECT_NEAR(*pitch, *c.pitch, 1e-12) << "case: " << c.text << " kind " << c.kind;
    }
  }
}

TEST(StartUp, WormValuesFollowTheLeadInEveryUnit) {
  // The worm lead 0.157079 in is the axial pitch of 20 diametral pitch; the
  // gear of 28 teeth then has a pitch diameter of 1.4 in.
  for (const char* unit : {" 0", " 3"}) {
    testing::TestProgram fresh;
    SaveSetting(*fresh, "RV Units", unit);
    LoadMainWindow(*fresh);
    const double upi = fresh->design.units.UnitsPerInch;
    EXPECT_NEAR(fresh->design.worm.WormDiametralPitch, 20, 1e-3) << "unit" << unit;
    EXPECT_NEAR(fresh->design.worm.WormGearPitchDiameter / upi, 1.4, 1e-5) << "unit" << unit;
  }
}

TEST_F(StartUpTest, InvoluteSketchSettingIsReadInExactCase) {
  Store("Fix_Involute_Sketch", "true");  // any other case counts as not fixed
  Open();
  EXPECT_EQ(program().options.chkFixInvoluteSketch.Value(), 0);
}

TEST_F(StartUpTest, AMissingInvoluteSketchSettingKeepsTheOptionsChoice) {
  Open();
  EXPECT_EQ(program().options.chkFixInvoluteSketch.Value(), forms::kChecked);
}

// A window opened again shows the start-up design and holds it: a value
// the start-up sets no page for, left by the design before, goes with it.
TEST_F(StartUpTest, ReopeningGivesTheSameStartAndDesign) {
  Open();
  std::vector<std::string> first;
  for (forms::Control* c : window().Controls())
    if (c->Page() == 0) first.push_back(c->FullName() + "=" + c->Text());
  design().spur.ToppingAdjustment[2] = 0.5;
  window().Unload();

  Open();
  std::vector<std::string> second;
  for (forms::Control* c : window().Controls())
    if (c->Page() == 0) second.push_back(c->FullName() + "=" + c->Text());
  EXPECT_EQ(second, first);
  EXPECT_EQ(design().spur.ToppingAdjustment[2], 0);
}

// Each page opens showing the values its part is built from: the boxes
// and lists a designer would read before pressing Create agree with the
// design the start-up holds.
TEST_F(StartUpTest, EveryPageOpensShowingTheValuesItBuildsFrom) {
  Open();
  MainWindowControls& w = window();
  const DesignRecord& d = design();
  const struct {
    const char* what;
    const forms::Control& box;
    std::string shown;
  } cases[] = {
      {"chain series", w.cmbSeries, "Standard series"},
      {"strands", w.txtMultiStrand, std::to_string(d.chain.NumberOfStrands)},
      {"sprocket teeth to draw", w.txtTeethToDraw(2), "1"},
      {"worm threads", w.txtWormThreads, std::to_string(d.worm.iGearThread)},
      {"worm gear teeth to draw", w.txtTeethToDraw(5), "1"},
      {"spline pressure angle", w.cmbPressureAngle, "30.0 Pressure angle"},
      {"spline teeth", w.txtSplineNumberofTeeth, std::to_string(d.spline.intSplineTeeth)},
      {"spline teeth to draw", w.txtTeethToDraw(6), std::to_string(d.spline.intSplineTeeth)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.box.Text(), c.shown) << c.what;
  EXPECT_EQ(d.chain.NumberOfStrands, 1);
  EXPECT_EQ(d.chain.ChainSeries, 0);
  EXPECT_EQ(d.worm.iGearThread, 1);
  EXPECT_EQ(d.spline.intSplineTeeth, 16);
  // A straight set's spiral angle box is not one to type into.
  EXPECT_TRUE(w.txtSpiral.Locked);
  EXPECT_EQ(d.spline.SplinePressureAngleStyle, 0);
  // No member chosen builds the pair, and the page says so.
  EXPECT_EQ(w.optSplineInternal(0).Value(), 1);
  EXPECT_EQ(d.spline.SplineMembers, 0);
}

TEST_F(StartUpTest, ASecondLoadWhileOpenDoesNothing) {
  Open();
  window().txtGearNumberofTeeth.SetText("40");
  Open();
  EXPECT_EQ(window().txtGearNumberofTeeth.Text(), "40");
}

// A hidden panel with a command's last text, as a window unloaded in the
// middle of a command leaves it, opens idle.
TEST_F(StartUpTest, TheStatusPanelOpensIdle) {
  MainWindowControls& w = window();
  w.fraWorking.Visible = false;
  w.lblWorking.Visible = false;
  w.lblWorking.SetCaption("Cutting...");
  w.Animation1.SetAutoPlay(true);
  Open();
  EXPECT_EQ(w.lblWorking.Caption(), "User input");
  EXPECT_TRUE(w.fraWorking.Visible);
  EXPECT_TRUE(w.lblWorking.Visible);
  EXPECT_TRUE(w.Animation1.Visible);
  EXPECT_FALSE(w.Animation1.AutoPlay());
  EXPECT_FALSE(w.Animation1.IsPlaying());
  EXPECT_EQ(w.MousePointer, forms::kPointerDefault);
}

TEST(StartUpSettings, ReadersFallBackAsTheStoreLeavesThem) {
  // Texts as the registry read gives them: a stored value with its NUL.
  const std::string nul(1, '\0');
  EXPECT_EQ(UnitIndexSetting(""), 0);
  EXPECT_EQ(UnitIndexSetting(" 3" + nul), 3);
  EXPECT_EQ(UnitIndexSetting("inches" + nul), 0);
  EXPECT_EQ(UnitIndexSetting("1e9" + nul), 0);
  EXPECT_EQ(UnitMenuItem(3), 3);
  EXPECT_EQ(UnitMenuItem(5), 4);  // the second index of feet
  EXPECT_EQ(UnitMenuItem(9), 0);  // a damaged index gives millimetres

  EXPECT_TRUE(OverRideSplinesSetting("true" + nul));
  EXPECT_TRUE(FixInvoluteSketchSetting("True" + nul));
  EXPECT_FALSE(FixInvoluteSketchSetting("TRUE" + nul));
  EXPECT_FALSE(FixInvoluteSketchSetting("True"));  // without its NUL the text is too short
  EXPECT_FALSE(OverRideSplinesSetting(""));

  EXPECT_EQ(PitchKindSetting(""), 0);
  EXPECT_EQ(PitchKindSetting("Module" + nul), 1);
  EXPECT_EQ(PitchKindSetting("Non-standard" + nul), 0);
  EXPECT_EQ(PitchKindSetting("Mod"), 0);  // shorter than four counts as diametral

  EXPECT_EQ(WormPitchKindSetting("True" + nul), 0);
  EXPECT_EQ(WormPitchKindSetting("False" + nul), 1);
  EXPECT_EQ(WormPitchKindSetting("x" + nul), 0);
  EXPECT_EQ(WormPitchKindSetting(""), 0);

  // "NewVersion" keeps the box "do not check": only a stored value without
  // "True" asks for the check.
  EXPECT_TRUE(UpdateCheckWanted("False" + nul));
  EXPECT_FALSE(UpdateCheckWanted("True" + nul));
  EXPECT_FALSE(UpdateCheckWanted(""));

  EXPECT_TRUE(ShowPictureSetting("TRUE" + nul));
  EXPECT_FALSE(ShowPictureSetting("False" + nul));
}

}  // namespace
}  // namespace rovindel
