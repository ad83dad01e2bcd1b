/*
 * Switches the spur page between gear and pinion and applies the options that change the nature of
 * the set: helix and hand, internal gear, enlarged pinion. The active flags in the design decide
 * which member's values are shown, index 2 for the gear and 1 for the pinion. The option handlers
 * put the choice in the design, open or lock the boxes it affects, rerun the formulas and refresh
 * the page, partly through the gear's tooth-count commit. ShowGearTypeControls and
 * ShowInternalControls set just the boxes, for a design already in force.
 */
#include "ui/main/spur_member_switch.h"

#include <cmath>
#include <string>

#include "core/angle_functions.h"
#include "core/helix_angle.h"
#include "core/internal_gear_proportions.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/spur_limits.h"
#include "core/tooth_proportion_selection.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/spur_tooth_standard.h"
#include "ui/main/teeth_to_draw.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace {

// Keeps the two flags opposite, so one member is active and the other is not. They are set first
// because ShowSpurMember reads them to choose the captions and the tooth count.
void SetMemberActive(Program& program, bool gear, bool Recal) {
  program.design.active.blnGearActive = gear;
  program.design.active.blnPinionActive = !gear;
  ShowSpurMember(program);
  const int m = gear ? 2 : 1;
  CalcPitchDiameters(program);
  CalcSpurGearSet(program);
  if (Recal) MemberProportions(program, m);
}

}  // namespace

void ShowSpurMember(Program& program) {
  MainWindowControls& w = program.main;
  const bool gear = program.design.active.blnGearActive;
  // The button names the member that is active now, not the one a click would bring.
  w.cmdGearActive.SetCaption(gear ? "Gear Active" : "Pinion Active");
  w.fraTab1(5).SetCaption(gear ? "Gear Data" : "Pinion Data");
  MaxGearTeeth(program, kSpurPage, program.design.spur.NumberOfTeeth[gear ? 2 : 1]);
}

// Type 0 is a spur set and locks the helix box; the other types open the helix and normal pitch
// boxes. Unlike cmbGearType_Click, this recomputes nothing.
void ShowGearTypeControls(Program& program) {
  MainWindowControls& w = program.main;
  if (program.design.spur.GearType == 0) {
    w.chkEnlargedPinion.Enabled = true;
    SetControlEditable(w.txtHelicalAngle, 0, false);
    return;
  }
  // A helical set has no enlarged pinion; the design is in force already, so
  // the box's handler does not run.
  SetBoxFromCode(w.chkEnlargedPinion, forms::kUnchecked);
  w.chkEnlargedPinion.Enabled = false;
  for (forms::Control* box : {&w.txtHelicalAngle, &w.txtNormalPitch, &w.txtNormalModularPitch})
    SetControlEditable(*box, -1, true);
}

void ShowInternalControls(Program& program) {
  MainWindowControls& w = program.main;
  const SpurDesign& s = program.design.spur;
  if (s.Internal == 1) {
    w.chkEnlargedPinion.Enabled = false;
    SetControlEditable(w.txtOutsideDiameter2, -1, true);
    SetControlEditable(w.txtCenterDistance(0), 0, false);
  } else {
    // The enlarged pinion is offered again for pitch kinds 0 and 1; for a non-standard pitch the
    // box stays as it stands.
    if (s.PitchOption < 2) w.chkEnlargedPinion.Enabled = true;
    SetControlEditable(w.txtOutsideDiameter2, 0, false);
  }
}

void SetGearActive(Program& program, bool Recal) { SetMemberActive(program, true, Recal); }
void SetPinionActive(Program& program, bool Recal) { SetMemberActive(program, false, Recal); }

// Flips the active member without setting its proportions again, then brings up what is kept per
// member: the gear type and the addendum modification.
void cmdGearActive_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  if (program.design.active.blnGearActive) SetPinionActive(program, false);
  else SetGearActive(program, false);
  const bool gear = program.design.active.blnGearActive;
  // The two members of an external helical pair have opposite hands, so each stores its own type.
  // GearType holds that of the active member and has to be fetched again after a switch.
  s.GearType = gear ? s.SpurGearGearType : s.SpurPinionGearType;
  // The list is written only when it differs, so a switch between members of the same type leaves
  // it untouched.
  if (w.cmbGearType.ListIndex() != s.GearType) w.cmbGearType.SetListIndex(s.GearType);
  if (w.chkInternal.Value() != forms::kChecked) {
    const int m = gear ? 2 : 1;
    w.txtGearModification.SetText(FormatNumber(s.AddendumModification[m], "#0.0000") + program.design.units.strUnit);
    w.txtAddModCoef.SetText(FormatNumber(s.AddendumModificationCoef[m], "#0.0000"));
  }
  Update_Form(program);
}

// Stores the type for both members, settles helix angle and diametral pitch, and then recomputes
// the set. The pitch has to be settled first because the diameters are worked out from it.
void cmbGearType_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  w.cmbGearType.Locked = true;
  const auto t = static_cast<int16_t>(w.cmbGearType.ListIndex());
  s.GearType = t;
  PutMemberGearTypes(program.design, t);
  if (t == 0) {
    w.chkEnlargedPinion.Enabled = true;
    SetControlEditable(w.txtHelicalAngle, 0, false);
    w.txtHelicalAngle.SetText("0.0000");
    // The cosine of 0 degrees is 1, so the diametral pitch of a spur set equals its normal
    // diametral pitch.
    s.CosHelixAngle = 1.0;
    s.HelixAngle = 0;
    SetPressureAngle(program);
    s.DiametralPitch = s.NormalDiametralPitch;
  } else if (t == 1 || t == 2) {
    w.chkEnlargedPinion.SetValue(forms::kUnchecked);
    w.chkEnlargedPinion.Enabled = false;
    for (forms::Control* box : {&w.txtHelicalAngle, &w.txtNormalPitch, &w.txtNormalModularPitch})
      SetControlEditable(*box, -1, true);
    // The default fills in for a missing angle, so changing from one hand to the other keeps the
    // angle already entered. The text is a literal and has to be changed together with
    // kDefaultHelixAngle.
    if (s.HelixAngle == 0) {
      s.HelixAngle = kDefaultHelixAngle;
      w.txtHelicalAngle.SetText("16.0000");
    }
    s.CosHelixAngle = std::cos(s.HelixAngle * kRadiansPerDegree);
    // The cosine must be up to date before this product. A normal pitch of 10 at 16 degrees gives
    // 10 x 0.96126 = 9.6126.
    s.DiametralPitch = s.NormalDiametralPitch * s.CosHelixAngle;
    SetPressureAngle(program);
  }
  ShowPitch(program);
  SetHelixAngle(s);
  CalcPitchDiameters(program);
  CalcSpurGearSet(program);
  ColorSpurButtons(program);
  // This reads the gear's box and may leave early if it refuses the text, so the diameters and the
  // gear set are worked out once more below whatever it did.
  txtGearNumberofTeeth_LostFocus(program);
  CalcPitchDiameters(program);
  CalcMajorMinorDiameters(program);
  CalcSpurGearSet(program);
  CalcCenterDistance(program, static_cast<int16_t>(w.SSTab1.Tab()));
  SetCircularPitch(program);
  CalcMajorMinorDiameters(program);
  CalcToothThickness(program);
  Update_Form(program);
}

void chkInternal_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  s.Internal = static_cast<int16_t>(w.chkInternal.Value());
  // A ring's pinion shares its hand; an external mate takes the other.
  PutMemberGearTypes(program.design, s.GearType);
  CalcCenterDistance(program, static_cast<int16_t>(w.SSTab1.Tab()));
  if (s.Internal == 1) {
    s.MinGearTeeth = kInternalSmallestGear;
    s.MinPinionTeeth = kInternalSmallestPinion;
  }
  ShowInternalControls(program);
  // Each member has its own IgnoreErrors: an error in the gear's proportions still lets the
  // pinion's be set and the page be refreshed.
  for (int m = 2; m >= 1; --m) IgnoreErrors([&] { MemberProportions(program, m); });
  ColorSpurButtons(program);
  Update_Form(program);
}

// An enlarged pinion and an internal gear exclude each other: a tick here disables the internal
// box, and ShowInternalControls disables this one for an internal set.
void chkEnlargedPinion_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  s.EnlargedPinion = w.chkEnlargedPinion.Value() == forms::kChecked;
  w.chkInternal.Enabled = !s.EnlargedPinion;
  // Ticking and unticking both start from zero modification for both members. This comes before
  // CalcToothThickness so that the old values are gone when the thicknesses are worked out.
  for (int m = 1; m <= 2; ++m) s.AddendumModification[m] = s.AddendumModificationCoef[m] = 0;
  s.SumAddModCoef = 0;
  w.txtGearModification.SetText(FormatNumber(0, "#0.0000") + program.design.units.strUnit);
  CalcToothThickness(program);
  ColorSpurButtons(program);
  // There is no Update_Form in this handler; the page is refreshed at the end of this commit when
  // it accepts the count in the box.
  txtGearNumberofTeeth_LostFocus(program);
}

void chkCreateCircularPattern_Click(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  // The box that was ticked, not the page on show: the spline page has no
  // pattern box, and a box can change while another page is current.
  const int page = Index;
  // Both control arrays are asked first, because an index may have no box in one of them.
  if (!w.chkCreateCircularPattern.Has(page) || !w.txtTeethToDraw.Has(page)) return;
  CommitToothPattern(program, page);
  // A box that is neither ticked nor unticked leaves the teeth box and the page alone.
  const int value = w.chkCreateCircularPattern(page).Value();
  if (value == forms::kUnchecked) {
    SetControlEditable(w.txtTeethToDraw(page), 0, false);
  } else if (value == forms::kChecked) {
    SetControlEditable(w.txtTeethToDraw(page), -1, true);
    MaxTeethOn(program, page);
  } else {
    return;
  }
  Update_Form(program);
}

void cmbHand_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbHand.Locked = true;
  // The first entry gives direction 1 and the second -1; with nothing chosen the worm keeps its
  // direction.
  switch (w.cmbHand.ListIndex()) {
    case 0: program.design.worm.iWormDirection = 1; break;
    case 1: program.design.worm.iWormDirection = -1; break;
    default: break;
  }
}

// The handlers hold the program by reference, so it has to outlive the window's controls.
void AttachSpurMemberSwitch(Program& program) {
  MainWindowControls& w = program.main;
  w.cmdGearActive.Click = [&program] { cmdGearActive_Click(program); };
  w.cmbGearType.Click = [&program] { cmbGearType_Click(program); };
  w.chkInternal.Click = [&program] { chkInternal_Click(program); };
  w.chkEnlargedPinion.Click = [&program] { chkEnlargedPinion_Click(program); };
  w.cmbHand.Click = [&program] { cmbHand_Click(program); };
  w.chkCreateCircularPattern.ForEach([&program](forms::Control& box) {
    // The index is copied into the handler, so each box goes on reporting its own page after the
    // loop has ended.
    const auto index = static_cast<int16_t>(box.Index());
    box.Click = [&program, index] { chkCreateCircularPattern_Click(program, index); };
  });
  w.lblPicMFG.DblClick = [&program] { lblPicMFG_DblClick(program); };
}

}  // namespace rovindel
