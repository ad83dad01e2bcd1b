// What a designer does with the controls of a window: chooses a list item,
// types into a field and presses Enter.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/control.h"

namespace rovindel::testing {

// The designer opens a list and chooses the item with this text.
inline void Choose(forms::Control& list, const std::string& item) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) != item) continue;
    list.UserOpensList();
    list.UserChooses(i);
    return;
  }
  ADD_FAILURE() << list.FullName() << " has no item " << item;
}

// The designer types into a field and presses Enter.
inline void Enter(forms::Control& field, const std::string& text) {
  field.UserTypes(text);
  field.UserPressesKey(forms::kKeyReturn);
}

// The designer ticks a box, whatever it showed: a box already ticked is left.
inline void Tick(forms::Control& box) {
  if (box.Value() != forms::kChecked) box.UserClicks();
}

}  // namespace rovindel::testing
