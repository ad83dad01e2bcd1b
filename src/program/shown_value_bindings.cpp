#include "program/shown_value_bindings.h"

#include "controls/followed_control.h"
#include "core/part_kinds.h"
#include "program/program.h"

namespace rovindel {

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
}

}  // namespace rovindel
