#include "ui/main/design_page.h"

#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/page_rows.h"

namespace rovindel {

void ShowDesignPage(Program& program) {
  ShowMountingPage(program);
  const PartKindRow* kind = DesignPartKind(program);
  if (kind == nullptr) return;
  const MainPageRow* page = FindMainPageRow(kind->page);
  if (page != nullptr && page->show != nullptr) page->show(program);
}

}  // namespace rovindel
