// The backlash dialog's designation box, which the property set reads and
// sets before the backlash dialog itself is built; it moves into that
// dialog's control model when the dialog is.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class PendingBacklashControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;

 public:
  PendingBacklashControls();

  // The tooth thickness class, "A" when the dialog was never opened.
  Control txtBacklashDesignation{*this, "txtBacklashDesignation", TextBox, {.text = "A"}};
};

}  // namespace rovindel
