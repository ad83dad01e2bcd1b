#include "page_formulas/part_kind.h"

#include "program/program.h"

namespace rovindel {

const PartKindRow* PartKindOfPage(const Program& program, int page) {
  return PartKindOnPage(program.partKinds, page, program.main.cmbVBeltPulleys.Text());
}

const PartKindRow* ShownPartKind(const Program& program) { return PartKindOfPage(program, program.main.SSTab1.Tab()); }

}  // namespace rovindel
