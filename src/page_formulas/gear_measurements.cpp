#include "page_formulas/gear_measurements.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/angle_functions.h"
#include "core/spline_pins.h"
#include "core/spline_pitch.h"
#include "core/units.h"
#include "page_formulas/part_kind.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr const char* kMeasurementMask = "##0.00000";
constexpr const char* kCalculatedPinMask = "##0.0000";
const PinCalculatorLength kNotApplicable{.shown = PinCalculatorLength::Shown::kNotApplicable, .value = 0, .mask = ""};

// A gaging pin's diameter, given in millimetres, rounded to four decimals
// of a millimetre in every unit and given in the current unit: rounded to
// the current unit's four decimals it would be another pin in each unit (a
// tenth of a millimetre in metres), and so would the measurement over it.
double PinDiameter(double millimetres, double unitsPerInch) {
  return RoundHalfEven(millimetres, 4) * (unitsPerInch / kMillimetresPerInch);
}

// The gaging pins of a spur set: 1.728 / P for external members, 1.44 / P
// for an internal gear, in the current unit.
double DefaultPinDiameter(const Program& program, bool internalGear) {
  const SpurDesign& s = program.design.spur;
  return PinDiameter((internalGear ? 1.44 : 1.728) / s.NormalDiametralPitch * kMillimetresPerInch,
                     program.design.units.UnitsPerInch);
}

// The measuring pins of the spline pair: the inch standard's 1.92 / P over
// the external and 1.728 / P between the internal teeth; the metric
// standard's recommended pins.
void SetSplinePinDiameters(Program& program) {
  SplineData& s = program.design.spline;
  const double U = program.design.units.UnitsPerInch;
  if (!s.Pitch.metric) {
    const double P = SplineDiametralPitch(s.Pitch);
    s.SplinePinDiameterExt = P != 0 ? PinDiameter(1.92 / P * kMillimetresPerInch, U) : 0;
    s.SplinePinDiameterInt = P != 0 ? PinDiameter(1.728 / P * kMillimetresPerInch, U) : 0;
    return;
  }
  double internalPin = 0, externalPin = 0;
  GetPinDiameters(s.SplinePressureAngleStyle, SplineModule(s.Pitch), s.intSplineTeeth, internalPin, externalPin);
  s.SplinePinDiameterInt = PinDiameter(internalPin, U);
  s.SplinePinDiameterExt = externalPin * U / kMillimetresPerInch;
}

// A measurement of a thickness or width the calculation did not define
// (a limit of a spline of no class) is not computed either.
double SplineMeasurement(const Program& program, double pin, double toothThickness, bool external) {
  const SplineData& s = program.design.spline;
  if (!SplineComputed(toothThickness)) return kSplineNotComputed;
  return GetMeasurementOverPins(program, s.SplinePressureAngle, s.intSplineTeeth, s.SplinePitchDiameter, pin,
                                toothThickness, external);
}

PinCalculatorLength SplineMeasurementLength(double value) {
  return SplineComputed(value) ? PinLength(value, kMeasurementMask) : kNotApplicable;
}

}  // namespace

PinCalculatorLength PinLength(double value, std::string mask) {
  return {.shown = PinCalculatorLength::Shown::kLength, .value = value, .mask = std::move(mask)};
}

std::string PinCalculatorText(const PinCalculatorLength& length, const UnitSystem& units) {
  switch (length.shown) {
    case PinCalculatorLength::Shown::kNothing: return "";
    case PinCalculatorLength::Shown::kNotApplicable: return "n/a";
    case PinCalculatorLength::Shown::kLength: return FormatNumber(length.value, length.mask) + units.strUnit;
  }
  return "";
}

void PutPinDiameter(Program& program, int16_t index, PinCalculatorLength length) {
  PinCalculatorLength& kept = program.design.pins.PinDiameter.at(static_cast<size_t>(index));
  kept = std::move(length);
  program.options.txtPinDiameter(index).SetText(PinCalculatorText(kept, program.design.units));
}

void PutPinMeasurement(Program& program, int16_t index, PinCalculatorLength length) {
  PinCalculatorLength& kept = program.design.pins.Measurement.at(static_cast<size_t>(index));
  kept = std::move(length);
  program.options.txtPinMeasurement(index).SetText(PinCalculatorText(kept, program.design.units));
}

void ShowPinCalculator(Program& program) {
  const PinCalculator& pins = program.design.pins;
  OptionsWindowControls& o = program.options;
  const UnitSystem& units = program.design.units;
  for (size_t box = 0; box < pins.PinDiameter.size(); ++box)
    o.txtPinDiameter(static_cast<int>(box)).SetText(PinCalculatorText(pins.PinDiameter[box], units));
  for (size_t box = 0; box < pins.Measurement.size(); ++box)
    o.txtPinMeasurement(static_cast<int>(box)).SetText(PinCalculatorText(pins.Measurement[box], units));
}

double GetMeasurementOverPins(const Program& program, double pressureAngle, int16_t teeth, double pitchDiameter,
                              double pinDiameter, double toothThickness, bool external) {
  if (pressureAngle == 0 || teeth == 0 || pitchDiameter == 0) return 0;
  const SpurDesign& s = program.design.spur;
  const std::optional<PartKind> kind = KindShapedByFormulas(program);
  // Worked out in millimetres, where the formulas round the tooth thickness
  // to five decimals: rounded in the current unit it would be another
  // thickness in each unit (ten micrometres in metres).
  const double perMillimetre = program.design.units.UnitsPerInch / kMillimetresPerInch;
  const double D = pitchDiameter / perMillimetre, d = pinDiameter / perMillimetre, t = toothThickness / perMillimetre;
  if ((kind == PartKind::kSpurHelical && s.GearType == 0) || kind == PartKind::kSpline)
    return SpurMeasurementOverPins(pressureAngle, teeth, D, d, t, external) * perMillimetre;
  if (kind != PartKind::kSpurHelical || (s.GearType != 1 && s.GearType != 2)) return 0;
  if (external) return HelicalMeasurementOverBalls(pressureAngle, s.HelixAngle, teeth, D, d, t) * perMillimetre;
  if (s.NormalDiametralPitch == 0) return 0;
  // The internal gear's transverse pitch diameter and space width; the
  // circular pitch and the tooth thickness are both transverse already.
  const double internal =
      teeth * kMillimetresPerInch / (std::cos(s.HelixAngle * kRadiansPerDegree) * s.NormalDiametralPitch);
  return HelicalMeasurementBetweenBalls(s.PressureAngle, s.HelixAngle, teeth, internal, d,
                                        (s.CircularPitch - s.ToothThickness[2]) / perMillimetre) *
         perMillimetre;
}

void GetSpanMeasurement(const Program& program, double pitchDiameter, double pressureAngle, int16_t teeth,
                        double toothThickness, int16_t& k, double& W, bool keep) {
  const SpurDesign& s = program.design.spur;
  if (!keep) k = SpanTeeth(pressureAngle, teeth, k);
  const double helix = s.GearType == 0 ? 0.0 : s.HelixAngle;
  const double span = SpanMeasurement(pitchDiameter, pressureAngle, teeth, toothThickness, k, helix);
  if (std::isfinite(span)) W = span;
  if (k < 2) W = 0;
}

namespace {

void CalcSpanMeasurement(Program& program, bool gear, bool fromTable) {
  SpurDesign& s = program.design.spur;
  const int m = gear ? 2 : 1;
  int16_t& k = gear ? s.GearTeethBetween : s.PinionTeethBetween;
  double& W = gear ? s.GearMeasurementBetweenTeeth : s.PinionMeasurementBetweenTeeth;
  if (s.GearType == 0)
    GetSpanMeasurement(program, s.PitchDiameter[m], s.PressureAngle, s.NumberOfTeeth[m], s.ToothThickness[m], k, W,
                       !fromTable);
  else
    GetSpanMeasurement(program, s.NormalPitchDiameter[m], s.NormalPressureAngle, s.NumberOfTeeth[m],
                       s.NormalToothThickness[m], k, W, !fromTable);
}

void ShowSpanOf(Program& program, bool gear) {
  const SpurDesign& s = program.design.spur;
  OptionsWindowControls& o = program.options;
  const int16_t k = gear ? s.GearTeethBetween : s.PinionTeethBetween;
  const double W = gear ? s.GearMeasurementBetweenTeeth : s.PinionMeasurementBetweenTeeth;
  forms::Control& count = gear ? o.txtGearTeethBetween : o.txtPinionTeethBetween;
  forms::Control& span = gear ? o.txtGearMeasurementBetweenTeeth : o.txtPinionMeasurementBetweenTeeth;
  if (!gear && k == 0) {
    count.SetText("n/a");
    span.SetText("n/a");
    return;
  }
  const UnitSystem& units = program.design.units;
  span.SetText(FormatNumber(W, units.strUnit == "mm" ? "##0.000" : "##0.00000") + units.strUnit);
  count.SetText(std::to_string(k));
}

void CalcChordalMeasurements(Program& program) {
  if (KindShapedByFormulas(program) != PartKind::kSpurHelical) return;
  // A spur set takes its counts from the tables at every refresh; a helical
  // set keeps the counts the designer typed or reset.
  const bool fromTable = program.design.spur.GearType == 0;
  CalcSpanMeasurement(program, true, fromTable);
  CalcSpanMeasurement(program, false, fromTable);
}

void ShowChordalMeasurements(Program& program) {
  OptionsWindowControls& o = program.options;
  if (KindShapedByFormulas(program) != PartKind::kSpurHelical) {
    for (forms::Control* box : {&o.txtGearTeethBetween, &o.txtGearMeasurementBetweenTeeth, &o.txtPinionTeethBetween,
                                &o.txtPinionMeasurementBetweenTeeth})
      box->SetText("n/a");
    return;
  }
  ShowSpanOf(program, true);
  ShowSpanOf(program, false);
}

// One member's measurement boxes: 0 and 1 the gear's or external spline's,
// 2 and 3 the pinion's or internal spline's.
void ShowMeasurementsOf(Program& program, int16_t index) {
  const PinCalculator& pins = program.design.pins;
  const size_t first = index == 0 ? 0 : 2;
  for (size_t box = first; box < first + 2; ++box)
    program.options.txtPinMeasurement(static_cast<int>(box))
        .SetText(PinCalculatorText(pins.Measurement[box], program.design.units));
}

void CalcPinMeasurement(Program& program, int16_t index) {
  SpurDesign& s = program.design.spur;
  PinCalculator& pins = program.design.pins;
  if (index == 0) {
    const bool internal = s.Internal == 1;
    const double M = GetMeasurementOverPins(program, s.PressureAngle, s.NumberOfTeeth[2], s.PitchDiameter[2],
                                            s.PinDiameter[0], s.ToothThickness[2], !internal);
    (internal ? s.GearMeasurementBetweenPins : s.GearMeasurementOverPins) = M;
    pins.Measurement[0] = PinLength(M, kMeasurementMask);
    pins.Measurement[1] = kNotApplicable;
  } else {
    s.PinionMeasurementOverPins = GetMeasurementOverPins(program, s.PressureAngle, s.NumberOfTeeth[1],
                                                         s.PitchDiameter[1], s.PinDiameter[1], s.ToothThickness[1], true);
    pins.Measurement[2] = PinLength(s.PinionMeasurementOverPins, kMeasurementMask);
    pins.Measurement[3] = kNotApplicable;
  }
}

void CalcSplinePinMeasurements(Program& program, int16_t index) {
  SplineData& s = program.design.spline;
  PinCalculator& pins = program.design.pins;
  // Without a class the actual limits are not defined: the reference
  // measurement takes the model width the part is built with.
  const bool noClass = s.intSplineClass == 0;
  if (index == 0) {
    s.SplineOverPinsMin = SplineMeasurement(program, s.SplinePinDiameterExt, s.SplineToothThicknessActMin, true);
    s.SplineOverPinsMax = SplineMeasurement(
        program, s.SplinePinDiameterExt, noClass ? s.SplineModelToothThickness : s.SplineToothThicknessActMax, true);
    pins.Measurement[0] = SplineMeasurementLength(s.SplineOverPinsMin);
    pins.Measurement[1] = SplineMeasurementLength(s.SplineOverPinsMax);
  } else {
    s.SplineBetweenPinsMax =
        SplineMeasurement(program, s.SplinePinDiameterInt, s.SplineCircularPitch - s.SplineSpaceWidthActMax, false);
    const double space = noClass ? s.SplineModelSpaceWidth : s.SplineSpaceWidthActMin;
    s.SplineBetweenPinsMin = SplineMeasurement(program, s.SplinePinDiameterInt, s.SplineCircularPitch - space, false);
    pins.Measurement[2] = SplineMeasurementLength(s.SplineBetweenPinsMax);
    pins.Measurement[3] = SplineMeasurementLength(s.SplineBetweenPinsMin);
  }
}

}  // namespace

void ShowSpanMeasurement(Program& program, bool gear, bool fromTable) {
  CalcSpanMeasurement(program, gear, fromTable);
  ShowSpanOf(program, gear);
}

void UpdateChordalMeasurements(Program& program) {
  CalcChordalMeasurements(program);
  ShowChordalMeasurements(program);
}

void ShowPinMeasurement(Program& program, int16_t index) {
  CalcPinMeasurement(program, index);
  ShowMeasurementsOf(program, index);
}

void ShowSplinePinMeasurements(Program& program, int16_t index) {
  CalcSplinePinMeasurements(program, index);
  ShowMeasurementsOf(program, index);
}

void CalcPinDiameters(Program& program) {
  CalcChordalMeasurements(program);
  const std::optional<PartKind> kind = KindShapedByFormulas(program);
  PinCalculator& pins = program.design.pins;
  if (kind == PartKind::kSpline) {
    SetSplinePinDiameters(program);
    const SplineData& s = program.design.spline;
    pins.PinDiameter[0] = PinLength(s.SplinePinDiameterExt, kCalculatedPinMask);
    pins.PinDiameter[1] = PinLength(s.SplinePinDiameterInt, kCalculatedPinMask);
    CalcSplinePinMeasurements(program, 0);
    CalcSplinePinMeasurements(program, 1);
    return;
  }
  if (kind != PartKind::kSpurHelical) return;
  SpurDesign& s = program.design.spur;
  s.PinDiameter[0] = DefaultPinDiameter(program, s.Internal != 0);
  pins.PinDiameter[0] = PinLength(s.PinDiameter[0], kCalculatedPinMask);
  CalcPinMeasurement(program, 0);
  s.PinDiameter[1] = DefaultPinDiameter(program, false);
  pins.PinDiameter[1] = PinLength(s.PinDiameter[1], kCalculatedPinMask);
  CalcPinMeasurement(program, 1);
}

void ShowPinDiameters(Program& program) {
  ShowChordalMeasurements(program);
  const std::optional<PartKind> kind = KindShapedByFormulas(program);
  // Every other kind leaves the pin boxes as they are.
  if (kind == PartKind::kSpline || kind == PartKind::kSpurHelical) ShowPinCalculator(program);
}

void cmdCalcPinDiameter_Click(Program& program) {
  CalcPinDiameters(program);
  ShowPinDiameters(program);
}

}  // namespace rovindel
