#include "ui/main/page_option_handlers.h"

#include <array>
#include <string>
#include <string_view>

#include "core/number_entry.h"
#include "core/spline_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spline_calculation.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_rows.h"
#include "core/pulley_types.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/sprocket_page_inputs.h"
#include "ui/main/timing_belt_page_inputs.h"
#include "ui/main/v_belt_page_inputs.h"

namespace rovindel {

namespace {

// The one chain without a multiple-strand form.
constexpr double kSingleStrandOnlyChain = 41;

// A section that has no deep-groove form falls back to section A.
bool WithoutDeepGroove(const std::string& type) {
  return type == "3V Pulley" || type == "A-B Combo Pulley" || type == "5V Pulley" || type == "8V Pulley";
}

template <std::size_t N>
void FillTypes(forms::Control& list, const std::array<std::string_view, N>& types) {
  for (std::string_view type : types) list.AddItem(std::string(type));
}

}  // namespace

void cmbSeries_Click(Program& program) {
  program.main.cmbSeries.Locked = true;
  program.design.chain.ChainSeries = static_cast<int16_t>(program.main.cmbSeries.ListIndex());
}

void cmbSeries_Change(Program& program) {
  program.design.chain.ChainSeries = static_cast<int16_t>(program.main.cmbSeries.ListIndex());
}

void cmbSeries_LostFocus(Program& program) { program.main.cmbSeries.Locked = false; }

void cmbFlange_Click(Program& program) {
  program.main.cmbFlange.Locked = true;
  program.design.gearBelt.FlangeType = static_cast<int16_t>(program.main.cmbFlange.ListIndex());
  ShowGearBeltPulleyWidth(program);
}

void cmbChainNumber_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbChainNumber.Locked = true;
  // "Special geometry (ASA)": the designer types the chain data.
  const bool special = w.cmbChainNumber.Text().starts_with("Special");
  for (int i : {0, 2, 3}) SetControlEditable(w.txtSprocket(i), special ? -1 : 0, special);
  if (special) return;
  w.cmbSeries.Enabled = true;
  Update_Sprocket_Pitch_Diameter(program);
}

void cmbChainNumber_LostFocus(Program& program) { Update_Sprocket_Pitch_Diameter(program); }

void chkDoublePitchSingleDuty_Click(Program& program) {
  program.design.chain.SingleDuty = program.main.chkDoublePitchSingleDuty.Value() == forms::kChecked;
  Update_Sprocket_Pitch_Diameter(program);
}

void chkMultiStrand_Click(Program& program) {
  MainWindowControls& w = program.main;
  if (w.chkMultiStrand.Value() == forms::kChecked) {
    if (ParseDecimal(w.cmbChainNumber.Text()) != kSingleStrandOnlyChain) {
      program.design.chain.MultiStrand = true;
      w.txtMultiStrand.Enabled = true;
      w.udMultiStrand.Enabled = true;
      return;
    }
    program.messageBoxes.MsgBox("Multi-Strand chain not available for #41 chain.");
    // Clearing the box runs this handler again, which sets one strand.
    w.chkMultiStrand.SetValue(forms::kUnchecked);
    return;
  }
  w.txtMultiStrand.Enabled = false;
  w.udMultiStrand.Enabled = false;
  w.txtMultiStrand.SetText("1");
  ChainData& chain = program.design.chain;
  chain.MultiStrand = false;
  chain.StrandWidthClass = 1;
  chain.NumberOfStrands = 1;
}

void chkMultiGroove_Click(Program& program) {
  MainWindowControls& w = program.main;
  VBeltPulley& pulley = program.design.vBelt;
  switch (w.chkMultiGroove.Value()) {
    case forms::kChecked:
      pulley.MultiGroove = true;
      w.txtMultiGroove.Enabled = true;
      w.txtMultiGroove.SetText(std::to_string(pulley.NumberOfGrooves));
      w.txtMultiGroove.Refresh();
      w.sbMultiGroove.Enabled = true;
      ShowVBeltPicture(program);
      return;
    case forms::kUnchecked:
      pulley.MultiGroove = false;
      pulley.NumberOfGrooves = 1;
      w.txtMultiGroove.SetText("1");
      w.txtMultiGroove.Enabled = false;
      w.txtMultiGroove.Refresh();
      w.sbMultiGroove.Enabled = false;
      ShowVBeltPicture(program);
      return;
    default:
      return;
  }
}

void chkDeepGroove_Click(Program& program) {
  forms::Control& list = program.main.cmbVBeltPulleys;
  const std::string cur = list.Text();
  switch (program.main.chkDeepGroove.Value()) {
    case forms::kChecked:
      list.Clear();
      FillTypes(list, kDeepGroovePulleyTypes);
      list.SetText(WithoutDeepGroove(cur) ? "A Pulley" : cur);
      break;
    case forms::kUnchecked:
      // Every section comes back, the Poly-V ones included.
      list.Clear();
      list.SetText(cur);
      FillTypes(list, kPulleyTypes);
      list.SetText(cur);
      break;
    default:
      break;
  }
  TakeGrooveChoice(program);
}

void chkSetScrew_MouseUp(Program& program, int16_t, int16_t, float, float) {
  const MainPageRow* row = FindMainPageRow(program.design.mountingPage.PreviousTab);
  if (row == nullptr || !row->storesSetScrew) return;
  const bool gear = row->gearActive == nullptr || program.design.active.*row->gearActive;
  (program.design.mountingSlots.*(gear ? row->slot : row->pinionSlot)).setScrew =
      static_cast<int16_t>(program.main.chkSetScrew.Value());
}

void cmbClassFit_Click(Program& program) {
  MainWindowControls& w = program.main;
  SplineData& spline = program.design.spline;
  w.cmbClassFit.Locked = true;
  spline.SplineSheetLimitsHeld = false;
  w.cmbSplineDP.Enabled = true;
  SetControlEditable(w.txtSplineNumberofTeeth, -1, true);
  w.udSpline.Enabled = true;
  SetControlEditable(w.txtNonStandardPA, 0, false);
  spline.intSplineClass = SplineClassOfText(w.cmbClassFit.Text());
  if (spline.intSplineClass == 0) SetControlEditable(w.txtNonStandardPA, -1, true);
  w.txtSpaceWidthInternal.Refresh();
  w.txtToothThicknessExternal.Refresh();
  SetClassFitColor(program, spline.intSplineClass == 0);
  CalculateSpline(program);
  LoadSplineFitTypes(program);
}

void SetClassFitColor(Program& program, bool flag) {
  for (int i = 3; i <= 16; ++i) {
    if (i == 14) continue;
    program.main.cmdSpline(i).BackColor = flag ? kInfoButtonEditable : kInfoButtonFixed;
  }
}

}  // namespace rovindel
