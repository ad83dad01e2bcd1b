#include "ui/main/v_belt_page_inputs.h"

#include <string>
#include <utility>
#include <vector>

#include "core/number_entry.h"
#include "core/v_belt_grooves.h"
#include "core/v_belt_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "platform/forms/message_boxes.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/pulley_groove_data.h"
#include "records/main_window_page.h"
#include "support/int16.h"
#include "support/scope_guard.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/page_switching.h"
#include "ui/main/part_pictures.h"
#include "core/pulley_types.h"

namespace rovindel {

namespace {

// Only a section of the list has a groove to miss; the program may set
// the list's text to none while it refills it.
void TellGrooveRefusal(Program& program) {
  const forms::Control& list = program.main.cmbVBeltPulleys;
  bool listed = false;
  for (int i = 0; i < list.ListCount() && !listed; ++i) listed = list.List(i) == list.Text();
  if (!listed) return;
  const std::string refusal = GrooveRefusal(program);
  if (!refusal.empty()) program.messageBoxes.MsgBox(refusal, forms::msgbox::Exclamation);
}

// Puts a text the design already holds on the page, running none of the
// handlers that take a designer's change into the design.
void ShowText(forms::Control& control, const std::string& text) {
  auto change = std::exchange(control.Change, nullptr);
  ScopeGuard restore([&] { control.Change = std::move(change); });
  control.SetText(text);
}

}  // namespace

void TakeGrooveChoice(Program& program) {
  MainWindowControls& w = program.main;
  VBeltPulley& pulley = program.design.vBelt;
  pulley.Section = w.cmbVBeltPulleys.Text();
  const int deep = w.chkDeepGroove.Value();
  if (deep != forms::kUnchecked && deep != forms::kChecked) return;
  pulley.DeepGroove = deep == forms::kChecked;
  LoadPageGrooves(program);
}

void LoadPageGrooves(Program& program) {
  MainWindowControls& w = program.main;
  VBeltPulley& pulley = program.design.vBelt;
  const bool defaults = LoadGrooveData(program);
  // A Poly-V belt runs in no deep groove.
  if (!pulley.DeepGroove) w.chkDeepGroove.Enabled = !IsPolyVSection(pulley.Section);
  if (defaults) {
    w.chkMultiGroove.SetValue(pulley.MultiGroove ? forms::kChecked : forms::kUnchecked);
    w.txtMultiGroove.SetText(std::to_string(pulley.NumberOfGrooves));
  }
}

void ShowVBeltPage(Program& program) {
  MainWindowControls& w = program.main;
  const VBeltPulley& pulley = program.design.vBelt;
  const UnitSystem& units = program.design.units;
  forms::Control& list = w.cmbVBeltPulleys;
  {
    auto change = std::exchange(list.Change, nullptr);
    ScopeGuard restore([&] { list.Change = std::move(change); });
    list.Clear();
    if (pulley.DeepGroove)
      for (std::string_view type : kDeepGroovePulleyTypes) list.AddItem(std::string(type));
    else
      for (std::string_view type : kPulleyTypes) list.AddItem(std::string(type));
    list.SetText(pulley.Section);
  }
  SetBoxFromCode(w.chkDeepGroove, pulley.DeepGroove ? forms::kChecked : forms::kUnchecked);
  w.chkDeepGroove.Enabled = pulley.DeepGroove || !IsPolyVSection(pulley.Section);
  SetBoxFromCode(w.chkMultiGroove, pulley.MultiGroove ? forms::kChecked : forms::kUnchecked);
  ShowText(w.txtMultiGroove, std::to_string(pulley.NumberOfGrooves));
  w.txtMultiGroove.Enabled = pulley.MultiGroove;
  w.sbMultiGroove.Enabled = pulley.MultiGroove;
  ShowText(w.txtPulleyPitch, LengthText(pulley.PulleyPitchDiameter, units));
  ShowText(w.txtPulleyOD, LengthText(pulley.PulleyOD, units));
  w.SSTab1.SetTab(kVBeltPage);
}

void cmbVBeltPulleys_Change(Program& program) {
  TakeGrooveChoice(program);
  TellGrooveRefusal(program);
  program.main.txtPulleyOD.SetText(LengthText(program.design.vBelt.PulleyOD, program.design.units));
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
  VBeltPulley& pulley = program.design.vBelt;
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
  // A Poly-V pulley's width follows its number of ribs.
  if (IsPolyVSection(pulley.Section)) LoadGrooveData(program);
  Update_Form(program);
}

void txtPulleyPitch_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  VBeltPulley& pulley = program.design.vBelt;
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
  // The groove angle and top width follow the diameter's band; a diameter
  // no band holds is refused like any other.
  const double kept = pulley.PulleyPitchDiameter;
  pulley.PulleyPitchDiameter = v;
  LoadGrooveData(program);
  if (!pulley.groove.rowFound && !IsPolyVSection(pulley.Section)) {
    TellGrooveRefusal(program);
    w.txtPulleyPitch.SetText(LengthText(kept, units));
    pulley.PulleyPitchDiameter = kept;
    LoadGrooveData(program);
    w.txtPulleyPitch.SetFocus();
    return;
  }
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

void ShowVBeltPicture(Program& program) {
  MainWindowControls& w = program.main;
  const bool ticked = PicturesTicked(program);
  const std::string& pulley = w.cmbVBeltPulleys.Text();
  const bool polyV = pulley.size() >= 8 && pulley.compare(2, 6, "Poly-V") == 0;
  w.imgGear(7).Visible = ticked && !polyV;
  w.imgGear(10).Visible = ticked && polyV;
  // The drawing of a pulley of one groove shows one.
  w.imgGear(7).Picture = program.design.vBelt.NumberOfGrooves == 1 ? "imgListVBelt(1)" : "imgListVBelt(2)";
}

std::vector<forms::Control*> VBeltTabStops(Program& program) {
  MainWindowControls& w = program.main;
  return {&w.cmbVBeltPulleys, &w.chkDeepGroove, &w.chkMultiGroove, &w.txtMultiGroove, &w.txtPulleyPitch};
}

}  // namespace rovindel
