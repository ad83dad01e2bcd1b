// The generated tooth sketch on designs the formulas made: the hobbed flank
// on the involute, the trochoid fillet, the closing arcs on the tip and root
// circles, in spline and arc form, with and without a crossing of flank and
// fillet; and the spline-point table.
#include "builders/spur/generated_tooth.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "builders/spur/gear_blank.h"
#include "builders/spur/spline_point_export.h"
#include "platform/cad/invariants.h"
#include "spur_bench.h"
#include "support/memory_spreadsheet.h"
#include "support/runtime_error.h"
#include "tooth_geometry.h"

namespace rovindel {
namespace {

using forms::msgbox::No;
using forms::msgbox::Yes;
using testing::SpurBench;

constexpr const char* kExportQuestion =
    "Would you like to create an excel sheet with spline point data?\r\r"
    "Cancel does not stop the work: like No, it goes on drawing the tooth without the sheet.";

TEST(SplineTolerance, AFourThousandthOfThePitchScaledByThePrecision) {
  EXPECT_DOUBLE_EQ(SplineTolerance(10, 0), 1.0 / 40000);
  EXPECT_DOUBLE_EQ(SplineTolerance(10, 1), 0.66667 / 40000);
  EXPECT_DOUBLE_EQ(SplineTolerance(10, 2), 1.5 / 40000);
}

TEST(SplinePointTable, TheFlankFromTheTipThenTheFilletFromTheJoinWithin198Points) {
  ToothGeometryArrays a;
  for (int i = 1; i <= 120; ++i) a.ToothPoints[i] = {0, -1.0 * i, 1.0 * i};
  for (int k = 1; k <= 155; ++k) a.FilletPoints[k] = {0, 0, 0, -1000.0 - k, 1000.0 + k};
  const std::vector<std::array<double, 2>> points = SplinePointsOf(a, 120, 155);
  ASSERT_EQ(points.size(), 198u);
  EXPECT_EQ(points[0][1], 1);
  EXPECT_EQ(points[119][1], 120);
  // 78 fillet points follow, from the join (row 155) towards the root.
  EXPECT_EQ(points[120][1], 1155);
  EXPECT_EQ(points[197][1], 1078);
}

class GeneratedTooth : public ::testing::Test {
 protected:
  // Teeth and hob method of the gear built; the rest is the window's
  // default design in millimetres.
  void Build(int teeth, int16_t method) {
    t.Method(method);
    t.Teeth(teeth, 12);
    t.NewPart();
    Update_Form(p());
    ASSERT_TRUE(PrepareGearInvolute(p()));
    double offset = 0;
    DrawGearBaseSketch(p(), offset);
  }

  // The sketch as Create draws it; the space width can be scaled to move
  // the rack's tip round against the flank.
  void Draw(const std::string& mode, int16_t curveMode, double spaceScale = 1) {
    const SpurDesign& s = t.spur();
    DrawGeneratedToothSketch(p(), mode,
                             {.BaseDiameter = s.BaseDiameter[2],
                              .PitchDiameter = s.PitchDiameter[2],
                              .SpaceWidth = spaceScale * (s.CircularPitch - s.ToothThickness[2]),
                              .Dedendum = s.Dedendum[2],
                              .FilletRadius = s.FilletRadius[2],
                              .PressureAngle = s.PressureAngle,
                              .DiametralPitch = s.DiametralPitch,
                              .NumberOfTeeth = s.NumberOfTeeth[2],
                              .curveMode = curveMode});
  }

  Program& p() { return t.program(); }
  cad::Sketch& Tooth() { return t.SketchNamed(p().featureNames.ToothSketchName); }
  void AnswerExport(int answer) { t.services().messageBoxes().Expect(kExportQuestion, answer); }

  void ExpectWholeToothSpace(const cad::Sketch& sketch) {
    EXPECT_TRUE(testing::ClosedProfile(sketch, 1e-12));
    EXPECT_TRUE(testing::SymmetricAboutYAxis(sketch, 1e-12));
    int arcs = 0, splines = 0;
    for (const auto& s : sketch.Segments()) {
      arcs += s->Type() == cad::SegmentType::Arc;
      splines += s->Type() == cad::SegmentType::Spline;
    }
    EXPECT_EQ(p().counters.ArcCount, arcs);
    EXPECT_EQ(p().counters.SplineCount, splines);
    EXPECT_TRUE(cad::CheckDocument(t.part()).empty());
  }

  SpurBench t;
};

TEST_F(GeneratedTooth, OneSplineDownTheInvoluteAndTheFilletWhenTheyDoNotCross) {
  Build(28, 0);
  testing::MemorySpreadsheet sheets;
  p().spreadsheet = &sheets;
  AnswerExport(Yes);
  Draw("New", 0);

  const SpurDesign& s = t.spur();
  cad::Sketch& sketch = Tooth();
  EXPECT_EQ(sketch.Name(), "Tooth-Sketch; Backlash: 0.1270mm");
  EXPECT_EQ(t.part().GetActiveSketch(), nullptr);
  ExpectWholeToothSpace(sketch);

  const cad::SketchSegment* spline = sketch.SegmentByName("Spline1");
  ASSERT_NE(spline, nullptr);
  EXPECT_DOUBLE_EQ(spline->tolerance, 1 / (s.DiametralPitch * 4000));
  // The flank part of the spline (at least all of it outside the pitch
  // circle) lies on the involute of the base circle and leaves half the
  // tooth space at the pitch circle.
  const double rb = s.BaseDiameter[2] / 2000, r = s.PitchDiameter[2] / 2000;
  std::vector<cad::Point2> flank;
  for (const cad::Point2& q : testing::FitPoints(*spline))
    if (std::hypot(q.x, q.y) >= r) flank.push_back(q);
  ASSERT_GE(flank.size(), 5u);
  const double module = s.PitchDiameter[2] / s.NumberOfTeeth[2] / 1000;
  const testing::InvoluteFit fit = testing::FitInvolute(flank, rb, 1);
  EXPECT_LT(fit.worst, 1e-6 * module);
  EXPECT_NEAR(testing::HalfSpaceAngle(fit, rb, r, 1),
              (std::numbers::pi * s.PitchDiameter[2] / s.NumberOfTeeth[2] - s.ToothThickness[2]) / s.PitchDiameter[2],
              1e-6);
  // The tip closes just beyond the outside circle, the root on the root circle.
  const std::vector<double> radii = testing::ArcRadiiAboutOrigin(sketch);
  ASSERT_EQ(radii.size(), 4u);
  EXPECT_NEAR(radii.front(), (s.PitchDiameter[2] / 2 - s.Dedendum[2]) / 1000, 1e-6 * module);
  EXPECT_GE(radii.back(), s.MajorDiameter[2] / 2000);
  EXPECT_LE(radii.back(), (s.MajorDiameter[2] + 0.254) / 2000);

  // The shown workbook names the member and lists the spline's points in
  // millimetres, tip first. The root point is left out: the sketch moves it
  // onto the centre line after the export.
  ASSERT_EQ(sheets.Shown().size(), 1u);
  const sheet::Worksheet& sheet = *sheets.Shown()[0]->AllWorksheets()[0];
  EXPECT_EQ(sheet.Name(), "Sheet1");
  EXPECT_EQ(sheet.Cell(kSplinePointHeadingRow, 1),
            sheet::CellValue(
                std::string("Gear tooth: the flank's points from the tip to the join, then the fillet's to the root")));
  EXPECT_EQ(sheet.Cell(kSplinePointTitleRow, 1), sheet::CellValue(std::string("x (mm)")));
  EXPECT_EQ(sheet.Cell(kSplinePointTitleRow, 2), sheet::CellValue(std::string("y (mm)")));
  const std::vector<cad::Point2> points = testing::FitPoints(*spline);
  ASSERT_GT(points.size(), 10u);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const int row = kSplinePointFirstRow + static_cast<int>(i);
    EXPECT_NEAR(std::get<double>(sheet.Cell(row, 1)), points[i].x * 1000, 1e-9) << "row " << row;
    EXPECT_NEAR(std::get<double>(sheet.Cell(row, 2)), points[i].y * 1000, 1e-9) << "row " << row;
  }
}

TEST_F(GeneratedTooth, WithoutASpreadsheetApplicationTheExportEndsTheBuildWithError429) {
  Build(28, 0);
  AnswerExport(Yes);
  try {
    Draw("New", 0);
    ADD_FAILURE() << "the build went on";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 429);
    EXPECT_EQ(e.description(), "Excel not available.");
  }
}

TEST_F(GeneratedTooth, FlankAndFilletSplinesMeetAtTheirCrossing) {
  Build(28, 0);
  Draw("New", 0, 1.5);

  cad::Sketch& sketch = Tooth();
  ExpectWholeToothSpace(sketch);
  const cad::SketchSegment* flank = sketch.SegmentByName("Spline1");
  const cad::SketchSegment* fillet = sketch.SegmentByName("Spline3");
  ASSERT_NE(flank, nullptr);
  ASSERT_NE(fillet, nullptr);
  // The flank spline runs from the crossing up to the tip, the fillet
  // spline from the crossing down to the root.
  const cad::Point2 join = flank->fitPoints.front()->Position(), start = fillet->fitPoints.front()->Position();
  EXPECT_EQ(join.x, start.x);
  EXPECT_EQ(join.y, start.y);
  // Every flank point but the crossing, which lies on a chord, is on the involute.
  std::vector<cad::Point2> points = testing::FitPoints(*flank);
  points.erase(points.begin());
  const SpurDesign& s = t.spur();
  EXPECT_LT(testing::FitInvolute(points, s.BaseDiameter[2] / 2000, 1).worst, 1e-9);
  for (const char* name : {"Spline1", "Spline2", "Spline3", "Spline4"})
    EXPECT_GT(sketch.SegmentByName(name)->tolerance, 0) << name;
}

TEST_F(GeneratedTooth, ArcFlanksCloseTheToothSpaceInEveryBranch) {
  struct Case {
    const char* name;
    double spaceScale;
  };
  for (const Case& c : {Case{"no crossing, fillet drawn", 1}, Case{"crossing", 1.5},
                        Case{"no crossing, fillet too short", 0.3}}) {
    SCOPED_TRACE(c.name);
    p().counters = {};
    Build(28, 0);
    Draw("New", 2, c.spaceScale);
    ExpectWholeToothSpace(Tooth());
    for (const auto& s : Tooth().Segments()) EXPECT_NE(s->Type(), cad::SegmentType::Spline);
  }
}

TEST_F(GeneratedTooth, AFilletTooShortToDrawBecomesARoundOfOnePointThreeFilletRadii) {
  Build(28, 0);
  AnswerExport(No);
  Draw("New", 0, 0.3);

  cad::Sketch& sketch = Tooth();
  ExpectWholeToothSpace(sketch);
  const double round = 1.3 * t.spur().FilletRadius[2] / 1000;
  const cad::SketchSegment* arc = nullptr;
  for (const auto& s : sketch.Segments())
    if (s->Type() == cad::SegmentType::Arc && !testing::CentredOnOrigin(*s) && s->start->X() < 0) arc = s.get();
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->Radius(), round, 1e-12);
  // It starts where the flank spline ends and ends on the line from its
  // centre to the gear centre.
  EXPECT_EQ(arc->start->X(), sketch.SegmentByName("Spline1")->fitPoints.back()->X());
  const double cx = arc->centre->X(), cy = arc->centre->Y();
  EXPECT_NEAR(arc->end->X() * cy - arc->end->Y() * cx, 0, 1e-15);
  EXPECT_LT(std::hypot(arc->end->X(), arc->end->Y()), std::hypot(cx, cy));
}

TEST_F(GeneratedTooth, AddLeavesTheDesignersSketchOpenUnderTheToothSketchName) {
  Build(28, 0);
  t.part().SelectByID("Plane1", "PLANE", 0, 0, 0);
  t.part().InsertSketch();
  cad::Sketch* user = t.part().GetActiveSketch();
  AnswerExport(No);
  Draw("Add", 0);
  EXPECT_EQ(t.part().GetActiveSketch(), user);
  EXPECT_EQ(user->Name(), p().featureNames.ToothSketchName);
  EXPECT_TRUE(testing::ClosedProfile(*user, 1e-12));
}

TEST_F(GeneratedTooth, LinkedKeepsTheCountersAndTheSketchOfTheUpdate) {
  Build(28, 0);
  t.part().SelectByID("Plane1", "PLANE", 0, 0, 0);
  t.part().InsertSketch();
  cad::Sketch* open = t.part().GetActiveSketch();
  p().counters.ArcCount = 6;
  const int16_t rows = p().design.arrays.ToothPointCount;
  AnswerExport(No);
  Draw("Linked", 0);
  EXPECT_EQ(t.part().GetActiveSketch(), nullptr);
  EXPECT_EQ(open->Name(), p().featureNames.ToothSketchName);
  EXPECT_EQ(p().counters.ArcCount, 6 + 4);  // tip and root closures, from where the part left them
  // Each call draws one row fewer than the arrays hold, and leaves them so.
  EXPECT_EQ(p().design.arrays.ToothPointCount, rows - 1);
}

}  // namespace
}  // namespace rovindel
