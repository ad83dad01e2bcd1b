// A cut lofted from a closed profile to a point: its solid against the
// volume of the pyramid's frustum worked out by hand, patterned copies, and
// the feature kept through the document's file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/cad/application.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "platform/cad/solid.h"

namespace rovindel::cad {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadius = 0.05, kThickness = 0.02;
// A 10 mm square 20 mm below the disc's mid-plane lofted to a point 20 mm
// above it, 30 mm off the axis: the disc keeps the frustum between its
// faces, whose sides shrink from 7.5 mm to 2.5 mm. Its volume is
// (1/16) * ((0.03^3 - 0.01^3) / 3) cubic metres.
constexpr double kFrustum = (0.03 * 0.03 * 0.03 - 0.01 * 0.01 * 0.01) / 3 / 16;

void Disc(Document& doc) {
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, kRadius, 0, 0);
  doc.FeatureExtrusion(true, false, false, 6, 0, kThickness, 0, false, false, false, false, 0, 0, false, false);
}

// A sketch on a plane `offset` along the first plane's normal.
void SketchAt(Document& doc, double offset) {
  doc.ClearSelection2(true);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  Feature* plane = doc.CreatePlaneAtOffset(std::abs(offset), offset > 0);
  ASSERT_NE(plane, nullptr);
  doc.InsertSketch();
}

Feature* LoftToPoint(Document& doc) {
  SketchAt(doc, -0.02);
  doc.CreateLine(0.025, -0.005, 0, 0.035, -0.005, 0);
  doc.CreateLine(0.035, -0.005, 0, 0.035, 0.005, 0);
  doc.CreateLine(0.035, 0.005, 0, 0.025, 0.005, 0);
  doc.CreateLine(0.025, 0.005, 0, 0.025, -0.005, 0);
  const std::string profile = doc.GetActiveSketch()->Name();
  doc.InsertSketch();
  SketchAt(doc, 0.02);
  doc.CreatePoint(0.03, 0, 0);
  const std::string tip = doc.GetActiveSketch()->Name();
  doc.InsertSketch();
  doc.ClearSelection2(true);
  doc.SelectByMark(profile, "SKETCH", 0, 0, 0, 1);
  doc.AndSelectByMark(tip, "SKETCH", 0, 0, 0, 1);
  return doc.InsertCutBlend(false, true, false, 1.0, 0, 0);
}

TEST(LoftCut, APointEndedLoftCutsItsFrustumAndPatternsInOneCut) {
  Application app;
  Document& doc = *app.NewPart();
  Disc(doc);
  const double disc = kPi * kRadius * kRadius * kThickness;
  Feature* cut = LoftToPoint(doc);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->Name(), "Cut-Loft1");
  EXPECT_EQ(cut->Type(), FeatureType::CutLoft);
  EXPECT_TRUE(CheckDocument(doc).empty());
  SolidCheck check = CheckSolid(doc);
  EXPECT_EQ(check.solids, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_NEAR(check.volume, disc - kFrustum, disc * 1e-6);

  doc.ClearSelection2(true);
  doc.SelectByID(cut->Name(), "BODYFEATURE", 0, 0, 0);
  doc.AndSelectByID("Axis1", "AXIS", 0, 0, 0);
  ASSERT_NE(doc.GetFeatureManager().FeatureCircularPattern(8, 2 * kPi / 8, false, "NULL", true), nullptr);
  check = CheckSolid(doc);
  EXPECT_TRUE(check.valid);
  EXPECT_NEAR(check.volume, disc - 8 * kFrustum, disc * 1e-6);

  // The file keeps the loft and its sections.
  const std::unique_ptr<Document> again = DocumentFromJson(DocumentToJson(doc));
  EXPECT_TRUE(CheckDocument(*again).empty());
  EXPECT_NEAR(CheckSolid(*again).volume, check.volume, disc * 1e-9);
}

TEST(LoftCut, NeedsTwoMarkedSketchesAndABody) {
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByMark("Plane1", "PLANE", 0, 0, 0, 1);
  EXPECT_EQ(doc.InsertCutBlend(false, true, false, 1.0, 0, 0), nullptr);
  Disc(doc);
  SketchAt(doc, -0.02);
  doc.CreateCircle(0.03, 0, 0, 0.004, 0, 0);
  const std::string only = doc.GetActiveSketch()->Name();
  doc.InsertSketch();
  doc.ClearSelection2(true);
  doc.SelectByMark(only, "SKETCH", 0, 0, 0, 1);
  EXPECT_EQ(doc.InsertCutBlend(false, true, false, 1.0, 0, 0), nullptr);
}

}  // namespace
}  // namespace rovindel::cad
