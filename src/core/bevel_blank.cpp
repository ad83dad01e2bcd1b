#include "core/bevel_blank.h"

#include <cmath>

#include "core/angle_functions.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

double Rad(double degrees) { return degrees * kRadiansPerDegree; }

const char* MemberWord(int member) { return member == 1 ? "pinion" : "gear"; }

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
  // The blank record holds these two in single precision, and the corners
  // are drawn from the held values.
  p.MountingDistance = static_cast<float>(b.MountingDistance[m]);
  p.ApexDistance = static_cast<float>(D / 2 / std::tan(delta));
  const double MD = p.MountingDistance;
  const double AD = p.ApexDistance;
  p.ConeDistance = std::sqrt(AD * AD + D / 2 * D / 2);
  const double A = p.ConeDistance;
  p.ToeAddendum = static_cast<float>((A - F) / A * a);
  p.xi = AD - F * std::cos(delta) - p.ToeAddendum * std::sin(delta);
  // The inner tip lies on the face cone, straight in from the crown.
  p.ri = (D / 2 + a * std::cos(delta)) - ((AD - a * std::sin(delta)) - p.xi) * std::tan(Rad(b.BevelFaceAngle[m]));

  auto& P = p.P;
  P[1] = {MD, B / 2};
  P[2] = {MD, D / 2 - (MD - AD) / std::tan(delta)};
  P[3] = {AD - a * std::sin(delta), D / 2 + a * std::cos(delta)};
  P[4] = {p.xi, p.ri};
  if (style == kWebBevelBlank) {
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
    P[5] = {p.xi, B / 2};
    P[6] = {MD, B / 2};
    p.cornerCount = 6;
    p.BodyWidth = MD - p.xi;
  }
  p.HubSurface = P[2].y;
  p.BackCone = std::hypot(P[3].x - P[2].x, P[3].y - P[2].y);
  return p;
}

std::string BevelBuildRefusal(const BevelDesign& b, int m) {
  const double delta = b.BevelPitchAngle[m];
  if (!(delta > 0 && delta < 90))
    return std::string("The ") + MemberWord(m) + "'s pitch angle of " + FormatNumber(delta, "##0.000") +
           " degrees leaves no back cone to develop its teeth on: a bevel member needs a pitch angle between 0 and "
           "90 degrees. Change the shaft angle or the tooth counts.";
  const double faceAngle = b.BevelFaceAngle[m];
  const BevelBlankProfile p = ComputeBevelBlankProfile(b, m, kSolidBevelBlank, 0);
  if (!(faceAngle > 0 && faceAngle < 90) || !std::isfinite(p.ri))
    return std::string("The ") + MemberWord(m) + "'s face angle of " + FormatNumber(faceAngle, "##0.000") +
           " degrees leaves the blank's inner tip undefined: a bevel member needs a face angle between 0 and 90 "
           "degrees. Change the shaft angle, the tooth counts or the tooth proportions.";
  return {};
}

}  // namespace rovindel
