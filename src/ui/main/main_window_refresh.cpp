/*
 * Looks up the selected tab's row and calls its refresh; a tab without either gets only the
 * picture.
 */
#include "ui/main/main_window_refresh.h"

#include "program/program.h"
#include "ui/main/page_rows.h"
#include "ui/main/part_pictures.h"

namespace rovindel {

void Update_Form(Program& program) {
  ShowPicture(program);
  const MainPageRow* row = FindMainPageRow(program.main.SSTab1.Tab());
  if (row != nullptr && row->refresh != nullptr) row->refresh(program);
}

}  // namespace rovindel
