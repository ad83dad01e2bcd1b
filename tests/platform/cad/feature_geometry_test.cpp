// Features and sketch calls keep real geometry: checked against geometric
// truths rather than against the layer's own numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"
#include "support/runtime_error.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;

int ErrorNumber(auto&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

class Features : public ::testing::Test {
 protected:
  Features() : doc(*app.NewPart()) {}
  ~Features() override { EXPECT_TRUE(CheckDocument(doc).empty()); }

  // The gear's axis through the second and third main planes, and a blank.
  Feature& AxisAndBlank() {
    doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
    doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
    EXPECT_TRUE(doc.InsertAxis());
    Feature& axis = *doc.FeatureByPositionReverse(0);
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    doc.CreateCircle(0, 0, 0, 0.05, 0, 0);
    doc.FeatureExtrusion(true, false, false, 6, 0, 0.02, 0, false, false, false, false, 0, 0, false, false);
    return axis;
  }

  Application app;
  Document& doc;
};

TEST_F(Features, AxisOfTwoMainPlanesIsTheNormalOfTheFirstThroughTheOrigin) {
  Feature& axis = AxisAndBlank();
  EXPECT_EQ(axis.GetTypeName(), "RefAxis");
  const Frame& front = *doc.FeatureByName("Plane1")->plane;
  EXPECT_NEAR(std::abs(Dot(axis.axis->direction, front.n)), 1, 1e-12);
  EXPECT_NEAR(axis.axis->DistanceTo({0, 0, 0}), 0, 1e-12);
  // One plane alone makes no axis.
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  EXPECT_FALSE(doc.InsertAxis());
}

// The sense of an axis where two planes meet is that of the coordinate axis
// it lies along, whichever plane is picked first: a pattern along it runs
// the way the part was drawn.
TEST_F(Features, AxisOfTwoPlanesPointsAlongThePositiveCoordinateAxisInEitherOrder) {
  struct Case {
    const char* first;
    const char* second;
    Vec3 expected;
  };
  for (const Case& c : {Case{"Plane1", "Plane2", {1, 0, 0}}, Case{"Plane2", "Plane1", {1, 0, 0}},
                        Case{"Plane2", "Plane3", {0, 0, 1}}, Case{"Plane3", "Plane2", {0, 0, 1}},
                        Case{"Plane1", "Plane3", {0, 1, 0}}, Case{"Plane3", "Plane1", {0, 1, 0}}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    doc.SelectByID(c.first, "PLANE", 0, 0, 0);
    doc.AndSelectByID(c.second, "PLANE", 0, 0, 0);
    ASSERT_TRUE(doc.InsertAxis());
    const Vec3 d = doc.FeatureByPositionReverse(0)->axis->direction;
    EXPECT_NEAR(Distance(d, c.expected), 0, 1e-12);
  }
}

TEST_F(Features, PlaneAtAngleTurnsAboutTheAxisAndFollowsItsAngle) {
  doc.SelectByID("Point1@Origin", "EXTSKETCHPOINT", 0, 0, 0);
  doc.AndSelectByID("Plane2", "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());  // along the top plane's normal
  doc.FeatureByPositionReverse(0)->Select2(false, 0);
  doc.AndSelectByID("Plane1", "PLANE", 0, 0, 0);
  Feature* plane = doc.CreatePlaneAtAngle(0.3, false);
  ASSERT_NE(plane, nullptr);
  const Frame& front = *doc.FeatureByName("Plane1")->plane;
  EXPECT_NEAR(Dot(plane->plane->n, front.n), std::cos(0.3), 1e-12);
  EXPECT_NEAR(Dot(plane->plane->n, Vec3{0, 1, 0}), 0, 1e-12);  // still contains the axis
  // A new angle takes effect at the rebuild.
  doc.Parameter("D1@" + plane->Name())->SetSystemValue(kPi / 2);
  doc.EditRebuild();
  EXPECT_NEAR(Dot(plane->plane->n, front.n), 0, 1e-12);
  EXPECT_EQ(doc.RebuildCount(), 1);
}

TEST_F(Features, HelixLiesOnItsCylinderAndAdvancesOnePitchPerTurn) {
  AxisAndBlank();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.03, 0, 0);
  const double pitch = 0.12, turns = 0.25;
  Feature* helix = doc.InsertHelix(false, true, false, true, 1, pitch * turns, pitch, turns, 0, kPi / 2);
  ASSERT_NE(helix, nullptr);
  EXPECT_EQ(doc.GetActiveSketch(), nullptr);  // the helix closed its sketch
  const auto points = helix->HelixPoints();
  for (const Vec3& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 0.03, 1e-12);
  EXPECT_NEAR(points.front().x, 0, 1e-12);  // starts at the start angle, pi/2
  EXPECT_NEAR(points.back().z, pitch * turns, 1e-12);
  // Clockwise seen from the front: the angle falls as the helix advances.
  EXPECT_GT(points[1].x, 0);

  // The definition is read and applied as one; the height follows.
  HelixDefinition d = helix->GetDefinition();
  EXPECT_DOUBLE_EQ(d.revolutions, turns);
  EXPECT_TRUE(d.reversed);
  d.revolutions = 0.5;
  d.reversed = false;
  helix->ModifyDefinition(d);
  EXPECT_DOUBLE_EQ(helix->Parameter("Height"), pitch * 0.5);
  doc.Parameter("D5@" + helix->Name())->SetSystemValue(1);
  EXPECT_DOUBLE_EQ(helix->Parameter("Height"), pitch);
}

TEST_F(Features, CircularPatternHasItsCountSpacedAroundTheAxis) {
  Feature& axis = AxisAndBlank();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(-0.002, 0.05, 0, 0.002, 0.05, 0);
  doc.CreateLine(0.002, 0.05, 0, 0, 0.045, 0);
  doc.CreateLine(0, 0.045, 0, -0.002, 0.05, 0);
  doc.FeatureCut2(false, false, false, 1, 1, 0.01, 0.01, false, false, false, false, 0, 0, false, false, true);
  Feature* cut = doc.FeatureByPositionReverse(0);
  ASSERT_EQ(cut->GetTypeName(), "Cut");

  // The document form: axis by Select2, the cut by name; the pattern is
  // then the newest feature.
  axis.Select2(false, 0);
  doc.AndSelectByMark(cut->Name(), "BODYFEATURE", 0, 0, 0, 4);
  doc.FeatureCircularPattern(5, 2 * kPi / 28, false, "NULL");
  Feature* pattern = doc.FeatureByPositionReverse(0);
  ASSERT_EQ(pattern->GetTypeName(), "CirPattern");
  EXPECT_EQ(pattern->Reference("axis"), &axis);
  EXPECT_EQ(pattern->Reference("seed"), cut);
  EXPECT_EQ(doc.Parameter("D1@" + pattern->Name())->SystemValue(), 5);
  EXPECT_NEAR(doc.Parameter("D2@" + pattern->Name())->SystemValue() * 28, 2 * kPi, 1e-12);

  // Without an axis in the selection nothing is made.
  doc.SelectByID(cut->Name(), "BODYFEATURE", 0, 0, 0);
  EXPECT_EQ(doc.GetFeatureManager().FeatureCircularPattern(5, 0.1, false, "NULL", true), nullptr);
  // A count below one is not a count.
  EXPECT_EQ(ErrorNumber([&] { doc.Parameter("D1@" + pattern->Name())->SetSystemValue(0); }), 5);
}

TEST_F(Features, FilletIsTangentToBothLinesItTrims) {
  doc.InsertSketch();
  SketchSegment* bottom = doc.CreateLine(0, 0, 0, 0.01, 0, 0);
  SketchSegment* slope = doc.CreateLine(0.01, 0, 0, 0.015, 0.01, 0);
  bottom->Select2(false, 1);
  slope->Select2(true, 1);
  const double r = 0.002;
  ASSERT_TRUE(doc.SketchFillet(r));
  const SketchSegment& arc = *doc.GetActiveSketch()->Segments().back();
  ASSERT_EQ(arc.Type(), SegmentType::Arc);
  EXPECT_NEAR(arc.Radius(), r, 1e-12);
  // Tangent: the centre is one radius from each line, and the lines now end
  // where the arc begins and ends.
  auto distanceToLine = [&](const SketchSegment& line) {
    const double dx = line.end->X() - line.start->X(), dy = line.end->Y() - line.start->Y();
    return std::abs((arc.centre->X() - line.start->X()) * dy - (arc.centre->Y() - line.start->Y()) * dx) /
           std::hypot(dx, dy);
  };
  EXPECT_NEAR(distanceToLine(*bottom), r, 1e-12);
  EXPECT_NEAR(distanceToLine(*slope), r, 1e-12);
  EXPECT_NEAR(bottom->end->X(), arc.start->X(), 1e-12);
  EXPECT_NEAR(slope->start->Y(), arc.end->Y(), 1e-12);
  // The short way round: the fillet turns through pi minus the corner angle.
  const double corner = kPi - std::atan2(0.01, 0.005);
  EXPECT_NEAR(std::abs(arc.Sweep()), kPi - corner, 1e-12);
  // A radius too large for the lines is refused and changes nothing.
  doc.ClearSelection2();
  bottom->Select2(false, 0);
  slope->Select2(true, 0);
  EXPECT_FALSE(doc.SketchFillet(0.05));
}

TEST_F(Features, ThreePointArcRunsThroughItsMiddlePoint) {
  doc.InsertSketch();
  // Start and end on the unit circle, the middle point above: counter-clockwise.
  SketchSegment* up = doc.Create3PointArc(0.01, 0, 0, -0.01, 0, 0, 0, 0.01, 0);
  SketchSegment* down = doc.Create3PointArc(0.01, 0, 0, -0.01, 0, 0, 0, -0.01, 0);
  for (SketchSegment* arc : {up, down}) {
    EXPECT_NEAR(arc->centre->X(), 0, 1e-15);
    EXPECT_NEAR(arc->centre->Y(), 0, 1e-15);
    EXPECT_NEAR(arc->Radius(), 0.01, 1e-15);
  }
  EXPECT_NEAR(up->Sweep(), kPi, 1e-12);
  EXPECT_NEAR(down->Sweep(), -kPi, 1e-12);
  EXPECT_EQ(ErrorNumber([&] { doc.Create3PointArc(0, 0, 0, 0.02, 0, 0, 0.01, 0, 0); }), 5);
}

TEST_F(Features, SketchCallsNeedAnOpenSketch) {
  EXPECT_EQ(ErrorNumber([&] { doc.CreateLine(0, 0, 0, 1, 0, 0); }), 91);
  EXPECT_EQ(ErrorNumber([&] { doc.SketchSpline(0, 0, 0, 0); }), 91);
  EXPECT_EQ(doc.FeatureExtrusion(true, false, false, 0, 0, 0.01, 0, false, false, false, false, 0, 0, false, false),
            nullptr);
  doc.InsertSketch();
  EXPECT_EQ(ErrorNumber([&] { doc.SketchAddConstraints("sgSOMETHING"); }), 5);
  EXPECT_EQ(ErrorNumber([&] { doc.CreateArc(0, 0, 0, 1, 0, 0, 0, 1, 0, 0); }), 5);
  // A cut needs a body to cut.
  doc.CreateCircle(0, 0, 0, 0.01, 0, 0);
  doc.FeatureCut(true, false, false, 0, 0, 0.01, 0, false, false, false, false, 0, 0, false, false);
  EXPECT_EQ(doc.FeatureByPositionReverse(0)->GetTypeName(), "ProfileFeature");
}

TEST_F(Features, SuppressionAndHidingWorkOnTheSelection) {
  AxisAndBlank();
  Feature* blank = doc.FeatureByPositionReverse(0);
  blank->Select2(false, 0);
  EXPECT_TRUE(doc.EditSuppress());
  EXPECT_TRUE(blank->IsSuppressed());
  EXPECT_TRUE(doc.EditUnsuppress());
  EXPECT_FALSE(blank->IsSuppressed());
  doc.SelectByID("Sketch1", "SKETCH", 0, 0, 0);
  EXPECT_TRUE(doc.BlankSelection());
  EXPECT_FALSE(doc.FeatureByName("Sketch1")->Visible());
  doc.ClearSelection2();
  EXPECT_FALSE(doc.EditSuppress());
}

TEST_F(Features, RevolveTurnsAboutTheSketchCentreLineOrTheSelectedAxis) {
  doc.InsertSketch();
  SketchSegment* centre = doc.CreateCenterLine(0, -0.01, 0, 0, 0.01, 0);
  doc.CreateLine(0.01, 0, 0, 0.02, 0, 0);
  doc.CreateLine(0.02, 0, 0, 0.02, 0.005, 0);
  doc.CreateLine(0.02, 0.005, 0, 0.01, 0, 0);
  Feature* body = doc.FeatureRevolve(2 * kPi, false, 0, 0);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Reference("axis"), centre);
  EXPECT_DOUBLE_EQ(body->Parameter("Angle"), 2 * kPi);
  // The ring's own axis, made of the front and right planes: the groove
  // turns about it in the ring's flat face.
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  doc.InsertAxis();
  Feature* axis = doc.FeatureByPositionReverse(0);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0.015, 0, 0, 0.016, 0, 0);
  doc.InsertSketch();
  axis->Select2(true, 0);
  Feature* groove = doc.FeatureRevolveCut(kPi, false, 0, 0);
  ASSERT_NE(groove, nullptr);
  EXPECT_EQ(groove->Reference("axis"), axis);
  EXPECT_EQ(groove->GetTypeName(), "RevCut");
}

// A sketch with two centre lines, one on the mid-plane drawn first: the one
// chosen beside the sketch is the axis.
TEST_F(Features, RevolveTurnsAboutTheCentreLineChosenBesideTheSketch) {
  doc.InsertSketch();
  doc.CreateCenterLine(0, 0, 0, 0, 0.02, 0);
  doc.CreateLine(-0.01, 0.005, 0, 0.01, 0.005, 0);
  doc.CreateLine(0.01, 0.005, 0, 0.01, 0.02, 0);
  doc.CreateLine(0.01, 0.02, 0, -0.01, 0.02, 0);
  doc.CreateLine(-0.01, 0.02, 0, -0.01, 0.005, 0);
  SketchSegment* axis = doc.CreateCenterLine(-0.02, 0, 0, 0.02, 0, 0);
  doc.ClearSelection2(true);
  doc.SelectEntity(*axis, false, 4);
  Feature* body = doc.FeatureRevolve(2 * kPi, false, 0, 0);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Reference("axis"), axis);
}

TEST_F(Features, LinearPatternRepeatsAlongTheSelectedAxis) {
  Feature& axis = AxisAndBlank();
  Feature* blank = doc.FeatureByPositionReverse(0);
  axis.Select2(false, 0);
  doc.AndSelectByMark(blank->Name(), "BODYFEATURE", 0, 0, 0, 4);
  Feature* pattern = doc.GetFeatureManager().FeatureLinearPattern(20, 0.00798, 1, 0.05, false, false, "NULL", "NULL", false);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->Reference("direction"), &axis);
  EXPECT_EQ(pattern->Parameter("Count1"), 20);
  EXPECT_DOUBLE_EQ(pattern->Parameter("Spacing1"), 0.00798);
  // The older sweep forms take their own number of flags.
  EXPECT_EQ(ErrorNumber([&] { doc.InsertCutSwept({0, 0, 0}); }), 450);
}

TEST(Invariants, ReportRelationsThatDoNotHold) {
  Application app;
  Document& doc = *app.NewPart();
  doc.InsertSketch();
  doc.CreateLine(0, 0, 0, 0.01, 0.001, 0);
  ASSERT_TRUE(doc.SketchAddConstraints("sgHORIZONTAL"));
  doc.CreateCircle(0.001, 0, 0, 0.01, 0, 0);
  doc.AndSelectByID("Point1@Origin", "EXTSKETCHPOINT", 0, 0, 0);
  ASSERT_TRUE(doc.SketchAddConstraints("sgCONCENTRIC"));
  const auto problems = CheckDocument(doc);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "Sketch1: sgHORIZONTAL does not hold");
  EXPECT_EQ(problems[1], "Sketch1: sgCONCENTRIC does not hold");
}

}  // namespace
}  // namespace rovindel::cad
