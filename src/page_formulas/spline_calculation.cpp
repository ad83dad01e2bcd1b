#include "page_formulas/spline_calculation.h"

#include <array>
#include <string>
#include <utility>

#include "core/spline_inch_dimensions.h"
#include "core/spline_metric_dimensions.h"
#include "core/spline_pitch.h"
#include "page_formulas/page_text.h"
#include "program/program.h"

namespace rovindel {

namespace {

constexpr std::array<const char*, 3> kFitTexts = {"Fillet root, side fit", "Flat root, side fit",
                                                   "Flat root, major diameter fit"};

std::string SplineLengthText(double value, std::string_view mask, const UnitSystem& units) {
  return SplineComputed(value) ? LengthText(value, mask, units) : std::string();
}

// The tool tips say which width each side of the model takes; a spline of
// no class takes the basic width on a side whose limit is not typed.
void ShowModel(Program& program, bool minSpaceMaxTooth) {
  MainWindowControls& w = program.main;
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  const bool basicSpace = !SplineComputed(s.*ModelSpaceLimit(minSpaceMaxTooth));
  const bool basicTooth = !SplineComputed(s.*ModelToothLimit(minSpaceMaxTooth));
  w.txtSpaceWidthInternal.ToolTipText = basicSpace         ? "Basic space width."
                                        : minSpaceMaxTooth ? "Minimum actual space width."
                                                           : "Maximum actual space width.";
  w.txtToothThicknessExternal.ToolTipText = basicTooth         ? "Basic tooth thickness."
                                            : minSpaceMaxTooth ? "Maximum actual tooth thickness."
                                                               : "Minimum actual tooth thickness.";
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

bool MinSpaceMaxTooth(const Program& program) { return program.optionValues.SplineSpaceAndTooth == 1; }

// The chain of the pitch's standard, with the fit the page shows.
SplineOutcome RunChain(const Program& program, SplineData& s) {
  const int fit = s.intSplineFit;
  return s.Pitch.metric ? CalculateMetricSpline(s, fit, program.design.units, MinSpaceMaxTooth(program))
                        : CalculateInchSpline(s, fit, program.design.units, MinSpaceMaxTooth(program));
}

bool HoldsSheetValues(const SplineData& s) {
  return s.SplineSheetLimitsHeld && SplineComputed(s.SplineSpaceWidthActMin) &&
         SplineComputed(s.SplineToothThicknessActMax) && SplineDiametralPitch(s.Pitch) > 0;
}

}  // namespace

std::string SplineLengthText(double value, const UnitSystem& units) {
  return SplineComputed(value) ? LengthText(value, units) : std::string();
}

std::string SplineClassText(const SplineData& spline) {
  if (spline.intSplineClass == 0) return "No Class";
  return "Class " + std::to_string(spline.intSplineClass) + (spline.Pitch.metric ? "h" : "");
}

std::string SplineFitText(int fit) {
  return fit >= 0 && fit < static_cast<int>(kFitTexts.size()) ? kFitTexts[static_cast<size_t>(fit)] : "";
}

const char* SplineMembersWord(const SplineData& spline) {
  return spline.SplineMembers == 1 ? "External" : spline.SplineMembers == 2 ? "Internal" : "Both";
}

bool IsInchSplinePitch(std::string_view pitchText) {
  return pitchText.size() >= 5 && pitchText.substr(pitchText.size() - 5) == "Pitch";
}

SplineOutcome ComputeSpline(Program& program) { return RunChain(program, program.design.spline); }

SplineOutcome CalculateSpline(Program& program) {
  const SplineOutcome outcome = ComputeSpline(program);
  if (outcome == SplineOutcome::kComputed) {
    ShowModel(program, MinSpaceMaxTooth(program));
    ShowOutsideDiameterCheck(program, !program.design.spline.Pitch.metric);
  }
  ShowSplineValues(program);
  return outcome;
}

void ShowSplineDesign(Program& program) {
  ShowModel(program, MinSpaceMaxTooth(program));
  ShowOutsideDiameterCheck(program, !program.design.spline.Pitch.metric);
  ShowSplineValues(program);
}

SplineData SplineAsComputed(const Program& program) {
  SplineData s = program.design.spline;
  s.SplineTypedLimits = 0;
  RunChain(program, s);
  return s;
}

SplineOutcome ComputeSplineForBuild(Program& program) {
  return HoldsSheetValues(program.design.spline) ? SplineOutcome::kComputed : ComputeSpline(program);
}

void ShowSplineValues(Program& program) {
  MainWindowControls& w = program.main;
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  const std::pair<int, std::string> rows[] = {
      {14, SplineLengthText(s.SplineToothClearance, units)},
      {0, FormatNumber(SplineDiametralPitch(s.Pitch), "##0.0000")},
      {3, SplineLengthText(s.SplinePitchDiameter, units)},
      {1, FormatNumber(SplineModule(s.Pitch), "##0.0000")},
      {2, FormatNumber(SplineStubPitch(s.Pitch), "##0.0000")},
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
