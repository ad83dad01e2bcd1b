#include "ui/main/spur_page_show.h"

#include <string>
#include <utility>

#include "core/spur_formulas.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/spur_member_switch.h"
#include "ui/main/spur_tooth_standard.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

void ShowSpurPage(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  const UnitSystem& units = program.design.units;
  // The teeth-to-draw box commits every text it takes, the member's count
  // among them: the design's own choice is shown last.
  const ToothPatternChoice pattern = s.SpurToothPattern;
  w.SSTab1.SetTab(kSpurPage);
  ShowSpurToothSystem(program);

  // What the tick allows changes with it; an internal set's blank is always
  // the designer's to give.
  const int tick = s.Internal == 1 ? forms::kChecked : forms::kUnchecked;
  const bool tickChanges = w.chkInternal.Value() != tick;
  SetBoxFromCode(w.chkInternal, tick);
  if (tickChanges) ShowInternalControls(program);
  else if (s.Internal == 1) SetControlEditable(w.txtOutsideDiameter2, -1, true);
  SetBoxFromCode(w.chkEnlargedPinion, s.EnlargedPinion ? forms::kChecked : forms::kUnchecked);

  ShowSpurMember(program);
  auto click = std::exchange(w.cmbGearType.Click, nullptr);
  w.cmbGearType.SetListIndex(s.GearType);
  w.cmbGearType.Click = std::move(click);
  w.cmbGearType.Locked = true;
  ShowGearTypeControls(program);
  w.txtGearNumberofTeeth.SetText(std::to_string(s.NumberOfTeeth[2]));
  w.txtPinionNumberofTeeth.SetText(std::to_string(s.NumberOfTeeth[1]));
  w.txtPitchDiameter(0).SetText(LengthText(s.PitchDiameter[ActiveSpurMember(program.design)], "##0.0000", units));
  w.txtGearCircularPitch.SetText(LengthText(s.CircularPitch, "##0.0000", units));
  ColorSpurButtons(program);

  s.SpurToothPattern = pattern;
  ShowToothPatternChoice(program, kSpurPage);
  w.mnuUpdate.Enabled = true;
  Update_Form(program);
}

}  // namespace rovindel
