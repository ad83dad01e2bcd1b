#include "standards/user_language.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/settings/registry.h"

namespace rovindel {
namespace {

constexpr const char* kInternationalKey = "Control Panel\\International";
constexpr std::string_view kEnglishUnitedStates = "enu";

// Language identifiers (the low word of a locale id, in hexadecimal)
// of the locales the program tells apart, with their three-letter codes.
// Every Spanish variant has been folded to "080A" before the lookup.
struct LocaleCode {
  std::string_view identifier;
  std::string_view code;
};
constexpr std::array<LocaleCode, 16> kLocaleCodes = {{
    {"0409", kEnglishUnitedStates},
    {"1409", "enz"},
    {"0809", "eng"},
    {"1009", "enc"},
    {"0C09", "ena"},
    {"1809", "eni"},
    {"040C", "fra"},
    {"100C", "frs"},
    {"080C", "frb"},
    {"2409", "enb"},
    {"0407", "deu"},
    {"0C07", "des"},
    {"1407", "dec"},
    {"080A", "esm"},
    {"0C0A", "esm"},
    {"0410", "ita"},
}};

std::string ReadInternationalValue(const SettingsStore& settings, const char* valueName) {
  int32_t type = 0;
  return sdaGetRegEntry(settings, "HKEY_CURRENT_USER", kInternationalKey, valueName, type);
}

// The lengths below count the terminating NUL that the registry read keeps,
// as they always have; the NUL itself is dropped from the result because the
// code is compared and shown in messages, where it would end the text early.
std::string WithoutTerminator(std::string text) {
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::string CodeFromLocale(const std::string& locale) {
  if (locale.size() <= 7) return locale;
  std::string identifier = locale.substr(4, 4);
  if (identifier.ends_with("0A")) identifier = "080A";
  for (const LocaleCode& entry : kLocaleCodes) {
    if (entry.identifier == identifier) return std::string(entry.code);
  }
  return locale;
}

std::string CodeFromLanguage(std::string language) {
  if (language.size() <= 2) return language;
  language.resize(3);
  for (char& ch : language) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return language;
}

}  // namespace

std::string GetUserLanguage(const SettingsStore& settings) {
  std::string language = ReadInternationalValue(settings, "sLanguage");
  if (!WithoutTerminator(language).empty()) return WithoutTerminator(CodeFromLanguage(std::move(language)));
  std::string locale = ReadInternationalValue(settings, "Locale");
  // A fresh settings store holds neither value; that user works in English.
  if (WithoutTerminator(locale).empty()) return std::string(kEnglishUnitedStates);
  return WithoutTerminator(CodeFromLocale(locale));
}

}  // namespace rovindel
