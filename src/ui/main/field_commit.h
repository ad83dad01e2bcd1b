// How the main window's handlers share one event: a field commits when it is
// left or when Enter is pressed in it, and an event with two handlers runs
// both, in an order said where they are bound.
#pragma once

#include <functional>
#include <utility>

#include "platform/forms/control.h"

namespace rovindel {

// Enter in `field` commits; every other key goes to the field.
inline void OnEnter(forms::Control& field, std::function<void()> commit) {
  field.KeyPress = [commit = std::move(commit)](int16_t& key) {
    if (key == forms::kKeyReturn) commit();
  };
}

inline void BindCommit(forms::Control& field, std::function<void()> commit) {
  field.LostFocus = commit;
  OnEnter(field, std::move(commit));
}

// `first`, then `then`; either may be empty.
inline std::function<void()> InSequence(std::function<void()> first, std::function<void()> then) {
  if (!first) return then;
  if (!then) return first;
  return [first = std::move(first), then = std::move(then)] {
    first();
    then();
  };
}

}  // namespace rovindel
