// Recommended measuring-pin diameters for metric involute splines, by
// pressure angle, module and tooth count.
#pragma once

#include <cstdint>

namespace rovindel {

// pressureAngleStyle: 0 for 30, 1 for 37.5, 2 for 45 degrees; any other
// style gives 0 for both pins. The module (millimetres) must be one of the
// tables' modules exactly, else both pins are 0. Pins in millimetres.
void GetPinDiameters(int16_t pressureAngleStyle, double module, int16_t teeth, double& internalPin,
                     double& externalPin);

}  // namespace rovindel
