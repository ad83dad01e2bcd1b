#include "addin/mounting_plan.h"

#include <algorithm>

#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/page_text.h"
#include "program/program.h"
#include "session/status_panel.h"

namespace rovindel {

namespace {

bool BoxTicked(int16_t box) { return box == forms::kChecked; }

// The side as the page's settings list names it.
std::string SideWords(int side) { return side == 1 ? "1st side" : "2nd side"; }

// The bore box of the part: on the pages of a pair the built member's, the
// pinion's or the worm's in box 1.
PageField BoreBox(Program& program, const PartKindRow& kind) {
  int box = 2;
  if (kind.pairSlots && !kind.pairSlots->secondKeepsMounting)
    if (const std::optional<PartMounting> part = kind.mounting(program.design))
      if (&part->bore == &(program.design.mountingSlots.*kind.pairSlots->first).bore) box = 1;
  return {&MainWindowControls::txtBore, box};
}

constexpr const char* kKeyStyles[] = {"", "ANSI standard square keyway", "ANSI standard rectangular keyway",
                                      "British standard (metric) keyway"};

}  // namespace

MountingPlan PlanMounting(const Program& program, const PartKindRow& kind) {
  const DesignRecord& d = program.design;
  const CurrentMounting& m = d.mounting;
  MountingPlan plan;
  for (int side = 1; side <= 2; ++side)
    plan.hub[side] = BoxTicked(m.Hub[static_cast<size_t>(side)]) && kind.faceTakesHub(d) &&
                     (side == 1 || kind.secondSideHub);
  plan.createMakesHubs = kind.createMakesHubs(d);
  plan.setScrew = BoxTicked(m.SetScrew) && mounting_style::Keyed(m.MountingStyle) && kind.takesSetScrew(d);
  plan.boreFeatures = kind.takesBore(d);
  return plan;
}

std::optional<MountingRefusal> MountingRefusalOf(Program& program, const PartKindRow& kind) {
  const DesignRecord& d = program.design;
  const CurrentMounting& m = d.mounting;
  const UnitSystem& units = d.units;
  const MountingPlan plan = PlanMounting(program, kind);
  const auto length = [&](double value) { return LengthText(value, units); };
  const PageField boreBox = BoreBox(program, kind);
  const PageField hubBox = &MainWindowControls::txtHubDiameter;
  const double B = m.BoreDiameter;

  if (BoxTicked(m.Hub[2]) && kind.faceTakesHub(d) && !kind.secondSideHub)
    return MountingRefusal{"Hub / c'bore 2nd side: this part takes a hub or counterbore on its first side only; "
                           "clear the 2nd side.",
                           {&MainWindowControls::chkHub, 2}};
  for (int side = 1; side <= 2; ++side) {
    if (!plan.hub[side]) continue;
    const std::string where = " (" + SideWords(side) + ") ";
    if (!(m.HubDiameter[side] > 0))
      return MountingRefusal{"Hub diameter" + where + length(m.HubDiameter[side]) + ": " +
                                 program.messages.strMsgGreaterThanZero,
                             hubBox};
    if (m.HubProjection[side] == 0)
      return MountingRefusal{"Hub projection" + where + length(0) + ": Please enter a number not equal to 0.",
                             &MainWindowControls::txtHubProjection};
    if (m.HubFillet[side] < 0)
      return MountingRefusal{"Fillet" + where + length(m.HubFillet[side]) + ": " + program.messages.strMsgZeroOrGreater,
                             &MainWindowControls::txtFillet};
  }

  const int16_t style = m.MountingStyle;
  const bool keyed = plan.boreFeatures && style >= mounting_style::kAnsiSquare && style <= mounting_style::kBritishMetric;
  const bool bushing = plan.boreFeatures && style == mounting_style::kSplitTaperBushing;
  // Inside each hub, the bore and what is cut beyond it must leave a wall:
  // the keyway's floor, or the bushing's large end.
  double cutAcross = B;
  std::string cut = "The bore is larger than the hub diameter.";
  std::string reach;
  BushingData seat;
  if (keyed) {
    const std::string styleWords = std::string("\"") + kKeyStyles[style] + "\"";
    if (!(B > 0))
      return MountingRefusal{"Bore " + length(B) + ": the " + styleWords +
                                 " is cut in a bore; enter the bore, or choose the style \"None\".",
                             boreBox};
    KeyRecord key;
    LookUpBoreKey(key, B, style, units.UnitsPerInch);
    if (!(key.KeyWidth > 0)) {
      const KeyedBores range = KeyedBoreRange(style, units.UnitsPerInch);
      return MountingRefusal{"Bore " + length(B) + ": no standard key of the " + styleWords +
                                 " fits this bore; its key table covers bores over " + length(range.over) +
                                 " up to " + length(range.upTo) + ".",
                             boreBox};
    }
    cutAcross = 2 * KeyseatDepth(B, key.KeyWidth, key.KeyHeight, style, units.UnitsPerInch);
    cut = "The bore with key is larger than the hub diameter.";
    reach = "The keyway reaches " + length(cutAcross) + " across; ";
  } else if (bushing) {
    if (!LookUpBushing(seat, m.TaperBushing, units.UnitsPerInch))
      return MountingRefusal{"Taper bushing \"" + m.TaperBushing +
                                 "\": Invalid Bushing Type. Choose a bushing of the list.",
                             &MainWindowControls::cmbTaperBushing};
    cutAcross = std::max(B, static_cast<double>(seat.BushingBoreDiameter));
    cut = "The bushing's bore is larger than the hub diameter.";
    reach = "The bushing's bore is " + length(cutAcross) + " across at its large end; ";
  }
  for (int side = 1; side <= 2; ++side) {
    if (!plan.hub[side]) continue;
    const bool stands = m.HubProjection[side] > 0;
    // A counterbore's floor needs only the bore inside it; the keyway and
    // the bushing run on through the part beneath.
    const double across = stands ? cutAcross : B;
    if (!(across > 0)) continue;
    // The first hub is made as large as the bushing needs.
    const double hub = stands && bushing && side == 1
                           ? std::max(m.HubDiameter[side], static_cast<double>(seat.BushingHubDiameter))
                           : m.HubDiameter[side];
    const double inside = hub - 2 * m.HubFillet[side];
    if (inside > across) continue;
    std::string room = stands ? reach : std::string();
    room += std::string(room.empty() ? "The " : "the ") + (stands ? "hub" : "counterbore") +
            " less twice its fillet is " + length(inside) + ".";
    return MountingRefusal{"Hub diameter (" + SideWords(side) + ") " + length(m.HubDiameter[side]) + ", Bore " +
                               length(B) + ": " + (stands ? cut : "The bore is larger than the hub diameter.") +
                               " Set the bore size in the Mounting tab. " + room,
                           boreBox};
  }
  // The set screw's hole sits in the middle of each hub that stands out; its
  // chamfered mouth must lie on the hub's straight stretch, between the
  // fillet or relief groove at the face and the chamfer at the end.
  if (keyed && plan.setScrew) {
    KeyRecord key;
    LookUpBoreKey(key, B, style, units.UnitsPerInch);
    const double mouth = key.SetScrewDiameter + 2 * kSetScrewChamferInches * units.UnitsPerInch;
    for (int side = 1; side <= 2; ++side) {
      const double P = m.HubProjection[side], r = std::max(0.0, m.HubFillet[side]);
      if (!plan.hub[side] || !(P > 0)) continue;
      double from = r;
      if (side == 1) {
        const std::optional<double> largest = Get_Max_Hub_Size(program);
        const double limit = largest && *largest > 0 ? *largest : m.HubDiameter[1];
        if (!(m.HubDiameter[1] < limit)) from = Get_Hub_Clearance(program) + r;
      }
      if (P / 2 - mouth / 2 >= from && P / 2 + mouth / 2 <= P - r) continue;
      return MountingRefusal{"Hub projection (" + SideWords(side) + ") " + length(P) +
                                 ": the set screw's hole, " + length(mouth) +
                                 " across at its mouth, runs off the hub's straight stretch (" +
                                 length(std::max(0.0, P - r - from)) +
                                 " between the face's fillet or relief and the end's chamfer). Make the hub longer "
                                 "or its fillet smaller.",
                             &MainWindowControls::txtHubProjection};
    }
  }
  // A counterbore asked to hold one is told of on the page and in the
  // printout; a part without any hub has nowhere to put one.
  if (keyed && plan.setScrew && !plan.hub[1] && !plan.hub[2])
    return MountingRefusal{"Standard set screw: a set screw is cut through a hub that stands out of its face, and "
                           "this part has none. Tick a hub, or clear the set screw.",
                           &MainWindowControls::chkSetScrew};
  return std::nullopt;
}

bool MountingAccepted(Program& program, const PartKindRow& kind, PageField& focus) {
  const std::optional<MountingRefusal> refusal = MountingRefusalOf(program, kind);
  if (!refusal) return true;
  HideGearAVI(program);
  program.messageBoxes.MsgBox(refusal->message, forms::msgbox::Information);
  focus = refusal->field;
  return false;
}

}  // namespace rovindel
