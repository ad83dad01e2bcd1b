// The bevel page in inches with a straight set of the given teeth, the
// member chosen and the shaft angle committed, the pattern box ticked and
// Create attached with the program's own builders.
#pragma once

#include <string>
#include <utility>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "page_formulas/bevel_gear_set.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "records/main_window_page.h"
#include "support/test_program.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/neighbour_services.h"

namespace rovindel::testing {

inline constexpr double kInch = 0.0254;  // metres: the CAD layer's unit

class BevelBench {
 public:
  BevelBench(int pinion, int gear, bool gearActive, double shaftAngle = 90) {
    SaveSetting(*t, "RV Units", " 3", "");
    FreshStoreOptions(*t);
    LoadMainWindow(*t);
    MainWindowControls& w = t->main;
    w.SSTab1.SetTab(kBevelPage);
    w.txtBevelPinionNumberofTeeth.SetText(std::to_string(pinion));
    txtBevelPinionNumberofTeeth_LostFocus(*t);
    w.txtBevelNumberofTeeth.SetText(std::to_string(gear));
    txtBevelNumberofTeeth_LostFocus(*t);
    if (t->design.active.blnBevelGearActive != gearActive) cmdBevelGearActive_Click(*t);
    // The shaft angle as the bevel information dialog commits it.
    t->design.bevel.BevelPitchAngle[0] = shaftAngle;
    CalcBevelPitchAngles(*t);
    Update_Form(*t);
    SetBevelBaseStyle(*t);
    w.chkCreateCircularPattern(1).SetValue(forms::kChecked);
    // The benches measure the builders on members the page would not take
    // (a spiral pinion of ten or twelve teeth at a standard pitch, quick to
    // cut), so Create's check of the design in force is left out.
    CreateBuilders builders = AvailableCreateBuilders();
    builders.CheckDesign = nullptr;
    AttachCreateCommand(*t, std::move(builders));
  }

  void Click() {
    t->main.cmdDraw.UserClicks();
    part = t.cad().ActiveDoc();
  }

  const BevelDesign& bevel() { return t->design.bevel; }

  TestProgram t;
  cad::Document* part = nullptr;
};

}  // namespace rovindel::testing
