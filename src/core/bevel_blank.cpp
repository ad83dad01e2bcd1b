#include "core/bevel_blank.h"

#include <cmath>

#include "core/angle_functions.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

double Rad(double degrees) { return degrees * kRadiansPerDegree; }

const char* MemberWord(int member) { return member == 1 ? "pinion" : "gear"; }

// The solid blank's toe cone runs this many toe dedenda below the pitch
// cone, one below the root, so the tooth spaces end on it and the front face
// stays clear of them.
constexpr double kToeConeDepth = 2;

}  // namespace

int16_t BevelBlankStyle(const BevelDesign& b, int member) {
  return member == 2 && b.BevelPitchAngle[2] > 45 ? kWebBevelBlank : kSolidBevelBlank;
}

BevelBlankProfile ComputeBevelBlankProfile(const BevelDesign& b, int m, int16_t style, double B) {
  BevelBlankProfile p;
  const double delta = Rad(b.BevelPitchAngle[m]);
  const double D = b.BevelPitchDiameter[m];
  const double a = b.BevelAddendum[m];
  const double F = b.BevelFaceWidth[m];
  const double W = b.Web;
  // Held to the design's own precision: a single-precision value of the
  // display unit would be rounded to another length in each unit.
  p.MountingDistance = b.MountingDistance[m];
  p.ApexDistance = D / 2 / std::tan(delta);
  const double MD = p.MountingDistance;
  const double AD = p.ApexDistance;
  p.ConeDistance = std::sqrt(AD * AD + D / 2 * D / 2);
  const double A = p.ConeDistance;
  // A point u along the pitch cone from the apex and v out from it.
  const auto onCone = [&](double u, double v) {
    return SectionPoint{u * std::cos(delta) - v * std::sin(delta), u * std::sin(delta) + v * std::cos(delta)};
  };
  // The face cone leans from the pitch cone by the face angle's excess over
  // the pitch angle; it meets the inner back cone that much nearer the pitch
  // cone than at the heel.
  p.ToeAddendum = a - F * std::tan(Rad(b.BevelFaceAngle[m]) - delta);
  const SectionPoint toe = onCone(A - F, p.ToeAddendum);
  p.xi = toe.x;
  p.ri = toe.y;

  auto& P = p.P;
  P[1] = {MD, B / 2};
  P[2] = {MD, D / 2 - (MD - AD) / std::tan(delta)};
  P[3] = {AD - a * std::sin(delta), D / 2 + a * std::cos(delta)};
  P[4] = toe;
  if (style == kWebBevelBlank) {
    // The inner cone face carries the toe on, square to the pitch cone.
    const double x5 = MD - (1.5 * W - W / 2 * std::cos(delta));
    const double r5 = p.ri - (x5 - p.xi) * std::tan(Rad(90) - delta);
    P[5] = {x5, r5};
    P[6] = {MD - W, r5 - W / 2 * std::sin(delta)};
    P[7] = {MD - W, B / 2};
    P[8] = {MD, B / 2};
    P[9] = {MD - 1.5 * W, r5 - W / 2 * std::sin(delta)};
    p.cornerCount = 8;
    p.BodyWidth = W;
  } else {
    const double toeDedendum = b.BevelDedendum[m] * (A - F) / A;
    double knee = onCone(A - F, -kToeConeDepth * toeDedendum).y;
    // A bore reaching that deep ends the toe cone halfway between the tip
    // and the bore, above the tip where the bore is, so the front face
    // keeps its length and crosses no other line.
    if (knee <= B / 2) knee = (p.ri + B / 2) / 2;
    P[5] = {p.xi + (p.ri - knee) * std::tan(delta), knee};
    P[6] = {P[5].x, B / 2};
    P[7] = {MD, B / 2};
    p.cornerCount = 7;
    p.BodyWidth = MD - P[5].x;
  }
  p.HubSurface = P[2].y;
  p.BackCone = std::hypot(P[3].x - P[2].x, P[3].y - P[2].y);
  return p;
}

BevelBlankCheck CheckBevelBlank(const BevelDesign& b, int m, double bore) {
  const double delta = b.BevelPitchAngle[m];
  if (!(delta > 0 && delta < 90)) return {BevelBlankFault::PitchAngle, 0};
  const double faceAngle = b.BevelFaceAngle[m];
  const int16_t style = BevelBlankStyle(b, m);
  const BevelBlankProfile p = ComputeBevelBlankProfile(b, m, style, bore);
  if (!(faceAngle > 0 && faceAngle < 90) || !std::isfinite(p.ri)) return {BevelBlankFault::FaceAngle, 0};
  if (!(b.BevelFaceWidth[m] < p.ConeDistance)) return {BevelBlankFault::FaceWidth, p.ConeDistance};
  const auto& P = p.P;
  const double MD = p.MountingDistance;
  if (!(MD > P[3].x)) return {BevelBlankFault::BackFaceAheadOfCrown, P[3].x};
  // Where the back cone reaches the axis.
  const double axis = p.ApexDistance + b.BevelPitchDiameter[m] / 2 * std::tan(Rad(delta));
  if (!(MD < axis)) return {BevelBlankFault::BackFacePastAxis, axis};
  if (style == kSolidBevelBlank && !(MD > P[5].x)) return {BevelBlankFault::BackFaceAheadOfToe, P[5].x};
  // The fillet begins 1.5 W - W/2 cos(delta) ahead of the back face.
  if (style == kWebBevelBlank && !(P[5].x > P[4].x))
    return {BevelBlankFault::WebPastToe, (MD - P[4].x) / (1.5 - std::cos(Rad(delta)) / 2)};
  return {};
}

std::string BevelBuildRefusal(const BevelDesign& b, int m, double bore, const std::string& unit) {
  const BevelBlankCheck check = CheckBevelBlank(b, m, bore);
  const auto Length = [&](double value) { return FormatNumber(value, "##0.0000") + unit; };
  const std::string member = std::string("The ") + MemberWord(m) + "'s ";
  switch (check.fault) {
    case BevelBlankFault::None: return {};
    case BevelBlankFault::PitchAngle:
      return member + "pitch angle of " + FormatNumber(b.BevelPitchAngle[m], "##0.000") +
             " degrees leaves no back cone to develop its teeth on: a bevel member needs a pitch angle between 0 "
             "and 90 degrees. Change the shaft angle or the tooth counts.";
    case BevelBlankFault::FaceAngle:
      return member + "face angle of " + FormatNumber(b.BevelFaceAngle[m], "##0.000") +
             " degrees leaves the blank's inner tip undefined: a bevel member needs a face angle between 0 and 90 "
             "degrees. Change the shaft angle, the tooth counts or the tooth proportions.";
    case BevelBlankFault::FaceWidth:
      return member + "face width of " + Length(b.BevelFaceWidth[m]) + " leaves no toe: it must be less than the "
             "cone distance, " + Length(check.limit) + ".";
    case BevelBlankFault::BackFaceAheadOfCrown:
      return member + "mounting distance of " + Length(b.MountingDistance[m]) +
             " puts the back face ahead of the crown: it must be greater than the pitch apex to crown, " +
             Length(check.limit) + ".";
    case BevelBlankFault::BackFacePastAxis:
      return member + "mounting distance of " + Length(b.MountingDistance[m]) +
             " puts the back face past where the back cone reaches the axis: it must be less than " +
             Length(check.limit) + ".";
    case BevelBlankFault::BackFaceAheadOfToe:
      return member + "mounting distance of " + Length(b.MountingDistance[m]) +
             " puts the back face ahead of the blank's front face: it must be greater than " + Length(check.limit) +
             ".";
    case BevelBlankFault::WebPastToe:
      return member + "web of " + Length(b.Web) + " reaches past the toe: its fillet must begin behind it, so the "
             "web must be thinner than " + Length(check.limit) + ".";
  }
  return {};
}

}  // namespace rovindel
