// Main plane and origin names read from the part, the plane counter, and the
// open sketch the builders draw into.
#include "builders/services/plane_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "builders/services/part_fixture.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

class PlaneNames : public ::testing::Test {
 protected:
  testing::TestProgram program;
};

TEST_F(PlaneNames, ANewPartGivesItsPlanesAndOriginInTheHostsLanguage) {
  testing::AttachNewPart(program);
  ASSERT_TRUE(GetPlaneNames(*program));
  EXPECT_EQ(program->referenceNames.PlaneName1, "Plane1");
  EXPECT_EQ(program->referenceNames.PlaneName2, "Plane2");
  EXPECT_EQ(program->referenceNames.PlaneName3, "Plane3");
  EXPECT_EQ(program->hostNames.OriginPointName, "Point1@Origin");
  EXPECT_EQ(program->counters.PlaneCount, 3);

  auto german = cad::Document::NewPart(cad::Language::German, 18);
  // This part is made without the host, so the session and the plane word are set by hand. The
  // test keeps ownership through german; the session only points at it.
  program->session.SWDoc = german.get();
  program->hostNames.strHostPlane = "Ebene";
  // Cleared so that the 3 expected below comes from the German names and is not left from the
  // first part.
  program->counters.PlaneCount = 0;
  ASSERT_TRUE(GetPlaneNames(*program));
  EXPECT_EQ(program->referenceNames.PlaneName1, "Ebene1");
  EXPECT_EQ(program->hostNames.OriginPointName, "Point1@Ursprung");
  EXPECT_EQ(program->counters.PlaneCount, 3);
  // The builders select the origin by this name.
  EXPECT_TRUE(german->SelectByID(program->hostNames.OriginPointName, "EXTSKETCHPOINT", 0, 0, 0));
}

// Only the last character counts, so Plane12 gives 2. A digit on the first plane replaces the old
// count even when lower (7 becomes 2), but Plane4 in second place does not lower a count of 6.
TEST_F(PlaneNames, ThePlaneCounterFollowsTheLastDigitOfNumberedPlanes) {
  const struct {
    std::vector<std::string> names;
    int16_t before;
    int16_t after;
  } cases[] = {
      {{"Plane1", "Plane2", "Plane3"}, 0, 3},
      {{"Plane5", "Plane2", "Plane3"}, 0, 5},
      {{"Front", "Top", "Right"}, 7, 7},
      {{"Plane2", "Top", "Right"}, 7, 2},
      {{"Plane12", "Top", "Right"}, 0, 2},
      {{"Front", "Plane4", "PlaneX"}, 6, 6},
  };
  for (const auto& c : cases) {
    cad::Document& doc = testing::AttachNewPart(program);
    // Renaming goes through temporary names so that no final name is still held by another plane,
    // as when the first plane becomes Plane2. The planes sit at positions 1 to 3 of the tree.
    for (int i = 1; i <= 3; ++i) doc.Features()[i]->SetName("temporary " + std::to_string(i));
    for (int i = 1; i <= 3; ++i) doc.Features()[i]->SetName(c.names[i - 1]);
    program->counters.PlaneCount = c.before;
    ASSERT_TRUE(GetPlaneNames(*program));
    EXPECT_EQ(program->counters.PlaneCount, c.after) << c.names[0] << ", " << c.names[1] << ", " << c.names[2];
  }
}

TEST_F(PlaneNames, APartWithoutEnoughFeaturesLeavesTheNamesAsTheyWere) {
  testing::AttachNewPart(program);
  ASSERT_TRUE(GetPlaneNames(*program));
  // A value the planes read above would not give, so any write to the counter by the failing calls
  // shows.
  program->counters.PlaneCount = 9;

  cad::Document empty(cad::DocumentType::Part, cad::Language::English, 18);
  program->session.SWDoc = &empty;
  EXPECT_FALSE(GetPlaneNames(*program));

  // Planes but no origin after them: the walk runs off the tree.
  cad::Document planesOnly(cad::DocumentType::Part, cad::Language::English, 18);
  // Fills position 0, so that the planes stand at 1 to 3 as in a new part.
  planesOnly.AppendFeature(cad::FeatureType::Annotations, "Annotations", planesOnly.NextId());
  for (const char* name : {"P7", "P8", "P9"})
    planesOnly.AppendFeature(cad::FeatureType::RefPlane, name, planesOnly.NextId());
  program->session.SWDoc = &planesOnly;
  EXPECT_THROW(GetPlaneNames(*program), RuntimeError);

  // P7 to P9 were there to be read before the walk failed, so the old names surviving shows that
  // nothing is stored until the origin is found.
  EXPECT_EQ(program->referenceNames.PlaneName1, "Plane1");
  EXPECT_EQ(program->hostNames.OriginPointName, "Point1@Origin");
  EXPECT_EQ(program->counters.PlaneCount, 9);
}

// Opening the sketch restarts the count, so 6 becomes 1; a call with a sketch already open adds
// one to it instead.
TEST_F(PlaneNames, FirstSketchIsOpenedOnceAndCounted) {
  cad::Document& doc = testing::AttachNewPart(program);
  program->counters.SketchCount = 6;
  // The new sketch lies on whatever plane is selected, so the selection has to come before the
  // call.
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  InsertFirstSketch(*program);
  ASSERT_NE(doc.GetActiveSketch(), nullptr);
  EXPECT_EQ(doc.GetActiveSketch()->GetFeature().Reference("plane")->Name(), "Plane2");
  EXPECT_EQ(program->counters.SketchCount, 1);
  EXPECT_EQ(GetLastSketchName(*program), "Sketch1");

  InsertFirstSketch(*program);  // already open: counted, not opened again
  EXPECT_EQ(program->counters.SketchCount, 2);
  EXPECT_EQ(doc.GetActiveSketch()->Name(), "Sketch1");

  // The largest signed 16-bit value: with the sketch still open the call tries to add one, and
  // must raise an error rather than wrap round.
  program->counters.SketchCount = 32767;
  EXPECT_THROW(InsertFirstSketch(*program), RuntimeError);
}

// Covers two states: no part attached to the program yet, then a part with no sketch open.
TEST_F(PlaneNames, NoSketchNameWithoutAnOpenSketch) {
  EXPECT_EQ(GetLastSketchName(*program), "");
  testing::AttachNewPart(program);
  EXPECT_EQ(GetLastSketchName(*program), "");
}

TEST_F(PlaneNames, TheFirstAxisOfThePartIsFound) {
  cad::Document& doc = testing::AttachNewPart(program);
  // A tree that ends before an axis is met fails as the host's walk did.
  EXPECT_THROW(GetAxisObject(*program), RuntimeError);
  testing::BuildToothedBlank(*program, doc, "Tooth-Cut");
  // The blank records its axis in the session as soon as it is inserted, then adds the tooth cut.
  // The walk has to pass the disc and return that same feature.
  EXPECT_EQ(GetAxisObject(*program), program->session.AxisFeature);
}

}  // namespace
}  // namespace rovindel
