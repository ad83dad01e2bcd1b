#include "ui/main/design_page.h"

#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "ui/main/bevel_page_show.h"
#include "ui/main/mounting_page_inputs.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/sprocket_page_inputs.h"
#include "ui/main/spur_page_show.h"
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
    case PartKind::kSpurHelical: ShowSpurPage(program); break;
    default:
      // A kind with no page of its own to fill comes to its page with what
      // its reading left there.
      if (const PartKindRow* kind = DesignPartKind(program); kind != nullptr && kind->page != kNoPage)
        program.main.SSTab1.SetTab(kind->page);
      break;
  }
}

}  // namespace rovindel
