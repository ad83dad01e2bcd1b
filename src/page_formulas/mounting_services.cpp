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

void SetHubBox(Program& program, int side, int value) {
  program.design.mounting.Hub[static_cast<size_t>(side)] = static_cast<int16_t>(value);
  SetBoxFromCode(program.main.chkHub(side), value);
}

namespace {

void CheckHubSide(int16_t side) {
  if (side < 1 || side > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
}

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

void ShowMountingChoices(Program& program, int tab) {
  MainWindowControls& w = program.main;
  CurrentMounting& current = program.design.mounting;
  for (int side : {1, 2}) SetBoxFromCode(w.chkHub(side), current.Hub[static_cast<size_t>(side)]);
  // The list's click offers what the style takes, and clears a set screw
  // the style does not hold before the set-screw box shows it.
  w.cmbKeySeat.SetListIndex(current.MountingStyle);
  SetBoxFromCode(w.chkSetScrew, current.SetScrew);
  w.cmbTaperBushing.SetText(current.TaperBushing);
  ShowStoredBores(program, tab, current.BoreDiameter);
}

void ShowHubSide(Program& program, int16_t side) {
  MainWindowControls& w = program.main;
  const CurrentMounting& current = program.design.mounting;
  const UnitSystem& units = program.design.units;
  w.txtHubDiameter.SetText(LengthText(current.HubDiameter[side], units));
  w.txtHubProjection.SetText(LengthText(current.HubProjection[side], units));
  w.txtFillet.SetText(LengthText(current.HubFillet[side], units));
  w.dwgMounting(3).SetText(w.txtBore(2).Text());
}

}  // namespace

bool LoadMountingValues(Program& program, int16_t intTab) {
  const std::optional<PartMounting> part = PartMountingOf(program, intTab);
  if (!part) return false;
  CurrentMounting& current = program.design.mounting;
  current.HubDiameter = part->hubDiameter;
  current.HubProjection = part->hubProjection;
  current.HubFillet = part->hubFillet;
  current.BoreDiameter = part->bore;
  current.Hub[1] = part->hub[1];
  current.Hub[2] = part->hub[2];
  current.MountingStyle = part->mountingStyle;
  current.SetScrew = part->setScrew;
  current.TaperBushing = part->taperBushing;
  return true;
}

void ShowMountingValues(Program& program, int16_t intTab, int16_t intHubSide) {
  CheckHubSide(intHubSide);
  ShowMountingChoices(program, intTab);
  ShowHubSide(program, intHubSide);
}

void SetMountingValues(Program& program, int16_t intTab, int16_t intHubSide) {
  CheckHubSide(intHubSide);
  if (LoadMountingValues(program, intTab)) ShowMountingChoices(program, intTab);
  ShowHubSide(program, intHubSide);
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
