#include "program/shown_value_bindings.h"

#include <functional>

#include "core/part_kinds.h"
#include "program/program.h"

namespace rovindel {

namespace {

// Runs `take` now and after every change of what the control shows. The
// control and the value both belong to the program, so neither outlives
// the other.
void Follow(forms::Control& control, std::function<void(const forms::Control&)> take) {
  take(control);
  control.Subscribe([take](forms::Control& changed, forms::Property what) {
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

void Text(forms::Control& control, std::string& shown) {
  Follow(control, [&shown](const forms::Control& c) { shown = c.Text(); });
}

void Tick(forms::Control& control, int16_t& shown) {
  Follow(control, [&shown](const forms::Control& c) { shown = static_cast<int16_t>(c.Value()); });
}

void Choice(forms::Control& control, int16_t& shown) {
  Follow(control, [&shown](const forms::Control& c) { shown = static_cast<int16_t>(c.ListIndex()); });
}

void BindOptions(OptionsWindowControls& o, OptionValues& values) {
  Choice(o.cmbPrecision, values.InvolutePrecision);
  Tick(o.chkRecalculation, values.KeepPinValues);
  Tick(o.chkSplineSpaceAndTooth, values.SplineSpaceAndTooth);
  Text(o.cmbSpurClassGear, values.SpurClassGear);
  Text(o.cmbSpurClassPinion, values.SpurClassPinion);
  Text(o.cmbHelicalClassGear, values.HelicalClassGear);
  Text(o.cmbHelicalClassPinion, values.HelicalClassPinion);
  Text(o.cmbBevelClassGear, values.BevelClassGear);
  Text(o.cmbBevelClassPinion, values.BevelClassPinion);

  Tick(o.chkFixInvoluteSketch, values.FixInvoluteSketch);
  Tick(o.chkAuxiliarySketches, values.AuxiliarySketches);
  Tick(o.chkPitchDiameter, values.AuxiliaryPitchCircle);
  Tick(o.chkAddendumDiameter, values.AuxiliaryAddendumCircle);
  Tick(o.chkDedendumDiameter, values.AuxiliaryDedendumCircle);
  Tick(o.chkBaseDiameter, values.AuxiliaryBaseCircle);
  Tick(o.chkHideSketch, values.HideAuxiliarySketch);
  Text(o.txtTemplateName, values.TemplateName);
  Tick(o.chkOverRide, values.OverrideCurves);
  Choice(o.cmbSpline, values.SpurCurves);
  Choice(o.cmbBevelSplineArcs, values.BevelCurves);
  Choice(o.cmbSplineSplineArcs, values.SplineCurves);
  for (size_t member = 0; member < values.KeyOnToothSpace.size(); ++member)
    Tick(o.chkKeyPos(static_cast<int>(member)), values.KeyOnToothSpace[member]);
}

}  // namespace

void BindShownValues(Program& program) {
  ShownValues& shown = program.shown;
  MainWindowControls& w = program.main;
  Follow(w.SSTab1, [&shown](const forms::Control& c) { shown.Page = static_cast<int16_t>(c.Tab()); });
  // The design builds the kind of the page shown, wherever the page or the
  // pulley list changes, the window loaded or not; the mounting page keeps
  // the kind of the page it was opened from. The page is followed first, so
  // a page change reaches the kind before the page's own handler runs.
  const auto kindOfPage = [&program](const forms::Control&) {
    if (const PartKindRow* kind =
            PartKindOnPage(program.partKinds, program.shown.Page, program.main.cmbVBeltPulleys.Text()))
      program.design.active.kind = kind->kind;
  };
  Follow(w.SSTab1, kindOfPage);
  Follow(w.cmbVBeltPulleys, kindOfPage);
  BindOptions(program.options, program.optionValues);
}

}  // namespace rovindel
