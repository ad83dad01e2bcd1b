// How every standard list is filled: cleared, given its shown text while
// still empty (so no item ends up selected), then the items in order. Items
// come in groups that share a suffix: a pitch list's number texts are kept as
// the lists have always written them ("2.50" beside "3.0"), each followed by
// the suffix of its group.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/control.h"

namespace rovindel {

inline constexpr std::string_view kDiametralPitchSuffix = " Diametral Pitch";
inline constexpr std::string_view kModuleSuffix = " Module";

struct ListItemGroup {
  std::span<const std::string_view> texts;
  std::string_view suffix;
};

void FillList(forms::Control& list, std::string_view shownText, std::initializer_list<ListItemGroup> groups);

inline std::string WithSuffix(std::string_view text, std::string_view suffix) {
  std::string s(text);
  s += suffix;
  return s;
}

}  // namespace rovindel
