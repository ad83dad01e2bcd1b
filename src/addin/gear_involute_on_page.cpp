#include "addin/gear_involute_on_page.h"

#include "addin/field_focus.h"
#include "builders/spur/gear_blank.h"
#include "page_formulas/spur_formulas.h"
#include "program/program.h"

namespace rovindel {

bool PrepareGearInvoluteOnPage(Program& program) {
  const GearInvolute involute = PrepareGearInvolute(program);
  if (involute.focus) {
    FocusNamedField(program, involute.focus);
    return false;
  }
  ShowBaseCircle(program);
  return involute.computed;
}

}  // namespace rovindel
