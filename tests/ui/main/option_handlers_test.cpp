/*
 * Drives the main window's lists and check boxes as a designer would, then checks what each choice
 * leaves in the design record and in the controls that depend on it. SetUp opens a fresh window
 * for each test. The tests act through the User calls or Choose and read the result back from the
 * controls and from the design. Steps within a test build on one another, so a later expectation
 * often depends on the state an earlier click left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"
#include "ui/main/page_option_handlers.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class OptionHandlersTest : public MainWindowTest {
 protected:
  void SetUp() override { Open(); }
  MainWindowState& state() { return MainState(program()); }
};

TEST_F(OptionHandlersTest, ListsTakeNoTypingAndLockAgainAfterAChoice) {
  MainWindowControls& w = window();
  // Each list starts locked, so typing and choosing before it is opened must leave both its text
  // and its index as they were.
  for (forms::Control* list : {&w.cmbSeries, &w.cmbFlange, &w.cmbHand, &w.cmbKeySeat, &w.cmbVBeltPulleys,
                               &w.cmbGearType, &w.cmbBevelVisibles, &w.cmbFit, &w.cmbDiametralModule}) {
    const std::string before = list->Text();
    const int chosen = list->ListIndex();
    list->UserTypes("typed");
    list->UserChooses(list->ListCount() - 1);
    EXPECT_EQ(list->Text(), before) << list->FullName();
    EXPECT_EQ(list->ListIndex(), chosen) << list->FullName();

    // Opening the list lifts the lock for one choice. The last item is taken by index, so a list
    // of five is asked for item 4, and the choice locks the list again.
    list->UserOpensList();
    EXPECT_FALSE(list->Locked.Get()) << list->FullName();
    list->UserChooses(list->ListCount() - 1);
    EXPECT_EQ(list->ListIndex(), list->ListCount() - 1) << list->FullName();
    EXPECT_TRUE(list->Locked.Get()) << list->FullName();
  }
}

TEST_F(OptionHandlersTest, ChainSeriesFollowsTheListAndUnlocksWhenLeft) {
  Choose(window().cmbSeries, "Heavy series");
  EXPECT_EQ(program().design.chain.ChainSeries, 1);
  // The list has to take the focus first, or moving to the teeth box would not count as leaving
  // it.
  window().cmbSeries.UserMovesFocusHere();
  window().txtSprocketNumberofTeeth.UserMovesFocusHere();
  EXPECT_FALSE(window().cmbSeries.Locked.Get());
}

TEST_F(OptionHandlersTest, SpecialChainGeometryIsTypedByTheDesigner) {
  MainWindowControls& w = window();
  w.cmbChainNumber.AddItem("Special geometry (ASA)");
  w.cmbChainNumber.AddItem("40 ANSI");
  // Disabled by hand so that the two choices can be told apart: special geometry must leave the
  // series list disabled, and only the numbered chain enables it.
  w.cmbSeries.Enabled = false;

  Choose(w.cmbChainNumber, "Special geometry (ASA)");
  for (int i : {0, 2, 3}) {
    EXPECT_FALSE(w.txtSprocket(i).Locked.Get()) << i;
    EXPECT_TRUE(w.txtSprocket(i).TabStop.Get()) << i;
  }
  EXPECT_FALSE(w.cmbSeries.Enabled.Get());

  // Going back to a numbered chain must undo the special geometry: the same three boxes lock again
  // and take the read-only colour.
  Choose(w.cmbChainNumber, "40 ANSI");
  for (int i : {0, 2, 3}) {
    EXPECT_TRUE(w.txtSprocket(i).Locked.Get()) << i;
    EXPECT_EQ(w.txtSprocket(i).BackColor.Get(), forms::kColorReadOnly) << i;
  }
  EXPECT_TRUE(w.cmbSeries.Enabled.Get());
}

TEST_F(OptionHandlersTest, MultipleStrandsAreRefusedForChain41) {
  MainWindowControls& w = window();
  w.cmbChainNumber.SetText("41 ANSI");
  // The message is announced before the click that raises it, together with the answer it gets.
  services().messageBoxes().Expect("Multi-Strand chain not available for #41 chain.", forms::msgbox::OkOnly,
                                   forms::msgbox::Ok);
  w.chkMultiStrand.UserClicks();
  // The refusal takes the tick back, and the design, the strand box and its enabled state all stay
  // at a single strand.
  EXPECT_EQ(w.chkMultiStrand.Value(), forms::kUnchecked);
  EXPECT_EQ(program().design.chain.NumberOfStrands, 1);
  EXPECT_EQ(program().design.chain.StrandWidthClass, 1);
  EXPECT_EQ(w.txtMultiStrand.Text(), "1");
  EXPECT_FALSE(w.txtMultiStrand.Enabled.Get());

  // The same click on another chain goes through, which shows that the refusal hangs on the chain
  // number and not on the box.
  w.cmbChainNumber.SetText("60 ANSI");
  w.chkMultiStrand.UserClicks();
  EXPECT_EQ(w.chkMultiStrand.Value(), forms::kChecked);
  EXPECT_TRUE(w.txtMultiStrand.Enabled.Get());
  EXPECT_TRUE(w.udMultiStrand.Enabled.Get());
}

TEST_F(OptionHandlersTest, ClearingMultipleGroovesLeavesOneGroove) {
  MainWindowControls& w = window();
  // Four grooves are put in the design first, so the "4" shown after the tick can only come from
  // there. Clearing the box then drops 4 to 1 in both the design and the text.
  program().design.vBelt.NumberOfGrooves = 4;
  w.chkMultiGroove.UserClicks();
  EXPECT_TRUE(w.txtMultiGroove.Enabled.Get());
  EXPECT_EQ(w.txtMultiGroove.Text(), "4");
  w.chkMultiGroove.UserClicks();
  EXPECT_EQ(program().design.vBelt.NumberOfGrooves, 1);
  EXPECT_EQ(w.txtMultiGroove.Text(), "1");
  EXPECT_FALSE(w.txtMultiGroove.Enabled.Get());
  EXPECT_FALSE(w.sbMultiGroove.Enabled.Get());
}

TEST_F(OptionHandlersTest, DeepGroovesOfferSectionsAToEAndClearingBringsBackAllTwelve) {
  MainWindowControls& w = window();
  const std::vector<std::string> allTypes = w.cmbVBeltPulleys.Items();
  ASSERT_EQ(allTypes.size(), 12u);

  // 5V is not among the deep groove sections, so ticking the box has to move the choice to the
  // first one left, A.
  Choose(w.cmbVBeltPulleys, "5V Pulley");
  w.chkDeepGroove.UserClicks();
  EXPECT_EQ(w.cmbVBeltPulleys.Text(), "A Pulley");
  EXPECT_EQ(w.cmbVBeltPulleys.Items(),
            (std::vector<std::string>{"A Pulley", "B Pulley", "C Pulley", "D Pulley", "E Pulley"}));

  // C is in both the short list and the full one, so it must survive the box being cleared and
  // ticked again while the items around it change.
  Choose(w.cmbVBeltPulleys, "C Pulley");
  w.chkDeepGroove.UserClicks();
  EXPECT_EQ(w.cmbVBeltPulleys.Text(), "C Pulley");
  // The Poly-V sections are offered again at once, not only after the
  // window is loaded anew.
  EXPECT_EQ(w.cmbVBeltPulleys.Items(), allTypes);

  w.chkDeepGroove.UserClicks();
  EXPECT_EQ(w.cmbVBeltPulleys.Text(), "C Pulley");
}

TEST_F(OptionHandlersTest, FlangeChoiceIsTheFlangeType) {
  // Two different choices are checked in turn, so a value already in the design cannot satisfy
  // both.
  Choose(window().cmbFlange, "No flange");
  EXPECT_EQ(design().gearBelt.FlangeType, 0);
  Choose(window().cmbFlange, "Draw flange");
  EXPECT_EQ(design().gearBelt.FlangeType, 1);
}

TEST_F(OptionHandlersTest, SetScrewIsStoredForThePageTheMountingPageEdits) {
  struct Case {
    int16_t page;
    bool gearActive;
    // Pointer to the member of MountingSlots that the case should write, so one loop can read any
    // slot through the same expression.
    MountingSlot MountingSlots::*slot;
  } cases[] = {
      {0, true, &MountingSlots::SpurGear},   {0, false, &MountingSlots::SpurPinion},
      {1, true, &MountingSlots::BevelGear},  {1, false, &MountingSlots::BevelPinion},
      {2, true, &MountingSlots::Sprocket},   {3, true, &MountingSlots::GearBelt},
      {4, true, &MountingSlots::BeltPulley}, {5, true, &MountingSlots::WormGear},
  };
  MainWindowControls& w = window();
  for (const Case& c : cases) {
    // Cleared for each case, so a 1 found afterwards was written by this case's mouse release.
    design().mountingSlots = MountingSlots{};
    design().mountingPage.PreviousTab = c.page;
    // The spur page goes by one flag and the bevel page by the other. Both get the same value, so
    // a case needs a single field to pick gear or pinion.
    design().active.blnGearActive = c.gearActive;
    design().active.blnBevelGearActive = c.gearActive;
    w.chkSetScrew.SetValue(forms::kChecked);
    w.chkSetScrew.UserMouseUp(forms::kLeftButton, 0, 0, 0);
    EXPECT_EQ((design().mountingSlots.*c.slot).setScrew, 1) << "page " << c.page << " gear " << c.gearActive;
    w.chkSetScrew.SetValue(forms::kUnchecked);
  }

  // Opened from the spline page, the set screw is stored nowhere.
  design().mountingSlots = MountingSlots{};
  design().mountingPage.PreviousTab = 6;
  w.chkSetScrew.SetValue(forms::kChecked);
  w.chkSetScrew.UserMouseUp(forms::kLeftButton, 0, 0, 0);
  for (const Case& c : cases) EXPECT_EQ((design().mountingSlots.*c.slot).setScrew, 0);
}

TEST_F(OptionHandlersTest, ClassOfFitSetsTheClassAndWhatTheDesignerMayEdit) {
  MainWindowControls& w = window();
  for (const char* item : {"Class 4", "Class 5", "Class 6", "Class 7", "No Class"}) w.cmbClassFit.AddItem(item);
  struct Case {
    const char* item;
    int16_t cls;
  } cases[] = {{"Class 4", 4}, {"Class 7", 7}, {"No Class", 0}, {"Class 5", 5}};
  // "No Class" stands between fixed classes on purpose: the buttons must turn editable for it and
  // go back to fixed for "Class 5" after it.
  for (const Case& c : cases) {
    Choose(w.cmbClassFit, c.item);
    EXPECT_EQ(program().design.spline.intSplineClass, c.cls) << c.item;
    const bool free = c.cls == 0;
    // The fit types reloaded last take the pressure angle back for a
    // standard angle, whatever the class.
    EXPECT_TRUE(w.txtNonStandardPA.Locked.Get()) << c.item;
    // Buttons 3 to 16 follow the class, except 14, which must not look editable under any of these
    // classes and is checked on its own below.
    for (int i = 3; i <= 16; ++i) {
      if (i == 14) continue;
      EXPECT_EQ(w.cmdSpline(i).BackColor.Get(), free ? kInfoButtonEditable : kInfoButtonFixed) << c.item << " " << i;
    }
    EXPECT_NE(w.cmdSpline(14).BackColor.Get(), kInfoButtonEditable) << c.item;
    // The number of teeth and the pitch stay open to the designer for each class tried, fixed or
    // not.
    EXPECT_FALSE(w.txtSplineNumberofTeeth.Locked.Get());
    EXPECT_TRUE(w.cmbSplineDP.Enabled.Get());
  }
}

}  // namespace
}  // namespace rovindel
