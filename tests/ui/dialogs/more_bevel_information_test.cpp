// The information window of the bevel page, opened by its buttons and driven
// as a designer drives it: what each group shows, the editing of the values
// and their write-back through the bevel formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/bevel_section.h"
#include "dialogs_fixture.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/bevel_tooth_proportions.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/write_custom_info.h"
#include "support/number_format.h"
#include "ui/dialogs/backlash_window.h"
#include "ui/dialogs/more_bevel_information.h"
#include "ui/main/units_menu.h"

namespace rovindel {
namespace {

namespace msgbox = forms::msgbox;
using testing::DialogsTest;

constexpr int kRefusal = msgbox::Exclamation | msgbox::SystemModal;
constexpr double kDeg = std::numbers::pi / 180;
const std::string kGreaterThanZero = "Please enter a number greater than 0.";
const std::string kZeroOrGreater = "Please enter a number greater than or equal to 0.";

enum class Set { Diametral, PinionActive, NonStandard, Manual, Spiral };

// A straight bevel pair of 20 and 40 teeth at 5 diametral pitch on shafts at
// a right angle, in inches: pitch diameters 4 and 8.
class BevelInformationTest : public DialogsTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.SetTab(1);
    Choose(window().cmbBevelDiametralModule, "Diametral pitches");
    Choose(window().cmbBevelDiametralPitch, "5.0 Diametral Pitch");
    Enter(window().txtBevelNumberofTeeth, "40");
    Enter(window().txtBevelPinionNumberofTeeth, "20");
    ASSERT_EQ(bevel().BevelPitchDiameter[2], 8);
    ASSERT_EQ(bevel().BevelPitchAngle[0], 90);
  }
  void Make(Set set) {
    switch (set) {
      case Set::Diametral: break;
      case Set::PinionActive: window().cmdBevelGearActive.UserClicks(); break;
      case Set::NonStandard: Choose(window().cmbBevelDiametralModule, "Non-standard pitches"); break;
      case Set::Manual: options().chkBevelModification.SetValue(forms::kChecked); break;
      case Set::Spiral: window().chkSpiral.UserClicks(); break;
    }
  }
  MoreBevelInformationControls& info() { return program().moreBevelInfo; }
  forms::Control& box(int row) { return info().txtMoreInfo(row); }
  BevelDesign& bevel() { return design().bevel; }

  // Opens the group's window; `inside` runs while it shows and must close it.
  void Group(int group, const std::function<void()>& inside) {
    services().modal().OnModal("frmMoreBevelInformation", [inside](forms::Form&) { inside(); });
    cmdBevel_Click(program(), static_cast<int16_t>(group));
  }
  void Close() { info().cmdCancel.UserClicks(); }
  void Ok() { info().cmdOK(0).UserClicks(); }
};

// ---- What each group shows ----

struct Rows {
  const char* name;
  Set set;
  int group;
  std::string caption;
  std::vector<std::string> terms;
  std::vector<std::string> texts;  // "*": any
  std::string editable;            // one letter a row: E editable, R read-only
  double markerTop;                // -1: no marker
};

class BevelGroupRows : public BevelInformationTest, public ::testing::WithParamInterface<Rows> {};

TEST_P(BevelGroupRows, ShowTermsValuesUnitsEditabilityAndMarker) {
  const Rows& c = GetParam();
  Make(c.set);
  Group(c.group, [&] {
    EXPECT_EQ(info().Caption(), c.caption) << c.name;
    const size_t n = c.terms.size();
    for (size_t i = 0; i < 6; ++i) {
      const int row = static_cast<int>(i);
      EXPECT_EQ(box(row).Visible, i < n) << c.name << " row " << i;
      if (i >= n) continue;
      EXPECT_EQ(info().lblTerm(row).Caption(), c.terms[i]) << c.name << " row " << i;
      if (c.texts[i] != "*") {
        EXPECT_EQ(box(row).Text(), c.texts[i]) << c.name << " row " << i;
      }
      EXPECT_EQ(box(row).Locked, c.editable[i] == 'R') << c.name << " row " << i;
    }
    EXPECT_EQ(info().Height, 2175 + 450 * (static_cast<double>(n) - 1)) << c.name;
    EXPECT_EQ(info().cmdOK(0).Top, info().Height - 1000) << c.name;
    EXPECT_EQ(info().imgUseValue.Visible, c.markerTop >= 0) << c.name;
    if (c.markerTop >= 0) {
      EXPECT_EQ(info().imgUseValue.Top, c.markerTop) << c.name;
    }
    Close();
  });
  EXPECT_FALSE(info().IsLoaded());
}

// Pitch diameters N / P; module 25.4 / P; tan(pinion pitch angle) = 20 / 40
// at a right shaft angle, 26.5651 degrees.
INSTANTIATE_TEST_SUITE_P(
    Groups, BevelGroupRows,
    ::testing::Values(
        Rows{"PitchDiametersReadOnlyAtAStandardPitch", Set::Diametral, 1, "Pitch diameter",
             {"Pitch Diameter, Gear", "Pitch Diameter, Pinion"}, {"8.0000in", "4.0000in"}, "RR", 512},
        Rows{"ThePinionsMarker", Set::PinionActive, 1, "Pitch diameter",
             {"Pitch Diameter, Gear", "Pitch Diameter, Pinion"}, {"8.0000in", "4.0000in"}, "RR", 962},
        Rows{"PitchDiametersEditableWhenNonStandard", Set::NonStandard, 1, "Pitch diameter",
             {"Pitch Diameter, Gear", "Pitch Diameter, Pinion"}, {"8.0000in", "4.0000in"}, "EE", 512},
        Rows{"OutsideDiametersNeverEditable",
             Set::NonStandard,
             2,
             "Outside dia",
             {"Outside Diameter, Gear", "Outside Diameter, Pinion", "Pitch Apex to Crown, Gear",
              "Pitch Apex to Crown, Pinion"},
             {"*", "*", "*", "*"},
             "RRRR",
             512},
        Rows{"AddendumCoefficientsCarryTheLengthUnit",
             Set::NonStandard,
             3,
             "Addendum",
             {"Addendum, Gear", "Addendum, Pinion", "Addendum Coefficient", "Clearance Coefficient"},
             {"*", "*", "1.0000in", "0.1880in"},
             "EEEE",
             512},
        Rows{"CoefficientsLockedWithoutManualModification", Set::Diametral, 5, "Add.mod.coef.",
             {"Add Mod Coefficient, Gear", "Add Mod Coefficient, Pinion"}, {"*", "*"}, "RR", 512},
        Rows{"CoefficientsOpenWithManualModification", Set::Manual, 5, "Add.mod.coef.",
             {"Add Mod Coefficient, Gear", "Add Mod Coefficient, Pinion"}, {"*", "*"}, "EE", 512},
        Rows{"PressureAngleOneRowInDegrees", Set::Diametral, 7, "Pressure angle", {"Pressure Angle"},
             {"20.0000deg"}, "E", -1},
        Rows{"FilletCoefficientsWithoutUnit",
             Set::NonStandard,
             10,
             "Fillet radius",
             {"Fillet Radius, Gear", "Fillet Radius, Pinion", "Fillet Radius Coeff., Gear",
              "Fillet Radius Coeff., Pinion"},
             {"*", "*", "*", "*"},
             "EEEE",
             -1},
        // A spiral pair shows the straight pair's rows; only its range differs.
        Rows{"SpiralFaceWidthsEditableAndMarked", Set::Spiral, 13, "Face width", {"Face Width, Gear", "Face Width, Pinion"},
             {"*", "*"}, "EE", 512},
        Rows{"SpiralPressureAngle", Set::Spiral, 7, "Pressure angle", {"Pressure Angle"}, {"20.0000deg"}, "E", -1},
        Rows{"FaceAnglesInDegrees", Set::Diametral, 14, "Face angle", {"Face Angle, Gear", "Face Angle, Pinion"},
             {"*", "*"}, "RR", 512},
        Rows{"PitchAndModuleWithoutUnit", Set::Diametral, 16, "Diametral pitch", {"Pitch, Diametral ", "Modular"},
             {"5.0000", "5.0800"}, "EE", -1},
        Rows{"PitchAnglesOnlyTheShaftAngleEditable",
             Set::Diametral,
             17,
             "Pitch angles",
             {"Pitch angle, Sum", "Pitch angle, Pinion", "Pitch angle, Gear"},
             {"90.0000deg", "26.5651deg", "63.4349deg"},
             "ERR",
             -1},
        Rows{"HubSurfaceSixRowsTheGearMarked",
             Set::Diametral,
             18,
             "Hub surface",
             {"Pitch Apex to Hub Surface, Gear", "    Minimum, Gear", "    Maximum, Gear",
              "Pitch Apex to Hub Surface, Pinion", "    Minimum, Pinion", "    Maximum, Pinion"},
             {"*", "*", "*", "*", "*", "*"},
             "ERRERR",
             512},
        Rows{"HubSurfaceThePinionMarked",
             Set::PinionActive,
             18,
             "Hub surface",
             {"Pitch Apex to Hub Surface, Gear", "    Minimum, Gear", "    Maximum, Gear",
              "Pitch Apex to Hub Surface, Pinion", "    Minimum, Pinion", "    Maximum, Pinion"},
             {"*", "*", "*", "*", "*", "*"},
             "ERRERR",
             1862},
        Rows{"WebAlwaysMarksItsRow", Set::PinionActive, 19, "Web thickness", {"Web thickness, gear"}, {"*"}, "E",
             512},
        Rows{"BackSixRowsWithoutMarker",
             Set::Diametral,
             20,
             "Pitch apex to crown",
             {"Pitch Apex to Back, Gear", "Pitch Apex to Crown, Gear", "Crown to Back, Gear",
              "Pitch Apex to Back, Pinion", "Pitch Apex to Crown, Pinion", "Crown to Back, Pinion"},
             {"*", "*", "*", "*", "*", "*"},
             "EREERE",
             -1}),
    [](const ::testing::TestParamInfo<Rows>& shown) { return std::string(shown.param.name); });

TEST_F(BevelInformationTest, HelpFollowsThePitchKindAndAGroupWithoutHelpShowsTheDefault) {
  EXPECT_EQ(GetBevelHelp(program(), 1),
            "To enable editing of these values set the Pitch data option to\r'Non-standard pitches'");
  EXPECT_EQ(GetBevelHelp(program(), 5),
            "To enable editing of these values check the\r'Use manual entry of addendum modification.'\rbox in the "
            "Options menu (Bevel Gear tab).");
  Make(Set::NonStandard);
  EXPECT_EQ(GetBevelHelp(program(), 10),
            "Changing these values may also change the following:\r   Fillet radius\r   Fillet radius coefficient");
  Group(13, [&] {
    services().messageBoxes().Expect("Changing these values will also change the following:\r   Face Width",
                                     msgbox::Information, msgbox::Ok);
    info().cmdHelp.UserClicks();
    Close();
  });
  // The pitch angles have no help of their own: the window says so rather
  // than repeat the face width's.
  Group(17, [&] {
    services().messageBoxes().Expect(kNoBevelHelp, msgbox::Information, msgbox::Ok);
    info().cmdHelp.UserClicks();
    Close();
  });
}

TEST_F(BevelInformationTest, TheGroupsBoxIsHighlightedWhileTheWindowShows) {
  const int32_t before = window().txtWeb.BackColor;
  Group(19, [&] {
    EXPECT_EQ(window().txtWeb.BackColor, 16777152);
    Close();
  });
  EXPECT_EQ(window().txtWeb.BackColor, before);
}

// The backlash group is the backlash window while the page's backlash
// button is enabled, and the information window once it is not.
TEST_F(BevelInformationTest, TheBacklashGroupOpensTheBacklashWindowWhileItsButtonIsEnabled) {
  ASSERT_TRUE(window().cmdBevelBacklash.Enabled);
  const int32_t before = window().txtBevelClearance.BackColor;
  bool backlash = false;
  services().modal().OnModal("frmBacklash", [&](forms::Form&) {
    backlash = true;
    EXPECT_EQ(window().txtBevelClearance.BackColor, 16777152);
    program().backlash.cmdCancel.UserClicks();
  });
  cmdBevel_Click(program(), 11);
  EXPECT_TRUE(backlash);
  EXPECT_FALSE(info().IsLoaded());
  EXPECT_EQ(window().txtBevelClearance.BackColor, before);
  window().cmdBevelBacklash.Enabled = false;
  Group(11, [&] {
    services().messageBoxes().Expect(kGreaterThanZero, kRefusal, msgbox::Ok);
    Enter(box(0), "0");
    Enter(box(0), "0.006");
    Enter(box(1), "0.004");
    Ok();
  });
  EXPECT_NEAR(bevel().BevelBacklash[2], 0.006, 1e-12);
  EXPECT_NEAR(bevel().BevelBacklash[1], 0.004, 1e-12);
}

// Tab visits the six boxes, then Help, Cancel, OK and Apply; the focus
// starts on the first editable box.
TEST_F(BevelInformationTest, TabVisitsTheBoxesThenTheButtons) {
  Group(20, [&] {
    EXPECT_TRUE(box(0).HasFocus());
    const std::vector<forms::Control*> order = {&box(2),         &box(3),           &box(5),         &info().cmdHelp,
                                                &info().cmdCancel, &info().cmdOK(0), &info().cmdOK(1), &box(0)};
    for (size_t i = 0; i < order.size(); ++i) {
      info().UserTabs();
      EXPECT_TRUE(order[i]->HasFocus()) << "stop " << i;
    }
    Close();
  });
}

// ---- Editing, driven as a designer: type, Enter, read the boxes ----

struct Typed {
  int row;
  std::string text;
  std::vector<std::pair<int, std::string>> shows;  // box and its text afterwards
  std::string message{};                           // the refusal or note, if any
  int style = kRefusal;
  bool focusBack = true;
};

struct Example {
  const char* name;
  Set set;
  int group;
  std::vector<Typed> steps;
  int gearTeeth = 0, pinionTeeth = 0;  // 0: the fixture's 40 and 20
  bool millimetres = false;            // chosen from the Units menu first
};

class BevelGroupEditing : public BevelInformationTest, public ::testing::WithParamInterface<Example> {};

TEST_P(BevelGroupEditing, PreviewsFollowTheTypedValue) {
  const Example& c = GetParam();
  Make(c.set);
  if (c.millimetres) mnuUnit_Click(program(), 0);
  if (c.gearTeeth > 0) {
    Enter(window().txtBevelNumberofTeeth, std::to_string(c.gearTeeth));
    Enter(window().txtBevelPinionNumberofTeeth, std::to_string(c.pinionTeeth));
  }
  Group(c.group, [&] {
    for (const Typed& step : c.steps) {
      if (!step.message.empty()) services().messageBoxes().Expect(step.message, step.style, msgbox::Ok);
      Enter(box(step.row), step.text);
      for (const auto& [row, text] : step.shows) EXPECT_EQ(box(row).Text(), text) << c.name << ": " << step.text;
      if (step.focusBack) {
        EXPECT_TRUE(box(step.row).HasFocus()) << c.name << ": " << step.text;
      }
    }
    info().Unload();
  });
}

// tan(pinion pitch angle) = sin S / (zg / zp + cos S) (Dudley, Handbook of
// Practical Gear Design, 5.2; Shigley, Mechanical Engineering Design,
// 13-19): at 120 degrees 30 and 90, at 60 degrees 19.1066 and 40.8934, at
// 170 degrees 9.7065 and 160.2935.
INSTANTIATE_TEST_SUITE_P(
    WorkedSet, BevelGroupEditing,
    ::testing::Values(
        Example{"PitchDiameterOfTheGearSetsThePinion",
                Set::NonStandard,
                1,
                {{0, "140", {{0, "140.0000in"}, {1, "70.0000in"}}},
                 {1, "90", {{0, "180.0000in"}}},
                 {0, "0", {}, kGreaterThanZero}}},
        Example{"DedendumMayBeZeroButNotLess", Set::NonStandard, 4,
                {{0, "0", {{0, "0.0000in"}}}, {0, "-0.01", {}, kZeroOrGreater}}},
        Example{"ModificationCoefficientsTakeAnySign", Set::Manual, 5, {{1, "-0.1", {{1, "-0.1000"}}}}},
        // radius = coefficient / P.
        Example{"FilletRadiusAndItsCoefficient", Set::NonStandard, 10,
                {{0, "0.06", {{2, "0.3000"}}}, {2, "0.3", {{0, "0.0600in"}, {2, "0.3000"}}}}},
        // The face width should not pass a third of the cone distance,
        // 4 / sin(26.5651) / 3 = 1.491 in, nor 10 / P = 2 in; a note, not a
        // refusal; a negative width is refused.
        Example{"FaceWidthNote",
                Set::Diametral,
                13,
                {{0, "1.6", {{0, "1.6000in"}}, "The value entered for the Face Width should not exceed 1.491in",
                  msgbox::Information, false}}},
        Example{"FaceWidthRefusal", Set::Diametral, 13, {{1, "-1", {}, kZeroOrGreater, kRefusal, false}}},
        // A spiral pinion's guide curve reaches 2 face widths inward and
        // must end short of the apex, 4.472 in away.
        Example{"SpiralFaceWidthLeavesTheCurveAnInnerEnd",
                Set::Spiral,
                13,
                {{1, "2.3", {},
                  "The face width of a spiral bevel gear must be less than the cone distance (4.472in) divided by "
                  "2.0.",
                  kRefusal, false}}},
        // D = N / P on either member: 140 in for 28 teeth is 90 in for 18.
        Example{"PitchDiametersOf28And18Teeth", Set::NonStandard, 1,
                {{0, "140", {{1, "90.0000in"}}}, {1, "90", {{0, "140.0000in"}}}}, 28, 18},
        // r = c / P in millimetres: 0.3 x 25.4 / 5 = 1.524 mm.
        Example{"FilletRadiusInMillimetres", Set::NonStandard, 10,
                {{0, "1.524", {{2, "0.3000"}}}, {2, "0.3", {{0, "1.5240mm"}, {2, "0.3000"}}}}, 0, 0, true},
        // 60 and 40 teeth at 5 per inch: cone distance 0.5 sqrt(304.8^2 +
        // 203.2^2) = 183.2 mm, a third of it 61.1 mm, so the limit is
        // 10 / P = 50.8 mm.
        Example{"FaceWidthNoteAtTenOverPInMillimetres",
                Set::Diametral,
                13,
                {{0, "55", {{0, "55.0000mm"}}, "The value entered for the Face Width should not exceed 50.800mm",
                  msgbox::Information, false}},
                60,
                40,
                true},
        Example{"PitchAndModule", Set::Diametral, 16,
                {{0, "5", {{1, "5.08000"}}}, {1, "4", {{0, "6.3500"}}}, {0, "0", {}, kGreaterThanZero}}},
        Example{"PitchAnglesFromTheShaftAngle",
                Set::Diametral,
                17,
                {{0, "90", {{1, "26.5651deg"}, {2, "63.4349deg"}}},
                 {0, "120", {{0, "120.0000deg"}, {1, "30.0000deg"}, {2, "90.0000deg"}}},
                 {0, "60", {{1, "19.1066deg"}, {2, "40.8934deg"}}},
                 {0, "170", {{0, "170.0000deg"}, {1, "9.7065deg"}, {2, "160.2935deg"}}},
                 {0, "180", {}, "Please enter a shaft angle greater than 0 and less than 180 degrees."}}}),
    [](const ::testing::TestParamInfo<Example>& shown) { return std::string(shown.param.name); });

// A spiral set shows both members' values of the spiral bevel system, not
// the straight set's: at 5 diametral pitch with 20 and 40 teeth the gear's
// addendum is (0.46 + 0.39 (20/40)^2) / 5 = 0.1115 in and the pinion's the
// rest of the working depth 1.7 / 5, 0.2285 in; both whole depths 1.888 / 5 =
// 0.3776 in (the straight system's would be 2.188 / 5 + 0.002 = 0.4396 in);
// outside diameters D + 2 a cos(pitch angle), tan(pinion pitch angle) = 1/2.
TEST_F(BevelInformationTest, ASpiralSetShowsBothMembersOfTheSpiralSystem) {
  Make(Set::Spiral);
  window().txtSpiral.UserMovesFocusHere();
  Enter(window().txtSpiral, "35");
  const double pinionAngle = std::atan(0.5);
  const double gearAddendum = (0.46 + 0.39 / 4) / 5, pinionAddendum = 1.7 / 5 - gearAddendum;
  const auto inches = [](double value) { return FormatNumber(value, "##0.0000") + "in"; };
  Group(2, [&] {
    EXPECT_EQ(box(0).Text(), inches(8 + 2 * gearAddendum * std::sin(pinionAngle)));
    EXPECT_EQ(box(1).Text(), inches(4 + 2 * pinionAddendum * std::cos(pinionAngle)));
    Close();
  });
  Group(8, [&] {
    EXPECT_EQ(box(0).Text(), inches(1.888 / 5));
    EXPECT_EQ(box(1).Text(), inches(1.888 / 5));
    Close();
  });
}

// The addenda follow the coefficient over the pitch, each with its own
// modification: a = k / P + x.
TEST_F(BevelInformationTest, AddendumCoefficientSetsBothAddenda) {
  Make(Set::NonStandard);
  const double xg = bevel().BevelAddendumModification[2], xp = bevel().BevelAddendumModification[1];
  Group(3, [&] {
    Enter(box(2), "1.25");
    EXPECT_EQ(box(0).Text(), FormatNumber(1.25 / 5 + xg, "##0.0000") + "in");
    EXPECT_EQ(box(1).Text(), FormatNumber(1.25 / 5 + xp, "##0.0000") + "in");
    Close();
  });
}

// Apex to back is apex to crown plus crown to back, for either member.
TEST_F(BevelInformationTest, BackAndCrownToBackFollowEachOther) {
  Group(20, [&] {
    const double crown = std::stod(box(1).Text());
    Enter(box(0), "5");
    EXPECT_EQ(box(2).Text(), FormatNumber(5 - crown, "##0.0000") + "in");
    Enter(box(2), "4");
    EXPECT_EQ(box(0).Text(), FormatNumber(4 + crown, "##0.0000") + "in");
    services().messageBoxes().Expect(kGreaterThanZero, kRefusal, msgbox::Ok);
    Enter(box(3), "-1");
    EXPECT_TRUE(box(3).HasFocus());
    info().Unload();
  });
}

// A hub surface outside its limits is noted, not refused: the value stays.
TEST_F(BevelInformationTest, AHubSurfaceOutsideItsLimitsIsNoted) {
  Group(18, [&] {
    for (int m : {2, 1}) {
      const int row = m == 2 ? 0 : 3;
      const std::string member = m == 2 ? "gear" : "pinion";
      const double low = bevel().MinHubDist[m], high = bevel().MaxHubDist[m];
      ASSERT_LT(low, high);
      const std::string between = "\rThe value should be between " + FormatNumber(low, "##0.000") + "in & " +
                                  FormatNumber(high, "##0.000") + "in";
      const struct {
        double value;
        std::string note;
      } cases[] = {{low - 0.1, "The hub surface, " + member + " value entered is to small." + between},
                   {high + 0.1, "The hub surface, " + member + " value entered is to large." + between},
                   {(low + high) / 2, ""}};
      for (const auto& c : cases) {
        const std::string typed = FormatNumber(c.value, "0.0000");
        if (!c.note.empty()) services().messageBoxes().Expect(c.note, msgbox::Information, msgbox::Ok);
        Enter(box(row), typed);
        EXPECT_EQ(box(row).Text(), typed + "in") << member;
      }
    }
    Close();
  });
}

// After the pitch group the page's pitch list names the pitch in its kind.
TEST_F(BevelInformationTest, ThePitchListNamesTheWrittenPitchInItsKind) {
  const struct {
    const char* kind;
    const char* shown;
  } cases[] = {{"Diametral pitches", "4.0 Diametral Pitch"},
               {"Module pitches", "6.35 Module"},
               {"Non-standard pitches", "Non-standard"}};
  for (const auto& c : cases) {
    Choose(window().cmbBevelDiametralModule, c.kind);
    Group(16, [&] {
      Enter(box(0), "4");
      Ok();
    });
    EXPECT_DOUBLE_EQ(bevel().BevelDiametralPitch, 4) << c.kind;
    EXPECT_EQ(window().cmbBevelDiametralPitch.Text(), c.shown) << c.kind;
  }
}

// A module of three decimals, 3.175 (8 diametral pitch), is listed whole, so
// the saved design's pitch list agrees with its pitch; the backlash window
// looks the range up at that pitch and, closed with Cancel, writes nothing.
TEST_F(BevelInformationTest, AModuleOfThreeDecimalsIsListedWholeAndTheBacklashWindowLeavesIt) {
  Choose(window().cmbBevelDiametralModule, "Module pitches");
  Choose(window().cmbBevelDiametralPitch, "3.0 Module");
  Group(16, [&] {
    Enter(box(1), "3.175");
    Ok();
  });
  ASSERT_NEAR(bevel().BevelDiametralPitch, 8, 1e-9);
  EXPECT_EQ(window().cmbBevelDiametralPitch.Text(), "3.175 Module");
  const BevelDesign before = bevel();
  services().modal().OnModal("frmBacklash", [&](forms::Form&) {
    // Group I at 8 to below 10 diametral pitch.
    EXPECT_EQ(program().backlash.txtRange.Text(), "0.0040 - 0.0080in");
    program().backlash.cmdCancel.UserClicks();
  });
  cmdBevelBacklash_Click(program());
  EXPECT_EQ(bevel().BevelDiametralPitch, before.BevelDiametralPitch);
  EXPECT_EQ(bevel().ConeDistance, before.ConeDistance);

  DesignTemplateFile& file = program().templateFile;
  file.TemplateFileNumber = 1;
  file.TemplateText.clear();
  std::string prefix;
  WriteCustomInfo(program(), prefix, "save");
  file.TemplateFileNumber = 0;
  DesignTemplateFile saved;
  ReadDesignPairs(file.TemplateText, saved);
  EXPECT_EQ(CheckDesignFile(program(), saved), std::nullopt);
}

// ---- Write-back ----

// The bevel chain once more over the design as OK left it: a write-back
// that stored a value the chain would not give shows up here.
void ExpectTheChainAgrees(Program& program, const std::string& name) {
  const BevelDesign written = program.design.bevel;
  CalcBevelToothThickness(program);
  CalcBevelPitchAngles(program);
  const BevelDesign& again = program.design.bevel;
  for (int m : {1, 2}) {
    EXPECT_NEAR(again.BevelPitchAngle[m], written.BevelPitchAngle[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.BevelToothThickness[m], written.BevelToothThickness[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.PitchApexToCrown[m], written.PitchApexToCrown[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.MountingDistance[m], written.MountingDistance[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.BevelFaceAngle[m], written.BevelFaceAngle[m], 1e-9) << name << " member " << m;
  }
  EXPECT_NEAR(again.ConeDistance, written.ConeDistance, 1e-9) << name;
}

// The section preview draws what was written: the widest radius of each
// member is half its outside diameter, D + 2 a cos(pitch angle), and the
// pinion's back face lies at its apex-to-back distance.
void ExpectTheSectionShows(const BevelDesign& b, const std::string& name) {
  ASSERT_TRUE(HasBevelSection(b)) << name;
  ASSERT_NEAR(b.BevelPitchAngle[0], 90, 1e-9) << name;
  const BevelSection section = ComputeBevelSection(b, {});
  double pinion = 0, gear = 0, back = 0;
  for (size_t i = 1; i < section.P.size(); ++i) {
    pinion = std::max(pinion, std::abs(section.P[i].y));
    back = std::max(back, section.P[i].x);
  }
  for (size_t i = 1; i < section.G.size(); ++i) gear = std::max(gear, std::abs(section.G[i].x));
  const auto outside = [&b](int m) {
    return b.BevelPitchDiameter[m] + 2 * b.BevelAddendum[m] * std::cos(b.BevelPitchAngle[m] * kDeg);
  };
  EXPECT_NEAR(2 * pinion, outside(1), 1e-6) << name;
  EXPECT_NEAR(2 * gear, outside(2), 1e-6) << name;
  EXPECT_NEAR(back, b.PitchApextoBack[1], 1e-6) << name;
}

TEST_F(BevelInformationTest, AShaftAngleSetsThePitchConesAndTheConeDistance) {
  Group(17, [&] {
    Enter(box(0), "60");
    Ok();
  });
  const double pinion = std::atan(std::sin(60 * kDeg) / (2 + std::cos(60 * kDeg))) / kDeg;
  EXPECT_NEAR(bevel().BevelPitchAngle[1], pinion, 1e-9);
  EXPECT_NEAR(bevel().BevelPitchAngle[2], 60 - pinion, 1e-9);
  // The cone distance is the pitch radius over the sine of the pitch angle,
  // the same from either member.
  EXPECT_NEAR(bevel().ConeDistance, 4 / std::sin((60 - pinion) * kDeg), 1e-9);
  EXPECT_NEAR(bevel().ConeDistance, 2 / std::sin(pinion * kDeg), 1e-9);
  EXPECT_EQ(window().txtPitchAngle.Text(), "60.0000deg");
  ExpectTheChainAgrees(program(), "shaft angle");
}

TEST_F(BevelInformationTest, APitchDiameterSetsThePitchOfANonStandardSet) {
  Make(Set::NonStandard);
  Group(1, [&] {
    Enter(box(0), "10");
    Ok();
  });
  // P = N / D.
  EXPECT_NEAR(bevel().BevelDiametralPitch, 4, 1e-9);
  EXPECT_NEAR(bevel().BevelPitchDiameter[1], 5, 1e-9);
  // The standard addendum is a / P.
  EXPECT_NEAR(bevel().BevelStandardAddendum, 0.25, 1e-9);
  ExpectTheChainAgrees(program(), "pitch diameter");
}

// The section preview draws the pair the window wrote: its widest radius of
// each member is half the outside diameter, and the pinion is turned by the
// shaft angle's excess over a right angle.
TEST_F(BevelInformationTest, TheSectionShowsTheWrittenDiametersAndAngle) {
  Make(Set::NonStandard);
  Group(1, [&] {
    Enter(box(0), "10");
    Ok();
  });
  ASSERT_TRUE(HasBevelSection(bevel()));
  const BevelSection section = ComputeBevelSection(bevel(), {});
  double pinion = 0, gear = 0;
  for (size_t i = 1; i < section.P.size(); ++i) pinion = std::max(pinion, std::abs(section.P[i].y));
  for (size_t i = 1; i < section.G.size(); ++i) gear = std::max(gear, std::abs(section.G[i].x));
  // The outside diameter is D + 2 a cos(pitch angle).
  EXPECT_NEAR(pinion, (5 + 2 * bevel().BevelAddendum[1] * std::cos(bevel().BevelPitchAngle[1] * kDeg)) / 2, 1e-9);
  EXPECT_NEAR(gear, (10 + 2 * bevel().BevelAddendum[2] * std::cos(bevel().BevelPitchAngle[2] * kDeg)) / 2, 1e-9);
  Group(17, [&] {
    Enter(box(0), "75");
    Ok();
  });
  EXPECT_NEAR(ComputeBevelSection(bevel(), {}).turn, -15 * kDeg, 1e-12);
}

TEST_F(BevelInformationTest, ANewPitchScalesTheBlank) {
  const double width = bevel().BevelFaceWidth[2], back = bevel().CrowntoBack[2], web = bevel().Web;
  Group(16, [&] {
    Enter(box(0), "10");
    Ok();
  });
  EXPECT_NEAR(bevel().BevelDiametralPitch, 10, 1e-9);
  EXPECT_NEAR(bevel().BevelPitchDiameter[2], 4, 1e-9);
  EXPECT_NEAR(bevel().BevelFaceWidth[2], width / 2, 1e-9);
  EXPECT_NEAR(bevel().CrowntoBack[2], back / 2, 1e-9);
  EXPECT_NEAR(bevel().Web, web / 2, 1e-9);
  EXPECT_EQ(window().cmbBevelDiametralPitch.Text(), "10.0 Diametral Pitch");
  ExpectTheChainAgrees(program(), "pitch");
}

// A thinner tooth at a standard pitch leaves that much more backlash.
TEST_F(BevelInformationTest, AThinnerToothLeavesMoreBacklash) {
  const double thickness = bevel().BevelToothThickness[2], backlash = bevel().BevelBacklash[2];
  Group(12, [&] {
    Enter(box(0), FormatNumber(thickness - 0.002, "0.0000"));
    Ok();
  });
  EXPECT_NEAR(bevel().BevelBacklash[2], backlash + thickness - std::stod(FormatNumber(thickness - 0.002, "0.0000")),
              1e-9);
  ExpectTheChainAgrees(program(), "tooth thickness");
}

TEST_F(BevelInformationTest, TheHubSurfaceSetsTheBack) {
  const double crown = bevel().PitchApexToCrown[2];
  const double projection = design().mounting.BevelGearHubProjection[1];
  Group(18, [&] {
    Enter(box(0), FormatNumber(bevel().MaxHubDist[2] * 0.5 + bevel().MinHubDist[2] * 0.5, "0.0000"));
    Ok();
  });
  EXPECT_NEAR(bevel().PitchApextoBack[2], bevel().MountingDistance[2] + projection, 1e-9);
  EXPECT_NEAR(bevel().CrowntoBack[2], bevel().PitchApextoBack[2] - crown, 1e-9);
  ExpectTheChainAgrees(program(), "hub surface");
}

// ---- Write-back of the editing groups, each checked against the formulas
// of the gear-design literature and by running the bevel chain again ----

struct Step {
  int group;
  std::vector<std::pair<int, std::string>> typed;  // box and what is typed, then Enter
  bool apply = false;                              // Apply, then Cancel; else OK
};

struct WriteBackCase {
  const char* name;
  Set set;
  std::vector<Step> steps;
  std::function<void(const BevelDesign& before, const BevelDesign& after)> expect;
};

class BevelWriteBack : public BevelInformationTest, public ::testing::WithParamInterface<WriteBackCase> {};

TEST_P(BevelWriteBack, StoresTheValuesAndTheirConsequences) {
  const WriteBackCase& c = GetParam();
  Make(c.set);
  const BevelDesign before = bevel();
  for (const Step& step : c.steps) {
    Group(step.group, [&] {
      for (const auto& [row, text] : step.typed) Enter(box(row), text);
      if (step.apply) {
        info().cmdOK(1).UserClicks();
        EXPECT_TRUE(info().IsLoaded()) << c.name;
        Close();
      } else {
        Ok();
      }
    });
    ASSERT_FALSE(info().IsLoaded()) << c.name;
  }
  c.expect(before, bevel());
  ExpectTheChainAgrees(program(), c.name);
  ExpectTheSectionShows(bevel(), c.name);
}

constexpr double kP = 5;  // the pair's diametral pitch
constexpr double kTol = 1e-9;
// A box holds four decimals: a value derived from a box is good to half of
// the last one.
constexpr double kShown = 5e-5;
double Cos(int m, const BevelDesign& b) { return std::cos(b.BevelPitchAngle[m] * kDeg); }
double Sin(int m, const BevelDesign& b) { return std::sin(b.BevelPitchAngle[m] * kDeg); }
double Tan(double degrees) { return std::tan(degrees * kDeg); }

INSTANTIATE_TEST_SUITE_P(
    Groups, BevelWriteBack,
    ::testing::Values(
        // Nothing of the outside diameters can be typed: Apply keeps the
        // addenda the diameters came from, a = (Do - D) / (2 cos d).
        WriteBackCase{"OutsideDiametersKeepTheirAddenda", Set::Diametral, {{2, {}, true}},
                      [](const BevelDesign& was, const BevelDesign& b) {
                        for (int m : {1, 2}) {
                          EXPECT_NEAR(b.BevelAddendum[m], was.BevelAddendum[m], kTol) << m;
                          EXPECT_NEAR(b.BevelAddendum[m], (b.BevelOutsideDiameter[m] - b.BevelPitchDiameter[m]) /
                                                              (2 * Cos(m, b)), kShown)
                              << m;
                        }
                      }},
        // A non-standard addendum coefficient k gives the addenda k / P plus
        // each member's modification, the whole depth (2k + c) / P and the
        // dedenda the rest of it.
        WriteBackCase{"AddendumCoefficient", Set::NonStandard, {{3, {{2, "1.25"}}}},
                      [](const BevelDesign& was, const BevelDesign& b) {
                        EXPECT_DOUBLE_EQ(b.BevelAddendumCoef, 1.25);
                        const double depth = (2 * 1.25 + b.BevelClearanceCoef) / kP;
                        for (int m : {1, 2}) {
                          EXPECT_NEAR(b.BevelAddendum[m], 1.25 / kP + was.BevelAddendumModification[m], kShown) << m;
                          EXPECT_NEAR(b.BevelWholeDepth[m], depth, kTol) << m;
                          EXPECT_NEAR(b.BevelDedendum[m], depth - b.BevelAddendum[m], kTol) << m;
                          EXPECT_NEAR(b.BevelAddendumModification[m], was.BevelAddendumModification[m], kShown) << m;
                        }
                      }},
        // The modifications 0.01 and -0.01 first, then the coefficient 1:
        // addenda 1 / 5 + 0.01 = 0.21 and 0.19.
        WriteBackCase{"ModificationsThenCoefficient", Set::NonStandard,
                      {{6, {{0, "0.01"}, {1, "-0.01"}}}, {3, {{2, "1"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        EXPECT_NEAR(b.BevelAddendum[2], 0.21, kTol);
                        EXPECT_NEAR(b.BevelAddendum[1], 0.19, kTol);
                        EXPECT_NEAR(b.BevelAddendumModificationCoef[2], 0.05, kTol);
                      }},
        // Non-standard dedenda leave the addenda the rest of the whole depth.
        WriteBackCase{"Dedenda", Set::NonStandard, {{4, {{0, "0.3"}, {1, "0.25"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        const double depth = (2 * b.BevelAddendumCoef + b.BevelClearanceCoef) / kP;
                        EXPECT_NEAR(b.BevelDedendum[2], 0.3, kTol);
                        EXPECT_NEAR(b.BevelDedendum[1], 0.25, kTol);
                        EXPECT_NEAR(b.BevelAddendum[2], depth - 0.3, kTol);
                        EXPECT_NEAR(b.BevelAddendum[1], depth - 0.25, kTol);
                        for (int m : {1, 2})
                          EXPECT_NEAR(b.BevelAddendumModification[m], b.BevelAddendum[m] - 1 / kP, kTol) << m;
                      }},
        // Standard addendum 1 / 5 = 0.2: coefficients 0.1 and -0.1 are
        // modifications of 0.02 and -0.02, addenda 0.22 and 0.18, and the
        // dedenda move the other way.
        WriteBackCase{"ModificationCoefficients", Set::Manual, {{5, {{0, "0.1"}, {1, "-0.1"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        EXPECT_NEAR(b.BevelAddendumModification[2], 0.02, kTol);
                        EXPECT_NEAR(b.BevelAddendumModification[1], -0.02, kTol);
                        EXPECT_NEAR(b.BevelAddendum[2], 0.22, kTol);
                        EXPECT_NEAR(b.BevelAddendum[1], 0.18, kTol);
                        EXPECT_NEAR(b.BevelAddendum[2] + b.BevelDedendum[2], b.BevelAddendum[1] + b.BevelDedendum[1],
                                    kTol);
                        EXPECT_NEAR(b.BevelDedendum[1] - b.BevelDedendum[2], 0.04, kTol);
                      }},
        // A profile shift x thickens the tooth by 2 x tan(pressure angle)
        // over half the circular pitch pi / P.
        WriteBackCase{"Modifications", Set::NonStandard, {{6, {{0, "0.02"}, {1, "-0.02"}}, true}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        for (int m : {1, 2}) {
                          const double x = m == 2 ? 0.02 : -0.02;
                          EXPECT_NEAR(b.BevelAddendumModification[m], x, kTol) << m;
                          EXPECT_NEAR(b.BevelAddendum[m], 1 / kP + x, kTol) << m;
                          EXPECT_NEAR(b.BevelAddendumModificationCoef[m], x * kP, kTol) << m;
                          EXPECT_NEAR(b.BevelToothThickness[m],
                                      std::numbers::pi / kP / 2 + 2 * x * Tan(20) - b.BevelBacklash[m], kTol)
                              << m;
                        }
                      }},
        WriteBackCase{"PressureAngleOfShiftedTeeth", Set::NonStandard,
                      {{6, {{0, "0.02"}, {1, "-0.02"}}}, {7, {{0, "25"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        EXPECT_DOUBLE_EQ(b.BevelPressureAngle, 25);
                        for (int m : {1, 2})
                          EXPECT_NEAR(b.BevelToothThickness[m],
                                      std::numbers::pi / kP / 2 + 2 * b.BevelAddendumModification[m] * Tan(25) -
                                          b.BevelBacklash[m],
                                      kTol)
                              << m;
                      }},
        // The two teeth of a pair and their backlash fill the circular
        // pitch at any pressure angle, straight or spiral.
        WriteBackCase{"PressureAngleStraight", Set::Diametral, {{7, {{0, "25"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        EXPECT_DOUBLE_EQ(b.BevelPressureAngle, 25);
                        EXPECT_NEAR(b.BevelToothThickness[1] + b.BevelToothThickness[2] + b.BevelBacklash[1] +
                                        b.BevelBacklash[2],
                                    std::numbers::pi / kP, kTol);
                      }},
        WriteBackCase{"PressureAngleSpiral", Set::Spiral, {{7, {{0, "22.5"}}, true}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        EXPECT_DOUBLE_EQ(b.BevelPressureAngle, 22.5);
                        EXPECT_NEAR(b.BevelToothThickness[1] + b.BevelToothThickness[2] + b.BevelBacklash[1] +
                                        b.BevelBacklash[2],
                                    std::numbers::pi / kP, kTol);
                      }},
        // Fillet radius = coefficient / P.
        WriteBackCase{"FilletCoefficients", Set::NonStandard, {{10, {{2, "0.3"}, {3, "0.25"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        EXPECT_DOUBLE_EQ(b.BevelFilletCoeff[2], 0.3);
                        EXPECT_DOUBLE_EQ(b.BevelFilletCoeff[1], 0.25);
                        EXPECT_NEAR(b.BevelFillet[2], 0.3 / kP, kTol);
                        EXPECT_NEAR(b.BevelFillet[1], 0.25 / kP, kTol);
                      }},
        WriteBackCase{"FaceWidths", Set::Diametral, {{13, {{0, "1.2"}, {1, "1.1"}}, true}},
                      [](const BevelDesign& was, const BevelDesign& b) {
                        EXPECT_DOUBLE_EQ(b.BevelFaceWidth[2], 1.2);
                        EXPECT_DOUBLE_EQ(b.BevelFaceWidth[1], 1.1);
                        EXPECT_DOUBLE_EQ(b.BevelDiametralPitch, was.BevelDiametralPitch);
                      }},
        WriteBackCase{"Web", Set::PinionActive, {{19, {{0, "0.45"}}}},
                      [](const BevelDesign&, const BevelDesign& b) { EXPECT_DOUBLE_EQ(b.Web, 0.45); }},
        // Apex to crown is the pitch radius over tan(pitch angle) less
        // a sin(pitch angle); the back lies the typed distance from the
        // apex, the crown-to-back length the difference.
        WriteBackCase{"BackDistances", Set::Diametral, {{20, {{0, "5"}, {3, "4.5"}}}},
                      [](const BevelDesign&, const BevelDesign& b) {
                        for (int m : {1, 2}) {
                          const double crown =
                              b.BevelPitchDiameter[m] / 2 / Tan(b.BevelPitchAngle[m]) - b.BevelAddendum[m] * Sin(m, b);
                          const double back = m == 2 ? 5 : 4.5;
                          EXPECT_NEAR(b.PitchApexToCrown[m], crown, kTol) << m;
                          EXPECT_NEAR(b.PitchApextoBack[m], back, kShown) << m;
                          EXPECT_NEAR(b.CrowntoBack[m], back - crown, kShown) << m;
                        }
                      }}),
    [](const ::testing::TestParamInfo<WriteBackCase>& shown) { return std::string(shown.param.name); });

// Pitch cones and cone distance of the pair as the page and the window give
// them, against the bevel relations of the gear-design literature:
// tan(pinion pitch angle) = sin S / (zg / zp + cos S), gear pitch angle
// S - pinion's, cone distance A = D / (2 sin(pitch angle)) of either member.
TEST_F(BevelInformationTest, PitchConesAndConeDistanceAgreeWithTheLiterature) {
  struct Reference {
    int pinion, gear;
    double shaft, pinionAngle, cone;
    const char* source;
  };
  const Reference rows[] = {
      {20, 20, 90, 45, 2 * std::numbers::sqrt2, "mitre pair: equal cones halve the shaft angle, A = D / sqrt 2"},
      {15, 20, 90, 36.869897645844, 2.5, "right angle: tan = zp / zg = 3 / 4, A = sqrt(Dp^2 + Dg^2) / 2 = 5 / 2"},
      {20, 20, 60, 30, 4, "equal cones at 60 degrees: 30 each, A = 4 / (2 sin 30)"},
      {20, 40, 120, 30, 4, "zg / zp = 2 at 120 degrees: tan = (sqrt 3 / 2) / (2 - 1 / 2), a crown gear (90), A = Dg / 2"},
      {16, 32, 60, 19.106605350869, 4.888080741286, "Dudley 5.2: tan = sin 60 / (2 + cos 60), A = 3.2 / (2 sin)"},
  };
  for (const Reference& r : rows) {
    Enter(window().txtBevelNumberofTeeth, std::to_string(r.gear));
    Enter(window().txtBevelPinionNumberofTeeth, std::to_string(r.pinion));
    Group(17, [&] {
      Enter(box(0), FormatNumber(r.shaft, "0"));
      EXPECT_EQ(box(1).Text(), FormatNumber(r.pinionAngle, "##0.0000") + "deg") << r.source;
      EXPECT_EQ(box(2).Text(), FormatNumber(r.shaft - r.pinionAngle, "##0.0000") + "deg") << r.source;
      Ok();
    });
    EXPECT_NEAR(bevel().BevelPitchAngle[1], r.pinionAngle, 1e-9) << r.source;
    EXPECT_NEAR(bevel().BevelPitchAngle[2], r.shaft - r.pinionAngle, 1e-9) << r.source;
    EXPECT_NEAR(bevel().ConeDistance, r.cone, 1e-9) << r.source;
    EXPECT_NEAR(bevel().BevelPitchDiameter[1], r.pinion / kP, 1e-12) << r.source;
  }
}

// 25 teeth on a 127 mm pitch circle is 25 x 25.4 / 127 = 5 per inch; OK with
// nothing changed keeps the pitch in every length unit, up to the rounding
// of the diameter the box shows with four decimals.
TEST_F(BevelInformationTest, APitchDiameterInMillimetresGivesThePitchPerInch) {
  Make(Set::NonStandard);
  mnuUnit_Click(program(), 0);
  Enter(window().txtBevelNumberofTeeth, "25");
  Group(1, [&] {
    Enter(box(0), "127");
    Ok();
  });
  EXPECT_NEAR(bevel().BevelDiametralPitch, 5, 1e-12);
  const struct {
    int16_t unit;
    double diameter;  // 5 in in that unit
  } units[] = {{0, 127}, {1, 12.7}, {3, 5}, {4, 5.0 / 12}};
  for (const auto& u : units) {
    mnuUnit_Click(program(), u.unit);
    Group(1, [&] { Ok(); });
    EXPECT_NEAR(bevel().BevelDiametralPitch, 5, 5 * 0.5e-4 / u.diameter + 1e-12) << u.unit;
  }
}

// Text that is no number is refused as the box is left and again at OK:
// the window stays open on the box and the value before stays.
TEST_F(BevelInformationTest, TextThatIsNoNumberIsRefusedAndKeepsTheValue) {
  const struct {
    int group;
    std::function<double(const BevelDesign&)> value;
  } cases[] = {{7, [](const BevelDesign& b) { return b.BevelPressureAngle; }},
               {13, [](const BevelDesign& b) { return b.BevelFaceWidth[2]; }},
               {19, [](const BevelDesign& b) { return b.Web; }}};
  for (const auto& c : cases) {
    const double before = c.value(bevel());
    Group(c.group, [&] {
      box(0).SetFocus();
      box(0).UserTypes("abc");
      services().messageBoxes().Expect("Please enter a number.", msgbox::Information, msgbox::Ok);
      services().messageBoxes().Expect("Please enter a number.", msgbox::Information, msgbox::Ok);
      Ok();
      EXPECT_TRUE(info().IsLoaded()) << c.group;
      EXPECT_TRUE(box(0).HasFocus()) << c.group;
      info().Unload();
    });
    EXPECT_EQ(c.value(bevel()), before) << c.group;
  }
}

// The groups that only show (whole depth, circular pitch, face and root
// angles) store nothing at OK or Apply, not even their rounded texts.
TEST_F(BevelInformationTest, ShowingGroupsStoreNothing) {
  for (int group : {8, 9, 14, 15}) {
    const BevelDesign before = bevel();
    Group(group, [&] {
      info().cmdOK(1).UserClicks();
      Ok();
    });
    for (int m : {1, 2}) {
      EXPECT_EQ(bevel().BevelFaceAngle[m], before.BevelFaceAngle[m]) << group;
      EXPECT_EQ(bevel().BevelRootAngle[m], before.BevelRootAngle[m]) << group;
      EXPECT_EQ(bevel().BevelAddendum[m], before.BevelAddendum[m]) << group;
      EXPECT_EQ(bevel().BevelDedendum[m], before.BevelDedendum[m]) << group;
      EXPECT_EQ(bevel().BevelWholeDepth[m], before.BevelWholeDepth[m]) << group;
      EXPECT_EQ(bevel().BevelOutsideDiameter[m], before.BevelOutsideDiameter[m]) << group;
      EXPECT_EQ(bevel().BevelToothThickness[m], before.BevelToothThickness[m]) << group;
    }
  }
}

// The commit's range holds at OK and Apply too: a refused value never
// reaches the design, and the focus goes back to its box.
TEST_F(BevelInformationTest, OkRefusesWhatTheCommitRefused) {
  struct Case {
    Set set;
    int group, row;
    const char* typed;
    std::string message;
  };
  // The non-standard pitch kind stays once chosen: those rows come last.
  const Case cases[] = {{Set::Diametral, 13, 0, "-1", kZeroOrGreater},
                        {Set::Diametral, 12, 0, "0", kGreaterThanZero},
                        // A tooth as thick as the circular pitch, pi / 5, leaves no space.
                        {Set::Diametral, 12, 1, "0.6284",
                         "The tooth thickness must be less than the circular pitch (0.6283in)."},
                        {Set::Diametral, 16, 0, "0", kGreaterThanZero},
                        {Set::Diametral, 18, 0, "-5", kGreaterThanZero},
                        {Set::Diametral, 7, 0, "0", kGreaterThanZero},
                        {Set::Diametral, 20, 3, "-1", kGreaterThanZero},
                        {Set::NonStandard, 1, 1, "-4", kGreaterThanZero},
                        {Set::NonStandard, 3, 2, "0", kGreaterThanZero},
                        {Set::NonStandard, 4, 0, "-0.01", kZeroOrGreater},
                        {Set::NonStandard, 10, 2, "0", kGreaterThanZero}};
  for (const Case& c : cases) {
    Make(c.set);
    const BevelDesign before = bevel();
    Group(c.group, [&] {
      // Refused by the commit as the click takes the focus, then by Apply.
      box(c.row).SetFocus();
      box(c.row).UserTypes(c.typed);
      services().messageBoxes().Expect(c.message, kRefusal, msgbox::Ok);
      services().messageBoxes().Expect(c.message, kRefusal, msgbox::Ok);
      info().cmdOK(1).UserClicks();
      EXPECT_TRUE(info().IsLoaded()) << c.group;
      EXPECT_TRUE(box(c.row).HasFocus()) << c.group;
      info().Unload();
    });
    const BevelDesign& after = bevel();
    EXPECT_EQ(after.BevelFaceWidth, before.BevelFaceWidth) << c.group;
    EXPECT_EQ(after.BevelToothThickness, before.BevelToothThickness) << c.group;
    EXPECT_EQ(after.BevelDiametralPitch, before.BevelDiametralPitch) << c.group;
    EXPECT_EQ(after.MountingDistance, before.MountingDistance) << c.group;
    EXPECT_EQ(after.BevelPressureAngle, before.BevelPressureAngle) << c.group;
    EXPECT_EQ(after.PitchApextoBack, before.PitchApextoBack) << c.group;
    EXPECT_EQ(after.BevelPitchDiameter, before.BevelPitchDiameter) << c.group;
    EXPECT_EQ(after.BevelAddendumCoef, before.BevelAddendumCoef) << c.group;
    EXPECT_EQ(after.BevelDedendum, before.BevelDedendum) << c.group;
    EXPECT_EQ(after.BevelFilletCoeff, before.BevelFilletCoeff) << c.group;
  }
}

}  // namespace
}  // namespace rovindel
