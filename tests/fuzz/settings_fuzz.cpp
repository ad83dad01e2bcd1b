// The settings file: any file is read or set aside, and a store written
// after it reads back without a complaint.
#include <cstdint>
#include <sstream>
#include <string_view>

#include "fuzz_support.h"
#include "platform/settings/settings_store.h"

using namespace rovindel;

namespace {
const SettingsSections kSections = {{Hive::LocalMachine, "SOFTWARE\\Tessivane\\Applications\\Rovindel", "Rovindel"}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::ScratchFolder() / "settings.ini";
  fuzz::WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
  std::ostringstream diagnostics;
  {
    FileSettingsStore store(file, &diagnostics, RealFileSystem(), kSections);
    store.SetText(Hive::CurrentUser, "Software\\Rovindel", "Checked", "yes");
  }
  std::ostringstream again;
  FileSettingsStore reread(file, &again, RealFileSystem(), kSections);
  fuzz::Require(again.str().empty(), "a settings file the store wrote does not read back");
  fuzz::Require(reread.GetText(Hive::CurrentUser, "Software\\Rovindel", "Checked") == "yes", "a value was lost");
  return 0;
}
