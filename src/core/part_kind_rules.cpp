#include "core/part_kind_rules.h"

#include <cmath>

#include <algorithm>
#include <string>

#include "core/angle_functions.h"
#include "core/bevel_blank.h"
#include "core/sprocket_geometry.h"
#include "core/spur_formulas.h"
#include "core/timing_tooth_space.h"
#include "core/v_belt_grooves.h"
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
// A member is cut inside its root circle.
PartBounds SpurBounds(const DesignRecord& d) {
  const int m = ActiveSpurMember(d);
  return {.root = d.spur.MinorDiameter[m], .outside = d.spur.MajorDiameter[m]};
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
// Cuts along the axis stay inside the root of the teeth at the toe, where
// the tooth spaces come nearest the axis, inside the back face, which ends
// where the back cone meets it, and on a web blank inside the web, which
// ends at its fillet.
PartBounds BevelBounds(const DesignRecord& d) {
  const BevelDesign& b = d.bevel;
  const int m = b.BevelMemberIndex;
  if (m < 1 || m > 2) return {};
  PartBounds bounds{.outside = b.BevelOutsideDiameter[m]};
  const double delta = b.BevelPitchAngle[m] * kRadiansPerDegree;
  if (!(delta > 0 && delta < kPi / 2)) return bounds;
  const BevelBlankProfile p = ComputeBevelBlankProfile(b, m, b.BevelBaseStyle, 0);
  const double A = p.ConeDistance, F = b.BevelFaceWidth[m];
  const double toeDedendum = b.BevelDedendum[m] * (A - F) / A;
  bounds.root = 2 * ((A - F) * std::sin(delta) - toeDedendum * std::cos(delta));
  bounds.rootWords = "root diameter at the toe";
  if (2 * p.HubSurface < *bounds.root) {
    bounds.root = 2 * p.HubSurface;
    bounds.rootWords = "diameter of the back face";
  }
  if (b.BevelBaseStyle == kWebBevelBlank && 2 * p.P[6].y < *bounds.root) {
    bounds.root = 2 * p.P[6].y;
    bounds.rootWords = "diameter of the web";
  }
  return bounds;
}

// ---- Sprockets ----

// The strands the body is built with, each of the class's tooth width, a
// transverse pitch apart: known before the body is drawn, so the mounting
// can be checked against it.
double SprocketWidth(const DesignRecord& d) {
  const ChainData& c = d.chain;
  const int strands = SprocketStrandsBuilt(c, c.NumberOfStrands, c.ChainSeries);
  return c.SprocketToothWidth.at(c.StrandWidthClass == 0 ? 1 : c.StrandWidthClass) +
         (strands - 1) * c.TransversePitch.at(c.ChainSeries == 1 ? 1 : 0);
}
std::optional<PartMounting> SprocketMounting(DesignRecord& d) {
  return MountingOf(d.mountingSlots.Sprocket);
}
std::optional<double> SprocketLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.chain.SprocketMaxHubDiameter);
}
// The chain sets the groove: its own clearance.
double SprocketHubClearance(const DesignRecord& d) { return d.chain.SprocketHubClearance; }
// The bottom of the tooth spaces, the foot of the tooth chamfers or the
// shroud between strands, whichever is least.
PartBounds SprocketBounds(const DesignRecord& d) {
  const ChainData& c = d.chain;
  const SprocketBoreLimit limit =
      SprocketBoreLimitOf(c, SprocketFormOf(c), SprocketStrandsBuilt(c, c.NumberOfStrands, c.ChainSeries),
                          d.units.UnitsPerInch);
  return {.root = limit.diameter, .rootWords = NamesOf(limit.bound).words, .outside = c.SprocketOutsideDiameter};
}

// ---- Timing-belt pulleys ----

// A cast flange sets the width the body is drawn with.
double TimingPulleyWidth(const DesignRecord& d) { return AsBuilt(d.gearBelt).GearBeltPulleyWidth; }
std::optional<PartMounting> TimingPulleyMounting(DesignRecord& d) {
  return MountingOf(d.mountingSlots.GearBelt);
}
// The hub under a timing belt is the pulley's pitch diameter less an
// allowance of the belt.
std::optional<double> TimingPulleyLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.gearBelt.GearBeltPitchDiameter - d.gearBelt.GearBeltHubAllowance);
}
// Inside the root, and inside a flange's inside diameter where the body
// holds the flange by it.
PartBounds TimingPulleyBounds(const DesignRecord& d) {
  const GearBeltPulley g = AsBuilt(d.gearBelt);
  PartBounds bounds{.outside = g.GearBeltPitchDiameter + (g.FlangeType == kNoFlange
                                                               ? g.GearBeltOutsideDiameter
                                                               : std::max(g.GearBeltOutsideDiameter, g.GearBeltFlangeOD))};
  std::string refusal;
  const std::optional<double> root = TimingRootRadius(g, d.units, refusal);
  if (!root) return bounds;
  const double inside = g.GearBeltPitchDiameter - g.GearBeltFlangeID;
  if ((g.FlangeType == kDrawFlange || g.FlangeType == kSingleCastFlange) && inside < 2 * *root) {
    bounds.root = inside;
    bounds.rootWords = "flange's inside diameter";
  } else {
    bounds.root = 2 * *root;
  }
  return bounds;
}

// ---- V-belt and Poly-V pulleys ----

// The grooves' width as the body is drawn, known before it is.
double VBeltPulleyWidth(const DesignRecord& d) {
  return VBeltWidthOf(d.vBelt.groove, std::max<int>(d.vBelt.NumberOfGrooves, 1));
}
double PolyVPulleyWidth(const DesignRecord& d) {
  return PolyVWidthOf(d.vBelt.groove, std::max<int>(d.vBelt.NumberOfGrooves, 1));
}
std::optional<PartMounting> BeltPulleyMounting(DesignRecord& d) {
  return MountingOf(d.mountingSlots.BeltPulley);
}
std::optional<double> BeltPulleyLargestHub(const DesignRecord& d, const MainWindowState&) {
  return InsideFillet(d, d.vBelt.PulleyOD);
}
PartBounds BeltPulleyBounds(const DesignRecord& d) {
  const VBeltPulley& v = d.vBelt;
  return {.root = v.PulleyOD - 2 * v.groove.GrooveDepth, .rootWords = "groove bottom diameter", .outside = v.PulleyOD};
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
// The worm gear's, or the worm's where it is built alone.
PartBounds WormBounds(const DesignRecord& d) {
  const WormDesign& w = d.worm;
  if (w.WormCreate == kWormOnly)
    return {.root = w.WormPitchDiameter - 2 * w.WormDedendum, .rootWords = "worm's root diameter", .outside = w.WormOD};
  return {.root = w.WormGearPitchDiameter - 2 * w.WormDedendum,
          .rootWords = "worm gear's root diameter",
          .outside = w.WormGearOD};
}

// ---- Involute splines ----

namespace {

// The spline page's choice of the internal member alone.
constexpr int16_t kInternalSplineOnly = 2;

}  // namespace

bool SplineExternal(const DesignRecord& d) { return d.spline.intSplineInternal != 1; }
// The external member carries the mounting whenever it is built, though the
// internal one is left open after it.
bool SplineExternalBuilt(const DesignRecord& d) { return d.spline.SplineMembers != kInternalSplineOnly; }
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
// The external member's minor diameter, as drawn: at the largest of its
// limits; and its largest major diameter.
PartBounds SplineBounds(const DesignRecord& d) {
  const SplineData& s = d.spline;
  PartBounds bounds;
  if (SplineComputed(s.SplineMajorDiaExtMax)) bounds.outside = s.SplineMajorDiaExtMax;
  if (!SplineComputed(s.SplineMinorDiaExtMax)) return bounds;
  bounds.root = s.SplineMinorDiaExtMax;
  bounds.rootWords = "minor diameter";
  return bounds;
}

}  // namespace rovindel::kind_rules
