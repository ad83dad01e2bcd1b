// A box of the main window that a refusal or a warning of a build concerns,
// named as a value: a builder hands it back and leaves the window alone, and
// the command that ran the builder sends the designer there.
#pragma once

#include "controls/main_window_controls.h"

namespace rovindel {

class PageField {
 public:
  // None: the refusal concerns no one box, and the focus stays where it is.
  PageField() = default;
  // A box of its own, `&MainWindowControls::txtHelicalAngle`; a box is the
  // field it names, so it converts.
  PageField(forms::Control MainWindowControls::*box) : box_(box) {}
  // The box of an array at its index: `{&MainWindowControls::txtBore, 1}`.
  PageField(forms::ControlArray MainWindowControls::*array, int index) : array_(array), index_(index) {}

  explicit operator bool() const { return box_ != nullptr || array_ != nullptr; }
  // The box in the window; the field must name one.
  forms::Control& In(MainWindowControls& window) const {
    return box_ != nullptr ? window.*box_ : (window.*array_)(index_);
  }

  friend bool operator==(const PageField&, const PageField&) = default;

 private:
  forms::Control MainWindowControls::*box_ = nullptr;
  forms::ControlArray MainWindowControls::*array_ = nullptr;
  int index_ = 0;
};

}  // namespace rovindel
