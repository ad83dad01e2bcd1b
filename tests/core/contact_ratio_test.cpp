#include "core/contact_ratio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angle_functions.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr double k = kRadiansPerDegree;

// 18 and 28 teeth, diametral pitch 10, 20 degrees, addenda 0.1 in, inches,
// meshing at the centre distance and operating angle the spur set computes.
struct WorkedSet {
  double phi = 20;
  double phiw = 20.0000028;
  double C = 2.30000004;
  double Db1 = 1.8 * std::cos(20 * k);
  double Db2 = 2.8 * std::cos(20 * k);
  double Do1 = 2.0;
  double Do2 = 3.0;
  double p = kPi / 10;
  double pb = kPi / 10 * std::cos(20 * k);  // the base pitch, at the standard angle
};

TEST(ContactPath, ApproachAndRecessOfTheWorkedSet) {
  const WorkedSet s;
  const double approach = ContactPath(s.phiw, s.C, s.Db1, s.Do2);
  const double recess = ContactPath(s.phiw, s.C, s.Db2, s.Do1);
  EXPECT_NEAR(approach, 0.24178, 5e-6);
  EXPECT_NEAR(recess, 0.22580, 5e-6);
  // Textbook: each part of the path is the tip's distance from the tangent
  // point of its own base circle less the pitch point's.
  const double phi = s.phi * k;
  EXPECT_NEAR(approach, std::sqrt(1.5 * 1.5 - std::pow(s.Db2 / 2, 2)) - 1.4 * std::sin(phi), 1e-6);
  EXPECT_NEAR(recess, std::sqrt(1.0 - std::pow(s.Db1 / 2, 2)) - 0.9 * std::sin(phi), 1e-6);
}

TEST(ContactPath, ATipCircleOfZeroSkipsTheFailingSteps) {
  // Steps 4 and 6 divide by the tip radius; both are skipped, so the angle at
  // the tip stays 0 and the length 0.
  EXPECT_EQ(ContactPath(20, 2.3, 1.6, 0), 0);
}

TEST(ContactRatio, ExternalPairIsThePathOverTheBasePitch) {
  const WorkedSet s;
  const double ratio = ContactRatio(s.phiw, s.C, s.Db2 / 2, s.Db1 / 2, s.Do2 / 2, s.Do1 / 2, s.pb);
  EXPECT_NEAR(ratio, 1.58388, 5e-6);
  const double approach = ContactPath(s.phiw, s.C, s.Db1, s.Do2);
  const double recess = ContactPath(s.phiw, s.C, s.Db2, s.Do1);
  EXPECT_NEAR(ratio, (approach + recess) / s.pb, 1e-7);

  EXPECT_EQ(ContactRatio(s.phiw, s.C, s.Db2 / 2, s.Db1 / 2, s.Do2 / 2, s.Do1 / 2, 0), 0);
  // A tip inside its base circle: the root step is skipped, leaving only the
  // centre-distance term.
  EXPECT_NEAR(ContactRatio(20, s.C, s.Db2 / 2, s.Db1 / 2, s.Do2 / 2, 0.5, s.pb), -s.C * std::sin(20 * k) / s.pb,
              1e-12);
}

TEST(ContactRatio, PinionWithARack) {
  const WorkedSet s;
  EXPECT_NEAR(ContactRatioRack(s.phi, s.Db1 / 2, s.Do1 / 2, 0.1, s.p, 0.9), 1.75529, 5e-6);
  // Textbook: the rack's part of the path is its addendum over sin(phi).
  const double phi = s.phi * k;
  const double textbook =
      (std::sqrt(1.0 - std::pow(s.Db1 / 2, 2)) - 0.9 * std::sin(phi) + 0.1 / std::sin(phi)) / (s.p * std::cos(phi));
  EXPECT_NEAR(ContactRatioRack(s.phi, s.Db1 / 2, s.Do1 / 2, 0.1, s.p, 0.9), textbook, 1e-9);

  EXPECT_THROW(ContactRatioRack(s.phi, s.Db1 / 2, 0.8, 0.1, s.p, 0.9), RuntimeError) << "tip inside the base circle";
  EXPECT_THROW(ContactRatioRack(0, s.Db1 / 2, s.Do1 / 2, 0.1, s.p, 0.9), RuntimeError) << "no pressure angle";
}

TEST(ContactRatio, PinionWithAnInternalGear) {
  // 18 teeth in 60, diametral pitch 10, 20 degrees, standard centre distance
  // 2.1 in; the ring's tip circle is its pitch circle less two addenda.
  const double phi = 20 * k;
  const double Rb1 = 0.9 * std::cos(phi), Rb2 = 3.0 * std::cos(phi);
  const double p = kPi / 10;
  const double ratio = ContactRatioInternal(20, 2.1, Rb1, Rb2, 2.9, 1.0, p * std::cos(phi));
  // Textbook: the pinion's addendum path plus the ring's, over the base pitch.
  const double pinionPath = std::sqrt(1.0 - Rb1 * Rb1) - 0.9 * std::sin(phi);
  const double ringPath = 3.0 * std::sin(phi) - std::sqrt(2.9 * 2.9 - Rb2 * Rb2);
  EXPECT_NEAR(ratio, (pinionPath + ringPath) / (p * std::cos(phi)), 1e-12);
  EXPECT_GT(ratio, ContactRatioRack(20, Rb1, 1.0, 0.1, p, 0.9)) << "a ring holds more teeth in mesh than a rack";
  EXPECT_EQ(ContactRatioInternal(20, 2.1, Rb1, Rb2, Rb2 - 0.1, 1.0, p * std::cos(phi)), 0)
      << "ring tip inside its base circle";
}

TEST(ContactPath, APinionInAnInternalGear) {
  // The same 18 in 60, and the same shifted to x1 +0.3, ring x2 +0.5, which
  // mesh at 21.3908602763 degrees 2.1193478839 in apart; tip radii 1.03 and 2.95.
  const double phi = 20 * k;
  const double Rb1 = 0.9 * std::cos(phi), Rb2 = 3.0 * std::cos(phi);
  const double pb = kPi / 10 * std::cos(phi);
  struct Case {
    const char* name;
    double phiw, C, Ri2, Ro1;
  } cases[] = {{"unshifted", 20, 2.1, 2.9, 1.0}, {"shifted", 21.3908602763, 2.1193478839, 2.95, 1.03}};
  for (const Case& c : cases) {
    const ContactPaths paths = InternalContactPaths(c.phiw, c.C, Rb1, Rb2, c.Ri2, c.Ro1);
    // Textbook: both base circles touch the line of action on the same side
    // of the pitch point, which lies rb tan(phiw) from each tangent point;
    // the ring's tip cuts the line between its tangent point and the pitch
    // point (approach), the pinion's beyond the pitch point (recess).
    const double t = std::tan(c.phiw * k);
    EXPECT_NEAR(paths.approach, Rb2 * t - std::sqrt(c.Ri2 * c.Ri2 - Rb2 * Rb2), 1e-9) << c.name;
    EXPECT_NEAR(paths.recess, std::sqrt(c.Ro1 * c.Ro1 - Rb1 * Rb1) - Rb1 * t, 1e-9) << c.name;
    EXPECT_NEAR(paths.approach + paths.recess, ContactRatioInternal(c.phiw, c.C, Rb1, Rb2, c.Ri2, c.Ro1, pb) * pb,
                1e-12)
        << c.name;
  }
  // The unshifted pair by its textbook contact ratio, 1.9361259638.
  const ContactPaths unshifted = InternalContactPaths(20, 2.1, Rb1, Rb2, 2.9, 1.0);
  EXPECT_NEAR((unshifted.approach + unshifted.recess) / pb, 1.9361259638, 1e-9);
  // A tip inside its base circle leaves that part 0, the other as it is.
  const ContactPaths ringInside = InternalContactPaths(20, 2.1, Rb1, Rb2, Rb2 - 0.1, 1.0);
  EXPECT_EQ(ringInside.approach, 0);
  EXPECT_NEAR(ringInside.recess, unshifted.recess, 1e-15);
}

}  // namespace
}  // namespace rovindel
