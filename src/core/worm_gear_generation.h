// The worm gear's tooth space as the worm's thread cuts it. In a plane
// square to the gear's axis the thread's section is a rack: the worm turning
// carries it along the worm's axis at the speed of the gear's pitch circle
// while the gear turns, and the space is all that section sweeps through
// between the worm's end faces.
// The thread is taken a dedendum deep for the gear's root, its flanks each
// set back by a quarter of the set's thickness allowance for the backlash.
// So generated, every tooth clears the thread across the whole face as the
// set turns; a space swept round the worm's axis alone fits only the tooth
// on the line of centres, and its neighbours meet the thread off the
// mid-plane.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/worm_set.h"
#include "records/worm_design.h"

namespace rovindel {

// One section of the space, in the gear's frame: the plane `along` from the
// gear's mid-plane along its axis; x along the worm's axis, y from the gear's
// axis towards the worm's, which lies at the centre distance. Each flank
// runs from the root out past the gear's outside; a line across their first
// points closes the root, one across their last the top, clear of the gear.
struct WormGearSpaceSection {
  double along = 0;
  std::vector<WormPoint> flanks[2];
};

// The space's sections across the face and a little beyond either side,
// evenly spaced, the middle one on the mid-plane. Nothing when the design
// gives no thread (see WormThreadFault) or the thread cannot reach the gear
// across the whole face.
std::optional<std::vector<WormGearSpaceSection>> WormGearSpaceSections(const WormDesign& w, double unitsPerInch);

// Why the gear's space cannot be generated, or nothing: the words name the
// face width where the worm's thread does not reach across it.
std::optional<std::string> WormGearSpaceFault(const WormDesign& w, double unitsPerInch);

}  // namespace rovindel
