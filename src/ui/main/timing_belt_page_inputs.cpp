#include "ui/main/timing_belt_page_inputs.h"

#include <string>
#include <vector>

#include "core/number_entry.h"
#include "core/timing_belt_catalogue.h"
#include "core/timing_belt_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/page_text.h"
#include "page_formulas/timing_belt_catalogue.h"
#include "platform/forms/message_boxes.h"
#include "records/main_window_page.h"
#include "support/int16.h"
#include "ui/main/field_commit.h"
#include "ui/main/gear_belt_widths.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"

namespace rovindel {

namespace {

constexpr int kSystemModalWarning = forms::msgbox::Exclamation | forms::msgbox::SystemModal;

void ShowLength(Program& program, int box, double value) {
  program.main.txtGearBelt(box).SetText(LengthText(value, program.design.units));
}

// The pitch diameter and the flange's diameters, which follow it.
void ShowPitchAndFlangeDiameters(Program& program) {
  const GearBeltPulley& belt = program.design.gearBelt;
  ShowLength(program, 2, belt.GearBeltPitchDiameter + belt.GearBeltFlangeOD);
  ShowLength(program, 3, belt.GearBeltPitchDiameter - belt.GearBeltFlangeID);
  ShowLength(program, 0, belt.GearBeltPitchDiameter);
  program.main.txtGearBelt(0).Refresh();
}

}  // namespace

void ShowGearBeltType(Program& program) {
  CheckGearBeltType(program);
  const GearBeltPulley& belt = program.design.gearBelt;
  if (IsDin7721Belt(belt.Belt)) return;
  ShowLength(program, 0, belt.GearBeltPitchDiameter);
  ShowLength(program, 2, belt.GearBeltPitchDiameter + belt.GearBeltFlangeOD);
}

void ShowGearBeltPulleyWidth(Program& program) {
  SetGearBeltPulleyWidth(program);
  const GearBeltPulley& belt = program.design.gearBelt;
  // The flange's diameters follow the belt's groove depth, which the width
  // step has just taken from the belt chosen.
  ShowPitchAndFlangeDiameters(program);
  ShowLength(program, 1, belt.GearBeltFlangeThickness);
  ShowLength(program, 4, belt.GearBeltToothWidth);
  ShowLength(program, 5, belt.GearBeltPulleyWidth);
}

void Update_GearBelt_Pitch_Diameter(Program& program) {
  MainWindowControls& w = program.main;
  w.txtGearBeltNumberOfTeeth.SetText(std::to_string(program.design.gearBelt.GearBeltNumberOfTeeth));
  if (!PutGearBeltPitchDiameter(program)) w.cmbGearBeltLetter.SetFocus();
  ShowPitchAndFlangeDiameters(program);
}

void ShowTimingBeltPage(Program& program) {
  MainWindowControls& w = program.main;
  const GearBeltPulley& belt = program.design.gearBelt;
  w.cmbGearBeltLetter.SetText(belt.Belt);
  ShowGearBeltChoice(program);
  w.txtGearBeltNumberOfTeeth.SetText(std::to_string(belt.GearBeltNumberOfTeeth));
  ShowPitchAndFlangeDiameters(program);
  ShowLength(program, 1, belt.GearBeltFlangeThickness);
  ShowLength(program, 4, belt.GearBeltToothWidth);
  ShowLength(program, 5, belt.GearBeltPulleyWidth);
  SetBoxFromCode(w.chkCreateGearBeltCircularPattern, belt.CreateToothPattern ? forms::kChecked : forms::kUnchecked);
  w.SSTab1.SetTab(kTimingBeltPage);
}

void cmbGearBeltLetter_Click(Program& program) {
  MainWindowControls& w = program.main;
  GearBeltPulley& belt = program.design.gearBelt;
  w.cmbGearBeltLetter.Locked = true;
  // A new belt brings its own default flange thickness.
  belt.blnFlangeThicknessEntered = false;
  cmbGearBeltLetter_lostfocus(program);
  // The belt's tooth data first: the widths and the flange's diameters the
  // page shows next are worked from its groove.
  CheckGearBeltType(program);
  ShowGearBeltPulleyWidth(program);
  w.cmbFlange.SetListIndex(kDrawFlange);
  belt.FlangeType = kDrawFlange;
  Update_Form(program);
}

void cmbGearBeltLetter_lostfocus(Program& program) {
  program.main.fraHTSWarning.Visible = false;
  program.design.gearBelt.FlangeType = kDrawFlange;
  ShowFlangeList(program, false);
  LoadGearBeltWidths(program);
  Update_GearBelt_Pitch_Diameter(program);
}

void cmbGearBeltWidth_Click(Program& program) {
  program.main.cmbGearBeltWidth.Locked = true;
  program.design.gearBelt.BeltWidth = program.main.cmbGearBeltWidth.Text();
  ShowGearBeltPulleyWidth(program);
  Update_Form(program);
}

void SetGearBeltFlange(Program& program, int16_t flange) {
  program.design.gearBelt.FlangeType = flange;
  ShowGearBeltPulleyWidth(program);
  Update_Form(program);
}

void txtGearBeltNumberOfTeeth_LostFocus(Program& program) {
  forms::Control& box = program.main.txtGearBeltNumberOfTeeth;
  GearBeltPulley& belt = program.design.gearBelt;
  const auto typed = LocaleNumber(box.Text(), NumberLocale{});
  const double count = typed ? ParseDecimal(box.Text()) : 0;
  if (!typed || count < kFewestBeltPulleyTeeth || count > kMostBeltPulleyTeeth) {
    box.SetText(std::to_string(belt.GearBeltNumberOfTeeth));
    return;
  }
  belt.GearBeltNumberOfTeeth = ToInt16(*typed);
  Update_GearBelt_Pitch_Diameter(program);
  Update_Form(program);
}

void txtGearBelt_LostFocus(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  forms::Control& box = w.txtGearBelt(Index);
  GearBeltPulley& belt = program.design.gearBelt;
  double v = 0;
  ExtractNumber(program, box, v, program.blnNumberOK);
  if (!program.blnNumberOK || v <= 0) {
    program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero, kSystemModalWarning);
    box.SetFocus();
    return;
  }
  switch (Index) {
    case 1:
      belt.GearBeltFlangeThickness = v;
      belt.blnFlangeThicknessEntered = true;
      belt.GearBeltShoulderWidth = ShoulderBesideTeeth(belt);
      break;
    case 2:
      if (v > belt.GearBeltPitchDiameter) {
        belt.GearBeltFlangeOD = v - belt.GearBeltPitchDiameter;
      } else {
        program.messageBoxes.MsgBox("Please enter a number greater than " + w.txtGearBelt(0).Text(),
                                    kSystemModalWarning);
        box.SetFocus();
      }
      break;
    case 3:
      // The inside diameter is kept, like the outside one, as its distance
      // from the pitch diameter, so that it follows a change of tooth count.
      if (v < belt.GearBeltPitchDiameter) {
        belt.GearBeltFlangeID = belt.GearBeltPitchDiameter - v;
      } else {
        program.messageBoxes.MsgBox("Please enter a number less than " + w.txtGearBelt(0).Text(),
                                    kSystemModalWarning);
        box.SetFocus();
      }
      break;
    case 4:
      belt.GearBeltToothWidth = v;
      belt.GearBeltShoulderWidth = ShoulderBesideTeeth(belt);
      break;
    case 5:
      belt.GearBeltPulleyWidth = v;
      belt.GearBeltShoulderWidth = ShoulderBesideTeeth(belt);
      break;
    default:
      break;
  }
  Update_Form(program);
}

void AttachTimingBeltPageHandlers(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbGearBeltLetter.Click = [&program] { cmbGearBeltLetter_Click(program); };
  // A belt chosen is committed by its Click; leaving the list without a new
  // one would otherwise put the belt's first width and draw flange back.
  w.cmbGearBeltLetter.LostFocus = [&program] {
    if (program.main.cmbGearBeltLetter.Text() != MainState(program).BeltOfWidthList)
      cmbGearBeltLetter_lostfocus(program);
  };
  w.cmbGearBeltWidth.Click = [&program] { cmbGearBeltWidth_Click(program); };
  BindCommit(w.txtGearBeltNumberOfTeeth, [&program] { txtGearBeltNumberOfTeeth_LostFocus(program); });
  w.sbGearBeltTeeth.Change = [&program] { txtGearBeltNumberOfTeeth_LostFocus(program); };
  for (int16_t index = 0; index <= 5; ++index)
    BindCommit(w.txtGearBelt(index), [&program, index] { txtGearBelt_LostFocus(program, index); });
  const auto commitPattern = [&program] {
    program.design.gearBelt.CreateToothPattern =
        program.main.chkCreateGearBeltCircularPattern.Value() == forms::kChecked;
  };
  w.chkCreateGearBeltCircularPattern.Click = commitPattern;
  commitPattern();
}

std::vector<forms::Control*> TimingBeltTabStops(Program& program) {
  MainWindowControls& w = program.main;
  return {&w.cmbGearBeltWidth, &w.txtGearBeltNumberOfTeeth, &w.chkCreateGearBeltCircularPattern,
          &w.cmbFlange, &w.txtGearBelt(1), &w.txtGearBelt(2), &w.txtGearBelt(4), &w.txtGearBelt(5)};
}

}  // namespace rovindel
