// Default names: what a build in this layer is called, in English and in
// German, at the host versions where names change. The expected names are
// the ones the add-in's feature-name table predicts of the host, so its
// predictions resolve.
#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"

namespace rovindel::cad {
namespace {

// One case: the names a part built by Build must show for a language and a host revision. The tree
// is compared whole and in order, so it opens with the five features a new part already has, ahead
// of the ten that Build adds.
struct Expected {
  Language language;
  std::string revision;
  std::vector<std::string> tree;  // the whole feature tree after the build below
  // Kept apart from the tree because it is a point inside the origin feature, addressed as
  // "point@feature"; both halves change with the language.
  std::string originPoint;
};

// The start of a helical gear build: a reference axis, a blank, a tooth
// sketch and its cut, a helix sketch with the helix, a plane, a sweep cut
// and a pattern.
void Build(Document& doc) {
  // Features are picked by position because their names differ by language. A new part holds
  // indices 0 to 4, the planes at 1 to 3, and each step below appends from 5 on, so a step added
  // or moved shifts the 8, 11 and 13 used further down.
  doc.SelectByID(doc.Features()[2]->Name(), "PLANE", 0, 0, 0);
  doc.AndSelectByID(doc.Features()[3]->Name(), "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());
  doc.SelectByID(doc.Features()[1]->Name(), "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.05, 0, 0);
  // The blank is extruded from the sketch while it is still open, which also ends the sketch: the
  // next InsertSketch opens Sketch2 instead of closing Sketch1.
  ASSERT_NE(doc.FeatureExtrusion(true, false, false, 6, 0, 0.02, 0, false, false, false, false, 0, 0, false, false),
            nullptr);
  doc.InsertSketch();
  // The three lines close a triangle with its tip at radius 0.045. Its outer corners lie at
  // sqrt(0.002^2 + 0.05^2) = 0.05004, just past the blank's 0.05, so the notch is open at the rim.
  doc.CreateLine(0, 0.045, 0, 0.002, 0.05, 0);
  doc.CreateLine(0.002, 0.05, 0, -0.002, 0.05, 0);
  doc.CreateLine(-0.002, 0.05, 0, 0, 0.045, 0);
  doc.InsertSketch();
  // The result is not asserted here; a missing cut shows up as a shorter tree in the test, and
  // would also shift the indices below.
  doc.FeatureCut(true, false, true, 6, 0, 0.02, 0.01, false, false, false, false, 0, 0, false, false);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.048, 0, 0);
  ASSERT_NE(doc.InsertHelix(false, true, false, true, 1, 0.02, 0.3, 0.0667, 0, 1.5708), nullptr);
  doc.Select("", "AXIS", 0, 0, 0, false, 0);
  doc.AndSelectByID(doc.Features()[1]->Name(), "PLANE", 0, 0, 0);
  ASSERT_NE(doc.CreatePlaneAtAngle(0.3, false), nullptr);
  // Index 8 is the tooth sketch, used a second time after the straight cut, and 11 is the helix.
  // The marks 1 and 4 tell the sweep which is its profile and which its path.
  doc.SelectByMark(doc.Features()[8]->Name(), "SKETCH", 0, 0, 0, 1);
  doc.AndSelectByMark(doc.Features()[11]->Name(), "REFERENCECURVES", 0, 0, 0, 4);
  ASSERT_NE(doc.GetFeatureManager().InsertCutSwept(
                {false, true, false, false, false, false, false, false, false, false, false, false, false, false, true, true}),
            nullptr);
  doc.Select("", "AXIS", 0, 0, 0, false, 1);
  // Index 13 is the sweep cut, the feature to repeat; the axis selected before it carries mark 1.
  doc.AndSelectByMark(doc.Features()[13]->Name(), "BODYFEATURE", 0, 0, 0, 4);
  ASSERT_NE(doc.GetFeatureManager().FeatureCircularPattern(5, 0.2244, false, "NULL", true), nullptr);
}

TEST(DefaultNames, AsTheHostNamesThemByLanguageAndVersion) {
  // The revisions lie on either side of a change of name. In English the cut alone differs between
  // 18.0.0 and 16.2.0, and the blank and the helix between 18.0.0 and 10.0.0; in German the helix
  // alone differs.
  const Expected cases[] = {
      {Language::English, "18.0.0",
       {"Annotations", "Plane1", "Plane2", "Plane3", "Origin", "Axis1", "Sketch1", "Boss-Extrude1", "Sketch2",
        "Cut-Extrude1", "Sketch3", "Helix/Spiral1", "Plane4", "Cut-Sweep1", "CirPattern1"},
       "Point1@Origin"},
      {Language::English, "16.2.0",
       {"Annotations", "Plane1", "Plane2", "Plane3", "Origin", "Axis1", "Sketch1", "Boss-Extrude1", "Sketch2",
        "Extrude1", "Sketch3", "Helix/Spiral1", "Plane4", "Cut-Sweep1", "CirPattern1"},
       "Point1@Origin"},
      {Language::English, "10.0.0",
       {"Annotations", "Plane1", "Plane2", "Plane3", "Origin", "Axis1", "Sketch1", "Base-Extrude", "Sketch2",
        "Cut-Extrude1", "Sketch3", "Helix1", "Plane4", "Cut-Sweep1", "CirPattern1"},
       "Point1@Origin"},
      {Language::German, "18.0.0",
       {"Beschriftungen", "Ebene1", "Ebene2", "Ebene3", "Ursprung", "Achse1", "Skizze1", "Aufsatz-Linear austragen1",
        "Skizze2", "Schnitt-Linear austragen1", "Skizze3", "Spirale/Helix1", "Ebene4", "Schnitt-Austragung1",
        "KreisMuster1"},
       "Punkt1@Ursprung"},
      {Language::German, "11.0.0",
       {"Beschriftungen", "Ebene1", "Ebene2", "Ebene3", "Ursprung", "Achse1", "Skizze1", "Aufsatz-Linear austragen1",
        "Skizze2", "Schnitt-Linear austragen1", "Skizze3", "Spirale1", "Ebene4", "Schnitt-Austragung1",
        "KreisMuster1"},
       "Punkt1@Ursprung"},
  };
  for (const Expected& c : cases) {
    const std::string label = std::string(LanguageName(c.language)) + " " + c.revision;
    // A new application for each case, so no name counter or language carries over from the one
    // before.
    Application app({.revisionNumber = c.revision, .language = c.language});
    Document& doc = *app.NewPart();
    // A failed ASSERT in Build leaves Build only; the checks below still run and show how far the
    // tree got.
    Build(doc);
    std::vector<std::string> tree;
    for (const auto& f : doc.Features()) tree.push_back(f->Name());
    EXPECT_EQ(tree, c.tree) << "case: " << label;
    // The coordinates 1, 1, 1 are away from the origin, so the name has to find the point, not the
    // place picked.
    EXPECT_TRUE(doc.SelectByID(c.originPoint, "EXTSKETCHPOINT", 1, 1, 1)) << "case: " << label;
    EXPECT_TRUE(CheckDocument(doc).empty()) << "case: " << label;
  }
}

// Circles and arcs share one counter, lines and splines have their own, and points are counted
// across all segments: 1 + 1 + 2 + 3 + 2 = 9. Points at the same place are not merged, as the two
// circles' centres show.
TEST(DefaultNames, SketchEntitiesAreNumberedPerSketch) {
  Application app;
  Document& doc = *app.NewPart();
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.02, 0, 0);                    // Arc1, Point1
  doc.CreateCircle(0, 0, 0, 0.01, 0, 0);                    // Arc2, Point2
  doc.CreateLine(0, 0, 0, 0.01, 0.01, 0);                   // Line1, Points 3-4
  doc.CreateArc(0, 0, 0, 0.01, 0, 0, 0, 0.01, 0, 1);        // Arc3, Points 5-7
  // The first argument says whether more points follow: 1 holds this point back, and the 0 of the
  // next call ends the curve, so the two calls make one spline.
  doc.SketchSpline(1, 0, 0, 0);
  doc.SketchSpline(0, 0.01, 0.02, 0);                       // Spline1, Points 8-9
  const Sketch& first = *doc.GetActiveSketch();
  EXPECT_NE(first.SegmentByName("Arc2"), nullptr);
  EXPECT_NE(first.SegmentByName("Arc3"), nullptr);
  EXPECT_NE(first.SegmentByName("Spline1"), nullptr);
  EXPECT_EQ(first.Points().back()->Name(), "Point9");
  // InsertSketch toggles: this call closes Sketch1 and the next opens Sketch2, where the line
  // count starts again at 1.
  doc.InsertSketch();
  doc.InsertSketch();
  EXPECT_EQ(doc.CreateLine(0, 0, 0, 1, 1, 0)->FullName(), "Line1@Sketch2");
}

}  // namespace
}  // namespace rovindel::cad
