// The hub or counterbore on each face of a part just built: a revolved boss
// standing out of the face, or a revolved cut into it, with its bore line,
// chamfers and fillets, relations and named dimensions.
#pragma once

#include "builders/mounting/profile_sketch.h"

namespace rovindel {

class Program;

// First face, FaceDistance from the sketch plane along the part axis. A hub
// larger than the part allows gets a relief groove next to the face; with a
// taper bushing the hub is at least as large as the bushing needs, and a
// bushing the catalogue does not know stops the hub with its message.
void CreateHub1(Program& program, double& FaceDistance);
// Second face, FaceDistance from the sketch plane the other way; no relief.
void CreateHub2(Program& program, double& FaceDistance);

}  // namespace rovindel
