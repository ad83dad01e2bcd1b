// The option values follow their controls through every way a control
// changes once the options window is attached: code, the designer, a
// list's choice, its items, a tick.
#include <gtest/gtest.h>

#include "program/program.h"
#include "support/test_program.h"
#include "ui/dialogs/options_window.h"

namespace rovindel::testing {
namespace {

// A program whose options window is attached, not yet loaded.
struct AttachedOptions {
  AttachedOptions() { AttachOptionsWindow(*t); }
  TestProgram t;
};

// A program that never attaches the window (a lower layer's test) reads
// the values the window would give it.
TEST(OptionValues, StartAsTheWindowFirstShowsThem) {
  TestProgram t;
  const OptionValues unattached = t->optionValues;
  EXPECT_EQ(unattached.SplineSpaceAndTooth, forms::kChecked);
  AttachOptionsWindow(*t);
  EXPECT_TRUE(t->optionValues == unattached);
}

TEST(OptionValues, FollowATextSetByCodeOrTypedByTheDesigner) {
  AttachedOptions a;
  a.t->options.txtTemplateName.SetText("/parts/gear.prtdot");
  EXPECT_EQ(a.t->optionValues.TemplateName, "/parts/gear.prtdot");
  a.t->options.txtTemplateName.UserTypes("/parts/pulley.prtdot");
  EXPECT_EQ(a.t->optionValues.TemplateName, "/parts/pulley.prtdot");
}

// Choosing an item by its index changes the list's text without a change
// of text being told; clearing the list empties it the same way.
TEST(OptionValues, FollowAListsChoiceItsTextAndItsItems) {
  AttachedOptions a;
  forms::Control& grade = a.t->options.cmbSpurClassGear;
  for (const char* item : {"Q8", "Q10"}) grade.AddItem(item);
  grade.SetListIndex(1);
  EXPECT_EQ(a.t->optionValues.SpurClassGear, "Q10");
  grade.Clear();
  EXPECT_EQ(a.t->optionValues.SpurClassGear, "");

  a.t->options.cmbPrecision.SetListIndex(2);
  EXPECT_EQ(a.t->optionValues.InvolutePrecision, 2);
  a.t->options.cmbPrecision.SetListIndex(-1);
  EXPECT_EQ(a.t->optionValues.InvolutePrecision, -1);
  a.t->options.cmbAllowModification.SetListIndex(1);
  EXPECT_EQ(a.t->optionValues.AllowModification, 1);
}

// The values the builders draw by, and those Create takes.
TEST(OptionValues, FollowTheDrawingOptionsAndWhatCreateTakes) {
  AttachedOptions a;
  OptionsWindowControls& o = a.t->options;
  const OptionValues& v = a.t->optionValues;
  o.chkRecalculation.SetValue(forms::kChecked);
  EXPECT_EQ(v.KeepPinValues, forms::kChecked);
  for (forms::Control* box : {&o.chkFixInvoluteSketch, &o.chkAuxiliarySketches, &o.chkDedendumDiameter,
                              &o.chkHideSketch})
    box->SetValue(forms::kUnchecked);
  o.chkFixInvoluteSketch.SetValue(forms::kChecked);
  o.chkDedendumDiameter.SetValue(forms::kChecked);
  EXPECT_EQ(v.FixInvoluteSketch, forms::kChecked);
  EXPECT_EQ(v.AuxiliaryDedendumCircle, forms::kChecked);
  EXPECT_EQ(v.AuxiliarySketches, forms::kUnchecked);
  EXPECT_EQ(v.HideAuxiliarySketch, forms::kUnchecked);

  o.chkKeyPos(1).SetValue(forms::kUnchecked);
  EXPECT_EQ(v.KeyOnToothSpace[1], forms::kUnchecked);
  EXPECT_EQ(v.KeyOnToothSpace[0], forms::kChecked);
  o.chkOverRide.SetValue(forms::kChecked);
  EXPECT_EQ(v.OverrideCurves, forms::kChecked);
  o.cmbSpline.SetListIndex(1);
  o.cmbBevelSplineArcs.SetListIndex(0);
  o.cmbSplineSplineArcs.SetListIndex(1);
  EXPECT_EQ(v.SpurCurves, 1);
  EXPECT_EQ(v.BevelCurves, 0);
  EXPECT_EQ(v.SplineCurves, 1);
}

}  // namespace
}  // namespace rovindel::testing
