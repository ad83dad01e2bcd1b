// What a page asks of Create's tooth pattern: whether the tooth cut is
// patterned, and how many teeth are drawn.
#pragma once

#include <string>

namespace rovindel {

struct ToothPatternChoice {
  bool Create = false;  // "Create tooth pattern" ticked
  // The count as the page shows it: the pattern's and the tooth cut's names
  // carry this text as it stands ("12.0" stays "12.0").
  std::string TeethToDraw;
  double Count = 0;  // the number that text reads as
};

}  // namespace rovindel
