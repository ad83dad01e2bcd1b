#include "core/part_kinds.h"

#include <array>
#include <cmath>

#include "core/angle_functions.h"
#include "core/spur_formulas.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

bool Always(const DesignRecord&) { return true; }
bool Never(const DesignRecord&) { return false; }
std::optional<int16_t> NoKeyTeeth(const DesignRecord&) { return std::nullopt; }
double FourFillets(const DesignRecord& d) { return 4 * d.mounting.HubFillet[1]; }
// The largest hub of a part whose outside ends at this diameter: inside the
// first side's fillet.
double InsideFillet(const DesignRecord& d, double outside) { return outside - 2 * d.mounting.HubFillet[1]; }

// ---- Spur and helical gears, internal sets and racks ----

bool IsRack(const DesignRecord& d) { return d.active.blnGearActive && d.spur.NumberOfTeeth[2] == kRackTeeth; }
bool InternalGearBuilt(const DesignRecord& d) { return d.spur.Internal == 1 && d.active.blnGearActive; }

double SpurWidth(const DesignRecord& d) { return d.spur.FaceWidth[ActiveSpurMember(d)]; }
bool SpurFaceTakesHub(const DesignRecord& d) { return !InternalGearBuilt(d); }
bool SpurMakesHubs(const DesignRecord& d) { return !IsRack(d); }
bool SpurTakesBore(const DesignRecord& d) { return d.spur.Internal == 0 && !IsRack(d); }
// Without a hub on its first face a helical member is cut from that face
// only; a straight one both ways.
bool SpurCutsOneWay(const DesignRecord& d) {
  const MountingSlots& s = d.mountingSlots;
  const int16_t firstHubTicked = d.active.blnGearActive ? s.SpurGear.hub[1] : s.SpurPinion.hub[1];
  return d.mounting.FirstSideHub == 0 && firstHubTicked == 0 && d.spur.GearType != 0;
}
std::optional<int16_t> SpurKeyTeeth(const DesignRecord& d) {
  if (d.spur.GearType != 0) return std::nullopt;
  return d.spur.NumberOfTeeth[ActiveSpurMember(d)];
}
std::optional<PartMounting> SpurMounting(DesignRecord& d) {
  MountingSlots& s = d.mountingSlots;
  return MountingOf(d.active.blnGearActive ? s.SpurGear : s.SpurPinion);
}
std::optional<double> SpurLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.spur.MajorDiameter[ActiveSpurMember(d)]);
}

// ---- Bevel gears ----

double BevelWidth(const DesignRecord& d) { return d.bevel.BevelBodyWidth; }
bool BevelCutsOneWay(const DesignRecord& d) { return d.mounting.FirstSideHub == 0; }
std::optional<PartMounting> BevelMounting(DesignRecord& d) {
  MountingSlots& s = d.mountingSlots;
  CurrentMounting& c = d.mounting;
  if (d.active.blnBevelGearActive)
    return PartMounting{s.BevelGear.hub,          s.BevelGear.mountingStyle, s.BevelGear.setScrew,
                        s.BevelGear.taperBushing, c.BevelGearHubDiameter,    c.BevelGearHubProjection,
                        c.BevelGearHubFillet,     s.BevelGear.bore};
  return PartMounting{s.BevelPinion.hub,          s.BevelPinion.mountingStyle, s.BevelPinion.setScrew,
                      s.BevelPinion.taperBushing, c.BevelPinionHubDiameter,    c.BevelPinionHubProjection,
                      c.BevelPinionHubFillet,     s.BevelPinion.bore};
}
// The hub stops where the back cone meets the back face; a member without a
// pitch angle has no back cone to stop it.
std::optional<double> BevelLargestHub(const DesignRecord& d, const MainWindowState&) {
  const BevelDesign& b = d.bevel;
  const int i = b.BevelMemberIndex;
  if (i < 1 || i > 2) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  const double pitchAngle = b.BevelPitchAngle[i];
  if (pitchAngle == 0) return std::nullopt;
  return b.BevelOutsideDiameter[i] -
         2 * (b.MountingDistance[i] - b.PitchApexToCrown[i]) * std::tan((90 - pitchAngle) * kRadiansPerDegree);
}

// ---- Sprockets ----

double SprocketWidth(const DesignRecord& d) { return d.chain.SprocketTotalWidth; }
std::optional<PartMounting> SprocketMounting(DesignRecord& d) {
  return MountingOf(d.mountingSlots.Sprocket);
}
std::optional<double> SprocketLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.chain.SprocketMaxHubDiameter);
}
// The chain sets the groove: its own clearance.
double SprocketHubClearance(const DesignRecord& d) { return d.chain.SprocketHubClearance; }

// ---- Timing-belt pulleys ----

double TimingPulleyWidth(const DesignRecord& d) { return d.gearBelt.GearBeltPulleyWidth; }
std::optional<PartMounting> TimingPulleyMounting(DesignRecord& d) {
  return MountingOf(d.mountingSlots.GearBelt);
}
// The hub under a timing belt is the pulley's pitch diameter less an
// allowance of the belt.
std::optional<double> TimingPulleyLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.gearBelt.GearBeltPitchDiameter - d.gearBelt.GearBeltHubAllowance);
}

// ---- V-belt and Poly-V pulleys ----

double BeltPulleyWidth(const DesignRecord& d) { return d.vBelt.VBeltPulleyWidth; }
std::optional<PartMounting> BeltPulleyMounting(DesignRecord& d) {
  return MountingOf(d.mountingSlots.BeltPulley);
}
std::optional<double> BeltPulleyLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.vBelt.PulleyOD);
}

// ---- Worm sets: the worm gear carries the hubs ----

double WormWidth(const DesignRecord& d) { return d.worm.WormGearFaceWidth; }
// The bore is the one of the member Create builds first.
std::optional<PartMounting> WormMounting(DesignRecord& d) {
  MountingSlots& s = d.mountingSlots;
  return PartMounting{s.WormGear.hub,         s.WormGear.mountingStyle, s.WormGear.setScrew,  s.WormGear.taperBushing,
                      s.WormGear.hubDiameter, s.WormGear.hubProjection, s.WormGear.hubFillet,
                      d.worm.WormCreate == 2 ? s.WormGear.bore : s.Worm.bore};
}
// Half the worm's outside diameter into the gear's: the worm must clear it.
std::optional<double> WormLargestHub(const DesignRecord& d, const MainWindowState&) {
  return d.worm.WormGearOD - d.worm.WormOD / 2;
}

// ---- Involute splines ----

bool SplineExternal(const DesignRecord& d) { return d.spline.intSplineInternal != 1; }
double SplineWidth(const DesignRecord& d) {
  return d.spline.intSplineInternal == 1 ? d.spline.SplineLengthInt : d.spline.SplineLengthExt;
}
std::optional<PartMounting> NoLoadedMounting(DesignRecord&) { return std::nullopt; }
// The internal spline's minor diameter bounds a hub on the external one; a
// spline whose diameters are not computed sets no bound.
std::optional<double> SplineLargestHub(const DesignRecord& d, const MainWindowState&) {
  if (!SplineComputed(d.spline.SplineMinorDiaIntMin)) return std::nullopt;
  return d.spline.SplineMinorDiaIntMin;
}

const std::array<PartKindRow, 8> kBuiltInKinds = {{
    {PartKind::kSpurHelical, kSpurPage, "Spur/Helical", "", true, true, SpurWidth, SpurFaceTakesHub,
     SpurFaceTakesHub, SpurMakesHubs, SpurTakesBore, SpurCutsOneWay, SpurKeyTeeth, SpurMounting, SpurLargestHub,
     FourFillets, "GearFaceWidth"},
    {PartKind::kBevel, kBevelPage, "Bevel Gears", "", true, true, BevelWidth, Always, Always, Always, Always,
     BevelCutsOneWay, NoKeyTeeth, BevelMounting, BevelLargestHub, FourFillets, "BevelFaceWidth"},
    {PartKind::kSprocket, kSprocketPage, "Sprockets", "", true, true, SprocketWidth, Always, Always, Always, Always,
     Never, NoKeyTeeth, SprocketMounting, SprocketLargestHub, SprocketHubClearance, "Chain Pitch"},
    {PartKind::kTimingPulley, kTimingBeltPage, "Gear Belt", "", true, true, TimingPulleyWidth, Always, Always, Always,
     Always, Never, NoKeyTeeth, TimingPulleyMounting, TimingPulleyLargestHub, FourFillets, "Pitch Diameter"},
    {PartKind::kVBeltPulley, kVBeltPage, "Belt Pulleys", "", true, true, BeltPulleyWidth, Always, Always, Always,
     Always, Never, NoKeyTeeth, BeltPulleyMounting, BeltPulleyLargestHub, FourFillets, "Pitch Diameter"},
    {PartKind::kPolyVPulley, kVBeltPage, "Belt Pulleys", "Poly-V", true, true, BeltPulleyWidth, Always, Always,
     Always, Always, Never, NoKeyTeeth, BeltPulleyMounting, BeltPulleyLargestHub, FourFillets, "Pitch Diameter"},
    {PartKind::kWorm, kWormPage, "Worm", "", true, false, WormWidth, Always, Always, Never, Always, Never, NoKeyTeeth,
     WormMounting, WormLargestHub, FourFillets, "Gear face width"},
    {PartKind::kSpline, kSplinePage, "Spline", "", false, false, SplineWidth, SplineExternal, Always, Always,
     SplineExternal, Never, NoKeyTeeth, NoLoadedMounting, SplineLargestHub, FourFillets, "Pitch Diameter (Ref)"},
}};

}  // namespace

std::span<const PartKindRow> BuiltInPartKinds() { return kBuiltInKinds; }

const PartKindRow* FindPartKind(std::span<const PartKindRow> kinds, PartKind kind) {
  for (const PartKindRow& row : kinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

const PartKindRow* PartKindOfProductType(std::span<const PartKindRow> kinds, std::string_view productType) {
  for (const PartKindRow& row : kinds)
    if (row.productType == productType) return &row;
  return nullptr;
}

const PartKindRow* PartKindOnPage(std::span<const PartKindRow> kinds, int page, std::string_view pulleyText) {
  const PartKindRow* unmarked = nullptr;
  for (const PartKindRow& row : kinds) {
    if (row.page != page) continue;
    if (row.pulleyMark.empty()) {
      if (unmarked == nullptr) unmarked = &row;
    } else if (pulleyText.size() > 2 && pulleyText.substr(2, row.pulleyMark.size()) == row.pulleyMark) {
      return &row;
    }
  }
  return unmarked;
}

}  // namespace rovindel
