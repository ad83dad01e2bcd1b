// The guide curve of a spiral bevel tooth space: through one point of the
// tooth-space profile, a logarithmic spiral on that point's cone about the
// gear axis, which in the cone's development meets every radial line at the
// spiral angle. The curve runs from the point inward, past the toe, over
// seven eighths of the reach the member's face width gives it. Lengths in
// the current unit, angles in degrees unless named radians.
#pragma once

#include <array>

namespace rovindel {

// The cone through a point: its radius from the axis, the angle between the
// cone element through it and the plane across the axis (radians), and its
// distance from the apex. The axial coordinate is measured from the apex
// towards the back of the gear.
struct PointCone {
  double radius = 0;
  double coneAngle = 0;
  double coneDistance = 0;
};
PointCone ConeOfPoint(double x, double y, double z, double apexHeight);

// How far inward the guide curve reaches past the heel, in face widths: the
// gear's 1.5, the pinion's 2.
double SpiralReachFactor(bool gearActive);

// The spiral's parameter t at which its radius e^(t cot psi) reaches
// `radius` (in millimetres, as the spiral is laid out): t = ln(radius) /
// cot psi. The radius must be positive and psi strictly between 0 and 90.
double SpiralParameter(double radiusMm, double spiralAngle);

// A spiral angle strictly between 0 and 90 degrees: at a right angle or
// more the tooth trace never widens to the heel.
bool SpiralAngleInRange(double spiralAngle);

// Whether the spiral angle and the reach c * F (in face widths times the
// face width) leave the curve its two ends: the angle strictly between 0
// and 90 degrees, the reach less than the cone distance A.
enum class SpiralGuideFault { None, SpiralAngle, NoInnerEnd };
SpiralGuideFault CheckSpiralGuide(double spiralAngle, double coneDistance, double reach);

struct SpiralGuideInput {
  double spiralAngle = 0;  // degrees
  double x = 0, y = 0, z = 0;
  double apexHeight = 0;
  int hand = -1;           // -1 right hand, +1 left hand
  double faceWidth = 0;    // the active member's
  double reachFactor = 2;  // SpiralReachFactor
  double unitsPerInch = 1;
};

struct SpiralGuideCurve {
  // False for a point on the axis, which has no cone.
  bool made = false;
  PointCone cone;
  double outerParameter = 0, innerParameter = 0;  // t at the heel, at the inner end
  // The development points (u, v) and the points on the cone (x, y, z, in
  // the input's frame); point 0 is the given point.
  std::array<std::array<double, 2>, 8> development{};
  std::array<std::array<double, 3>, 8> points{};
};

// The curve through the input's point. The development angles of one curve
// are taken continuously, so the points follow one another along the cone
// wherever the curve crosses. Throws RuntimeError 5 when SpiralGuideRefusal
// refuses the input.
SpiralGuideCurve CalcSpiralGuideCurve(const SpiralGuideInput& in);

}  // namespace rovindel
