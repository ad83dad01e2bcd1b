#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

class LifecycleTest : public MainWindowTest {};

TEST_F(LifecycleTest, ActivationLocksTheThreeListsAgain) {
  Open();
  MainWindowControls& w = window();
  for (forms::Control* list : {&w.cmbToothProportions, &w.cmbBevelDiametralPitch, &w.cmbTaperBushing})
    list->Locked = false;
  w.Activate();
  for (forms::Control* list : {&w.cmbToothProportions, &w.cmbBevelDiametralPitch, &w.cmbTaperBushing})
    EXPECT_TRUE(list->Locked.Get()) << list->FullName();
}

TEST_F(LifecycleTest, ClosingKeepsThePictureChoiceForTheNextOpening) {
  struct Case {
    int box;
    const char* stored;
  } cases[] = {{forms::kChecked, "True"}, {forms::kUnchecked, "False"}, {forms::kGrayed, "True"}};
  for (const Case& c : cases) {
    Open();
    window().chkShowPicture.SetValue(c.box);
    window().Unload();
    EXPECT_EQ(Stored("Show Picture"), c.stored) << "box " << c.box;
  }
  Store("Show Picture", "True");
  Open();
  EXPECT_EQ(window().chkShowPicture.Value(), forms::kChecked);
  EXPECT_TRUE(window().fraShow(3).Visible.Get());
}

TEST_F(LifecycleTest, ClosingLetsGoOfTheHostAndUnloadsTheOtherWindows) {
  Open();
  program().session.SWApp = &services().cad();
  program().options.Show(forms::ShowMode::Modeless);
  window().Unload();
  EXPECT_FALSE(window().IsLoaded());
  EXPECT_EQ(program().session.SWApp, nullptr);
  EXPECT_EQ(program().session.SWDoc, nullptr);
  EXPECT_FALSE(program().options.IsLoaded());
}

// While a preview plays, the window takes its pending events after every
// step; closing the window then ends the play after that step.
TEST_F(LifecycleTest, ClosingDuringAPreviewPlayStopsIt) {
  struct Case {
    int page;
    int playButton;
  } cases[] = {{0, 2}, {1, 6}};
  for (const Case& c : cases) {
    Open();
    window().SSTab1.SetTab(c.page);
    const int before = services().modal().DoEventsCalls();
    services().modal().OnDoEvents([&] {
      if (services().modal().DoEventsCalls() - before == 3) window().Unload();
    });
    window().cmdPIC(c.playButton).UserMouseDown(forms::kLeftButton, 0, 0, 0);
    services().modal().OnDoEvents(nullptr);
    EXPECT_EQ(services().modal().DoEventsCalls() - before, 3) << "page " << c.page;
    EXPECT_FALSE(window().IsLoaded());
  }
}

TEST_F(LifecycleTest, PauseWhilePlayingStopsThePlayAndClearsTheStopFlag) {
  Open();
  int steps = 0;
  services().modal().OnDoEvents([&] {
    if (++steps == 5) window().cmdPIC(3).UserMouseDown(forms::kLeftButton, 0, 0, 0);
  });
  window().cmdPIC(2).UserMouseDown(forms::kLeftButton, 0, 0, 0);
  EXPECT_EQ(steps, 5);
  EXPECT_FALSE(MainState(program()).SpurStopFlag);
  EXPECT_TRUE(window().cmdPIC(2).Enabled.Get());
}

TEST_F(LifecycleTest, APlayEndedByAnErrorLeavesItsPlayButtonUsable) {
  for (int page : {0, 1}) {
    Open();
    window().SSTab1.SetTab(page);
    const int playButton = page == 0 ? 2 : 6;
    int steps = 0;
    services().modal().OnDoEvents([&] {
      if (++steps == 2) throw RuntimeError(6, "Overflow");
    });
    EXPECT_THROW(window().cmdPIC(playButton).UserMouseDown(forms::kLeftButton, 0, 0, 0), RuntimeError);
    services().modal().OnDoEvents(nullptr);
    EXPECT_TRUE(window().cmdPIC(playButton).Enabled.Get()) << "page " << page;
  }
}

}  // namespace
}  // namespace rovindel
