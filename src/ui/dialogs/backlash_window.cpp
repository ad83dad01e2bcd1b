/*
 * Shows a recommended backlash range for the spur or bevel page and lets the designer step or type
 * the backlash of gear and pinion against it. The page on show in the main window decides which
 * branch each handler takes. The edited values, the range and the step size live in
 * program.backlash in the design's units, and each accepted change rewrites its box and recolours
 * both. The edited values enter the design only through cmdApply_Click, which then recalculates
 * the set. In the design's arrays index 1 is the pinion and index 2 the gear.
 */
#include "ui/dialogs/backlash_window.h"

#include <string>

#include "builders/services/keep_on_top.h"
#include "core/backlash_ranges.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "page_formulas/bevel_tooth_proportions.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

namespace msgbox = forms::msgbox;

constexpr const char* kDesignationMessage = "Please enter a letter between A and E";

int CurrentPage(const Program& program) { return program.main.SSTab1.Tab(); }

// The unit is part of the text, so 0.004 shows as "0.0040in" when the unit is "in". The boxes are
// therefore read back with ExtractNumber.
std::string BacklashText(const Program& program, double value) {
  return FormatNumber(value, "##0.0000") + program.design.units.strUnit;
}

// The tables work in inches and the rest of the window in the design's unit. In millimetres a
// limit of 0.004 becomes 0.004 * 25.4 = 0.1016, which the mask "#0.000" shows as 0.102. The
// unrounded limits are kept for SetBacklashColors.
void ShowRange(Program& program, const BacklashRange& inches, const char* mask) {
  BacklashWindowControls& b = program.backlash;
  const float upi = static_cast<float>(program.design.units.UnitsPerInch);
  b.RangeMin = inches.min * upi;
  b.RangeMax = inches.max * upi;
  b.txtRange.SetText(FormatNumber(b.RangeMin, mask) + " - " + FormatNumber(b.RangeMax, mask) +
                     program.design.units.strUnit);
  b.txtRange.Locked = true;
}

// Both spur tables read the main window's centre distance first; a failure
// leaves the range as it was.
bool ReadBacklashCenterDistance(Program& program) {
  try {
    bool ok = false;
    ExtractNumber(program, program.main.txtCenterDistance(0), program.design.spur.BacklashCenterDistance, ok);
    return true;
  } catch (const RuntimeError&) {
    program.messageBoxes.MsgBox("Error occured converting current backlash setting.", msgbox::Critical);
    return false;
  }
}

// The range is advice on the design's own pitch: the list's text may show it
// rounded, and the window writes nothing until Apply.
void LoadBevelBacklash(Program& program) {
  ShowRange(program,
            BevelBacklash(program.backlash.txtBacklashDesignation.Text(), program.design.bevel.BevelDiametralPitch),
            "#0.0000");
}

void ShowBacklashValues(Program& program) {
  BacklashWindowControls& b = program.backlash;
  b.txtGearBacklash.SetText(BacklashText(program, b.GearBacklashValue));
  b.txtPinionBacklash.SetText(BacklashText(program, b.PinionBacklashValue));
}

// Loads the range and the values before the colours, since the colours compare the two. On a page
// that is neither bevel nor spur it changes nothing.
void BacklashForm_Activate(Program& program) {
  BacklashWindowControls& b = program.backlash;
  const int page = CurrentPage(program);
  if (page == kBevelPage) {
    b.lblBacklash(2).SetCaption("AGMA Quality Number");
    // LoadBevelBacklash reads the quality number out of this box, so the starting value must be
    // set before the call. On the spur page the same box holds a letter.
    b.txtBacklashDesignation.SetText("6");
    LoadBevelBacklash(program);
    b.txtBacklashDesignation.Enabled = true;
    b.udBacklashDesignation.Enabled = true;
    b.lblBacklash(2).Enabled = true;
    b.GearBacklashValue = program.design.bevel.BevelBacklash[2];
    b.PinionBacklashValue = program.design.bevel.BevelBacklash[1];
    ShowBacklashValues(program);
    b.BacklashStep = 0.001f;
    SetBacklashColors(program);
    return;
  }
  if (page != kSpurPage) return;
  b.GearBacklashValue = program.design.spur.Backlash[2];
  b.PinionBacklashValue = program.design.spur.Backlash[1];
  ShowBacklashValues(program);
  // Only the first four characters decide, so the rest of the entry's wording is free. Anything
  // that doesn't start with "Fine" is given the coarse range, and its designation box is disabled
  // because that range doesn't depend on a letter.
  const std::string mode = program.main.cmbToothProportions.Text().substr(0, 4);
  const bool fine = mode == "Fine";
  const bool inches = program.design.units.strUnit == "in";
  b.txtBacklashDesignation.Enabled = fine;
  b.udBacklashDesignation.Enabled = fine;
  program.main.cmdGearBacklash.Enabled = fine || mode == "Coar";
  if (fine) {
    LoadFineSpur(program);
    // A fine pitch steps by half the coarse amount, and a unit other than "in" steps by ten times
    // the inch figure.
    b.BacklashStep = inches ? 0.0005f : 0.005f;
  } else {
    LoadCoarseSpur(program);
    b.BacklashStep = inches ? 0.001f : 0.01f;
  }
  SetBacklashColors(program);
}

// The stored value changes only after the text has passed the check. An unreadable or negative
// entry keeps the old value and returns the focus to the box, while zero is accepted.
void BacklashBox_LostFocus(Program& program, bool gear) {
  BacklashWindowControls& b = program.backlash;
  forms::Control& box = gear ? b.txtGearBacklash : b.txtPinionBacklash;
  double value = 0;
  bool ok = false;
  ExtractNumber(program, box, value, ok);
  if (!ok || value < 0) {
    program.messageBoxes.MsgBox(program.messages.strMsgZeroOrGreater, msgbox::Exclamation | msgbox::SystemModal);
    box.SetFocus();
    return;
  }
  (gear ? b.GearBacklashValue : b.PinionBacklashValue) = value;
  box.SetText(BacklashText(program, value));
  SetBacklashColors(program);
}

void StepBacklash(Program& program, bool gear, bool up) {
  BacklashWindowControls& b = program.backlash;
  // This is a reference to the window's own field, so the step below changes the stored value and
  // the box is then rewritten from it.
  double& value = gear ? b.GearBacklashValue : b.PinionBacklashValue;
  // Down never takes the backlash below zero.
  if (!up && !(static_cast<float>(value + 0.00001) >= b.BacklashStep)) return;
  // A step down that is too large is refused and not cut to zero: with a step of 0.001, a value of
  // 0.0005 stays at 0.0005. The 0.00001 added in the test lets a value that rounding left just
  // under one step still go down.
  value += up ? b.BacklashStep : -b.BacklashStep;
  (gear ? b.txtGearBacklash : b.txtPinionBacklash).SetText(BacklashText(program, value));
  SetBacklashColors(program);
}

void txtBacklashDesignation_LostFocus(Program& program) {
  BacklashWindowControls& b = program.backlash;
  const int page = CurrentPage(program);
  // The bevel page uses the text as a quality number, so the letter check further down applies to
  // the spur page alone.
  if (page == kBevelPage) {
    LoadBevelBacklash(program);
    SetBacklashColors(program);
    return;
  }
  if (page != kSpurPage) return;
  const std::string text = b.txtBacklashDesignation.Text();
  if (text.empty()) {
    program.messageBoxes.MsgBox(kDesignationMessage, msgbox::Critical);
    b.txtBacklashDesignation.SetFocus();
    return;
  }
  // The cast to unsigned char is needed because toupper is undefined for negative character
  // values. A typed "b" becomes "B" and passes.
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'E') {
    program.messageBoxes.MsgBox(kDesignationMessage, msgbox::Critical);
    // A letter out of range doesn't end the handler. It goes on with "A", so that the box, the
    // kept designation and the range agree.
    letter = 'A';
    b.txtBacklashDesignation.SetFocus();
  }
  b.txtBacklashDesignation.SetText(std::string(1, letter));
  // The designation is kept apart from the box so that Form_Load can put it back the next time the
  // window loads.
  b.designation = b.txtBacklashDesignation.Text();
  LoadFineSpur(program);
  SetBacklashColors(program);
}

// On the spur page the letter goes round from "A" to "E", and on the bevel page the quality number
// goes round from 3 to 13. Either way the range is loaded from the new text before the colours are
// set.
void StepDesignation(Program& program, bool up) {
  BacklashWindowControls& b = program.backlash;
  const int page = CurrentPage(program);
  const std::string text = b.txtBacklashDesignation.Text();
  if (page == kSpurPage) {
    // An empty box has no letter to step from: it starts again at "A".
    const char letter = text.empty() ? 'A' : text[0];
    char next = 0;
    if (up) next = letter == 'E' ? 'A' : static_cast<char>(letter + 1);
    else next = letter == 'A' ? 'E' : static_cast<char>(letter - 1);
    b.txtBacklashDesignation.SetText(std::string(1, next));
    b.designation = b.txtBacklashDesignation.Text();
    LoadFineSpur(program);
    SetBacklashColors(program);
  } else if (page == kBevelPage) {
    const std::optional<double> typed = LocaleNumber(text, NumberLocale{});
    // Text that can't be read as a number counts as 6, the value set on activation, so the up
    // arrow then gives 7.
    const long n = typed ? std::lround(*typed) : 6;
    long next = 0;
    if (up) next = n == 13 ? 3 : n + 1;
    else next = n == 3 ? 13 : n - 1;
    b.txtBacklashDesignation.SetText(std::to_string(next));
    LoadBevelBacklash(program);
    SetBacklashColors(program);
  }
}

// The values are put into the design before any calculation, because the calculations work on the
// design and not on this window. It leaves the window open; the OK button calls it and then
// unloads.
void cmdApply_Click(Program& program) {
  BacklashWindowControls& b = program.backlash;
  const int page = CurrentPage(program);
  if (page == kSpurPage) {
    SpurDesign& s = program.design.spur;
    s.Backlash[2] = b.GearBacklashValue;
    s.Backlash[1] = b.PinionBacklashValue;
    // The main window has one backlash box for both members, so it receives the text of the member
    // that is active there.
    program.main.txtBacklash.SetText(
        (program.design.active.blnGearActive ? b.txtGearBacklash : b.txtPinionBacklash).Text());
    // Keep this sequence: the major and minor diameters are calculated before the pitch diameters
    // and again after the gear set, and the proportions of both members come last.
    CalcMajorMinorDiameters(program);
    CalcPitchDiameters(program);
    CalcSpurGearSet(program);
    CalcMajorMinorDiameters(program);
    CalcToothThickness(program);
    CalcCenterDistance(program, kSpurPage);
    Update_Form(program);
    MemberProportions(program, 2);
    MemberProportions(program, 1);
  } else if (page == kBevelPage) {
    BevelDesign& bevel = program.design.bevel;
    bevel.BevelBacklash[2] = b.GearBacklashValue;
    bevel.BevelBacklash[1] = b.PinionBacklashValue;
    // BevelMemberIndex picks the member shown in the main window, 1 for the pinion and 2 for the
    // gear.
    program.main.txtBevelClearance.SetText(PlainNumberText(bevel.BevelBacklash[bevel.BevelMemberIndex]));
    CalcBevelToothThickness(program);
  }
}

void AttachBacklashWindow(Program& program) {
  BacklashWindowControls& b = program.backlash;
  // The designer's designation outlives the window's closing; the box goes
  // back to its design text with every unload.
  b.Form_Load = [&program] { program.backlash.txtBacklashDesignation.SetText(program.backlash.designation); };
  b.Form_Activate = [&program] { BacklashForm_Activate(program); };
  BindCommit(b.txtGearBacklash, [&program] { BacklashBox_LostFocus(program, true); });
  BindCommit(b.txtPinionBacklash, [&program] { BacklashBox_LostFocus(program, false); });
  BindCommit(b.txtBacklashDesignation, [&program] { txtBacklashDesignation_LostFocus(program); });
  b.udGearBacklash.UpClick = [&program] { StepBacklash(program, true, true); };
  b.udGearBacklash.DownClick = [&program] { StepBacklash(program, true, false); };
  b.udPinionBacklash.UpClick = [&program] { StepBacklash(program, false, true); };
  b.udPinionBacklash.DownClick = [&program] { StepBacklash(program, false, false); };
  b.udBacklashDesignation.UpClick = [&program] { StepDesignation(program, true); };
  b.udBacklashDesignation.DownClick = [&program] { StepDesignation(program, false); };
  b.cmdApply.Click = [&program] { cmdApply_Click(program); };
  b.cmdOK.Click = [&program] {
    cmdApply_Click(program);
    program.backlash.Unload();
  };
  // Cancel drops what was stepped or typed since the last Apply. Values already applied stay in
  // the design.
  b.cmdCancel.Click = [&program] { program.backlash.Unload(); };
}

void ShowBacklashWindow(Program& program) {
  // The state is copied first because cmdPin_Click acts as a switch: one call takes the main
  // window out of the top layer and a second puts it back. The guard makes that second call even
  // when showing the window throws.
  const bool keptOnTop = program.blnKeepOnTop;
  if (keptOnTop) cmdPin_Click(program);
  ScopeGuard restore([&] {
    if (keptOnTop) cmdPin_Click(program);
  });
  AttachBacklashWindow(program);
  program.backlash.Show(forms::ShowMode::Modal);
}

}  // namespace

// The table expects inches, so a centre distance of 254 mm goes in as 254 / 25.4 = 10. ShowRange
// turns the result back into the design's unit.
void LoadCoarseSpur(Program& program) {
  if (!ReadBacklashCenterDistance(program)) return;
  const SpurDesign& s = program.design.spur;
  ShowRange(program,
            CoarsePitchBacklash(s.DiametralPitch, s.BacklashCenterDistance / program.design.units.UnitsPerInch),
            "#0.000");
}

// The fine table takes the letter and the pitch but no centre distance. A failure to read that
// distance still stops the load and keeps the previous range.
void LoadFineSpur(Program& program) {
  if (!ReadBacklashCenterDistance(program)) return;
  ShowRange(program, FinePitchBacklash(program.backlash.txtBacklashDesignation.Text(), program.design.spur.DiametralPitch),
            "#0.0000");
}

// The range applies to the sum of both members, so both boxes get the same colour. With a range of
// 0.004 to 0.010, values of 0.002 and 0.001 add up to 0.003 and count as below. When both limits
// are zero the colours stay as they are.
void SetBacklashColors(Program& program) {
  BacklashWindowControls& b = program.backlash;
  if (b.RangeMin + b.RangeMax == 0) return;
  const float total = static_cast<float>(b.GearBacklashValue + b.PinionBacklashValue);
  int32_t colour = forms::kColorWindowBackground;
  // The 0.00001 allowance keeps a total that lies on a limit from being coloured because of float
  // rounding.
  if (total + 0.00001f < b.RangeMin) colour = kBacklashBelowRange;
  else if (total - 0.00001f > b.RangeMax) colour = kBacklashAboveRange;
  b.txtGearBacklash.BackColor = colour;
  b.txtPinionBacklash.BackColor = colour;
}

// Both buttons open the same window, which finds out from the main window's page whether it serves
// a spur or a bevel set.
void cmdGearBacklash_Click(Program& program) { ShowBacklashWindow(program); }
void cmdBevelBacklash_Click(Program& program) { ShowBacklashWindow(program); }

}  // namespace rovindel
