// The identifier of a design: the one the program last read from a part or
// a design file, which the Update command compares with the linked part's,
// and the generator that draws a fresh one for every property set written.
#pragma once

#include <random>
#include <string>

namespace rovindel {

struct DesignIdentity {
  std::string InternalID;
  std::minstd_rand Rnd{std::random_device{}()};
};

}  // namespace rovindel
