#include "ui/main/picture_dimension_inputs.h"

#include <optional>
#include <vector>

#include "core/bevel_gear_set.h"
#include "core/number_entry.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "program/program.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

enum class Range { NotNegative, Positive };

// What a rejected entry leaves: a hub goes back to its previous value (0
// when that was negative); the pinion bore keeps its previous value but
// never 0; the others keep theirs and show a bare "1" to start again from.
enum class Rejected { RestoreHub, PinionBore, ShowOne };

// The box elsewhere in the window that shows the same value.
enum class Twin { NoTwin, Bore1, Bore2, HubDiameter, HubProjection, MountingDistance };

// Whose twin follows the picture: the mounting page and the bevel page's
// own boxes show one bevel member at a time.
enum class Member { Any, Pinion, Gear };

enum class HubSwitch {
  NoSwitch,
  Always,          // tick the first-side hub and record it for the part
  WhenActive,      // the same, only while the member is the active one
  EnableAndStore,  // the mounting page's whole switch, then record it
  TickOnly,        // tick the box; the part's record follows on its next load
};

struct PictureInput {
  forms::Control* box;
  double* value;
  Range range;
  Rejected rejected;
  Twin twin;
  Member member;
  HubSwitch hubSwitch;
  int16_t* storedHub;  // the part's first-side hub state, where it is recorded here
  bool bevelBlank;     // the blank's distances follow the value
  bool lockable;       // ignored while locked
};

std::vector<PictureInput> PictureInputs(Program& program) {
  MainWindowControls& w = program.main;
  MountingSlots& s = program.design.mountingSlots;
  CurrentMounting& c = program.design.mounting;
  BevelDesign& b = program.design.bevel;
  using enum Range;
  using enum Rejected;
  using enum Twin;
  using enum Member;
  using enum HubSwitch;
  return {
      {&w.dwgBevelPinionBore, &s.BevelPinion.bore, NotNegative, PinionBore, Bore1, Pinion, NoSwitch, nullptr, false,
       false},
      {&w.dwgBevelGearBore, &s.BevelGear.bore, NotNegative, ShowOne, Bore2, Gear, NoSwitch, nullptr, false, false},
      {&w.dwgBevelPinionHubDiameter(1), &c.BevelPinionHubDiameter[1], NotNegative, RestoreHub, HubDiameter, Pinion,
       Always, &s.BevelPinion.hub[1], false, true},
      {&w.dwgBevelGearHubDiameter(1), &c.BevelGearHubDiameter[1], NotNegative, RestoreHub, HubDiameter, Gear, Always,
       &s.BevelGear.hub[1], false, true},
      {&w.dwgBevelPinionHubProjection(1), &c.BevelPinionHubProjection[1], NotNegative, RestoreHub, HubProjection,
       Pinion, WhenActive, &s.BevelPinion.hub[1], true, true},
      {&w.dwgBevelGearHubProjection(1), &c.BevelGearHubProjection[1], NotNegative, RestoreHub, HubProjection, Gear,
       WhenActive, &s.BevelGear.hub[1], true, true},
      {&w.dwgMountingDistance(1), &b.MountingDistance[1], Positive, ShowOne, MountingDistance, Pinion, NoSwitch,
       nullptr, true, false},
      {&w.dwgMountingDistance(2), &b.MountingDistance[2], Positive, ShowOne, MountingDistance, Gear, NoSwitch, nullptr,
       true, false},
      {&w.dwgWeb, &b.Web, Positive, ShowOne, NoTwin, Any, NoSwitch, nullptr, false, false},
      {&w.dwgSprocketHubDiameter, &s.Sprocket.hubDiameter[1], NotNegative, RestoreHub, HubDiameter, Any, EnableAndStore,
       &s.Sprocket.hub[1], false, false},
      {&w.dwgSprocketHubProjection, &s.Sprocket.hubProjection[1], NotNegative, RestoreHub, HubProjection, Any,
       EnableAndStore, &s.Sprocket.hub[1], false, false},
      {&w.dwgGearBeltHubDiameter, &s.GearBelt.hubDiameter[1], NotNegative, RestoreHub, HubDiameter, Any, TickOnly,
       nullptr, false, false},
      {&w.dwgGearBeltHubProjection, &s.GearBelt.hubProjection[1], NotNegative, RestoreHub, HubProjection, Any, TickOnly,
       nullptr, false, false},
      {&w.dwgPulleyHubDiameter, &s.BeltPulley.hubDiameter[1], NotNegative, RestoreHub, HubDiameter, Any, TickOnly,
       nullptr, false, false},
      {&w.dwgPulleyHubProjection, &s.BeltPulley.hubProjection[1], NotNegative, RestoreHub, HubProjection, Any, TickOnly,
       nullptr, false, false},
      {&w.dwgWormHubDiameter, &s.WormGear.hubDiameter[1], NotNegative, RestoreHub, HubDiameter, Any, TickOnly, nullptr,
       false, false},
      {&w.dwgWormHubProjection, &s.WormGear.hubProjection[1], NotNegative, RestoreHub, HubProjection, Any, TickOnly,
       nullptr, false, false},
  };
}

std::optional<PictureInput> PictureInputOf(Program& program, const forms::Control& box) {
  for (const PictureInput& input : PictureInputs(program))
    if (input.box == &box) return input;
  return std::nullopt;
}

forms::Control* TwinBox(MainWindowControls& w, Twin twin) {
  switch (twin) {
    case Twin::Bore1: return &w.txtBore(1);
    case Twin::Bore2: return &w.txtBore(2);
    case Twin::HubDiameter: return &w.txtHubDiameter;
    case Twin::HubProjection: return &w.txtHubProjection;
    case Twin::MountingDistance: return &w.txtMountingDistance;
    case Twin::NoTwin: break;
  }
  return nullptr;
}

bool IsActive(const Program& program, Member member) {
  const bool gearActive = program.design.active.blnBevelGearActive;
  switch (member) {
    case Member::Pinion: return !gearActive;
    case Member::Gear: return gearActive;
    case Member::Any: break;
  }
  return true;
}

void SwitchHubOn(Program& program, const PictureInput& input) {
  const auto recordHub = [&] {
    SetHubBox(program, 1, forms::kChecked);
    *input.storedHub = 1;
  };
  switch (input.hubSwitch) {
    case HubSwitch::Always: recordHub(); break;
    case HubSwitch::WhenActive:
      if (IsActive(program, input.member)) recordHub();
      break;
    case HubSwitch::EnableAndStore:
      EnableHub1(program);
      *input.storedHub = 1;
      break;
    case HubSwitch::TickOnly: SetHubBox(program, 1, forms::kChecked); break;
    case HubSwitch::NoSwitch: break;
  }
}

void Reject(Program& program, const PictureInput& input, double previous) {
  program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero,
                              forms::msgbox::Exclamation | forms::msgbox::SystemModal);
  const UnitSystem& units = program.design.units;
  double& value = *input.value;
  switch (input.rejected) {
    case Rejected::RestoreHub:
      value = previous < 0 ? 0 : previous;
      input.box->SetText(LengthText(value, units));
      break;
    case Rejected::PinionBore:
      value = previous == 0 ? 1 : previous;
      input.box->SetText(LengthText(value, units));
      break;
    case Rejected::ShowOne:
      value = previous;
      input.box->ProposeText("1");
      break;
  }
  input.box->SetFocus();
}

void Commit(Program& program, const PictureInput& input) {
  if (input.lockable && input.box->Locked) return;
  // The entry is read aside, so that a rejected value never reaches the
  // design.
  const double previous = *input.value;
  double entered = previous;
  ExtractNumber(program, *input.box, entered, program.blnNumberOK);
  const bool inRange = input.range == Range::Positive ? entered > 0 : entered >= 0;
  if (!program.blnNumberOK || !inRange) {
    Reject(program, input, previous);
    return;
  }
  *input.value = entered;
  if (forms::Control* twin = TwinBox(program.main, input.twin); twin && IsActive(program, input.member))
    twin->SetText(input.box->Text());
  SwitchHubOn(program, input);
  if (input.bevelBlank) RecomputeBevelBlank(program);
  Update_Form(program);
}

}  // namespace

void PictureDimension_LostFocus(Program& program, forms::Control& box) {
  if (const std::optional<PictureInput> input = PictureInputOf(program, box)) Commit(program, *input);
}

void AttachPictureDimensionHandlers(Program& program) {
  for (const PictureInput& input : PictureInputs(program)) {
    forms::Control& box = *input.box;
    BindCommit(box, [&program, &box] { PictureDimension_LostFocus(program, box); });
  }
}

}  // namespace rovindel
