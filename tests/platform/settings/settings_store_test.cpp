#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "support/runtime_error.h"
#include "support/failing_file_system.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

constexpr const char* kKey = "SOFTWARE\\Tessivane\\Applications\\Rovindel";

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FileSettingsStore, ValuesSurviveAReopen) {
  testing::TempDir dir;
  const auto file = dir / "cfg/settings.ini";
  {
    FileSettingsStore store(file);
    store.SetText(Hive::LocalMachine, kKey, "RV Units", "3");
    store.SetText(Hive::LocalMachine, std::string(kKey) + "\\Spur", "Quote \"and\" \\ back", "line1\nline2\ttab");
    store.SetDword(Hive::CurrentUser, "Software\\Host\\General", "Use English language", 1);
    store.CreateKey(Hive::LocalMachine, std::string(kKey) + "\\Empty\\Deeper");
  }
  FileSettingsStore reopened(file);
  EXPECT_EQ(reopened.GetText(Hive::LocalMachine, kKey, "RV Units"), "3");
  EXPECT_EQ(reopened.GetText(Hive::LocalMachine, std::string(kKey) + "\\Spur", "Quote \"and\" \\ back"),
            "line1\nline2\ttab");
  EXPECT_EQ(reopened.Get(Hive::CurrentUser, "Software\\Host\\General", "Use English language"),
            SettingValue::OfDword(1));
  EXPECT_TRUE(reopened.KeyExists(Hive::LocalMachine, std::string(kKey) + "\\Empty\\Deeper"));
  // The registry compares key paths and value names without regard to case.
  EXPECT_EQ(reopened.GetText(Hive::LocalMachine, "software\\tessivane\\applications\\rovindel", "rv units"), "3");
  EXPECT_FALSE(reopened.Get(Hive::CurrentUser, kKey, "RV Units"));
}

TEST(FileSettingsStore, AFailedReplaceLeavesThePreviousFileWhole) {
  testing::TempDir dir;
  const auto file = dir / "settings.ini";
  { FileSettingsStore(file).SetText(Hive::LocalMachine, kKey, "RV Units", "0"); }
  const std::string before = ReadAll(file);

  const testing::FailingFileSystem failingRename(testing::FailingStep::Rename);
  FileSettingsStore store(file, nullptr, failingRename);
  try {
    store.SetText(Hive::LocalMachine, kKey, "RV Units", "4");
    FAIL() << "a write that could not be put in place must be reported";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
  }
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.ini.tmp"));
  // Memory and file agree: the change that could not be kept is not shown either.
  EXPECT_EQ(store.GetText(Hive::LocalMachine, kKey, "RV Units"), "0");
}

TEST(FileSettingsStore, AnUnreadableFileIsKeptAsideAndReportedOnce) {
  testing::TempDir dir;
  const auto file = dir / "settings.ini";
  const std::string garbage = "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\"ok\"=\"1\"\nthis is not a setting\n";
  { std::ofstream(file) << garbage; }
  std::ostringstream diagnostics;
  FileSettingsStore store(file, &diagnostics);
  EXPECT_FALSE(store.Get(Hive::LocalMachine, "SOFTWARE", "ok"));
  EXPECT_EQ(ReadAll(dir / "settings.ini.bad"), garbage);
  EXPECT_NE(diagnostics.str().find("line 3"), std::string::npos) << diagnostics.str();
  EXPECT_NE(diagnostics.str().find("settings.ini.bad"), std::string::npos);
  const std::string said = diagnostics.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);

  store.SetText(Hive::LocalMachine, "SOFTWARE", "fresh", "True");
  EXPECT_EQ(ReadAll(dir / "settings.ini.bad"), garbage);
  EXPECT_EQ(FileSettingsStore(file).GetText(Hive::LocalMachine, "SOFTWARE", "fresh"), "True");
}

TEST(FileSettingsStore, AFileThatCannotBeReadIsLeftAloneAndTheRunGoesOnWithoutWritingIt) {
  struct Case {
    testing::FailingStep step;
    int error;
    const char* reason;
  };
  for (const Case c : {Case{testing::FailingStep::Open, EACCES, "Permission denied"},
                       Case{testing::FailingStep::Read, EIO, "Input/output error"}}) {
    testing::TempDir dir;
    const auto file = dir / "settings.ini";
    { FileSettingsStore(file).SetText(Hive::LocalMachine, kKey, "RV Units", "0"); }
    const std::string before = ReadAll(file);

    const testing::FailingFileSystem failing(c.step, c.error);
    std::ostringstream diagnostics;
    FileSettingsStore store(file, &diagnostics, failing);
    EXPECT_TRUE(store.readOnly()) << c.reason;
    // The start-up's own writes, and a designer's later ones, are kept for
    // the run only.
    EXPECT_NO_THROW(store.SetText(Hive::LocalMachine, kKey, "Show Picture", "True"));
    EXPECT_NO_THROW(store.CreateKey(Hive::LocalMachine, std::string(kKey) + "\\Hub"));
    EXPECT_EQ(store.GetText(Hive::LocalMachine, kKey, "Show Picture"), "True");

    EXPECT_EQ(ReadAll(file), before) << c.reason;
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.ini.bad"));
    const std::string said = diagnostics.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  }
}

TEST(FileSettingsStore, HeldChangesReachTheFileInOneWrite) {
  testing::TempDir dir;
  const auto file = dir / "settings.ini";
  const testing::CountingFileSystem counting;
  FileSettingsStore store(file, nullptr, counting);
  {
    HeldSettingsWrites command(store);
    store.SetText(Hive::LocalMachine, kKey, "RV Units", "3");
    {
      HeldSettingsWrites inner(store);
      store.SetDword(Hive::CurrentUser, "Software\\Host", "Flag", 1);
      inner.Write();
    }
    store.CreateKey(Hive::LocalMachine, std::string(kKey) + "\\Hub");
    EXPECT_EQ(counting.renames, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    command.Write();
  }
  EXPECT_EQ(counting.renames, 1);
  FileSettingsStore reopened(file);
  EXPECT_EQ(reopened.GetText(Hive::LocalMachine, kKey, "RV Units"), "3");
  EXPECT_EQ(reopened.Get(Hive::CurrentUser, "Software\\Host", "Flag"), SettingValue::OfDword(1));
  EXPECT_TRUE(reopened.KeyExists(Hive::LocalMachine, std::string(kKey) + "\\Hub"));

  // A command that changes nothing writes nothing.
  { HeldSettingsWrites idle(store); }
  EXPECT_EQ(counting.renames, 1);
}

TEST(FileSettingsStore, HeldChangesThatCannotBeWrittenAreUndoneTogether) {
  testing::TempDir dir;
  const auto file = dir / "settings.ini";
  { FileSettingsStore(file).SetText(Hive::LocalMachine, kKey, "RV Units", "0"); }
  const std::string before = ReadAll(file);
  const testing::FailingFileSystem failingRename(testing::FailingStep::Rename);
  FileSettingsStore store(file, nullptr, failingRename);
  HeldSettingsWrites command(store);
  store.SetText(Hive::LocalMachine, kKey, "RV Units", "4");
  store.SetText(Hive::LocalMachine, kKey, "Show Picture", "True");
  try {
    command.Write();
    FAIL() << "held changes that could not be put in place must be reported";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
  }
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_EQ(store.GetText(Hive::LocalMachine, kKey, "RV Units"), "0");
  EXPECT_FALSE(store.Get(Hive::LocalMachine, kKey, "Show Picture"));
}

TEST(FileSettingsStore, AMissingFileIsAnEmptyStore) {
  testing::TempDir dir;
  std::ostringstream diagnostics;
  FileSettingsStore store(dir / "none.ini", &diagnostics);
  EXPECT_FALSE(store.KeyExists(Hive::LocalMachine, kKey));
  EXPECT_TRUE(diagnostics.str().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

TEST(DefaultSettingsPath, EnvironmentChoosesTheFile) {
  const testing::ScopedEnvironment settings("ROVINDEL_SETTINGS", "/tmp/explicit.ini");
  const testing::ScopedEnvironment config("XDG_CONFIG_HOME", "/tmp/xdg");
  EXPECT_EQ(DefaultSettingsPath(), "/tmp/explicit.ini");
  unsetenv("ROVINDEL_SETTINGS");
  EXPECT_EQ(DefaultSettingsPath(), "/tmp/xdg/rovindel/settings.ini");
}

}  // namespace
}  // namespace rovindel
