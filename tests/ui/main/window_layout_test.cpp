/*
 * Checks how the main window arranges itself: its height with and without the picture area, which
 * part drawing is visible, which controls take the Tab key, and the teeth-to-draw field. Most
 * tests set a page, a control or a record field, call the one layout function concerned and read
 * the controls' properties back. Picture tests tick the picture box first, since the drawings are
 * hidden without it. The record is often written directly, which is why the layout function is
 * then called by hand.
 */
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"
#include "ui/main/part_pictures.h"
#include "ui/main/tab_order.h"
#include "records/main_window_page.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class WindowLayoutTest : public MainWindowTest {
 protected:
  void SetUp() override { Open(); }
};

TEST_F(WindowLayoutTest, ThePictureAreaMakesTheWindowTallerByItsHeight) {
  MainWindowControls& w = window();
  // The heights are taken before the box is ticked. The local named window hides the fixture's
  // method of that name, so w has to be fetched first.
  const double window = w.Height, tab = w.SSTab1.Height, back = w.fraBack.Height;
  w.chkShowPicture.SetValue(forms::kChecked);
  EXPECT_EQ(w.Height - window, 4200);
  EXPECT_EQ(w.SSTab1.Height - tab, 4200);
  EXPECT_EQ(w.fraBack.Height - back, 4200);
  // Tab control, background frame and window keep their steps below the
  // "Number of Teeth" frame.
  EXPECT_EQ(w.fraBack.Height - w.SSTab1.Height, 600);
  // The frame stands 600 above the tab control's height and the window another 200. All three grow
  // by the same 4200, so these steps hold with or without pictures.
  EXPECT_EQ(w.Height - w.SSTab1.Height, 800);
  for (int k = 0; k <= 7; ++k) EXPECT_TRUE(w.fraShow(k).Visible.Get()) << k;

  w.chkShowPicture.SetValue(forms::kUnchecked);
  // Exactly the starting height: ticking and unticking must not add up over repeated use.
  EXPECT_EQ(w.Height, window);
  for (int k = 0; k <= 7; ++k) EXPECT_FALSE(w.fraShow(k).Visible.Get()) << k;
  EXPECT_FALSE(w.picTooth.Visible.Get());
}

TEST_F(WindowLayoutTest, EachPageShowsThePictureOfItsPart) {
  MainWindowControls& w = window();
  w.chkShowPicture.SetValue(forms::kChecked);
  // The V-belt page chooses by the pulley's name, drawing 10 for a Poly-V section and 7 otherwise.
  // The mounting page chooses by style: 3 gives drawing 11, while 1 and 4 give drawing 9.
  struct Case {
    int page;
    const char* pulley;
    int16_t mountingStyle;
    int shown, hidden;
  } cases[] = {
      {4, "A Pulley", 0, 7, 10},        {4, "J Poly-V Pulley", 0, 10, 7},
      {7, "", 3, 11, 9},                {7, "", 4, 9, 11},
      {7, "", 1, 9, 11},
  };
  for (const Case& c : cases) {
    w.SSTab1.SetTab(c.page);
    w.cmbVBeltPulleys.SetText(c.pulley);
    design().mounting.MountingStyle = c.mountingStyle;
    ShowPicture(program());
    EXPECT_TRUE(w.imgGear(c.shown).Visible.Get()) << "page " << c.page << " " << c.pulley << c.mountingStyle;
    // The rival drawing has to be hidden too, or the one from the previous case would stay on the
    // page.
    EXPECT_FALSE(w.imgGear(c.hidden).Visible.Get()) << "page " << c.page << " " << c.pulley << c.mountingStyle;
  }
}

TEST_F(WindowLayoutTest, TheSplineDrawingFollowsThePressureAngleAndTheFit) {
  MainWindowControls& w = window();
  SplineData& spline = program().design.spline;
  // Only the 30 degree style looks at the fit, taking drawing fit + 1. Styles 1 and 2 share
  // drawing 4, and the non-standard style uses drawing 2 for both fits tried.
  struct Case {
    int16_t style;  // 30, 37.5, 45 degrees, non-standard
    int fit;        // fillet root side, flat root side, flat root major diameter
    const char* drawing;
  } cases[] = {{0, 0, "imgListSpline(1)"}, {0, 1, "imgListSpline(2)"}, {0, 2, "imgListSpline(3)"},
               {1, 0, "imgListSpline(4)"}, {2, 2, "imgListSpline(4)"}, {3, 0, "imgListSpline(2)"},
               {3, 2, "imgListSpline(2)"}};
  w.chkShowPicture.SetValue(forms::kChecked);
  for (const Case& c : cases) {
    spline.SplinePressureAngleStyle = c.style;
    w.cmbFit.SetListIndex(c.fit);
    ChangeSplinePicture(program());
    EXPECT_EQ(w.imgGear(8).Picture.Get(), c.drawing) << c.style << " " << c.fit;
    EXPECT_TRUE(w.imgGear(8).Visible.Get());
  }
  // A fit or style outside the lists keeps the drawing; without pictures it hides.
  spline.SplinePressureAngleStyle = 7;
  ChangeSplinePicture(program());
  EXPECT_EQ(w.imgGear(8).Picture.Get(), "imgListSpline(2)");
  w.chkShowPicture.SetValue(forms::kUnchecked);
  // Made visible by hand, so that the hiding seen below is the work of ChangeSplinePicture and not
  // of the tick box.
  w.imgGear(8).Visible = true;
  ChangeSplinePicture(program());
  EXPECT_FALSE(w.imgGear(8).Visible.Get());
}

TEST_F(WindowLayoutTest, AnInternalGearShowsItsDrawingWithTheDepthsExchanged) {
  MainWindowControls& w = window();
  w.chkShowPicture.SetValue(forms::kChecked);
  // Plain words instead of numbers show which field each label was copied from.
  w.txtAddendum.SetText("addendum");
  w.txtDedendum.SetText("dedendum");
  design().spur.Internal = 1;
  UpdateGearPicture(program());
  EXPECT_TRUE(w.imgGear(2).Visible.Get());
  EXPECT_FALSE(w.imgGear(1).Visible.Get());
  EXPECT_EQ(w.dwgGearAddendum.Text(), "dedendum");
  EXPECT_EQ(w.dwgGearDedendum.Text(), "addendum");

  // With the pinion active the external drawing returns and the depths are no longer exchanged,
  // although Internal is still 1: the internal form belongs to the gear alone.
  design().active.blnGearActive = false;
  UpdateGearPicture(program());
  EXPECT_TRUE(w.imgGear(1).Visible.Get());
  EXPECT_EQ(w.dwgGearAddendum.Text(), "addendum");
}

TEST_F(WindowLayoutTest, OnlyThePageShownHasTabStops) {
  MainWindowControls& w = window();
  // Chosen before the tab stops are set, because of the two option buttons only the selected one
  // gets a stop.
  w.optWormCreate(1).SetValue(1);
  // Clears the stops on the whole window, which gives the page enabled next a known start.
  SetTabStops(program(), 0, false);
  for (forms::Control* c : w.Controls()) EXPECT_FALSE(c->TabStop.Get()) << c->FullName();

  SetTabStops(program(), 5, true);
  EXPECT_TRUE(w.txtWorm(0).TabStop.Get());
  EXPECT_TRUE(w.cmbHand.TabStop.Get());
  EXPECT_TRUE(w.optWormCreate(1).TabStop.Get());
  EXPECT_FALSE(w.optWormCreate(0).TabStop.Get());
  // This field shows the computed centre distance, so the Tab key passes over it even on its own
  // page.
  EXPECT_FALSE(w.txtWorm(7).TabStop.Get());
  EXPECT_FALSE(w.cmbGearDP.TabStop.Get());
}

// A ticked pattern box offers the full tooth count and leaves the field open for editing; an
// unticked one forces a single tooth and locks the field.
TEST_F(WindowLayoutTest, TeethToDrawFollowThePatternBox) {
  MainWindowControls& w = window();
  w.chkCreateCircularPattern(0).SetValue(forms::kChecked);
  MaxGearTeeth(program(), kSpurPage, 28);
  EXPECT_EQ(w.txtTeethToDraw(0).Text(), "28");
  EXPECT_FALSE(w.txtTeethToDraw(0).Locked.Get());

  w.chkCreateCircularPattern(0).SetValue(forms::kUnchecked);
  MaxGearTeeth(program(), kSpurPage, 28);
  EXPECT_EQ(w.txtTeethToDraw(0).Text(), "1");
  EXPECT_TRUE(w.txtTeethToDraw(0).Locked.Get());

  // The mounting page has no such box, and the spur page's box is not its.
  w.SSTab1.SetTab(kMountingPage);
  // The field holds "1" from the step above, and the 28 passed here must not reach it.
  MaxGearTeeth(program(), kMountingPage, 28);
  EXPECT_EQ(w.txtTeethToDraw(0).Text(), "1");
}

}  // namespace
}  // namespace rovindel
