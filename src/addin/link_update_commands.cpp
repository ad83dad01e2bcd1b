#include "addin/link_update_commands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "addin/bevel_part_update.h"
#include "addin/field_focus.h"
#include "addin/mounting_plan.h"
#include "addin/spur_part_update.h"
#include "builders/mounting/keyway.h"
#include "core/bore_key_table.h"
#include "core/number_entry.h"
#include "core/part_kinds.h"
#include "page_formulas/mounting_services.h"
#include "persistence/design_check.h"
#include "persistence/retrieve_gear_data.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/feature.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "session/cad_session.h"
#include "session/status_panel.h"
#include "standards/host_feature_names.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/main/design_page.h"
#include "ui/main/page_switching.h"

namespace rovindel {

namespace {

// The member check of the kinds that have two members; an empty text when
// the part holds the member the page shows.
std::string MemberRefusal(const Program& program, const cad::Document& part, const std::string& productType) {
  const ActiveMember& active = program.design.active;
  if (productType == product_type::kSpurHelical) {
    const std::string type = part.CustomInfo("Type");
    const bool matches = (type == "Gear" && active.blnGearActive) || (type == "Pinion" && active.blnPinionActive);
    return matches ? "" : "Internal reference does not match update type.";
  }
  if (productType == product_type::kBevel) {
    const std::string type = part.CustomInfo("GearType");
    if (active.blnBevelGearActive)
      return type == "Gear Active" ? "" : "Gear is not selected or the internal reference does not match.";
    return type == "Pinion Active" ? "" : "Pinion is not selected or the internal reference does not match.";
  }
  return "";
}

// The mounting the part carries, as Link read it; none when Link read
// another part or none, and the part's own set says it carries any.
std::optional<std::vector<MountingItem>> CarriedMounting(const Program& program, const cad::Document& part) {
  const DesignIdentity& identity = program.identity;
  if (!identity.LinkedMountingID.empty() && identity.LinkedMountingID == part.CustomInfo("InternalID"))
    return identity.LinkedMounting;
  const bool carries = ParseDecimal(part.CustomInfo("Bore")) > 0 || part.CustomInfo("HubSide1") == "Yes" ||
                       part.CustomInfo("HubSide2") == "Yes";
  if (carries) return std::nullopt;
  return std::vector<MountingItem>{};
}

// An update moves the teeth and the blank, never the hubs, bore, keyway,
// set screws or bushing: the design must ask for the mounting the part has,
// placed where it is.
std::string MountingChangeRefusal(Program& program, const PartKindRow& kind, const cad::Document& part,
                                  bool boreInBlank) {
  std::optional<std::vector<MountingItem>> carried = CarriedMounting(program, part);
  if (!carried)
    return "The part carries a mounting Link has not read: use Tools > Link to Active Part on it before updating "
           "it.";
  std::vector<MountingItem> asked = MountingMadeOf(program, kind);
  // A bore alone is the blank's, where the blank is drawn with it.
  if (boreInBlank)
    for (std::vector<MountingItem>* items : {&asked, &*carried})
      if (items->size() == 2 && items->front().what == kBoreItem) items->clear();
  if (asked == *carried) return "";
  size_t k = 0;
  while (k < asked.size() && k < carried->size() && asked[k] == (*carried)[k]) ++k;
  const MountingItem* was = k < carried->size() ? &(*carried)[k] : nullptr;
  const MountingItem* is = k < asked.size() ? &asked[k] : nullptr;
  const std::string what = is != nullptr ? is->what : was->what;
  const UnitSystem& units = program.design.units;
  const auto shown = [&](const MountingItem* item) {
    return item != nullptr && item->what == what ? MountingItemText(*item, units) : "none";
  };
  const std::string wasValue = shown(was), isValue = shown(is);
  return "The part's mounting differs from the design's: " + what + " is " + wasValue + " on the part and " +
         isValue + " in the design. An update changes the teeth and the blank, never the hubs, bore, keyway, set "
         "screws or bushing: create a new part instead.";
}

// What Update will compare: the mounting the design just read from the
// part makes, as Create and Update load it.
void KeepLinkedMounting(Program& program) {
  const PartKindRow* kind = FindPartKind(program.partKinds, program.design.active.kind);
  DesignIdentity& identity = program.identity;
  identity.LinkedMounting.clear();
  identity.LinkedMountingID.clear();
  if (kind == nullptr) return;
  LoadMountingValues(program, static_cast<int16_t>(kind->page));
  identity.LinkedMounting = MountingMadeOf(program, *kind);
  identity.LinkedMountingID = identity.InternalID;
}

// The keyway's cut is named after its bore and key in the session's unit,
// as Create names it; a name the designer gave it is kept.
void RenameKeywayCut(Program& program, cad::Document& part) {
  if (!mounting_style::Keyed(program.design.mounting.MountingStyle)) return;
  const std::string name = KeywayCutName(program);
  for (const auto& feature : part.Features())
    if (feature->Type() == cad::FeatureType::CutExtrusion && IsKeywayCutName(feature->Name()) &&
        feature->Name() != name)
      IgnoreErrors([&] { feature->SetName(name); });
}

}  // namespace

PartUpdates AvailablePartUpdates() {
  return {{std::string(product_type::kSpurHelical), {UpdateSpurGear}},
          {std::string(product_type::kBevel), {UpdateBevelGear, true}}};
}

void mnuLink_Click(Program& program) {
  ShowGearAVI(program, "Reading Part");
  ScopeGuard release([&program] {
    FinishGearAVI(program);
    SetObjectsToNothing(program);
  });
  if (program.session.SWApp == nullptr) StartSolidWorks(program);
  if (program.session.SWApp == nullptr) {
    program.messageBoxes.MsgBox("The CAD session could not be started to get the template information.",
                                forms::msgbox::Information);
    return;
  }
  LoadHostFeatureNames(program);
  // The part's set is checked as Open checks a file, before any of it
  // reaches the page: a property changed on the part is no design either.
  if (const cad::Document* part = program.session.SWApp->ActiveDoc();
      part != nullptr && part->GetType() == static_cast<int>(cad::DocumentType::Part)) {
    DesignTemplateFile set = PartPropertySet(*part);
    GiveBareLengthsTheirUnit(program, set);
    if (const auto fault = CheckDesignFile(program, set, DesignCheckFor::kOpen)) {
      program.messageBoxes.MsgBox(*fault, forms::msgbox::Exclamation);
      return;
    }
  }
  if (!RetrieveGearData(program, 0)) return;
  ShowDesignPage(program);
  KeepLinkedMounting(program);
}

void mnuUpdate_Click(Program& program, const PartUpdates& updates) {
  MainWindowControls& w = program.main;
  program.featureNames.ToothPattern.clear();
  LeaveMountingPage(program);

  ScopeGuard release([&program] { SetObjectsToNothing(program); });
  StartSolidWorks(program);
  if (program.session.SWApp == nullptr) return;
  cad::Application& host = *program.session.SWApp;
  program.session.SWDoc = host.ActiveDoc();
  host.Visible = true;
  host.UserControl = true;
  if (program.session.SWDoc == nullptr) {
    program.messageBoxes.MsgBox("No active CAD document for updating.");
    return;
  }
  cad::Document& part = *program.session.SWDoc;
  if (part.CustomInfo("InternalID") != program.identity.InternalID) {
    program.messageBoxes.MsgBox("Internal ID for updating does not match the ID of the active part.",
                                forms::msgbox::Critical);
    return;
  }
  IgnoreErrors([&] { program.blnAddToDB = part.GetAddToDB(); });
  part.SetAddToDB(true);
  ScopeGuard giveBack([&program, &part] { IgnoreErrors([&] { part.SetAddToDB(program.blnAddToDB); }); });

  const std::string productType = part.CustomInfo("ProductType");
  const std::string refusal = MemberRefusal(program, part, productType);
  if (!refusal.empty()) {
    program.messageBoxes.MsgBox(refusal, forms::msgbox::Critical);
    return;
  }
  // A kind without an update ends as an update does: the link is used up.
  if (const auto update = updates.find(productType); update != updates.end()) {
    // The part is rewritten as the kind it is, with its own mounting and its
    // own section of the property set, whichever page is in front.
    PartKind& kind = program.design.active.kind;
    const PartKind inFront = kind;
    ScopeGuard back([&kind, inFront] { kind = inFront; });
    if (const PartKindRow* row = PartKindOfProductType(program.partKinds, productType)) {
      kind = row->kind;
      SetMountingValues(program, static_cast<int16_t>(row->page), 2);
      SetMountingValues(program, static_cast<int16_t>(row->page), 1);
      if (const std::string mounting = MountingChangeRefusal(program, *row, part, update->second.boreInBlank);
          !mounting.empty()) {
        program.messageBoxes.MsgBox(mounting, forms::msgbox::Exclamation);
        return;
      }
      // What Create would refuse of the design, an update refuses too.
      PageField focus;
      if (!MountingAccepted(program, *row, focus)) {
        FocusNamedField(program, focus);
        return;
      }
    }
    if (!update->second.update(program)) return;
    RenameKeywayCut(program, part);
  } else
    program.messageBoxes.MsgBox("Updating " + productType + " is not available in this version of Rovindel.",
                                forms::msgbox::Information);
  FinishGearAVI(program);
  w.mnuUpdate.Enabled = false;
}

void OpenMfg_Click(Program&) {}

void AttachLinkCommands(Program& program, PartUpdates updates) {
  MainWindowControls& w = program.main;
  w.mnuLink.Click = [&program] { mnuLink_Click(program); };
  w.mnuUpdate.Click = [&program, updates = std::move(updates)] { mnuUpdate_Click(program, updates); };
  w.OpenMfg.Click = [&program] { OpenMfg_Click(program); };
}

}  // namespace rovindel
