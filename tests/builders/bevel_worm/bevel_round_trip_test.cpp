// A bevel design saved from one session and opened in another builds the
// same part: the property set carries everything the builder reads. The
// part's STEP file, read back by the kernel's own reader, is that solid.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "addin/design_file_command.h"
#include "bevel_bench.h"
#include "core/bevel_blank.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/cad/solid.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "ui/main/bevel_member_switch.h"

namespace rovindel {
namespace {

using testing::BevelBench;

constexpr int16_t kOpen = 0;
constexpr double kDegree = std::numbers::pi / 180;
constexpr int16_t kSave = 1;

const cad::Sketch& SketchNamed(const cad::Document& part, const std::string& property) {
  const cad::Feature* f = part.FeatureByName(part.CustomInfo(property));
  EXPECT_NE(f, nullptr) << property;
  return *f->GetSpecificFeature();
}

// The pattern box cleared as a designer clears it, so the design keeps the
// choice the part is built with.
void UntickPattern(Program& program) {
  forms::Control& box = program.main.chkCreateCircularPattern(1);
  if (box.Value() == forms::kChecked) box.UserClicks();
}

double AxialArea(const cad::Document& part, double angle) {
  const cad::Vec3 radial{std::cos(angle), std::sin(angle), 0};
  return cad::SectionOfSolid(part, cad::Frame{{0, 0, 0}, {0, 0, 1}, radial, {-radial.y, radial.x, 0}}, cad::Line3{})
      .area;
}

// A web gear on shafts at 100 degrees, its face width and web moved off the
// page's defaults; the second session shows a pinion of another set before
// it opens the file, so the blank's style must come from the file.
TEST(BevelRoundTrip, ASavedDesignOpensAndBuildsTheSamePart) {
  testing::TempDir folder;
  const std::string path = (folder / "web gear.rvd").string();
  BevelBench a(16, 16, true, 100);
  BevelDesign& d = a.t->design.bevel;
  d.BevelFaceWidth[1] = d.BevelFaceWidth[2] = 0.55;
  d.Web = 0.28;
  Update_Form(*a.t);
  CalcBevelPitchAngles(*a.t);
  SetBevelBaseStyle(*a.t);
  a.t.dialogs().ExpectSave(path);
  mnuOpenSave_Click(*a.t, kSave);
  a.Click();
  ASSERT_NE(a.part, nullptr);

  BevelBench b(15, 17, false);
  b.t.dialogs().ExpectOpen(path);
  mnuOpenSave_Click(*b.t, kOpen);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  ASSERT_EQ(b.bevel().BevelMemberIndex, 2);
  ASSERT_EQ(b.bevel().BevelBaseStyle, kWebBevelBlank);

  // The named dimensions of the blank, as the boxes' four decimals carry
  // them; the tooth sketch segment for segment.
  const cad::Sketch& made = SketchNamed(*a.part, "BevelBaseSketchName");
  const cad::Sketch& opened = SketchNamed(*b.part, "BevelBaseSketchName");
  ASSERT_EQ(opened.Dimensions().size(), made.Dimensions().size());
  for (const auto& dimension : made.Dimensions()) {
    const cad::Dimension* same = opened.DimensionByName(dimension->Name());
    ASSERT_NE(same, nullptr) << dimension->Name();
    EXPECT_NEAR(same->SystemValue(), dimension->SystemValue(), 1e-4 * testing::kInch) << dimension->Name();
  }
  EXPECT_EQ(SketchNamed(*b.part, "ToothSketchName").Segments().size(),
            SketchNamed(*a.part, "ToothSketchName").Segments().size());

  const cad::SolidCheck x = cad::CheckSolid(*a.part), y = cad::CheckSolid(*b.part);
  EXPECT_EQ(y.solids, 1);
  EXPECT_NEAR(y.volume, x.volume, 1e-4 * x.volume);
  const std::filesystem::path step = folder / "web gear.step";
  cad::SaveStep(*a.part, step, "Web gear");
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  const TopoDS_Shape shape = reader.OneShape();
  int solids = 0;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++solids;
  EXPECT_EQ(solids, 1);
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  // The file is in millimetres, its faces written to the writer's
  // precision: a few parts in a hundred thousand here, where a tooth space
  // more or less is a percent.
  EXPECT_NEAR(props.Mass() * 1e-9, x.volume, 1e-4 * x.volume);

  const double pitch = std::numbers::pi / 16;
  for (double angle : {0.0, pitch}) {
    const double area = AxialArea(*a.part, angle);
    EXPECT_NEAR(AxialArea(*b.part, angle), area, 1e-4 * area) << angle;
  }
}

// A left-hand spiral pinion at 30 degrees, 13 and 16 teeth at 8 diametral
// pitch on shafts at 75 degrees, saved, opened in a session that shows a
// straight set, and built: the same spiral angle and hand, the same cut
// name, the same property set, the same guide curves point for point and
// the same solid.
TEST(BevelRoundTrip, ASavedSpiralDesignOpensAndBuildsTheSamePart) {
  testing::TempDir folder;
  const std::string path = (folder / "spiral pinion.rvd").string();
  BevelBench a(13, 16, false, 75);
  MainWindowControls& w = a.t->main;
  testing::Choose(w.cmbBevelDiametralPitch, "8.0 Diametral Pitch");
  UntickPattern(*a.t);
  w.chkSpiral.UserClicks();
  testing::Enter(w.txtSpiral, "30");
  w.cmbSpiralDirection.SetText("Left hand");
  cmbSpiralDirection_LostFocus(*a.t);
  a.t.dialogs().ExpectSave(path);
  mnuOpenSave_Click(*a.t, kSave);
  a.Click();
  ASSERT_NE(a.part, nullptr);

  BevelBench b(15, 17, true);
  b.t.dialogs().ExpectOpen(path);
  mnuOpenSave_Click(*b.t, kOpen);
  UntickPattern(*b.t);
  b.Click();
  ASSERT_NE(b.part, nullptr);
  const BevelDesign &x = a.bevel(), &y = b.bevel();
  ASSERT_EQ(y.BevelMemberIndex, 1);
  EXPECT_EQ(b.t->main.chkSpiral.Value(), forms::kChecked);
  EXPECT_EQ(y.SpiralAngle, 30);
  EXPECT_EQ(y.BevelSpiralHand, x.BevelSpiralHand);
  EXPECT_EQ(y.BevelSpiralHand[1], 1);  // left
  EXPECT_EQ(b.part->CustomInfo("ToothExtrusionName"), "Tooth-Cut-Sweep, 30.000deg spiral");
  // The shaft angle and the pitch angles it gives the counts the page took:
  // tan g1 = sin 75 / (N2/N1 + cos 75).
  const double ratio = static_cast<double>(x.BevelNumberOfTeeth[2]) / x.BevelNumberOfTeeth[1];
  const double pinionPitch = std::atan(std::sin(75 * kDegree) / (ratio + std::cos(75 * kDegree))) / kDegree;
  EXPECT_EQ(a.part->CustomInfo("Pitch Angle Sum"), "75deg");
  EXPECT_NEAR(std::stod(a.part->CustomInfo("Pitch Angle Pinion")), pinionPitch, 5e-4);
  EXPECT_NEAR(std::stod(a.part->CustomInfo("Pitch Angle Gear")), 75 - pinionPitch, 5e-4);
  EXPECT_EQ(a.part->CustomInfo("Diametral Pitch"), "8");
  EXPECT_NEAR(y.BevelPitchAngle[1], pinionPitch, 1e-9);
  const std::vector<std::string> names = a.part->GetCustomInfoNames2("");
  ASSERT_EQ(b.part->GetCustomInfoNames2(""), names);
  for (const std::string& property : names) {
    if (property == "InternalID") continue;
    EXPECT_EQ(b.part->CustomInfo(property), a.part->CustomInfo(property)) << property;
  }

  std::vector<const cad::Feature*> made, opened;
  for (const auto& f : a.part->Features())
    if (f->Type() == cad::FeatureType::Curve) made.push_back(f.get());
  for (const auto& f : b.part->Features())
    if (f->Type() == cad::FeatureType::Curve) opened.push_back(f.get());
  ASSERT_FALSE(made.empty());
  ASSERT_EQ(opened.size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    ASSERT_EQ(opened[i]->curvePoints.size(), made[i]->curvePoints.size());
    for (size_t j = 0; j < made[i]->curvePoints.size(); ++j) {
      const cad::Vec3 &p = made[i]->curvePoints[j], &q = opened[i]->curvePoints[j];
      EXPECT_NEAR(std::hypot(p.x - q.x, p.y - q.y, p.z - q.z), 0, 5e-4 * testing::kInch) << i << ", " << j;
    }
  }

  const cad::SolidCheck sa = cad::CheckSolid(*a.part), sb = cad::CheckSolid(*b.part);
  EXPECT_EQ(sb.solids, 1);
  EXPECT_TRUE(sb.valid);
  EXPECT_NEAR(sb.volume, sa.volume, 1e-4 * sa.volume);
  // Sections on either side of the space, which a mirrored hand would swap.
  for (double angle : {std::numbers::pi / 2 - 0.05, std::numbers::pi / 2 + 0.05}) {
    const double area = AxialArea(*a.part, angle);
    EXPECT_NEAR(AxialArea(*b.part, angle), area, 1e-4 * area) << angle;
  }
}

}  // namespace
}  // namespace rovindel
