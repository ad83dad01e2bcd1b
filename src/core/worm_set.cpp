/*
 * Works out a worm set's dimensions and places its thread space, gear blank and helix for the
 * build. The inputs become one set of derived values, which are copied into the design record; the
 * geometry functions then read that record, so they follow new inputs only once ApplyWormDerived
 * has run. WormThread and WormHelix divide by the thread count or the lead without testing them,
 * so WormThreadFault belongs before them.
 */
#include "core/worm_set.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/tooth_proportion_selection.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr double kGearChamferShare = 0.0556;    // of the worm gear's face width

// The angle itself, not its tangent, is divided by the cosine: 20 degrees at a lead angle of 10
// gives about 20.31. A steep lead can push the result to 90 or more, which WormThreadFault
// refuses.
double ProfileAngle(const WormDesign& w) {
  return w.WormPressureAngle / std::cos(w.WormLeadAngle * kRadiansPerDegree);
}

}  // namespace

// For a worm pitch diameter of 2, an addendum of 0.25, a centre distance of 5 and a face of 1.5, r
// is 0.75, the half face 0.375, the throat 8.5 and the rise about 0.10, so the gear measures about
// 8.60 across.
double WormGearOutsideDiameter(double wormPitchDiameter, double addendum, double centreDistance, double faceWidth) {
  const double r = wormPitchDiameter / 2 - addendum;
  const double halfFace = std::min(r * 0.707106781, faceWidth / 4);
  const double throat = 2 * centreDistance - wormPitchDiameter + 2 * addendum;
  const double rise = std::min(r - SquareRoot(r * r - halfFace * halfFace), addendum);
  return throat + rise;
}

std::optional<WormDerivedValues> DeriveWormSet(const WormSetInputs& in, double unitsPerInch) {
  // Negated comparisons refuse a NaN along with zero and negative values.
  if (!(in.diametralPitch > 0) || !(in.wormPitchDiameter > 0)) return std::nullopt;
  const std::optional<WormProportions> proportions =
      WormToothProportions(in.standard, in.diametralPitch, unitsPerInch);
  if (!proportions) return std::nullopt;
  WormDerivedValues v;
  // The diametral pitch counts teeth per inch, so the quotient is in inches until it is scaled: 30
  // teeth at a pitch of 10 give 3 inches, or 76.2 at 25.4 units per inch.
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
  // The space is a quarter pitch either side of its centre at the pitch circle and widens
  // outwards. With an axial pitch of 10, a dedendum of 3 and a profile angle of 20 degrees, the
  // half widths are about 3.59 at the top and 1.41 at the root.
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
  // Only now is WormThread free to run: it divides by the thread count tested above.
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
  // Half the chord the throat circle cuts on the outside line: a centre distance of 5, an outside
  // radius of 4.4 and a throat radius of 0.75 give a cosine of 0.8 and a reach of 0.45. The test
  // above keeps that cosine below 1 for a positive throat radius.
  if (v.throatArc)
    v.throatReach = v.throatRadius * std::sin(std::acos((w.WormCenterDistance - outside) / v.throatRadius));
  return v;
}

WormHelixPlacement WormHelix(const WormDesign& w) {
  const double p = w.WormLead / w.iGearThread;
  WormHelixPlacement h;
  // Must agree with spaceCentre in WormThread, where the profile is sketched. A lead of 20 with 2
  // threads and a length of 50 starts at 30, runs 60 high and makes 3 turns.
  h.startOffset = p / 2 + w.WormLength / 2;
  h.radius = w.WormPitchDiameter / 2;
  h.height = p + w.WormLength;
  h.pitch = w.WormLead;
  h.turns = h.height / w.WormLead;
  h.rightHand = w.iWormDirection == 1;
  return h;
}

}  // namespace rovindel
