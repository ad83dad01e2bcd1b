/*
 * Chooses the bevel blank style from the current design and fills the pulley and timing-belt
 * lists, then notes in the window state which belt the width list was filled for.
 */
#include "ui/main/neighbour_services.h"

#include <string>
#include <string_view>

#include "program/program.h"
#include "records/main_window_page.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "core/pulley_types.h"

namespace rovindel {

void SetBevelBaseStyle(Program& program) {
  if (program.main.SSTab1.Tab() != kBevelPage) return;
  BevelDesign& bevel = program.design.bevel;
  // The test is strict: an active gear at exactly 45 degrees gets 0 and one at 60 gets 1, while an
  // inactive gear gets 0 whatever angle is stored.
  bevel.BevelBaseStyle = program.design.active.blnBevelGearActive && bevel.BevelPitchAngle[2] > 45 ? 1 : 0;
}

void LoadPulleyLists(Program& program) {
  MainWindowControls& w = program.main;
  // Each list is emptied before it is filled, so a second call does not double its entries.
  w.cmbVBeltPulleys.Clear();
  w.cmbVBeltPulleys.SetText("A Pulley");
  for (std::string_view type : kPulleyTypes) w.cmbVBeltPulleys.AddItem(std::string(type));
  w.cmbGearBeltLetter.Clear();
  w.cmbGearBeltLetter.SetText("0.200in Pitch 'XL'");
  for (const char* belt :
       {"0.080in Pitch 'MXL'", "0.0816in Pitch 'XXL'", "0.200in Pitch 'XL'", "0.375in Pitch 'L'",
        "0.500in Pitch 'H'", "0.875in Pitch 'XH'", "HTS 5mm", "HTS 8mm", "HTS 14mm", "HTS 20mm", "HTD 3mm",
        "HTD 5mm", "HTD 8mm", "HTD 14mm", "T 2,5 Form SE DIN 7721", "T 5 Form SE DIN 7721",
        "T 10 Form SE DIN 7721", "T 20 Form SE DIN 7721", "T 2,5 Form N DIN 7721", "T 5 Form N DIN 7721",
        "T 10 Form N DIN 7721", "T 20 Form N DIN 7721"})
    w.cmbGearBeltLetter.AddItem(belt);
  w.cmbGearBeltWidth.Clear();
  w.cmbGearBeltWidth.SetText("0.250in Belt Width");
  w.cmbGearBeltWidth.AddItem("0.250in Belt Width");
  w.cmbGearBeltWidth.AddItem("0.375in Belt Width");
  // Read back from the letter list, so this must stay after its SetText; the two widths above go
  // with that default text and have to change together with it.
  MainState(program).BeltOfWidthList = w.cmbGearBeltLetter.Text();
}

}  // namespace rovindel
