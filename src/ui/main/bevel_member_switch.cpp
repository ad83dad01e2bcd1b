#include "ui/main/bevel_member_switch.h"

#include <string>

#include "core/number_entry.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/number_entry.h"
#include "records/main_window_page.h"
#include "page_formulas/page_text.h"
#include "standards/bevel_page_texts.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "page_formulas/mounting_services.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/spur_tooth_standard.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

using forms::Control;

constexpr int16_t kEditable = -1;
constexpr int16_t kReadOnly = 0;
constexpr int16_t kRightHand = -1;
constexpr int16_t kLeftHand = 1;

void SetBevelMemberActive(Program& program, bool gear) {
  BevelDesign& b = program.design.bevel;
  program.design.active.blnBevelGearActive = gear;
  ShowBevelMember(program);
  const int m = gear ? 2 : 1;
  b.BevelMemberIndex = static_cast<int16_t>(m);
  if (b.BevelTeethToDraw[m] > b.BevelNumberOfTeeth[m]) b.BevelTeethToDraw[m] = b.BevelNumberOfTeeth[m];
  MaxGearTeeth(program, kBevelPage, b.BevelTeethToDraw[m]);
}

bool Ticked(const Control& box) { return box.Value() == forms::kChecked; }

// The mounting page's boxes show the first-side values of the member now
// shown, as the drawing's boxes show them. The design keeps its values
// whole: read back from the boxes they would take the boxes' rounding.
void ShowMemberMounting(Program& program) {
  MainWindowControls& w = program.main;
  const BevelDesign& b = program.design.bevel;
  const CurrentMounting& mounting = program.design.mounting;
  const UnitSystem& units = program.design.units;
  const bool gear = program.design.active.blnBevelGearActive;
  w.txtHubDiameter.SetText((gear ? w.dwgBevelGearHubDiameter(1) : w.dwgBevelPinionHubDiameter(1)).Text());
  w.txtHubProjection.SetText((gear ? w.dwgBevelGearHubProjection(1) : w.dwgBevelPinionHubProjection(1)).Text());
  const double fillet = gear ? mounting.BevelGearHubFillet[1] : mounting.BevelPinionHubFillet[1];
  w.txtFillet.SetText(FormatNumber(fillet, "#0.000") + units.strUnit);
  w.txtMountingDistance.SetText(w.dwgMountingDistance(b.BevelMemberIndex).Text());
}

}  // namespace

void ShowBevelMember(Program& program) {
  MainWindowControls& w = program.main;
  const bool gear = program.design.active.blnBevelGearActive;
  w.cmdBevelGearActive.SetCaption(gear ? "Gear Active" : "Pinion Active");
  w.fraPitchDiameter(2).SetCaption(gear ? "Gear Data" : "Pinion Data");
}

void SetBevelGearActive(Program& program) { SetBevelMemberActive(program, true); }
void SetBevelPinionActive(Program& program) { SetBevelMemberActive(program, false); }

void ColorBevelButtons(Program& program) {
  MainWindowControls& w = program.main;
  int32_t c = kShownGroupColor;
  if (program.design.bevel.BevelPitchOption == 2) {
    c = kEditableGroupColor;
    w.cmdBevel(5).BackColor = kEditableGroupColor;
    w.cmdBevel(6).BackColor = kEditableGroupColor;
  } else {
    const int32_t modification =
        Ticked(program.options.chkBevelModification) ? kEditableGroupColor : kShownGroupColor;
    w.cmdBevel(5).BackColor = modification;
    w.cmdBevel(6).BackColor = modification;
    SetControlEditable(w.txtKFactor, kReadOnly, false);
  }
  w.cmdBevel(1).BackColor = c;
  w.cmdBevel(2).BackColor = kShownGroupColor;
  for (int i : {3, 4, 10}) w.cmdBevel(i).BackColor = c;
  w.cmdBevel(16).BackColor = kEditableGroupColor;
}

void cmdBevelGearActive_Click(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  if (program.design.active.blnBevelGearActive) {
    SetBevelPinionActive(program);
    SetMountingValues(program, static_cast<int16_t>(kBevelPage), 2);
  } else {
    SetBevelGearActive(program);
    SetMountingValues(program, static_cast<int16_t>(kBevelPage), 1);
  }
  w.txtBevelClearance.SetText(FormatNumber(b.BevelBacklash[b.BevelMemberIndex], "#0.0000") +
                              program.design.units.strUnit);
  if (b.BevelPitchOption != 2) BevelProportions(program);
  ShowMemberMounting(program);
  SetBevelBaseStyle(program);
  Update_Form(program);
}

void chkSpiral_Click(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  b.BevelSpiral = Ticked(w.chkSpiral);
  if (b.BevelSpiral) {
    for (Control* box : {&w.txtSpiral, &w.txtKFactor, &w.cmbSpiralDirection}) SetControlEditable(*box, kEditable, true);
  } else {
    const bool manual = Ticked(program.options.chkBevelModification);
    SetControlEditable(w.txtKFactor, manual ? kEditable : kReadOnly, manual);
    SetControlEditable(w.txtSpiral, kReadOnly, false);
    SetControlEditable(w.cmbSpiralDirection, kReadOnly, false);
  }
  // The box shows the spiral the set is now swept to, and none for a
  // straight set, as the page opened on the design shows it.
  w.txtSpiral.SetText(b.BevelSpiral ? SpiralAngleText(b.SpiralAngle) : "");
  w.txtKFactor.SetText("0.000");
  b.KFactor = 0;
  if (b.BevelPitchOption != 2) BevelProportions(program);
  CalcBevelPitchAngles(program);
  // The page shows the set of the system now chosen.
  Update_Form(program);
}

void cmbSpiralDirection_Click(Program& program) { program.main.cmbSpiralDirection.Locked = true; }

void cmbSpiralDirection_LostFocus(Program& program) {
  Control& list = program.main.cmbSpiralDirection;
  BevelDesign& b = program.design.bevel;
  const std::optional<bool> hand = SpiralHandOf(list.Text());
  if (!hand) {
    list.SetText(SpiralHandText(true));
    return;
  }
  list.SetText(SpiralHandText(*hand));
  // The hand names the active member's; its mate runs the other way.
  const bool right = *hand;
  const int active = program.design.active.blnBevelGearActive ? 2 : 1;
  const int other = 3 - active;
  b.BevelSpiralHand[active] = right ? kRightHand : kLeftHand;
  b.BevelSpiralHand[other] = right ? kLeftHand : kRightHand;
}

void AttachBevelMemberSwitch(Program& program) {
  MainWindowControls& w = program.main;
  w.cmdBevelGearActive.Click = [&program] { cmdBevelGearActive_Click(program); };
  w.chkSpiral.Click = [&program] { chkSpiral_Click(program); };
  program.design.bevel.BevelSpiral = Ticked(w.chkSpiral);
  w.cmbSpiralDirection.Click = [&program] { cmbSpiralDirection_Click(program); };
  w.cmbSpiralDirection.LostFocus = [&program] { cmbSpiralDirection_LostFocus(program); };
}

}  // namespace rovindel
