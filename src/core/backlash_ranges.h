// The AGMA recommended backlash ranges of a mesh, in inches: the coarse-pitch
// table by diametral pitch and centre distance, the fine-pitch table by
// designation "A" to "E", and the bevel table by quality number.
#pragma once

#include <string_view>

namespace rovindel {

// A recommended total backlash; 0 to 0 is no recommendation.
struct BacklashRange {
  float min = 0;
  float max = 0;
  bool operator==(const BacklashRange&) const = default;
};

BacklashRange CoarsePitchBacklash(double diametralPitch, double centerDistanceInches);
BacklashRange FinePitchBacklash(std::string_view designation, double diametralPitch);
BacklashRange BevelBacklash(std::string_view qualityNumber, double bevelDiametralPitch);

}  // namespace rovindel
