// The key style, set screw and taper bushing of each member of a pair,
// kept under the member's slot name ("SpurGearMountingStyle",
// "BevelPinionTaperBushing"). The mounting tail gives them for the member
// built alone; the mate keeps its own here, so the file reopened and
// switched to the other member builds it as the window did.
#pragma once

#include <cstdint>
#include <string>

#include "records/mounting_slot.h"

namespace rovindel {

class Program;

// Writes the mate's choices under its slot name ("SpurGear"): the pinion's
// style and set screw, which files have always carried whichever member is
// shown, stand there as before; the active member's are the mounting
// tail's. The bushing is written with the bushing's style alone.
void WriteMateMountingChoices(Program& program, const std::string& pinionSlotName, const MountingSlot& pinion,
                              const std::string& gearSlotName, const MountingSlot& gear, bool gearActive,
                              const std::string& mode);

// A name the set lacks (a file written before they were kept) leaves the
// slot's value; a set screw is held by a keyway's hub alone.
void ReadMemberMountingChoices(Program& program, int16_t mode, const std::string& slotName, MountingSlot& slot);

}  // namespace rovindel
