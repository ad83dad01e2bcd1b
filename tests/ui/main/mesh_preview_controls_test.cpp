#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview_controls.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;

constexpr int32_t kPitchColor = forms::RGB(255, 0, 0);
constexpr int kShift = 1;

// The spur page with its mesh preview, line of action and readout shown.
class MeshPreviewControlsTest : public MainWindowTest {
 protected:
  void ShowPreview() {
    window().chkShowPicture.SetValue(forms::kChecked);
    window().chkShowMesh.SetValue(forms::kChecked);
    window().chkReadout(0).SetValue(forms::kChecked);
  }
  MainWindowState& state() { return MainState(program()); }
  forms::Control& readout() { return window().txtReadout; }
  double W() { return window().picTooth.Width.Get(); }
  double H() { return window().picTooth.Height.Get(); }
  // The two numbers of the readout's "x=...   y=...".
  std::pair<double, double> Read() {
    double x = 0, y = 0;
    EXPECT_EQ(std::sscanf(readout().Text().c_str(), "x=%lf   y=%lf", &x, &y), 2) << readout().Text();
    return {x, y};
  }
  // Where the drawn pitch circles touch, in picture units.
  std::pair<double, double> DrawnPitchPoint() {
    std::vector<forms::CircleOp> pitch;
    for (const forms::DrawOp& op : window().picTooth.DisplayList())
      if (const auto* c = std::get_if<forms::CircleOp>(&op); c && c->pen.color == kPitchColor) pitch.push_back(*c);
    EXPECT_EQ(pitch.size(), 2u);
    const forms::CircleOp& gear = pitch[0];
    const forms::CircleOp& pinion = pitch[1];
    const double toward = gear.rx / (gear.rx + pinion.rx);
    return {gear.cx + (pinion.cx - gear.cx) * toward, gear.cy + (pinion.cy - gear.cy) * toward};
  }
  // Plays the spur preview; `between` runs at each pending-events call with
  // its count, and the number of steps drawn is returned.
  int Play(int playButton, const std::function<void(int)>& between) {
    int steps = 0;
    services().modal().OnDoEvents([&] { between(++steps); });
    window().cmdPIC(playButton).UserMouseDown(forms::kLeftButton, 0, 0, 0);
    services().modal().OnDoEvents(nullptr);
    return steps;
  }
};

TEST_F(MeshPreviewControlsTest, ReadoutReadsZeroAtTheDrawnPitchPointAndScalesThePointer) {
  struct Case {
    bool inches;
    const char* zero;
  } cases[] = {{false, "x=0.00   y=0.00"}, {true, "x=0.0000   y=0.0000"}};
  for (const Case& c : cases) {
    window().Unload();
    Store("RV Units", c.inches ? " 3" : " 0");
    Open();
    ShowPreview();
    const auto [px, py] = DrawnPitchPoint();
    window().picTooth.UserMouseMove(0, 0, px, py);
    ASSERT_TRUE(readout().Visible.Get()) << c.zero;
    const auto [x0, y0] = Read();
    const double scale = state().PreviewScale;
    EXPECT_NEAR(x0, 0, 2 * scale) << c.zero;
    EXPECT_NEAR(y0, 0, 2 * scale) << c.zero;
    EXPECT_NEAR(readout().Left.Get(), px + 200, 1e-3);
    EXPECT_NEAR(readout().Top.Get(), py, 1e-3);
    // Right of the pitch point and below it: x grows, y falls.
    window().picTooth.UserMouseMove(0, 0, W() / 2 + 1000, H() / 2 + 250 + 600);
    const auto [x, y] = Read();
    const double tolerance = c.inches ? 0.51e-4 : 0.51e-2;  // half the last digit shown
    EXPECT_NEAR(x, 1000 * scale, tolerance) << c.zero;
    EXPECT_NEAR(y, -600 * scale, tolerance) << c.zero;
    window().picTooth.UserMouseMove(0, 0, W() / 2, H() / 2 + 250);
    EXPECT_EQ(readout().Text(), c.zero);
  }
}

TEST_F(MeshPreviewControlsTest, ReadoutHidesOutsideItsAreaUntickedOverAButtonAndWithoutFocus) {
  Open();
  ShowPreview();
  const double cx = W() / 2, cy = H() / 2;
  struct Case {
    const char* name;
    double x, y;
  } outside[] = {{"left edge", 250, cy},      {"top edge", cx, 250},
                 {"right margin", W() - 700, cy}, {"bottom margin", cx, H() - 400}};
  for (const Case& c : outside) {
    window().picTooth.UserMouseMove(0, 0, cx, cy);
    ASSERT_TRUE(readout().Visible.Get());
    window().picTooth.UserMouseMove(0, 0, c.x, c.y);
    EXPECT_FALSE(readout().Visible.Get()) << c.name;
  }
  window().picTooth.UserMouseMove(0, 0, cx, cy);
  window().cmdPIC(1).UserMouseMove(0, 0, 10, 10);
  EXPECT_FALSE(readout().Visible.Get()) << "over a button";

  window().picTooth.UserMovesFocusHere();
  EXPECT_TRUE(readout().Visible.Get()) << "focus";
  window().txtGearNumberofTeeth.UserMovesFocusHere();
  EXPECT_FALSE(readout().Visible.Get()) << "focus lost";

  window().chkReadout(0).UserClicks();
  ASSERT_EQ(window().chkReadout(0).Value(), forms::kUnchecked);
  window().picTooth.UserMouseMove(0, 0, cx, cy);
  EXPECT_FALSE(readout().Visible.Get()) << "unticked";
}

TEST_F(MeshPreviewControlsTest, ReadoutBoxesSetTheirHintHideTheirReadoutAndLeadTheBevelVisibles) {
  Open();
  struct Case {
    int index;
    forms::Control* box;
  } cases[] = {{0, &window().txtReadout}, {1, &window().txtBevelReadout}};
  for (const Case& c : cases) {
    forms::Control& tick = window().chkReadout(c.index);
    tick.SetValue(forms::kChecked);
    c.box->Visible = true;
    tick.SetValue(forms::kUnchecked);
    EXPECT_EQ(tick.ToolTipText.Get(), "  Double click on screen to rest gear mesh.   ") << c.index;
    EXPECT_FALSE(c.box->Visible.Get()) << c.index;
    EXPECT_EQ(window().chkVisibles(8).Value(), window().chkReadout(1).Value()) << c.index;
    tick.SetValue(forms::kChecked);
    EXPECT_EQ(tick.ToolTipText.Get(), "") << c.index;
    EXPECT_EQ(window().chkVisibles(8).Value(), window().chkReadout(1).Value()) << c.index;
  }
}

TEST_F(MeshPreviewControlsTest, LeavingThePageDuringAPlayEndsItAndAnIdleSwitchLeavesTheNextPlayWhole) {
  Open();
  ShowPreview();
  window().SSTab1.SetTab(0);
  const int steps = Play(2, [&](int step) {
    if (step == 4) window().SSTab1.UserSelectsTab(1);
  });
  EXPECT_EQ(steps, 4);
  EXPECT_FALSE(state().SpurStopFlag);
  EXPECT_FALSE(state().SpurPlaying);
  EXPECT_TRUE(window().cmdPIC(2).Enabled.Get());

  // The bevel page's play, left for the spur page.
  EXPECT_EQ(Play(6, [&](int step) {
              if (step == 3) window().SSTab1.UserSelectsTab(0);
            }),
            3);

  // Switching while nothing plays sets no flag: a later play runs on until
  // paused.
  window().SSTab1.UserSelectsTab(1);
  window().SSTab1.UserSelectsTab(0);
  EXPECT_EQ(Play(2, [&](int step) {
              if (step == 7) window().cmdPIC(3).UserMouseDown(forms::kLeftButton, 0, 0, 0);
            }),
            7);
}

TEST_F(MeshPreviewControlsTest, APlayEndsByItselfAfter5001Steps) {
  Open();
  ShowPreview();
  EXPECT_EQ(Play(2, [](int) {}), 5001);
  EXPECT_EQ(state().StepCount, 5001 % 60);  // "Medium": a pitch in 60 steps
}

TEST_F(MeshPreviewControlsTest, AModifierKeyTurnsTheGearOnTheStepButtonsOnlyAndRedrawsAtTheStart) {
  Open();
  ShowPreview();
  SpurDesign& s = design().spur;
  window().cmdPIC(1).UserMouseDown(forms::kLeftButton, 0, 0, 0);
  ASSERT_EQ(state().StepCount, 1);
  struct Case {
    int button;
    double turn;  // times 0.01 / gear teeth
  } cases[] = {{1, 1}, {1, 1}, {0, -1}, {2, 0}, {3, 0}};
  double expected = s.MeshRotation;
  for (const Case& c : cases) {
    window().cmdPIC(1).UserMouseDown(forms::kLeftButton, 0, 0, 0);
    window().cmdPIC(c.button).UserMouseDown(forms::kLeftButton, kShift, 0, 0);
    expected += c.turn * 0.01 / s.NumberOfTeeth[2];
    EXPECT_NEAR(s.MeshRotation, expected, 1e-7) << "button " << c.button;
    EXPECT_EQ(state().StepCount, 0) << "button " << c.button;
    EXPECT_FALSE(state().SpurStopFlag) << "button " << c.button;
  }
}

TEST_F(MeshPreviewControlsTest, TheSpeedListDoesNotRedraw) {
  Open();
  ShowPreview();
  window().cmdPIC(1).UserMouseDown(forms::kLeftButton, 0, 0, 0);
  window().picTooth.Cls();
  window().cmbScale(1).SetListIndex(2);
  EXPECT_TRUE(window().picTooth.DisplayList().empty());
  window().cmdPIC(1).UserMouseDown(forms::kLeftButton, 0, 0, 0);
  EXPECT_EQ(state().StepCount, 2);  // the next step already at "Fast"
}

}  // namespace
}  // namespace rovindel
