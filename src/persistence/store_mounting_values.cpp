#include "persistence/store_mounting_values.h"

#include <optional>

#include "page_formulas/mounting_services.h"
#include "program/program.h"
#include "records/main_window_page.h"

namespace rovindel {

namespace {

// The spline's stored mounting, which the mounting page never loads back
// and which has no hub fillets.
std::optional<PartMounting> SplineMounting(MountingSlots& s, std::array<double, 3>& noFillet) {
  return PartMounting{s.Spline.hub,         s.Spline.mountingStyle, s.Spline.setScrew, s.Spline.taperBushing,
                      s.Spline.hubDiameter, s.Spline.hubProjection, noFillet,         s.Spline.bore};
}

}  // namespace

void StoreMountingValues(Program& program, int16_t page) {
  DesignRecord& design = program.design;
  std::array<double, 3> noFillet{};
  const std::optional<PartMounting> slot =
      page == kSplinePage ? SplineMounting(design.mountingSlots, noFillet) : PartMountingOf(program, page);
  if (!slot) return;
  const CurrentMounting& current = design.mounting;
  MainWindowControls& w = program.main;
  for (int side = 1; side <= 2; ++side) {
    slot->hubDiameter[side] = current.HubDiameter[side];
    slot->hubProjection[side] = current.HubProjection[side];
    slot->hubFillet[side] = current.HubFillet[side];
  }
  // The worm's own bore is kept apart from the worm gear's slot.
  (page == kWormPage ? design.mountingSlots.WormGear.bore : slot->bore) = current.BoreDiameter;
  slot->hub[1] = static_cast<int16_t>(w.chkHub(1).Value());
  slot->hub[2] = static_cast<int16_t>(w.chkHub(2).Value());
  slot->mountingStyle = current.MountingStyle;
  w.cmbKeySeat.SetListIndex(slot->mountingStyle);
  slot->setScrew = static_cast<int16_t>(w.chkSetScrew.Value());
  slot->taperBushing = w.cmbTaperBushing.Text();
}

}  // namespace rovindel
