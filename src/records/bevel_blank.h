// The blank values of the bevel member last built or checked: set by the
// blank and the back-cone development, read by the part update, the page
// refresh and Create. Lengths in the current unit.
#pragma once

namespace rovindel {

struct BevelBlank {
  double BevelMountingDistance = 0;  // apex to the blank's back face, along the axis
  double BevelApexDistance = 0;      // apex to the pitch circle, along the axis
  double BevelHubSurface = 0;       // radius where the back face meets the back cone
  double BevelBackCone = 0;         // length of the back-cone line of the profile
  double BackConePitchDiameter = 0;  // of the back-cone equivalent spur gear
  double BackConeBaseDiameter = 0;
  double BackConeRootDiameter = 0;
  double ToothPlaneDistance = 0;  // apex to the plane of the tooth-space sketch
};

}  // namespace rovindel
