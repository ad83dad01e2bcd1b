// The roller-chain sprocket's build: the chain and its geometry, the body,
// the tooth space and its pattern, then the keyseat for the bore and the
// warning when the first hub cannot hold it.
#pragma once

namespace rovindel {

class Program;

// The chain and the geometry of the page, before the host is touched; false,
// after telling the designer, when the sprocket cannot be made.
bool CheckSprocketBuild(Program& program);

// Builds the sprocket into the session's new part; gives the half tooth
// width, the distance from the base plane to the first face.
void CreateSprocket(Program& program, double& halfWidth);

}  // namespace rovindel
