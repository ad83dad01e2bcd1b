// The split taper bushing last loaded from the catalogue, its lengths in the
// current unit. The next load overwrites it.
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

struct BushingData {
  double BushingBoreDiameter = 0;  // large end of the tapered bore, in the hub face
  double BushingKeywayLength = 0;  // from the part axis; 0: no keyway in the face
  double BushingKeywayWidth = 0;
  float BushingScrewCount = 0;
  double BushingThreadDepth = 0;
  double BushingHoleCircle = 0;  // tapped and removal holes lie on it
  float BushingKeywayAngle = 0;  // degrees; the keyway is drawn at 90 less this
  double BushingScrewDiameter = 0;
  double BushingTapDrill = 0;
  double BushingHubDiameter = 0;  // the smallest hub that holds the bushing
  double BushingRemovalHoleDiameter = 0;
  double BushingRemovalHoleDepth = 0;
  double BushingBoreDepth = 0;   // set by the bore builder
  double BushingTaperAngle = 0;  // half angle, degrees
  std::string BushingTapText;
  // 1, 2: the screws evenly spaced; 3: two holes 190 degrees apart and one
  // removal hole; 4: three holes at 0, 128 and 240 degrees and two removal
  // holes.
  int16_t BushingHoleLayout = 0;
};

}  // namespace rovindel
