/*
 * Moves single values between callers and a SettingsStore, first turning a hive handle or hive
 * name into a Hive. Both readers pass what the store gives them through ValueBytes, so text and
 * numbers follow one byte layout. Nothing is kept between calls.
 */
#include "platform/settings/registry.h"

#include <new>

#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int32_t kErrorInvalidHandle = 6;

// The bytes a value occupies in the registry: text with its terminating NUL,
// a 32-bit value little-endian.
std::string ValueBytes(const SettingValue& v) {
  if (v.type == SettingValue::Type::Text) return v.text + '\0';
  std::string bytes(4, '\0');
  // Lowest byte first: 0x01020304 becomes 04 03 02 01, the order in which GetRegistryDword puts
  // the bytes together again.
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((v.dword >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace

int32_t SaveRegistryString(SettingsStore& store, int32_t hive, const std::string& valueName,
                           const std::string& keyPath, const std::string& data) {
  // Hive handles are negative as int32_t: -2147483646 becomes 0x80000002, the local machine hive.
  const auto h = HiveFromHandle(static_cast<uint32_t>(hive));
  if (!h) return kErrorInvalidHandle;
  // A write that cannot be put in place must reach the command, or it
  // would report success while nothing was saved.
  if (!store.KeyExists(*h, keyPath)) store.CreateKey(*h, keyPath);
  store.SetText(*h, keyPath, valueName, data);
  return 0;
}

std::string sdaGetRegEntry(const SettingsStore& store, const std::string& hiveName, const std::string& keyPath,
                           const std::string& valueName, int32_t& valueType, const RegistryErrorReport& report) {
  const auto hive = HiveFromName(hiveName);
  if (!hive) return {};
  auto fail = [&](int number, const std::string& description) {
    valueType = -1;
    if (report) report(std::to_string(number) + ">  " + description, "GenUtils/sdaGetRegEntry");
    return std::string();
  };
  try {
    if (!store.KeyExists(*hive, keyPath)) return {};
    const auto value = store.Get(*hive, keyPath, valueName);
    if (!value) return {};
    valueType = static_cast<int32_t>(value->type);
    return ValueBytes(*value);
  } catch (const RuntimeError& e) {
    return fail(e.number(), e.description());
  } catch (const std::bad_alloc&) {
    return fail(7, "Out of memory");
  }
}

int32_t GetRegistryDword(const SettingsStore& store, const std::string& hiveName, const std::string& keyPath,
                         const std::string& valueName) {
  const auto hive = HiveFromName(hiveName);
  if (!hive || !store.KeyExists(*hive, keyPath)) return 0;
  const auto value = store.Get(*hive, keyPath, valueName);
  if (!value) return 0;
  const std::string bytes = ValueBytes(*value);
  // Text counts with its NUL: "abc" makes four bytes and reads as 0x00636261, while "abcd" makes
  // five and gives 0.
  if (bytes.size() > 4) return 0;
  uint32_t result = 0;
  // Without the step through unsigned char, a byte such as 0xFF could be sign-extended and set the
  // bits above its own.
  for (size_t i = 0; i < bytes.size(); ++i) result |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return static_cast<int32_t>(result);
}

std::string SettingsNotSavedText(const RuntimeError& failure) {
  return "The settings were not saved. " + failure.description();
}

}  // namespace rovindel
