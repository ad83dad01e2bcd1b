/*
 * Runs the options window's pin measurements for the set on the main window's current tab. A pin
 * diameter is checked, stored in the design and followed by a fresh display of the measurement. A
 * measurement confirmed with Enter goes the other way, through CalcToothThicknessFromPins to the
 * spur, spline or helical solver, which works back to a tooth thickness or space width. Only the
 * spur solver can write its result into the design, and only after OK. AttachMeasurementsPage must
 * run first, as it ties these handlers to the controls.
 */
#include "ui/dialogs/measurements_page.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spline_pitch.h"
#include "core/units.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/number_entry.h"
#include "records/main_window_page.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/field_commit.h"

namespace rovindel {

namespace {

namespace msgbox = forms::msgbox;

constexpr const char* kNotComputed = "Rovindel was not able to compute the information specified.";

// The tab of the main window, not of the options window, decides whether the calculator works on a
// spur or a spline design.
int CurrentPage(const Program& program) { return program.main.SSTab1.Tab(); }
bool InternalBoxTicked(const Program& program) { return program.main.chkInternal.Value() == forms::kChecked; }

std::string Length(const Program& program, double value, const char* mask) {
  return FormatNumber(value, mask) + program.design.units.strUnit;
}

// An angle as the report shows it: three decimals at most, no trailing zeros.
std::string AngleText(double degrees) { return PlainNumberText(ParseDecimal(FormatNumber(degrees, "##0.000"))); }

// The member of a measurement box: the gear for boxes 0 and 1, the pinion for 2 and 3.
bool GearBox(int16_t Index) { return Index < 2; }

// The thickness whose measurement over (or between) the pins is M, or 0
// where none up to five inches gives it. The search steps from a millimetre
// down to a ten-millionth of one in every unit: in the current unit's steps
// it would stop at another thickness in each unit, and in metres start
// beyond the tooth.
double ThicknessMeasuredSo(const Program& program, double angle, int16_t teeth, double D, double d, double M,
                           bool over) {
  // Number of current units in a millimetre: with 25.4 units to the inch it is 1, with 1 unit to
  // the inch about 0.03937.
  const double perMillimetre = program.design.units.UnitsPerInch / kMillimetresPerInch;
  const std::optional<double> found = ThicknessFromMeasurement(
      [&](double t) {
        // The search hands over t in millimetres, so it is scaled to the design's unit for the
        // formula, and the answer is scaled back to be compared with M in millimetres.
        return GetMeasurementOverPins(program, angle, teeth, D, d, t * perMillimetre, over) / perMillimetre;
      },
      M / perMillimetre, over, 5 * kMillimetresPerInch);
  // No solution becomes 0, which the callers catch with their test for a result of 0 or less.
  return found.value_or(0) * perMillimetre;
}

void SolveSpurMeasurement(Program& program, int16_t Index, double M) {
  SpurDesign& s = program.design.spur;
  const UnitSystem& units = program.design.units;
  const bool gear = GearBox(Index);
  const int m = gear ? 2 : 1;
  // Between pins applies only to the gear of an internal set; the pinion is measured over pins in
  // either case.
  const bool over = !(gear && InternalBoxTicked(program));
  const double a = s.PressureAngle, D = s.PitchDiameter[m], d = s.PinDiameter[gear ? 0 : 1];
  const int16_t N = s.NumberOfTeeth[m];
  const double result = ThicknessMeasuredSo(program, a, N, D, d, M, over);
  if (result <= 0) {
    program.messageBoxes.MsgBox(std::string(kNotComputed) + " " + FormatNumber(result, "##0.00000"),
                                msgbox::Information);
    return;
  }
  // Circular pitch in the current unit less the tooth leaves the space: at diametral pitch 10 in
  // inches, 0.31416 - 0.15 = 0.16416.
  const double space = kPi / s.DiametralPitch * units.UnitsPerInch - result;
  const double reported = over ? result : space;
  const std::string report = std::string("A gear with") + "\rPitch diameter:" + Length(program, D, "##0.0000") +
                             "\rNumber of teeth: " + std::to_string(N) + "\rPressure angle: " + AngleText(a) +
                             "\rPin diameter: " + Length(program, d, "##0.0000") +
                             (over ? "\rMeasurement over pins: " : "\rMeasurement between pins: ") +
                             Length(program, M, "##0.0000") +
                             (over ? "\rWill have a tooth thickness of " : "\rWill have a space width of ") +
                             Length(program, reported, "##0.00000");
  // The thickness is known to be positive here, so this catches only an internal gear whose tooth
  // fills the whole pitch, such as 0.31416 - 0.32 = -0.00584. It is reported but not offered for
  // the design.
  if (reported <= 0) {
    program.messageBoxes.MsgBox(report, msgbox::Information);
    return;
  }
  if (program.messageBoxes.MsgBox(report + "\rClick OK to have Rovindel set the value for the tooth thickness.",
                                  msgbox::OkCancel | msgbox::Information) != msgbox::Ok)
    return;
  // Thickness, backlash and normal thickness are set together so that they keep agreeing. With a
  // circular pitch of 0.31416 and a tooth of 0.15, the backlash is 0.15708 - 0.15 = 0.00708.
  s.ToothThickness[m] = over ? result : s.CircularPitch - space;
  s.Backlash[m] = s.CircularPitch / 2 - s.ToothThickness[m];
  s.NormalToothThickness[m] = s.CosHelixAngle * s.ToothThickness[m];
}

// The spline's thickness or space width is only reported: the spline's
// widths follow from its class, not from a measurement.
void SolveSplineMeasurement(Program& program, int16_t Index, double M) {
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  // Boxes 0 and 1 are the external spline, measured over pins, and 2 and 3 the internal one,
  // measured between them; the split picks the pin diameter too.
  const bool over = Index <= 1;
  const double a = s.SplinePressureAngle, D = s.SplinePitchDiameter;
  const double d = over ? s.SplinePinDiameterExt : s.SplinePinDiameterInt;
  const int16_t N = s.intSplineTeeth;
  const double result = ThicknessMeasuredSo(program, a, N, D, d, M, over);
  const double P = SplineDiametralPitch(s.Pitch);
  // P is a divisor below, so a pitch that yields 0 has to leave here even when the search found a
  // thickness.
  if (result <= 0 || P == 0) {
    program.messageBoxes.MsgBox(std::string(kNotComputed) + " " + FormatNumber(result, "##0.00000"),
                                msgbox::Information);
    return;
  }
  const double space = kPi / P * units.UnitsPerInch - result;
  program.messageBoxes.MsgBox(std::string("A gear with") + "\rPitch diameter:" + Length(program, D, "##0.0000") +
                                  "\rNumber of teeth: " + std::to_string(N) + "\rPressure angle: " + AngleText(a) +
                                  "\rPin diameter: " + Length(program, d, "##0.0000") +
                                  (over ? "\rMeasurement over pins: " : "\rMeasurement between pins: ") +
                                  Length(program, M, "##0.0000") +
                                  (over ? "\rWill have a tooth thickness of " : "\rWill have a space width of ") +
                                  Length(program, over ? result : space, "##0.00000"),
                              msgbox::Information);
}

// Takes the internal case from the design's Internal field and hands the lengths to the ball
// formulas in the current unit, without the millimetre search. The design is const here, so the
// result is reported and not offered for use.
void SolveHelicalMeasurement(Program& program, int16_t Index, double M) {
  const SpurDesign& s = program.design.spur;
  const bool gear = GearBox(Index);
  const int m = gear ? 2 : 1;
  const bool internal = gear && s.Internal != 0;
  const double D = s.PitchDiameter[m], d = s.PinDiameter[gear ? 0 : 1];
  const int16_t N = s.NumberOfTeeth[m];
  // Turns the transverse width into the normal one for the report: 0.2 at a helix angle of 20
  // degrees becomes 0.18794.
  const double cosHelix = std::cos(s.HelixAngle * kRadiansPerDegree);
  const double value = internal ? HelicalSpaceWidthFromBalls(s.PressureAngle, s.HelixAngle, N, D, d, M)
                                : HelicalThicknessFromBalls(s.PressureAngle, s.HelixAngle, N, D, d, M);
  // Written as a negated comparison so that a NaN from the ball formulas is refused along with 0
  // and negative values.
  if (!(value > 0)) {
    program.messageBoxes.MsgBox(kNotComputed, msgbox::Information);
    return;
  }
  const std::string report =
      std::string(internal ? "An internal helical gear with" : "An external helical gear with") +
      "\rNumber of teeth: " + std::to_string(N) + "\rPin diameter: " + Length(program, d, "##0.0000") +
      (internal ? "\rMeasurement under pins: " : "\rMeasurement over pins: ") + Length(program, M, "##0.0000") +
      "\rPitch diameter:" + Length(program, D, "##0.0000") + "\rNormal pressure angle: " +
      AngleText(s.NormalPressureAngle) +
      (internal ? "\rwill have a traverse space width of " : "\rwill have a traverse tooth thickness of ") +
      Length(program, value, "##0.00000") +
      (internal ? "\rand have a normal space width of " : "\rand have a normal tooth thickness of ") +
      Length(program, value * cosHelix, "##0.00000");
  program.messageBoxes.MsgBox(report, msgbox::Information);
}

// Takes a typed tooth count for the span measurement. Text that is no number leaves the design and
// the box as they are. A valid count is stored before ShowSpanMeasurement is called, since that
// call is not handed the count.
void TypedSpanCount(Program& program, bool gear) {
  SpurDesign& s = program.design.spur;
  forms::Control& box = gear ? program.options.txtGearTeethBetween : program.options.txtPinionTeethBetween;
  const std::optional<double> typed = LocaleNumber(box.Text(), NumberLocale{});
  if (!typed) return;
  int16_t k = 0;
  // A count beyond the 16-bit range is refused like any other text that is no count.
  if (!IgnoreErrors([&] { k = ToInt16(*typed); })) return;
  (gear ? s.GearTeethBetween : s.PinionTeethBetween) = k;
  // Read before the call, because the display may rewrite the box.
  const std::string text = box.Text();
  ShowSpanMeasurement(program, gear, false);
  // A spur set's box keeps the typed text; a helical set's shows the count.
  if (s.GearType == 0) box.SetText(text);
}

}  // namespace

// Relabels the two frames and their boxes by the main window's tab. On a tab that is neither spur
// nor spline the earlier captions stay.
void MeasurementsForm_Activate(Program& program) {
  OptionsWindowControls& o = program.options;
  // A design read since the window was last shown brought its own pins.
  ShowPinCalculator(program);
  o.chkOverRide.Visible = true;
  o.cmbStartupOption.Visible = true;
  const int page = CurrentPage(program);
  const bool internal = InternalBoxTicked(program);
  if (page == kSplinePage) {
    o.fraGear.SetCaption("External spline");
    o.fraPinion.SetCaption("Internal spline");
    o.lblOverPins(0).SetCaption("Measurement over pins (min)");
    o.lblOverPins(1).SetCaption("Measurement over pins (ref)");
    o.lblOverPins(2).SetCaption("Measurement between pins (max)");
    o.lblOverPins(3).SetCaption("Measurement between pins (ref)");
  } else if (page == kSpurPage) {
    const bool helical = program.design.spur.GearType != 0;
    o.fraPinion.SetCaption("Pinion - over pins");
    o.fraGear.SetCaption(!helical && internal ? "Gear - between pins" : "Gear - over pins");
    // Labels 1 and 3 have a text only for splines; without the blanking, the spline texts would
    // remain on the spur page.
    o.lblOverPins(1).SetCaption("");
    o.lblOverPins(3).SetCaption("");
    const char* what = helical ? "balls" : "pins";
    o.lblOverPins(2).SetCaption(std::string("Measurement over ") + what);
    o.lblOverPins(0).SetCaption(std::string(internal ? "Measurement between " : "Measurement over ") + what);
    o.lblOverPins(8).SetCaption(helical ? "Ball diameter" : "Pin diameter");
    o.lblOverPins(9).SetCaption(helical ? "Ball diameter" : "Pin diameter");
  }
  // This SSTab1 belongs to the options window, unlike the one CurrentPage reads; the chordal
  // values are refreshed only while the Measurements tab is in front.
  if (o.SSTab1.Tab() == options_page::kMeasurements) UpdateChordalMeasurements(program);
}

// Index 0 is the pin of the gear or external spline, 1 that of the pinion or internal spline.
void txtPinDiameter_LostFocus(Program& program, int16_t Index) {
  SpurDesign& s = program.design.spur;
  forms::Control& box = program.options.txtPinDiameter(Index);
  double value = 0;
  bool ok = false;
  ExtractNumber(program, box, value, ok);
  if (!ok || !(value > 0)) {
    program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero, msgbox::Exclamation | msgbox::SystemModal);
    // A refused entry gives way to the last stored diameter. Where none is stored, the design
    // takes 0.1 and the box keeps its text, so a second refusal would put 0.1 in the box.
    if (s.PinDiameter[Index] != 0)
      box.SetText(PlainNumberText(s.PinDiameter[Index]));
    else
      s.PinDiameter[Index] = 0.1;
    box.SetFocus();
    return;
  }
  s.PinDiameter[Index] = value;
  PutPinDiameter(program, Index, PinLength(value, "##0.00000"));
  if (CurrentPage(program) == kSplinePage) {
    SplineData& spline = program.design.spline;
    // A reference, so the rounded diameter is written straight into the spline's own field for
    // this side before its measurements are shown.
    double& pin = Index == 0 ? spline.SplinePinDiameterExt : spline.SplinePinDiameterInt;
    pin = RoundHalfEven(value, 5);
    ShowSplinePinMeasurements(program, Index);
    PutPinDiameter(program, Index, PinLength(pin, spline.intSplineClass == 0 && Index == 0 ? "##0.0000" : "##0.00000"));
    return;
  }
  // On the remaining tabs the diameter is stored and shown, but no measurement is refreshed.
  if (CurrentPage(program) != kSpurPage) return;
  // Rounded before the measurement is shown, so that box and measurement rest on the same
  // diameter: 0.123456 becomes 0.12346.
  s.PinDiameter[Index] = RoundHalfEven(value, 5);
  ShowPinMeasurement(program, Index);
  PutPinDiameter(program, Index, PinLength(s.PinDiameter[Index], "##0.00000"));
}

void CalcToothThicknessFromPins(Program& program, int16_t Index) {
  const int page = CurrentPage(program);
  if (page != kSpurPage && page != kSplinePage) return;
  // Either decimal separator: the box shows the measurement in the user's
  // number format, and a comma must not cut it to its integer part.
  const double M = ParseDecimal(program.options.txtPinMeasurement(Index).Text());
  if (page == kSplinePage) {
    if (M > 0) SolveSplineMeasurement(program, Index, M);
    return;
  }
  // The helical branch comes before the test for a positive M. A zero there still reaches the
  // solver, which gives a message unless a positive width comes back, while the spur and spline
  // paths end silently.
  if (program.design.spur.GearType != 0) {
    SolveHelicalMeasurement(program, Index, M);
    return;
  }
  if (!(M > 0)) return;
  SolveSpurMeasurement(program, Index, M);
}

void txtGearTeethBetween_LostFocus(Program& program) { TypedSpanCount(program, true); }
void txtPinionTeethBetween_LostFocus(Program& program) { TypedSpanCount(program, false); }

// Index 0 resets the gear, another index the pinion. The true sets this call apart from a typed
// count, which passes false.
void cmdReset_Click(Program& program, int16_t Index) { ShowSpanMeasurement(program, Index == 0, true); }

// The handlers keep a reference to program, so it must outlive the controls; the loop counters are
// copied, as they are gone when a handler runs.
void AttachMeasurementsPage(Program& program) {
  OptionsWindowControls& o = program.options;
  for (int16_t i = 0; i <= 1; ++i) {
    BindCommit(o.txtPinDiameter(i), [&program, i] { txtPinDiameter_LostFocus(program, i); });
    o.cmdReset(i).Click = [&program, i] { cmdReset_Click(program, i); };
  }
  for (int16_t i = 0; i <= 3; ++i) {
    // Boxes 0 and 1 share pin 0, boxes 2 and 3 share pin 1.
    const int16_t member = i >= 2 ? 1 : 0;
    // Leaving a measurement box runs the pin diameter's check and redisplay, while Enter in the
    // same box starts the solver.
    o.txtPinMeasurement(i).LostFocus = [&program, member] { txtPinDiameter_LostFocus(program, member); };
    OnEnter(o.txtPinMeasurement(i), [&program, i] { CalcToothThicknessFromPins(program, i); });
  }
  BindCommit(o.txtGearTeethBetween, [&program] { txtGearTeethBetween_LostFocus(program); });
  BindCommit(o.txtPinionTeethBetween, [&program] { txtPinionTeethBetween_LostFocus(program); });
  o.cmdCalcPinDiameter.Click = [&program] { cmdCalcPinDiameter_Click(program); };
  o.Form_Activate = [&program] { MeasurementsForm_Activate(program); };
}

}  // namespace rovindel
