#include "ui/main/units_menu.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/chain_catalogue.h"
#include "core/unit_conversion.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "program/program.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/page_option_handlers.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/sprocket_page_inputs.h"
#include "ui/main/teeth_to_draw.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/startup_settings.h"
#include "ui/main/timing_belt_page_inputs.h"

namespace rovindel {

namespace {

// What the re-run handlers may change of a control, so that a failed change
// of unit gives the window back as it was. Handlers are held off while the
// values go back, or they would run again on the old values.
class ControlsSnapshot {
 public:
  explicit ControlsSnapshot(forms::Form& form) {
    for (forms::Control* c : form.Controls())
      kept_.push_back({c, c->Text(), c->Items(), c->ListIndex(), c->BackColor.Get(), c->Enabled.Get()});
  }

  void Restore() const {
    for (const Kept& k : kept_) {
      forms::Control& c = *k.control;
      auto change = std::exchange(c.Change, nullptr);
      auto click = std::exchange(c.Click, nullptr);
      if (c.Items() != k.items) {
        c.Clear();
        for (const std::string& item : k.items) c.AddItem(item);
      }
      if (c.ListIndex() != k.listIndex) c.SetListIndex(k.listIndex);
      c.SetText(k.text);
      c.BackColor = k.backColor;
      c.Enabled = k.enabled;
      c.Change = std::move(change);
      c.Click = std::move(click);
    }
  }

 private:
  struct Kept {
    forms::Control* control;
    std::string text;
    std::vector<std::string> items;
    int listIndex;
    int32_t backColor;
    bool enabled;
  };
  std::vector<Kept> kept_;
};

// The fields whose lengths no handler writes again: rewritten from their own
// text, which still carries the old unit, into the new unit. The record has
// the full-precision values already.
void RewriteLengthFields(Program& program) {
  MainWindowControls& w = program.main;
  std::vector<forms::Control*> fields;
  for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) fields.push_back(&w.txtWorm(i));
  // The chain's pitch, roller and width, typed for a special chain.
  for (int i : {0, 2, 3}) fields.push_back(&w.txtSprocket(i));
  // The timing pulley's flange thickness, tooth width and pulley width.
  for (int i : {1, 4, 5}) fields.push_back(&w.txtGearBelt(i));
  for (forms::Control* c : {&w.txtOutsideDiameter2, &w.txtBore(2), &w.txtBore(1), &w.txtGearCircularPitch,
                            &w.txtPulleyOD, &w.txtPulleyPitch, &w.txtHubDiameter, &w.txtHubProjection, &w.txtFillet,
                            &w.txtSplineOD, &w.txtSplineIntLength, &w.txtSplineExtLength, &w.txtSpaceWidthInternal,
                            &w.txtToothThicknessExternal})
    fields.push_back(c);
  for (forms::Control* field : fields) {
    double discarded = 0;
    bool ok = false;
    ExtractNumber(program, *field, discarded, ok);
  }
}

// The handlers that compute the pages' other lengths from their inputs.
void RecomputePages(Program& program) {
  if (program.design.active.blnGearActive)
    txtGearNumberofTeeth_LostFocus(program);
  else
    txtPinionNumberofTeeth_LostFocus(program);
  // The belt's choice would bring its default flange and widths back: only
  // its pitch diameter is computed again, the rest is rescaled.
  Update_GearBelt_Pitch_Diameter(program);
  txtBevelNumberofTeeth_LostFocus(program);
  cmbChainNumber_Click(program);
  // The list's choice recomputes a catalogue chain only; a special chain's
  // rescaled values give its sprocket the same way.
  if (ReadChainKey(program.main.cmbChainNumber.Text()).special) Update_Sprocket_Pitch_Diameter(program);
  // The spline page fills its count when first shown; before that there is
  // no entry to commit, and the calculation below runs on the record alone.
  if (!program.main.txtSplineNumberofTeeth.Text().empty()) txtSplineNumberofTeeth_LostFocus(program);
  CalculateSpline(program);
  cmbGearDP_Click(program);
}

// A change of unit changes no length of the design, only its unit: the
// handlers above refill the pages in the new unit, and where their formulas
// take another path to a length than the one the design came by (a tooth
// thickness, a catalogue value held to fewer digits), the rescaled length
// stands. The spline is left to its calculation in the new unit, and a
// bevel set's proportions to their system's in the new unit, as Open works
// them out from the design saved in it: a length converted from millimetres
// to feet is not the double the formula gives in feet.
void KeepRescaledLengths(DesignRecord& design, const DesignRecord& rescaled) {
  design.spur = rescaled.spur;
  design.bevel = rescaled.bevel;
  design.bevelBlank = rescaled.bevelBlank;
  design.worm = rescaled.worm;
  design.chain = rescaled.chain;
  design.gearBelt = rescaled.gearBelt;
  design.vBelt = rescaled.vBelt;
  design.mounting = rescaled.mounting;
  design.mountingSlots = rescaled.mountingSlots;
  design.bushing = rescaled.bushing;
  design.pins = rescaled.pins;
  if (design.active.kind == PartKind::kBevel) ComputeHeldBevelSet(design, true);
}

}  // namespace

std::optional<RuntimeError> ChangeUnit(Program& program, int16_t Index) {
  const DesignRecord designBefore = program.design;
  const MainWindowState stateBefore = program.mainState;
  const ControlsSnapshot controlsBefore(program.main);

  DesignRecord design = program.design;
  MainWindowState state = program.mainState;
  state.blnFormLoaded = false;
  const UnitSystem unit = UnitSystemForIndex(Index);
  try {
    RescaleDesignLengths(design, design.units, unit);
    design.units = unit;
    const DesignRecord rescaled = design;
    program.design = std::move(design);
    program.mainState = std::move(state);
    RewriteLengthFields(program);
    RecomputePages(program);
    KeepRescaledLengths(program.design, rescaled);
    ShowTeethToDraw(program);
  } catch (...) {
    program.design = designBefore;
    program.mainState = stateBefore;
    controlsBefore.Restore();
    throw;
  }
  // The design is in the new unit whether or not the settings file takes it.
  std::optional<RuntimeError> notSaved;
  try {
    SetUnitSystem(program, Index);
  } catch (const RuntimeError& e) {
    notSaved = e;
  }
  program.mainState.blnFormLoaded = true;
  return notSaved;
}

void mnuUnit_Click(Program& program, int16_t Index) {
  // A number typed and not yet committed is a length in the unit it was
  // typed in.
  CommitTypedEntry(program.main);
  const std::optional<RuntimeError> notSaved = ChangeUnit(program, Index);
  program.main.mnuUnit.ForEach([](forms::Control& item) { item.Checked = false; });
  program.main.mnuUnit(UnitMenuItem(Index)).Checked = true;
  Update_Form(program);
  if (notSaved) ShowSettingsNotSaved(program, *notSaved);
}

void AttachUnitsMenu(Program& program) {
  for (int16_t item = 0; item <= 4; ++item)
    program.main.mnuUnit(item).Click = [&program, item] { mnuUnit_Click(program, item); };
}

}  // namespace rovindel
