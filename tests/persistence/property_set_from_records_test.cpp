// A property set comes from the records alone: a program that holds the
// records of a design, and whose window was never loaded nor any of its
// boxes set, writes the set the page wrote for that design.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "persistence/write_custom_info.h"
#include "persistence_fixture.h"

namespace rovindel {
namespace {

using testing::Designer;

std::string Example(const std::string& name) {
  std::ifstream in(std::filesystem::path(ROVINDEL_EXAMPLES) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every write draws a fresh identifier.
std::string WithoutIdentifier(const std::string& set) {
  return std::regex_replace(set, std::regex("\"InternalID\",\"[^\"]*\"\r\n"), "");
}

// What the writers take from a program besides its controls.
void CopyRecords(const Program& from, Program& to) {
  to.design = from.design;
  to.optionValues = from.optionValues;
  to.featureNames = from.featureNames;
  to.counters = from.counters;
  to.labels = from.labels;
  to.backlash.designation = from.backlash.designation;
}

TEST(PropertySetFromRecords, AProgramWithOnlyTheRecordsWritesTheSetThePageWrote) {
  for (const char* example :
       {"spur_gear.rvd", "helical_gear.rvd", "internal_gear.rvd", "straight_bevel_gear.rvd",
        "straight_bevel_pinion.rvd", "spiral_bevel_pinion.rvd", "worm_set.rvd", "inch_spline.rvd",
        "metric_spline.rvd", "ansi_sprocket.rvd", "din_sprocket.rvd", "timing_pulley.rvd", "timing_pulley_htd.rvd",
        "v_belt_pulley.rvd", "poly_v_pulley.rvd"}) {
    Designer d(testing::kInches);
    d.OpenText(Example(example));
    // The pins and measurements as shown, not worked out again by a writer.
    d.program().optionValues.KeepPinValues = forms::kChecked;
    const std::string onThePage = WithoutIdentifier(d.SaveText());
    ASSERT_NE(onThePage.find("ProductType"), std::string::npos) << example;

    testing::TestProgram bare;
    CopyRecords(d.program(), *bare);
    const std::string fromTheRecords = WithoutIdentifier(DesignFileText(*bare));
    EXPECT_EQ(fromTheRecords, onThePage) << example;
    EXPECT_EQ(bare->main.SSTab1.Tab(), 0) << example;
  }
}

}  // namespace
}  // namespace rovindel
