#include "page_formulas/spline_calculation.h"

#include <string>
#include <utility>

#include "core/spline_inch_dimensions.h"
#include "core/spline_metric_dimensions.h"
#include "page_formulas/page_text.h"
#include "program/program.h"

namespace rovindel {

namespace {

std::string SplineLengthText(double value, const UnitSystem& units) {
  return SplineComputed(value) ? LengthText(value, units) : std::string();
}
std::string SplineLengthText(double value, std::string_view mask, const UnitSystem& units) {
  return SplineComputed(value) ? LengthText(value, mask, units) : std::string();
}

void ShowModel(Program& program, SplineModelLimits limits) {
  MainWindowControls& w = program.main;
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  switch (limits) {
    case SplineModelLimits::kMinSpaceMaxTooth:
      w.txtSpaceWidthInternal.ToolTipText = "Minimum actual space width.";
      w.txtToothThicknessExternal.ToolTipText = "Maximum actual tooth thickness.";
      break;
    case SplineModelLimits::kMaxSpaceMinTooth:
      w.txtSpaceWidthInternal.ToolTipText = "Maximum actual space width.";
      w.txtToothThicknessExternal.ToolTipText = "Minimum actual tooth thickness.";
      break;
    case SplineModelLimits::kBasic:
      w.txtSpaceWidthInternal.ToolTipText = "Basic space width.";
      w.txtToothThicknessExternal.ToolTipText = "Basic tooth thickness.";
      break;
  }
  w.txtSpaceWidthInternal.SetText(SplineLengthText(s.SplineModelSpaceWidth, units));
  w.txtToothThicknessExternal.SetText(SplineLengthText(s.SplineModelToothThickness, units));
}

// White when the outside diameter clears the internal major diameter; the
// inch chain checks only a spline of a class.
void ShowOutsideDiameterCheck(Program& program, bool inch) {
  const SplineData& s = program.design.spline;
  if (inch && s.intSplineClass == 0) return;
  const bool clears = !SplineComputed(s.SplineMajorDiaIntMin) || s.SplineOD > s.SplineMajorDiaIntMin;
  program.main.txtSplineOD.BackColor = clears ? forms::kColorWhite : kColorLightYellow;
}

}  // namespace

bool IsInchSplinePitch(std::string_view pitchText) {
  return pitchText.size() >= 5 && pitchText.substr(pitchText.size() - 5) == "Pitch";
}

SplineOutcome CalculateSpline(Program& program) {
  MainWindowControls& w = program.main;
  SplineData& s = program.design.spline;
  const bool inch = IsInchSplinePitch(w.cmbSplineDP.Text());
  const int fit = w.cmbFit.ListIndex();
  const bool minSpaceMaxTooth = program.options.chkSplineSpaceAndTooth.Value() == 1;
  SplineModelLimits limits = SplineModelLimits::kBasic;
  const SplineOutcome outcome = inch ? CalculateInchSpline(s, fit, program.design.units, minSpaceMaxTooth, &limits)
                                     : CalculateMetricSpline(s, fit, program.design.units, minSpaceMaxTooth, &limits);
  if (outcome == SplineOutcome::kComputed) {
    ShowModel(program, limits);
    ShowOutsideDiameterCheck(program, inch);
  }
  ShowSplineValues(program);
  return outcome;
}

SplineOutcome CalculateSplineForBuild(Program& program) {
  const SplineData& s = program.design.spline;
  const bool readSheet = !program.main.cmbSplineDP.Enabled && SplineComputed(s.SplineSpaceWidthActMin) &&
                         SplineComputed(s.SplineToothThicknessActMax) && s.SplineDiametralPitch > 0;
  return readSheet ? SplineOutcome::kComputed : CalculateSpline(program);
}

void ShowSplineValues(Program& program) {
  MainWindowControls& w = program.main;
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  const std::pair<int, std::string> rows[] = {
      {14, SplineLengthText(s.SplineToothClearance, units)},
      {0, FormatNumber(s.SplineDiametralPitch, "##0.000")},
      {3, SplineLengthText(s.SplinePitchDiameter, units)},
      {1, FormatNumber(s.SplineModule, "##0.0000")},
      {2, FormatNumber(s.SplineStubPitch, "##0.000")},
      {6, SplineLengthText(s.SplineSpaceWidthEffMin, "##0.0000", units)},
      {7, SplineLengthText(s.SplineMajorDiaIntMin, units)},
      {9, SplineLengthText(s.SplineMinorDiaIntMin, units)},
      {10, SplineLengthText(s.SplineMinorDiaExtMin, units)},
      {8, SplineLengthText(s.SplineMajorDiaExtMax, "##0.0000", units)},
      {11, SplineLengthText(s.SplineFormDiameterInt, units)},
      {12, SplineLengthText(s.SplineFormDiameterExt, units)},
      {5, SplineLengthText(s.SplineCircularPitch, units)},
      {4, SplineLengthText(s.SplineBaseDiameter, units)},
      {13, SplineLengthText(s.SplineFormClearance, units)},
  };
  for (const auto& [index, text] : rows) w.txtSpline(index).SetText(text);
  for (int k : {3, 5, 7, 8, 9, 10}) w.dwgSpline(k).SetText(w.txtSpline(k).Text());
  w.dwgSpline(15).SetText(w.txtSpaceWidthInternal.Text());
  w.dwgSpline(16).SetText(w.txtToothThicknessExternal.Text());
}

}  // namespace rovindel
