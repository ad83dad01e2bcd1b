#include "page_formulas/part_kind.h"

#include "program/program.h"
#include "records/main_window_page.h"

namespace rovindel {

const PartKindRow* DesignPartKind(const Program& program) {
  return FindPartKind(program.partKinds, program.design.active.kind);
}

std::optional<PartKind> KindShapedByFormulas(const Program& program) {
  // A spur design being read is worked out whichever page is in front.
  if (program.design.spur.blnReadingDesign) return program.design.active.kind;
  if (program.mainState.SpurSetShapedOffPage) return PartKind::kSpurHelical;
  if (program.mainState.PageShown == kMountingPage) return std::nullopt;
  return program.design.active.kind;
}

const PartKindRow* PartKindOfPage(const Program& program, int page) {
  if (const PartKindRow* own = DesignPartKind(program); own != nullptr && own->page == page) return own;
  return PartKindOnPage(program.partKinds, page, "");
}

}  // namespace rovindel
