#include "ui/main/main_window_refresh.h"

#include "program/program.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

void Update_Form(Program& program) {
  ShowPicture(program);
  switch (program.main.SSTab1.Tab()) {
    case 0: RefreshSpurPage(program); break;
    case 1: RefreshBevelPage(program); break;
    case 2: RefreshSprocketPage(program); break;
    case 3: RefreshTimingBeltPage(program); break;
    case 4: RefreshVBeltPage(program); break;
    case 5: RefreshWormPage(program); break;
    case 6: RefreshSplinePage(program); break;
    case 7: RefreshMountingPage(program); break;
    default: break;
  }
}

}  // namespace rovindel
