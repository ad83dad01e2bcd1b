#include "persistence/tooth_pattern_read_back.h"

#include <optional>

#include "core/tooth_pattern_choice.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

void ReadToothPatternChoice(Program& program, int page, const std::string& create, const std::string& toDraw,
                            int16_t teeth) {
  const std::optional<bool> kept = YesNoValue(create);
  const bool ticked = kept.value_or(true);
  // Every tooth, or the one a cleared choice draws, first: a kept count the
  // bevel member cannot draw leaves it drawing them all.
  PutToothPatternChoice(program.design, page, ticked, ticked ? std::to_string(teeth) : "1");
  // The count as the file keeps it, locked beside a cleared choice as it
  // was saved; a count without the choice it was drawn under (an older worm
  // set's) is not the design's.
  if (kept && !toDraw.empty()) PutToothPatternChoice(program.design, page, ticked, toDraw);
}

}  // namespace rovindel
