// The roller-chain sprocket's geometry: the pitch diameter the page shows and
// the part is built on, the ANSI B29.1 tooth form (seating, working and
// topping curves) and the DIN 8187-1 tooth form, the outside diameter and the
// largest hub under the chain. Pure functions of ChainData.
#pragma once

#include "records/chain_data.h"

namespace rovindel {

struct SprocketForm {
  bool din = false;      // the DIN 8187-1 tooth form, else the ANSI form
  bool chain41 = false;  // chain 41's own roller seat (ANSI form only)
  // chkPointedTooth's value: 1 pointed teeth, 0 standard teeth; any other
  // leaves the outside diameter as it was.
  int pointedTooth = 0;
  // A double-pitch chain on a single-duty sprocket: one tooth a pitch,
  // instead of two.
  bool singleDuty = false;
};

enum class SprocketFault {
  kNone,
  kNoTeeth,      // fewer than two teeth: no pitch circle
  kNoToothForm,  // the single-pitch topping curve cannot reach (H^2 <= 0)
};

// The pitch diameter of `teeth` on the chain: P / sin(180/N); a double-pitch
// chain on a double-duty sprocket has N/2 rollers round the circle, so
// P / sin(360/N). The DIN form counts whole teeth. 0 without teeth.
double SprocketPitchDiameterOf(const ChainData& chain, const SprocketForm& form, double teeth);

// What stands under the single-pitch H root, F^2 - (1.4 Dr - P/2)^2, of the
// tooth form ComputeSprocketGeometry last computed.
double SinglePitchHRoot(const ChainData& chain);

// Computes the tooth count, the pitch and root diameters, the tooth form,
// the outside diameter and the largest hub into the record (`upi` display
// units per inch). Without teeth the record keeps its geometry; a tooth
// form with no real H leaves H at 0 and gives kNoToothForm.
SprocketFault ComputeSprocketGeometry(ChainData& chain, const SprocketForm& form, double teeth, double upi);

// The caliper diameter of the computed sprocket: the bottom diameter for an
// even count; across an odd count, from one roller seat to the seat nearest
// opposite, PD cos(90/N) - roller.
double SprocketCaliperDiameter(const ChainData& chain);

}  // namespace rovindel
