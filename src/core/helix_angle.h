// The helix angle that follows from the transverse and normal pitches, and
// the transverse pressure angle that follows from the normal one.
#pragma once

namespace rovindel {

struct SpurDesign;

// HelixAngle = arccos(DiametralPitch / NormalDiametralPitch) in degrees (0
// when the ratio is 1 or outside -1..1) and CosHelixAngle its cosine. A zero
// normal pitch is a division error for the caller.
void SetHelixAngle(SpurDesign& spur);

// The transverse pressure angle of a helical gear, in degrees:
// tan(transverse) = tan(normal) / cos(helix).
double TransversePressureAngle(double normalDegrees, double helixDegrees);

}  // namespace rovindel
