// Further tooth property sets: each tooth profile added to an existing part
// records its design under a set prefix of its own ("a.", "b.", ...), and the
// part lists the prefixes in use in "TeethInfoAvailable".
#pragma once

#include <string>

namespace rovindel {

class Program;

// The prefix that follows the alphabetically last letter "a" to "z" found in
// the list ("a." for none); gaps are not reused. A list that holds "z"
// leaves no letter: error 9.
std::string NextSetPrefix(const std::string& teethInfoAvailable);

// Writes the design as a further set into the session's part and lists its
// prefix, which `prefix` holds on return. On a host older than day 319 of
// 1998 only a message is shown. The set is written before its prefix is
// listed, so a failed write leaves no listed prefix without its set.
void AddGearCustomInfo(Program& program, std::string& prefix);

}  // namespace rovindel
