#include "ui/main/teeth_to_draw.h"

#include "core/number_entry.h"
#include "support/int16.h"
#include "support/number_format.h"

namespace rovindel {

void MaxGearTeeth(Program& program, double dblMaxTeeth) {
  MainWindowControls& w = program.main;
  const int page = w.SSTab1.Tab();
  if (page == 4 || page == 7) return;
  forms::Control& pattern = w.chkCreateCircularPattern(page);
  forms::Control& box = w.txtTeethToDraw(page);
  if (pattern.Value() == forms::kChecked) {
    SetControlEditable(box, -1, true);
    box.SetText(PlainNumberText(static_cast<double>(ToInt16(dblMaxTeeth))));
  } else {
    SetControlEditable(box, 0, false);
    box.SetText("1");
  }
}

}  // namespace rovindel
