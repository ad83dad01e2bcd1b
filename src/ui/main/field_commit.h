// How the main window's handlers share one event: a field commits when it is
// left or when Enter is pressed in it, and an event with two handlers runs
// both, in an order said where they are bound.
#pragma once

#include <functional>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

// Enter in `field` commits; every other key goes to the field.
inline void OnEnter(forms::Control& field, std::function<void()> commit) {
  field.KeyPress = [commit = std::move(commit)](int16_t& key) {
    if (key == forms::kKeyReturn) commit();
  };
}

// Leaving `field` runs `left`, Enter in it runs `entered`, each only when
// the designer has typed into it since the program last wrote it. The text
// the program writes is a value of the design rounded to the box's digits:
// read back, it would put the rounding into the design. A value typed is
// taken whole by the first commit, which writes the box again.
inline void BindCommit(forms::Control& field, std::function<void()> left, std::function<void()> entered) {
  const auto typed = [&field](std::function<void()> commit) {
    return [&field, commit = std::move(commit)] {
      if (field.Edited()) commit();
    };
  };
  field.LostFocus = typed(std::move(left));
  OnEnter(field, typed(std::move(entered)));
}

inline void BindCommit(forms::Control& field, const std::function<void()>& commit) {
  BindCommit(field, commit, commit);
}

// Commits what the designer typed into the box that has the focus of
// `window`, as leaving it would, for a command that does not move the focus
// (a menu's) but changes how the text reads.
inline void CommitTypedEntry(forms::Form& window) {
  forms::Control* box = window.ActiveControl();
  if (box != nullptr && box->Edited() && box->LostFocus) box->LostFocus();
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
