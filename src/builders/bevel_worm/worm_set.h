// The worm set of the worm page: the worm, the worm gear or both, each an
// exact solid drawn from the geometry core/worm_set gives. The worm's thread
// space is swept once along a helix, the gear's tooth space, as the thread
// generates it, lofted once through its sections across the face; each is
// repeated by the tooth pattern in one cut.
#pragma once

#include <cstdint>
#include <functional>

namespace rovindel {

class Program;

// Which members the page's create option asks for.
struct WormMembers {
  bool worm = false;
  bool gear = false;
};
WormMembers ChosenWormMembers(const Program& program);

// What the driver asks of Create between and after its parts.
struct WormSetCalls {
  // The worm finished (its property set written, recorded as built) and a
  // new part opened and prepared for the gear; false, the designer told why,
  // ends the command.
  std::function<bool(Program&)> nextPart;
  std::function<void(Program&, double& firstFaceOffset)> CreateHub1;
  std::function<void(Program&, double& secondFaceOffset)> CreateHub2;
  // Position along the axis in metres, hub side 1 or 2, angle in degrees.
  std::function<void(Program&, double position, int16_t side, double angle)> CutSetScrew;
};

// Before the host is touched: refuses, with a message naming the value, a
// design whose thread or tooth space cannot be drawn, and asks the arcs
// question when the options override splines with arcs. `gearTeeth` says
// whether the gear is to be built: Cancel drops the gear, and a gear-only
// build then ends here (false), so no toothless gear is ever made.
bool CheckWormBuild(Program& program, bool& buildGear);

// Builds the members chosen (the gear only when `buildGear`) and gives back
// the hub offset, half the gear's face width, when the gear is built. False
// when nothing more is to be done, the designer having been told why.
bool DrawWormGearSet(Program& program, double& hubOffset, const WormSetCalls& calls, bool buildGear);

// The parts of the build, called in this order by the driver.
void CreateWormBase(Program& program);
void CreateWormHelix(Program& program);
void CutWormThread(Program& program);
void CreateWormGearBase(Program& program, double& hubOffset);
void CutWormGearTooth(Program& program);

}  // namespace rovindel
