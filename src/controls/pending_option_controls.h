// Controls the property set reads and sets of windows that do not carry them
// yet: the options window's pin, measurement, quality-class, manufacturing and
// recalculation controls and the backlash dialog's designation box. They move
// into their windows' control models when those windows are built.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class PendingOptionControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

 public:
  PendingOptionControls();

  // Spur page: 0 the gear's pin, 1 the pinion's. Spline page: 0 external, 1 internal.
  ControlArray txtPinDiameter{*this, "txtPinDiameter", TextBox, {E{0, {}}, E{1, {}}}};
  // Spur page: 0 the gear over (between, internal) pins or balls, 1 between
  // balls of an internal helical gear, 2 the pinion; "n/a" where none applies.
  ControlArray txtPinMeasurement{*this, "txtPinMeasurement", TextBox, {E{0, {}}, E{1, {}}, E{2, {}}, E{3, {}}}};
  Control cmbSpurClassGear{*this, "cmbSpurClassGear", ComboBox, QualityClasses()};
  Control cmbSpurClassPinion{*this, "cmbSpurClassPinion", ComboBox, QualityClasses()};
  Control cmbHelicalClassGear{*this, "cmbHelicalClassGear", ComboBox, QualityClasses()};
  Control cmbHelicalClassPinion{*this, "cmbHelicalClassPinion", ComboBox, QualityClasses()};
  // 0 hobbing, 1 full involute, 2 hobbing with full radius.
  ControlArray optGearMFG{*this, "optGearMFG", OptionButton, {E{0, {.value = 1}}, E{1, {}}, E{2, {}}}};
  // Ticked: the pin values above are written as the designer left them.
  Control chkRecalculation{
      *this, "chkRecalculation", CheckBox, {.text = "Remember the values above when creating the model."}};
  // Of the backlash dialog: the tooth thickness class, "A" when the dialog
  // was never opened.
  Control txtBacklashDesignation{*this, "txtBacklashDesignation", TextBox, {.text = "A"}};

 private:
  static forms::Design QualityClasses();
};

}  // namespace rovindel
