// The identifier of a design: the one the program last read from a part or
// a design file, which the Update command compares with the linked part's,
// the mounting of the part last linked, and the generator that draws a
// fresh one for every property set written.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace rovindel {

// One item of a part's mounting: what it is and its value as the page
// shows it.
using MountingItem = std::pair<std::string, std::string>;

struct DesignIdentity {
  std::string InternalID;
  // The mounting of the part Link last read, and that part's identifier:
  // Update leaves a part's mounting as it is, so it compares the design's
  // with this one.
  std::vector<MountingItem> LinkedMounting;
  std::string LinkedMountingID;
  std::minstd_rand Rnd{std::random_device{}()};
};

}  // namespace rovindel
