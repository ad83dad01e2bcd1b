// Named dimensions: default names in creation order, renaming, and reading
// and setting the value through the full name "name@owner".
#include <gtest/gtest.h>

#include <cmath>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"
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

// A half section of a revolved blank, as the worm's is drawn: its lines
// meet end to end, and the dimensions that measure a line from the origin,
// or two parallel lines apart, move the measured line square to itself; the
// ends that met it go with it, so the profile stays closed and the revolve
// takes the new length.
TEST_F(Dimensions, ALineMeasuredFromAPointOrALineMovesSquareToItselfAndItsNeighboursFollow) {
  const double L = 0.04, R = 0.01;
  SketchSegment* bottom = doc.CreateLine(-L / 2, 0, 0, L / 2, 0, 0);
  SketchSegment* right = doc.CreateLine(L / 2, 0, 0, L / 2, R, 0);
  SketchSegment* top = doc.CreateLine(L / 2, R, 0, -L / 2, R, 0);
  SketchSegment* left = doc.CreateLine(-L / 2, R, 0, -L / 2, 0, 0);
  doc.CreateCenterLine(-L, 0, 0, L, 0, 0);
  top->Select2(false, 0);
  doc.AndSelectByID("Point1@Origin", "EXTSKETCHPOINT", 0, 0, 0);
  Dimension* radius = doc.AddDimension2(0, 0, 0);
  left->Select2(false, 0);
  right->Select2(true, 0);
  Dimension* length = doc.AddDimension2(0, 0, 0);
  ASSERT_NE(radius, nullptr);
  ASSERT_NE(length, nullptr);
  EXPECT_DOUBLE_EQ(radius->SystemValue(), R);
  EXPECT_DOUBLE_EQ(length->SystemValue(), L);

  radius->SetSystemValue(1.5 * R);
  length->SetSystemValue(1.25 * L);
  EXPECT_DOUBLE_EQ(top->start->Y(), 1.5 * R);
  EXPECT_DOUBLE_EQ(right->end->Y(), 1.5 * R);
  EXPECT_DOUBLE_EQ(left->start->Y(), 1.5 * R);
  EXPECT_DOUBLE_EQ(right->start->X(), -L / 2 + 1.25 * L);
  EXPECT_DOUBLE_EQ(bottom->end->X(), -L / 2 + 1.25 * L);
  EXPECT_DOUBLE_EQ(top->start->X(), -L / 2 + 1.25 * L);
  EXPECT_DOUBLE_EQ(left->end->X(), -L / 2);
  Feature* blank = doc.FeatureRevolve(2 * std::acos(-1.0), false, 0, 0);
  ASSERT_NE(blank, nullptr);
  const SolidCheck check = CheckSolid(doc);
  EXPECT_EQ(check.solids, 1);
  EXPECT_NEAR(check.volume, std::acos(-1.0) * 2.25 * R * R * 1.25 * L, 1e-12);
}

// An arc measured from the origin moves whole, its centre and both ends.
TEST_F(Dimensions, AnArcMeasuredFromThePointMovesWhole) {
  SketchSegment* arc = doc.CreateArc(0, 0.05, 0, -0.01, 0.04, 0, 0.01, 0.04, 0, 1);
  doc.AndSelectByID("Point1@Origin", "EXTSKETCHPOINT", 0, 0, 0);
  Dimension* height = doc.AddDimension2(0, 0, 0);
  ASSERT_NE(height, nullptr);
  EXPECT_DOUBLE_EQ(height->SystemValue(), 0.05);
  height->SetSystemValue(0.06);
  EXPECT_DOUBLE_EQ(arc->centre->Y(), 0.06);
  EXPECT_DOUBLE_EQ(arc->start->Y(), 0.05);
  EXPECT_DOUBLE_EQ(arc->end->Y(), 0.05);
  EXPECT_DOUBLE_EQ(arc->Radius(), std::hypot(0.01, 0.01));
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

// What a mounting sketch draws: an arc drawn while mirroring, selected with
// its image, takes the diameter of their one circle, which sizes both; a
// chamfer selected with the line it leaves takes a vertical dimension of
// its own leg, which moves its far end.
TEST_F(Dimensions, AMirroredArcAndAChamferFromItsLineTakeTheirDimensions) {
  doc.CreateCenterLine(0, 0, 0, 0, 0.03, 0);
  doc.SetDynamicMirror(true);
  SketchSegment* arc = doc.CreateArc(0, 0, 0, 0, -0.01, 0, 0.006, 0.008, 0, 1);
  Dimension* bore = doc.AddDiameterDimension2(0, 0, 0);
  doc.SetDynamicMirror(false);
  ASSERT_NE(bore, nullptr);
  EXPECT_DOUBLE_EQ(bore->SystemValue(), 0.02);
  ASSERT_EQ(bore->References().size(), 2u);
  bore->SetSystemValue(0.03);
  for (const Entity* e : bore->References()) EXPECT_DOUBLE_EQ(static_cast<const SketchSegment*>(e)->Radius(), 0.015);
  EXPECT_DOUBLE_EQ(arc->Radius(), 0.015);

  SketchSegment* step = doc.CreateLine(0.02, 0, 0, 0.02, 0.01, 0);
  SketchSegment* chamfer = doc.CreateLine(0.02, 0.01, 0, 0.021, 0.011, 0);
  step->Select2(true, 0);
  Dimension* leg = doc.AddVerticalDimension2(0, 0, 0);
  ASSERT_NE(leg, nullptr);
  EXPECT_NEAR(leg->SystemValue(), 0.001, 1e-15);
  leg->SetSystemValue(0.002);
  EXPECT_DOUBLE_EQ(chamfer->end->Y(), 0.012);
  EXPECT_DOUBLE_EQ(chamfer->start->Y(), 0.01);
  // Two lines that do not meet take no such dimension.
  doc.CreateLine(0.05, 0, 0, 0.05, 0.01, 0);
  step->Select2(true, 0);
  EXPECT_EQ(doc.AddVerticalDimension2(0, 0, 0), nullptr);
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
