#include "platform/settings/registry.h"

#include <gtest/gtest.h>

#include "support/failing_file_system.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

constexpr const char* kKey = "SOFTWARE\\Tessivane\\Applications\\Rovindel";

TEST(Registry, TextReadsBackWithItsTerminatingNul) {
  MemorySettingsStore store;
  EXPECT_EQ(SaveRegistryString(store, kHkeyLocalMachine, "NewVersion", kKey, "True"), 0);
  int32_t type = 0;
  const std::string text = sdaGetRegEntry(store, "HKEY_LOCAL_MACHINE", kKey, "NewVersion", type);
  EXPECT_EQ(text, std::string("True\0", 5));
  EXPECT_EQ(text.size(), 5u);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(sdaGetRegEntry(store, "HKEY_LOCAL_MACHINE", kKey, "Empty", type = 0), "");
  SaveRegistryString(store, kHkeyLocalMachine, "Empty", kKey, "");
  EXPECT_EQ(sdaGetRegEntry(store, "HKEY_LOCAL_MACHINE", kKey, "Empty", type), std::string(1, '\0'));
}

TEST(Registry, MissingThingsReadEmptyAndLeaveTheTypeAlone) {
  MemorySettingsStore store;
  SaveRegistryString(store, kHkeyLocalMachine, "RV Units", kKey, "0");
  int32_t type = 77;
  EXPECT_EQ(sdaGetRegEntry(store, "hkey_local_machine", kKey, "RV Units", type), "");  // hive names are exact-case
  EXPECT_EQ(type, 77);
  EXPECT_EQ(sdaGetRegEntry(store, "HKEY_LOCAL_MACHINE", "SOFTWARE\\Nobody", "RV Units", type), "");
  EXPECT_EQ(sdaGetRegEntry(store, "HKEY_LOCAL_MACHINE", kKey, "Not There", type), "");
  EXPECT_EQ(type, 77);
  EXPECT_EQ(sdaGetRegEntry(store, "HKEY_CURRENT_USER", kKey, "RV Units", type), "");
}

TEST(Registry, WritingCreatesEveryKeyAlongThePath) {
  MemorySettingsStore store;
  EXPECT_EQ(SaveRegistryString(store, kHkeyLocalMachine, "Hub", std::string(kKey) + "\\Hub", "1"), 0);
  EXPECT_TRUE(store.KeyExists(Hive::LocalMachine, "SOFTWARE"));
  EXPECT_TRUE(store.KeyExists(Hive::LocalMachine, "SOFTWARE\\Tessivane\\Applications"));
  EXPECT_TRUE(store.KeyExists(Hive::LocalMachine, std::string(kKey) + "\\Hub"));
  EXPECT_NE(SaveRegistryString(store, 0x12345678, "X", kKey, "1"), 0);  // not a hive handle
}

TEST(Registry, DwordReads) {
  MemorySettingsStore store;
  store.SetDword(Hive::CurrentUser, "Software\\Host\\General", "Use English language", 1);
  store.SetDword(Hive::CurrentUser, "Software\\Host\\General", "Negative", 0xFFFFFFFEu);
  SaveRegistryString(store, kHkeyCurrentUser, "Text", "Software\\Host\\General", "True");
  EXPECT_EQ(GetRegistryDword(store, "HKEY_CURRENT_USER", "Software\\Host\\General", "Use English language"), 1);
  EXPECT_EQ(GetRegistryDword(store, "HKEY_CURRENT_USER", "Software\\Host\\General", "Negative"), -2);
  EXPECT_EQ(GetRegistryDword(store, "HKEY_CURRENT_USER", "Software\\Host\\General", "Missing"), 0);
  EXPECT_EQ(GetRegistryDword(store, "HKEY_CURRENT_USER", "Software\\Host\\General", "Text"), 0);  // 5 bytes
  EXPECT_EQ(GetRegistryDword(store, "hkey_current_user", "Software\\Host\\General", "Use English language"), 0);
  int32_t type = 0;
  EXPECT_EQ(sdaGetRegEntry(store, "HKEY_CURRENT_USER", "Software\\Host\\General", "Use English language", type),
            std::string("\x01\0\0\0", 4));
  EXPECT_EQ(type, 4);
}

// A store whose reads fail, as a read that runs out of memory would.
class FailingStore : public MemorySettingsStore {
 public:
  std::optional<SettingValue> Get(Hive, std::string_view, std::string_view) const override {
    throw RuntimeError(7, "Out of memory");
  }
};

TEST(Registry, ARaisedErrorIsShownAndReadsEmpty) {
  FailingStore store;
  store.CreateKey(Hive::LocalMachine, kKey);
  std::string shown, title;
  int32_t type = 1;
  const auto text = sdaGetRegEntry(store, "HKEY_LOCAL_MACHINE", kKey, "RV Units", type,
                                   [&](const std::string& t, const std::string& c) { shown = t, title = c; });
  EXPECT_EQ(text, "");
  EXPECT_EQ(type, -1);
  EXPECT_EQ(shown, "7>  Out of memory");
  EXPECT_EQ(title, "GenUtils/sdaGetRegEntry");
}

TEST(Registry, AWriteTheFileCannotTakeReachesTheCallerAndChangesNothing) {
  testing::TempDir folder;
  const auto file = folder.path() / "settings.ini";
  {
    FileSettingsStore good(file);
    SaveRegistryString(good, kHkeyLocalMachine, "RV Units", kKey, "0");
  }
  const testing::FailingFileSystem failing(testing::FailingStep::Rename, ENOSPC);
  FileSettingsStore store(file, nullptr, failing);
  try {
    SaveRegistryString(store, kHkeyLocalMachine, "RV Units", kKey, "3");
    FAIL() << "the write reported success";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::PathFileAccess);
    EXPECT_NE(e.description().find(file.string()), std::string::npos) << e.description();
    EXPECT_NE(e.description().find("No space left on device"), std::string::npos) << e.description();
  }
  EXPECT_EQ(store.GetText(Hive::LocalMachine, kKey, "RV Units"), "0");
  EXPECT_EQ(FileSettingsStore(file).GetText(Hive::LocalMachine, kKey, "RV Units"), "0");
}

}  // namespace
}  // namespace rovindel
