#include "ui/main/design_page.h"

#include "program/program.h"
#include "ui/main/bevel_page_show.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/sprocket_page_inputs.h"
#include "ui/main/timing_belt_page_inputs.h"
#include "ui/main/v_belt_page_inputs.h"
#include "ui/main/worm_page.h"

namespace rovindel {

void ShowDesignPage(Program& program) {
  ShowMountingPage(program);
  switch (program.design.active.kind) {
    case PartKind::kSprocket: ShowSprocketPage(program); break;
    case PartKind::kTimingPulley: ShowTimingBeltPage(program); break;
    case PartKind::kVBeltPulley:
    case PartKind::kPolyVPulley: ShowVBeltPage(program); break;
    case PartKind::kBevel: ShowBevelPage(program); break;
    case PartKind::kSpline: ShowSplinePage(program); break;
    case PartKind::kWorm: ShowWormPage(program); break;
    default: break;
  }
}

}  // namespace rovindel
