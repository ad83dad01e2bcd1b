/*
 * Runs CalculateSpline on a 24-tooth, 30 degree spline and checks both the stored results and the
 * boxes that show them. The fixture fills in the spline record and the fit list, and a test then
 * calls Inch or Metric to set unit, pitch text and pitch before calculating. Several tests
 * calculate twice on one program, so they also show that the second run replaces what the first
 * left behind.
 */
#include "page_formulas/spline_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "page_formulas/units.h"
#include "support/number_format.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

class SplineCalculationTest : public ::testing::Test {
 protected:
  SplineCalculationTest() {
    MainWindowControls& w = program->main;
    for (const char* fit : {"Fillet root, side fit", "Flat root, side fit", "Flat root, major diameter fit"})
      w.cmbFit.AddItem(fit);
    w.cmbFit.SetListIndex(1);
    SplineData& s = spline();
    s.intSplineTeeth = 24;
    s.SplinePressureAngle = 30;
    s.intSplineClass = 5;
    s.intSplineFit = 1;
    s.SplineLengthInt = s.SplineLengthExt = 1;
    s.SplineOD = 8;
  }
  // The pitch text and the Pitch record describe the same pitch and must be changed together, as
  // the text picks the standard.
  void Inch() {
    SetUnitSystem(*program, 3);
    program->main.cmbSplineDP.SetText("8/16 Diametral Pitch");
    spline().Pitch = {.metric = false, .value = 8};
  }
  void Metric() {
    SetUnitSystem(*program, 0);
    program->main.cmbSplineDP.SetText("2.00 Module (ANSI)");
    spline().Pitch = {.metric = true, .value = 2};
  }
  SplineData& spline() { return program->design.spline; }
  testing::TestProgram program;
};

TEST_F(SplineCalculationTest, PitchTextChoosesTheChain) {
  Inch();
  EXPECT_EQ(CalculateSpline(*program), SplineOutcome::kComputed);
  EXPECT_EQ(spline().SplineStandard, "ANSI B92.1-1996");
  // (24 + 1) / 8 = 3.125 inches.
  EXPECT_NEAR(spline().SplineMajorDiaExtMax, 25.0 / 8, 1e-12);
  Metric();
  CalculateSpline(*program);
  EXPECT_EQ(spline().SplineStandard, "ANSI B92.2M-1980 (R1989)");
  // 24 teeth times module 2.
  EXPECT_NEAR(spline().SplinePitchDiameter, 48, 1e-9);
  EXPECT_EQ(program->main.txtSpline(3).Text(), "48.0000mm");
  EXPECT_EQ(program->main.dwgSpline(3).Text(), "48.0000mm");
}

TEST_F(SplineCalculationTest, SpaceAndToothChoiceSwapsTheModelAndItsToolTips) {
  Inch();
  MainWindowControls& w = program->main;
  program->optionValues.SplineSpaceAndTooth = 0;
  CalculateSpline(*program);
  EXPECT_EQ(w.txtSpaceWidthInternal.ToolTipText.Get(), "Maximum actual space width.");
  EXPECT_EQ(w.txtToothThicknessExternal.ToolTipText.Get(), "Minimum actual tooth thickness.");
  // Keep the clearance of the widest space with the thinnest tooth, because the next run
  // overwrites it.
  const double loose = spline().SplineToothClearance;
  program->optionValues.SplineSpaceAndTooth = 1;
  CalculateSpline(*program);
  EXPECT_EQ(w.txtSpaceWidthInternal.ToolTipText.Get(), "Minimum actual space width.");
  EXPECT_EQ(w.txtToothThicknessExternal.ToolTipText.Get(), "Maximum actual tooth thickness.");
  EXPECT_LT(spline().SplineToothClearance, loose);
  EXPECT_EQ(w.txtSpaceWidthInternal.Text(), FormatNumber(spline().SplineSpaceWidthActMin, "#0.0000") + "in");
  EXPECT_EQ(w.dwgSpline(15).Text(), w.txtSpaceWidthInternal.Text());
}

TEST_F(SplineCalculationTest, OutsideDiameterBoxTurnsYellowUnlessItClearsTheMajorDiameter) {
  Inch();
  CalculateSpline(*program);
  EXPECT_EQ(program->main.txtSplineOD.BackColor.Get(), forms::kColorWhite);
  // Equal to the major diameter is not clear of it, so the box must turn yellow. The limit comes
  // from the run above, which has to come first.
  spline().SplineOD = spline().SplineMajorDiaIntMin;
  CalculateSpline(*program);
  EXPECT_EQ(program->main.txtSplineOD.BackColor.Get(), kColorLightYellow);
}

TEST_F(SplineCalculationTest, ValuesNotComputedShowBlank) {
  Inch();
  CalculateSpline(*program);
  // Shows that the box was filled at 30 degrees, so the blank after the change to 35 is a real
  // clearing.
  EXPECT_NE(program->main.txtSpline(12).Text(), "");
  spline().SplinePressureAngle = 35;
  CalculateSpline(*program);
  EXPECT_EQ(program->main.txtSpline(12).Text(), "");  // the external form diameter
  EXPECT_EQ(program->main.txtSpline(10).Text(), "");  // the external minor minimum
  EXPECT_NE(program->main.txtSpline(11).Text(), "");
}

TEST_F(SplineCalculationTest, NoFitComputesNothing) {
  Inch();
  // The fit in the record decides: the list still has item 1 selected, yet -1 stops the
  // calculation before a pitch diameter is stored.
  spline().intSplineFit = -1;
  EXPECT_EQ(CalculateSpline(*program), SplineOutcome::kNoFit);
  EXPECT_EQ(spline().SplinePitchDiameter, 0);
}

}  // namespace
}  // namespace rovindel
