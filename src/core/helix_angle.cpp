#include "core/helix_angle.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/table_bound.h"
#include "records/spur_design.h"

namespace rovindel {

void SetHelixAngle(SpurDesign& spur) {
  const double cosine = Divide(spur.DiametralPitch, spur.NormalDiametralPitch);
  // The helix the pitches were worked out from stays as it is: its arc
  // cosine gives it back only to some digits (30 as 29.999999999999975), and
  // the design opened again would not be the one saved.
  if (!SameToTheLastDigits(std::cos(spur.HelixAngle * kRadiansPerDegree), cosine))
    spur.HelixAngle = ArcCos(cosine) / kRadiansPerDegree;
  spur.CosHelixAngle = std::cos(spur.HelixAngle * kRadiansPerDegree);
}

double TransversePressureAngle(double normalDegrees, double helixDegrees) {
  // A spur set's planes are one: the angle stays as it is, not worked out
  // again through its tangent a digit off (14.500000000000002).
  if (helixDegrees == 0) return normalDegrees;
  return std::atan(std::tan(normalDegrees * kRadiansPerDegree) / std::cos(helixDegrees * kRadiansPerDegree)) /
         kRadiansPerDegree;
}

}  // namespace rovindel
