#include "page_formulas/spur_formulas.h"

#include <cmath>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/contact_ratio.h"
#include "core/helix_angle.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/units.h"
#include "page_formulas/internal_gear_proportions.h"
#include "page_formulas/spur_set.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "records/part_kind.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

std::string LengthText(const Program& program, double value) {
  return FormatNumber(value, "##0.0000") + program.design.units.strUnit;
}

}  // namespace

std::optional<int> PutCompanyStandardInForce(Program& program, int standard) {
  double field[5] = {};
  for (int j = 1; j <= 4; ++j) {
    const std::optional<double> v = LocaleNumber(program.strCompanyStandards(standard, j), NumberLocale{});
    if (!v) return j;
    field[j] = *v;
  }
  PutCompanyStandardValues(program, {.title = program.strCompanyStandards(standard, 0),
                                     .addendum = field[1],
                                     .clearance = field[2],
                                     .fillet = field[3],
                                     .pressureAngle = field[4]});
  return std::nullopt;
}

void PutCompanyStandardValues(Program& program, const CompanyStandardValues& standard) {
  SpurDesign& s = program.design.spur;
  s.CompanyStandardTitle = standard.title;
  for (int m = 1; m <= 2; ++m) {
    s.AddendumCoef[m] = standard.addendum;
    s.ClearanceCoef[m] = standard.clearance;
    s.FilletCoeff[m] = standard.fillet;
  }
  s.NormalPressureAngle = standard.pressureAngle;
  s.PressureAngle =
      std::atan(std::tan(s.NormalPressureAngle * kRadiansPerDegree) / std::cos(s.HelixAngle * kRadiansPerDegree)) /
      kRadiansPerDegree;
  s.blnUseCoefficients = true;
  const double upi = program.design.units.UnitsPerInch;
  if (s.NormalDiametralPitch != 0) {
    s.StandardAddendum = s.AddendumCoef[2] / s.NormalDiametralPitch * upi;
    s.StandardDedendum = (s.ClearanceCoef[2] + s.AddendumCoef[2]) / s.NormalDiametralPitch * upi;
  }
  ComputeShiftedAddendumDedendum(s);
}

void CalcPitchDiameters(Program& program) {
  SpurDesign& s = program.design.spur;
  ComputePitchDiameters(s, program.design.units.UnitsPerInch);
  program.main.txtPitchDiameter(0).SetText(LengthText(program, s.PitchDiameter[ActiveSpurMember(program.design)]));
}

void ShowPitch(Program& program) {
  SpurDesign& s = program.design.spur;
  WorkOutNormalPitches(s);
  ShowNormalPitches(program);
}

void ShowNormalPitches(Program& program) {
  const SpurDesign& s = program.design.spur;
  program.main.txtNormalPitch.SetText(NormalPitchText(s));
  program.main.cmbGearDP.SetText(PitchListText(s.DiametralPitch, s.PitchOption));
  program.main.txtNormalModularPitch.SetText(FormatNumber(s.NormalModularPitch, "##0.00000"));
}

void PitchFromDiameter(Program& program) {
  WorkOutPitchFromDiameter(program.design);
  ShowPitchFromDiameter(program);
}

void ShowPitchFromDiameter(Program& program) {
  const SpurDesign& s = program.design.spur;
  ShowNormalPitches(program);
  program.main.txtPitchDiameter(0).SetText(LengthText(program, s.PitchDiameter[ActiveSpurMember(program.design)]));
  const double shown = program.main.cmbDiametralPitch.ListIndex() == 1 ? s.NormalModularPitch : s.NormalDiametralPitch;
  program.main.txtNormalDiametralPitch.SetText(FormatNumber(shown, "##0.0000"));
}

void CalcToothThickness(Program& program) {
  // A design being read is shown once it is whole.
  if (WorkOutToothThickness(program) && !program.design.spur.blnReadingDesign)
    program.main.txtGearToothThickness.SetText(
        LengthText(program, program.design.spur.NormalToothThickness[ActiveSpurMember(program.design)]));
}

bool WorkOutToothThickness(Program& program) {
  SpurDesign& s = program.design.spur;
  // A non-standard or company pitch keeps the thicknesses that were entered.
  if (KeepsGivenThicknesses(s)) return false;
  ComputeToothThickness(s, program.design.units.UnitsPerInch);
  // An internal set's table gives its teeth their own thicknesses, which the
  // modification its addenda give would not.
  TakeInternalTableThicknesses(program);
  return true;
}

void CalcMajorMinorDiameters(Program& program) { WorkOutMajorMinorDiameters(program.design); }

bool CenterDistanceHeld(const Program& program) { return program.design.spur.CenterDistanceHeld; }

void CalcSpurGearSet(Program& program) {
  WorkOutSpurGearSet(program.design, CenterDistanceHeld(program));
  ShowSpurGearSet(program);
}

void ShowSpurGearSet(Program& program) {
  ShowBaseCircle(program);
  if (CenterDistanceFollowsSet(program.design.spur, CenterDistanceHeld(program))) ShowCenterDistance(program);
}

void ShowBaseCircle(Program& program) {
  program.main.txtBaseCircle.SetText(
      LengthText(program, program.design.spur.BaseDiameter[ActiveSpurMember(program.design)]));
}

void CalcCenterDistance(Program& program, int16_t tab) {
  if (tab != kSpurPage) return;
  SpurDesign& s = program.design.spur;
  if (CheckedAdd16(s.NumberOfTeeth[1], s.NumberOfTeeth[2]) == 0) return;
  ComputeCenterDistance(s, program.design.units.UnitsPerInch);
  ShowCenterDistance(program);
}

void ShowCenterDistance(Program& program) {
  program.main.txtCenterDistance(0).SetText(LengthText(program, program.design.spur.CenterDistance));
}

void ShowRatio(Program& program) {
  const SpurDesign& s = program.design.spur;
  if (s.NumberOfTeeth[1] == 0) return;
  auto& main = program.main;
  switch (program.design.active.kind) {
    case PartKind::kSpurHelical:
      main.txtGearNumberofTeeth.SetText(std::to_string(s.NumberOfTeeth[2]));
      main.txtPinionNumberofTeeth.SetText(std::to_string(s.NumberOfTeeth[1]));
      main.txtRatio(0).SetText(FormatNumber(static_cast<double>(s.NumberOfTeeth[2]) / s.NumberOfTeeth[1], "#0.0000"));
      break;
    case PartKind::kBevel: {
      const BevelDesign& b = program.design.bevel;
      main.txtBevelNumberofTeeth.SetText(std::to_string(b.BevelNumberOfTeeth[2]));
      main.txtBevelPinionNumberofTeeth.SetText(std::to_string(b.BevelNumberOfTeeth[1]));
      if (b.BevelNumberOfTeeth[1] != 0)
        main.txtRatio(1).SetText(
            FormatNumber(static_cast<double>(b.BevelNumberOfTeeth[2]) / b.BevelNumberOfTeeth[1], "#0.0000"));
      break;
    }
    default:
      break;
  }
}

}  // namespace rovindel
