// Dynamic mirroring in an open sketch: what is drawn while it is on gets its
// image across the chosen line, checked against the reflection itself.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"

namespace rovindel::cad {
namespace {

class Mirroring : public ::testing::Test {
 protected:
  Mirroring() : doc(*app.NewPart()) {
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
  }
  ~Mirroring() override { EXPECT_TRUE(CheckDocument(doc).empty()); }

  Sketch& Open() { return *doc.GetActiveSketch(); }
  // The distance of q from the image of p across the line y = x.
  static double FromImage(const SketchPoint* p, const SketchPoint* q) {
    return std::hypot(q->X() - p->Y(), q->Y() - p->X());
  }

  Application app;
  Document& doc;
};

TEST_F(Mirroring, EverySegmentDrawnGetsItsImageAcrossTheSelectedLine) {
  SketchSegment* mirrorLine = doc.CreateLine(0, 0, 0, 0.02, 0.02, 0);
  ASSERT_TRUE(doc.SetDynamicMirror(true));

  SketchSegment* line = doc.CreateLine(0.01, 0, 0, 0.03, 0.005, 0);
  ASSERT_EQ(doc.Selection().size(), 2u);
  const auto* lineTwin = static_cast<const SketchSegment*>(doc.Selection()[1].entity);
  EXPECT_EQ(lineTwin->Name(), "Line3");
  EXPECT_LT(FromImage(line->start, lineTwin->start), 1e-15);
  EXPECT_LT(FromImage(line->end, lineTwin->end), 1e-15);

  SketchSegment* arc = doc.CreateArc(0.02, 0, 0, 0.025, 0, 0, 0.02, 0.005, 0, 1);
  const auto* arcTwin = static_cast<const SketchSegment*>(doc.Selection()[1].entity);
  EXPECT_LT(FromImage(arc->centre, arcTwin->centre), 1e-15);
  EXPECT_LT(FromImage(arc->end, arcTwin->end), 1e-15);
  EXPECT_NE(arc->clockwise, arcTwin->clockwise);  // a reflection turns the other way round

  doc.SketchSpline(2, 0.01, -0.01, 0);
  doc.SketchSpline(1, 0.02, -0.012, 0);
  doc.SketchSpline(0, 0.03, -0.02, 0);
  const SketchSegment* spline = Open().SegmentByName("Spline1");
  const SketchSegment* splineTwin = Open().SegmentByName("Spline2");
  ASSERT_NE(spline, nullptr);
  ASSERT_NE(splineTwin, nullptr);
  for (size_t i = 0; i < 3; ++i) EXPECT_LT(FromImage(spline->fitPoints[i], splineTwin->fitPoints[i]), 1e-15);

  // The mirror line itself stays single.
  EXPECT_EQ(Open().SegmentByName("Line1"), mirrorLine);
  EXPECT_EQ(Open().Segments().size(), 1u + 2 + 2 + 2);
}

TEST_F(Mirroring, TheOlderCallSwitchesOverAndClosingTheSketchEndsIt) {
  doc.CreateLine(0, 0, 0, 0, 0.02, 0);
  EXPECT_TRUE(doc.SketchMirror());
  doc.CreateLine(-0.01, 0, 0, -0.01, 0.01, 0);
  EXPECT_FALSE(doc.SketchMirror());
  doc.CreateLine(-0.02, 0, 0, -0.02, 0.01, 0);
  EXPECT_EQ(Open().Segments().size(), 4u);

  // Without a line selected there is nothing to mirror about.
  doc.ClearSelection2(true);
  EXPECT_FALSE(doc.SetDynamicMirror(true));

  doc.SelectByID("Line1", "SKETCHSEGMENT", 0, 0, 0);
  ASSERT_TRUE(doc.SetDynamicMirror(true));
  Feature& sketch = Open().GetFeature();
  doc.InsertSketch();
  sketch.Select2(false, 0);
  doc.EditSketch();
  doc.CreateLine(-0.03, 0, 0, -0.03, 0.01, 0);
  EXPECT_EQ(Open().Segments().size(), 5u);
  doc.InsertSketch();
}

}  // namespace
}  // namespace rovindel::cad
