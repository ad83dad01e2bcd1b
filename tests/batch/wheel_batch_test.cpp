// `rovindel build` of the wheel examples, edited as a designer edits a
// file: the tooth pattern as the file asks for it, a set screw asked for on
// a counterbore, and a Poly-V pulley's rib count. Each is checked on the
// part the build wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "core/bore_key_table.h"
#include "edited_example.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch.h"
#include "platform/cad/solid.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

using testing::ExampleWith;

struct Built {
  std::string printed;
  std::unique_ptr<cad::Document> part;
};

// Builds the edited example and reads back the part it wrote.
Built BuildOf(const testing::TempDir& dir, const char* example,
              const std::vector<std::pair<std::string, std::string>>& values) {
  const fs::path design = dir / "wheel.rvd";
  const fs::path out = dir / "out";
  std::ofstream(design, std::ios::binary) << ExampleWith(example, values);
  BatchServices services;
  services.settings = dir / "settings.ini";
  std::ostringstream printed, messages;
  const int status = RunBuild({design.string(), "--out", out.string()}, printed, messages, services);
  EXPECT_EQ(status, 0) << messages.str();
  if (status != 0) return {};
  return {printed.str(), cad::LoadDocument(out / "wheel.json")};
}

std::vector<const cad::Feature*> OfType(const cad::Document& part, cad::FeatureType type) {
  std::vector<const cad::Feature*> features;
  for (const auto& f : part.Features())
    if (f->Type() == type) features.push_back(f.get());
  return features;
}

// The file's "CreateToothPattern" and "TeethToDraw" decide the pattern: none,
// or as many spaces as it asks for, 360/N degrees apart.
TEST(WheelBuild, ThePatternIsMadeAsTheFileSays) {
  const testing::TempDir dir;
  const struct {
    const char* example;
    std::vector<std::pair<std::string, std::string>> values;
    int teeth;
    int drawn;  // 0: no pattern
  } cases[] = {
      {"ansi_sprocket.rvd", {{"CreateToothPattern", "\"No\""}}, 21, 0},
      {"ansi_sprocket.rvd", {{"TeethToDraw", "\"10\""}}, 21, 10},
      {"timing_pulley.rvd", {{"CreateToothPattern", "\"No\""}}, 24, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " " + c.values.front().second);
    const Built built = BuildOf(dir, c.example, c.values);
    ASSERT_NE(built.part, nullptr);
    const std::vector<const cad::Feature*> patterns = OfType(*built.part, cad::FeatureType::CircularPattern);
    if (c.drawn == 0) {
      EXPECT_TRUE(patterns.empty());
      continue;
    }
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0]->Name(), "Tooth Pattern, " + std::to_string(c.teeth) + " / " + std::to_string(c.drawn));
    EXPECT_EQ(patterns[0]->Parameter("Count"), c.drawn);
    EXPECT_NEAR(patterns[0]->Parameter("Spacing"), 2 * std::numbers::pi / c.teeth, 1e-12);
  }
}

// A timing-pulley file that keeps no pattern choice builds every tooth
// space, as every other kind's does: the example's 24, whatever the design
// in force before. A stored policy outside the options' three is taken as
// its default, which makes the pattern, and is named.
TEST(WheelBuild, APulleyWithoutItsPatternChoiceAndAPolicyOutOfRangeBuildEveryTooth) {
  const testing::TempDir dir;
  std::ifstream in(fs::path(ROVINDEL_EXAMPLES) / "timing_pulley.rvd", std::ios::binary);
  std::ostringstream example;
  example << in.rdbuf();
  const struct {
    const char* name;
    std::string design;
    const char* settings;
    const char* warning;
  } cases[] = {
      {"no choice kept", testing::Without(example.str(), "CreateToothPattern"), "", ""},
      {"policy 5", example.str(), "[Rovindel]\n\"Tooth Pattern\"=\" 5\"\n",
       "The setting \"Tooth Pattern\" holds \"5\", which is not a whole number of 0 to 2; its default, 0, is "
       "taken.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path design = dir / "wheel.rvd";
    std::ofstream(design, std::ios::binary) << c.design;
    std::ofstream(dir / "settings.ini") << c.settings;
    BatchServices services;
    services.settings = dir / "settings.ini";
    std::ostringstream printed, messages;
    ASSERT_EQ(RunBuild({design.string(), "--out", (dir / "out").string()}, printed, messages, services), 0)
        << messages.str();
    if (*c.warning != '\0') {
      EXPECT_EQ(messages.str(), c.warning);
    } else {
      EXPECT_EQ(messages.str().find("\"CreateToothPattern\" = \"No\""), std::string::npos) << messages.str();
    }
    const std::unique_ptr<cad::Document> part = cad::LoadDocument(dir / "out" / "wheel.json");
    const std::vector<const cad::Feature*> patterns = OfType(*part, cad::FeatureType::CircularPattern);
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0]->Name(), "Tooth Pattern, 24");
    EXPECT_EQ(patterns[0]->Parameter("Count"), 24);
  }
}

// A set screw is cut only through a hub that projects: the V-belt example
// with a 1 in keyed bore and a set screw asked for gets none in a first-side
// counterbore, and the printout says so; a projecting hub takes it.
TEST(WheelBuild, ASetScrewAskedForOnACounterboreIsNotCutAndThePrintoutSaysSo) {
  const testing::TempDir dir;
  KeyRecord key;
  LookUpBoreKey(key, 1, mounting_style::kAnsiSquare, 1);
  ASSERT_GT(key.SetScrewDiameter, 0);
  const std::string note =
      "Note: A set screw is cut only through a hub that projects; hub 1 is a counterbore and gets none.\n";
  for (const char* projection : {"\"-0.2in\"", "\"0.5in\""}) {
    SCOPED_TRACE(projection);
    const bool counterbore = projection[1] == '-';
    const Built built = BuildOf(dir, "v_belt_pulley.rvd",
                                {{"SetScrew", "\"Yes\""},
                                 {"HubSide1", "\"Yes\""},
                                 {"HubDiameter1", "\"2in\""},
                                 {"HubProjection1", projection}});
    ASSERT_NE(built.part, nullptr);
    EXPECT_EQ(built.printed.find(note) != std::string::npos, counterbore) << built.printed;
    EXPECT_EQ(built.part->FeatureByName(key.SetScrewTap + " (1)") == nullptr, counterbore);
    EXPECT_NE(built.part->FeatureByName(counterbore ? "Hub-RevolveCut1" : "Hub-Revolve1"), nullptr);
  }
}

// A Poly-V file whose multi-groove box is clear keeps its rib count: ten J
// ribs, 0.092126 in apart, with a land of 0.07874 in less half a rib pitch
// at each face.
TEST(WheelBuild, APolyVFileBuildsTheRibsItCounts) {
  const testing::TempDir dir;
  const Built built = BuildOf(dir, "poly_v_pulley.rvd", {{"MultiGroove", "\"No\""}, {"Number of Grooves", " 10 "}});
  ASSERT_NE(built.part, nullptr);
  const int ribs = 10;
  const double pitch = 0.092126, land = 0.07874 - pitch / 2;
  const cad::SolidCheck check = cad::CheckSolid(*built.part);
  ASSERT_EQ(check.solids, 1);
  EXPECT_NEAR((check.boxMax.z - check.boxMin.z) / 0.0254, ribs * pitch + 2 * land, 1e-6);
  // The revolved section: the face, the first land, two flanks a rib, the
  // last land, the far face and the bore line.
  const std::vector<const cad::Feature*> revolves = OfType(*built.part, cad::FeatureType::Revolution);
  ASSERT_EQ(revolves.size(), 1u);
  const auto* sketch = dynamic_cast<const cad::Feature*>(revolves[0]->Reference("profile"));
  ASSERT_TRUE(sketch != nullptr && sketch->GetSpecificFeature() != nullptr);
  int lines = 0;
  for (const auto& segment : sketch->GetSpecificFeature()->Segments())
    lines += segment->Type() == cad::SegmentType::Line && !segment->ConstructionGeometry();
  EXPECT_EQ(lines, 2 * ribs + 5);
}

}  // namespace
}  // namespace rovindel
