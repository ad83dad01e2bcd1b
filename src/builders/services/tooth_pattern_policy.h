// Whether to make a tooth pattern now: the page's wish, the options' policy
// and, where the policy says so, the designer's answer, since patterning can
// keep the host busy for a long time.
#pragma once

#include <cstdint>

#include "records/tooth_pattern_choice.h"

namespace rovindel {

class Program;

// intLocal: 1 when the page's pattern box is ticked; Teeth: the instances the
// pattern would make. Pauses the status panel, and shows "Creating Pattern"
// when the answer is yes; a no leaves it paused for the caller.
bool DoCreatePattern(Program& program, int16_t intLocal, int16_t Teeth);
// The same for a page's pattern choice of the design.
bool DoCreatePattern(Program& program, const ToothPatternChoice& choice);

}  // namespace rovindel
