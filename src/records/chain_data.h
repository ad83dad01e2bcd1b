// The roller-chain sprocket: the values its builder, the tooth pattern and
// Create share. Lengths in the current unit.
#pragma once

#include <cstdint>

namespace rovindel {

struct ChainData {
  int16_t SprocketNumberOfTeeth = 0;  // as typed on the page
  double SprocketTeeth = 0;           // the count the sprocket geometry uses
  double SprocketPitchDiameter = 0;
  double SprocketTotalWidth = 0;
  // The largest hub under the chain and the relief groove's width.
  float SprocketMaxHubDiameter = 0;
  float SprocketHubClearance = 0;
};

}  // namespace rovindel
