#include "page_formulas/gear_measurements.h"

#include <cmath>

#include "core/angle_functions.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

int CurrentPage(const Program& program) { return program.main.SSTab1.Tab(); }

std::string MeasurementText(const Program& program, double value) {
  return FormatNumber(value, "##0.00000") + program.design.units.strUnit;
}

bool InternalBoxTicked(const Program& program) { return program.main.chkInternal.Value() == forms::kChecked; }

// The gaging pins of a spur set: 1.728 / P for external members, 1.44 / P
// for an internal gear, in the current unit.
double DefaultPinDiameter(const Program& program, bool internalGear) {
  const SpurDesign& s = program.design.spur;
  return RoundHalfEven((internalGear ? 1.44 : 1.728) / s.NormalDiametralPitch * program.design.units.UnitsPerInch, 4);
}

}  // namespace

double GetMeasurementOverPins(const Program& program, double pressureAngle, int16_t teeth, double pitchDiameter,
                              double pinDiameter, double toothThickness, bool external) {
  if (pressureAngle == 0 || teeth == 0 || pitchDiameter == 0) return 0;
  const SpurDesign& s = program.design.spur;
  const int page = CurrentPage(program);
  if ((page == kSpurPage && s.GearType == 0) || page == kSplinePage)
    return SpurMeasurementOverPins(pressureAngle, teeth, pitchDiameter, pinDiameter, toothThickness, external);
  if (page != kSpurPage || (s.GearType != 1 && s.GearType != 2)) return 0;
  if (external)
    return HelicalMeasurementOverBalls(pressureAngle, s.HelixAngle, teeth, pitchDiameter, pinDiameter,
                                       toothThickness);
  if (s.NormalDiametralPitch == 0) return 0;
  // The internal gear's transverse pitch diameter and space width; the
  // circular pitch and the tooth thickness are both transverse already.
  const double D =
      teeth * program.design.units.UnitsPerInch / (std::cos(s.HelixAngle * kRadiansPerDegree) * s.NormalDiametralPitch);
  return HelicalMeasurementBetweenBalls(s.PressureAngle, s.HelixAngle, teeth, D, pinDiameter,
                                        s.CircularPitch - s.ToothThickness[2]);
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

void ShowSpanMeasurement(Program& program, bool gear, bool fromTable) {
  SpurDesign& s = program.design.spur;
  OptionsWindowControls& o = program.options;
  const int m = gear ? 2 : 1;
  int16_t& k = gear ? s.GearTeethBetween : s.PinionTeethBetween;
  double& W = gear ? s.GearMeasurementBetweenTeeth : s.PinionMeasurementBetweenTeeth;
  if (s.GearType == 0)
    GetSpanMeasurement(program, s.PitchDiameter[m], s.PressureAngle, s.NumberOfTeeth[m], s.ToothThickness[m], k, W,
                       !fromTable);
  else
    GetSpanMeasurement(program, s.NormalPitchDiameter[m], s.NormalPressureAngle, s.NumberOfTeeth[m],
                       s.NormalToothThickness[m], k, W, !fromTable);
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

void UpdateChordalMeasurements(Program& program) {
  OptionsWindowControls& o = program.options;
  if (CurrentPage(program) != kSpurPage) {
    for (forms::Control* box : {&o.txtGearTeethBetween, &o.txtGearMeasurementBetweenTeeth, &o.txtPinionTeethBetween,
                                &o.txtPinionMeasurementBetweenTeeth})
      box->SetText("n/a");
    return;
  }
  // A spur set takes its counts from the tables at every refresh; a helical
  // set keeps the counts the designer typed or reset.
  const bool fromTable = program.design.spur.GearType == 0;
  ShowSpanMeasurement(program, true, fromTable);
  ShowSpanMeasurement(program, false, fromTable);
}

void ShowPinMeasurement(Program& program, int16_t index) {
  SpurDesign& s = program.design.spur;
  OptionsWindowControls& o = program.options;
  if (index == 0) {
    const bool internal = InternalBoxTicked(program);
    const double M = GetMeasurementOverPins(program, s.PressureAngle, s.NumberOfTeeth[2], s.PitchDiameter[2],
                                            s.PinDiameter[0], s.ToothThickness[2], !internal);
    (internal ? s.GearMeasurementBetweenPins : s.GearMeasurementOverPins) = M;
    o.txtPinMeasurement(0).SetText(MeasurementText(program, M));
    o.txtPinMeasurement(1).SetText("n/a");
  } else {
    s.PinionMeasurementOverPins = GetMeasurementOverPins(program, s.PressureAngle, s.NumberOfTeeth[1],
                                                         s.PitchDiameter[1], s.PinDiameter[1], s.ToothThickness[1], true);
    o.txtPinMeasurement(2).SetText(MeasurementText(program, s.PinionMeasurementOverPins));
    o.txtPinMeasurement(3).SetText("n/a");
  }
}

void cmdCalcPinDiameter_Click(Program& program) {
  UpdateChordalMeasurements(program);
  // The spline page's pins come with the spline tolerances; every other page
  // leaves the pin boxes as they are.
  if (CurrentPage(program) != kSpurPage) return;
  SpurDesign& s = program.design.spur;
  OptionsWindowControls& o = program.options;
  s.PinDiameter[0] = DefaultPinDiameter(program, s.Internal != 0);
  o.txtPinDiameter(0).SetText(FormatNumber(s.PinDiameter[0], "##0.0000") + program.design.units.strUnit);
  ShowPinMeasurement(program, 0);
  s.PinDiameter[1] = DefaultPinDiameter(program, false);
  ShowPinMeasurement(program, 1);
  o.txtPinDiameter(1).SetText(FormatNumber(s.PinDiameter[1], "##0.0000") + program.design.units.strUnit);
}

}  // namespace rovindel
