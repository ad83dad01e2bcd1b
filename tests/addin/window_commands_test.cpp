// The main window's menu items that open the options, annotation, tip and
// about windows, as the add-in binds them.
#include "addin/window_commands.h"

#include <gtest/gtest.h>

#include "addin/available_builders.h"
#include "builders/services/keep_on_top.h"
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

}  // namespace
}  // namespace rovindel::testing
