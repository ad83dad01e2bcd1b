// The shown values follow their controls through every way a control
// changes: code, the designer, a list's choice, its items, a tick, a page.
#include "program/shown_value_bindings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "program/program.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

TEST(ShownValues, StartAsTheControlsShowThem) {
  testing::TestProgram t;
  // The box is ticked when the options window is first made.
  EXPECT_EQ(t->options.chkSplineSpaceAndTooth.Value(), forms::kChecked);
  EXPECT_EQ(t->optionValues.SplineSpaceAndTooth, forms::kChecked);
  EXPECT_EQ(t->optionValues.InvolutePrecision, t->options.cmbPrecision.ListIndex());
}

TEST(ShownValues, FollowATextSetByCodeOrTypedByTheDesigner) {
  testing::TestProgram t;
  t->options.txtTemplateName.SetText("/parts/gear.prtdot");
  EXPECT_EQ(t->optionValues.TemplateName, "/parts/gear.prtdot");
  t->options.txtTemplateName.UserTypes("/parts/pulley.prtdot");
  EXPECT_EQ(t->optionValues.TemplateName, "/parts/pulley.prtdot");
}

// Choosing an item by its index changes the list's text without a change
// of text being told; clearing the list empties it the same way.
TEST(ShownValues, FollowAListsChoiceItsTextAndItsItems) {
  testing::TestProgram t;
  forms::Control& grade = t->options.cmbSpurClassGear;
  for (const char* item : {"Q8", "Q10"}) grade.AddItem(item);
  grade.SetListIndex(1);
  EXPECT_EQ(t->optionValues.SpurClassGear, "Q10");
  grade.Clear();
  EXPECT_EQ(t->optionValues.SpurClassGear, "");

  t->options.cmbPrecision.SetListIndex(2);
  EXPECT_EQ(t->optionValues.InvolutePrecision, 2);
  t->options.cmbPrecision.SetListIndex(-1);
  EXPECT_EQ(t->optionValues.InvolutePrecision, -1);
}

TEST(ShownValues, FollowTicksAndThePageShown) {
  testing::TestProgram t;
  t->options.chkRecalculation.SetValue(forms::kChecked);
  EXPECT_EQ(t->optionValues.KeepPinValues, forms::kChecked);
  t->main.SSTab1.SetTab(3);
  EXPECT_EQ(t->shown.Page, 3);
}

// The values the builders name features after and the drawing options
// they follow.
TEST(ShownValues, FollowTheBuildersTextsAndDrawingOptions) {
  testing::TestProgram t;

  OptionsWindowControls& o = t->options;
  for (forms::Control* box : {&o.chkFixInvoluteSketch, &o.chkAuxiliarySketches, &o.chkDedendumDiameter,
                              &o.chkHideSketch})
    box->SetValue(forms::kUnchecked);
  o.chkFixInvoluteSketch.SetValue(forms::kChecked);
  o.chkDedendumDiameter.SetValue(forms::kChecked);
  const OptionValues& v = t->optionValues;
  EXPECT_EQ(v.FixInvoluteSketch, forms::kChecked);
  EXPECT_EQ(v.AuxiliaryDedendumCircle, forms::kChecked);
  EXPECT_EQ(v.AuxiliarySketches, forms::kUnchecked);
  EXPECT_EQ(v.HideAuxiliarySketch, forms::kUnchecked);
}

// Create's options.
TEST(ShownValues, FollowWhatCreateTakesOfTheOptions) {
  testing::TestProgram t;

  OptionsWindowControls& o = t->options;
  o.txtTemplateName.SetText("/parts/gear.prtdot");
  EXPECT_EQ(t->optionValues.TemplateName, "/parts/gear.prtdot");
  EXPECT_EQ(t->optionValues.KeyOnToothSpace[1], forms::kChecked);
  o.chkKeyPos(1).SetValue(forms::kUnchecked);
  EXPECT_EQ(t->optionValues.KeyOnToothSpace[1], forms::kUnchecked);
  EXPECT_EQ(t->optionValues.KeyOnToothSpace[0], forms::kChecked);
  o.chkOverRide.SetValue(forms::kChecked);
  EXPECT_EQ(t->optionValues.OverrideCurves, forms::kChecked);
  o.chkAuxiliarySketches.SetValue(forms::kUnchecked);
  EXPECT_EQ(t->optionValues.AuxiliarySketches, forms::kUnchecked);
  o.cmbSpline.SetListIndex(1);
  o.cmbBevelSplineArcs.SetListIndex(0);
  o.cmbSplineSplineArcs.SetListIndex(1);
  EXPECT_EQ(t->optionValues.SpurCurves, 1);
  EXPECT_EQ(t->optionValues.BevelCurves, 0);
  EXPECT_EQ(t->optionValues.SplineCurves, 1);
}

}  // namespace
}  // namespace rovindel
