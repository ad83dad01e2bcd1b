// The helix angle that follows from the transverse and normal pitches.
#pragma once

namespace rovindel {

struct SpurDesign;

// HelixAngle = arccos(DiametralPitch / NormalDiametralPitch) in degrees (0
// when the ratio is 1 or outside -1..1) and CosHelixAngle its cosine. A zero
// normal pitch is a division error for the caller.
void SetHelixAngle(SpurDesign& spur);

}  // namespace rovindel
