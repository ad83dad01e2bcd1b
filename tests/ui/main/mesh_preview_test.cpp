#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "main_window_fixture.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview.h"
#include "ui/main/mesh_preview_controls.h"

namespace rovindel {
namespace {

using testing::MainWindowTest;
using forms::CircleOp;
using forms::LineOp;
using forms::RGB;

constexpr int32_t kPinionColor = RGB(128, 0, 128);
constexpr int32_t kPitchColor = RGB(255, 0, 0);
constexpr int32_t kOperatingPitchColor = RGB(255, 0, 255);
constexpr int32_t kPathOfContactColor = RGB(200, 0, 0);

struct Centre {
  double x, y;
};

// The preview of the spur page in inches, full involute or generated, with
// the line of action shown.
class MeshPreviewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    OpenInInches();
    window().chkShowPicture.SetValue(forms::kChecked);
    window().chkShowMesh.SetValue(forms::kChecked);
    window().chkLineOfAction(0).SetValue(forms::kChecked);
  }
  SpurDesign& spur() { return design().spur; }
  const std::vector<forms::DrawOp>& Drawn() { return window().picTooth.DisplayList(); }
  double Scale() { return MainState(program()).PreviewScale; }

  std::vector<LineOp> Lines(int32_t color, int width) {
    std::vector<LineOp> lines;
    for (const forms::DrawOp& op : Drawn())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.color == color && line->pen.width == width)
        lines.push_back(*line);
    return lines;
  }
  std::vector<CircleOp> Circles(int32_t color) {
    std::vector<CircleOp> circles;
    for (const forms::DrawOp& op : Drawn())
      if (const auto* circle = std::get_if<CircleOp>(&op); circle && circle->pen.color == color)
        circles.push_back(*circle);
    return circles;
  }
  // The members' centres from their pitch circles: the gear's is drawn first.
  std::pair<Centre, Centre> Centres() {
    const std::vector<CircleOp> pitch = Circles(kPitchColor);
    EXPECT_EQ(pitch.size(), 2u);
    return {{pitch[0].cx, pitch[0].cy}, {pitch[1].cx, pitch[1].cy}};
  }

  // Every outline segment of a member near its pitch circle lies on the
  // involute of its base circle: the involute's normal touches the base
  // circle, so the segment's direction, seen from the centre, is rb away.
  void ExpectOnInvolute(const std::vector<LineOp>& outline, Centre c, double D, double Db, double addendum,
                        const char* member) {
    const double s = Scale();
    int checked = 0;
    for (const LineOp& l : outline) {
      const double r1 = std::hypot(l.x1 - c.x, l.y1 - c.y) * s;
      const double r2 = std::hypot(l.x2 - c.x, l.y2 - c.y) * s;
      const double band = 0.6 * addendum;
      if (std::abs(r1 - D / 2) > band || std::abs(r2 - D / 2) > band) continue;
      const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
      const double length = std::hypot(dx, dy);
      if (length < 1) continue;
      const double mx = (l.x1 + l.x2) / 2 - c.x, my = (l.y1 + l.y2) / 2 - c.y;
      const double reach = std::abs(mx * dx + my * dy) / length * s;
      EXPECT_NEAR(reach, Db / 2, 0.005 * Db / 2) << member << " at radius " << r1;
      ++checked;
    }
    EXPECT_GT(checked, 20) << member;
  }
};

TEST_F(MeshPreviewTest, BothMembersAreInvolutesOnTheirBaseCirclesCentreDistanceApart) {
  for (int16_t method : {1, 0}) {
    spur().ManufacturingMethod = method;
    DrawSpurMesh(program(), 0);
    const auto [gear, pinion] = Centres();
    const double s = Scale();
    EXPECT_NEAR(std::abs(pinion.y - gear.y) * s, spur().NormalCenterDistance, 1e-3) << method;
    EXPECT_EQ(gear.x, pinion.x);
    const std::vector<LineOp> pinionOutline = Lines(kPinionColor, 2);
    ExpectOnInvolute(pinionOutline, pinion, spur().NormalPitchDiameter[1], spur().NormalBaseDiameter[1],
                     spur().Addendum[1], method == 1 ? "full involute pinion" : "generated pinion");
    std::vector<LineOp> gearOutline;
    for (const forms::DrawOp& op : Drawn())
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.width == 2 && l->pen.color != kPinionColor &&
                                                     l->pen.color != kPathOfContactColor)
        gearOutline.push_back(*l);
    ExpectOnInvolute(gearOutline, gear, spur().NormalPitchDiameter[2], spur().NormalBaseDiameter[2],
                     spur().Addendum[2], method == 1 ? "full involute gear" : "generated gear");
  }
}

TEST_F(MeshPreviewTest, PathOfContactRunsAtTheOperatingPressureAngleBetweenTheTipCircles) {
  spur().ManufacturingMethod = 1;
  DrawSpurMesh(program(), 0);
  const auto [gear, pinion] = Centres();
  const std::vector<LineOp> path = Lines(kPathOfContactColor, 2);
  ASSERT_EQ(path.size(), 1u);
  const LineOp& p = path[0];
  const double s = Scale();
  const double C = spur().NormalCenterDistance;
  const double alpha = std::acos((spur().NormalBaseDiameter[1] + spur().NormalBaseDiameter[2]) / 2 / C);
  EXPECT_NEAR(std::atan2(std::abs(p.y2 - p.y1), std::abs(p.x2 - p.x1)), alpha, 1e-4);
  const double pinionTip = spur().NormalPitchDiameter[1] / 2 + spur().Addendum[1] - spur().ToppingAdjustment[1];
  const double gearTip = spur().NormalPitchDiameter[2] / 2 + spur().Addendum[2] - spur().ToppingAdjustment[2];
  EXPECT_NEAR(std::hypot(p.x1 - pinion.x, p.y1 - pinion.y) * s, pinionTip, 1e-4);
  EXPECT_NEAR(std::hypot(p.x2 - gear.x, p.y2 - gear.y) * s, gearTip, 1e-4);
}

TEST_F(MeshPreviewTest, OneToothOfStepsReturnsTheStartingPicture) {
  DrawSpurMesh(program(), 0);
  const std::vector<LineOp> start = Lines(kPinionColor, 2);
  ASSERT_FALSE(start.empty());
  for (int step = 0; step < 59; ++step) DrawSpurMesh(program(), -1);
  EXPECT_NE(Lines(kPinionColor, 2)[0].x1, start[0].x1);
  DrawSpurMesh(program(), -1);  // the 60th step of "Medium" speed: one tooth
  EXPECT_EQ(MainState(program()).StepCount, 0);
  const std::vector<LineOp> end = Lines(kPinionColor, 2);
  ASSERT_EQ(end.size(), start.size());
  for (size_t i = 0; i < end.size(); ++i) {
    EXPECT_EQ(end[i].x1, start[i].x1) << i;
    EXPECT_EQ(end[i].y2, start[i].y2) << i;
  }
}

TEST_F(MeshPreviewTest, ALargePinionAtSlowSpeedSteps) {
  window().cmbScale(1).SetListIndex(0);
  ASSERT_EQ(window().cmbScale(1).Text(), "Slow");
  const SpurDesign& s = spur();
  UpdateToothPicture(program(), window().picTooth, -1, 1000, 400, s.NormalDiametralPitch, 50, 20, 0.0785, 0.0785,
                     50 * 0.9397, 20 * 0.9397, 20, 0.05, 0.0625, 0.05, 0.0625, 0, 0, 0.015, 0.015, 35, 0.157, 0, 0,
                     1, 0);
  EXPECT_EQ(MainState(program()).StepCount, 1);
  EXPECT_NEAR(MainState(program()).PinionRotation, 2 * std::numbers::pi / (400 * 100), 1e-9);
}

TEST_F(MeshPreviewTest, InternalPinionWorksOnItsOperatingPitchCircle) {
  testing::Enter(window().txtGearNumberofTeeth, "60");
  window().chkInternal.SetValue(forms::kChecked);
  spur().ManufacturingMethod = 1;
  spur().NormalCenterDistance *= 1.02;
  DrawSpurMesh(program(), 0);
  const auto [gear, pinion] = Centres();
  EXPECT_LT(pinion.y, gear.y);  // the ring's centre below, the pinion inside it
  const std::vector<CircleOp> operating = Circles(kOperatingPitchColor);
  ASSERT_EQ(operating.size(), 1u);
  const double C = spur().NormalCenterDistance;
  const double expected = C * spur().NumberOfTeeth[1] / (spur().NumberOfTeeth[2] - spur().NumberOfTeeth[1]);
  EXPECT_NEAR(operating[0].rx * Scale(), expected, 1e-4);
  EXPECT_EQ(operating[0].cy, pinion.y);
}

// The ring of 60 teeth, 10 diametral pitch, about a 20-tooth pinion, its
// tooth thinned by its backlash: both drawings show it at the pitch circle
// as thick as designed, the space beside it the rest of the circular pitch.
// The ring's outline crosses its pitch circle at each flank; the arcs
// between crossings are its teeth and spaces in turn.
TEST_F(MeshPreviewTest, TheRingsToothIsDrawnAsThickAsDesigned) {
  window().chkLineOfAction(0).SetValue(forms::kUnchecked);  // the gear's outline alone in black
  Choose(window().cmbGearDP, "10.0 Diametral Pitch");
  testing::Enter(window().txtPinionNumberofTeeth, "20");
  testing::Enter(window().txtGearNumberofTeeth, "60");
  window().chkInternal.UserClicks();
  ASSERT_EQ(spur().Internal, 1);
  ASSERT_EQ(spur().NormalDiametralPitch, 10);
  ASSERT_GT(spur().Backlash[2], 0.001);
  const double R = spur().NormalPitchDiameter[2] / 2;
  const double tooth = spur().NormalToothThickness[2];
  const double space = std::numbers::pi / 10 - tooth;
  for (int16_t method : {1, 0}) {
    spur().ManufacturingMethod = method;
    DrawSpurMesh(program(), 0);
    const Centre gear = Centres().first;
    const double s = Scale();
    std::vector<double> crossings;
    for (const forms::DrawOp& op : Drawn()) {
      const auto* l = std::get_if<LineOp>(&op);
      if (l == nullptr || l->pen.width != 2 || l->pen.color == kPinionColor) continue;
      const double r1 = std::hypot(l->x1 - gear.x, l->y1 - gear.y) * s;
      const double r2 = std::hypot(l->x2 - gear.x, l->y2 - gear.y) * s;
      if ((r1 - R) * (r2 - R) > 0 || r1 == r2) continue;
      const double f = (R - r1) / (r2 - r1);
      crossings.push_back(std::atan2(l->y1 + f * (l->y2 - l->y1) - gear.y, l->x1 + f * (l->x2 - l->x1) - gear.x));
    }
    ASSERT_EQ(crossings.size(), 12u) << method;
    std::sort(crossings.begin(), crossings.end());
    std::vector<double> arcs;
    for (size_t i = 1; i < crossings.size(); ++i) arcs.push_back((crossings[i] - crossings[i - 1]) * R);
    for (size_t i = 0; i < arcs.size(); ++i) {
      const bool toothFirst = arcs[0] < arcs[1];  // the ring's tooth is the thinner here
      const double expected = (i % 2 == 0) == toothFirst ? tooth : space;
      EXPECT_NEAR(arcs[i], expected, 0.0002) << (method == 1 ? "full involute" : "generated") << ", arc " << i;
    }
  }
}

TEST_F(MeshPreviewTest, OtherPagesAndAHiddenMeshDrawNothing) {
  DrawSpurMesh(program(), 0);
  const size_t drawn = Drawn().size();
  ASSERT_GT(drawn, 100u);
  window().picTooth.Cls();
  window().chkShowMesh.SetValue(forms::kUnchecked);
  DrawSpurMesh(program(), 0);
  EXPECT_TRUE(Drawn().empty());
  window().chkShowMesh.SetValue(forms::kChecked);  // redraws at the start
  ASSERT_EQ(Drawn().size(), drawn);
  window().SSTab1.SetTab(2);
  window().picTooth.Cls();
  DrawSpurMesh(program(), 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(MeshPreviewTest, PreviewControlsRedrawAtTheirSizeWithOrWithoutTheLineOfAction) {
  window().cmbScale(0).SetListIndex(0);
  const double small = Scale();
  window().cmbScale(0).SetListIndex(2);
  EXPECT_NEAR(small / Scale(), 2.5, 1e-5);  // "Large" zooms 2.5 times "Small"
  window().chkLineOfAction(0).UserClicks();
  EXPECT_TRUE(Lines(kPathOfContactColor, 2).empty());
  EXPECT_FALSE(Lines(kPinionColor, 2).empty());
  window().chkLineOfAction(0).UserClicks();
  EXPECT_EQ(Lines(kPathOfContactColor, 2).size(), 1u);
  DrawSpurMesh(program(), -1);
  ASSERT_EQ(MainState(program()).StepCount, 1);
  window().picTooth.UserDoubleClicks();
  EXPECT_EQ(MainState(program()).StepCount, 0);
}

}  // namespace
}  // namespace rovindel
