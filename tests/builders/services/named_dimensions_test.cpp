// Named dimensions on both host forms: the dimension measures the selected
// geometry and is found again by "name@sketch"; the host's value prompt is
// off during the call and as it was afterwards, also when the call fails.
#include "builders/services/named_dimensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "builders/services/part_fixture.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

using Routine = std::function<void(Program&, cad::Document&, double, double, double, const std::string&)>;

constexpr int kPromptToggle = 10;

struct Shape {
  const char* what;
  Routine routine;
  std::function<cad::SketchSegment*(cad::Document&)> draw;
  double value;  // what the dimension measures, metres
};

const Shape kShapes[] = {
    {"plain on a slanted line", AddDimensionNamed,
     [](cad::Document& d) { return d.CreateLine(0, 0, 0, 0.03, 0.04, 0); }, 0.05},
    {"diameter of a circle", AddDiameterDimensionNamed,
     [](cad::Document& d) { return d.CreateCircle(0, 0, 0, 0.02, 0, 0); }, 0.04},
    {"horizontal of a slanted line", AddHorizontalDimensionNamed,
     [](cad::Document& d) { return d.CreateLine(0, 0, 0, 0.03, 0.04, 0); }, 0.03},
    {"vertical of a slanted line", AddVerticalDimensionNamed,
     [](cad::Document& d) { return d.CreateLine(0, 0, 0, 0.03, 0.04, 0); }, 0.04},
};

// Major versions 8 and 0 (an unreadable revision) take the older calls, 9 the newer.
const char* const kRevisions[] = {"8.0.0", "x", "9.0.0"};

class NamedDimensions : public ::testing::Test {
 protected:
  cad::Document& OpenSketch(const char* revision, bool prompt) {
    program.cad().SetRevisionNumber(revision);
    program.cad().SetUserPreferenceToggle(kPromptToggle, prompt);
    cad::Document& doc = testing::AttachNewPart(program);
    doc.InsertSketch();
    return doc;
  }
  testing::TestProgram program;
};

TEST_F(NamedDimensions, EachKindMeasuresTheSelectionAndIsFoundByItsName) {
  for (const char* revision : kRevisions)
    for (const Shape& shape : kShapes)
      for (const bool prompt : {true, false}) {
        const std::string label = std::string(shape.what) + ", revision " + revision;
        cad::Document& doc = OpenSketch(revision, prompt);
        shape.draw(doc);
        shape.routine(*program, doc, 0.1, 0.1, 0, "Face Width");
        const cad::Dimension* dim = doc.Parameter("Face Width@Sketch1");
        ASSERT_NE(dim, nullptr) << label;
        EXPECT_NEAR(dim->SystemValue(), shape.value, 1e-12) << label;
        EXPECT_EQ(program.cad().GetUserPreferenceToggle(kPromptToggle), prompt) << label;
      }
}

TEST_F(NamedDimensions, AnEmptyNameKeepsTheHostsName) {
  for (const char* revision : kRevisions) {
    cad::Document& doc = OpenSketch(revision, true);
    doc.CreateLine(0, 0, 0, 0.01, 0, 0);
    AddDimensionNamed(*program, doc, 0, 0.01, 0, "");
    EXPECT_NE(doc.Parameter("D1@Sketch1"), nullptr) << revision;
  }
}

TEST_F(NamedDimensions, NothingToDimensionIsNoError) {
  // A point alone takes no diameter: the newer call gives nothing back, the
  // older one leaves the point selected, and neither names anything.
  for (const char* revision : kRevisions) {
    cad::Document& doc = OpenSketch(revision, true);
    doc.CreatePoint(0.01, 0, 0);
    EXPECT_NO_THROW(AddDiameterDimensionNamed(*program, doc, 0, 0, 0, "Bore")) << revision;
    EXPECT_EQ(doc.Parameter("Bore@Sketch1"), nullptr) << revision;
    EXPECT_TRUE(program.cad().GetUserPreferenceToggle(kPromptToggle)) << revision;
  }
}

TEST_F(NamedDimensions, ANameAlreadyTakenFailsOnlyOnTheNewerFormAndThePromptComesBack) {
  for (const char* revision : kRevisions) {
    const bool newer = std::string(revision) == "9.0.0";
    cad::Document& doc = OpenSketch(revision, true);
    doc.CreateLine(0, 0, 0, 0.01, 0, 0);
    AddDimensionNamed(*program, doc, 0, 0.01, 0, "Width");
    doc.CreateLine(0, 0.02, 0, 0.03, 0.02, 0);
    if (newer) {
      EXPECT_THROW(AddDimensionNamed(*program, doc, 0, 0.03, 0, "Width"), RuntimeError);
    } else {
      AddDimensionNamed(*program, doc, 0, 0.03, 0, "Width");
      EXPECT_NEAR(doc.Parameter("D1@Sketch1")->SystemValue(), 0.03, 1e-12) << revision;
    }
    EXPECT_TRUE(program.cad().GetUserPreferenceToggle(kPromptToggle)) << revision;
  }
}

}  // namespace
}  // namespace rovindel
