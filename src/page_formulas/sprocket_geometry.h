// The chain catalogue and the sprocket geometry of the design: the chain it
// names into ChainData, and the geometry from its tooth count.
#pragma once

#include <string>

#include "core/sprocket_geometry.h"
#include "records/chain_data.h"
#include "records/unit_system.h"

namespace rovindel {

class Program;

// The chain the design names (ChainName) into the record; a chain the
// catalogue lacks shows "Chain type not found." and keeps the previous
// chain's values.
void LoadChainData(Program& program);

// The geometry of the design's tooth count on the loaded chain; gives what,
// if anything, keeps the sprocket from being made.
SprocketFault CalcSprocketGeometry(Program& program);

// The chain loaded and its geometry computed, as the page and Open put a
// chain in force; a DIN chain made in one strand only keeps one strand.
SprocketFault PutChainInForce(Program& program);

// The pitch diameter as the page shows it and the design's set keeps it:
// "Undefined" for a sprocket without teeth.
std::string SprocketPitchDiameterText(const ChainData& chain, const UnitSystem& units);

}  // namespace rovindel
