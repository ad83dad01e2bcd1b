// Design files as the program writes them, and as a designer edits them
// within what the program writes, read back by `rovindel build` with no
// refusal and no warning; the values derived from them checked against the
// standards' formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "edited_example.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "support/number_format.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

using testing::ExampleWith;

struct Outcome {
  int status = -1;
  std::string out, err;
  fs::path folder;
};

Outcome Build(const testing::TempDir& dir, const std::string& text) {
  const fs::path design = dir / "design.rvd";
  std::ofstream(design, std::ios::binary) << text;
  Outcome run;
  run.folder = dir / "design";
  fs::remove_all(run.folder);
  BatchServices services;
  services.settings = dir / "settings.ini";
  std::ostringstream out, err;
  run.status = RunBuild({design.string(), "--out", run.folder.string()}, out, err, services);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The example, edited, without the line of `name`.
std::string ExampleWithout(const char* example, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& values = {}) {
  std::string text = ExampleWith(example, values);
  const size_t at = text.find("\"" + name + "\",");
  EXPECT_NE(at, std::string::npos) << name;
  return text.erase(at, text.find("\r\n", at) + 2 - at);
}

// A timing pulley's "Pitch Diameter" is derived, only checked: a file
// without it builds on the belt's, its teeth times the pitch over pi (XL:
// 24 x 0.200 in; HTD 5 and HTS 5: 20 x 5 mm).
TEST(WrittenFilesReadBack, ATimingPulleyWithoutItsPitchDiameterBuildsOnTheBelts) {
  const testing::TempDir dir;
  const double mmPerInch = 25.4;
  const struct {
    const char* example;
    std::vector<std::pair<std::string, std::string>> edits;
    double pitch;
  } cases[] = {{"timing_pulley.rvd", {}, 24 * 0.2 / std::numbers::pi},
               {"timing_pulley_htd.rvd", {}, 20 * 5 / mmPerInch / std::numbers::pi},
               {"timing_pulley_htd.rvd", {{"Belt Pitch", "\"HTS 5mm\""}}, 20 * 5 / mmPerInch / std::numbers::pi}};
  for (const auto& [example, edits, pitch] : cases) {
    SCOPED_TRACE(std::string(example) + (edits.empty() ? "" : " " + edits[0].second));
    const Outcome run = Build(dir, ExampleWithout(example, "Pitch Diameter", edits));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Pitch diameter:               " + FormatNumber(pitch, "##0.0000") + " in"),
              std::string::npos)
        << run.out;
  }
}

// Words are matched as the page's lists match them, letter case apart: the
// flange list's own "No flange" is the file's "No Flange".
TEST(WrittenFilesReadBack, TheFlangeListsOwnTextIsTheFlangeWord) {
  const testing::TempDir dir;
  const Outcome run = Build(dir, ExampleWith("timing_pulley.rvd", {{"Flanged", "\"No flange\""}}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("Flange outside diameter:"), std::string::npos) << run.out;
}

// The XXL belt comes in 0.125, 0.188, 0.250 and 0.625 in widths only.
TEST(WrittenFilesReadBack, AnXxlBeltOfAWidthItDoesNotComeInIsRefused) {
  const testing::TempDir dir;
  const Outcome run = Build(dir, ExampleWith("timing_pulley.rvd", {{"Belt Pitch", "\"0.0816in Pitch 'XXL'\""},
                                                               {"Belt Width", "\"0.375in Belt Width\""}}));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("\"Belt Width\" = \"0.375in Belt Width\": This is not a width of the 0.0816in Pitch 'XXL' belt."),
            std::string::npos)
      << run.err;
}

// An internal gear's measurement over balls or pins, which the set writes
// for an external gear, is a name of the set: no warning calls it unknown.
TEST(WrittenFilesReadBack, AnInternalGearsMeasurementOverBallsIsNoUnknownName) {
  const testing::TempDir dir;
  const Outcome helical = Build(dir, ExampleWith("helical_gear.rvd", {{"Internal", "\"Yes\""}, {"InternalOD", "\"9.0000in\""}}));
  ASSERT_EQ(helical.status, 0) << helical.err;
  EXPECT_EQ(helical.err.find("\"Measurement Over Balls\""), std::string::npos) << helical.err;
}

// The internal gear's blank is held to the root circle the gear's teeth,
// pitch and dedendum give: 60 / 10 + 2 x 0.125 = 6.25 in, whatever the
// "Major Diameter" the file carries for reference.
TEST(WrittenFilesReadBack, AnInternalBlankIsHeldToTheDerivedRootCircle) {
  const testing::TempDir dir;
  const Outcome clear = Build(dir, ExampleWith("internal_gear.rvd", {{"InternalOD", "\"6.3000in\""},
                                                                  {"Major Diameter", "\"6.4000in\""}}));
  EXPECT_EQ(clear.status, 0) << clear.err;
  const Outcome inside = Build(dir, ExampleWith("internal_gear.rvd", {{"InternalOD", "\"6.2000in\""},
                                                                   {"Major Diameter", "\"6.1000in\""}}));
  EXPECT_EQ(inside.status, 1);
  EXPECT_NE(inside.err.find("root diameter, 6.25 in"), std::string::npos) << inside.err;
}

// A standard spur set meshes at the standard centre distance, (36 + 20) x
// 2.5 mm / 2 = 70 mm, with no extension: the part records it without
// rounding noise.
TEST(WrittenFilesReadBack, AStandardSpurSetRecordsItsCentreDistanceWithoutNoise) {
  const testing::TempDir dir;
  const Outcome run = Build(dir, ExampleWith("spur_gear.rvd", {}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::unique_ptr<cad::Document> part = cad::LoadDocument(run.folder / "design.json");
  EXPECT_EQ(part->CustomInfo("Normal center distance"), "70.000000mm");
  EXPECT_EQ(part->CustomInfo("Center distance extension"), "0.000000mm");
}

}  // namespace
}  // namespace rovindel
