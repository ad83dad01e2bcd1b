// The chain catalogue and the sprocket geometry over the sprocket page: the
// chosen chain into ChainData, its chain-dependent boxes, and the geometry
// from the page's tooth count and boxes.
#pragma once

#include "core/sprocket_geometry.h"

namespace rovindel {

class Program;

// The chain of cmbChainNumber into the record; a chain the catalogue lacks
// shows "Chain type not found." and keeps the previous chain. Enables the
// pointed-tooth box for the ANSI form and the single-duty box for a
// double-pitch chain with standard rollers.
void LoadChainData(Program& program);

// The form the page asks for: the chain's family, chain 41, the pointed-tooth
// and single-duty boxes.
SprocketForm SprocketFormOfPage(const Program& program);

// The geometry of the page's tooth count on the loaded chain; gives what,
// if anything, keeps the sprocket from being made.
SprocketFault CalcSprocketGeometry(Program& program);

}  // namespace rovindel
