// The information window of the spline page, driven as a designer drives
// it: the groups with their inch or metric symbols, the pitch preview and
// the write-back, after which the page shows what the calculation gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/spline_pitch.h"
#include "dialogs_fixture.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "ui/dialogs/more_information.h"
#include "ui/main/units_menu.h"

namespace rovindel {
namespace {

namespace msgbox = forms::msgbox;
using testing::DialogsTest;

// A 30-tooth spline of 12/24 diametral pitch, in inches.
class SplineInformationTest : public DialogsTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.UserSelectsTab(kSplinePage);
    Choose(window().cmbSplineDP, "12/24 Diametral Pitch");
    Enter(window().txtSplineNumberofTeeth, "30");
    ASSERT_NEAR(spline().SplinePitchDiameter, 2.5, 1e-12);
  }
  MoreInformationControls& info() { return program().moreInfo; }
  forms::Control& box(int row) { return info().txtMoreInfo(row); }
  SplineData& spline() { return design().spline; }
  void Group(int index, const std::function<void()>& inside) {
    services().modal().OnModal("frmMoreInformation", [inside](forms::Form&) { inside(); });
    cmdSpline_Click(program(), static_cast<int16_t>(index));
  }
  std::vector<std::string> Symbols() {
    std::vector<std::string> shown;
    for (int row = 0; row < 5 && box(row).Visible; ++row) shown.push_back(info().lblSymbol(row).Caption());
    return shown;
  }
};

TEST_F(SplineInformationTest, GroupsShowTheirSymbolsMarkerAndEditabilityByKindAndClass) {
  struct Case {
    const char* name;
    int index;
    const char* fit;
    std::vector<std::string> symbols;
    bool editable;
    double markerTop;  // -1: none
  };
  const Case inch[] = {
      {"pitch, editable with a class", 1, "Class 5", {"P", "M", "Ps"}, true, -1},
      {"minor diameter locked with a class", 9, "Class 5", {"Di min", "Di max"}, false, 512},
      {"minor diameter open without class", 9, "No Class", {"Di min", "Di max"}, true, 512},
      {"external minor marks its maximum", 10, "No Class", {"Dre min", "Dre max"}, true, 962},
      {"pitch diameter", 3, "No Class", {"D"}, true, 512},
      {"internal major diameter", 7, "No Class", {"Dri min", "Dri max"}, true, 512},
      {"external major diameter", 8, "Class 5", {"Do max", "Do min"}, false, 512},
      {"internal form diameter and the fillet", 11, "No Class", {"Dfi", ""}, true, 512},
      {"external form diameter and the fillet", 12, "No Class", {"Dfe", ""}, true, 512},
      {"tooth thickness marks its thickest", 16, "No Class", {"t min", "t max", "tv min", "tv max"}, true, 962},
      {"clearances never editable", 14, "No Class", {"cx", "ci", "cv max", "cv min", "cf"}, false, -1},
      // With the option ticked, as it starts, the smallest actual space is built.
      {"space width", 15, "No Class", {"sv min", "sv max", "s min", "s max"}, true, 1412},
  };
  for (const Case& c : inch) {
    Choose(window().cmbClassFit, c.fit);
    Group(c.index, [&] {
      EXPECT_EQ(Symbols(), c.symbols) << c.name;
      EXPECT_EQ(box(0).Locked, !c.editable) << c.name;
      EXPECT_EQ(info().imgUseValue.Visible, c.markerTop >= 0) << c.name;
      if (c.markerTop >= 0) {
        EXPECT_EQ(info().imgUseValue.Top, c.markerTop) << c.name;
      }
      EXPECT_EQ(info().Caption(), "ANSI B92.1-1996 - " + std::string(c.fit)) << c.name;
      info().cmdCancel.UserClicks();
    });
  }
  // A metric spline takes the metric symbols, and two clearances.
  services().messageBoxes().Expect(
      "Rovindel is switching the units to millimeters.\rPlease leave in millimeters for module splines.",
      msgbox::Information, msgbox::Ok);
  Choose(window().cmbSplineDP, "1.00 Module System (ANSI)");
  Choose(window().cmbClassFit, "No Class");
  const std::pair<int, std::vector<std::string>> metric[] = {
      {3, {"D"}},
      {6, {"EV min", "EV max", "E min", "E max"}},
      {7, {"DEI min", "DEI max"}},
      {8, {"DEE max", "DEE min"}},
      {9, {"DII min", "DII max"}},
      {10, {"DIE min", "DIE max"}},
      {11, {"DFI", ""}},
      {12, {"DFE", ""}},
      {14, {"CV", "CF"}},
      {16, {"S min", "S max", "SV min", "SV max"}}};
  for (const auto& [index, symbols] : metric) {
    Group(index, [&] {
      EXPECT_EQ(Symbols(), symbols) << index;
      info().cmdCancel.UserClicks();
    });
  }
  // The base diameter, circular pitch and form clearance open nothing.
  for (int index : {4, 5, 13}) cmdSpline_Click(program(), static_cast<int16_t>(index));
  EXPECT_FALSE(info().IsLoaded());
}

TEST_F(SplineInformationTest, ThePitchGroupNamesItsThreePitches) {
  Group(0, [&] {
    std::vector<std::string> terms;
    for (int row = 0; row < 3; ++row) terms.push_back(info().lblTerm(row).Caption());
    EXPECT_EQ(terms, (std::vector<std::string>{"Diametral pitch", "Modular pitch", "Diametral pitch (Stub)"}));
    info().cmdCancel.UserClicks();
  });
}

TEST_F(SplineInformationTest, TheSpaceWidthHighlightsBothItsBoxesWhileItShows) {
  const int32_t basic = window().txtSpline(6).BackColor, model = window().txtSpaceWidthInternal.BackColor;
  Group(15, [&] {
    EXPECT_EQ(window().txtSpline(6).BackColor, 16777152);
    EXPECT_EQ(window().txtSpaceWidthInternal.BackColor, 16777152);
    info().cmdCancel.UserClicks();
  });
  EXPECT_EQ(window().txtSpline(6).BackColor, basic);
  EXPECT_EQ(window().txtSpaceWidthInternal.BackColor, model);
}

// Module = 25.4 / P; the stub pitch is twice the pitch.
TEST_F(SplineInformationTest, ThePitchBoxesFollowEachOther) {
  Group(0, [&] {
    Enter(box(0), "10");
    EXPECT_EQ(box(1).Text(), "2.5400");
    EXPECT_EQ(box(2).Text(), "20.0000");
    Enter(box(1), "3.175");
    EXPECT_EQ(box(0).Text(), "8.0000");
    EXPECT_EQ(box(2).Text(), "16.0000");
    Enter(box(2), "0");
    EXPECT_EQ(box(0).Text(), "8.0000");
    Enter(box(1), "0");
    EXPECT_EQ(box(0).Text(), "8.0000");
    EXPECT_EQ(box(2).Text(), "16.0000");
    services().messageBoxes().Expect("Please enter a number.", msgbox::Information, msgbox::Ok);
    Enter(box(0), "x");
    EXPECT_TRUE(box(0).HasFocus());
    info().Unload();
  });
}

// After OK the page shows the spline of the written pitch: D = N / P.
TEST_F(SplineInformationTest, OkWritesThePitchAndThePageFollows) {
  Group(0, [&] {
    Enter(box(0), "16");
    info().cmdOK.UserClicks();
  });
  EXPECT_EQ(window().cmbSplineDP.Text(), "16/32 Diametral Pitch");
  EXPECT_DOUBLE_EQ(SplineDiametralPitch(spline().Pitch), 16);
  EXPECT_NEAR(spline().SplinePitchDiameter, 30.0 / 16, 1e-12);
  EXPECT_EQ(window().txtSpline(3).Text(), FormatNumber(30.0 / 16, "##0.0000") + "in");
}

// P = N / D: 30 teeth on 2.5 in is 12 per inch.
TEST_F(SplineInformationTest, APitchDiameterSetsThePitches) {
  Choose(window().cmbClassFit, "No Class");
  Group(3, [&] {
    Enter(box(0), "2.5");
    info().cmdOK.UserClicks();
  });
  EXPECT_DOUBLE_EQ(SplineDiametralPitch(spline().Pitch), 12);
  EXPECT_DOUBLE_EQ(SplineModule(spline().Pitch), 25.4 / 12);
  EXPECT_DOUBLE_EQ(SplineStubPitch(spline().Pitch), 24);
}

// The page after the window's OK shows what the calculation gives for the
// written pitch: the same as a page on which that pitch was chosen afresh.
TEST_F(SplineInformationTest, AfterAWrittenPitchThePageMatchesAFreshSplineOfThatPitch) {
  struct Case {
    const char* name;
    bool metric;
    int index;
    int row;
    const char* typed;
    const char* listText;   // the pitch list after OK
    const char* freshItem;  // the same pitch chosen from the list
  };
  const Case cases[] = {
      {"inch pitch", false, 0, 0, "16", "16/32 Diametral Pitch", "16/32 Diametral Pitch"},
      {"inch stub pitch", false, 2, 2, "20", "10/20 Diametral Pitch", "10/20 Diametral Pitch"},
      {"metric module", true, 1, 1, "2.5", "2.5 Module", "2.50 Module System (ANSI)"},
  };
  const std::string switching =
      "Rovindel is switching the units to millimeters.\rPlease leave in millimeters for module splines.";
  for (const Case& c : cases) {
    if (c.metric) {
      services().messageBoxes().Expect(switching, msgbox::Information, msgbox::Ok);
      Choose(window().cmbSplineDP, "1.00 Module System (ANSI)");
    }
    Group(c.index, [&] {
      Enter(box(c.row), c.typed);
      info().cmdOK.UserClicks();
    });
    EXPECT_EQ(window().cmbSplineDP.Text(), c.listText) << c.name;

    Program& fresh = NextSession();
    fresh.main.SSTab1.UserSelectsTab(kSplinePage);
    // The fresh session opens in the unit the last one left.
    if (c.metric && fresh.design.units.strUnit != "mm")
      services().messageBoxes().Expect(switching, msgbox::Information, msgbox::Ok);
    Choose(fresh.main.cmbSplineDP, c.freshItem);
    Enter(fresh.main.txtSplineNumberofTeeth, "30");
    EXPECT_EQ(fresh.design.units.strUnit, design().units.strUnit) << c.name;
    for (int i = 0; i <= 14; ++i)
      EXPECT_EQ(window().txtSpline(i).Text(), fresh.main.txtSpline(i).Text()) << c.name << " box " << i;
    EXPECT_EQ(window().txtSpaceWidthInternal.Text(), fresh.main.txtSpaceWidthInternal.Text()) << c.name;
    EXPECT_EQ(window().txtToothThicknessExternal.Text(), fresh.main.txtToothThicknessExternal.Text()) << c.name;
  }
}

// The marker stands beside the limit the builder uses, by the options' box:
// ticked, the narrowest space and the thickest tooth; else the widest space
// and the thinnest tooth.
TEST_F(SplineInformationTest, TheMarkerFollowsTheOptionsBox) {
  struct Case {
    int index;
    bool ticked;
    int markedRow;
  };
  const Case cases[] = {{15, true, 2}, {6, false, 3}, {16, true, 1}, {16, false, 0}};
  for (const Case& c : cases) {
    options().chkSplineSpaceAndTooth.SetValue(c.ticked ? forms::kChecked : forms::kUnchecked);
    Group(c.index, [&] {
      EXPECT_EQ(info().lblTerm(c.markedRow).Caption().rfind("Actual", 0), 0U) << c.index << " " << c.ticked;
      EXPECT_EQ(info().imgUseValue.Top, box(c.markedRow).Top + 62) << c.index << " " << c.ticked;
      info().cmdCancel.UserClicks();
    });
  }
}

// With a class of fit the standard rules the spline: OK of any group but the
// pitch closes without writing, whatever the boxes hold.
TEST_F(SplineInformationTest, WithAClassOfFitOkWritesNothingButThePitch) {
  Choose(window().cmbClassFit, "Class 5");
  const SplineData before = spline();
  for (int index : {3, 9, 10, 11, 15, 16}) {
    Group(index, [&] {
      ASSERT_TRUE(box(0).Locked) << index;
      box(0).SetText("7");
      info().cmdOK.UserClicks();
    });
    EXPECT_FALSE(info().IsLoaded()) << index;
  }
  EXPECT_EQ(SplineDiametralPitch(spline().Pitch), SplineDiametralPitch(before.Pitch));
  EXPECT_EQ(spline().SplinePitchDiameter, before.SplinePitchDiameter);
  EXPECT_EQ(spline().SplineMinorDiaIntMin, before.SplineMinorDiaIntMin);
  EXPECT_EQ(spline().SplineMinorDiaExtMin, before.SplineMinorDiaExtMin);
  EXPECT_EQ(spline().SplineSpaceWidthActMin, before.SplineSpaceWidthActMin);
  EXPECT_EQ(spline().SplineToothThicknessActMax, before.SplineToothThicknessActMax);
  EXPECT_EQ(window().cmbClassFit.Text(), "Class 5");
}

// Without a class the window is where the designer sets the spline's
// limits: OK writes them, the recalculation that follows keeps them, and so
// does a later one, and the model takes the typed actual limit by the
// options' choice (ticked: the thickest tooth). The diameters, which do not
// depend on the class, are the standard's: (N + 1) / P for the external
// major diameter of 30 teeth at 12 pitch.
TEST_F(SplineInformationTest, NoClassLimitsTypedHereAreKeptAndModelled) {
  Choose(window().cmbClassFit, "No Class");
  EXPECT_NEAR(spline().SplineMajorDiaExtMax, 31.0 / 12, 1e-12);
  Group(16, [&] {
    for (const auto& [row, text] : {std::pair{0, "0.1250"}, {1, "0.1270"}, {2, "0.1260"}, {3, "0.1290"}})
      Enter(box(row), text);
    info().cmdOK.UserClicks();
  });
  Enter(window().txtSplineNumberofTeeth, "32");
  EXPECT_NEAR(spline().SplineMajorDiaExtMax, 33.0 / 12, 1e-12);
  EXPECT_DOUBLE_EQ(spline().SplineToothThicknessActMin, 0.125);
  EXPECT_DOUBLE_EQ(spline().SplineToothThicknessActMax, 0.127);
  EXPECT_DOUBLE_EQ(spline().SplineToothThicknessEffMin, 0.126);
  EXPECT_DOUBLE_EQ(spline().SplineToothThicknessEffMax, 0.129);
  EXPECT_DOUBLE_EQ(spline().SplineModelToothThickness, 0.127);
  EXPECT_EQ(window().txtToothThicknessExternal.Text(), "0.1270in");
  EXPECT_EQ(window().txtToothThicknessExternal.ToolTipText, "Maximum actual tooth thickness.");
  // No space width was typed: the internal spline is modelled at the basic width.
  EXPECT_NEAR(spline().SplineModelSpaceWidth, 3.14159265358979 / 24, 1e-9);
  EXPECT_EQ(window().txtSpaceWidthInternal.ToolTipText, "Basic space width.");
  // In millimetres they are the same limits.
  mnuUnit_Click(program(), 0);
  EXPECT_NEAR(spline().SplineToothThicknessActMin, 0.125 * 25.4, 1e-12);
  EXPECT_NEAR(spline().SplineModelToothThickness, 0.127 * 25.4, 1e-12);
  EXPECT_EQ(window().txtToothThicknessExternal.Text(), "3.2258mm");
  // A class computes every limit again.
  Choose(window().cmbClassFit, "Class 5");
  EXPECT_NE(spline().SplineToothThicknessActMin, 0.125);
  Choose(window().cmbClassFit, "No Class");
  EXPECT_FALSE(SplineComputed(spline().SplineToothThicknessActMin));
}

// A limit the part could not be built to is refused naming its box, the
// rule and the limit it is held to; the window stays open and nothing of
// the group is written.
TEST_F(SplineInformationTest, ALimitBreakingARuleIsRefusedAndNothingWritten) {
  Choose(window().cmbClassFit, "No Class");
  const double fillet = spline().SplineFilletRadius;
  struct Case {
    int index;
    std::vector<std::pair<int, const char*>> typed;
    std::string message;
  } cases[] = {
      {16,
       {{0, "0.1300"}, {1, "0.1270"}, {2, "0.1260"}, {3, "0.1290"}},
       "Actual tooth thickness (Min) 0.1300in: The minimum must not be above the maximum, Actual tooth thickness "
       "(Max) 0.1270in."},
      {12, {{1, "-0.0100"}}, "Fillet radius -0.0100in: Please enter a number greater than 0."},
      {15,
       {{0, "0.1300"}, {1, "0.1400"}, {2, "0.1350"}, {3, "0.2700"}},
       "Actual space width (Max) 0.2700in: A width must be less than the circular pitch, 0.2618in."},
  };
  for (const Case& c : cases) {
    Group(c.index, [&] {
      for (const auto& [row, text] : c.typed) Enter(box(row), text);
      services().messageBoxes().Expect(c.message, msgbox::Exclamation | msgbox::SystemModal, msgbox::Ok);
      info().cmdOK.UserClicks();
      EXPECT_TRUE(info().IsLoaded()) << c.message;
      info().cmdCancel.UserClicks();
    });
  }
  EXPECT_FALSE(SplineComputed(spline().SplineToothThicknessActMin));
  EXPECT_FALSE(SplineComputed(spline().SplineSpaceWidthActMax));
  EXPECT_EQ(spline().SplineFilletRadius, fillet);
  EXPECT_EQ(spline().SplineTypedLimits, 0u);
}

TEST_F(SplineInformationTest, AnEmptyBoxKeepsTheWindowOpenAndWritesNothing) {
  Choose(window().cmbClassFit, "No Class");
  Group(3, [&] {
    box(0).UserTypes("");
    services().messageBoxes().Expect("SOMETHING = 0", msgbox::OkOnly, msgbox::Ok);
    info().cmdOK.UserClicks();
    EXPECT_TRUE(info().IsLoaded());
    info().cmdCancel.UserClicks();
  });
  EXPECT_DOUBLE_EQ(SplineDiametralPitch(spline().Pitch), 12);
  EXPECT_NEAR(spline().SplinePitchDiameter, 2.5, 1e-12);
}

}  // namespace
}  // namespace rovindel
