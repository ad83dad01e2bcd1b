// A page's tooth-pattern choice and the teeth its pattern draws, read back
// as a design keeps them ("CreateToothPattern", "TeethToDraw").
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The tooth-pattern choice of `page` in the design, ticked as `create` says,
// with its count to draw `toDraw` of the part's `teeth`; the page is left as
// it is. A design that keeps no choice is built with every tooth, whatever
// the page showed before or the count to draw it keeps.
void ReadToothPatternChoice(Program& program, int page, const std::string& create, const std::string& toDraw,
                            int16_t teeth);

}  // namespace rovindel
