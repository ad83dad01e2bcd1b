// Named dimensions: default names in creation order, renaming, and reading
// and setting the value through the full name "name@owner".
#include <gtest/gtest.h>

#include <cmath>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"
#include "support/runtime_error.h"

namespace rovindel::cad {
namespace {

int ErrorNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

class Dimensions : public ::testing::Test {
 protected:
  Dimensions() : doc(*app.NewPart()) {
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
  }
  ~Dimensions() override { EXPECT_TRUE(CheckDocument(doc).empty()); }

  Application app;
  Document& doc;
};

TEST_F(Dimensions, TakeDefaultNamesInCreationOrderAndAnswerToTheirFullNames) {
  doc.CreateCircle(0, 0, 0, 0.02, 0, 0);
  Dimension* outside = doc.AddDiameterDimension2(-0.05, 0.05, 0);
  doc.CreateCircle(0, 0, 0, 0.005, 0, 0);
  Dimension* bore = doc.AddDiameterDimension2(0.05, 0.05, 0);
  ASSERT_NE(outside, nullptr);
  ASSERT_NE(bore, nullptr);
  EXPECT_EQ(outside->FullName(), "D1@Sketch1");
  EXPECT_EQ(bore->FullName(), "D2@Sketch1");
  EXPECT_EQ(doc.Parameter("D2@Sketch1"), bore);
  EXPECT_DOUBLE_EQ(doc.Parameter("D1@Sketch1")->SystemValue(), 0.04);

  // The full name follows the sketch's name.
  doc.GetActiveSketch()->SetName("Gear-BaseSketch");
  EXPECT_EQ(doc.Parameter("D1@Gear-BaseSketch"), outside);
  EXPECT_EQ(doc.Parameter("D1@Sketch1"), nullptr);
}

TEST_F(Dimensions, RenamingFreesTheDefaultNameForTheNextDimension) {
  doc.CreateCircle(0, 0, 0, 0.02, 0, 0);
  doc.AddDimension2(-0.05, 0.05, 0)->GetAnnotation()->SetName("PitchDiameter");
  doc.CreateCircle(0, 0, 0, 0.025, 0, 0);
  Dimension* next = doc.AddDimension2(-0.05, 0.15, 0);
  EXPECT_EQ(next->Name(), "D1");
  EXPECT_DOUBLE_EQ(doc.Parameter("PitchDiameter@Sketch1")->SystemValue(), 0.04);

  // A taken or empty name is refused and the dimension keeps its own.
  EXPECT_EQ(ErrorNumber([&] { next->SetName("PitchDiameter"); }), 5);
  EXPECT_EQ(ErrorNumber([&] { next->SetName(""); }), 5);
  EXPECT_EQ(next->Name(), "D1");
}

TEST_F(Dimensions, SettingTheSystemValueMovesTheGeometry) {
  SketchSegment* circle = doc.CreateCircle(0.01, 0, 0, 0.03, 0, 0);
  doc.AddDimension2(0, 0, 0);
  SketchSegment* arc = doc.CreateArc(0, 0, 0, 0.01, 0, 0, 0, 0.01, 0, 1);
  doc.AddDiameterDimension2(0, 0, 0);
  SketchSegment* line = doc.CreateLine(0, 0, 0, 0.03, 0.04, 0);
  doc.AddDimension2(0, 0, 0);
  line->Select2(false, 0);
  doc.AddHorizontalDimension2(0, 0, 0);
  line->Select2(false, 0);
  doc.AddVerticalDimension2(0, 0, 0);

  // Values read from the geometry: a 3-4-5 line, a circle of radius 0.02.
  EXPECT_DOUBLE_EQ(doc.Parameter("D1@Sketch1")->SystemValue(), 0.04);
  EXPECT_DOUBLE_EQ(doc.Parameter("D3@Sketch1")->SystemValue(), 0.05);
  EXPECT_DOUBLE_EQ(doc.Parameter("D4@Sketch1")->SystemValue(), 0.03);
  EXPECT_DOUBLE_EQ(doc.Parameter("D5@Sketch1")->SystemValue(), 0.04);

  doc.Parameter("D1@Sketch1")->SetSystemValue(0.06);
  EXPECT_DOUBLE_EQ(circle->Radius(), 0.03);
  EXPECT_DOUBLE_EQ(circle->centre->X(), 0.01);

  // The arc keeps its centre and angles and takes the new radius.
  doc.Parameter("D2@Sketch1")->SetSystemValue(0.05);
  EXPECT_DOUBLE_EQ(arc->Radius(), 0.025);
  EXPECT_NEAR(arc->end->X(), 0, 1e-15);
  EXPECT_DOUBLE_EQ(arc->end->Y(), 0.025);

  // The line keeps its start and direction; the other dimensions follow.
  doc.Parameter("D3@Sketch1")->SetSystemValue(0.1);
  EXPECT_DOUBLE_EQ(line->end->X(), 0.06);
  EXPECT_DOUBLE_EQ(line->end->Y(), 0.08);
  EXPECT_DOUBLE_EQ(doc.Parameter("D4@Sketch1")->SystemValue(), 0.06);
  doc.Parameter("D5@Sketch1")->SetSystemValue(0.02);
  EXPECT_DOUBLE_EQ(line->end->Y(), 0.02);

  EXPECT_EQ(ErrorNumber([&] { doc.Parameter("D1@Sketch1")->SetSystemValue(0); }), 5);
  EXPECT_DOUBLE_EQ(circle->Radius(), 0.03);
}

TEST_F(Dimensions, OlderCallsLeaveTheNewDimensionSelected) {
  doc.CreateCircle(0, 0, 0, 0.02, 0, 0);
  doc.AddDiameterDimension(-0.05, 0.05, 0);
  Entity* selected = doc.GetSelectionManager().GetSelectedObject3(1);
  ASSERT_NE(selected, nullptr);
  selected->GetAnnotation()->SetName("D1 renamed");
  EXPECT_NE(doc.Parameter("D1 renamed@Sketch1"), nullptr);
  // A segment has no annotation: the late-bound call fails as the host's did.
  doc.SelectByID("Arc1", "SKETCHSEGMENT", 0, 0, 0);
  EXPECT_EQ(ErrorNumber([&] { doc.GetSelectionManager().GetSelectedObject3(1)->GetAnnotation(); }), 438);
}

TEST_F(Dimensions, NothingToMeasureGivesNoDimension) {
  doc.CreateLine(0, 0, 0, 0.01, 0, 0);
  EXPECT_EQ(doc.AddDiameterDimension2(0, 0, 0), nullptr);
  doc.ClearSelection2();
  EXPECT_EQ(doc.AddDimension2(0, 0, 0), nullptr);
  doc.AddDimension(0, 0, 0);
  EXPECT_EQ(doc.GetSelectionManager().GetSelectedObjectCount(), 0);
  EXPECT_TRUE(doc.GetActiveSketch()->Dimensions().empty());
}

TEST_F(Dimensions, FeatureParametersAreDimensionsOfTheFeature) {
  doc.CreateCircle(0, 0, 0, 0.02, 0, 0);
  Feature* blank = doc.FeatureExtrusion(true, false, false, 6, 0, 0.025, 0, false, false, false, false, 0, 0, false, false);
  ASSERT_NE(blank, nullptr);
  blank->SetName("Blank");
  EXPECT_DOUBLE_EQ(doc.Parameter("D1@Blank")->SystemValue(), 0.025);
  doc.Parameter("D1@Blank")->SetSystemValue(0.03);
  EXPECT_DOUBLE_EQ(blank->Parameter("Depth1"), 0.03);
}

}  // namespace
}  // namespace rovindel::cad
