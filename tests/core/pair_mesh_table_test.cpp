// Centre distance, working pressure angle and transverse contact ratio of
// spur and helical pairs, external and internal, shifted and unshifted,
// against values worked out by hand from the textbook relations (computed
// apart from this program, to ten digits):
//
//   inv(a) = tan(a) - a
//   tan(at) = tan(an) / cos(b)                       transverse pressure angle
//   mt = mn / cos(b), r = z mt / 2, rb = r cos(at)  transverse module, radii
//   external: inv(awt) = inv(at) + 2 tan(an) (x1 + x2) / (z1 + z2)
//             a = (r1 + r2) cos(at) / cos(awt)
//             ea = (sqrt(ra1^2 - rb1^2) + sqrt(ra2^2 - rb2^2) - a sin(awt)) / pb
//   internal: inv(awt) = inv(at) + 2 tan(an) (x2 - x1) / (z2 - z1)
//             a = (r2 - r1) cos(at) / cos(awt)
//             ea = (sqrt(ra1^2 - rb1^2) - sqrt(ra2^2 - rb2^2) + a sin(awt)) / pb
//   pb = pi mt cos(at)                               transverse base pitch
//
// The path of contact lies on the line of action at the working angle awt,
// but the teeth follow each other along it at the base pitch, which belongs
// to the standard angle at: a shifted pair has awt != at, and dividing by
// pi mt cos(awt) instead would overstate its ratio by cos(at) / cos(awt).
//
// The teeth are the textbook's: tip radius ra = r + mn (1 + x) on an
// external member and ra = r - mn (1 - x) on the ring, less (ring: plus) the
// topping; transverse thickness at the reference circle mt (pi / 2 + 2 x
// tan(an)), the ring's mt (pi / 2 - 2 x tan(an)) since shifting a ring
// outwards widens its spaces. x follows the textbook's sign for the ring.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angle_functions.h"
#include "core/spur_formulas.h"
#include "records/spur_design.h"

namespace rovindel {
namespace {

constexpr double k = kRadiansPerDegree;

struct Pair {
  const char* name;
  int16_t z1, z2;
  double normalPitch;  // 1/in, so mn = 1 / Pn inch
  double normalAngle;  // degrees
  double helix;        // degrees
  double x1, x2;       // shift coefficients
  bool internal;
  double topping1, topping2;  // in
  // Worked out by hand:
  double centreDistance;  // in
  double workingAngle;    // degrees, transverse
  double contactRatio;    // transverse
};

const Pair kPairs[] = {
    // 18 / 28, P 10, 20 deg: r 0.9 / 1.4, rb 0.8457233587 / 1.3155696691,
    // ra 1.0 / 1.5, pb 0.2952131434; a = 2.3, awt = 20 (the worked set).
    {"external spur, unshifted", 18, 28, 10, 20, 0, 0, 0, false, 0, 0, 2.3, 20, 1.5838849181},
    // The same shifted +0.4 / +0.2: inv(awt) = 0.0149043839 + 2 tan 20 0.6 / 46,
    // awt = 23.4206817708, a = 2.3 cos 20 / cos awt = 2.3553472382;
    // ra 1.04 / 1.52. Over pi m cos(awt) it would read 1.493130.
    {"external spur, shifted", 18, 28, 10, 20, 0, 0.4, 0.2, false, 0, 0, 2.3553472382, 23.4206817708, 1.4580436385},
    // 15 / 45, Pn 8, an 20, b 20: at 21.1728321852, mt 0.1330222216, standard
    // a0 3.9906666468; shifted apart to a = 4.05: cos(awt) = a0 cos(at) / a,
    // awt = 23.2438005342, x1 + x2 = (inv(awt) - inv(at)) 60 / (2 tan 20)
    // = 0.4971413917, taken as x2 = 0.2, x1 = 0.2971413917; rb 0.9303193404 /
    // 2.7909580213, ra 1.1598093357 / 3.1429999851, pb 0.3896912541.
    {"helical, shifted to a centre distance", 15, 45, 8, 20, 20, 0.2971413917, 0.2, false, 0, 0, 4.05, 23.2438005342,
     1.3847004112},
    // 18 in 60, P 10, 20 deg: r 0.9 / 3.0, rb 0.8457233587 / 2.8190778624,
    // ra 1.0 / 2.9; a = 2.1, awt = 20.
    {"internal spur, unshifted", 18, 60, 10, 20, 0, 0, 0, true, 0, 0, 2.1, 20, 1.9361259638},
    // The same with x1 +0.3, ring x2 +0.5: inv(awt) = inv 20 + 2 tan 20 0.2 / 42,
    // awt = 21.3908602763, a = 2.1 cos 20 / cos awt = 2.1193478839; ra 1.03 / 2.95.
    {"internal spur, shifted", 18, 60, 10, 20, 0, 0.3, 0.5, true, 0, 0, 2.1193478839, 21.3908602763, 1.6660093316},
    // 20 in 60, Pn 10, an 20, b 30: at 22.7958772589, mt 0.1154700538,
    // r 1.1547005384 / 3.4641016151, rb 1.0645080722 / 3.1935242165,
    // ra 1.2547005384 / 3.3641016151, pb 0.3344250739; a = 40 mt / 2
    // = 2.3094010768 (cos(an) / cos(at) times that, 2.353995, is 2 % wide).
    {"helical internal, unshifted", 20, 60, 10, 20, 30, 0, 0, true, 0, 0, 2.3094010768, 22.7958772589, 1.4989772652},
    // The shifted external pair topped 0.005 in on the pinion and 0.008 on
    // the gear: ra 1.035 / 1.512, the centre distance unchanged.
    {"external spur, shifted, both topped", 18, 28, 10, 20, 0, 0.4, 0.2, false, 0.005, 0.008, 2.3553472382,
     23.4206817708, 1.3742681987},
    // The shifted internal pair, pinion topped 0.004, ring 0.006 (its tip
    // circle grows): ra 1.026 / 2.956.
    {"internal spur, shifted, both topped", 18, 60, 10, 20, 0, 0.3, 0.5, true, 0.004, 0.006, 2.1193478839,
     21.3908602763, 1.5739076162},
};

// The pair as the tooth proportions leave it in the record, in inches.
SpurDesign Record(const Pair& c) {
  SpurDesign s;
  const double beta = c.helix * k;
  const double an = c.normalAngle * k;
  const double mn = 1 / c.normalPitch;
  const double mt = mn / std::cos(beta);
  s.NumberOfTeeth = {0, c.z1, c.z2};
  s.NormalDiametralPitch = c.normalPitch;
  s.DiametralPitch = c.normalPitch * std::cos(beta);
  s.HelixAngle = c.helix;
  s.CosHelixAngle = std::cos(beta);
  s.NormalPressureAngle = c.normalAngle;
  s.PressureAngle = std::atan(std::tan(an) / std::cos(beta)) / k;
  s.CircularPitch = kPi * mt;
  s.PitchOption = 0;
  s.Internal = c.internal ? 1 : 0;
  const double ring = c.internal ? -1 : 1;
  s.Addendum = {0, mn * (1 + c.x1), mn * (1 + ring * c.x2)};
  s.Dedendum = {0, mn * (1.25 - c.x1), mn * (1.25 - ring * c.x2)};
  s.ToothThickness = {0, mt * (kPi / 2 + 2 * c.x1 * std::tan(an)), mt * (kPi / 2 + ring * 2 * c.x2 * std::tan(an))};
  s.ToppingAdjustment = {0, c.topping1, c.topping2};
  return s;
}

// The set as the page computes it, up to its working pressure angle.
SpurDesign Meshed(const Pair& c) {
  SpurDesign s = Record(c);
  ComputePitchDiameters(s, 1);
  ComputeMajorMinorDiameters(s, true);
  ComputeBaseDiameters(s);
  ComputeCenterDistance(s, 1);
  s.OperatingPressureAngle = OperatingPressureAngleOf(s);
  return s;
}

TEST(PairMesh, CentreDistanceWorkingAngleAndContactRatioAsWorkedByHand) {
  for (const Pair& c : kPairs) {
    const SpurDesign s = Meshed(c);
    // The inverse involute is read off a grid, good to a few 1e-8.
    EXPECT_NEAR(s.CenterDistance, c.centreDistance, 2e-7) << c.name;
    EXPECT_NEAR(s.OperatingPressureAngle, c.workingAngle, 2e-5) << c.name;
    EXPECT_NEAR(SpurSetContactRatio(s, c.internal ? 1 : 0), c.contactRatio, 2e-6) << c.name;
  }
}

// Approach and recess are the parts of the path of contact either side of
// the pitch point, which lies rb tan(awt) along the line of action from each
// base circle's tangent point: a tip cuts the line sqrt(ra^2 - rb^2) from its
// own tangent point, and a ring's tangent point lies beyond the pitch point
// on the pinion's side, so its part is the pitch point's distance less its
// tip's. Together they are the contact ratio times the base pitch.
TEST(PairMesh, ApproachAndRecessAreThePathOfContactEitherSideOfThePitchPoint) {
  for (const Pair& c : kPairs) {
    const SpurDesign s = Meshed(c);
    const ContactPaths paths = SpurSetContactPaths(s, c.internal ? 1 : 0);

    const double beta = c.helix * k;
    const double mn = 1 / c.normalPitch, mt = mn / std::cos(beta);
    const double at = std::atan(std::tan(c.normalAngle * k) / std::cos(beta));
    const double r1 = c.z1 * mt / 2, r2 = c.z2 * mt / 2;
    const double rb1 = r1 * std::cos(at), rb2 = r2 * std::cos(at);
    const double ra1 = r1 + mn * (1 + c.x1) - c.topping1;
    const double ra2 = c.internal ? r2 - mn * (1 - c.x2) + c.topping2 : r2 + mn * (1 + c.x2) - c.topping2;
    const double t = std::tan(c.workingAngle * k);
    const double ring = std::sqrt(ra2 * ra2 - rb2 * rb2);
    const double approach = c.internal ? rb2 * t - ring : ring - rb2 * t;
    const double recess = std::sqrt(ra1 * ra1 - rb1 * rb1) - rb1 * t;
    const double pb = kPi * mt * std::cos(at);
    EXPECT_NEAR(paths.approach, approach, 2e-6) << c.name;
    EXPECT_NEAR(paths.recess, recess, 2e-6) << c.name;
    EXPECT_NEAR(paths.approach + paths.recess, c.contactRatio * pb, 1e-6) << c.name;
  }
}

}  // namespace
}  // namespace rovindel
