#include "core/part_kind_rules.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/spur_formulas.h"
#include "support/runtime_error.h"

namespace rovindel::kind_rules {

namespace {

// The largest hub of a part whose outside ends at this diameter: inside the
// first side's fillet.
double InsideFillet(const DesignRecord& d, double outside) { return outside - 2 * d.mounting.HubFillet[1]; }

bool IsRack(const DesignRecord& d) { return d.active.blnGearActive && d.spur.NumberOfTeeth[2] == kRackTeeth; }
bool InternalGearBuilt(const DesignRecord& d) { return d.spur.Internal == 1 && d.active.blnGearActive; }

}  // namespace

bool Always(const DesignRecord&) { return true; }
bool Never(const DesignRecord&) { return false; }
std::optional<int16_t> NoKeyTeeth(const DesignRecord&) { return std::nullopt; }
double FourFillets(const DesignRecord& d) { return 4 * d.mounting.HubFillet[1]; }

// ---- Spur and helical gears, internal sets and racks ----

double SpurWidth(const DesignRecord& d) { return d.spur.FaceWidth[ActiveSpurMember(d)]; }
// The internal gear of a set and a rack have no face for a hub and no bore;
// the pinion of an internal set is an external gear like any other.
bool SpurTakesMounting(const DesignRecord& d) { return !InternalGearBuilt(d) && !IsRack(d); }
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

// ---- Worm sets: the worm gear carries the mounting ----

namespace {

// The worm page's choice of the worm alone, and the member a build is
// making while it makes the worm.
constexpr int16_t kWormOnly = 1;

}  // namespace

double WormWidth(const DesignRecord& d) { return d.worm.WormGearFaceWidth; }
// The worm takes only the bore its blank is drawn with; the hubs, set
// screws, keyway and bushing are the worm gear's.
bool WormGearMounted(const DesignRecord& d) { return d.worm.WormCreate != kWormOnly; }
// The bore is the worm gear's wherever the gear is built: a set built whole
// mounts its gear, not its worm.
std::optional<PartMounting> WormMounting(DesignRecord& d) {
  MountingSlots& s = d.mountingSlots;
  return PartMounting{s.WormGear.hub,         s.WormGear.mountingStyle, s.WormGear.setScrew,  s.WormGear.taperBushing,
                      s.WormGear.hubDiameter, s.WormGear.hubProjection, s.WormGear.hubFillet,
                      d.worm.WormCreate == kWormOnly ? s.Worm.bore : s.WormGear.bore};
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
// The spline keeps its own mounting like every other part, rather than
// take what the page last showed of another's.
std::optional<PartMounting> SplineMounting(DesignRecord& d) { return MountingOf(d.mountingSlots.Spline); }
// The internal spline's minor diameter bounds a hub on the external one; a
// spline whose diameters are not computed sets no bound.
std::optional<double> SplineLargestHub(const DesignRecord& d, const MainWindowState&) {
  if (!SplineComputed(d.spline.SplineMinorDiaIntMin)) return std::nullopt;
  return d.spline.SplineMinorDiaIntMin;
}

}  // namespace rovindel::kind_rules
