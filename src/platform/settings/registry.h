// The three registry routines every setting of the program goes through.
// Readers rely on their contract: a text value reads back followed by its
// terminating NUL ("True" reads as five characters), and anything missing
// reads as empty text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/settings/settings_store.h"
#include "support/runtime_error.h"

namespace rovindel {

inline constexpr int32_t kHkeyLocalMachine = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t kHkeyCurrentUser = static_cast<int32_t>(0x80000001u);

// Shows a raised error to the user: (text, title). The registry layer knows
// no windows; the caller passes the program's message box.
using RegistryErrorReport = std::function<void(const std::string& text, const std::string& title)>;

// Creates or opens keyPath under the hive and writes data as a text value.
// Returns 0, or a non-zero status for a handle that names no hive. A key or
// value the store cannot write throws its RuntimeError (75, naming the
// settings file and the reason), the store's memory left as its file.
int32_t SaveRegistryString(SettingsStore& store, int32_t hive, const std::string& valueName,
                           const std::string& keyPath, const std::string& data);

// The value as text: a text value followed by one NUL, a 32-bit value as its
// four bytes; "" for an unknown hive name (exact case), a missing key or a
// missing value, with valueType left as it was. valueType receives the
// stored type (1 text, 4 32-bit). A raised error sets valueType to -1,
// reports "<number>>  <description>" titled "GenUtils/sdaGetRegEntry" and
// gives "".
std::string sdaGetRegEntry(const SettingsStore& store, const std::string& hiveName, const std::string& keyPath,
                           const std::string& valueName, int32_t& valueType,
                           const RegistryErrorReport& report = {});

// A 32-bit value; 0 for an unknown hive, a missing key or value, or a value
// whose data does not fit four bytes.
int32_t GetRegistryDword(const SettingsStore& store, const std::string& hiveName, const std::string& keyPath,
                         const std::string& valueName);

// The one message a command shows when its settings could not be written:
// the failure names the settings file and the reason.
std::string SettingsNotSavedText(const RuntimeError& failure);

}  // namespace rovindel
