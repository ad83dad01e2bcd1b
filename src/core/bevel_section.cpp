#include "core/bevel_section.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/bevel_blank.h"

namespace rovindel {

namespace {

double Rad(double degrees) { return degrees * kRadiansPerDegree; }

}  // namespace

bool HasBevelSection(const BevelDesign& b) {
  for (int i = 1; i <= 2; ++i) {
    const double delta = b.BevelPitchAngle[i];
    if (!(delta > 0 && delta < 90) || !(b.BevelPitchDiameter[i] > 0)) return false;
  }
  return std::isfinite(b.BevelPitchAngle[0]);
}

BevelSection ComputeBevelSection(const BevelDesign& b, const BevelSectionMounting& m) {
  BevelSection s;
  const double M1 = b.MountingDistance[1], M2 = b.MountingDistance[2];
  const double K1 = b.PitchApextoBack[1], K2 = b.PitchApextoBack[2];
  const double B1 = m.pinionBore, B2 = m.gearBore;
  const double E1 = m.pinionHubDiameter, E2 = m.gearHubDiameter;
  const double f1 = m.pinionHubFillet, f2 = m.gearHubFillet;

  // The outlines are the blanks' own corners, so the section shows what the
  // builder makes.
  const BevelBlankProfile pinion = ComputeBevelBlankProfile(b, 1, kSolidBevelBlank, B1);
  auto& P = s.P;
  for (int k = 1; k <= kPinionSectionCorners; ++k) P[k] = pinion.P[k];
  // A face angle of 0 has no face cone to follow; the preview puts the toe
  // crown on the axis (such a blank is refused by the builder).
  if (b.BevelFaceAngle[1] == 0) P[4].y = 0;
  auto& Q = s.Q;
  Q[1] = {M1, B1 / 2};
  Q[2] = {K1, B1 / 2};
  Q[3] = {K1, E1 / 2 - f1};
  Q[4] = {K1 - f1, E1 / 2};
  Q[5] = {M1 + f1, E1 / 2};
  Q[6] = E1 != 0 ? SectionPoint{M1, E1 / 2 + f1} : SectionPoint{M1, B1 / 2};
  for (int k = 1; k <= kPinionSectionCorners; ++k) P[k + kPinionSectionCorners] = {P[k].x, -P[k].y};
  for (int k = 1; k <= kPinionHubCorners; ++k) Q[k + kPinionHubCorners] = {Q[k].x, -Q[k].y};
  s.pinionToeCrown = P[4];
  s.pinionFaceApex = P[4].x - P[4].y / std::tan(Rad(b.BevelFaceAngle[1]));

  s.turn = Rad(b.BevelPitchAngle[0] - 90);
  const double c = std::cos(s.turn), sn = std::sin(s.turn);
  auto turn = [c, sn](SectionPoint& p) { p = {p.x * c + p.y * sn, p.y * c - p.x * sn}; };
  for (size_t k = 1; k < P.size(); ++k) turn(P[k]);
  for (size_t k = 1; k < Q.size(); ++k) turn(Q[k]);

  const BevelBlankProfile gear = ComputeBevelBlankProfile(b, 2, kWebBevelBlank, B2);
  auto& G = s.G;
  for (int k = 1; k <= 8; ++k) G[k] = {gear.P[k].y, gear.MountingDistance - gear.P[k].x};
  auto& S = s.S;
  S[1] = {B2 / 2, 0};
  S[2] = {B2 / 2, M2 - K2};
  S[3] = {E2 / 2 - f2, M2 - K2};
  S[4] = {E2 / 2, M2 - K2 + f2};
  S[5] = {E2 / 2, -f2};
  S[6] = E2 != 0 ? SectionPoint{E2 / 2 + f2, 0} : SectionPoint{B2 / 2, 0};
  return s;
}

double BevelBodyWidth(const BevelDesign& b, int member) {
  if (!HasBevelSection(b)) return 0;
  if (member != 1 && member != 2) return 0;
  return ComputeBevelBlankProfile(b, member, BevelBlankStyle(b, member), 0).BodyWidth;
}

}  // namespace rovindel
