#include "ui/main/main_window_refresh.h"

#include "program/program.h"
#include "records/main_window_page.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

void Update_Form(Program& program) {
  ShowPicture(program);
  switch (program.main.SSTab1.Tab()) {
    case kSpurPage: RefreshSpurPage(program); break;
    case kBevelPage: RefreshBevelPage(program); break;
    case kSprocketPage: RefreshSprocketPage(program); break;
    case kTimingBeltPage: RefreshTimingBeltPage(program); break;
    case kVBeltPage: RefreshVBeltPage(program); break;
    case kWormPage: RefreshWormPage(program); break;
    case kSplinePage: RefreshSplinePage(program); break;
    case kMountingPage: RefreshMountingPage(program); break;
    default: break;
  }
}

}  // namespace rovindel
