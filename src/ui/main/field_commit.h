// How the wheel and spline pages bind a field to its commit: leaving the
// field or pressing Enter in it commits; every other key goes to the field.
#pragma once

#include <functional>
#include <utility>

#include "platform/forms/control.h"

namespace rovindel {

inline void BindCommit(forms::Control& field, std::function<void()> commit) {
  field.LostFocus = commit;
  field.KeyPress = [commit = std::move(commit)](int16_t& key) {
    if (key == forms::kKeyReturn) commit();
  };
}

}  // namespace rovindel
