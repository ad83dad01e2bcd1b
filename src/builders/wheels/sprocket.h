// The roller-chain sprocket's build: the chain and its geometry, the body,
// the tooth space and its pattern.
#pragma once

#include "builders/services/kind_builder.h"

namespace rovindel {

class Program;

// The chain and the geometry of the page, before the host is touched; false,
// after telling the designer, when the sprocket cannot be made.
bool CheckSprocketBuild(Program& program);

// Builds the sprocket into the session's new part; gives the half tooth
// width, the distance from the base plane to the first face, as the part's
// first-face offset.
void CreateSprocket(Program& program, PartBuild& part);

}  // namespace rovindel
