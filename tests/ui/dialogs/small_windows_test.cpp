// The about box, the tip window and the splash window.
#include "ui/dialogs/small_windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "builders/services/keep_on_top.h"
#include "persistence/write_custom_info.h"
#include "support/temp_dir.h"
#include "ui/dialogs/dialogs_fixture.h"

namespace rovindel::testing {
namespace {

TEST(SmallWindows, TheVersionLinesCarryTheThreeParts) {
  EXPECT_EQ(AboutVersionLine({2, 5, 17}), "Build: 2.5.17");
  EXPECT_EQ(SplashVersionLine({2, 5, 17}), "Version 2.5.17");
}

// The fixture object is built anew for each test, so tip files written to the folder by one test
// are not there for the next. The setting is read back from the settings store rather than from
// the check box, so a test sees what was stored, not what is shown.
class TipWindowTest : public DialogsTest {
 protected:
  std::string TipSetting() {
    return program().settings.GetText(Hive::CurrentUser, kTipSettingsKey, "Show Tips at Startup");
  }
  TempDir folder_;
};

// The start is random, so the test accepts any of the three tips as the first and then counts
// steps instead of naming texts. With three tips, three steps come back to the start: from "two"
// they go to "three", "one" and "two" again.
TEST_F(TipWindowTest, TheTipsFollowTheFileFromARandomStartAndWrapAround) {
  std::ofstream(folder_.path() / kTipsFile) << "one\ntwo\nthree\n";
  ASSERT_TRUE(LoadTips(program(), folder_.path() / kTipsFile));
  TipWindowControls& t = program().tip;
  const std::string first = t.lblTipText.Caption();
  EXPECT_TRUE(first == "one" || first == "two" || first == "three") << first;
  for (int i = 0; i < 3; ++i) cmdNextTip_Click(program());
  EXPECT_EQ(t.lblTipText.Caption(), first);
}

TEST_F(TipWindowTest, ABlankLastLineIsATipAndAMissingFileSaysSo) {
  // The first line break ends "only" and the second ends an empty line, which counts as a tip of
  // its own, giving two.
  std::ofstream(folder_.path() / kTipsFile) << "only\n\n";
  ASSERT_TRUE(LoadTips(program(), folder_.path() / kTipsFile));
  EXPECT_EQ(program().tip.tips.size(), 2u);
  EXPECT_EQ(program().tip.tips[1], "");
  EXPECT_FALSE(LoadTips(program(), folder_.path() / "none.txt"));
  EXPECT_FALSE(LoadTips(program(), ""));
}

TEST_F(TipWindowTest, ShowTipsAtStartupIsStoredAndTickedAgainAtEveryOpening) {
  Open();
  // The handler has to be set before the click that opens the window, because the opening call
  // returns only after the window is closed, here through its OK button.
  services().modal().OnModal("frmTip", [this](forms::Form&) {
    TipWindowControls& t = program().tip;
    EXPECT_EQ(t.chkLoadTipsAtStartup.Value(), forms::kChecked);
    EXPECT_EQ(t.lblTipText.Caption(), "That the TIPOFDAY.TXT file was not found?");
    // The box starts ticked, so this click clears it. The "0" is stored by the click itself,
    // before OK.
    t.chkLoadTipsAtStartup.UserClicks();
    EXPECT_EQ(TipSetting(), "0");
    t.cmdOK.UserClicks();
  });
  TipoftheDay_Click(program());
  EXPECT_EQ(TipSetting(), "0");
  services().modal().OnModal("frmTip", [this](forms::Form&) {
    // The "0" outlived the first closing, and the second opening has already written "1" over it
    // by the time the handler runs.
    EXPECT_EQ(TipSetting(), "1");
    program().tip.cmdOK.UserClicks();
  });
  TipoftheDay_Click(program());
  EXPECT_FALSE(program().tip.IsLoaded());
}

// The one version of the program, as a design saved by it carries it.
std::string SavedBuild(Program& program) {
  // Cuts the value out of the saved text: from "Rovindel Build","2.5.17" it takes what lies
  // between the end of the searched text and the next quote, 2.5.17. When the name is not found,
  // the whole text comes back in the result, so the failed comparison shows what was saved.
  const std::string text = DesignFileText(program);
  const std::string name = "\"Rovindel Build\",\"";
  const size_t at = text.find(name);
  if (at == std::string::npos) return "no build in " + text;
  const size_t from = at + name.size();
  return text.substr(from, text.find('"', from) - from);
}

TEST_F(DialogsTest, AboutShowsTheBuildAndLeavesAWindowKeptOnTopOnTop) {
  Open();
  cmdPin_Click(program());
  ASSERT_TRUE(window().TopMost.Get());
  const std::string build = SavedBuild(program());
  services().modal().OnModal("AbtTessivane", [this, &build](forms::Form&) {
    // The main window gives up its place on top only while the about box is open, and has it back
    // once the box closes.
    EXPECT_FALSE(window().TopMost.Get());
    EXPECT_EQ(program().about.lblVersion.Caption(), "Build: " + build);
    program().about.cmdOK.UserClicks();
  });
  About_Click(program());
  EXPECT_TRUE(window().TopMost.Get());
  EXPECT_TRUE(window().mnuKeepOnTop.Checked.Get());
  EXPECT_FALSE(program().about.IsLoaded());
}

TEST_F(DialogsTest, TheSplashWindowShowsTheVersionAndTheMainWindowsLoadUnloadsIt) {
  AttachSplashWindow(program());
  program().splash.Load();
  EXPECT_EQ(program().splash.lblVersion.Caption(), "Version " + SavedBuild(program()));
  EXPECT_EQ(program().splash.lblForSolid.Caption(), "For the Rovindel CAD session");
  EXPECT_TRUE(program().splash.Animation1.Visible.Get());
  Open();
  EXPECT_FALSE(program().splash.IsLoaded());
}

TEST_F(DialogsTest, AKeyOrAClickOnTheFrameClosesTheSplashWindow) {
  SplashWindowControls& s = program().splash;
  AttachSplashWindow(program());
  s.Load();
  s.UserPressesKey('a');
  EXPECT_FALSE(s.IsLoaded());

  // The key press has unloaded the window, so it is attached and loaded afresh before the click is
  // tried.
  AttachSplashWindow(program());
  s.Load();
  s.Frame1.UserClicks();
  EXPECT_FALSE(s.IsLoaded());
}

}  // namespace
}  // namespace rovindel::testing
