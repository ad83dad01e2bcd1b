// The back-cone tooth profile of the active bevel member and the straight
// tooth space cut from it: two planes put a sketch square to the pitch cone
// at the heel's pitch point, the tooth space of the equivalent spur gear is
// drawn there, and a loft cut runs from it to the cone apex so the space
// shrinks evenly to nothing at the apex.
#pragma once

#include <string>

#include "core/bevel_back_cone.h"

namespace rovindel {

class Program;

// The diametral pitch of the active member's equivalent spur gear, which its
// teeth are cut to: for a standard pitch the one the pitch list shows, as
// the design check takes it from the list's text.
float BevelToothPitch(const Program& program);

// The development of the active member: fills the blank record's back-cone
// diameters and both members' base diameters, and gives the flank points.
// A flank that cannot be computed is told to the designer and comes back
// not ok.
BevelToothProfile CalcBevelToothProfile(Program& program);

// Mode "New" makes the planes, the tooth-space sketch, the "Apex" sketch and
// the loft cut; any other mode ("Revise") sets the planes' dimensions and
// draws the profile into the tooth sketch that is open and empty.
void CutStraightBevelTooth(Program& program, const std::string& mode, const BevelToothProfile& profile);

}  // namespace rovindel
