// The bore for a split taper bushing: the tapered bore opening in the first
// face (the hub's face when the first side has a hub), a keyway in that face
// for the lettered bushings that have one, the tapped holes for the
// bushing's screws and, for the numbered series, the removal holes.
#pragma once

namespace rovindel {

class Program;

// FaceDistance: from the base plane to the part's first face, as the part's
// builder reported it. A bushing the catalogue does not know builds
// nothing after its message.
void DrawBushingBore(Program& program, double& FaceDistance);

}  // namespace rovindel
