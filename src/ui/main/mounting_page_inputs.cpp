#include "records/main_window_page.h"
#include "gear_controls/number_entry.h"
#include "ui/main/mounting_page_inputs.h"

#include <optional>
#include <string>

#include "core/number_entry.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mounting_services.h"

namespace rovindel {

namespace {

constexpr const char* kFirstSideItem = "Hub/c'bore 1st side";
constexpr const char* kSecondSideItem = "Hub/c'bore 2nd side";

constexpr int16_t kSplitTaperBushing = 4;

bool Ticked(const forms::Control& box) { return box.Value() == forms::kChecked; }

void SetHubBoxesEditable(Program& program, bool editable) {
  MainWindowControls& w = program.main;
  for (forms::Control* box : {&w.txtHubDiameter, &w.txtHubProjection, &w.txtFillet})
    SetControlEditable(*box, editable ? -1 : 0, editable);
}

}  // namespace

void chkHub_Click(Program& program) {
  MainWindowControls& w = program.main;
  PendingMounting& state = MainState(program).mounting;
  // The designer reaches the boxes on the mounting page only; elsewhere a
  // new value is code restoring a part's state, which is no hub choice.
  const int16_t currentPage = static_cast<int16_t>(w.SSTab1.Tab());
  if (currentPage != kMountingPage) return;
  w.cmbSettings.Clear();
  if (Ticked(w.chkHub(1))) {
    w.cmbSettings.SetText(kFirstSideItem);
    w.cmbSettings.AddItem(kFirstSideItem);
    state.ActiveHubSide = 1;
    SetMountingValues(program, currentPage, 1);
  }
  if (Ticked(w.chkHub(2))) {
    w.cmbSettings.SetText(kSecondSideItem);
    w.cmbSettings.AddItem(kSecondSideItem);
    state.ActiveHubSide = 2;
    SetMountingValues(program, currentPage, 2);
  }
  const bool anyHub = Ticked(w.chkHub(1)) || Ticked(w.chkHub(2));
  if (anyHub) {
    w.cmbSettings.Enabled = true;
    SetHubBoxesEditable(program, true);
  } else {
    SetHubBoxesEditable(program, false);
    w.cmbSettings.SetText("No hub selected");
    w.cmbSettings.Enabled = false;
  }
  if (const std::optional<PartMounting> part =
          PartMountingOf(program.design, program.design.mountingPage.PreviousTab)) {
    part->hub[1] = static_cast<int16_t>(w.chkHub(1).Value());
    part->hub[2] = static_cast<int16_t>(w.chkHub(2).Value());
  }
  state.FirstSideHub = Ticked(w.chkHub(1)) ? 1 : 0;
}

void cmbSettings_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbSettings.Locked = true;
  PendingMounting& state = MainState(program).mounting;
  state.ActiveHubSide = w.cmbSettings.Text() == kFirstSideItem ? 1 : 2;
  SetMountingValues(program, program.design.mountingPage.PreviousTab, state.ActiveHubSide);
}

void cmbKeySeat_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbKeySeat.Locked = true;
  int16_t& style = program.design.mounting.MountingStyle;
  style = static_cast<int16_t>(w.cmbKeySeat.ListIndex());
  const bool keyway = style >= 1 && style <= 3;
  const bool bushing = style == kSplitTaperBushing;
  w.chkSetScrew.Enabled = keyway;
  if (!keyway) w.chkSetScrew.SetValue(forms::kUnchecked);
  w.cmbTaperBushing.Enabled = bushing;
  SetControlEditable(w.cmbTaperBushing, bushing ? -1 : 0, bushing);
  if (bushing && w.cmbTaperBushing.Text().empty()) w.cmbTaperBushing.SetText("Please select a bushing type");
  if (const std::optional<PartMounting> part = PartMountingOf(program.design, program.design.mountingPage.PreviousTab))
    part->mountingStyle = style;
  Update_Form(program);
}

void cmbTaperBushing_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbTaperBushing.Locked = true;
  const std::string bushing = w.cmbTaperBushing.Text();
  SaveSetting(program, "Taper_Bushing", bushing, "Hub");
  const int n = w.cmbTaperBushing.ListIndex() + 1;
  if (const std::optional<PartMounting> part = PartMountingOf(program.design, program.design.mountingPage.PreviousTab))
    part->taperBushing = bushing;
  // One picture per bushing in the options window's image list, in list order.
  if (n != 0) w.imgBushings.Picture = "imgListBushings(" + std::to_string(n) + ")";
}

void AttachMountingPageHandlers(Program& program) {
  MainWindowControls& w = program.main;
  // The hub boxes answer any change of their value, so that a box toggled
  // from the keyboard records its state as a mouse click does.
  w.chkHub.ForEach([&program](forms::Control& box) { box.Click = [&program] { chkHub_Click(program); }; });
  w.cmbSettings.Click = [&program] { cmbSettings_Click(program); };
  w.cmbKeySeat.Click = [&program] { cmbKeySeat_Click(program); };
  w.cmbTaperBushing.Click = [&program] { cmbTaperBushing_Click(program); };
}

}  // namespace rovindel
