// The "Create tooth pattern" box of a page and the teeth its pattern draws,
// read back as a design keeps them ("CreateToothPattern", "TeethToDraw").
#pragma once

#include <cstdint>
#include <string>

namespace rovindel {

class Program;

// The box of `page` ticked as `create` says and its count to draw `toDraw`
// of the part's `teeth`. A design that keeps no choice is built with every
// tooth, as `rovindel build` builds it, whatever the page showed before or
// the count to draw it keeps.
void ReadToothPatternChoice(Program& program, int page, const std::string& create, const std::string& toDraw,
                            int16_t teeth);

}  // namespace rovindel
