// The full-involute tooth sketch and its twin for the designer's sketch, on
// tooth point arrays laid on a known involute, so the number of flank points
// and the root case are the test's to choose.
#include "builders/spur/full_involute_tooth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/cad/feature.h"
#include "platform/cad/invariants.h"
#include "spur_bench.h"
#include "tooth_geometry.h"

namespace rovindel {
namespace {

using testing::SpurBench;

constexpr double kBaseRadius = 30;  // mm
constexpr double kRotation = -0.05;  // radians: the flank lies left of the centre line

// Rows 1 to `rows` of InvolutePoints on the involute of the base circle,
// roll angles from `from` to `to`, evenly; the count one above, as the point
// routine leaves it.
void LayInvolute(ToothGeometryArrays& a, int rows, double from = 0.05, double to = 0.6,
                 double rotation = kRotation) {
  a.InvolutePoints = {};
  for (int i = 1; i <= rows; ++i) {
    const double roll = from + (to - from) * (i - 1) / (rows - 1);
    a.InvolutePoints[i][1] = kBaseRadius * roll;
    a.InvolutePoints[i][2] = roll - rotation;
  }
  a.ToothPointCount = static_cast<int16_t>(rows + 1);
}

// The point of row i, as a flank point in metres.
cad::Point2 Row(const ToothGeometryArrays& a, int i) {
  const SketchXY p = FlankPoint(a.InvolutePoints[i][1], a.InvolutePoints[i][2], kBaseRadius);
  return {p.x / 1000, p.y / 1000};
}

class FullInvolute : public ::testing::Test {
 protected:
  void SetUp() override {
    t.program().counters = {};
    t.NewPart();
    SpurDesign& s = t.spur();
    s.BaseDiameter[2] = 2 * kBaseRadius;
    s.MinorDiameter[2] = 58;
    s.FilletRadius[2] = 1;
    t.program().design.arrays.RootCircleCase = 2;
    t.program().optionValues.FixInvoluteSketch = forms::kUnchecked;
  }

  Program& p() { return t.program(); }
  ToothGeometryArrays& arrays() { return p().design.arrays; }
  cad::Sketch& Tooth() { return t.SketchNamed(p().featureNames.ToothSketchName); }

  // The counters must predict the names the host gives: as many lines,
  // arcs and splines as their counters say.
  void ExpectCountersMatch(const cad::Sketch& sketch) {
    int lines = 0, arcs = 0, splines = 0;
    for (const auto& s : sketch.Segments()) {
      lines += s->Type() == cad::SegmentType::Line;
      arcs += s->Type() == cad::SegmentType::Arc;
      splines += s->Type() == cad::SegmentType::Spline;
    }
    EXPECT_EQ(p().counters.LineCount, lines);
    EXPECT_EQ(p().counters.ArcCount, arcs);
    EXPECT_EQ(p().counters.SplineCount, splines);
  }

  SpurBench t;
};

// The arc flank takes the accepted points three at a time; the Create form
// joins an even last point by a line, the Add form leaves it out.
TEST_F(FullInvolute, ArcFlanksWithOddAndEvenPointCounts) {
  struct Case {
    int K;
    bool add;
    int flankArcs;      // drawn on one side
    bool closingLine;   // the line K-1 to K
    int16_t sketchPoints;
  };
  // Centre line 2, each flank arc 4, the line 4, two root arcs 3 each, the
  // tip arc 6; the blank left no points (s0 = 0).
  const Case cases[] = {
      {7, false, 3, false, 2 + 12 + 6 + 6},
      {8, false, 3, true, 2 + 12 + 4 + 6 + 6},
      {8, true, 3, false, 2 + 12 + 6 + 6},
      {2, false, 0, true, 2 + 4 + 6 + 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("K " + std::to_string(c.K) + (c.add ? " Add" : " New"));
    SetUp();
    t.spur().SpurToothCreation = 2;
    LayInvolute(arrays(), c.K);
    if (c.add) {
      t.part().SelectByID("Plane1", "PLANE", 0, 0, 0);
      t.part().InsertSketch();
      AddFullInvoluteTooth(p(), "Add");
    } else {
      DrawFullInvoluteTooth(p(), "New");
    }
    cad::Sketch& sketch = c.add ? *t.part().FeatureByPositionReverse(0)->GetSpecificFeature() : Tooth();
    EXPECT_EQ(p().counters.SketchPointCount, c.sketchPoints);
    ExpectCountersMatch(sketch);

    // Each flank arc runs between accepted points two apart; the flank
    // begins at the outermost row.
    std::vector<const cad::SketchSegment*> flank;
    for (const auto& s : sketch.Segments())
      if (s->Type() == cad::SegmentType::Arc && !testing::CentredOnOrigin(*s) && s->Radius() > 1.5e-3 &&
          s->start->X() < 0)
        flank.push_back(s.get());
    ASSERT_EQ(static_cast<int>(flank.size()), c.flankArcs);
    for (int i = 0; i < c.flankArcs; ++i) {
      const cad::Point2 from = Row(arrays(), c.K - 2 * i), to = Row(arrays(), c.K - 2 * i - 2);
      EXPECT_NEAR(flank[i]->start->X(), from.x, 1e-12);
      EXPECT_NEAR(flank[i]->end->Y(), to.y, 1e-12);
    }
    bool line = false;
    const cad::Point2 a = Row(arrays(), 2), b = Row(arrays(), 1);
    for (const auto& s : sketch.Segments())
      line = line || (s->Type() == cad::SegmentType::Line && std::abs(s->start->X() - a.x) < 1e-12 &&
                      std::abs(s->end->X() - b.x) < 1e-12);
    EXPECT_EQ(line, c.closingLine);
    EXPECT_TRUE(testing::SymmetricAboutYAxis(sketch, 1e-12));
  }
}

TEST_F(FullInvolute, ASplineFlankThroughEveryAcceptedPointOnTheInvolute) {
  t.spur().SpurToothCreation = 0;
  LayInvolute(arrays(), 12);
  DrawFullInvoluteTooth(p(), "New");

  cad::Sketch& sketch = Tooth();
  EXPECT_EQ(sketch.Name(), "Tooth-Sketch; Backlash: " + t.window().txtBacklash.Text());
  const cad::SketchSegment* spline = sketch.SegmentByName("Spline1");
  ASSERT_NE(spline, nullptr);
  ASSERT_EQ(spline->fitPoints.size(), 12u);
  const testing::InvoluteFit fit = testing::FitInvolute(testing::FitPoints(*spline), kBaseRadius / 1000, 1);
  EXPECT_LT(fit.worst, 1e-12);
  // Root arc on the root circle, tip arc through the outermost point.
  const std::vector<double> radii = testing::ArcRadiiAboutOrigin(sketch);
  ASSERT_EQ(radii.size(), 4u);
  EXPECT_NEAR(radii.front(), 0.029, 1e-12);
  EXPECT_NEAR(radii.back(), std::hypot(Row(arrays(), 12).x, Row(arrays(), 12).y), 1e-12);
  EXPECT_TRUE(testing::SymmetricAboutYAxis(sketch, 1e-12));
  ExpectCountersMatch(sketch);
  EXPECT_TRUE(cad::CheckDocument(t.part()).empty());
  EXPECT_EQ(t.part().GetActiveSketch(), nullptr);
}

TEST_F(FullInvolute, TheFixOptionFixesThePredictedPoints) {
  // The blank left two points; ten flank points make the count 24 when the
  // points are fixed, so "Point2" to "Point12" are taken.
  p().optionValues.FixInvoluteSketch = forms::kChecked;
  p().counters.SketchPointCount = 2;
  t.spur().SpurToothCreation = 0;
  LayInvolute(arrays(), 10);
  DrawFullInvoluteTooth(p(), "New");

  const cad::Relation* fixed = nullptr;
  for (const cad::Relation& r : Tooth().Relations())
    if (r.type == "sgFIXED" && fixed == nullptr) fixed = &r;
  ASSERT_NE(fixed, nullptr);
  std::set<std::string> names;
  for (const cad::Entity* e : fixed->entities) names.insert(e->Name());
  std::set<std::string> expected;
  for (int k = 2; k <= 12; ++k) expected.insert("Point" + std::to_string(k));
  EXPECT_EQ(names, expected);
}

TEST_F(FullInvolute, RootCaseOneDrawsAFixedRadialLineEvenWithTheOptionOff) {
  arrays().RootCircleCase = 1;
  t.spur().SpurToothCreation = 0;
  LayInvolute(arrays(), 6);
  DrawFullInvoluteTooth(p(), "New");

  // The line runs radially from where the fillet touches it up to the flank.
  const cad::Point2 S = Row(arrays(), 1);
  const double tangent = std::sqrt(30.0 * 30.0 - 1.0) / 1000;
  const cad::SketchSegment* radial = nullptr;
  for (const auto& s : Tooth().Segments())
    if (s->Type() == cad::SegmentType::Line && std::abs(s->end->X() - S.x) < 1e-12 &&
        std::abs(s->end->Y() - S.y) < 1e-12)
      radial = s.get();
  ASSERT_NE(radial, nullptr);
  EXPECT_NEAR(std::hypot(radial->start->X(), radial->start->Y()), tangent, 1e-12);
  EXPECT_NEAR(radial->start->X() * S.y - radial->start->Y() * S.x, 0, 1e-15);
  bool isFixed = false;
  for (const cad::Relation& r : Tooth().Relations())
    for (const cad::Entity* e : r.entities) isFixed = isFixed || (r.type == "sgFIXED" && e == radial);
  EXPECT_TRUE(isFixed);
}

TEST_F(FullInvolute, TheInternalGearKeepsItsFlankRightOfTheCentreLineAndClosesFromTheCentre) {
  t.Internal();
  p().design.arrays.RootCircleCase = 2;
  t.spur().BaseDiameter[2] = 2 * kBaseRadius;
  t.spur().SpurToothCreation = 0;
  // Rolled the other way: the inner rows lie right of the centre line, the
  // outer ones cross to its left.
  LayInvolute(arrays(), 12, 0.05, 0.6, 0.02);
  DrawFullInvoluteTooth(p(), "New");

  const cad::SketchSegment* flank = Tooth().SegmentByName("Spline1");
  ASSERT_NE(flank, nullptr);
  for (const cad::SketchPoint* q : flank->fitPoints) EXPECT_GE(q->X(), 0);
  EXPECT_LT(flank->fitPoints.size(), 12u);
  // The root is a line from the centre to the innermost flank point.
  const cad::Point2 inner = Row(arrays(), 1);
  bool fromCentre = false;
  for (const auto& s : Tooth().Segments())
    fromCentre = fromCentre || (s->Type() == cad::SegmentType::Line && s->start->X() == 0 && s->start->Y() == 0 &&
                                std::abs(s->end->X() - inner.x) < 1e-12);
  EXPECT_TRUE(fromCentre);
  // The outer arc turns counter-clockwise from the flank to the centre line.
  for (const auto& s : Tooth().Segments()) {
    if (s->Type() == cad::SegmentType::Arc && s->start->X() > 0) {
      EXPECT_FALSE(s->clockwise);
    }
  }
}

TEST_F(FullInvolute, LinkedRedrawsIntoTheOpenSketchAndClosesIt) {
  t.part().SelectByID("Plane1", "PLANE", 0, 0, 0);
  t.part().InsertSketch();
  cad::Sketch* open = t.part().GetActiveSketch();
  const size_t features = t.part().Features().size();
  t.spur().SpurToothCreation = 0;
  LayInvolute(arrays(), 6);
  DrawFullInvoluteTooth(p(), "Linked");

  EXPECT_EQ(t.part().Features().size(), features);
  EXPECT_EQ(t.part().GetActiveSketch(), nullptr);
  EXPECT_EQ(open->Name(), p().featureNames.ToothSketchName);
  EXPECT_EQ(p().counters.LineCount, 0);  // no centre line of its own
  for (const auto& s : open->Segments()) EXPECT_FALSE(s->ConstructionGeometry());
}

TEST_F(FullInvolute, TheAddFormKeepsPointsAHalfMillimetreApartOnTheLeftOnly) {
  t.spur().SpurToothCreation = 0;
  // Rows 0.00004 m apart in height would pass the Create form's spacing
  // (0.00005 in) but not the Add form's (0.00005 m).
  LayInvolute(arrays(), 40, 0.05, 0.09);
  t.part().SelectByID("Plane1", "PLANE", 0, 0, 0);
  t.part().InsertSketch();
  cad::Sketch* user = t.part().GetActiveSketch();
  const std::string userName = user->Name();
  AddFullInvoluteTooth(p(), "Add");

  EXPECT_EQ(user->Name(), userName);
  EXPECT_EQ(p().featureNames.ToothSketchName, "Tooth-Sketch; Backlash: " + t.window().txtBacklash.Text());
  const cad::SketchSegment* flank = user->SegmentByName("Spline1");
  ASSERT_NE(flank, nullptr);
  for (size_t i = 1; i < flank->fitPoints.size(); ++i)
    EXPECT_GE(std::abs(flank->fitPoints[i]->Y() - flank->fitPoints[i - 1]->Y()), 0.00005 - 1e-12);
  EXPECT_LT(flank->fitPoints.size(), 40u);
  EXPECT_TRUE(testing::SymmetricAboutYAxis(*user, 1e-12));
}

}  // namespace
}  // namespace rovindel
