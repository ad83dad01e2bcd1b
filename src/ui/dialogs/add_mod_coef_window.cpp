#include "ui/dialogs/add_mod_coef_window.h"

#include <optional>
#include <string>

#include "builders/services/keep_on_top.h"
#include "core/addendum_modification_limits.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "page_formulas/spur_formulas.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

constexpr const char* kCoefficientMask = "##0.0000";
constexpr const char* kTypedMask = "#0.0000";

// A typed sum or variation, with either decimal separator.
std::optional<double> TypedNumber(std::string text) {
  if (text.find('.') == std::string::npos)
    for (char& c : text)
      if (c == ',') c = '.';
  return LocaleNumber(text, NumberLocale{});
}

void ShowMembers(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  const std::string& unit = program.design.units.strUnit;
  a.txtVariation.SetText(FormatNumber(program.design.spur.AddModVariation, kCoefficientMask));
  a.txtSumAddModCoef.SetText(FormatNumber(a.CoefSum, kCoefficientMask));
  a.txtCoefficientPinion.SetText(FormatNumber(a.CoefPinion, kCoefficientMask));
  a.txtCoefficientGear.SetText(FormatNumber(a.CoefGear, kCoefficientMask));
  a.txtAddModGear.SetText(FormatNumber(a.ModGear, kCoefficientMask) + unit);
  a.txtAddModPinion.SetText(FormatNumber(a.ModPinion, kCoefficientMask) + unit);
}

void AddModForm_Activate(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  const SpurDesign& s = program.design.spur;
  a.ModGear = s.AddendumModification[2];
  a.ModPinion = s.AddendumModification[1];
  a.CoefSum = s.SumAddModCoef;
  a.CoefPinion = s.AddendumModificationCoef[1];
  a.CoefGear = s.AddendumModificationCoef[2];
  ShowMembers(program);
  SetLimits(program);
  SetCoefficients(program);
}

void txtSumAddModCoef_LostFocus(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  const std::optional<double> typed = TypedNumber(a.txtSumAddModCoef.Text());
  if (!typed) return;
  a.CoefSum = *typed;
  SetCoefficients(program);
  a.txtSumAddModCoef.SetText(FormatNumber(a.CoefSum, kTypedMask));
}

void txtVariation_LostFocus(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  const std::optional<double> typed = TypedNumber(a.txtVariation.Text());
  if (!typed) return;
  program.design.spur.AddModVariation = *typed;
  a.txtVariation.SetText(FormatNumber(*typed, kTypedMask));
  SetCoefficients(program);
}

void StepSum(Program& program, bool up) {
  AddModCoefWindowControls& a = program.addModCoef;
  // Up stops at the conventional upper limit.
  if (!up) a.CoefSum -= 0.01;
  else if (a.ConvLimit[0] - 0.01 > a.CoefSum) a.CoefSum += 0.01;
  else a.CoefSum = a.ConvLimit[0];
  a.txtSumAddModCoef.SetText(FormatNumber(a.CoefSum, kCoefficientMask));
  SetCoefficients(program);
}

void StepVariation(Program& program, bool up) {
  AddModCoefWindowControls& a = program.addModCoef;
  double& lambda = program.design.spur.AddModVariation;
  if (up && lambda >= 0.74) return;
  lambda += up ? 0.01 : -0.01;
  a.txtVariation.SetText(FormatNumber(lambda, kCoefficientMask));
  SetCoefficients(program);
}

void cmdOK_Click(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  SpurDesign& s = program.design.spur;
  s.AddendumModification[2] = a.ModGear;
  s.AddendumModification[1] = a.ModPinion;
  s.SumAddModCoef = a.CoefSum;
  s.AddendumModificationCoef[1] = a.CoefPinion;
  s.AddendumModificationCoef[2] = a.CoefGear;
  const int k = program.design.active.blnGearActive ? 2 : 1;
  program.main.txtGearModification.SetText(FormatNumber(s.AddendumModification[k], kTypedMask) +
                                           program.design.units.strUnit);
  program.main.txtAddModCoef.SetText(FormatNumber(s.AddendumModificationCoef[k], kTypedMask));
  ComputeShiftedAddendumDedendum(s);
  CalcPitchDiameters(program);
  CalcMajorMinorDiameters(program);
  CalcSpurGearSet(program);
  CalcMajorMinorDiameters(program);
  CalcToothThickness(program);
  CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
  Update_Form(program);
  a.Unload();
}

void AttachAddModCoefWindow(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  a.Form_Load = [&program] {
    SetLimits(program);
    SetCoefficients(program);
  };
  a.Form_Activate = [&program] { AddModForm_Activate(program); };
  BindCommit(a.txtSumAddModCoef, [&program] { txtSumAddModCoef_LostFocus(program); });
  BindCommit(a.txtVariation, [&program] { txtVariation_LostFocus(program); });
  for (forms::Control* box : {&a.txtAddModGear, &a.txtAddModPinion, &a.txtCoefficientGear, &a.txtCoefficientPinion})
    OnEnter(*box, [&program] { txtVariation_LostFocus(program); });
  a.udSumAddModCoef.UpClick = [&program] { StepSum(program, true); };
  a.udSumAddModCoef.DownClick = [&program] { StepSum(program, false); };
  a.udVariation.UpClick = [&program] { StepVariation(program, true); };
  a.udVariation.DownClick = [&program] { StepVariation(program, false); };
  a.cmdOK.Click = [&program] { cmdOK_Click(program); };
  a.cmdCancel.Click = [&program] { program.addModCoef.Unload(); };
}

}  // namespace

void SetLimits(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  const SpurDesign& s = program.design.spur;
  a.VirtualTeethPinion = VirtualTeeth(s.NumberOfTeeth[1], s.HelixAngle);
  a.VirtualTeethGear = VirtualTeeth(s.NumberOfTeeth[2], s.HelixAngle);
  a.VirtualTeethSum = a.VirtualTeethPinion + a.VirtualTeethGear;
  // Below a sum of 20 no formula applies: the limits stay as they were.
  if (const std::optional<CoefficientSumLimits> l = CoefficientSumLimitsFor(a.VirtualTeethSum)) {
    a.ConvLimit = {l->convUpper, l->convLower};
    a.RecLimit = {l->recUpper, l->recLower};
  }
  for (int i = 0; i <= 1; ++i) {
    a.txtSumConvLimit(i).SetText(FormatNumber(a.ConvLimit[i], kCoefficientMask));
    a.txtSumRecLimit(i).SetText(FormatNumber(a.RecLimit[i], kCoefficientMask));
  }
}

void SetCoefficients(Program& program) {
  AddModCoefWindowControls& a = program.addModCoef;
  const SpurDesign& s = program.design.spur;
  a.CoefPinion = PinionCoefficient(a.VirtualTeethPinion, a.VirtualTeethGear, s.AddModVariation, a.CoefSum);
  a.CoefGear = a.CoefSum - a.CoefPinion;
  a.txtCoefficientPinion.SetText(FormatNumber(a.CoefPinion, kCoefficientMask));
  a.txtCoefficientGear.SetText(FormatNumber(a.CoefGear, kCoefficientMask));
  // Without a pitch there is no module to scale the coefficients by.
  const double module = s.NormalDiametralPitch != 0 ? program.design.units.UnitsPerInch / s.NormalDiametralPitch : 0;
  a.ModGear = a.CoefGear * module;
  a.ModPinion = a.CoefPinion * module;
  a.txtAddModGear.SetText(FormatNumber(a.ModGear, kCoefficientMask) + program.design.units.strUnit);
  a.txtAddModPinion.SetText(FormatNumber(a.ModPinion, kCoefficientMask) + program.design.units.strUnit);
  int32_t colour = forms::kColorWindowBackground;
  if (a.CoefSum < a.RecLimit[1] || a.CoefSum > a.RecLimit[0]) colour = kSumOutsideRecommended;
  if (a.CoefSum < a.ConvLimit[1] || a.CoefSum > a.ConvLimit[0]) colour = kSumOutsideConventional;
  a.txtSumAddModCoef.BackColor = colour;
}

void CheckMetricToothProportions(Program& program) {
  static constexpr const char* kMetricStandards[] = {"DIN-867", "British Standard Class A1",
                                                     "British Standard Class A2, B, and C", "JIS B 1701 - 1973"};
  const std::string& standard = program.main.cmbToothProportions.Text();
  for (const char* metric : kMetricStandards)
    if (standard == metric && program.design.units.strUnit != "mm") {
      program.messageBoxes.MsgBox(
          "This feature requires Rovindel to be set to millimeters. See the 'Units' settings in the 'Tools' menu",
          forms::msgbox::Exclamation);
      return;
    }
  SetWindowOnTop(program.main, kNotOnTop);
  AttachAddModCoefWindow(program);
  program.addModCoef.Show(forms::ShowMode::Modal);
  if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
}

}  // namespace rovindel
