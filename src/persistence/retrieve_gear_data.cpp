#include "persistence/retrieve_gear_data.h"

#include <string>

#include "core/bore_key_table.h"
#include "persistence/custom_info_readers.h"
#include "persistence/kind_sections.h"
#include "persistence/property_set.h"
#include "persistence/store_mounting_values.h"
#include "platform/cad/application.h"
#include "program/program.h"
#include "session/cad_session.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;
constexpr int kPartDocument = 1;

// Attaches the session to the host's active part; false, with the reason
// shown, when there is none.
bool AttachActivePart(Program& program) {
  StartSolidWorks(program);
  cad::Application& host = *program.session.SWApp;
  host.Visible = true;
  program.session.SWDoc = host.ActiveDoc();
  if (program.session.SWDoc == nullptr) {
    program.messageBoxes.MsgBox("No active CAD document for retrieving data.");
    return false;
  }
  if (program.session.SWDoc->GetType() != kPartDocument) {
    program.messageBoxes.MsgBox("Active CAD document must be a part.");
    return false;
  }
  return true;
}

// A design's mounting is its own: what its file or part does not give is
// none, never the mounting of the design shown before. The kind's stored
// mountings and the current values start empty.
void ClearMounting(Program& program, const PartKindRow& kind) {
  DesignRecord& d = program.design;
  MountingSlots& slots = d.mountingSlots;
  if (kind.pairSlots) {
    slots.*kind.pairSlots->first = MountingSlot{};
    slots.*kind.pairSlots->second = MountingSlot{};
  } else if (kind.kind == PartKind::kSpline) {
    slots.Spline = MountingSlot{};
  } else if (const std::optional<PartMounting> slot = kind.mounting != nullptr ? kind.mounting(d) : std::nullopt) {
    slot->hub = {};
    slot->mountingStyle = slot->setScrew = 0;
    slot->taperBushing.clear();
    slot->hubDiameter = slot->hubProjection = slot->hubFillet = {};
    slot->bore = 0;
  }
  // The bevel members' stored hubs live beside the current values; they are
  // the bevel design's, kept while another kind is read.
  CurrentMounting none;
  if (kind.kind != PartKind::kBevel) {
    const CurrentMounting& kept = d.mounting;
    none.BevelGearHubDiameter = kept.BevelGearHubDiameter;
    none.BevelPinionHubDiameter = kept.BevelPinionHubDiameter;
    none.BevelGearHubProjection = kept.BevelGearHubProjection;
    none.BevelPinionHubProjection = kept.BevelPinionHubProjection;
    none.BevelGearHubFillet = kept.BevelGearHubFillet;
    none.BevelPinionHubFillet = kept.BevelPinionHubFillet;
  }
  d.mounting = none;
}

// "Yes" asks for it, "No" does not; any other value leaves `asked` alone.
void ReadChoice(Program& program, int16_t mode, const std::string& name, int16_t& asked) {
  if (const std::optional<bool> yes = YesNoValue(GetCustomInfoString(program, mode, name)))
    asked = *yes ? forms::kChecked : forms::kUnchecked;
}

void ReadMountingTail(Program& program, int16_t mode) {
  CurrentMounting& m = program.design.mounting;
  IgnoreErrors([&] { m.MountingStyle = GetCustomInfoInteger(program, mode, "MountingStyle"); });
  ReadCustomInfoNumber(program, mode, "Bore", m.BoreDiameter);
  m.TaperBushing = GetCustomInfoString(program, mode, "TaperBushing");
  ReadChoice(program, mode, "SetScrew", m.SetScrew);
  // A set screw is held by a keyway's hub alone.
  if (!mounting_style::Keyed(m.MountingStyle)) m.SetScrew = forms::kUnchecked;
  ReadChoice(program, mode, "HubSide1", m.Hub[1]);
  ReadCustomInfoNumber(program, mode, "HubDiameter1", m.HubDiameter[1]);
  ReadCustomInfoNumber(program, mode, "HubProjection1", m.HubProjection[1]);
  ReadCustomInfoNumber(program, mode, "Fillet1", m.HubFillet[1]);
  ReadChoice(program, mode, "HubSide2", m.Hub[2]);
  if (m.Hub[2] == forms::kChecked) {
    ReadCustomInfoNumber(program, mode, "HubDiameter2", m.HubDiameter[2]);
    ReadCustomInfoNumber(program, mode, "HubProjection2", m.HubProjection[2]);
    ReadCustomInfoNumber(program, mode, "Fillet2", m.HubFillet[2]);
  }
}

}  // namespace

bool RetrieveGearData(Program& program, int16_t mode) {
  if (mode == kLinkMode && !AttachActivePart(program)) return false;
  program.identity.InternalID = GetCustomInfoString(program, mode, "InternalID");
  const std::string productType = GetCustomInfoString(program, mode, "ProductType");
  const std::string build = GetCustomInfoString(program, mode, "Rovindel Build");

  if (productType.empty()) {
    if (mode == kLinkMode)
      program.messageBoxes.MsgBox(
          "The product type has not been defined or is\rmissing from the Properties of the Custom Information.",
          forms::msgbox::Information);
    return false;
  }
  const PartKindRow* kind = PartKindOfProductType(program.partKinds, productType);
  if (kind == nullptr) {
    program.messageBoxes.MsgBox("An error occurred locating Product Type.");
    return false;
  }
  program.design.active.kind = kind->kind;
  ClearMounting(program, *kind);
  // A design names its own part: the features and the tooth sketch's curves
  // its set gives, none of the part built before.
  program.featureNames = PartFeatureNames{};
  program.counters.LineCount = program.counters.ArcCount = program.counters.SplineCount = 0;
  if (const KindSections* sections = FindKindRow(KindSectionsOf(program), kind->kind);
      sections != nullptr && sections->read != nullptr)
    sections->read(program, mode, build);

  if (kind->mountingTail) ReadMountingTail(program, mode);
  // The page the kind is shown on, whether or not its reading showed it; a
  // kind with no page keeps its mounting in its own slot, none of a page's.
  StoreMountingValues(program, static_cast<int16_t>(kind->page));
  program.session.SWApp = nullptr;
  return true;
}

}  // namespace rovindel
