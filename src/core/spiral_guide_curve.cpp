#include "core/spiral_guide_curve.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/units.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int kCurvePoints = 8;

}  // namespace

PointCone ConeOfPoint(double x, double y, double z, double apexHeight) {
  const double h = z - apexHeight;
  PointCone c;
  c.radius = std::hypot(x, y);
  c.coneAngle = std::atan2(h, c.radius);
  c.coneDistance = std::sqrt(x * x + y * y + h * h);
  return c;
}

double SpiralReachFactor(bool gearActive) { return gearActive ? 1.5 : 2; }

double SpiralParameter(double radiusMm, double spiralAngle) {
  return std::log(radiusMm) / Cot(spiralAngle * kRadiansPerDegree);
}

bool SpiralAngleInRange(double spiralAngle) { return spiralAngle > 0 && spiralAngle < 90; }

SpiralGuideFault CheckSpiralGuide(double spiralAngle, double coneDistance, double reach) {
  if (!SpiralAngleInRange(spiralAngle)) return SpiralGuideFault::SpiralAngle;
  if (!(reach < coneDistance)) return SpiralGuideFault::NoInnerEnd;
  return SpiralGuideFault::None;
}

SpiralGuideCurve CalcSpiralGuideCurve(const SpiralGuideInput& in) {
  SpiralGuideCurve curve;
  curve.cone = ConeOfPoint(in.x, in.y, in.z, in.apexHeight);
  // A point on the axis has no cone to wind about; any other point has,
  // wherever it lies round the axis.
  if (curve.cone.radius == 0) return curve;
  const double reach = in.reachFactor * in.faceWidth;
  switch (CheckSpiralGuide(in.spiralAngle, curve.cone.coneDistance, reach)) {
    case SpiralGuideFault::SpiralAngle:
      throw RuntimeError(err::InvalidCall, "The spiral angle must be greater than 0 and less than 90 degrees.");
    case SpiralGuideFault::NoInnerEnd:
      throw RuntimeError(err::InvalidCall, "The face width leaves the spiral guide curve no inner end.");
    case SpiralGuideFault::None:
      break;
  }
  curve.made = true;

  const double mmPerUnit = kMillimetresPerInch / in.unitsPerInch;
  const double A = curve.cone.coneDistance;
  curve.outerParameter = SpiralParameter(A * mmPerUnit, in.spiralAngle);
  curve.innerParameter = SpiralParameter((A - reach) * mmPerUnit, in.spiralAngle);
  const double b = Cot(in.spiralAngle * kRadiansPerDegree);
  const double step = -(curve.outerParameter - curve.innerParameter) / kCurvePoints;
  const double cosDelta = std::cos(curve.cone.coneAngle);
  const double tanDelta = std::tan(curve.cone.coneAngle);
  const double around = std::atan2(in.y, in.x);
  for (int k = 0; k < kCurvePoints; ++k) {
    const double t = curve.outerParameter + k * step;
    const double r = std::exp(b * t) / mmPerUnit;
    curve.development[k] = {in.hand * r * std::cos(t), r * std::sin(t)};
    // The development angle of a hand's spiral runs with t (left) or
    // against it (right); taken from the first point on, it never wraps.
    // Dividing it by cos delta wraps the plane onto the cone with lengths
    // kept, and the first point lands on the given one.
    const double turn = in.hand * (t - curve.outerParameter) / cosDelta;
    const double rho = r * cosDelta;
    curve.points[k] = k == 0 ? std::array<double, 3>{in.x, in.y, in.z}
                             : std::array<double, 3>{rho * std::cos(around + turn), rho * std::sin(around + turn),
                                                     in.apexHeight + rho * tanDelta};
  }
  return curve;
}

}  // namespace rovindel
