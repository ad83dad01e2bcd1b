#include "page_formulas/mounting_services.h"

#include <utility>

#include "core/bevel_gear_set.h"
#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

std::optional<PartMounting> PartMountingOf(Program& program, int tab) {
  const PartKindRow* kind = PartKindOfPage(program, tab);
  if (kind == nullptr) return std::nullopt;
  return kind->mounting(program.design);
}

void SetBoxFromCode(forms::Control& box, int value) {
  auto handler = std::exchange(box.Click, nullptr);
  ScopeGuard restore([&] { box.Click = std::move(handler); });
  box.SetValue(value);
}

void SetHubBox(Program& program, int side, int value) { SetBoxFromCode(program.main.chkHub(side), value); }

namespace {

// Both members' bores on the pages of pairs, whichever member is active; the
// single parts show theirs in box 2 only.
void ShowStoredBores(Program& program, int tab, double partBore) {
  MountingSlots& s = program.design.mountingSlots;
  const UnitSystem& units = program.design.units;
  MainWindowControls& w = program.main;
  const PartKindRow* kind = PartKindOfPage(program, tab);
  if (kind == nullptr || !kind->pairSlots) {
    w.txtBore(2).SetText(LengthText(partBore, units));
    return;
  }
  w.txtBore(2).SetText(LengthText((s.*kind->pairSlots->second).bore, units));
  w.txtBore(1).SetText(LengthText((s.*kind->pairSlots->first).bore, units));
}

}  // namespace

void SetMountingValues(Program& program, int16_t intTab, int16_t intHubSide) {
  if (intHubSide < 1 || intHubSide > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  MainWindowControls& w = program.main;
  CurrentMounting& current = program.design.mounting;
  if (const std::optional<PartMounting> part = PartMountingOf(program, intTab)) {
    current.HubDiameter = part->hubDiameter;
    current.HubProjection = part->hubProjection;
    current.HubFillet = part->hubFillet;
    current.BoreDiameter = part->bore;
    SetHubBox(program, 1, part->hub[1]);
    SetHubBox(program, 2, part->hub[2]);
    w.cmbKeySeat.SetListIndex(part->mountingStyle);
    SetBoxFromCode(w.chkSetScrew, part->setScrew);
    w.cmbTaperBushing.SetText(part->taperBushing);
    ShowStoredBores(program, intTab, part->bore);
  }
  const UnitSystem& units = program.design.units;
  w.txtHubDiameter.SetText(LengthText(current.HubDiameter[intHubSide], units));
  w.txtHubProjection.SetText(LengthText(current.HubProjection[intHubSide], units));
  w.txtFillet.SetText(LengthText(current.HubFillet[intHubSide], units));
  w.dwgMounting(3).SetText(w.txtBore(2).Text());
}

// The blank's back faces follow the mounting distances and hub projections,
// and the pitch angles follow the blank, which keeps the mounting distances
// as long as it is given the same projections.
void RecomputeBevelBlank(Program& program) {
  BevelDesign& b = program.design.bevel;
  const CurrentMounting& c = program.design.mounting;
  b.PitchApextoBack[2] = b.MountingDistance[2] + c.BevelGearHubProjection[1];
  b.PitchApextoBack[1] = b.MountingDistance[1] + c.BevelPinionHubProjection[1];
  b.CrowntoBack[2] = b.PitchApextoBack[2] - b.PitchApexToCrown[2];
  b.CrowntoBack[1] = b.PitchApextoBack[1] - b.PitchApexToCrown[1];
  CalcBevelPitchAngles(b, c.BevelPinionHubProjection[1], c.BevelGearHubProjection[1]);
}

void EnableHub1(Program& program) {
  MainWindowControls& w = program.main;
  SetHubBox(program, 1, forms::kChecked);
  w.cmbSettings.Enabled = true;
  for (forms::Control* box : {&w.txtHubDiameter, &w.txtHubProjection, &w.txtFillet}) SetControlEditable(*box, -1, true);
}

}  // namespace rovindel
