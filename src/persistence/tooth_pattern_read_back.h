// A page's tooth-pattern choice and the teeth its pattern draws, read back
// as a design keeps them ("CreateToothPattern", "TeethToDraw").
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The tooth-pattern choice of `page` in the design, ticked as `create` says,
// with its count to draw `toDraw` of the part's `teeth`; the page is left as
// it is. A design that keeps no choice, as the program wrote them before it
// kept one, is built as it then was: a count of 1 with no pattern, a larger
// count with that pattern, no count with every tooth, whatever the page
// showed before.
void ReadToothPatternChoice(Program& program, int page, const std::string& create, const std::string& toDraw,
                            int16_t teeth);

}  // namespace rovindel
