// The selection list: by name and type, by position where a sketch entity's
// name is unknown or no name is given, with marks, appended and cleared.
#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "platform/cad/invariants.h"

namespace rovindel::cad {
namespace {

class Selection : public ::testing::Test {
 protected:
  Selection() : doc(*app.NewPart()), selection(doc.GetSelectionManager()) {
    doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
    doc.InsertSketch();
    doc.CreateLine(0, 0, 0, 0.04, 0, 0);        // Line1 along x
    doc.CreateLine(0, 0.01, 0, 0.04, 0.01, 0);  // Line2, 10 mm above
    doc.CreateCircle(0.1, 0, 0, 0.11, 0, 0);    // Arc1
    doc.ClearSelection2();
  }
  ~Selection() override { EXPECT_TRUE(CheckDocument(doc).empty()); }

  std::string SelectedName(int index, int mark = -1) {
    Entity* e = selection.GetSelectedObject3(index, mark);
    return e != nullptr ? e->Name() : "(nothing)";
  }

  Application app;
  Document& doc;
  SelectionManager& selection;
};

TEST_F(Selection, ByNameAndTypeWithMarks) {
  EXPECT_TRUE(doc.SelectByMark("Line2", "SKETCHSEGMENT", 0, 0, 0, 1));
  EXPECT_TRUE(doc.AndSelectByMark("Point1@Origin", "EXTSKETCHPOINT", 0, 0, 0, 4));
  EXPECT_TRUE(doc.Extension().SelectByID2("Plane3", "PLANE", 0, 0, 0, true, 4));
  EXPECT_EQ(selection.GetSelectedObjectCount(), 3);
  EXPECT_EQ(SelectedName(1), "Line2");
  EXPECT_EQ(SelectedName(2), "Point1");
  EXPECT_EQ(selection.GetSelectedObjectMark(2), 4);
  EXPECT_EQ(selection.GetSelectedObjectType(3), "PLANE");
  // Counting by mark skips the items of other marks.
  EXPECT_EQ(SelectedName(1, 4), "Point1");
  EXPECT_EQ(SelectedName(2, 4), "Plane3");
  EXPECT_EQ(SelectedName(3, 4), "(nothing)");

  // Selecting again without append replaces the list; selecting an item
  // already chosen keeps one entry with the new mark.
  EXPECT_TRUE(doc.SelectByID("Arc1", "SKETCHSEGMENT", 0, 0, 0));
  EXPECT_TRUE(doc.AndSelectByMark("Arc1", "SKETCHSEGMENT", 0, 0, 0, 2));
  EXPECT_EQ(selection.GetSelectedObjectCount(), 1);
  EXPECT_EQ(selection.GetSelectedObjectMark(1), 2);

  doc.ClearSelection2(true);
  EXPECT_EQ(selection.GetSelectedObjectCount(), 0);
  EXPECT_EQ(selection.GetSelectedObject3(1), nullptr);
}

TEST_F(Selection, UnknownSketchNameFallsBackToTheNearestEntityAtThePosition) {
  const struct {
    const char* name;
    const char* type;
    double x, y;
    const char* expected;
  } cases[] = {
      {"Line9", "SKETCHSEGMENT", 0.02, 0.008, "Line2"},  // 2 mm from Line2, 8 mm from Line1
      {"", "SKETCHSEGMENT", 0.02, 0.002, "Line1"},
      {"", "SKETCHSEGMENT", 0.1, 0.0099, "Arc1"},  // on the circle, far from its centre
      {"Point99", "SKETCHPOINT", 0.039, 0.011, "Point4"},  // Line2's end
      {"Line2", "SKETCHSEGMENT", 0.02, 0.0, "Line2"},  // a known name wins over the position
      {"Line1@Sketch1", "SKETCHSEGMENT", 0.02, 0.01, "Line1"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(doc.SelectByID(c.name, c.type, c.x, c.y, 0)) << "case: " << c.name << " at " << c.x;
    EXPECT_EQ(SelectedName(1), c.expected) << "case: " << c.name << " at " << c.x;
  }
}

TEST_F(Selection, UnknownFeatureNameSelectsNothing) {
  doc.SelectByID("Line1", "SKETCHSEGMENT", 0, 0, 0);
  EXPECT_FALSE(doc.SelectByID("Plane7", "PLANE", 0, 0, 0));
  EXPECT_FALSE(doc.SelectByID("Axis1", "AXIS", 0, 0, 0));
  EXPECT_FALSE(doc.SelectByID("Plane1", "NOSUCHTYPE", 0, 0, 0));
  // A failed select leaves the list as it was.
  EXPECT_EQ(SelectedName(1), "Line1");
  // A plane picked by position: the one the point lies on.
  EXPECT_TRUE(doc.SelectByID("", "PLANE", 0.5, 0, 0.3));
  EXPECT_EQ(SelectedName(1), "Plane2");
}

TEST_F(Selection, FeaturesSelectThemselves) {
  Feature* plane = doc.FeatureByName("Plane2");
  EXPECT_TRUE(plane->Select2(false, 0));
  EXPECT_TRUE(doc.FeatureByName("Plane3")->Select2(true, 1));
  EXPECT_EQ(SelectedName(1), "Plane2");
  EXPECT_EQ(selection.GetSelectedObjectMark(2), 1);
  // Closing the sketch leaves the sketch selected for the feature that uses it.
  doc.InsertSketch();
  EXPECT_EQ(SelectedName(1), "Sketch1");
  EXPECT_EQ(selection.GetSelectedObjectType(1), "SKETCH");
  // From inside another sketch, a full name still reaches the first one's entities.
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  EXPECT_TRUE(doc.SelectByID("Arc1@Sketch1", "SKETCHSEGMENT", 0, 0, 0));
  EXPECT_EQ(selection.GetSelectedObject3(1)->FullName(), "Arc1@Sketch1");
  EXPECT_EQ(selection.GetSelectedObjectType(2), "");
}

}  // namespace
}  // namespace rovindel::cad
