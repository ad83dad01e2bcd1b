// The user's language as a three-letter code, from the user's regional
// settings.
#pragma once

#include <string>

#include "platform/settings/settings_store.h"

namespace rovindel {

// Normally a lower-case code such as "enu", "deu" or "esm". The explicit
// language value wins over the locale; a locale that maps to no code comes
// back as stored, so callers treat it as an unsupported language. With
// neither value set, "enu".
std::string GetUserLanguage(const SettingsStore& settings);

}  // namespace rovindel
