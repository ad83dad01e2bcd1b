/*
 * Fills a chain record with sprocket dimensions. ComputeSprocketGeometry stores the tooth count,
 * pitch diameter and root diameter first, because both tooth forms build on them, then branches to
 * the DIN or the ANSI form. The bore limit and the caliper diameter read those stored results, so
 * they need that call before them. Lengths are in the record's own unit, and `upi`, its units per
 * inch, scales the constants that are fixed lengths.
 */
#include "core/sprocket_geometry.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/units.h"

namespace rovindel {

namespace {

// Chain 41 seats its 0.306 in roller as if it were 0.312 in, with its own
// seating radius (inches).
constexpr double kChain41FormRoller = 0.312;
constexpr double kChain41SeatingRadius = 0.15828;

double WholeTeeth(const SprocketForm& form, double teeth) { return form.din ? std::round(teeth) : teeth; }

// The shroud fillet of the DIN rim by the chain pitch, millimetres.
double DinShroudFilletMm(double pitchMm) {
  // A pitch converted back to millimetres can land a hair above its step; the tolerance keeps
  // 9.525 at a fillet of 0.4.
  constexpr double kTolerance = 1e-9;
  if (pitchMm <= 9.525 + kTolerance) return 0.4;
  if (pitchMm <= 19.05 + kTolerance) return 0.6;
  if (pitchMm <= 38.1 + kTolerance) return 0.8;
  return 1.0;
}

SprocketFault AnsiForm(ChainData& c, const SprocketForm& form, double N, double upi) {
  const double deg = kRadiansPerDegree;
  double Dr = c.RollerDiameter;
  // The added 0.003 is in inches, hence `upi`. A 0.4 in roller gives (0.402 + 0.003) / 2 = 0.2025
  // in.
  double R = (1.005 * Dr + 0.003 * upi) / 2;
  if (form.chain41) {
    Dr = kChain41FormRoller * upi;
    R = kChain41SeatingRadius * upi;
  }
  const double half = kPi / N;
  // Both angles are in degrees: 20 teeth give A = 38 and B = 15.2.
  const double A = 35 + 60 / N;
  const double B = 18 - 56 / N;
  c.ToothFormRollerDiameter = Dr;
  c.SeatingCurveRadius = R;
  c.ToothAngleA = A;
  c.ToothAngleB = B;
  c.WorkingCurveOffsetX = 0.8 * Dr * std::cos(A * deg);
  c.WorkingCurveOffsetY = 0.8 * Dr * std::sin(A * deg);
  c.WorkingCurveRadius = 1.3025 * Dr + 0.0015 * upi;
  c.ToppingCurveOffsetX = 1.4 * Dr * std::cos(half);
  c.ToppingCurveOffsetY = 1.4 * Dr * std::sin(half);
  // With a 0.4 in roller and 20 teeth, F is about 0.330 in.
  const double F = Dr * (0.8 * std::cos(B * deg) + 1.4 * std::cos((17 - 64 / N) * deg) - 1.3025) - 0.0015 * upi;
  c.ToppingCurveRadius = F;

  const double P = c.ChainPitch;
  const double cot = Cot(half);
  const double hub = 0.03 * upi;
  SprocketFault fault = SprocketFault::kNone;
  if (!c.blnDoublePitch) {
    // H is the leg of a right triangle with hypotenuse F. For F = 0.330, a 0.4 roller and a 0.625
    // pitch, the other leg is 0.2475 and H about 0.218. With no positive root, H becomes 0 and the
    // fault is returned, but the remaining dimensions are still filled in.
    const double root = F * F - std::pow(1.4 * Dr - P / 2, 2);
    if (root > 0) {
      c.ToothFormH = std::sqrt(root);
    } else {
      c.ToothFormH = 0;
      fault = SprocketFault::kNoToothForm;
    }
    const double H = c.ToothFormH;
    c.ToothFormS = 0.5 * P * std::cos(half) + H * std::sin(half);
    c.SprocketMaxHubDiameter = P * (cot - 1) - hub;
    // Any pointedTooth other than 0 or 1 leaves the outside diameter already in the record.
    if (form.pointedTooth == 1)
      c.SprocketOutsideDiameter = P * cot + std::cos(half) * (2 * R - Dr) + 2 * H;
    else if (form.pointedTooth == 0)
      c.SprocketOutsideDiameter = P * (cot + 0.6);
  } else {
    // A double pitch chain takes its tooth form from half the pitch; only the outside diameter
    // goes back to the full pitch, for single duty.
    const double p = P / 2;
    const double H = std::sqrt(std::abs(F * F - std::pow(1.4 * Dr - p / 2, 2)));
    c.ToothFormH = H;
    c.ToothFormS = 0.5 * p * std::cos(half) + H * std::sin(half);
    c.SprocketMaxHubDiameter = p * (cot - 1) - hub;
    const double pitch = form.singleDuty ? P : p;
    const double standardTip = form.singleDuty ? 0.4 : 0.6;
    if (form.pointedTooth == 1)
      c.SprocketOutsideDiameter = pitch * cot + std::cos(half) * (2 * R - Dr) + 2 * H;
    else if (form.pointedTooth == 0)
      c.SprocketOutsideDiameter = pitch * (cot + standardTip);
  }
  // The tooth form sits on the pitch circle the page shows.
  c.ToothFormPitchDiameter = c.SprocketPitchDiameter;
  return fault;
}

void DinForm(ChainData& c, double z, double upi) {
  const double perMm = upi / kMillimetresPerInch;
  const double p = c.ChainPitch;
  const double d1 = c.RollerDiameter;
  c.DinSeatingRadius = 0.505 * d1;
  c.DinSeatingAngle = 140 - 90 / z;
  c.DinFlankRadius = 0.12 * d1 * (z + 2);
  c.SprocketOutsideDiameter = 1.25 * p + c.SprocketPitchDiameter - d1;
  // The fillet is chosen in millimetres and stored in the record's unit. It must be set before the
  // hub diameter, which subtracts it twice.
  c.ShroudFilletRadius = DinShroudFilletMm(p / perMm) * perMm;
  c.SprocketMaxHubDiameter = p * Cot(kPi / z) - 1.05 * c.ChainPlateDepth - 2 * c.ShroudFilletRadius - perMm;
}

}  // namespace

double SprocketPitchDiameterOf(const ChainData& chain, const SprocketForm& form, double teeth) {
  const double N = WholeTeeth(form, teeth);
  if (!(N >= 2)) return 0;
  double half = kPi / N;
  // Without single duty, two counted teeth span one full pitch, so the angle doubles: 40 teeth
  // give the same pitch circle as 20 with single duty.
  if (!form.din && chain.blnDoublePitch && !form.singleDuty) half *= 2;
  return chain.ChainPitch / std::sin(half);
}

// The quantity AnsiForm takes H from, rebuilt from stored fields, so the ANSI form must have been
// computed first. It uses the tooth form's roller, which for chain 41 is not RollerDiameter.
double SinglePitchHRoot(const ChainData& chain) {
  const double F = chain.ToppingCurveRadius;
  return F * F - std::pow(1.4 * chain.ToothFormRollerDiameter - chain.ChainPitch / 2, 2);
}

SprocketFault ComputeSprocketGeometry(ChainData& chain, const SprocketForm& form, double teeth, double upi) {
  const double N = WholeTeeth(form, teeth);
  chain.SprocketTeeth = N;
  // The negated comparison also catches NaN; infinity passes it and needs its own test. The tooth
  // count is already stored by then, but the other dimensions keep their earlier values.
  if (!(N >= 2) || !std::isfinite(N)) return SprocketFault::kNoTeeth;
  chain.SprocketPitchDiameter = SprocketPitchDiameterOf(chain, form, N);
  chain.SprocketRootDiameter = chain.SprocketPitchDiameter - chain.RollerDiameter;
  if (form.din) {
    DinForm(chain, N, upi);
    return SprocketFault::kNone;
  }
  return AnsiForm(chain, form, N, upi);
}

SprocketForm SprocketFormOf(const ChainData& chain) {
  return {.din = chain.DinChain,
          .chain41 = chain.Chain41,
          .pointedTooth = chain.PointedTooth ? 1 : 0,
          .singleDuty = chain.SingleDuty};
}

SprocketBoreLimit SprocketBoreLimitOf(const ChainData& chain, const SprocketForm& form, int strands, double upi) {
  // The ANSI seat is a seating radius inside the roller's centre on the
  // pitch circle (chain 41's a little further out); the DIN seat is the
  // pitch diameter less the roller.
  const double shift = form.chain41 ? kChain41SeatShift * upi : 0;
  SprocketBoreLimit limit{form.din ? chain.SprocketRootDiameter
                                   : chain.ToothFormPitchDiameter + 2 * shift - 2 * chain.SeatingCurveRadius,
                          SprocketBound::kRoot};
  // Each further bound replaces the limit only when strictly smaller, so on a tie the earlier name
  // stands. The shroud counts only with more than one strand.
  const double chamferFoot = chain.SprocketOutsideDiameter - 2 * chain.SprocketChamferDepth;
  if (chamferFoot < limit.diameter) limit = {chamferFoot, SprocketBound::kChamferFoot};
  if (strands > 1 && chain.SprocketMaxHubDiameter < limit.diameter)
    limit = {chain.SprocketMaxHubDiameter, SprocketBound::kShroud};
  return limit;
}

SprocketBoundNames NamesOf(SprocketBound bound) {
  switch (bound) {
    case SprocketBound::kChamferFoot: return {"Chamfer Foot Diameter", "diameter the tooth chamfers start at"};
    case SprocketBound::kShroud: return {"Shroud Diameter", "shroud diameter between the strands"};
    case SprocketBound::kRoot: break;
  }
  // kRoot leaves the switch to end here, as would a value outside the enumeration.
  return {"Root Diameter", "root diameter"};
}

int SprocketStrandsBuilt(const ChainData& chain, int strands, int series) {
  // Series 1 with a zero entry at index 1 is built as one strand whatever count is asked for.
  if (series == 1 && chain.TransversePitch[1] == 0) return 1;
  return strands < 1 ? 1 : strands;
}

double SprocketLeastTransversePitch(const ChainData& chain, const SprocketForm& form, double toothWidth) {
  // The DIN shroud's drawn fillets, the ANSI shroud's sketch fillets.
  const double fillet = form.din ? chain.ShroudFilletRadius : kAnsiShroudFillet * chain.ChainPitch;
  return toothWidth + 2 * fillet;
}

SprocketValueFault SprocketValueFaultOf(const ChainData& chain, const SprocketForm& form, double toothWidth,
                                        int strands, double transversePitch) {
  // Negated comparisons make equality and NaN faults: a tooth exactly two chamfers wide is
  // refused.
  if (!(toothWidth > 2 * chain.SprocketChamferWidth)) return SprocketValueFault::kToothNotWiderThanChamfers;
  if (strands > 1 && !(transversePitch > SprocketLeastTransversePitch(chain, form, toothWidth)))
    return SprocketValueFault::kStrandsTouch;
  return SprocketValueFault::kNone;
}

double SprocketCaliperDiameter(const ChainData& chain) {
  const double N = chain.SprocketTeeth;
  // An odd count has no gap directly opposite another, so the span is shorter. With 9 teeth, a
  // pitch diameter of 4 and a 0.4 roller, it is 4 x cos 10 degrees - 0.4 = 3.539. Rounding decides
  // only the parity; the cosine uses the stored count.
  const bool odd = std::fmod(std::round(N), 2) != 0;
  const double across = odd ? chain.SprocketPitchDiameter * std::cos(kPi / 2 / N) : chain.SprocketPitchDiameter;
  return across - chain.RollerDiameter;
}

}  // namespace rovindel
