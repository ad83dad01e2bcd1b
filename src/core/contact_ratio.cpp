#include "core/contact_ratio.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {
constexpr double k = kRadiansPerDegree;

double Square(double x) { return x * x; }
}  // namespace

double ContactPath(double phi, double C, double Dbm, double Do) {
  // The law of sines in the triangle of the member's centre, the pitch point
  // and the point where the tip circle cuts the line of action. Each step that
  // fails is skipped and the next runs with the values as they stand.
  const double Ro = Do / 2;
  const double A = phi + 90;
  double r = 0;
  IgnoreErrors([&] { r = C - Divide(Dbm / 2, std::cos(phi * k)); });
  double B = 0;
  IgnoreErrors([&] { B = ArcSin(Divide(std::sin(A * k), Ro) * r) / k; });
  const double G = 180 - (A + B);
  double L = 0;
  IgnoreErrors([&] { L = Divide(Ro, std::sin(A * k)) * std::sin(G * k); });
  return L;
}

double ContactRatio(double phiw, double C, double Rb2, double Rb1, double Ro2, double Ro1, double pb) {
  if (pb == 0) return 0;
  double m = 0;
  IgnoreErrors([&] { m = SquareRoot(Square(Ro1) - Square(Rb1)) + SquareRoot(Square(Ro2) - Square(Rb2)); });
  m = m - std::sin(phiw * k) * C;
  return m / pb;
}

double ContactRatioRack(double phi, double Rb1, double Ro1, double a, double p, double R1) {
  const double s = std::sin(phi * k);
  return Divide((SquareRoot(Square(Ro1) - Square(Rb1)) - R1 * s) * s + a, s * p * std::cos(phi * k));
}

double ContactRatioInternal(double phiw, double C, double Rb1, double Rb2, double Ri2, double Ro1, double pb) {
  double ratio = 0;
  IgnoreErrors([&] {
    const double path =
        SquareRoot(Square(Ro1) - Square(Rb1)) + C * std::sin(phiw * k) - SquareRoot(Square(Ri2) - Square(Rb2));
    ratio = Divide(path, pb);
  });
  return ratio;
}

ContactPaths InternalContactPaths(double phiw, double C, double Rb1, double Rb2, double Ri2, double Ro1) {
  // Distances along the line of action from the point where it touches the
  // pinion's base circle: the pitch point lies Rb1 tan phiw out, the gear's
  // tangent point C sin phiw further.
  const double pitchPoint = Rb1 * std::tan(phiw * k);
  ContactPaths paths;
  IgnoreErrors([&] {
    paths.approach = pitchPoint + C * std::sin(phiw * k) - SquareRoot(Square(Ri2) - Square(Rb2));
  });
  IgnoreErrors([&] { paths.recess = SquareRoot(Square(Ro1) - Square(Rb1)) - pitchPoint; });
  return paths;
}

}  // namespace rovindel
