// The roller-chain sprocket's geometry: the pitch diameter the page shows and
// the part is built on, the ANSI B29.1 tooth form (seating, working and
// topping curves) and the DIN 8187-1 tooth form, the outside diameter and the
// largest hub under the chain. Pure functions of ChainData.
#pragma once

#include "records/chain_data.h"

namespace rovindel {

// Chain 41's roller seat lies this much further out than its form's (inches).
inline constexpr double kChain41SeatShift = 0.003;
// The ANSI body rounds the shroud's corners by this part of the chain pitch.
inline constexpr double kAnsiShroudFillet = 0.04;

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

// The form the design asks for: the chain's family, chain 41, pointed teeth
// and single duty.
SprocketForm SprocketFormOf(const ChainData& chain);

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

// What bounds a bore through the computed sprocket: the bottom of the tooth
// spaces, the foot of the tooth chamfers, and between strands the shroud.
enum class SprocketBound { kRoot, kChamferFoot, kShroud };
struct SprocketBoreLimit {
  double diameter = 0;
  SprocketBound bound = SprocketBound::kRoot;
};
// The smallest of them for `strands` strands (`upi` display units per inch,
// for chain 41's seat).
SprocketBoreLimit SprocketBoreLimitOf(const ChainData& chain, const SprocketForm& form, int strands, double upi);
// The bound as a field's name ("Root Diameter") and in words ("root
// diameter").
struct SprocketBoundNames {
  const char* field;
  const char* words;
};
SprocketBoundNames NamesOf(SprocketBound bound);

// The strands the body is built with: a heavy series the chain does not
// come in (no heavy transverse pitch) leaves one.
int SprocketStrandsBuilt(const ChainData& chain, int strands, int series);

// A chain value the body cannot be drawn with: a tooth no wider than its two
// side chamfers, strands so close that no shroud is left between them.
// `toothWidth` is one strand's, `strands` those built, `transversePitch` of
// the series chosen. (A roller too large for its pitch has no tooth form.)
enum class SprocketValueFault { kNone, kToothNotWiderThanChamfers, kStrandsTouch };
SprocketValueFault SprocketValueFaultOf(const ChainData& chain, const SprocketForm& form, double toothWidth,
                                        int strands, double transversePitch);
// The transverse pitch strands must exceed: a tooth's width and the two
// fillets of the shroud between strands.
double SprocketLeastTransversePitch(const ChainData& chain, const SprocketForm& form, double toothWidth);

// The caliper diameter of the computed sprocket: the bottom diameter for an
// even count; across an odd count, from one roller seat to the seat nearest
// opposite, PD cos(90/N) - roller.
double SprocketCaliperDiameter(const ChainData& chain);

}  // namespace rovindel
