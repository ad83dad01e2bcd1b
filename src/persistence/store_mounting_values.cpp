#include "persistence/store_mounting_values.h"

#include <optional>

#include "page_formulas/mounting_services.h"
#include "page_formulas/part_kind.h"
#include "program/program.h"

namespace rovindel {

void StoreMountingValues(Program& program, int16_t page) {
  DesignRecord& design = program.design;
  const std::optional<PartMounting> slot = PartMountingOf(program, page);
  if (!slot) return;
  const CurrentMounting& current = design.mounting;
  for (int side = 1; side <= 2; ++side) {
    slot->hubDiameter[side] = current.HubDiameter[side];
    slot->hubProjection[side] = current.HubProjection[side];
    slot->hubFillet[side] = current.HubFillet[side];
  }
  // A pair whose page keeps the second member's mounting stores the bore as
  // that member's, the first's own bore left apart.
  const PartKindRow* kind = PartKindOfPage(program, page);
  const bool secondKeeps = kind != nullptr && kind->pairSlots && kind->pairSlots->secondKeepsMounting;
  (secondKeeps ? (design.mountingSlots.*kind->pairSlots->second).bore : slot->bore) = current.BoreDiameter;
  slot->hub[1] = current.Hub[1];
  slot->hub[2] = current.Hub[2];
  slot->mountingStyle = current.MountingStyle;
  slot->setScrew = current.SetScrew;
  slot->taperBushing = current.TaperBushing;
}

}  // namespace rovindel
