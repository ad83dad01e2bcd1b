#include "ui/main/v_belt_page_inputs.h"

#include <string>

#include "core/number_entry.h"
#include "core/v_belt_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "platform/forms/message_boxes.h"
#include "standards/pulley_groove_data.h"
#include "support/int16.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/part_pictures.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

// Poly-V sections carry the name after their two-character rib profile.
bool IsPolyV(const std::string& section) { return section.size() >= 8 && section.substr(2, 6) == "Poly-V"; }

}  // namespace

void cmbVBeltPulleys_Change(Program& program) {
  LoadGrooveData(program);
  program.main.txtPulleyOD.SetText(LengthText(MainState(program).vBelt.PulleyOD, program.design.units));
  ShowPicture(program);
}

void cmbVBeltPulleys_Click(Program& program) {
  program.main.cmbVBeltPulleys.Locked = true;
  cmbVBeltPulleys_Change(program);
  ShowPicture(program);
}

void txtMultiGroove_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  forms::Control& box = w.txtMultiGroove;
  PendingVBelt& pulley = MainState(program).vBelt;
  const auto typed = LocaleNumber(box.Text(), NumberLocale{});
  if (!typed) {
    program.messageBoxes.MsgBox(kGroovesMessage);
    box.SetFocus();
    return;
  }
  const double count = ParseDecimal(box.Text());
  if (count < kFewestGrooves || count > kMostGrooves) {
    program.messageBoxes.MsgBox(kGroovesMessage);
    box.SetText(std::to_string(pulley.NumberOfGrooves));
    box.SetFocus();
    return;
  }
  pulley.NumberOfGrooves = ToInt16(*typed);
  MaxTeeth(program);
  // A Poly-V pulley's width follows its number of ribs.
  if (IsPolyV(w.cmbVBeltPulleys.Text())) LoadGrooveData(program);
  Update_Form(program);
}

void txtPulleyPitch_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  PendingVBelt& pulley = MainState(program).vBelt;
  const UnitSystem& units = program.design.units;
  const double previous = pulley.PulleyPitchDiameter == 0 ? 1 : pulley.PulleyPitchDiameter;
  // Read into a value of its own, so that a refused diameter never reaches
  // the pulley.
  double v = pulley.PulleyPitchDiameter;
  ExtractNumber(program, w.txtPulleyPitch, v, program.blnNumberOK);
  if (!program.blnNumberOK || v <= 0) {
    program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero,
                                forms::msgbox::Exclamation | forms::msgbox::SystemModal);
    w.txtPulleyPitch.SetText(LengthText(previous, units));
    w.txtPulleyPitch.SetFocus();
    return;
  }
  pulley.PulleyPitchDiameter = v;
  pulley.PulleyOD = 2 * pulley.VBeltPitchLineOffset + v;
  w.txtPulleyOD.SetText(LengthText(pulley.PulleyOD, units));
  Update_Form(program);
}

void AttachVBeltPageHandlers(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbVBeltPulleys.Click = [&program] { cmbVBeltPulleys_Click(program); };
  w.cmbVBeltPulleys.Change = [&program] { cmbVBeltPulleys_Change(program); };
  BindCommit(w.txtMultiGroove, [&program] { txtMultiGroove_LostFocus(program); });
  w.sbMultiGroove.Change = [&program] { txtMultiGroove_LostFocus(program); };
  BindCommit(w.txtPulleyPitch, [&program] { txtPulleyPitch_LostFocus(program); });
}

}  // namespace rovindel
