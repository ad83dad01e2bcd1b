/*
 * Rebuilds a list control's items from suffixed groups of texts, so a second call replaces entries
 * instead of doubling them.
 */
#include "standards/list_fill.h"

namespace rovindel {

void FillList(forms::Control& list, std::string_view shownText, std::initializer_list<ListItemGroup> groups) {
  list.Clear();
  list.SetText(shownText);
  for (const ListItemGroup& group : groups) {
    for (std::string_view text : group.texts) list.AddItem(WithSuffix(text, group.suffix));
  }
}

}  // namespace rovindel
