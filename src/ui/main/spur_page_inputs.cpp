/*
 * Checks what is typed on the spur page, above all the helix angle and the outside diameter of an
 * internal gear, and passes accepted values to the design and the formulas. A helix angle goes
 * through two stages: PutHelixAngle stores it and recomputes pitch and diameters, then
 * FollowHelixAngle brings proportions, thicknesses and centre distance into line. Refused entries
 * are answered with a message and the focus returned to the box. The remaining functions serve the
 * same page: its event bindings, tab stops, teeth-to-draw entry and the hub mounting of the active
 * member.
 */
#include "ui/main/spur_page_inputs.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/spur_limits.h"
#include "core/tooth_proportion_selection.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "program/program.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace {

using forms::Control;
namespace msgbox = forms::msgbox;

int16_t CurrentTab(Program& program) { return static_cast<int16_t>(program.main.SSTab1.Tab()); }

// Shows the stored angle, so it also serves to undo a refused entry in the box.
void ShowHelixAngle(Program& program) {
  program.main.txtHelicalAngle.SetText(FormatNumber(program.design.spur.HelixAngle, "##0.0000"));
}

void ReapplyToothProportions(Program& program) {
  MemberProportions(program, 2);
  MemberProportions(program, 1);
}

// The diameter the field gives, or none when it does not give one greater
// than 0. The record is not touched, so a refused entry leaves the stored
// diameter as it was.
std::optional<double> InternalDiameterEntry(Program& program) {
  // A local copy goes to ExtractNumber, and the result counts only if blnNumberOK is set and the
  // value is above 0. An entry of exactly 0 is refused.
  double value = program.design.spur.InternalOD;
  ExtractNumber(program, program.main.txtOutsideDiameter2, value, program.blnNumberOK);
  if (!program.blnNumberOK || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

namespace {

// What follows a helix angle, taken or not: the proportions, pitches and
// thicknesses at the helix in force.
void FollowHelixAngle(Program& program) {
  ReapplyToothProportions(program);
  ShowPitch(program);
  SetCircularPitch(program);
  // The centre distance of a tight mesh takes the thicknesses at the new
  // helix, not those of the helix before.
  CalcToothThickness(program);
  CalcCenterDistance(program, CurrentTab(program));
  SetPressureAngle(program);
  Update_Form(program);
}

// Does not check the angle; the caller keeps it in range. The cosine and the diametral pitch are
// set before the diameters that depend on them: at 30 degrees a normal pitch of 8 becomes 8 x
// 0.8660 = 6.928.
void PutHelixAngle(Program& program, double helixAngle) {
  SpurDesign& s = program.design.spur;
  s.HelixAngle = helixAngle;
  ShowHelixAngle(program);
  s.CosHelixAngle = std::cos(s.HelixAngle * kRadiansPerDegree);
  s.DiametralPitch = s.NormalDiametralPitch * std::cos(s.HelixAngle * kRadiansPerDegree);
  SetPressureAngle(program);
  CalcPitchDiameters(program);
  PitchFromDiameter(program);
  CalcSpurGearSet(program);
  CalcCenterDistance(program, CurrentTab(program));
  Update_Form(program);
}

}  // namespace

// Runs the same two stages as an accepted entry in the box, but without reading the box or showing
// a message, and without a range check.
void TakeHelixAngle(Program& program, double helixAngle) {
  PutHelixAngle(program, helixAngle);
  FollowHelixAngle(program);
}

// Accepts 0 up to and including kMaxHelixAngle. The two refusals end differently: a text that is
// not a number restores the box and still runs FollowHelixAngle on the stored angle, while a
// number out of range returns at once.
void txtHelicalAngle_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  Control& field = w.txtHelicalAngle;
  if (!LocaleNumber(field.Text(), NumberLocale{})) {
    program.messageBoxes.MsgBox(kHelixRangeMessage, msgbox::Exclamation);
    ShowHelixAngle(program);
    field.SetFocus();
  } else {
    const double v = ParseDecimal(field.Text());
    if (v < 0 || v > kMaxHelixAngle) {
      program.messageBoxes.MsgBox(kHelixRangeMessage, msgbox::OkOnly);
      ShowHelixAngle(program);
      field.SetFocus();
      return;
    }
    // A decimal comma is turned into a point before the text is read for storing, so 12,5 stands
    // in the box as 12.5. PutHelixAngle then shows it with four decimals.
    std::string text = field.Text();
    if (const auto comma = text.find(','); comma != std::string::npos) {
      text[comma] = '.';
      field.SetText(text);
    }
    PutHelixAngle(program, ParseDecimal(field.Text()));
  }
  FollowHelixAngle(program);
}

// Reacts to Enter alone. An accepted diameter is stored and the page refreshed; a refused one is
// replaced in the box by the stored diameter.
void txtOutsideDiameter2_KeyPress(Program& program, int16_t& KeyAscii) {
  if (KeyAscii != forms::kKeyReturn) return;
  SpurDesign& s = program.design.spur;
  const double previous = s.InternalOD;
  if (const auto diameter = InternalDiameterEntry(program)) {
    s.InternalOD = *diameter;
    Update_Form(program);
    return;
  }
  program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Exclamation | msgbox::SystemModal);
  program.main.txtOutsideDiameter2.SetText(LengthText(previous, program.design.units));
  program.main.txtOutsideDiameter2.SetFocus();
}

// Leaving the box stores the diameter without refreshing the page. A refused text stays in the box
// for correction, unlike after Enter, and the record keeps its old value.
void txtOutsideDiameter2_LostFocus(Program& program) {
  if (const auto diameter = InternalDiameterEntry(program)) {
    program.design.spur.InternalOD = *diameter;
    return;
  }
  program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero, msgbox::Exclamation | msgbox::SystemModal);
  program.main.txtOutsideDiameter2.SetFocus();
}

void AttachSpurPageInputs(Program& program) {
  MainWindowControls& w = program.main;
  BindCommit(w.txtGearNumberofTeeth, [&program] { txtGearNumberofTeeth_LostFocus(program); });
  // The scroll bars run the same commits as typing. Those read the text boxes, so the new count
  // has to stand in the box when Change runs.
  w.sbGearTeeth.Change = [&program] { txtGearNumberofTeeth_LostFocus(program); };
  BindCommit(w.txtPinionNumberofTeeth, [&program] { txtPinionNumberofTeeth_LostFocus(program); });
  w.sbPinionTeeth.Change = [&program] { txtPinionNumberofTeeth_LostFocus(program); };
  BindCommit(w.txtHelicalAngle, [&program] { txtHelicalAngle_LostFocus(program); });
  BindCommit(
      w.txtOutsideDiameter2, [&program] { txtOutsideDiameter2_LostFocus(program); },
      [&program] {
        // The key handler takes its key by reference, so Enter is passed in a named variable.
        int16_t enter = forms::kKeyReturn;
        txtOutsideDiameter2_KeyPress(program, enter);
      });
}

void PrepareSpurMounting(Program& program) {
  MainWindowControls& w = program.main;
  const DesignRecord& d = program.design;
  w.Label1(35).SetCaption(d.active.blnGearActive ? "Hub mounting for spur/helical gears (Gear)."
                                                  : "Hub mounting for spur/helical gears (Pinion).");
  // This applies to the gear alone; the pinion of an internal set is an ordinary external gear and
  // keeps its hub.
  if (d.spur.Internal == 1 && d.active.blnGearActive) {
    // An internal gear is its own rim: no hub, no bore, no key.
    ClearHubBoxes(program);
    // The stored hub sizes are zeroed as well as the boxes, so a hub entered while the set was
    // external does not remain in the record.
    program.design.mountingSlots.SpurGear.hub[1] = 0;
    program.design.mountingSlots.SpurGear.hub[2] = 0;
    LockHubSizeBoxes(program);
    LockBoreBoxes(program);
    w.chkSetScrew.Enabled = false;
  }
}

// The pointers refer to the window's own controls; the caller does not own them and must not
// delete them.
std::vector<forms::Control*> SpurTabStops(Program& program) {
  MainWindowControls& w = program.main;
  return {&w.cmbDiametralPitch,      &w.cmbGearDP,            &w.cmbToothProportions,
          &w.txtPinionNumberofTeeth, &w.txtGearNumberofTeeth, &w.cmbGearType,
          &w.chkInternal,            &w.chkCreateCircularPattern(0), &w.txtTeethToDraw(0)};
}

// Holds the number of teeth to draw between 2 and the active member's tooth count. With 40 teeth,
// 50 becomes 40, 1 becomes 2, and 40 itself is accepted. A text that is not a number gets a
// message and is replaced by the full count from the member's own box.
void TakeSpurTeethToDraw(Program& program, forms::Control& box, bool numeric, double value) {
  MainWindowControls& w = program.main;
  const DesignRecord& d = program.design;
  const int16_t n = d.spur.NumberOfTeeth[d.active.blnGearActive ? 2 : 1];
  if (!numeric) {
    program.messageBoxes.MsgBox(
        " Number of Teeth must be greater than 1 and less than or equal to " + std::to_string(n), msgbox::Exclamation);
    box.SetFocus();
    box.SetText(d.active.blnGearActive ? w.txtGearNumberofTeeth.Text() : w.txtPinionNumberofTeeth.Text());
  } else if (value > n) {
    box.SetText(std::to_string(n));
  } else if (value < 2) {
    box.SetText("2");
  } else {
    Update_Form(program);
  }
}

}  // namespace rovindel
