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

// Sections are named as a settings file here names them: the program's key
// and the keys below it after the program, a key no section holds by its
// hive's word; a file of the hive names of an earlier version is read, and
// the next write names its sections anew.
TEST(FileSettingsStore, SectionsAreNamedAfterTheProgramAndOldHiveNamesAreReadOnce) {
  testing::TempDir dir;
  const auto file = dir / "settings.ini";
  const SettingsSections sections = {{Hive::LocalMachine, kKey, "Rovindel"},
                                     {Hive::CurrentUser, "Software\\Rovindel\\Tips", "Options"}};
  {
    FileSettingsStore store(file, nullptr, RealFileSystem(), sections);
    store.SetText(Hive::LocalMachine, kKey, "RV Units", "3");
    store.SetText(Hive::LocalMachine, std::string(kKey) + "\\Spur\\Deeper", "Tooth Creation", "1");
    store.SetText(Hive::CurrentUser, "software\\rovindel\\tips", "Show Tips at Startup", "0");
    store.SetDword(Hive::LocalMachine, "SOFTWARE\\Other", "Count", 10);
  }
  const std::string text = ReadAll(file);
  for (const char* section : {"\n[Rovindel]\n\"RV Units\"=\"3\"", "\n[Rovindel/Spur/Deeper]\n",
                              "\n[Options]\n", "\n[machine/SOFTWARE/Other]\n"})
    EXPECT_NE(text.find(section), std::string::npos) << section << " in\n" << text;
  EXPECT_EQ(text.find("HKEY"), std::string::npos) << text;
  FileSettingsStore reopened(file, nullptr, RealFileSystem(), sections);
  EXPECT_EQ(reopened.GetText(Hive::LocalMachine, std::string(kKey) + "\\spur\\deeper", "Tooth Creation"), "1");
  EXPECT_EQ(reopened.GetText(Hive::CurrentUser, "Software\\Rovindel\\Tips", "Show Tips at Startup"), "0");
  EXPECT_EQ(reopened.Get(Hive::LocalMachine, "SOFTWARE\\Other", "Count"), SettingValue::OfDword(10));

  std::ofstream(file) << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\\\Tessivane\\\\Applications\\\\Rovindel\\\\Hub]\n"
                         "\"Taper_Bushing\"=\"1610\"\n[HKEY_CURRENT_USER\\Software\\\\Rovindel\\\\Tips]\n\"Show Tips at Startup\"=\"1\"\n";
  std::ostringstream diagnostics;
  FileSettingsStore old(file, &diagnostics, RealFileSystem(), sections);
  EXPECT_EQ(diagnostics.str(), "");
  EXPECT_EQ(old.GetText(Hive::LocalMachine, std::string(kKey) + "\\Hub", "Taper_Bushing"), "1610");
  old.SetText(Hive::LocalMachine, kKey, "RV Units", "0");
  const std::string rewritten = ReadAll(file);
  EXPECT_EQ(rewritten.find("HKEY"), std::string::npos) << rewritten;
  EXPECT_NE(rewritten.find("[Rovindel/Hub]\n\"Taper_Bushing\"=\"1610\""), std::string::npos) << rewritten;
  EXPECT_NE(rewritten.find("[Options]\n\"Show Tips at Startup\"=\"1\""), std::string::npos) << rewritten;

  // A section of neither kind is no settings file of this program's.
  std::ofstream(file) << "[Elsewhere]\n\"a\"=\"b\"\n";
  std::ostringstream unknown;
  FileSettingsStore(file, &unknown, RealFileSystem(), sections);
  EXPECT_NE(unknown.str().find("line 1: unknown section"), std::string::npos) << unknown.str();
}

// A fresh file holds the sections of what was written and none of the keys
// above them, which a reopen makes again; an empty key below nothing stays.
TEST(FileSettingsStore, AFreshFileHoldsOnlyTheSectionsOfWhatWasWritten) {
  testing::TempDir dir;
  const auto file = dir / "settings.ini";
  const SettingsSections sections = {{Hive::LocalMachine, kKey, "Rovindel"}};
  {
    FileSettingsStore store(file, nullptr, RealFileSystem(), sections);
    store.SetText(Hive::LocalMachine, kKey, "RV Units", "3");
  }
  const std::string text = ReadAll(file);
  EXPECT_EQ(text.substr(text.find('\n') + 1), "\n[Rovindel]\n\"RV Units\"=\"3\"\n");
  {
    FileSettingsStore store(file, nullptr, RealFileSystem(), sections);
    EXPECT_TRUE(store.KeyExists(Hive::LocalMachine, "SOFTWARE\\Tessivane"));
    store.CreateKey(Hive::LocalMachine, std::string(kKey) + "\\Empty");
  }
  EXPECT_NE(ReadAll(file).find("\n[Rovindel/Empty]\n"), std::string::npos) << ReadAll(file);
  EXPECT_TRUE(FileSettingsStore(file, nullptr, RealFileSystem(), sections)
                  .KeyExists(Hive::LocalMachine, std::string(kKey) + "\\Empty"));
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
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
