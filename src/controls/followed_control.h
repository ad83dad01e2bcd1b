// A value kept in step with what a control shows.
#pragma once

#include <functional>
#include <utility>

#include "platform/forms/control.h"

namespace rovindel {

// Runs `take` now and after every change of what the control shows: code,
// the designer, a list's choice or items, a tick, a page. The control must
// outlive what `take` writes to.
inline void Follow(forms::Control& control, std::function<void(const forms::Control&)> take) {
  take(control);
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

}  // namespace rovindel
