// `rovindel build` and `sheet` of every example with a window whose controls
// refuse any read or write once it has loaded: a command that opens a design
// and builds it, or writes its data sheet, through the design record alone
// runs through; one that still takes a value through a control stops at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_build.h"
#include "batch/batch_sheet.h"
#include "platform/forms/control.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

// The examples whose build and sheet touch no control, one a row. The other
// kinds' pages are being converted to read a file into the design record
// and show it from there; each joins this table once it runs through.
const std::set<std::string> kControlFreeExamples = {
    "metric_spline",
    "inch_spline",
    "worm_set",
    "v_belt_pulley",
    "poly_v_pulley",
    "timing_pulley",
    "timing_pulley_htd",
    "ansi_sprocket",
    "din_sprocket",
    "straight_bevel_gear",
    "straight_bevel_pinion",
    "spiral_bevel_pinion",
    "spur_gear",
    "helical_gear",
    "internal_gear",
    "rack",
};

constexpr const char* kNoSheetOfKind = "only available for spur/helical, bevel gears and splines";

struct CommandRun {
  int status = 0;
  std::string messages;
};

CommandRun RefusingControls(const std::vector<std::string>& args, bool sheet, const fs::path& settings) {
  BatchServices services;
  services.settings = settings;
  std::ostringstream printed, messages;
  forms::ControlAccessRefusal refusal;
  const int status =
      sheet ? RunSheet(args, printed, messages, services) : RunBuild(args, printed, messages, services);
  return {status, messages.str()};
}

TEST(ControlFreeCommands, BuildAndSheetOfEveryExampleTouchNoControl) {
  const testing::TempDir dir;
  for (const auto& entry : fs::directory_iterator(ROVINDEL_EXAMPLES)) {
    if (entry.path().extension() != ".rvd") continue;
    const std::string example = entry.path().stem().string();
    const fs::path design = entry.path();
    const CommandRun build = RefusingControls(
        {design.string(), "--out", (dir / example).string(), "--assembly"}, false, dir / "settings.ini");
    const CommandRun sheet = RefusingControls(
        {design.string(), "--out", (dir / (example + ".xlsx")).string()}, true, dir / "settings.ini");
    if (kControlFreeExamples.contains(example)) {
      EXPECT_EQ(build.status, 0) << example << ": " << build.messages;
      // A kind with no data sheet is refused for that alone.
      EXPECT_TRUE(sheet.status == 0 || sheet.messages.find(kNoSheetOfKind) != std::string::npos)
          << example << ": " << sheet.messages;
    } else {
      // Each of the others stops at the first control it touches in one
      // command at least, named for whoever converts its kind; one that runs
      // through both belongs above.
      const auto refused = [](const CommandRun& run) {
        return run.status != 0 && run.messages.find(" refused\n") != std::string::npos;
      };
      EXPECT_TRUE(refused(build) || refused(sheet))
          << example << " touches no control: list it with the others that do not\n"
          << build.messages << sheet.messages;
      std::cout << "[ touches a control ] " << example << ": build: " << build.messages
                << "  sheet: " << sheet.messages;
    }
  }
}

}  // namespace
}  // namespace rovindel
