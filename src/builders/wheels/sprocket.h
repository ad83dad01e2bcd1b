// The roller-chain sprocket's build: the chain and its geometry, the body,
// the tooth space and its pattern, then the keyseat for the bore and the
// warning when the first hub cannot hold it.
#pragma once

#include "builders/services/kind_builder.h"

namespace rovindel {

class Program;

// The chain and the geometry of the page, before the host is touched; false,
// after telling the designer, when the sprocket cannot be made.
bool CheckSprocketBuild(Program& program);

// Builds the sprocket into the session's new part; gives the half tooth
// width, the distance from the base plane to the first face, as the part's
// first-face offset, and names the bore box as the field to go to when the
// first hub cannot hold the bore's keyseat (the designer has been told).
void CreateSprocket(Program& program, PartBuild& part);

}  // namespace rovindel
