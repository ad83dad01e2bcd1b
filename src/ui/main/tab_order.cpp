#include "ui/main/tab_order.h"

#include "program/program.h"
#include "ui/main/page_rows.h"

namespace rovindel {

std::vector<forms::Control*> ChosenOptions(forms::ControlArray& group) {
  std::vector<forms::Control*> chosen;
  group.ForEach([&](forms::Control& option) {
    if (option.Value() != 0) chosen.push_back(&option);
  });
  return chosen;
}

void SetTabStops(Program& program, int16_t WhichTab, bool OnOff) {
  MainWindowControls& w = program.main;
  if (!OnOff) {
    for (forms::Control* control : w.Controls())
      if (control->Kind() != forms::ControlKind::MenuItem && control->HasTabStop()) control->TabStop = false;
    return;
  }
  const MainPageRow* row = FindMainPageRow(WhichTab);
  if (row == nullptr || row->tabStops == nullptr) return;
  for (forms::Control* control : row->tabStops(program)) control->TabStop = true;
}

}  // namespace rovindel
