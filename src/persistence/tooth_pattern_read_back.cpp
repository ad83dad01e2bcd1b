#include "persistence/tooth_pattern_read_back.h"

#include <optional>

#include "core/number_entry.h"
#include "core/tooth_pattern_choice.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "support/int16.h"

namespace rovindel {

void ReadToothPatternChoice(Program& program, int page, const std::string& create, const std::string& toDraw,
                            int16_t teeth) {
  std::optional<bool> kept = YesNoValue(create);
  // A design written before the choice was kept gives its count alone, as
  // the box then held it: one tooth where the pattern was cleared, a count
  // of teeth where it was drawn.
  if (!kept) {
    const std::optional<double> count = LocaleNumber(toDraw, NumberLocale{});
    if (count && *count == 1) kept = false;
    else if (count && *count > 1) kept = true;
  }
  const bool ticked = kept.value_or(true);
  // Every tooth, or the one a cleared choice draws, first: a kept count the
  // bevel member cannot draw leaves it drawing them all.
  PutToothPatternChoice(program.design, page, ticked, ticked ? std::to_string(teeth) : "1");
  // The count as the file keeps it, locked beside a cleared choice as it
  // was saved.
  if (kept && !toDraw.empty()) PutToothPatternChoice(program.design, page, ticked, toDraw);
}

}  // namespace rovindel
