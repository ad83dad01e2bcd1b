// `rovindel build`, `sheet` and `read-sheet` of every example with a window
// whose controls refuse any read or write once it has loaded: a command that
// opens a design and builds it, writes its data sheet or reads the sheet
// back, through the design record alone runs through; one that still takes
// a value through a control stops at it.
#include <gtest/gtest.h>

#include <filesystem>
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

constexpr const char* kNoSheetOfKind = "only available for spur/helical, bevel gears and splines";
constexpr const char* kBevelSheetNotRead = "A bevel set's sheet is not read back";

struct CommandRun {
  int status = 0;
  std::string messages;
};

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&, const BatchServices&);

CommandRun RefusingControls(Command command, const std::vector<std::string>& args, const fs::path& settings) {
  BatchServices services;
  services.settings = settings;
  std::ostringstream printed, messages;
  forms::ControlAccessRefusal refusal;
  const int status = command(args, printed, messages, services);
  return {status, messages.str()};
}

TEST(ControlFreeCommands, BuildSheetAndReadSheetOfEveryExampleTouchNoControl) {
  const testing::TempDir dir;
  for (const auto& entry : fs::directory_iterator(ROVINDEL_EXAMPLES)) {
    if (entry.path().extension() != ".rvd") continue;
    const std::string example = entry.path().stem().string();
    const fs::path design = entry.path();
    const fs::path settings = dir / "settings.ini", sheetFile = dir / (example + ".xlsx");
    const CommandRun build =
        RefusingControls(RunBuild, {design.string(), "--out", (dir / example).string(), "--assembly"}, settings);
    const CommandRun sheet = RefusingControls(RunSheet, {design.string(), "--out", sheetFile.string()}, settings);
    EXPECT_EQ(build.status, 0) << example << ": " << build.messages;
    // A kind with no data sheet is refused for that alone.
    EXPECT_TRUE(sheet.status == 0 || sheet.messages.find(kNoSheetOfKind) != std::string::npos)
        << example << ": " << sheet.messages;
    if (sheet.status != 0) continue;
    const CommandRun readBack =
        RefusingControls(RunReadSheet, {sheetFile.string(), "--out", (dir / (example + "-read.rvd")).string()}, settings);
    EXPECT_TRUE(readBack.status == 0 || readBack.messages.find(kBevelSheetNotRead) != std::string::npos)
        << example << ": " << readBack.messages;
  }
}

}  // namespace
}  // namespace rovindel
