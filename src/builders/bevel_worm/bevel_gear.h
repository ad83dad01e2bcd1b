// The bevel gear of the active member: blank, tooth space and its pattern.
#pragma once

namespace rovindel {

class Program;

// Whether the active member can be built at all: a straight design whose
// pitch and face angles leave a back cone and an inner tip. Tells the
// designer why not.
bool BevelDesignBuildable(Program& program);

// Builds the part in the session's document and gives back the blank's
// mounting distance, where Create puts the mounting features. False when
// nothing was built, the designer having been told why: Create then ends.
bool CreateBevelGear(Program& program, double& MountingDistance);

}  // namespace rovindel
