#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/bevel_section.h"
#include "main_window_fixture.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/main_window_state.h"

namespace rovindel {
namespace {

using forms::CircleOp;
using forms::LineOp;
using testing::MainWindowTest;

constexpr double kDegree = std::numbers::pi / 180;
constexpr int32_t kRed = forms::RGB(255, 0, 0);
constexpr int32_t kMagenta = forms::RGB(128, 0, 128);
constexpr int32_t kBlack = 0;

enum Box { kShowGear = 0, kGearPitch = 1, kGearRoot = 3, kShowPinion = 4, kPinionPitch = 5, kShowReadout = 8 };

// The bevel page in its outline view, in inches, a 20/40 pair on shafts at a
// right angle.
class BevelPreviewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().SSTab1.SetTab(1);
    window().chkShowPicture.SetValue(forms::kChecked);
    testing::Enter(window().txtBevelNumberofTeeth, "40");
    testing::Enter(window().txtBevelPinionNumberofTeeth, "20");
  }
  BevelDesign& bevel() { return design().bevel; }
  forms::PictureBox& pic() { return window().picBevel; }
  double Scale() { return MainState(program()).PreviewScale; }
  void Draw(int16_t group) { UpdateBevelPicture(program(), group); }

  std::vector<LineOp> Lines(int32_t color, int width) {
    std::vector<LineOp> lines;
    for (const forms::DrawOp& op : pic().DisplayList())
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.color == color && l->pen.width == width)
        lines.push_back(*l);
    return lines;
  }
  std::vector<CircleOp> Circles(double radius) {
    std::vector<CircleOp> circles;
    for (const forms::DrawOp& op : pic().DisplayList())
      if (const auto* c = std::get_if<CircleOp>(&op); c && c->rx == radius) circles.push_back(*c);
    return circles;
  }
  // Distance from the picture's centre, the pitch apex, in length units.
  double FromApex(double x, double y) {
    return std::hypot(x - pic().Width.Get() / 2, y - pic().Height.Get() / 2) * Scale();
  }
};

// Of the face-width group, the red outline segments in drawing order: the
// pinion's two faces from the heel crown, then the gear's back cone and toe
// line on the right and on the left.
TEST_F(BevelPreviewTest, TheSectionLiesOnItsConesWhateverTheShaftAngle) {
  for (double shaftAngle : {90.0, 100.0}) {
    bevel().BevelPitchAngle[0] = shaftAngle;
    // The tooth count's commit works the set out at the new shaft angle.
    txtBevelPinionNumberofTeeth_LostFocus(program());
    Draw(13);
    const BevelDesign& b = bevel();
    const double C = b.ConeDistance, theta = (shaftAngle - 90) * kDegree;
    ASSERT_GT(C, 0);

    // The pinion axis leans by the shaft angle's excess, counter-clockwise.
    const std::vector<LineOp> axes = Lines(kBlack, 1);
    ASSERT_GE(axes.size(), 2u);
    EXPECT_NEAR(std::atan2(axes[0].y1 - axes[0].y2, axes[0].x2 - axes[0].x1), theta, 1e-6) << shaftAngle;
    EXPECT_EQ(axes[1].x1, axes[1].x2);  // the gear axis, upright

    // The pinion's lower pitch line ends where the gear's right one does.
    const std::vector<LineOp> pitch = Lines(kMagenta, 1);
    ASSERT_GE(pitch.size(), 6u);  // pinion pitch, pinion root, gear pitch pairs
    const LineOp& pinionLower = pitch[1];
    const LineOp& gearRight = pitch[5];
    EXPECT_NEAR(pinionLower.x2, gearRight.x2, 1e-6) << shaftAngle;
    EXPECT_NEAR(pinionLower.y2, gearRight.y2, 1e-6) << shaftAngle;
    EXPECT_NEAR(FromApex(pinionLower.x2, pinionLower.y2), C, 1e-5 * C);

    const std::vector<LineOp> red = Lines(kRed, 2);
    ASSERT_EQ(red.size(), 6u) << shaftAngle;
    // Heel crowns one addendum off the cone distance, square to it.
    EXPECT_NEAR(FromApex(red[0].x1, red[0].y1), std::hypot(C, b.BevelAddendum[1]), 1e-5 * C) << shaftAngle;
    EXPECT_NEAR(FromApex(red[1].x1, red[1].y1), std::hypot(C, b.BevelAddendum[1]), 1e-5 * C) << shaftAngle;
    EXPECT_NEAR(FromApex(red[2].x2, red[2].y2), std::hypot(C, b.BevelAddendum[2]), 1e-5 * C) << shaftAngle;
    // The pinion's face runs at its face angle to its axis.
    const double face = std::atan2(red[0].y2 - red[0].y1, red[0].x2 - red[0].x1);
    EXPECT_NEAR(std::abs(std::remainder(face + theta, kDegree * 180)), b.BevelFaceAngle[1] * kDegree, 1e-5)
        << shaftAngle;
    // The gear's toe line is square to its pitch cone.
    const double d2 = b.BevelPitchAngle[2] * kDegree;
    const double dx = red[3].x2 - red[3].x1, dy = red[3].y2 - red[3].y1;
    EXPECT_NEAR((dx * std::sin(d2) + dy * std::cos(d2)) / std::hypot(dx, dy), 0, 1e-6) << shaftAngle;
  }
}

TEST_F(BevelPreviewTest, GroupsWithoutGeometryDrawThePlainSection) {
  Draw(0);
  const std::string plain = pic().ToSvg();
  ASSERT_GT(pic().DisplayList().size(), 20u);
  for (int16_t group : {2, 3, 7, 12, 16, 21, -1}) {
    Draw(group);
    EXPECT_EQ(pic().ToSvg(), plain) << group;
  }
  EXPECT_TRUE(Lines(kRed, 2).empty());
}

TEST_F(BevelPreviewTest, PitchDiameterAndApexGroupsMarkOnlyTheMembersShown) {
  struct Case {
    int16_t group;
    bool pinion, gear;
    size_t marks;
  } cases[] = {{1, true, true, 4}, {1, false, true, 2}, {1, true, false, 2}, {20, true, true, 4}};
  for (const Case& c : cases) {
    window().chkVisibles(kShowPinion).SetValue(c.pinion ? 1 : 0);
    window().chkVisibles(kShowGear).SetValue(c.gear ? 1 : 0);
    Draw(c.group);
    const std::vector<CircleOp> marks = Circles(75);
    EXPECT_EQ(marks.size(), c.marks) << c.group << c.pinion << c.gear;
    for (const CircleOp& m : marks) {
      EXPECT_EQ(m.pen.color, kRed);
      const double expected = c.group == 1 ? bevel().ConeDistance : 0;
      if (c.group == 1) {
        EXPECT_NEAR(FromApex(m.cx, m.cy), expected, 1e-5 * expected);
      }
    }
  }
}

TEST_F(BevelPreviewTest, TheApexGroupWithoutTheGearLeavesThePinionAxisBlack) {
  window().chkVisibles(kShowGear).SetValue(forms::kUnchecked);
  Draw(18);
  const std::vector<LineOp> thin = Lines(kRed, 1);
  ASSERT_EQ(thin.size(), 1u);  // the gear axis, for the pinion shown
  EXPECT_EQ(thin[0].x1, thin[0].x2);
  EXPECT_EQ(Lines(kRed, 2).size(), 2u);  // the pinion's two back faces
}

TEST_F(BevelPreviewTest, UntickedOrGrayedBoxesAndAHiddenPictureDrawNothing) {
  window().chkVisibles(kShowGear).UserClicks();
  EXPECT_EQ(window().chkVisibles(kGearPitch).Value(), forms::kGrayed);
  window().chkVisibles(kGearRoot).SetValue(forms::kUnchecked);
  Draw(0);
  EXPECT_EQ(Lines(kMagenta, 1).size(), 6u);  // the pinion's pitch, root and face pairs
  window().chkVisibles(kShowGear).UserClicks();
  EXPECT_EQ(window().chkVisibles(kGearPitch).Value(), forms::kChecked);
  EXPECT_EQ(window().chkVisibles(kGearRoot).Value(), forms::kUnchecked);
  EXPECT_EQ(Lines(kMagenta, 1).size(), 10u);

  window().Label1(19).Visible = true;
  pic().Cls();
  const float scale = MainState(program()).PreviewScale;
  window().chkShowPicture.SetValue(forms::kUnchecked);
  Draw(0);
  EXPECT_TRUE(pic().DisplayList().empty());
  EXPECT_EQ(MainState(program()).PreviewScale, scale);
}

TEST_F(BevelPreviewTest, APinionFaceAngleOfZeroPutsItsToeCrownsOnItsAxis) {
  bevel().BevelFaceAngle[1] = 0;
  Draw(13);
  for (const forms::DrawOp& op : pic().DisplayList())
    if (const auto* l = std::get_if<LineOp>(&op)) {
      EXPECT_TRUE(std::isfinite(l->x1 + l->y1 + l->x2 + l->y2)) << "a line to nowhere";
    }
  const std::vector<LineOp> red = Lines(kRed, 2);
  ASSERT_EQ(red.size(), 6u);
  EXPECT_NEAR(red[0].y2, pic().Height.Get() / 2, 1e-9);  // P4
  EXPECT_NEAR(red[1].y2, pic().Height.Get() / 2, 1e-9);  // P10
}

// A section without a cone, or a picture without room, cannot be drawn: the
// picture is cleared, nothing fails and the body width is 0.
TEST_F(BevelPreviewTest, DegenerateDataDrawsNothing) {
  struct Case {
    const char* name;
    double pinionPitchAngle;
    double width;
  } cases[] = {{"pitch angle 0", 0, 5400}, {"pitch angle 90", 90, 5400}, {"no width", -1, 0}};
  for (const Case& c : cases) {
    const BevelDesign kept = bevel();
    Draw(0);
    ASSERT_FALSE(pic().DisplayList().empty());
    if (c.pinionPitchAngle >= 0) bevel().BevelPitchAngle[1] = c.pinionPitchAngle;
    pic().Width = c.width;
    Draw(0);
    EXPECT_TRUE(pic().DisplayList().empty()) << c.name;
    if (c.pinionPitchAngle >= 0) {
      EXPECT_EQ(BevelBodyWidth(bevel(), 1), 0) << c.name;
    }
    bevel() = kept;
    pic().Width = 5400;
  }
}

TEST_F(BevelPreviewTest, WithoutBackEndsTheScaleIs320) {
  bevel().PitchApextoBack = {0, 0, 0};
  Draw(0);
  EXPECT_FLOAT_EQ(1 / MainState(program()).PreviewScale, 320);
}

TEST_F(BevelPreviewTest, ReadoutGivesMillimetresFromTheApexInTheOutlineView) {
  window().Unload();
  Store("RV Units", " 0");
  Open();
  window().SSTab1.SetTab(1);
  window().chkShowPicture.SetValue(forms::kChecked);
  Draw(0);
  const double k = Scale(), W = pic().Width.Get(), H = pic().Height.Get();
  pic().UserMouseMove(0, 0, W / 2 + 12.5 / k, H / 2 + 4.2 / k);
  EXPECT_EQ(window().txtBevelReadout.Text(), "x=12.50   y=-4.20");
  EXPECT_TRUE(window().txtBevelReadout.Visible.Get());
  for (auto [x, y] : {std::pair{W - 100, H / 2}, {W / 2, 150.0}}) {
    pic().UserMouseMove(0, 0, W / 2, H / 2);
    pic().UserMouseMove(0, 0, x, y);
    EXPECT_FALSE(window().txtBevelReadout.Visible.Get()) << x << " " << y;
  }
  // Unticking the readout unticks the animation frame's twin, which hides it.
  window().txtBevelReadout.Visible = true;
  window().chkVisibles(kShowReadout).UserClicks();
  EXPECT_EQ(window().chkReadout(1).Value(), forms::kUnchecked);
  EXPECT_FALSE(window().txtBevelReadout.Visible.Get());
}

TEST_F(BevelPreviewTest, ReadoutInOtherUnitsHasThreeDecimalsAndTheMeshCountsFromItsPitchPoint) {
  const double W = pic().Width.Get(), H = pic().Height.Get();
  Draw(0);
  pic().UserMouseMove(0, 0, W / 2, H / 2);
  EXPECT_EQ(window().txtBevelReadout.Text(), "x=0.000   y=0.000");
  testing::Choose(window().cmbBevelVisibles, "Gear mesh");
  const double k = Scale();
  pic().UserMouseMove(0, 0, W / 2 + 0.05 / k, H / 2 + 250);
  EXPECT_EQ(window().txtBevelReadout.Text(), "x=0.050   y=0.000");
  EXPECT_DOUBLE_EQ(window().txtBevelReadout.Top.Get(), H / 2 + 250);
  pic().UserMouseMove(0, 0, W - 600, H / 2);
  EXPECT_FALSE(window().txtBevelReadout.Visible.Get());
  testing::Choose(window().cmbBevelVisibles, "Generic view");
  window().txtBevelReadout.Visible = true;
  window().picBevel.Visible = true;  // the pointer over where the picture lies
  pic().UserMouseMove(0, 0, W / 2, H / 2);
  EXPECT_FALSE(window().txtBevelReadout.Visible.Get());
}

TEST_F(BevelPreviewTest, TheViewsShowTheirFramesAndOnlyTheMeshAnswersAClick) {
  struct Case {
    const char* view;
    bool picture, boxes, animation;
  } cases[] = {
      {"Gear mesh", true, false, true}, {"Generic view", false, false, true}, {"Outline view", true, true, false}};
  for (const Case& c : cases) {
    testing::Choose(window().cmbBevelVisibles, c.view);
    EXPECT_EQ(pic().Visible.Get(), c.picture) << c.view;
    EXPECT_EQ(window().chkVisibles(2).Enabled.Get(), c.boxes) << c.view;
    EXPECT_EQ(window().frmBevelVisibles.Visible.Get(), c.boxes) << c.view;
    EXPECT_EQ(window().frmAniControls(1).Visible.Get(), c.animation) << c.view;
    EXPECT_EQ(window().Label1(19).Visible.Get(), std::string(c.view) == "Gear mesh") << c.view;
  }
  const std::string outline = pic().ToSvg();
  pic().UserClicks();
  EXPECT_EQ(pic().ToSvg(), outline);

  testing::Choose(window().cmbBevelVisibles, "Gear mesh");
  window().cmdPIC(5).UserMouseDown(forms::kLeftButton, 0, 0, 0);
  ASSERT_EQ(MainState(program()).StepCount, 1);
  pic().UserClicks();
  EXPECT_EQ(MainState(program()).StepCount, 0);
}

// The mounting features read the body width whether or not a picture was
// drawn: it is the bore's length through the member, in the current unit.
TEST_F(BevelPreviewTest, TheBodyWidthIsTheBoreLengthOfTheActiveMemberWithoutAPicture) {
  // The pinion's front face stands where its toe cone, square to the pitch
  // cone a face width in from the heel, runs two toe dedenda below the
  // pitch cone; the bore runs from there to the back face.
  const BevelDesign& b = bevel();
  const double d1 = b.BevelPitchAngle[1] * kDegree, A = b.ConeDistance, F = b.BevelFaceWidth[1];
  const double toeDedendum = b.BevelDedendum[1] * (A - F) / A;
  const double pinionWidth = b.MountingDistance[1] - ((A - F) * std::cos(d1) + 2 * toeDedendum * std::sin(d1));

  window().chkShowPicture.SetValue(forms::kUnchecked);
  pic().Cls();
  window().cmdBevelGearActive.UserClicks();
  ASSERT_FALSE(design().active.blnBevelGearActive);
  EXPECT_NEAR(bevel().BevelBodyWidth, pinionWidth, 1e-4);
  EXPECT_GT(bevel().BevelBodyWidth, 0);
  window().cmdBevelGearActive.UserClicks();
  EXPECT_DOUBLE_EQ(bevel().BevelBodyWidth, bevel().Web);
  EXPECT_TRUE(pic().DisplayList().empty());
}

}  // namespace
}  // namespace rovindel
