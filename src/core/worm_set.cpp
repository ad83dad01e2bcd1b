#include "core/worm_set.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/involute_array.h"
#include "core/tooth_proportion_selection.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "records/tooth_geometry_arrays.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr double kGearChamferShare = 0.0556;    // of the worm gear's face width
constexpr double kThicknessAllowance = 0.15;    // inch over the diametral pitch
constexpr double kCutterAddendumShare = 1.5;    // of the set's addendum
constexpr float kCutterTipExtension = 0.01f;    // inch

double ProfileAngle(const WormDesign& w) {
  return w.WormPressureAngle / std::cos(w.WormLeadAngle * kRadiansPerDegree);
}

}  // namespace

double WormGearOutsideDiameter(double wormPitchDiameter, double addendum, double centreDistance, double faceWidth) {
  const double r = wormPitchDiameter / 2 - addendum;
  const double halfFace = std::min(r * 0.707106781, faceWidth / 4);
  const double throat = 2 * centreDistance - wormPitchDiameter + 2 * addendum;
  const double rise = std::min(r - SquareRoot(r * r - halfFace * halfFace), addendum);
  return throat + rise;
}

std::optional<WormDerivedValues> DeriveWormSet(const WormSetInputs& in, double unitsPerInch) {
  if (!(in.diametralPitch > 0) || !(in.wormPitchDiameter > 0)) return std::nullopt;
  const std::optional<WormProportions> proportions =
      WormToothProportions(in.standard, in.diametralPitch, unitsPerInch);
  if (!proportions) return std::nullopt;
  WormDerivedValues v;
  v.gearPitchDiameter = in.teeth / in.diametralPitch * unitsPerInch;
  v.axialPitch = kPi / in.diametralPitch * unitsPerInch;
  v.lead = in.threads * v.axialPitch;
  v.leadAngle = std::atan(v.lead / (in.wormPitchDiameter * kPi)) / kRadiansPerDegree;
  v.centreDistance = (in.wormPitchDiameter + v.gearPitchDiameter) / 2;
  v.addendum = proportions->addendum;
  v.dedendum = proportions->dedendum;
  v.filletRadius = proportions->filletRadius;
  v.wormOutside = in.wormPitchDiameter + 2 * v.addendum;
  v.gearOutside = WormGearOutsideDiameter(in.wormPitchDiameter, v.addendum, v.centreDistance, in.faceWidth);
  v.module = kMillimetresPerInch / in.diametralPitch;
  return v;
}

void ApplyWormDerived(WormDesign& w, const WormDerivedValues& v) {
  w.WormGearPitchDiameter = v.gearPitchDiameter;
  w.WormGearLead = v.axialPitch;
  w.WormCircularPitch = v.axialPitch;
  w.WormLead = v.lead;
  w.WormLeadAngle = v.leadAngle;
  w.WormCenterDistance = v.centreDistance;
  w.WormAddendum = v.addendum;
  w.WormDedendum = v.dedendum;
  w.WormFilletRadius = v.filletRadius;
  w.WormOD = v.wormOutside;
  w.WormGearOD = v.gearOutside;
  w.WormModularPitch = v.module;
}

WormThreadValues WormThread(const WormDesign& w) {
  WormThreadValues v;
  v.chamfer = WormChamfer(w.WormOD);
  v.axialPitch = w.WormLead / w.iGearThread;
  v.profileAngle = ProfileAngle(w);
  const double t = std::tan(v.profileAngle * kRadiansPerDegree);
  v.tipHalfWidth = v.axialPitch / 4 + w.WormDedendum * t;
  v.rootHalfWidth = v.axialPitch / 4 - w.WormDedendum * t;
  v.spaceCentre = v.axialPitch / 2 + w.WormLength / 2;
  const double top = w.WormPitchDiameter / 2 + w.WormDedendum;
  const double root = w.WormPitchDiameter / 2 - w.WormDedendum;
  v.corners[0] = {top, -v.spaceCentre + v.tipHalfWidth};
  v.corners[1] = {top, -v.spaceCentre - v.tipHalfWidth};
  v.corners[2] = {root, -v.spaceCentre - v.rootHalfWidth};
  v.corners[3] = {root, -v.spaceCentre + v.rootHalfWidth};
  return v;
}

std::optional<std::string> WormThreadFault(const WormDesign& w) {
  if (w.iGearThread < 1) return "A worm needs at least one thread.";
  if (!(w.WormLead > 0)) return "The worm's lead must be greater than 0.";
  if (!WormPressureAngleAccepted(w.WormPressureAngle)) return kWormPressureAngleMessage;
  const WormThreadValues v = WormThread(w);
  if (!(v.profileAngle < kWormPressureAngleLimit)) return "The lead angle leaves the thread no flank.";
  // At a zero root width the two root fillets have no edge between them.
  if (!(v.rootHalfWidth > 0))
    return "The worm's thread flanks meet above its root: the dedendum times the tangent of the thread's "
           "profile angle (" +
           FormatNumber(v.profileAngle, "##0.0###") + " degrees), " +
           FormatNumber(w.WormDedendum * std::tan(v.profileAngle * kRadiansPerDegree), "##0.0000") +
           ", must be less than a quarter of the axial pitch, " + FormatNumber(v.axialPitch / 4, "##0.0000") +
           ".";
  return std::nullopt;
}

WormGearBlankValues WormGearBlank(const WormDesign& w) {
  WormGearBlankValues v;
  v.chamfer = w.WormGearFaceWidth * kGearChamferShare;
  v.hubOffset = w.WormGearFaceWidth / 2;
  v.throatRadius = w.WormPitchDiameter / 2 - w.WormAddendum;
  const double outside = w.WormGearOD / 2;
  // A throat circle that only touches or misses the outside cylinder would
  // be an arc of no length.
  v.throatArc = w.WormCenterDistance - v.throatRadius < outside;
  if (v.throatArc)
    v.throatReach = v.throatRadius * std::sin(std::acos((w.WormCenterDistance - outside) / v.throatRadius));
  return v;
}

WormHelixPlacement WormHelix(const WormDesign& w) {
  const double p = w.WormLead / w.iGearThread;
  WormHelixPlacement h;
  h.startOffset = p / 2 + w.WormLength / 2;
  h.radius = w.WormPitchDiameter / 2;
  h.height = p + w.WormLength;
  h.pitch = w.WormLead;
  h.turns = h.height / w.WormLead;
  h.rightHand = w.iWormDirection == 1;
  return h;
}

WormHelixPlacement WormGearHelix(const WormDesign& w) {
  WormHelixPlacement h;
  h.rightHand = w.iWormDirection == 1;
  h.startOffset = h.rightHand ? w.WormLead / 4 : -w.WormLead / 4;
  h.radius = w.WormPitchDiameter / 2;
  h.height = w.WormLead / 2;
  h.pitch = w.WormLead;
  h.turns = 0.5;
  return h;
}

WormPoint WormGearToothMap(const WormDesign& w, WormPoint gear) {
  const double h = w.iWormDirection;
  const double q = w.WormLead / 4;
  const double C = (w.WormGearPitchDiameter + w.WormPitchDiameter) / 2;
  return {-h * (gear.x + q), gear.y - C};
}

std::optional<WormGearToothSpace> WormGearTooth(const WormDesign& w, int steps, double unitsPerInch) {
  const double D = w.WormGearPitchDiameter;
  const double f = w.WormFilletRadius;
  const double Dr = D - 2 * w.WormDedendum;
  const double Db = D * std::cos(w.WormPressureAngle * kRadiansPerDegree);
  const auto P = static_cast<float>(w.WormGearNumberOfTeeth / D * unitsPerInch);

  ToothGeometryArrays arrays;
  InvoluteFlankSetting setting;
  setting.startForm = FlankStartForm::InternalOrWorm;
  setting.steps = steps;
  setting.unitsPerInch = unitsPerInch;
  if (!FillInvoluteFlank(arrays, setting, P, D, Db, ProfileAngle(w), kThicknessAllowance * unitsPerInch /
                         w.WormDiametralPitch, kCutterAddendumShare * w.WormAddendum, w.WormDedendum, f, 0,
                         kCutterTipExtension))
    return std::nullopt;

  auto row = [&](int i) {
    const double s = arrays.InvolutePoints[i][1];
    const double a = arrays.InvolutePoints[i][2];
    return WormPoint{s * std::cos(a) - Db / 2 * std::sin(a), s * std::sin(a) + Db / 2 * std::cos(a)};
  };
  int count = arrays.ToothPointCount;
  // Rows past the space's centreline would cross the mirrored flank.
  int kept = 0;
  for (int i = count - 1; i >= 1; --i)
    if (row(i).x < 0) kept = i - 1;
  if (kept != 0) count = kept;
  if (count - 1 < 2) return std::nullopt;

  auto T = [&](WormPoint p) { return WormGearToothMap(w, p); };
  const double C = (D + w.WormPitchDiameter) / 2;
  WormGearToothSpace space;
  space.centrelineStart = T({0, C});
  space.centrelineEnd = T({0, C + w.WormPitchDiameter / 2});
  for (int i = count - 1; i >= 1; --i) space.flank.push_back(T(row(i)));
  const WormPoint tip = row(count - 1);
  const WormPoint first = row(1);
  space.closingStart = T(tip);
  space.closingEnd = T({0, tip.y - tip.x / 2});

  WormPoint start;
  WormPoint centre;
  if (arrays.RootCircleCase == 1) {
    const double theta = std::atan(first.x / (Db / 2));
    const double yc = Dr / 2 + f + f * std::sin(theta);
    start = {first.x - (first.y - yc) * std::sin(theta), yc};
    space.flankExtension = std::pair{T(start), T(first)};
    centre = {start.x + f * std::cos(theta), yc - f * std::sin(theta)};
  } else {
    const double theta = std::atan(tip.x / tip.y);
    start = first;
    centre = {first.x + f * std::cos(theta), first.y - f * std::sin(theta)};
  }
  // The arc ends where it reaches the space's centreline; a circle that
  // stays clear of it ends at its lowest point, and a root line closes the
  // profile on the centreline.
  WormPoint end{centre.x, centre.y - f};
  if (centre.x > 0 && centre.x <= f) end = {0, centre.y - std::sqrt(f * f - centre.x * centre.x)};
  space.fillet = {T(centre), T(start), T(end), -w.iWormDirection, f};
  if (end.x != 0) space.rootLine = std::pair{T(end), T({0, end.y})};
  return space;
}

}  // namespace rovindel
