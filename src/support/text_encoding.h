// Text read from files of older systems: valid UTF-8 is kept as it is, any
// other text is taken as Windows-1252, the encoding those systems wrote.
#pragma once

#include <string>
#include <string_view>

namespace rovindel {

bool IsValidUtf8(std::string_view text);

// Always valid UTF-8.
std::string Utf8FromLegacyText(std::string_view text);

}  // namespace rovindel
