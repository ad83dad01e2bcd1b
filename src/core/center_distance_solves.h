// The values the spur information window solves back from an edited one: the
// helix angle that puts a helical pair at a centre distance, the pressure
// angle of a base diameter, and the pinion modification that moves an
// external spur pair to a centre distance with the gear left as it is.
#pragma once

#include <cstdint>
#include <optional>

namespace rovindel {

// cos β = (N1 + N2) / (2 · Pn · C), in degrees; C in inches, Pn per inch. A
// centre distance the pair already reaches without a helix gives 0, as
// ArcCos does for a cosine of 1 or more.
double HelixAngleForCenterDistance(int16_t pinionTeeth, int16_t gearTeeth, double normalDiametralPitch,
                                   double centerDistanceInches);

// cos φ = Db / D, in degrees; none when the base circle is not inside the
// pitch circle (no involute meets the pitch circle at a real angle).
std::optional<double> PressureAngleFromBaseDiameter(double baseDiameter, double pitchDiameter);

// The pinion's tight-mesh thickness (tooth thickness plus backlash) that puts
// an external pair at a working centre distance, in closed form:
//   cos φw = (N1 + N2) / (2P) · cos φ / C,
//   P (t1 + t2) = π + (N1 + N2) (inv φw − inv φ),
// the relation the set's own centre distance is computed by. Lengths in the
// current unit (unitsPerInch of them to the inch), P per inch, φ in degrees.
struct PinionForCenterDistance {
  enum class Result { Found, TooSmall, TooLarge } result = Result::Found;
  double tightThickness = 0;  // the pinion's thickness before its backlash is taken off
  double modification = 0;    // the pinion's addendum modification, same unit
};
PinionForCenterDistance SolvePinionForCenterDistance(double pressureAngleDegrees, double diametralPitch,
                                                     int16_t pinionTeeth, int16_t gearTeeth,
                                                     double gearTightThickness, double centerDistance,
                                                     double unitsPerInch);

}  // namespace rovindel
