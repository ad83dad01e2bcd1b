// The auxiliary sketch as the CAD layer records it: construction circles on
// the origin with their diameters, the dimension names the part update
// looks for, the sketch's name, and the host's value prompt given back.
#include "builders/services/auxiliary_sketch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "builders/services/part_fixture.h"
#include "builders/services/plane_names.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

// Index of the host preference for the value prompt. The fixture turns it on, so a drawing that
// switched it off and did not restore it would show.
constexpr int kPromptToggle = 10;

class AuxiliarySketch : public ::testing::Test {
 protected:
  AuxiliarySketch() {
    // Sizes passed to DrawAuxiliarySketch are therefore millimetres, while the CAD layer keeps
    // metres: a pitch diameter of 100 is checked as 0.1.
    program->design.units.UnitsPerMeter = 1000;  // millimetres
    program.cad().SetUserPreferenceToggle(kPromptToggle, true);
  }
  // Plane and origin names belong to a part, so they are read again for each new one before
  // anything is drawn in it.
  cad::Document& Part() {
    cad::Document& doc = testing::AttachNewPart(program);
    GetPlaneNames(*program);
    return doc;
  }
  // Call this only after drawing. The ASSERT macros need a void function, so the check here
  // reports a missing feature without returning early.
  const cad::Sketch& Sketch(cad::Document& doc) {
    const cad::Feature* f = doc.FeatureByName("Auxiliary Sketch");
    EXPECT_NE(f, nullptr);
    return *f->GetSpecificFeature();
  }
  testing::TestProgram program;
};

TEST_F(AuxiliarySketch, FourConstructionCirclesOnTheOriginWithNamedDiameters) {
  cad::Document& doc = Part();
  // Starting from 2 rather than 0 shows that the drawing adds to the counter, one for each circle:
  // 2 + 4 = 6 at the end.
  program->counters.SketchPointCount = 2;
  DrawAuxiliarySketch(*program, 100, 110, 87.5, 93.97, "New");

  EXPECT_EQ(doc.GetActiveSketch(), nullptr) << "the sketch is closed";
  const cad::Sketch& sketch = Sketch(doc);
  EXPECT_EQ(sketch.GetFeature().Reference("plane")->Name(), "Plane1");
  ASSERT_EQ(sketch.Segments().size(), 4u);
  for (const auto& circle : sketch.Segments()) {
    EXPECT_EQ(circle->Type(), cad::SegmentType::Circle);
    EXPECT_TRUE(circle->ConstructionGeometry());
    EXPECT_DOUBLE_EQ(circle->centre->X(), 0);
    EXPECT_DOUBLE_EQ(circle->centre->Y(), 0);
  }
  // The four arguments divided by UnitsPerMeter, for example 87.5 / 1000 = 0.0875.
  const std::map<std::string, double> diameters = {
      {"PitchDiameter", 0.1}, {"AddendumDiameter", 0.11}, {"DedendumDiameter", 0.0875}, {"BaseDiameter", 0.09397}};
  for (const auto& [name, metres] : diameters) {
    // The lookup works only if both the dimension and the sketch were renamed, because the full
    // name joins the two.
    const cad::Dimension* dim = doc.Parameter(name + "@Auxiliary Sketch");
    ASSERT_NE(dim, nullptr) << name;
    EXPECT_NEAR(dim->SystemValue(), metres, 1e-12) << name;
  }
  // Each circle is held concentric with the part's origin by its own relation.
  const cad::Entity* origin = doc.FeatureByName("Origin")->GetSpecificFeature()->Points()[0].get();
  ASSERT_EQ(sketch.Relations().size(), 4u);
  // Relation i must tie circle i, with the origin as first entity. Comparing pointers means
  // another point at the same coordinates would not pass.
  for (size_t i = 0; i < 4; ++i) {
    const cad::Relation& r = sketch.Relations()[i];
    EXPECT_EQ(r.type, "sgCONCENTRIC");
    ASSERT_EQ(r.entities.size(), 2u);
    EXPECT_EQ(r.entities[0], origin);
    EXPECT_EQ(r.entities[1], sketch.Segments()[i].get());
  }
  EXPECT_EQ(program->counters.SketchPointCount, 6);
  EXPECT_TRUE(program.cad().GetUserPreferenceToggle(kPromptToggle));
  EXPECT_TRUE(sketch.GetFeature().Visible());
}

TEST_F(AuxiliarySketch, OnlyTheCirclesAskedForAndGiven) {
  const struct {
    const char* what;
    double ad, dD, BD;
    // A null member pointer leaves the options at their defaults.
    int16_t OptionValues::*untick;  // an option cleared for the case
    size_t circles;
  } cases[] = {
      {"sprocket: pitch circle only", 0, 0, 0, nullptr, 1},
      {"negative dedendum", 110, -1, 93, nullptr, 3},
      {"no base circle wanted", 110, 87.5, 93, &OptionValues::AuxiliaryBaseCircle, 3},
      {"no auxiliary sketch wanted", 110, 87.5, 93, &OptionValues::AuxiliarySketches, 0},
  };
  // A zero or negative diameter drops its circle: with a dedendum of -1, the pitch, addendum and
  // base circles remain, which makes 3.
  for (const auto& c : cases) {
    // A new program for each case keeps an option cleared in one from reaching the next. The
    // fixture's own program is not used, so the units are set again here.
    testing::TestProgram fresh;
    fresh->design.units.UnitsPerMeter = 1000;
    cad::Document& doc = testing::AttachNewPart(fresh);
    GetPlaneNames(*fresh);
    if (c.untick) fresh->optionValues.*c.untick = forms::kUnchecked;
    DrawAuxiliarySketch(*fresh, 100, c.ad, c.dD, c.BD, "New");
    const cad::Feature* f = doc.FeatureByName("Auxiliary Sketch");
    // The feature must exist in the last case too: with auxiliary sketches cleared, the sketch is
    // still made and named but holds no circles.
    ASSERT_NE(f, nullptr) << c.what;
    EXPECT_EQ(f->GetSpecificFeature()->Segments().size(), c.circles) << c.what;
    EXPECT_EQ(doc.GetActiveSketch(), nullptr) << c.what;
  }
}

TEST_F(AuxiliarySketch, HiddenOnRequestAndOrdinaryGeometryOnOldHosts) {
  // Set before the part is drawn; with this date code the circle stays ordinary geometry, unlike
  // in the first test, which leaves the host's date code alone.
  program.cad().SetDateCode(1999206);
  program->optionValues.HideAuxiliarySketch = forms::kChecked;
  cad::Document& doc = Part();
  DrawAuxiliarySketch(*program, 100, 0, 0, 0, "New");
  const cad::Sketch& sketch = Sketch(doc);
  EXPECT_FALSE(sketch.GetFeature().Visible());
  ASSERT_EQ(sketch.Segments().size(), 1u);
  EXPECT_FALSE(sketch.Segments()[0]->ConstructionGeometry());
}

TEST_F(AuxiliarySketch, AddingToTheOpenSketchNamesAndClosesIt) {
  cad::Document& doc = Part();
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(0, 0, 0, 0.01, 0, 0);
  // "Add" draws into the sketch already open, so the plane stays Plane2 and the circle joins the
  // line, giving 2 segments.
  DrawAuxiliarySketch(*program, 100, 0, 0, 0, "Add");
  const cad::Sketch& sketch = Sketch(doc);
  EXPECT_EQ(sketch.GetFeature().Reference("plane")->Name(), "Plane2");
  EXPECT_EQ(sketch.Segments().size(), 2u);
  EXPECT_EQ(doc.GetActiveSketch(), nullptr);
}

TEST_F(AuxiliarySketch, ThePromptComesBackWhenACircleFails) {
  cad::Document& doc = Part();
  DrawAuxiliarySketch(*program, 100, 0, 0, 0, "New");
  // Drawing the same circles into it again: the dimension name is taken.
  doc.SelectByID("Auxiliary Sketch", "SKETCH", 0, 0, 0);
  // Editing reopens the sketch selected just above, which "Add" needs. PitchDiameter already
  // exists in it, so naming the second circle's dimension throws, and the prompt must be restored
  // on that path as well.
  ASSERT_TRUE(doc.EditSketch());
  EXPECT_THROW(DrawAuxiliarySketch(*program, 100, 0, 0, 0, "Add"), RuntimeError);
  EXPECT_TRUE(program.cad().GetUserPreferenceToggle(kPromptToggle));
}

}  // namespace
}  // namespace rovindel
