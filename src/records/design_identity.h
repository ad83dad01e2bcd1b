// The identifier of a design: the one the program last read from a part or
// a design file, which the Update command compares with the linked part's,
// the mounting of the part last linked, and the generator that draws a
// fresh one for every property set written.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace rovindel {

// One item of a part's mounting: what it is and its value, the lengths it
// is made of in inches, whatever unit the session shows, and any other
// value as text. Two items are the same where their texts are and each
// length is the other to the last digits a change of unit leaves.
struct MountingItem {
  std::string what;
  std::string text;
  std::vector<double> inches;

  bool operator==(const MountingItem& other) const {
    if (what != other.what || text != other.text || inches.size() != other.inches.size()) return false;
    for (size_t k = 0; k < inches.size(); ++k)
      if (std::abs(inches[k] - other.inches[k]) > kSameLength * std::max(1.0, std::abs(inches[k]))) return false;
    return true;
  }

 private:
  // Far below a length any table or tool tells apart, far above what a
  // length converted to another unit and back is off by.
  static constexpr double kSameLength = 1e-12;
};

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
