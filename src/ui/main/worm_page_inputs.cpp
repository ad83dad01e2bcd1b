#include "ui/main/worm_page_inputs.h"

#include <cmath>
#include <string>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/number_entry.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/worm_page.h"

namespace rovindel {

namespace {

constexpr double kRightAngle = 90;

void AskForNumber(Program& program, forms::Control& box) {
  program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber,
                              forms::msgbox::Exclamation | forms::msgbox::SystemModal);
  box.SetFocus();
}

// Reads a box into `value`; an unreadable entry leaves the value and asks
// again. Gives whether the entry was read.
bool ReadOrAsk(Program& program, forms::Control& box, double& value) {
  ExtractNumber(program, box, value, program.blnNumberOK);
  if (!program.blnNumberOK) AskForNumber(program, box);
  return program.blnNumberOK;
}

// A value outside the field's range: the rule, the stored value shown again
// and the focus back in the box.
void RefuseEntry(Program& program, forms::Control& box, const std::string& rule, const std::string& shown) {
  program.messageBoxes.MsgBox(rule, forms::msgbox::Exclamation | forms::msgbox::SystemModal);
  box.SetText(shown);
  box.SetFocus();
}

// Whether an axial pitch gives a diametral pitch the pitch lists span.
bool AxialPitchAccepted(const Program& program, double axialPitch) {
  const double pitch = kPi / axialPitch * program.design.units.UnitsPerInch;
  return pitch >= kCoarsestDiametralPitch && pitch <= kFinestDiametralPitch;
}

// The pitch list shows a pitch that came from a lead or an axial pitch in
// the pitch kind of the page.
void ShowDerivedPitch(Program& program) {
  WormDesign& w = program.design.worm;
  w.WormPitchText = w.WormPitchOption == 1 ? FormatNumber(w.WormModularPitch, "##0.00000") + " Module"
                                           : FormatNumber(w.WormDiametralPitch, "##0.0000") + " Diametral Pitch";
  program.main.cmbWormDiametralPitch.SetText(w.WormPitchText);
}

}  // namespace

void ValidateWormInput1(Program& program) {
  forms::Control& box = program.main.txtWorm(1);
  WormDesign& w = program.design.worm;
  double angle = w.WormPressureAngle;
  if (!ReadOrAsk(program, box, angle)) return;
  if (!WormPressureAngleAccepted(angle)) {
    program.messageBoxes.MsgBox(kWormPressureAngleMessage, forms::msgbox::Exclamation | forms::msgbox::SystemModal);
    box.SetText(FormatNumber(w.WormPressureAngle, "#0.000"));
    box.SetFocus();
    return;
  }
  w.WormPressureAngle = angle;
  UpdateWormCenterDistance(program);
  Update_Form(program);
}

void ValidateWormInput4(Program& program) {
  forms::Control& box = program.main.txtWorm(4);
  WormDesign& w = program.design.worm;
  // A gear without face width has nothing to cut a tooth in, and its
  // chamfers and hubs stand on a face of no width: the width must be
  // greater than 0, and the stored width shows again.
  double width = w.WormGearFaceWidth;
  if (!ReadOrAsk(program, box, width)) return;
  if (!(width > 0)) {
    RefuseEntry(program, box, program.messages.strMsgGreaterThanZero,
                LengthText(w.WormGearFaceWidth, program.design.units));
    return;
  }
  w.WormGearFaceWidth = width;
  Update_Form(program);
  box.BackColor = forms::kColorWindowBackground;
}

void ValidateWormInput10(Program& program) {
  forms::Control& box = program.main.txtWorm(10);
  WormDesign& w = program.design.worm;
  const UnitSystem& units = program.design.units;
  // The worm's blank runs between its two chamfered end faces: its length
  // must be greater than 0 and than the two chamfers.
  double length = w.WormLength;
  if (!ReadOrAsk(program, box, length)) return;
  if (!(length > 0) || !WormLengthAccepted(length, w.WormOD)) {
    RefuseEntry(program, box,
                length > 0 ? WormLengthMessage(LengthText(2 * WormChamfer(w.WormOD), units))
                           : program.messages.strMsgGreaterThanZero,
                LengthText(w.WormLength, units));
    return;
  }
  w.WormLength = length;
  Update_Form(program);
}

void SetWormPitchDiameter(Program& program) {
  forms::Control& box = program.main.txtWorm(9);
  WormDesign& w = program.design.worm;
  const UnitSystem& units = program.design.units;
  double diameter = w.WormPitchDiameter;
  if (!ReadOrAsk(program, box, diameter)) return;
  if (!WormPitchDiameterAccepted(diameter, w.WormDedendum)) {
    RefuseEntry(program, box, WormPitchDiameterMessage(LengthText(2 * w.WormDedendum, units)),
                LengthText(w.WormPitchDiameter, "##0.0000", units));
    return;
  }
  w.WormPitchDiameter = diameter;
  UpdateWormCenterDistance(program);
  UpdateWormLeadAngle(program);
  UpdateWormLead(program);
  Update_Form(program);
}

void SetWormLeadAngle(Program& program) {
  WormDesign& w = program.design.worm;
  double angle = 0;
  ExtractNumber(program, program.main.txtWorm(12), angle, program.blnNumberOK);
  // A lead angle of 90 degrees or more gives the worm no pitch diameter;
  // like one of 0 or less it is not taken, and the refresh shows the
  // stored angle again.
  if (angle <= 0 || angle >= kRightAngle) return;
  const double diameter = w.WormLead / (std::tan(angle * kRadiansPerDegree) * kPi);
  if (!WormPitchDiameterAccepted(diameter, w.WormDedendum)) {
    program.messageBoxes.MsgBox(WormPitchDiameterMessage(LengthText(2 * w.WormDedendum, program.design.units)),
                                forms::msgbox::Exclamation | forms::msgbox::SystemModal);
    return;
  }
  w.WormLeadAngle = angle;
  w.WormPitchDiameter = diameter;
}

void SetWormPitch(Program& program) {
  WormDesign& w = program.design.worm;
  forms::Control& box = program.main.txtWorm(13);
  const double saved = w.WormLead;
  const double typed = ParseDecimal(box.Text());
  // A lead whose pitch the lists do not span is not taken, as one of 0 is
  // not.
  if (LocaleNumber(box.Text(), NumberLocale{}) && typed > 0 && w.iGearThread > 0 &&
      AxialPitchAccepted(program, typed / w.iGearThread)) {
    const double unitsPerInch = program.design.units.UnitsPerInch;
    w.WormLead = typed;
    box.SetText(LengthText(w.WormLead, "##0.0000", program.design.units));
    program.blnNumberOK = true;
    if (w.WormPitchDiameter != 0)
      w.WormLeadAngle = std::atan(w.WormLead / (w.WormPitchDiameter * kPi)) / kRadiansPerDegree;
    w.WormGearLead = Divide(w.WormLead, w.iGearThread);
    w.WormGearPitchDiameter = w.WormGearNumberOfTeeth * w.WormGearLead / kPi;
    if (w.WormGearPitchDiameter != 0) {
      w.WormDiametralPitch = kPi / w.WormGearLead * unitsPerInch;
      w.WormModularPitch = kMillimetresPerInch / w.WormDiametralPitch;
      w.WormCircularPitch = kPi / w.WormDiametralPitch * unitsPerInch;
      ShowDerivedPitch(program);
    }
  } else {
    ExtractNumber(program, box, w.WormLead, program.blnNumberOK);
  }
  if (!(w.WormLead > 0) || !program.blnNumberOK) w.WormLead = saved;
}

void SetWormDiametralPitch(Program& program) {
  WormDesign& w = program.design.worm;
  double axialPitch = 0;
  ExtractNumber(program, program.main.txtWorm(14), axialPitch, program.blnNumberOK);
  if (!(axialPitch > 0) || !AxialPitchAccepted(program, axialPitch)) {
    Update_Form(program);
    return;
  }
  w.WormGearLead = axialPitch;
  w.WormGearPitchDiameter = w.WormGearNumberOfTeeth * axialPitch / kPi;
  if (w.WormGearPitchDiameter == 0) return;
  w.WormDiametralPitch = kPi / axialPitch * program.design.units.UnitsPerInch;
  w.WormModularPitch = kMillimetresPerInch / w.WormDiametralPitch;
  w.WormCircularPitch = kPi / w.WormDiametralPitch * program.design.units.UnitsPerInch;
  ShowDerivedPitch(program);
  UpdateWormLead(program);
  UpdateWormLeadAngle(program);
  UpdateWormCenterDistance(program);
  Update_Form(program);
}

void txtWorm_LostFocus(Program& program, int16_t Index) {
  switch (Index) {
    case 0: SetWormGearTeeth(program); break;
    case 1: ValidateWormInput1(program); break;
    case 4: ValidateWormInput4(program); break;
    case 9: SetWormPitchDiameter(program); break;
    case 10: ValidateWormInput10(program); break;
    case 12: SetWormLeadAngle(program); break;
    case 13: SetWormPitch(program); break;
    case 14: SetWormDiametralPitch(program); break;
    default: break;
  }
  Update_Form(program);
}

void txtWormThreads_LostFocus(Program& program) {
  WormDesign& w = program.design.worm;
  forms::Control& box = program.main.txtWormThreads;
  const std::optional<double> typed = LocaleNumber(box.Text(), NumberLocale{});
  const double threads = ParseDecimal(box.Text());
  // Fewer than one thread would leave the lead commit dividing by zero.
  if (!typed || threads < kFewestWormThreads || threads >= kWormThreadsLimit) {
    box.SetText(std::to_string(w.iGearThread));
    return;
  }
  w.iGearThread = ToInt16(*typed);
  box.SetText(std::to_string(w.iGearThread));
  UpdateWormCenterDistance(program);
  UpdateWormLead(program);
  UpdateWormLeadAngle(program);
  UpdateWormGearLead(program);
  Update_Form(program);
}

void optWormCreate_Click(Program& program, int16_t Index) {
  MainWindowControls& m = program.main;
  int16_t& create = program.design.worm.WormCreate;
  // The buttons are graphical: the options window's pictures show which
  // one is chosen.
  m.optWormCreate(create).Picture = "imgWormInactive(" + std::to_string(create) + ")";
  create = Index;
  program.design.worm.WormMembers = Index;
  m.optWormCreate(Index).Picture = "imgWormActive(" + std::to_string(Index) + ")";
}

void cmdWormHelixAngle_Click(Program& program) {
  program.messageBoxes.MsgBox(
      "Fifteen standard lead angles have been established to provide adequate "
      "coverage:\r"
      "0.5, 1, 1.5, 2, 3, 4, 5, 7, 9, 11, 14, 17, 21, 25, and 30 degrees.",
      forms::msgbox::Information);
}

void AttachWormPageHandlers(Program& program) {
  MainWindowControls& m = program.main;
  m.txtWorm.ForEach([&program](forms::Control& box) {
    const auto index = static_cast<int16_t>(box.Index());
    BindCommit(box, [&program, index] { txtWorm_LostFocus(program, index); });
  });
  BindCommit(m.txtWormThreads, [&program] { txtWormThreads_LostFocus(program); });
  m.udWormThreads.Change = [&program] { txtWormThreads_LostFocus(program); };
  m.sbWormNumberofTeeth.Change = [&program] { SetWormGearTeeth(program); };
  m.optWormCreate.ForEach([&program](forms::Control& button) {
    const auto index = static_cast<int16_t>(button.Index());
    button.Click = [&program, index] { optWormCreate_Click(program, index); };
  });
  m.cmdWormHelixAngle.Click = [&program] { cmdWormHelixAngle_Click(program); };
}

}  // namespace rovindel
