#include "core/bevel_section.h"

#include <cmath>

#include "core/angle_functions.h"

namespace rovindel {

namespace {

double Rad(double degrees) { return degrees * kRadiansPerDegree; }

// Distance along member i's axis from the pitch apex to its pitch circle.
double ApexDistance(const BevelDesign& b, int i) {
  return b.BevelPitchDiameter[i] / 2 / std::tan(Rad(b.BevelPitchAngle[i]));
}

// The addendum at the inner end of the face: the tooth shrinks toward the
// apex along the cone.
double ToeAddendum(const BevelDesign& b, int i) {
  const double A = ApexDistance(b, i);
  const double L = std::hypot(b.BevelPitchDiameter[i] / 2, A);
  return b.BevelAddendum[i] * (L - b.BevelFaceWidth[i]) / L;
}

SectionPoint PinionToeCrown(const BevelDesign& b, const SectionPoint& heelCrown) {
  const double A1 = ApexDistance(b, 1);
  const double gamma = Rad(b.BevelFaceAngle[1]);
  const double u = A1 - b.BevelFaceWidth[1] * std::cos(gamma) - ToeAddendum(b, 1) * std::sin(gamma);
  if (b.BevelFaceAngle[1] == 0) return {u, 0};
  return {u, heelCrown.y + (u - heelCrown.x) / std::tan(Rad(90 - b.BevelFaceAngle[1]))};
}

SectionPoint PinionHeelCrown(const BevelDesign& b) {
  const double delta = Rad(b.BevelPitchAngle[1]);
  const double a1 = b.BevelAddendum[1];
  return {ApexDistance(b, 1) - a1 * std::sin(delta), b.BevelPitchDiameter[1] / 2 + a1 * std::cos(delta)};
}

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
  const double D1 = b.BevelPitchDiameter[1], D2 = b.BevelPitchDiameter[2];
  const double M1 = b.MountingDistance[1], M2 = b.MountingDistance[2];
  const double K1 = b.PitchApextoBack[1], K2 = b.PitchApextoBack[2];
  const double A1 = ApexDistance(b, 1), A2 = ApexDistance(b, 2);
  const double delta1 = Rad(b.BevelPitchAngle[1]), delta2 = Rad(b.BevelPitchAngle[2]);
  const double B1 = m.pinionBore, B2 = m.gearBore;
  const double E1 = m.pinionHubDiameter, E2 = m.gearHubDiameter;
  const double f1 = m.pinionHubFillet, f2 = m.gearHubFillet;

  auto& P = s.P;
  P[1] = {M1, B1 / 2};
  P[2] = {M1, D1 / 2 - (M1 - A1) / std::tan(delta1)};
  P[3] = PinionHeelCrown(b);
  P[4] = PinionToeCrown(b, P[3]);
  P[5] = {P[4].x, B1 / 2};
  P[6] = {M1, B1 / 2};
  auto& Q = s.Q;
  Q[1] = {M1, B1 / 2};
  Q[2] = {K1, B1 / 2};
  Q[3] = {K1, E1 / 2 - f1};
  Q[4] = {K1 - f1, E1 / 2};
  Q[5] = {M1 + f1, E1 / 2};
  Q[6] = E1 != 0 ? SectionPoint{M1, E1 / 2 + f1} : SectionPoint{M1, B1 / 2};
  for (int k = 1; k <= 6; ++k) {
    P[k + 6] = {P[k].x, -P[k].y};
    Q[k + 6] = {Q[k].x, -Q[k].y};
  }
  s.pinionToeCrown = P[4];
  s.pinionFaceApex = P[4].x - P[4].y / std::tan(Rad(b.BevelFaceAngle[1]));

  s.turn = Rad(b.BevelPitchAngle[0] - 90);
  const double c = std::cos(s.turn), sn = std::sin(s.turn);
  auto turn = [c, sn](SectionPoint& p) { p = {p.x * c + p.y * sn, p.y * c - p.x * sn}; };
  for (int k = 1; k <= 12; ++k) {
    turn(P[k]);
    turn(Q[k]);
  }

  const double w = b.Web;
  const double a2 = b.BevelAddendum[2], F2 = b.BevelFaceWidth[2], t2 = ToeAddendum(b, 2);
  const double e = 1.5 * w - w / 2 * std::cos(delta2);
  auto& G = s.G;
  G[1] = {B2 / 2, 0};
  G[2] = {D2 / 2 - (M2 - A2) / std::tan(delta2), 0};
  G[3] = {D2 / 2 + a2 * std::cos(delta2), M2 - A2 + a2 * std::sin(delta2)};
  G[4] = {D2 / 2 - F2 * std::sin(delta2) + t2 * std::cos(delta2),
          M2 - A2 + F2 * std::cos(delta2) + t2 * std::sin(delta2)};
  G[5] = {G[4].x - (G[4].y - e) * std::tan(Rad(90) - delta2), e};
  G[6] = {G[5].x - w / 2 * std::sin(delta2), w};
  G[7] = {B2 / 2, w};
  G[8] = {B2 / 2, 0};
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
  if (member == 2) return b.Web;
  if (member != 1) return 0;
  return b.MountingDistance[1] - PinionToeCrown(b, PinionHeelCrown(b)).x;
}

}  // namespace rovindel
