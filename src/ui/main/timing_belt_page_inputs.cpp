#include "ui/main/timing_belt_page_inputs.h"

#include <cctype>
#include <string>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/timing_belt_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "platform/forms/message_boxes.h"
#include "support/int16.h"
#include "ui/main/field_commit.h"
#include "ui/main/gear_belt_widths.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"
#include "page_formulas/timing_belt_catalogue.h"

namespace rovindel {

namespace {

constexpr int kSystemModalWarning = forms::msgbox::Exclamation | forms::msgbox::SystemModal;

// Inch belts name their pitch first: "0.200in Pitch 'XL'".
bool NamesInchPitch(const std::string& belt) {
  if (LocaleNumber(belt.substr(0, 4), NumberLocale{})) return true;
  return belt.size() > 4 && std::isdigit(static_cast<unsigned char>(belt[4])) != 0;
}

double InchBeltPitchDiameter(int16_t teeth, const std::string& belt, double unitsPerInch) {
  return teeth * ParseDecimal(belt) / kPi * unitsPerInch;
}

}  // namespace

void Update_GearBelt_Pitch_Diameter(Program& program) {
  MainWindowControls& w = program.main;
  GearBeltPulley& belt = program.design.gearBelt;
  const UnitSystem& units = program.design.units;
  const std::string text = w.cmbGearBeltLetter.Text();
  w.txtGearBeltNumberOfTeeth.SetText(std::to_string(belt.GearBeltNumberOfTeeth));
  if (LocaleNumber(text.substr(0, 4), NumberLocale{})) {
    belt.GearBeltPitchDiameter = InchBeltPitchDiameter(belt.GearBeltNumberOfTeeth, text, units.UnitsPerInch);
  } else if (text.starts_with("HTS") || text.starts_with("HTD")) {
    // The belt's pitch over pi is held in single precision, and the product
    // with the count is taken in it as well.
    const float perInch = static_cast<float>(belt.GearBeltNumberOfTeeth) * belt.BeltPitchOverPi;
    belt.GearBeltPitchDiameter = static_cast<double>(perInch) * units.UnitsPerInch;
  } else if (text.ends_with("DIN 7721")) {
    LoadDin7721Data(program, text, belt.GearBeltNumberOfTeeth);
  } else if (NamesInchPitch(text)) {
    belt.GearBeltPitchDiameter = InchBeltPitchDiameter(belt.GearBeltNumberOfTeeth, text, units.UnitsPerInch);
  } else {
    program.messageBoxes.MsgBox("Invalid entry, Gear belt pitch length.");
    w.cmbGearBeltLetter.SetFocus();
  }
  w.txtGearBelt(2).SetText(LengthText(belt.GearBeltPitchDiameter + belt.GearBeltFlangeOD, units));
  w.txtGearBelt(3).SetText(LengthText(belt.GearBeltPitchDiameter - belt.GearBeltFlangeID, units));
  w.txtGearBelt(0).SetText(LengthText(belt.GearBeltPitchDiameter, units));
  w.txtGearBelt(0).Refresh();
}

void cmbGearBeltLetter_Click(Program& program) {
  MainWindowControls& w = program.main;
  GearBeltPulley& belt = program.design.gearBelt;
  w.cmbGearBeltLetter.Locked = true;
  // A new belt brings its own default flange thickness.
  belt.blnFlangeThicknessEntered = false;
  cmbGearBeltLetter_lostfocus(program);
  SetGearBeltPulleyWidth(program);
  w.cmbFlange.SetListIndex(kDrawFlange);
  belt.FlangeType = kDrawFlange;
  Update_Form(program);
}

void cmbGearBeltLetter_lostfocus(Program& program) {
  MainWindowControls& w = program.main;
  w.fraHTSWarning.Visible = false;
  w.cmbFlange.Clear();
  w.cmbFlange.AddItem("No flange");
  w.cmbFlange.AddItem("Draw flange");
  w.cmbFlange.SetText("Draw flange");
  program.design.gearBelt.FlangeType = kDrawFlange;
  SetControlEditable(w.txtGearBelt(3), 0, false);
  LoadGearBeltWidths(program);
  Update_GearBelt_Pitch_Diameter(program);
}

void cmbGearBeltWidth_Click(Program& program) {
  program.main.cmbGearBeltWidth.Locked = true;
  SetGearBeltPulleyWidth(program);
  Update_Form(program);
}

void SetGearBeltFlange(Program& program, int16_t flange) {
  program.design.gearBelt.FlangeType = flange;
  SetGearBeltPulleyWidth(program);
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
      belt.GearBeltShoulderWidth = (belt.GearBeltPulleyWidth - v) / 2 - belt.GearBeltFlangeThickness;
      break;
    case 5:
      belt.GearBeltPulleyWidth = v;
      belt.GearBeltShoulderWidth = (v - belt.GearBeltToothWidth) / 2 - belt.GearBeltFlangeThickness;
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

}  // namespace rovindel
