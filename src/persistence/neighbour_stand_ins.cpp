#include "persistence/neighbour_stand_ins.h"

#include <string>

#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_selection.h"
#include "gear_controls/spur_formulas.h"
#include "gear_controls/tooth_proportion_selection.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

void SetMemberActive(Program& program, bool gear, bool Recal) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  program.design.active.blnGearActive = gear;
  program.design.active.blnPinionActive = !gear;
  w.cmdGearActive.SetCaption(gear ? "Gear Active" : "Pinion Active");
  w.fraTab1(5).SetCaption(gear ? "Gear Data" : "Pinion Data");
  const int m = gear ? 2 : 1;
  MaxGearTeeth(program, s.NumberOfTeeth[m]);
  CalcPitchDiameters(program);
  CalcSpurGearSet(program);
  if (Recal)
    SetToothProportions(program, s.NumberOfTeeth[m], s.PitchDiameter[m], s.intToothProportions,
                        ParseDecimal(w.txtNormalPitch.Text()), s.Addendum[m], s.Dedendum[m], s.FilletRadius[m], gear);
}

}  // namespace

PendingOptionControls& PendingOptions(Program& program) { return program.pendingOptions; }

void cmdCalcPinDiameter_Click(Program&) {}

void SetGearActive(Program& program, bool Recal) { SetMemberActive(program, true, Recal); }
void SetPinionActive(Program& program, bool Recal) { SetMemberActive(program, false, Recal); }

}  // namespace rovindel
