// Comparing texts as the window toolkit's lists compare them: letter case
// does not count.
#pragma once

#include <string_view>

namespace rovindel {

// Whether the texts are the same but for the case of their ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace rovindel
