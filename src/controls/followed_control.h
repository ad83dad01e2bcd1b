// A value kept in step with what a control shows.
#pragma once

#include <functional>
#include <utility>

#include "platform/forms/control.h"

namespace rovindel {

// Runs `take` after every change of what the control shows: code, the
// designer, a list's choice or items, a tick, a page. The control must
// outlive what `take` writes to.
inline void FollowChanges(forms::Control& control, std::function<void(const forms::Control&)> take) {
  control.Subscribe([take = std::move(take)](forms::Control& changed, forms::Property what) {
    switch (what) {
      case forms::Property::Text:
      case forms::Property::Value:
      case forms::Property::Items:
      case forms::Property::ListIndex:
      case forms::Property::Tab:
        take(changed);
        return;
      default:
        return;
    }
  });
}

// Runs `take` now, and after every change as FollowChanges does.
inline void Follow(forms::Control& control, std::function<void(const forms::Control&)> take) {
  take(control);
  FollowChanges(control, std::move(take));
}

}  // namespace rovindel
