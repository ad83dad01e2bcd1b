// The main window's menu items that open the options, annotation, tip and
// about windows, and the information buttons of the bevel and spline pages,
// as the add-in binds them.
#include "addin/window_commands.h"

#include <gtest/gtest.h>

#include "addin/available_builders.h"
#include "builders/services/keep_on_top.h"
#include "records/main_window_page.h"
#include "support/test_program.h"

namespace rovindel::testing {
namespace {

TEST(WindowCommands, OptionsOpensTheLoadedWindowBelowAMainWindowKeptOnTop) {
  TestProgram t;
  LoadMainWindowWithCommands(*t);
  ASSERT_TRUE(t->options.IsLoaded());
  // The options window's load step ran: a fresh store chooses manual modification.
  EXPECT_EQ(t->options.cmbAllowModification.Text(), "Manual only");
  cmdPin_Click(*t);
  t.modal().OnModal("frmOptions", [&t](forms::Form&) {
    EXPECT_FALSE(t->main.TopMost.Get());
    t->options.chkHideSketch.UserClicks();
    t->options.cmdOK.UserClicks();
  });
  t->main.Options.UserClicks();
  EXPECT_TRUE(t->main.TopMost.Get());
  EXPECT_TRUE(t->options.IsLoaded());
  EXPECT_FALSE(t->options.IsVisible());
  EXPECT_EQ(t->options.chkHideSketch.Value(), forms::kChecked);
}

TEST(WindowCommands, TheOtherMenuItemsOpenTheirWindows) {
  TestProgram t;
  LoadMainWindowWithCommands(*t);
  t.modal().OnModal("frmAnnotations", [&t](forms::Form&) { t->annotations.cmdCancel.UserClicks(); });
  t->main.mnuInsert.UserClicks();
  t.modal().OnModal("frmTip", [&t](forms::Form&) { t->tip.cmdOK.UserClicks(); });
  t->main.TipoftheDay.UserClicks();
  t.modal().OnModal("AbtTessivane", [&t](forms::Form&) { t->about.cmdOK.UserClicks(); });
  t->main.About.UserClicks();
  EXPECT_FALSE(t->annotations.IsLoaded());
  EXPECT_FALSE(t->tip.IsLoaded());
  EXPECT_FALSE(t->about.IsLoaded());
}

// Each button opens its own group: a binding crossed with its neighbour's
// opens the wrong one.
TEST(WindowCommands, TheBevelInformationButtonsOpenTheirGroups) {
  TestProgram t;
  LoadMainWindowWithCommands(*t);
  t->main.SSTab1.UserSelectsTab(kBevelPage);
  for (int16_t group = 1; group <= 20; ++group) {
    int16_t shown = 0;
    // The backlash button is enabled, so the backlash group is its window.
    if (group == 11) {
      t.modal().OnModal("frmBacklash", [&](forms::Form&) {
        shown = 11;
        t->backlash.cmdCancel.UserClicks();
      });
    } else {
      t.modal().OnModal("frmMoreBevelInformation", [&](forms::Form&) {
        shown = t->moreBevelInfo.intGroup;
        t->moreBevelInfo.cmdCancel.UserClicks();
      });
    }
    t->main.cmdBevel(group).UserClicks();
    EXPECT_EQ(shown, group);
  }
}

TEST(WindowCommands, TheSplineInformationButtonsOpenTheirGroups) {
  TestProgram t;
  LoadMainWindowWithCommands(*t);
  t->main.SSTab1.UserSelectsTab(kSplinePage);
  for (int16_t index = 0; index <= 16; ++index) {
    // The base diameter, circular pitch and form clearance have no group.
    const bool opens = index != 4 && index != 5 && index != 13;
    int16_t shown = -1;
    if (opens) {
      t.modal().OnModal("frmMoreInformation", [&](forms::Form&) {
        shown = t->moreInfo.intGroup;
        t->moreInfo.cmdCancel.UserClicks();
      });
    }
    t->main.cmdSpline(index).UserClicks();
    EXPECT_EQ(shown, opens ? index : -1) << index;
  }
}

// The mounting page makes no part: opened from the spur page, it reads no
// data sheet and draws no tooth profile for the spur design.
TEST(WindowCommands, TheMountingPageReadsNoDataSheetAndDrawsNoTooth) {
  TestProgram t;
  LoadMainWindowWithCommands(*t);
  t->main.SSTab1.UserSelectsTab(kMountingPage);
  ASSERT_EQ(t->design.active.kind, PartKind::kSpurHelical);
  t.messageBoxes().Expect("Reading a data sheet is not available on this page. It reads the data sheets of spur and "
                          "helical gears and of splines.",
                          forms::msgbox::Information, forms::msgbox::Ok);
  t->main.ReadExcelSplineFile.UserClicks();
  t.messageBoxes().VerifyAllShown();
  // Its menu item is greyed there; asked all the same, it does nothing.
  EXPECT_FALSE(t->main.mnuAddTooth.Enabled.Get());
  t->main.mnuAddTooth.FireClick();
  EXPECT_EQ(t.cad().ActiveDoc(), nullptr);
}

}  // namespace
}  // namespace rovindel::testing
