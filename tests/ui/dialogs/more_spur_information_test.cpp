// The information window of the spur page, opened by its buttons and driven
// as a designer drives it: what each group shows for each kind of set, the
// editing of the values and their write-back through the formula chain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/angle_functions.h"
#include "dialogs_fixture.h"
#include "page_formulas/spur_formulas.h"
#include "support/number_format.h"
#include "ui/dialogs/more_spur_information.h"

namespace rovindel {
namespace {

namespace msgbox = forms::msgbox;
using testing::DialogsTest;

constexpr int kRefusal = msgbox::Exclamation | msgbox::SystemModal;
constexpr double kDeg = std::numbers::pi / 180;

enum class Set { SpurDiametral, Module, Helical20, Helical30, SpurNonStandard, HelicalNonStandard30, InternalNonStandard,
                 HelicalPinionActive, AutomaticOnly, Enlarged };

// 18 pinion and 28 gear teeth at 10 diametral pitch, 20 degrees, in inches:
// the worked set of the examples below.
class SpurInformationTest : public DialogsTest {
 protected:
  void SetUp() override {
    OpenInInches();
    Teeth();
  }
  void Teeth() {
    Choose(window().cmbGearDP, "10.0 Diametral Pitch");
    Enter(window().txtPinionNumberofTeeth, "18");
    Enter(window().txtGearNumberofTeeth, "28");
  }
  void Make(Set set) {
    switch (set) {
      case Set::SpurDiametral: break;
      case Set::Module: Choose(window().cmbDiametralPitch, "Module pitches"); break;
      case Set::Helical20: Helical("20"); break;
      case Set::Helical30: Helical("30"); break;
      case Set::SpurNonStandard: NonStandard(); break;
      case Set::HelicalNonStandard30:
        Helical("30");
        NonStandard();
        break;
      case Set::InternalNonStandard:
        window().chkInternal.UserClicks();
        NonStandard();
        break;
      case Set::HelicalPinionActive:
        Helical("20");
        window().cmdGearActive.UserClicks();
        break;
      case Set::AutomaticOnly: Choose(options().cmbAllowModification, "Automatic only"); break;
      case Set::Enlarged: window().chkEnlargedPinion.UserClicks(); break;
    }
  }
  void Helical(const std::string& angle) {
    Choose(window().cmbGearType, "Helical R.H.");
    Enter(window().txtHelicalAngle, angle);
  }
  // The page asks whether the gears are to be based on the coefficients.
  void NonStandard() {
    services().messageBoxes().Expect(
        "Settings for the following coefficients are:\r  Addendum:  1.0000\r  Clearance: 0.2500\r  Fillet:    "
        "0.3000\r\rWould you like to use coefficients as the basis of the gears?",
        msgbox::Yes);
    Choose(window().cmbDiametralPitch, "Non-standard pitches");
  }

  MoreSpurInformationControls& info() { return program().moreSpurInfo; }
  forms::Control& box(int row) { return info().txtMoreInfo(row); }
  SpurDesign& spur() { return design().spur; }

  // Opens the group's window; `inside` runs while it shows and must close it.
  void Group(int group, const std::function<void()>& inside) {
    services().modal().OnModal("frmMoreSpurInformation", [inside](forms::Form&) { inside(); });
    cmdSpur_Click(program(), static_cast<int16_t>(group));
  }
  void Close() { info().cmdCancel.UserClicks(); }
  void Ok() { info().cmdOK(0).UserClicks(); }
};

// ---- What each group shows ----

struct Rows {
  const char* name;
  Set set;
  int group;
  std::vector<std::string> terms;
  std::vector<std::string> texts;
  std::string editable;  // one letter a row: E editable, R read-only
  double markerTop;      // -1: no marker
};

class SpurGroupRows : public SpurInformationTest, public ::testing::WithParamInterface<Rows> {};

TEST_P(SpurGroupRows, ShowTermsValuesUnitsEditabilityAndMarker) {
  const Rows& c = GetParam();
  Make(c.set);
  const int32_t before = window().txtGearFaceWidth.BackColor;
  Group(c.group, [&] {
    const size_t n = c.texts.size();
    for (size_t i = 0; i < 5; ++i) {
      const int row = static_cast<int>(i);
      EXPECT_EQ(box(row).Visible, i < n) << c.name << " row " << i;
      if (i >= n) {
        EXPECT_EQ(info().lblTerm(row).Caption(), "") << c.name << " row " << i;
        continue;
      }
      EXPECT_EQ(info().lblTerm(row).Caption(), c.terms[i]) << c.name << " row " << i;
      if (c.texts[i] != "*") {
        EXPECT_EQ(box(row).Text(), c.texts[i]) << c.name << " row " << i;
      }
      const bool editable = c.editable[i] == 'E';
      EXPECT_EQ(box(row).Locked, !editable) << c.name << " row " << i;
      EXPECT_EQ(box(row).BackColor, editable ? forms::kColorWindowBackground : forms::kColorReadOnly)
          << c.name << " row " << i;
    }
    EXPECT_EQ(info().Height, 2175 + 450 * (static_cast<double>(n) - 1)) << c.name;
    EXPECT_EQ(info().cmdCancel.Top, info().Height - 1000) << c.name;
    EXPECT_EQ(info().cmdOK(1).Top, info().Height - 1000) << c.name;
    EXPECT_EQ(info().imgUseValue.Visible, c.markerTop >= 0) << c.name;
    if (c.markerTop >= 0) {
      EXPECT_EQ(info().imgUseValue.Top, c.markerTop) << c.name;
      EXPECT_EQ(info().imgUseValue.Left, 3700) << c.name;
    }

    Close();
  });
  EXPECT_FALSE(info().IsLoaded());
  EXPECT_EQ(window().txtGearFaceWidth.BackColor, before) << c.name;
}

// Pitch diameters N / P; normal ones N / Pn; tooth thickness pi / 2P.
INSTANTIATE_TEST_SUITE_P(
    Groups, SpurGroupRows,
    ::testing::Values(
        Rows{"PitchDiametersSpur", Set::SpurDiametral, 1, {"Pitch Diameter, Gear", "Pitch Diameter, Pinion"},
             {"2.8000in", "1.8000in"}, "RR", 512},
        Rows{"PitchDiametersHelical",
             Set::Helical20,
             1,
             {"Pitch Diameter, Gear", "Pitch Diameter, Pinion", "NormalPitch Diameter, Gear",
              "Normal Pitch Diameter, Pinion"},
             {FormatNumber(2.8 / std::cos(20 * kDeg), "##0.0000") + "in",
              FormatNumber(1.8 / std::cos(20 * kDeg), "##0.0000") + "in", "2.8000in", "1.8000in"},
             "RRRR",
             512},
        Rows{"MajorDiametersToppingAlwaysEditable",
             Set::SpurDiametral,
             2,
             {"Major Diameter, Gear", "Major Diameter, Pinion", "Topping Adjustment, Gear",
              "Topping Adjustment, Pinion"},
             {"3.0000in", "2.0000in", "0.0000in", "0.0000in"},
             "RREE",
             512},
        Rows{"FormDiametersReadOnlyForAnExternalSet",
             Set::SpurNonStandard,
             3,
             {"Minor Diameter, Gear", "Minor Diameter, Pinion", "True Involute Form Dia., Gear",
              "True Involute Form Dia., Pinion"},
             {"*", "*", "*", "*"},
             "EERR",
             512},
        Rows{"InternalGearHasNoFormDiameter",
             Set::InternalNonStandard,
             3,
             {"Internal Diameter, Gear", "Minor Diameter, Pinion", "True Involute Form Dia., Gear",
              "True Involute Form Dia., Pinion"},
             {"*", "*", "0.0000in", "*"},
             "EEEE",
             512},
        Rows{"AddendaCoefficientsWithoutUnit",
             Set::SpurNonStandard,
             4,
             {"Addendum, Gear", "Addendum, Pinion", "Addendum Coefficient", "Clearance Coefficient"},
             {"0.1000in", "0.1000in", "1.0000", "*"},
             "EEEE",
             512},
        // Contact ratio of the standard pair: (sqrt(Ro2^2 - Rb2^2) + sqrt(Ro1^2 - Rb1^2) - C sin phi) / pb
        // = 1.58 (Dudley, Handbook of Practical Gear Design, eq. 2.37).
        Rows{"ContactRowsOfASpurSet",
             Set::SpurDiametral,
             7,
             {"Addendum Modification, Gear", "Addendum Modification, Pinion", "Approach Length", "Recess Length",
              "Contact Ratio"},
             {"0.0000in", "0.0000in", "*", "*", "1.58"},
             "EERRR",
             512},
        Rows{"ModificationsOfAHelicalSet", Set::Helical20, 7,
             {"Addendum Modification, Gear", "Addendum Modification, Pinion"}, {"0.0000in", "0.0000in"}, "EE", 512},
        Rows{"GearModificationFixedWithTheEnlargedPinion", Set::Enlarged, 6,
             {"Add Mod Coefficient, Gear", "Add Mod Coefficient, Pinion"}, {"*", "*"}, "RE", 512},
        Rows{"CoefficientsFixedWithAutomaticModification", Set::AutomaticOnly, 6,
             {"Add Mod Coefficient, Gear", "Add Mod Coefficient, Pinion"}, {"0.0000", "0.0000"}, "RR", 512},
        Rows{"PressureAnglesWorkingNeverEditable",
             Set::SpurNonStandard,
             8,
             {"Pressure Angle, Transverse", "Pressure Angle, Normal", "Pressure Angle, Working"},
             {"20.0000deg", "20.0000deg", "20.0000deg"},
             "EER",
             -1},
        Rows{"WholeDepthNeverEditable", Set::SpurNonStandard, 10, {"Whole Depth, Gear", "Whole Depth, Pinion"},
             {"*", "*"}, "RR", -1},
        Rows{"ToothThicknessToFiveDecimals", Set::SpurDiametral, 14,
             {"Tooth Thickness, Gear", "Tooth Thickness, Pinion"}, {"*", "*"}, "RR", 512},
        Rows{"FaceWidthAlwaysEditable", Set::SpurDiametral, 15, {"Face Width, Gear", "Face Width, Pinion"},
             {"*", "*"}, "EE", 512},
        Rows{"PitchesWithoutUnit",
             Set::Helical20,
             16,
             {"Pitch, Diametral ", "Modular", "Pitch, Normal Diametral", "Modular, Normal"},
             {FormatNumber(10 * std::cos(20 * kDeg), "##0.0000"), FormatNumber(2.54 / std::cos(20 * kDeg), "##0.0000"),
              "10.0000", "2.5400"},
             "EEEE",
             -1},
        Rows{"CentreDistanceOfASpurSet", Set::SpurDiametral, 17, {"Center Distance", "Center Distance Extension"},
             {"2.3000in", "0.0000in"}, "RR", 512},
        // The pinion's marker stands where its hidden second row would be.
        Rows{"CentreDistanceOfAHelicalSetWithThePinionActive", Set::HelicalPinionActive, 17, {"Center Distance"},
             {FormatNumber(2.3 / std::cos(20 * kDeg), "##0.0000") + "in"}, "E", 962}),
    [](const ::testing::TestParamInfo<Rows>& shown) { return std::string(shown.param.name); });

TEST_F(SpurInformationTest, HelpFollowsThePitchOptionAndAGroupWithoutHelpShowsTheDefault) {
  EXPECT_EQ(GetSpurHelp(program(), 1), kDefaultInformationHelp);
  EXPECT_EQ(GetSpurHelp(program(), 16), kDefaultInformationHelp);
  Choose(options().cmbAllowModification, "Automatic only");
  EXPECT_EQ(GetSpurHelp(program(), 6),
            "To enable editing of these values set the Pitch data option to\r'Non-standard pitches', 'Enlarged "
            "Pinion-standard gear' or\rselect the Addendum Modification option 'Manual only' in the Options menu.");
  NonStandard();
  EXPECT_EQ(GetSpurHelp(program(), 1),
            "Changing these values will also change the following:\r   Diametral Pitch or Module\r   Circular "
            "Pitch\r   Addendum\r   Dedendum\r   Tooth Thickness\r   Addendum Modification\r   Major Diameter\r   "
            "Minor Diameter\r   Base Diameter");
  // Help shows the group's text; a window filled without help of its own
  // then shows the default, not the group's text of before.
  Group(15, [&] {
    services().messageBoxes().Expect("Changing these values will also change the following:\r   Face Width",
                                     msgbox::Information, msgbox::Ok);
    info().cmdHelp.UserClicks();
    services().messageBoxes().Expect(program().messages.strMsgModelValueIcon, msgbox::Information, msgbox::Ok);
    info().imgUseValue.UserClicks();
    Close();
  });
  services().modal().OnModal("frmMoreSpurInformation", [&](forms::Form&) {
    services().messageBoxes().Expect(kDefaultInformationHelp, msgbox::Information, msgbox::Ok);
    info().cmdHelp.UserClicks();
    Close();
  });
  LoadValues(program(), {1.0}, {"Term"}, {""}, "Caption", 20, -1, "in", 0, "");
}

// ---- Editing, driven as a designer: type, Enter, read the boxes ----

struct Typed {
  int row;
  std::string text;
  std::vector<std::pair<int, std::string>> shows;  // box and its text afterwards
  std::string message{};                           // the refusal, if any
  int style = kRefusal;
};

struct Example {
  const char* name;
  Set set;
  int group;
  std::vector<Typed> steps;
};

class SpurGroupEditing : public SpurInformationTest, public ::testing::WithParamInterface<Example> {};

TEST_P(SpurGroupEditing, PreviewsFollowTheTypedValue) {
  const Example& c = GetParam();
  Make(c.set);
  Group(c.group, [&] {
    for (const Typed& step : c.steps) {
      if (!step.message.empty()) services().messageBoxes().Expect(step.message, step.style, msgbox::Ok);
      Enter(box(step.row), step.text);
      for (const auto& [row, text] : step.shows) EXPECT_EQ(box(row).Text(), text) << c.name << ": " << step.text;
      EXPECT_TRUE(box(step.row).HasFocus()) << c.name << ": " << step.text;
    }
    info().Unload();
  });
}

// The 18/28-tooth set at 10 diametral pitch, 20 degrees, in inches.
// Independent values: pinion / gear pitch diameters scale with the teeth;
// base diameters with the pitch diameters; normal = transverse x cos(helix);
// tan(normal angle) = tan(transverse) cos(helix); module = 25.4 / P;
// contact paths sqrt(Ro^2 - Rb^2) - R sin(phi) (Dudley).
const std::string kGreaterThanZero = "Please enter a number greater than 0.";
INSTANTIATE_TEST_SUITE_P(
    WorkedSet, SpurGroupEditing,
    ::testing::Values(
        Example{"PitchDiameterOfTheGearSetsThePinion",
                Set::SpurNonStandard,
                1,
                {{0, "4", {{0, "4.0000in"}, {1, FormatNumber(4.0 * 18 / 28, "##0.0000") + "in"}}},
                 {1, "x", {{1, "x"}}, "Please enter a number.", msgbox::Information},
                 {1, "2", {{0, FormatNumber(2.0 * 28 / 18, "##0.0000") + "in"}}},
                 {0, "0", {{0, "0.0000in"}}, kGreaterThanZero}}},
        Example{"ToppingMayBeZeroButNotLess",
                Set::SpurNonStandard,
                2,
                {{2, "0", {{2, "0.0000in"}}},
                 {2, "-0.01", {}, "Please enter a number greater than or equal to 0."},
                 {2, "0.01", {{2, "0.0100in"}}},
                 {0, "0", {}, kGreaterThanZero}}},
        // The standard addendum is the coefficient over the normal pitch.
        Example{"AddendumCoefficientSetsBothAddenda", Set::SpurNonStandard, 4,
                {{2, "1.25", {{2, "1.2500"}, {0, "0.1250in"}, {1, "0.1250in"}}}}},
        Example{"HelicalAddendumCoefficientUsesTheNormalPitch", Set::HelicalNonStandard30, 4,
                {{2, "1.25", {{0, "0.1250in"}, {1, "0.1250in"}}}}},
        Example{"ContactOfTheStandardPair", Set::SpurDiametral, 7,
                {{0, "0", {{2, "0.2418in"}, {3, "0.2258in"}, {4, "1.58"}}}}},
        // A modification of 0.01 in (0.1 m) moves the member's tip out and
        // the set apart to its working centre distance, as OK makes it:
        // inv phiw = inv 20 + 2 tan 20 (0.1 / 46), phiw = 20.6604 degrees,
        // C = 2.3 cos 20 / cos phiw = 2.30984 in; each path
        // sqrt(Ro^2 - Rb^2) - Rw sin phiw, Rw = C N / 46, the ratio their sum
        // over pi / 10 cos 20. The pinion's: 0.2245 in and 0.2332 in, 1.55;
        // the gear's: 0.2451 in and 0.2147 in, 1.56.
        Example{"PinionModificationLengthensTheRecess", Set::SpurDiametral, 7,
                {{1, "0.01", {{2, "0.2245in"}, {3, "0.2332in"}, {4, "1.55"}}}}},
        Example{"GearModificationLengthensTheApproach", Set::SpurDiametral, 7,
                {{0, "0.01", {{2, "0.2451in"}, {3, "0.2147in"}, {4, "1.56"}}}}},
        Example{"PressureAnglesOfAHelicalSet",
                Set::HelicalNonStandard30,
                8,
                {{0, "20", {{0, "20.0000deg"}, {1, "17.4952deg"}}},
                 {1, "20", {{0, "22.7959deg"}, {1, "20.0000deg"}}},
                 {0, "9.99", {}, "Please enter a number between 10 and 60."},
                 {0, "10", {{0, "10.0000deg"}}},
                 {0, "60", {{0, "60.0000deg"}}},
                 {0, "60.01", {}, "Please enter a number between 10 and 60."}}},
        Example{"BaseDiameterOfTheGearSetsThePinion", Set::SpurNonStandard, 9,
                {{0, "2.6311", {{1, "1.6914in"}}}, {1, "0", {}, kGreaterThanZero}}},
        Example{"BaseDiametersOfAHelicalSet", Set::HelicalNonStandard30, 9,
                {{0, "2.6311", {{1, "1.6914in"}, {2, "2.2786in"}, {3, "1.4648in"}}}}},
        Example{"CircularPitchSetsBothBoxes", Set::SpurNonStandard, 11,
                {{0, "0.3142", {{0, "0.3142in"}, {1, "0.3142in"}}}, {0, "0", {{1, "0.3142in"}}, kGreaterThanZero}}},
        // radius = coefficient / Pn.
        Example{"FilletRadiusAndItsCoefficient", Set::SpurNonStandard, 12,
                {{0, "0.03", {{2, "0.3000"}}}, {3, "0.3", {{1, "0.0300in"}}}}},
        Example{"FilletRadiusOfAHelicalSetUsesTheNormalPitch", Set::HelicalNonStandard30, 12,
                {{0, "0.03", {{2, "0.3000"}}}}},
        Example{"NormalToothThicknessOfAHelicalSet", Set::HelicalNonStandard30, 14,
                {{0, "0.15708", {{0, "0.15708in"}, {2, FormatNumber(0.15708 * std::cos(30 * kDeg), "##0.00000") + "in"}}}}},
        Example{"PitchAndModuleOfAHelicalSet",
                Set::Helical20,
                16,
                {{0, "10", {{1, "2.54000"}, {2, "10.6418"}, {3, FormatNumber(2.54 * std::cos(20 * kDeg), "##0.00000")}}},
                 {1, "3", {{0, "8.4667"}}},
                 {0, "0", {}, kGreaterThanZero}}},
        Example{"CentreDistanceAndItsExtension", Set::SpurNonStandard, 17,
                {{0, "2.35", {{1, "0.0500in"}}}, {1, "-0.01", {{0, "2.2900in"}}}}}),
    [](const ::testing::TestParamInfo<Example>& shown) { return std::string(shown.param.name); });

// ---- Write-back: what OK leaves is the design its own formulas give ----

// Runs the set's formula chain once more over the design as OK left it: a
// write-back that stored a value the chain would not give shows up here.
void ExpectTheChainAgrees(Program& program, const std::string& name) {
  const SpurDesign written = program.design.spur;
  CalcPitchDiameters(program);
  CalcMajorMinorDiameters(program);
  CalcSpurGearSet(program);
  CalcMajorMinorDiameters(program);
  CalcToothThickness(program);
  CalcCenterDistance(program, 0);
  const SpurDesign& again = program.design.spur;
  for (int m : {1, 2}) {
    EXPECT_NEAR(again.PitchDiameter[m], written.PitchDiameter[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.MajorDiameter[m], written.MajorDiameter[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.MinorDiameter[m], written.MinorDiameter[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.BaseDiameter[m], written.BaseDiameter[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.ToothThickness[m], written.ToothThickness[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.Addendum[m], written.Addendum[m], 1e-9) << name << " member " << m;
    EXPECT_NEAR(again.Dedendum[m], written.Dedendum[m], 1e-9) << name << " member " << m;
  }
  EXPECT_NEAR(again.CenterDistance, written.CenterDistance, 1e-6) << name;
  EXPECT_NEAR(again.CircularPitch, written.CircularPitch, 1e-9) << name;
}

TEST_F(SpurInformationTest, AHelicalCentreDistanceSolvesTheHelixAngle) {
  Make(Set::Helical20);
  const double before = spur().CenterDistance;
  // Cmin = 46 / 2 / 10 less the allowance of 0.00005 in.
  Group(17, [&] {
    services().messageBoxes().Expect("Please enter a number greater than or equal to 2.3000in", kRefusal, msgbox::Ok);
    Enter(box(0), "2.2999");
    Ok();
    EXPECT_TRUE(info().IsLoaded());
    EXPECT_EQ(spur().CenterDistance, before);
    EXPECT_NE(window().txtCenterDistance(0).Tag, "1");
    Enter(box(0), "2.4");
    Ok();
  });
  // cos(beta) = (N1 + N2) / (2 Pn C) = 46 / 48.
  EXPECT_NEAR(spur().HelixAngle, std::acos(46.0 / 48) / kDeg, 1e-9);
  EXPECT_NEAR(spur().DiametralPitch, 10 * 46.0 / 48, 1e-9);
  EXPECT_NEAR(spur().NormalCenterDistance, 2.3, 1e-6);
  EXPECT_NEAR(spur().CenterDistance, 2.4, 1e-6);
  EXPECT_EQ(window().txtCenterDistance(0).Tag, "0");
  ExpectTheChainAgrees(program(), "helix solved");
}

TEST_F(SpurInformationTest, TheEnlargedPinionTakesTheModificationThatReachesTheCentreDistance) {
  Make(Set::Enlarged);
  Group(17, [&] {
    services().messageBoxes().Expect("Please enter a smaller number.", msgbox::Information, msgbox::Ok);
    Enter(box(0), "3");
    Ok();
    EXPECT_TRUE(info().IsLoaded());
    Enter(box(0), "2.35");
    Ok();
  });
  // inv(phi_w) = inv(phi) + 2 tan(phi) (x1 + x2) / (N1 + N2), with
  // cos(phi_w) = (N1 + N2) / (2P) cos(phi) / C; the gear keeps x2 = 0.
  const double phi = 20 * kDeg, phiw = std::acos(46.0 / 20 * std::cos(phi) / 2.35);
  const auto inv = [](double a) { return std::tan(a) - a; };
  const double x1 = (inv(phiw) - inv(phi)) * 46 / (2 * std::tan(phi));
  EXPECT_NEAR(spur().AddendumModification[1], x1 / 10, 1e-6);
  EXPECT_NEAR(spur().AddendumModificationCoef[1], x1, 1e-5);
  EXPECT_NEAR(spur().CenterDistance, 2.35, 1e-5);
  ExpectTheChainAgrees(program(), "enlarged pinion");
}

struct WriteBack {
  const char* name;
  Set set;
  int group, row;
  const char* typed;
  std::function<void(const SpurDesign&)> check;
};

class SpurGroupWriteBack : public SpurInformationTest, public ::testing::WithParamInterface<WriteBack> {};

TEST_P(SpurGroupWriteBack, LeavesTheDesignItsFormulasGive) {
  const WriteBack& c = GetParam();
  Make(c.set);
  Group(c.group, [&] {
    Enter(box(c.row), c.typed);
    Ok();
  });
  c.check(spur());
  ExpectTheChainAgrees(program(), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedSet, SpurGroupWriteBack,
    ::testing::Values(
        // P = N / D.
        WriteBack{"PitchDiameter", Set::SpurNonStandard, 1, 0, "4",
                  [](const SpurDesign& s) { EXPECT_NEAR(s.DiametralPitch, 7, 1e-9); }},
        // A coefficient of 0.5 at P 10 is 0.05 in.
        WriteBack{"ModificationCoefficient", Set::SpurDiametral, 6, 1, "0.5",
                  [](const SpurDesign& s) { EXPECT_NEAR(s.AddendumModification[1], 0.05, 1e-9); }},
        WriteBack{"Modification", Set::SpurDiametral, 7, 1, "0.01",
                  [](const SpurDesign& s) { EXPECT_NEAR(s.AddendumModificationCoef[1], 0.1, 1e-9); }},
        // D = N p / pi.
        WriteBack{"CircularPitch", Set::SpurNonStandard, 11, 0, "0.3142",
                  [](const SpurDesign& s) { EXPECT_NEAR(s.PitchDiameter[2], 28 * 0.3142 / kPi, 1e-9); }},
        WriteBack{"Pitch", Set::SpurDiametral, 16, 0, "8",
                  [](const SpurDesign& s) { EXPECT_NEAR(s.PitchDiameter[2], 3.5, 1e-9); }}),
    [](const ::testing::TestParamInfo<WriteBack>& shown) { return std::string(shown.param.name); });

// Group 7's contact rows preview the set OK makes of the modifications
// typed, at the centre distance they give it: after OK the set holds the
// approach, recess and contact ratio the rows showed.
class SpurContactPreview : public SpurInformationTest, public ::testing::WithParamInterface<Set> {};

TEST_P(SpurContactPreview, TheContactRowsShowTheSetOkMakes) {
  Make(GetParam());
  std::string approach, recess, ratio;
  Group(7, [&] {
    if (!box(0).Locked) Enter(box(0), "0.02");
    Enter(box(1), "0.03");
    approach = box(2).Text();
    recess = box(3).Text();
    ratio = box(4).Text();
    Ok();
  });
  EXPECT_EQ(approach, FormatNumber(spur().ApproachLength, "##0.0000") + "in");
  EXPECT_EQ(recess, FormatNumber(spur().RecessLength, "##0.0000") + "in");
  EXPECT_EQ(ratio, FormatNumber(spur().SpurContactRatio, "##0.00"));
}

INSTANTIATE_TEST_SUITE_P(Sets, SpurContactPreview,
                         ::testing::Values(Set::SpurDiametral, Set::Enlarged, Set::SpurNonStandard,
                                           Set::InternalNonStandard, Set::Module));

// The commit's range holds at OK and Apply too: a face width left at 0 is
// refused there, with the focus on its box, and nothing is written.
TEST_F(SpurInformationTest, OkRefusesAValueTheCommitRefused) {
  const double width = spur().FaceWidth[2];
  Group(15, [&] {
    // Typed and committed; then refused by OK itself. Left for OK as the
    // commit rewrote it, the box commits nothing again.
    for (int shown = 0; shown < 2; ++shown)
      services().messageBoxes().Expect("Please enter a number greater than 0.", kRefusal, msgbox::Ok);
    Enter(box(0), "0");
    Ok();
    EXPECT_TRUE(info().IsLoaded());
    EXPECT_TRUE(box(0).HasFocus());
    EXPECT_EQ(spur().FaceWidth[2], width);
    // Apply writes and keeps the window open; OK then closes it.
    Enter(box(0), "1.5");
    info().cmdOK(1).UserClicks();
    EXPECT_TRUE(info().IsLoaded());
    EXPECT_EQ(spur().FaceWidth[2], 1.5);
    Ok();
  });
  EXPECT_FALSE(info().IsLoaded());
}

// A base circle on or outside the pitch circle has no pressure angle.
TEST_F(SpurInformationTest, ABaseDiameterOutsideThePitchCircleIsRefused) {
  Make(Set::SpurNonStandard);
  const double angle = spur().PressureAngle;
  Group(9, [&] {
    Enter(box(0), "2.8");
    services().messageBoxes().Expect("The base diameter must be smaller than the pitch diameter.", kRefusal,
                                     msgbox::Ok);
    Ok();
    EXPECT_EQ(spur().PressureAngle, angle);
    // cos(phi) = Db / D: 2.6311 / 2.8 is 20.0024 degrees.
    Enter(box(0), "2.6311");
    Ok();
  });
  EXPECT_NEAR(spur().PressureAngle, std::acos(2.6311 / 2.8) / kDeg, 1e-9);
  EXPECT_EQ(window().txtGearPressureAngle.Text(), "20.002deg");
}


// OK has the focus first; Tab then visits the first four boxes, Cancel, Help,
// the fifth box and Apply.
TEST_F(SpurInformationTest, TabVisitsTheBoxesAndButtonsInTheWindowsOrder) {
  services().modal().OnModal("frmMoreSpurInformation", [&](forms::Form&) {
    EXPECT_TRUE(info().cmdOK(0).HasFocus());
    const std::vector<forms::Control*> order = {&box(0), &box(1), &box(2), &box(3), &info().cmdCancel,
                                                &info().cmdHelp, &box(4), &info().cmdOK(1), &info().cmdOK(0)};
    for (size_t i = 0; i < order.size(); ++i) {
      info().UserTabs();
      EXPECT_TRUE(order[i]->HasFocus()) << "stop " << i;
    }
    Close();
  });
  LoadValues(program(), {1, 2, 3, 4, 5}, {"A", "B", "C", "D", "E"}, {"", "", "", "", ""}, "Caption", 20, -1, "in",
             -1, "");
}

// The worked set once more, in millimetres: lengths carry "mm", and a
// coefficient stands for that many millimetres over the pitch per inch.
class SpurInformationInMillimetres : public SpurInformationTest {
 protected:
  void SetUp() override {
    Store("RV Units", " 0");
    Open();
    Teeth();
  }
};

TEST_F(SpurInformationInMillimetres, LengthsAndCoefficientsConvertWithTheUnit) {
  Make(Set::SpurNonStandard);
  // Pitch diameters scale with the teeth: 100 x 18 / 28.
  Group(1, [&] {
    Enter(box(0), "100");
    EXPECT_EQ(box(0).Text(), "100.0000mm");
    EXPECT_EQ(box(1).Text(), "64.2857mm");
    EXPECT_FALSE(box(2).Visible);
    Close();
  });
  // A fillet radius is its coefficient over the pitch, in inches: 0.3 / 10 in
  // is 0.762 mm.
  Group(12, [&] {
    Enter(box(0), "0.762");
    EXPECT_EQ(box(2).Text(), "0.3000");
    Enter(box(3), "0.3");
    EXPECT_EQ(box(1).Text(), "0.7620mm");
    Close();
  });
}

TEST_F(SpurInformationInMillimetres, AModificationCoefficientOfOneInchPitchIsThatManyInches) {
  Choose(window().cmbGearDP, "1.0 Diametral Pitch");
  Choose(options().cmbAllowModification, "Manual only");
  Group(6, [&] {
    Enter(box(1), "0.5");
    Ok();
  });
  EXPECT_NEAR(spur().AddendumModification[1], 0.5 * 25.4, 1e-9);
  EXPECT_NEAR(spur().Addendum[1], 25.4 + 12.7, 1e-9);
  ExpectTheChainAgrees(program(), "coefficient in millimetres");
}

// The smallest helical centre distance is (N1 + N2) / (2 Pn) less the
// allowance of 0.00005 in, both in millimetres: 25.4 (2.3 - 0.00005 x 25.4).
TEST_F(SpurInformationInMillimetres, TheSmallestHelicalCentreDistanceIsGivenInMillimetres) {
  Make(Set::Helical20);
  Group(17, [&] {
    services().messageBoxes().Expect("Please enter a number greater than or equal to 58.3877mm", kRefusal,
                                     msgbox::Ok);
    Enter(box(0), "58");
    Ok();
    EXPECT_TRUE(info().IsLoaded());
    Close();
  });
}

// An internal gear's major diameter is its root circle: it sets the gear's
// dedendum, while the pinion's sets the pinion's addendum; each member keeps
// its whole depth.
TEST_F(SpurInformationTest, AnInternalGearsMajorDiameterSetsItsDedendum) {
  Make(Set::InternalNonStandard);
  const double depthGear = spur().WholeDepth[2], depthPinion = spur().WholeDepth[1];
  Group(2, [&] {
    Enter(box(0), "3.05");
    Enter(box(1), "2.02");
    Ok();
  });
  EXPECT_NEAR(spur().Dedendum[2], (3.05 - 2.8) / 2, 1e-9);
  EXPECT_NEAR(spur().Addendum[2], depthGear - (3.05 - 2.8) / 2, 1e-9);
  EXPECT_NEAR(spur().Addendum[1], (2.02 - 1.8) / 2, 1e-9);
  EXPECT_NEAR(spur().Dedendum[1], depthPinion - (2.02 - 1.8) / 2, 1e-9);
  ExpectTheChainAgrees(program(), "internal major diameters");
  EXPECT_NEAR(spur().MajorDiameter[2], 3.05, 1e-9);
  EXPECT_NEAR(spur().MajorDiameter[1], 2.02, 1e-9);
}

// A dedendum typed with coefficients in use moves the addendum the other
// way, so the whole depth stays, and the modification follows:
// x = a - 1 / Pn.
TEST_F(SpurInformationTest, ADedendumKeepsTheWholeDepthAndSetsTheModification) {
  Make(Set::SpurNonStandard);
  Group(5, [&] {
    Enter(box(0), "0.15");
    Ok();
  });
  EXPECT_NEAR(spur().Dedendum[2], 0.15, 1e-9);
  EXPECT_NEAR(spur().Addendum[2], 0.225 - 0.15, 1e-9);
  EXPECT_NEAR(spur().AddendumModification[2], 0.075 - 0.1, 1e-9);
  EXPECT_NEAR(spur().AddendumModificationCoef[2], -0.25, 1e-9);
  ExpectTheChainAgrees(program(), "dedendum");
}

// With standard pitches the backlash reshapes the teeth, so Apply redraws
// the mesh; either way both values are stored.
TEST_F(SpurInformationTest, ApplyingABacklashRedrawsTheMeshOfAStandardSet) {
  window().chkShowPicture.SetValue(forms::kChecked);
  window().chkShowMesh.SetValue(forms::kChecked);
  for (const Set set : {Set::Module, Set::SpurNonStandard}) {
    Make(set);
    // The backlash window stands in for the group while its button is enabled.
    window().cmdGearBacklash.Enabled = false;
    Group(13, [&] {
      Enter(box(0), "0.004");
      Enter(box(1), "0.003");
      window().picTooth.Cls();
      info().cmdOK(1).UserClicks();
      if (set == Set::Module) {
        EXPECT_FALSE(window().picTooth.DisplayList().empty());
      }
      Close();
    });
    EXPECT_NEAR(spur().Backlash[2], 0.004, 1e-12);
    EXPECT_NEAR(spur().Backlash[1], 0.003, 1e-12);
  }
}

// With non-standard pitches the centre distance is the designer's own: OK
// and Apply both store it and close the window, and the marker says so.
TEST_F(SpurInformationTest, ANonStandardCentreDistanceIsStoredAsTyped) {
  Make(Set::SpurNonStandard);
  for (const int button : {0, 1}) {
    const double typed = button == 0 ? 2.35 : 2.4;
    Group(17, [&] {
      Enter(box(0), FormatNumber(typed, "0.00"));
      info().cmdOK(button).UserClicks();
      EXPECT_FALSE(info().IsLoaded());
    });
    EXPECT_NEAR(spur().CenterDistance, typed, 1e-12);
    EXPECT_EQ(window().txtCenterDistance(0).Tag, "1");
    EXPECT_EQ(window().txtCenterDistance(0).Text(), FormatNumber(typed, "##0.0000") + "in");
  }
}

}  // namespace
}  // namespace rovindel
