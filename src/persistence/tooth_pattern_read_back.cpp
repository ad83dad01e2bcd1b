#include "persistence/tooth_pattern_read_back.h"

#include <optional>

#include "persistence/property_set.h"
#include "program/program.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

void ReadToothPatternChoice(Program& program, int page, const std::string& create, const std::string& toDraw,
                            int16_t teeth) {
  MainWindowControls& w = program.main;
  const std::optional<bool> kept = YesNoValue(create);
  const bool ticked = kept.value_or(true);
  w.chkCreateCircularPattern(page).SetValue(ticked ? forms::kChecked : forms::kUnchecked);
  MaxGearTeeth(program, page, teeth);
  // The count as the file keeps it, shown locked beside a cleared box as it
  // was saved; a count without the choice it was drawn under (an older worm
  // set's) is not the design's.
  if (kept && !toDraw.empty()) w.txtTeethToDraw(page).SetText(toDraw);
  CommitToothPattern(program, page);
}

}  // namespace rovindel
