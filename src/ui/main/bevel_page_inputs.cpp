#include "ui/main/bevel_page_inputs.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bevel_gear_set.h"
#include "core/bevel_limits.h"
#include "core/bevel_tooth_proportions.h"
#include "core/number_entry.h"
#include "core/spiral_guide_curve.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/bevel_tooth_proportions.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

using forms::Control;
namespace msgbox = forms::msgbox;

bool NonStandardPitch(const BevelDesign& b) { return b.BevelPitchOption == 2; }

// The least gear count of a straight bevel pair whose pinion has 13 or more
// teeth: fewer gear teeth would undercut the pinion.
int LeastGearTeeth(int pinionTeeth) {
  switch (pinionTeeth) {
    case 13: return 30;
    case 14: return 20;
    case 15: return 17;
    default: return pinionTeeth;
  }
}

// The least pinion count a straight pair with this gear allows; none below
// 17 gear teeth, where the limit stays as it is.
std::optional<int> LeastPinionTeeth(int gearTeeth) {
  if (gearTeeth >= 30) return 13;
  if (gearTeeth >= 20) return 14;
  if (gearTeeth >= 17) return 15;
  return std::nullopt;
}

void Recompute(Program& program) {
  CalcBevelToothThickness(program);
  CalcBevelPitchAngles(program);
  SetBevelBaseStyle(program);
  Update_Form(program);
}

// The count a box gives; none when its text is not a number.
std::optional<double> TypedCount(const Control& box) {
  if (!LocaleNumber(box.Text(), NumberLocale{})) return std::nullopt;
  return ParseDecimal(box.Text());
}

// The gear count has no upper bound of its own; one beyond the integer range
// is refused like a count below the pinion's rather than failing the commit.
bool FitsInteger(double v) { return v < 32767.5; }

}  // namespace

void txtBevelPinionNumberofTeeth_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  Control& box = w.txtBevelPinionNumberofTeeth;
  const auto typed = TypedCount(box);
  if (!typed) {
    program.messageBoxes.MsgBox(program.messages.strMsgInvalidTeeth, msgbox::OkOnly);
    box.SetText(std::to_string(b.BevelNumberOfTeeth[1]));
    box.SetFocus();
    return;
  }
  const double v = *typed;
  if (v > b.BevelNumberOfTeeth[2] || v <= 5) {
    box.SetText(std::to_string(b.BevelNumberOfTeeth[1]));
    return;
  }
  b.BevelNumberOfTeeth[1] = ToInt16(v);
  box.SetText(std::to_string(b.BevelNumberOfTeeth[1]));
  if (NonStandardPitch(b)) {
    w.sbBevel.Min = kNonStandardLeastBevelTeeth;
    w.sbBevelPinion.Min = kNonStandardLeastBevelTeeth;
  } else {
    if (b.BevelNumberOfTeeth[1] < w.sbBevelPinion.Min.Get()) {
      b.BevelNumberOfTeeth[1] = static_cast<int16_t>(w.sbBevelPinion.Min.Get());
      box.SetText(std::to_string(b.BevelNumberOfTeeth[1]));
    }
    w.sbBevelPinion.Min = kStraightLeastBevelPinionTeeth;
    if (b.BevelNumberOfTeeth[1] >= kStraightLeastBevelPinionTeeth) w.sbBevel.Min = LeastGearTeeth(b.BevelNumberOfTeeth[1]);
    if (b.BevelNumberOfTeeth[2] < w.sbBevel.Min.Get()) {
      b.BevelNumberOfTeeth[2] = static_cast<int16_t>(w.sbBevel.Min.Get());
      w.txtBevelNumberofTeeth.SetText(std::to_string(b.BevelNumberOfTeeth[2]));
    }
    BevelProportions(program);
  }
  if (!program.design.active.blnBevelGearActive) MaxBevelTeeth(program, b.BevelNumberOfTeeth[1]);
  b.BevelTeethToDraw[1] = b.BevelNumberOfTeeth[1];
  Recompute(program);
}

void txtBevelNumberofTeeth_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  Control& box = w.txtBevelNumberofTeeth;
  const auto typed = TypedCount(box);
  if (!typed) {
    program.messageBoxes.MsgBox(program.messages.strMsgTeethOver7, msgbox::OkOnly);
    box.SetFocus();
    return;
  }
  const double v = *typed;
  if (v < b.BevelNumberOfTeeth[1] || !FitsInteger(v)) {
    box.SetText(std::to_string(b.BevelNumberOfTeeth[2]));
    return;
  }
  b.BevelNumberOfTeeth[2] = ToInt16(v);
  box.SetText(std::to_string(b.BevelNumberOfTeeth[2]));
  if (!NonStandardPitch(b)) {
    if (b.BevelNumberOfTeeth[2] < w.sbBevel.Min.Get()) {
      b.BevelNumberOfTeeth[2] = static_cast<int16_t>(w.sbBevel.Min.Get());
      box.SetText(std::to_string(b.BevelNumberOfTeeth[2]));
    }
    BevelProportions(program);
  }
  b.BevelTeethToDraw[2] = b.BevelNumberOfTeeth[2];
  if (program.design.active.blnBevelGearActive) MaxBevelTeeth(program, b.BevelNumberOfTeeth[2]);
  if (NonStandardPitch(b)) {
    w.sbBevel.Min = kNonStandardLeastBevelTeeth;
    w.sbBevelPinion.Min = kNonStandardLeastBevelTeeth;
  } else if (const auto least = LeastPinionTeeth(b.BevelNumberOfTeeth[2])) {
    w.sbBevelPinion.Min = *least;
  }
  w.sbBevel.Max = kMostBevelTeeth;
  w.sbBevelPinion.Max = kMostBevelTeeth;
  Recompute(program);
}

void ShowBevelTeethLimits(Program& program) {
  MainWindowControls& w = program.main;
  const BevelDesign& b = program.design.bevel;
  w.sbBevel.Max = kMostBevelTeeth;
  w.sbBevelPinion.Max = kMostBevelTeeth;
  if (NonStandardPitch(b)) {
    w.sbBevel.Min = kNonStandardLeastBevelTeeth;
    w.sbBevelPinion.Min = kNonStandardLeastBevelTeeth;
    return;
  }
  w.sbBevelPinion.Min = LeastPinionTeeth(b.BevelNumberOfTeeth[2]).value_or(kStraightLeastBevelPinionTeeth);
  if (b.BevelNumberOfTeeth[1] >= kStraightLeastBevelPinionTeeth) w.sbBevel.Min = LeastGearTeeth(b.BevelNumberOfTeeth[1]);
}

void txtKFactor_LostFocus(Program& program) {
  BevelDesign& b = program.design.bevel;
  Control& field = program.main.txtKFactor;
  double value = b.KFactor;
  ExtractNumber(program, field, value, program.blnNumberOK);
  if (!program.blnNumberOK) {
    program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Exclamation | msgbox::SystemModal);
    field.SetFocus();
    return;
  }
  b.KFactor = value;
  field.SetText(FormatNumber(b.KFactor, "#0.000"));
  if (!NonStandardPitch(b)) BevelProportions(program);
  // A spiral set's thicknesses, and with them the page, follow K.
  CalcBevelPitchAngles(program);
  Update_Form(program);
}

void txtSpiral_LostFocus(Program& program) {
  BevelDesign& b = program.design.bevel;
  Control& field = program.main.txtSpiral;
  double value = 0;
  ExtractNumber(program, field, value, program.blnNumberOK);
  if (!program.blnNumberOK || !SpiralAngleInRange(value)) {
    program.messageBoxes.MsgBox(program.blnNumberOK && value > 0 ? "The spiral angle must be less than 90 degrees."
                                                                 : program.messages.strMsgGreaterThanZero,
                                msgbox::Exclamation | msgbox::SystemModal);
    field.SetFocus();
    return;
  }
  b.SpiralAngle = value;
  field.SetText(SpiralAngleText(b.SpiralAngle));
  // The spiral angle sets the members' thicknesses: the page shows the set
  // it now holds.
  if (!NonStandardPitch(b)) BevelProportions(program);
  CalcBevelPitchAngles(program);
  Update_Form(program);
}

void AttachBevelPageInputs(Program& program) {
  MainWindowControls& w = program.main;
  BindCommit(w.txtBevelPinionNumberofTeeth, [&program] { txtBevelPinionNumberofTeeth_LostFocus(program); });
  w.sbBevelPinion.Change = [&program] { txtBevelPinionNumberofTeeth_LostFocus(program); };
  BindCommit(w.txtBevelNumberofTeeth, [&program] { txtBevelNumberofTeeth_LostFocus(program); });
  w.sbBevel.Change = [&program] { txtBevelNumberofTeeth_LostFocus(program); };
  BindCommit(w.txtKFactor, [&program] { txtKFactor_LostFocus(program); });
  BindCommit(w.txtSpiral, [&program] { txtSpiral_LostFocus(program); });
}

void EnterBevelPage(Program& program) {
  ShowBevelPitch(program);
  SetBevelBaseStyle(program);
}

void PrepareBevelMounting(Program& program) {
  MainWindowControls& w = program.main;
  const bool gear = program.design.active.blnBevelGearActive;
  w.Label1(35).SetCaption(gear ? "Hub mounting for bevel gears (Gear)." : "Hub mounting for bevel gears (Pinion).");
  // A bevel blank takes a hub on its back only; a second hub read from a
  // design file goes with it, so Create does not refuse what the page no
  // longer shows.
  w.chkHub(2).Enabled = false;
  SetHubBox(program, 2, forms::kUnchecked);
  (gear ? program.design.mountingSlots.BevelGear : program.design.mountingSlots.BevelPinion).hub[2] = 0;
}

std::vector<Control*> BevelTabStops(Program& program) {
  MainWindowControls& w = program.main;
  return {&w.cmbBevelDiametralModule, &w.cmbBevelDiametralPitch, &w.txtBevelDiametralPitch,
          &w.txtBevelPinionNumberofTeeth, &w.txtBevelNumberofTeeth, &w.txtMountingDistance,
          &w.txtWeb, &w.chkCreateCircularPattern(1), &w.txtTeethToDraw(1),
          &w.txtPitchAngle, &w.txtBevelPressureAngle, &w.txtBevelClearance,
          &w.txtBevelFaceWidth};
}

void TakeBevelTeethToDraw(Program& program, Control& box, bool numeric, double value) {
  BevelDesign& b = program.design.bevel;
  int16_t& toDraw = b.BevelTeethToDraw[b.BevelMemberIndex];
  const int16_t n = b.BevelNumberOfTeeth[b.BevelMemberIndex];
  if (!numeric || value > n) {
    box.SetText(std::to_string(n));
    toDraw = n;
  } else if (value < 2) {
    box.SetText("2");
    toDraw = 2;
  } else {
    toDraw = ToInt16(value);
    Update_Form(program);
  }
}

}  // namespace rovindel
