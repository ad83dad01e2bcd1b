#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/spline_pitch.h"
#include "platform/forms/message_boxes.h"
#include "standards/spline_pitch_texts.h"
#include "support/number_format.h"
#include "ui/main/main_window_fixture.h"
#include "ui/main/main_window_state.h"
#include "ui/main/spline_page_inputs.h"

namespace rovindel {
namespace {

constexpr int kSplinePage = 6;
constexpr const char* kMillimetreMessage =
    "Rovindel is switching the units to millimeters.\rPlease leave in millimeters for module splines.";

// A module m is 25.4 / P for the diametral pitch P of the same tooth size.
TEST(SplinePitchCode, ListPositionAndPressureAngleGiveThePitch) {
  struct Case {
    int listIndex;
    int16_t style;
    int16_t code;
    double pitch;
  } cases[] = {
      {0, 0, 1, 2.5},          // "2.5/5"
      {13, 1, 14, 48},         // "48/96", the last inch pitch at 37.5 degrees
      {14, 0, 19, 25.4 / 0.5},  // "0.50" module
      {16, 0, 21, 25.4 / 1},    // "1.00" module
      {27, 0, 32, 25.4 / 10},   // "10.0" module
      {0, 2, 7, 10},           // "10/20", the first pitch at 45 degrees
      {11, 2, 18, 25.4 / 0.25},  // "0.25" module at 45 degrees
      {16, 3, 17, 128},        // "128/256", non-standard
      {17, 3, 18, 25.4 / 0.25},  // "0.25" module, non-standard
  };
  for (const Case& c : cases) {
    const auto code = SplinePitchCode(c.listIndex, c.style);
    ASSERT_TRUE(code) << c.listIndex << " " << c.style;
    EXPECT_EQ(*code, c.code) << c.listIndex << " " << c.style;
    EXPECT_DOUBLE_EQ(SplineDiametralPitchOf(*code).value_or(0), c.pitch) << c.code;
  }
  EXPECT_FALSE(SplinePitchCode(3, 4));
  EXPECT_FALSE(SplineDiametralPitchOf(0));
  EXPECT_FALSE(SplineDiametralPitchOf(33));
}

class SplineInputsTest : public testing::MainWindowTest {
 protected:
  void OpenPage(const std::string& units) {
    Store("RV Units", units);
    Open();
    window().SSTab1.UserSelectsTab(kSplinePage);
  }
  SplineData& spline() { return design().spline; }
  void Commit(forms::Control& field, const std::string& text) {
    field.UserTypes(text);
    field.UserPressesKey(forms::kKeyReturn);
  }
};

// The member buttons choose what Create builds; choosing one clears the
// others.
TEST_F(SplineInputsTest, TheMemberButtonsChooseTheMembersBuilt) {
  OpenPage(" 3");
  MainWindowControls& w = window();
  for (int16_t members : {2, 1, 0}) {
    w.optSplineInternal(members).UserClicks();
    EXPECT_EQ(spline().SplineMembers, members);
    for (int other = 0; other < 3; ++other) EXPECT_EQ(w.optSplineInternal(other).Value(), other == members ? 1 : 0);
  }
}

TEST_F(SplineInputsTest, AModuleSwitchesToMillimetresAndTheHClasses) {
  OpenPage(" 3");  // inches
  MainWindowControls& w = window();
  Choose(w.cmbClassFit, "Class 6");
  ASSERT_EQ(spline().intSplineClass, 6);
  services().messageBoxes().Expect(kMillimetreMessage, forms::msgbox::Information, forms::msgbox::Ok);
  Choose(w.cmbSplineDP, "1.00 Module System (ANSI)");
  EXPECT_EQ(program().design.units.strUnit, "mm");
  EXPECT_EQ(SplinePitchCodeOf(spline().Pitch), 21);
  EXPECT_DOUBLE_EQ(SplineDiametralPitch(spline().Pitch), 25.4);
  EXPECT_DOUBLE_EQ(SplineModule(spline().Pitch), 1);
  EXPECT_EQ(w.cmbClassFit.Text(), "Class 5h");
  EXPECT_EQ(w.cmbClassFit.Items(),
            (std::vector<std::string>{"No Class", "Class 4h", "Class 5h", "Class 6h", "Class 7h"}));
  EXPECT_EQ(spline().intSplineClass, 5);
  EXPECT_EQ(w.udSpline.Max.Get(), 100);

  // Back to an inch pitch, and a second one: only the change of kind
  // rebuilds the class list.
  Choose(w.cmbSplineDP, "5/10 Diametral Pitch");
  EXPECT_EQ(w.cmbClassFit.Text(), "Class 5");
  Choose(w.cmbClassFit, "Class 7");
  Choose(w.cmbSplineDP, "8/16 Diametral Pitch");
  EXPECT_EQ(spline().intSplineClass, 7);
  EXPECT_EQ(w.cmbClassFit.Text(), "Class 7");
  EXPECT_EQ(w.udSpline.Max.Get(), 60);
}

TEST_F(SplineInputsTest, WithoutAClassTheListStaysAndTheModelWidthsAreBasic) {
  OpenPage(" 0");  // millimetres: no message
  MainWindowControls& w = window();
  Choose(w.cmbClassFit, "No Class");
  Choose(w.cmbSplineDP, "1.00 Module System (ANSI)");
  EXPECT_EQ(w.cmbClassFit.Text(), "No Class");
  EXPECT_EQ(spline().intSplineClass, 0);
  EXPECT_EQ(w.udSpline.Max.Get(), 400);
  // The basic space width of module 1: pi m / 2.
  EXPECT_NEAR(spline().SplineModelSpaceWidth, std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(spline().SplineModelToothThickness, std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(w.txtSpaceWidthInternal.Text(), w.txtToothThicknessExternal.Text());
}

// Every pitch each pressure angle's list offers: the item leads with the
// standard's own number, the diametral pitch of an inch spline (over its stub
// pitch, twice it) or the module of a metric one, and once it is chosen the
// design holds that pitch and the page shows each other form by the
// standards' relation, module = 25.4 / diametral pitch.
TEST_F(SplineInputsTest, EveryListedPitchShowsItsFormsByTheStandardsRelation) {
  OpenPage(" 0");  // millimetres, so no module asks to switch the unit
  MainWindowControls& w = window();
  const std::pair<const char*, int> lists[] = {{"30.0 Pressure angle", 28},
                                               {"37.5 Pressure angle", 28},
                                               {"45.0 Pressure angle", 20},
                                               {"Non-standard pressure angle!", 32}};
  for (const auto& [angle, items] : lists) {
    Choose(w.cmbPressureAngle, angle);
    ASSERT_EQ(w.cmbSplineDP.ListCount(), items) << angle;
    for (int item = 0; item < items; ++item) {
      const std::string text = w.cmbSplineDP.List(item);
      SCOPED_TRACE(std::string(angle) + ", " + text);
      Choose(w.cmbSplineDP, text);
      const bool metric = text.ends_with(" Module System (ANSI)");
      ASSERT_TRUE(metric || text.ends_with(" Diametral Pitch"));
      const double listed = std::stod(text);
      const double P = metric ? 25.4 / listed : listed;
      const double m = metric ? listed : 25.4 / listed;
      if (!metric) {
        EXPECT_EQ(std::stod(text.substr(text.find('/') + 1)), 2 * P);
      }
      EXPECT_EQ(spline().Pitch.metric, metric);
      EXPECT_EQ(spline().Pitch.value, listed);
      EXPECT_EQ(SplinePitchListText(spline().Pitch), text);
      EXPECT_EQ(SplinePitchText(spline().Pitch), text);
      EXPECT_DOUBLE_EQ(SplineDiametralPitch(spline().Pitch), P);
      EXPECT_DOUBLE_EQ(SplineModule(spline().Pitch), m);
      EXPECT_EQ(w.txtSpline(0).Text(), FormatNumber(P, "##0.0000"));
      EXPECT_EQ(w.txtSpline(1).Text(), FormatNumber(m, "##0.0000"));
      EXPECT_EQ(w.txtSpline(2).Text(), FormatNumber(2 * P, "##0.0000"));
      EXPECT_EQ(spline().SplineStandard, metric ? "ANSI B92.2M-1980 (R1989)" : "ANSI B92.1-1996");
    }
  }
}

TEST_F(SplineInputsTest, ACentimetreDesignIsSwitchedToo) {
  OpenPage(" 1");
  services().messageBoxes().Expect(kMillimetreMessage, forms::msgbox::Information, forms::msgbox::Ok);
  Choose(window().cmbSplineDP, "2.00 Module System (ANSI)");
  EXPECT_EQ(program().design.units.strUnit, "mm");
  EXPECT_DOUBLE_EQ(SplineModule(spline().Pitch), 2);
}

TEST_F(SplineInputsTest, PressureAngleSetsFitsAndToothLimit) {
  OpenPage(" 3");
  MainWindowControls& w = window();
  Choose(w.cmbFit, "Flat root, major diameter fit");
  EXPECT_EQ(spline().intSplineFit, 2);
  for (const char* angle : {"37.5 Pressure angle", "45.0 Pressure angle"}) {
    Choose(w.cmbPressureAngle, angle);
    EXPECT_EQ(w.cmbFit.Items(), std::vector<std::string>{"Fillet root, side fit"}) << angle;
    EXPECT_EQ(spline().intSplineFit, 0) << angle;
    EXPECT_TRUE(w.cmbClassFit.Enabled.Get());
  }
  EXPECT_DOUBLE_EQ(spline().SplinePressureAngle, 45);
  EXPECT_EQ(w.txtNonStandardPA.Text(), "45.000");
  EXPECT_EQ(w.udSpline.Max.Get(), 100);
  EXPECT_EQ(SplinePitchCodeOf(spline().Pitch), 10);  // the list's starting "20/40"
  EXPECT_DOUBLE_EQ(SplineDiametralPitch(spline().Pitch), 20);

  Choose(w.cmbPressureAngle, "Non-standard pressure angle!");
  EXPECT_EQ(w.cmbFit.ListCount(), 3);
  EXPECT_EQ(w.udSpline.Max.Get(), 400);
  EXPECT_FALSE(w.cmbClassFit.Enabled.Get());
  EXPECT_FALSE(w.txtNonStandardPA.Locked.Get());
  EXPECT_EQ(w.txtNonStandardPA.Text(), "30.000");
}

TEST_F(SplineInputsTest, ToothCountBetweenSixAndTheLimit) {
  OpenPage(" 3");
  MainWindowControls& w = window();
  ASSERT_EQ(w.udSpline.Max.Get(), 60);  // inch pitch at 30 degrees with a class
  SplineData& s = design().spline;
  for (const auto& [typed, teeth] : {std::pair{"6", 6}, {"60", 60}, {"16.5", 16}, {"17.5", 18}}) {
    Commit(w.txtSplineNumberofTeeth, typed);
    EXPECT_EQ(s.intSplineTeeth, teeth) << typed;
  }
  EXPECT_EQ(w.txtTeethToDraw(6).Text(), "18");

  // While typing, a count out of range is not taken; leaving says why.
  w.txtSplineNumberofTeeth.UserTypes("5");
  EXPECT_EQ(s.intSplineTeeth, 18);
  for (const char* typed : {"5", "61", "many"}) {
    services().messageBoxes().Expect("Number of Teeth must be between 6 and 60.", forms::msgbox::OkOnly,
                                     forms::msgbox::Ok);
    w.txtSplineNumberofTeeth.UserTypes(typed);
    w.txtSplineOD.UserMovesFocusHere();
    EXPECT_EQ(w.txtSplineNumberofTeeth.Text(), "18") << typed;
    EXPECT_TRUE(w.txtSplineNumberofTeeth.HasFocus()) << typed;
  }
  EXPECT_EQ(s.intSplineTeeth, 18);
}

TEST_F(SplineInputsTest, LengthsTakeOnlyPositiveValues) {
  OpenPage(" 3");
  MainWindowControls& w = window();
  Commit(w.txtSplineExtLength, "2.5");
  Commit(w.txtSplineIntLength, "25.4mm");
  EXPECT_DOUBLE_EQ(design().spline.SplineLengthExt, 2.5);
  EXPECT_DOUBLE_EQ(spline().SplineLengthInt, 1);

  // 0 or less: refused; the box shows the record's length again, so leaving
  // it keeps that length.
  services().messageBoxes().Expect("Please enter a number greater than 0.", forms::msgbox::Critical,
                                   forms::msgbox::Ok);
  Commit(w.txtSplineExtLength, "0");
  EXPECT_EQ(w.txtSplineExtLength.Text(), "2.5000in");
  EXPECT_TRUE(w.txtSplineExtLength.HasFocus());
  w.txtSplineIntLength.UserMovesFocusHere();
  EXPECT_DOUBLE_EQ(design().spline.SplineLengthExt, 2.5);

  // Unreadable: the stored length comes back without a message.
  Commit(w.txtSplineIntLength, "long");
  EXPECT_EQ(w.txtSplineIntLength.Text(), "1.0000in");
  EXPECT_DOUBLE_EQ(spline().SplineLengthInt, 1);
}

TEST_F(SplineInputsTest, OutsideDiameterIsYellowUntilItClearsTheMajorDiameter) {
  OpenPage(" 3");
  MainWindowControls& w = window();
  spline().SplineMajorDiaIntMin = 3;
  Commit(w.txtSplineOD, "3");
  EXPECT_DOUBLE_EQ(spline().SplineOD, 3);
  EXPECT_EQ(w.txtSplineOD.BackColor.Get(), kColorLightYellow);
  Commit(w.txtSplineOD, "3.01");
  EXPECT_EQ(w.txtSplineOD.BackColor.Get(), forms::kColorWhite);

  services().messageBoxes().Expect("Please enter a number greater than 0.", forms::msgbox::Critical,
                                   forms::msgbox::Ok);
  Commit(w.txtSplineOD, "-1");
  EXPECT_EQ(w.txtSplineOD.Text(), "3.0100in");
  EXPECT_TRUE(w.txtSplineOD.HasFocus());
  // Leaving the refused box, as a click on the page's tabs does, changes
  // nothing.
  w.SSTab1.UserMovesFocusHere();
  EXPECT_DOUBLE_EQ(spline().SplineOD, 3.01);
}

TEST_F(SplineInputsTest, AReopenedWindowFillsItsClassListAgain) {
  OpenPage(" 3");
  window().Unload();
  Open();
  window().SSTab1.UserSelectsTab(kSplinePage);
  EXPECT_EQ(window().cmbClassFit.ListCount(), 5);
}

}  // namespace
}  // namespace rovindel
