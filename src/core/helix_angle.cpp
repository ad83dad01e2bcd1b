#include "core/helix_angle.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "records/spur_design.h"

namespace rovindel {

void SetHelixAngle(SpurDesign& spur) {
  spur.HelixAngle = ArcCos(Divide(spur.DiametralPitch, spur.NormalDiametralPitch)) / kRadiansPerDegree;
  spur.CosHelixAngle = std::cos(spur.HelixAngle * kRadiansPerDegree);
}

double TransversePressureAngle(double normalDegrees, double helixDegrees) {
  return std::atan(std::tan(normalDegrees * kRadiansPerDegree) / std::cos(helixDegrees * kRadiansPerDegree)) /
         kRadiansPerDegree;
}

}  // namespace rovindel
