#include "ui/main/mounting_page_inputs.h"

#include <optional>
#include <string>
#include <vector>

#include "core/bore_key_table.h"
#include "core/number_entry.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/part_kind.h"
#include "records/main_window_page.h"
#include "support/runtime_error.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/page_rows.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

namespace {

constexpr const char* kFirstSideItem = "Hub/c'bore 1st side";
constexpr const char* kSecondSideItem = "Hub/c'bore 2nd side";

bool Ticked(const forms::Control& box) { return box.Value() == forms::kChecked; }

void Warn(Program& program, const std::string& text) {
  program.messageBoxes.MsgBox(text, forms::msgbox::Exclamation | forms::msgbox::SystemModal);
}

// A box can lose the focus after the tab control has already left the
// mounting page; the page now shown is then the one edited.
void FixUpPage(Program& program) {
  MountingPageState& page = program.design.mountingPage;
  if (page.PreviousTab == kMountingPage) page.PreviousTab = static_cast<int16_t>(program.main.SSTab1.Tab());
}

// The stored bore a bore box edits: box 1 is the pinion or the worm, box 2
// the gear or the worm gear; the single parts have box 2 only.
double* StoredBore(DesignRecord& d, int page, int index) {
  const MainPageRow* row = FindMainPageRow(page);
  if (row == nullptr || row->slot == nullptr) return nullptr;
  MountingSlot MountingSlots::*slot = index != 2 && row->pinionSlot != nullptr ? row->pinionSlot : row->slot;
  return &(d.mountingSlots.*slot).bore;
}

// The hub values go to the part page the mounting page was opened from,
// as the bore does, even when another tab was clicked to leave the box.
std::optional<PartMounting> EditedPart(Program& program) {
  FixUpPage(program);
  return PartMountingOf(program, program.design.mountingPage.MountingPartTab);
}

// The part whose style, set screw or bushing the designer chose. Off the
// mounting page a list or box changes only as code shows a part's stored
// choice (a member switch, Create), which must not be written into the part
// of the page last left.
std::optional<PartMounting> ChosenForPart(Program& program) {
  if (program.main.SSTab1.Tab() != kMountingPage) return std::nullopt;
  return PartMountingOf(program, program.design.mountingPage.MountingPartTab);
}

int16_t ActiveSide(Program& program) {
  const int16_t side = program.design.mountingPage.ActiveHubSide;
  if (side < 1 || side > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  return side;
}

void SetHubBoxesEditable(Program& program, bool editable) {
  MainWindowControls& w = program.main;
  for (forms::Control* box : {&w.txtHubDiameter, &w.txtHubProjection, &w.txtFillet})
    SetControlEditable(*box, editable ? -1 : 0, editable);
}

void ShowPinionBore(MainWindowControls& w, const char* caption) {
  w.txtBore(1).Visible = true;
  w.Label1(51).Visible = true;
  w.Label1(51).SetCaption(caption);
}

// The heading, bore captions and the hubs the part page P allows.
void PrepareForPart(Program& program, int16_t P) {
  const MainPageRow* row = FindMainPageRow(P);
  if (row == nullptr) return;
  MainWindowControls& w = program.main;
  if (row->mountingHeading != nullptr) w.Label1(35).SetCaption(row->mountingHeading);
  if (row->pinionBoreCaption != nullptr) ShowPinionBore(w, row->pinionBoreCaption);
  if (row->boreCaption != nullptr) w.Label1(52).SetCaption(row->boreCaption);
  if (row->prepareMounting != nullptr) row->prepareMounting(program);
}

}  // namespace

void chkHub_Click(Program& program) {
  MainWindowControls& w = program.main;
  MountingPageState& state = program.design.mountingPage;
  for (int side : {1, 2})
    program.design.mounting.Hub[static_cast<size_t>(side)] = static_cast<int16_t>(w.chkHub(side).Value());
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
          PartMountingOf(program, program.design.mountingPage.PreviousTab)) {
    part->hub[1] = static_cast<int16_t>(w.chkHub(1).Value());
    part->hub[2] = static_cast<int16_t>(w.chkHub(2).Value());
  }
  program.design.mounting.FirstSideHub = Ticked(w.chkHub(1)) ? 1 : 0;
  ShowMountingNote(program);
}

void cmbSettings_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbSettings.Locked = true;
  MountingPageState& state = program.design.mountingPage;
  state.ActiveHubSide = w.cmbSettings.Text() == kFirstSideItem ? 1 : 2;
  SetMountingValues(program, program.design.mountingPage.PreviousTab, state.ActiveHubSide);
}

void cmbKeySeat_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbKeySeat.Locked = true;
  int16_t& style = program.design.mounting.MountingStyle;
  style = static_cast<int16_t>(w.cmbKeySeat.ListIndex());
  const bool keyway = mounting_style::Keyed(style);
  const bool bushing = style == mounting_style::kSplitTaperBushing;
  w.chkSetScrew.Enabled = keyway;
  if (!keyway) {
    SetBoxFromCode(w.chkSetScrew, forms::kUnchecked);
    program.design.mounting.SetScrew = 0;
  }
  w.cmbTaperBushing.Enabled = bushing;
  SetControlEditable(w.cmbTaperBushing, bushing ? -1 : 0, bushing);
  if (bushing && w.cmbTaperBushing.Text().empty()) w.cmbTaperBushing.SetText("Please select a bushing type");
  if (const std::optional<PartMounting> part = ChosenForPart(program)) {
    part->mountingStyle = style;
    // The part holds no set screw the box no longer shows: a keyway chosen
    // again starts without one, as the box does.
    if (!keyway) part->setScrew = 0;
  }
  Update_Form(program);
}

void chkSetScrew_Click(Program& program) {
  const auto ticked = static_cast<int16_t>(program.main.chkSetScrew.Value());
  program.design.mounting.SetScrew = ticked;
  if (const std::optional<PartMounting> part = ChosenForPart(program)) part->setScrew = ticked;
  ShowMountingNote(program);
}

void cmbTaperBushing_Click(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbTaperBushing.Locked = true;
  const std::string bushing = w.cmbTaperBushing.Text();
  program.design.mounting.TaperBushing = bushing;
  SaveSetting(program, "Taper_Bushing", bushing, "Hub");
  const int n = w.cmbTaperBushing.ListIndex() + 1;
  if (const std::optional<PartMounting> part = ChosenForPart(program)) part->taperBushing = bushing;
  // One picture per bushing in the options window's image list, in list order.
  if (n != 0) w.imgBushings.Picture = "imgListBushings(" + std::to_string(n) + ")";
  Update_Form(program);
}

void txtBore_LostFocus(Program& program, int Index) {
  forms::Control& box = program.main.txtBore(Index);
  double v = 0;
  ExtractNumber(program, box, v, program.blnNumberOK);
  if (v >= 0 && program.blnNumberOK) {
    program.design.mounting.BoreDiameter = v;
    FixUpPage(program);
    if (double* stored = StoredBore(program.design, program.design.mountingPage.MountingPartTab, Index)) *stored = v;
    Update_Form(program);
    return;
  }
  Warn(program, "Please enter a number equal to or greater than 0.");
  if (!program.blnNumberOK || v < 0) v = 0;
  box.SetText(LengthText(v, program.design.units));
  box.SetFocus();
}

void txtHubDiameter_LostFocus(Program& program) {
  forms::Control& box = program.main.txtHubDiameter;
  const int16_t side = ActiveSide(program);
  double& value = program.design.mounting.HubDiameter[side];
  ExtractNumber(program, box, value, program.blnNumberOK);
  if (value > 0 && program.blnNumberOK) {
    if (const std::optional<PartMounting> part = EditedPart(program)) part->hubDiameter[side] = value;
    Update_Form(program);
    return;
  }
  if (box.Locked) return;
  Warn(program, program.messages.strMsgGreaterThanZero);
  IgnoreErrors([&] { box.SetFocus(); });
  box.ProposeText("1.0000" + program.design.units.strUnit);
}

void txtHubProjection_LostFocus(Program& program) {
  forms::Control& box = program.main.txtHubProjection;
  const int16_t side = ActiveSide(program);
  CurrentMounting& m = program.design.mounting;
  ExtractNumber(program, box, m.HubProjection[side], program.blnNumberOK);
  const bool locked = box.Locked;
  if (!(m.HubProjection[side] != 0 && program.blnNumberOK) && !(locked && program.blnNumberOK)) {
    if (locked) return;
    Warn(program, "Please enter a number not equal to 0.");
    if (side == 1) box.SetText(LengthText(m.HubProjection[1], program.design.units));
    box.SetFocus();
    return;
  }
  if (const std::optional<PartMounting> part = EditedPart(program)) part->hubProjection[side] = m.HubProjection[side];
  // The bevel blank's back faces stand on the first-side hubs of both members.
  if (program.design.mountingPage.MountingPartTab == kBevelPage) RecomputeBevelBlank(program);
  Update_Form(program);
}

void txtFillet_LostFocus(Program& program) {
  forms::Control& box = program.main.txtFillet;
  const int16_t side = ActiveSide(program);
  double& value = program.design.mounting.HubFillet[side];
  ExtractNumber(program, box, value, program.blnNumberOK);
  if (value >= 0 && program.blnNumberOK) {
    if (const std::optional<PartMounting> part = EditedPart(program)) part->hubFillet[side] = value;
    Update_Form(program);
    return;
  }
  if (box.Locked) return;
  Warn(program, program.messages.strMsgZeroOrGreater);
  box.SetFocus();
  box.ProposeText("1.0000" + program.design.units.strUnit);
}

void ShowMountingPage(Program& program) {
  const PartKindRow* kind = DesignPartKind(program);
  if (kind == nullptr || kind->page == kNoPage) return;
  ShowMountingValues(program, static_cast<int16_t>(kind->page), program.design.mountingPage.ActiveHubSide);
}

void AttachMountingPageHandlers(Program& program) {
  MainWindowControls& w = program.main;
  for (int index : {1, 2}) BindCommit(w.txtBore(index), [&program, index] { txtBore_LostFocus(program, index); });
  BindCommit(w.txtHubDiameter, [&program] { txtHubDiameter_LostFocus(program); });
  BindCommit(w.txtHubProjection, [&program] { txtHubProjection_LostFocus(program); });
  BindCommit(w.txtFillet, [&program] { txtFillet_LostFocus(program); });
  // The hub boxes answer any change of their value, so that a box toggled
  // from the keyboard records its state as a mouse click does.
  w.chkHub.ForEach([&program](forms::Control& box) { box.Click = [&program] { chkHub_Click(program); }; });
  w.cmbSettings.Click = [&program] { cmbSettings_Click(program); };
  w.cmbKeySeat.Click = [&program] { cmbKeySeat_Click(program); };
  w.chkSetScrew.Click = [&program] { chkSetScrew_Click(program); };
  w.cmbTaperBushing.Click = [&program] { cmbTaperBushing_Click(program); };
}

void ClearHubBoxes(Program& program) {
  for (int side : {1, 2}) {
    program.main.chkHub(side).Enabled = false;
    SetHubBox(program, side, forms::kUnchecked);
  }
}

void LockHubSizeBoxes(Program& program) {
  SetControlEditable(program.main.txtHubDiameter, 0, false);
  SetControlEditable(program.main.txtHubProjection, 0, false);
}

void LockBoreBoxes(Program& program) {
  SetControlEditable(program.main.txtBore(1), 0, false);
  SetControlEditable(program.main.txtBore(2), 0, false);
}

void EnterMountingPage(Program& program) {
  MainWindowControls& w = program.main;
  const int16_t P = program.design.mountingPage.PreviousTab;
  program.design.mountingPage.MountingPartTab = P;
  SetControlEditable(w.txtBore(1), -1, true);
  SetControlEditable(w.txtBore(2), -1, true);
  w.cmbKeySeat.Enabled = true;
  // The list still shows the style of the page the mounting page was last
  // opened from; the stored style of P is loaded below.
  if (const int style = w.cmbKeySeat.ListIndex(); style >= 1 && style <= 3) w.chkSetScrew.Enabled = true;
  SetControlEditable(w.txtOutsideDiameter2, 0, false);
  ShowBevelPitch(program);
  w.chkHub(1).Enabled = true;
  w.chkHub(2).Enabled = true;
  SetMountingValues(program, program.design.mountingPage.PreviousTab, program.design.mountingPage.ActiveHubSide);
  w.txtBore(1).Visible = false;
  w.Label1(51).Visible = false;
  w.Label1(51).SetCaption("Bore, Pinion:");
  w.Label1(52).SetCaption("Bore, Gear:");
  PrepareForPart(program, P);
  const bool hub = Ticked(w.chkHub(1)) || Ticked(w.chkHub(2));
  for (forms::Control* box : {&w.txtHubDiameter, &w.txtHubProjection, &w.txtFillet})
    SetControlEditable(*box, hub ? -1 : 0, hub);
  w.cmbSettings.Enabled = hub;
}

void ShowMountingPicture(Program& program) {
  MainWindowControls& w = program.main;
  const bool ticked = PicturesTicked(program);
  const bool british = program.design.mounting.MountingStyle == 3;
  w.imgGear(11).Visible = ticked && british;
  w.imgGear(9).Visible = ticked && !british;
}

std::vector<forms::Control*> MountingTabStops(Program& program) {
  MainWindowControls& w = program.main;
  return {&w.cmbKeySeat, &w.chkSetScrew, &w.cmbTaperBushing, &w.txtHubDiameter, &w.txtHubProjection,
          &w.txtFillet,  &w.txtBore(2),  &w.txtBore(1),      &w.chkHub(1),      &w.chkHub(2),
          &w.cmbSettings};
}

}  // namespace rovindel
