#include "persistence/spline_read_back.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_entry.h"
#include "core/spline_limits.h"
#include "core/spline_model.h"
#include "core/spline_pitch.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/spline_calculation.h"
#include "persistence/custom_info_readers.h"
#include "program/program.h"
#include "records/spline_data.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kFlatRootMajorFit = 2;
constexpr double kArithmetic = 1e-12;
constexpr std::array<std::string_view, 3> kMembers = {"Both", "External", "Internal"};

class Reader {
 public:
  Reader(Program& program, int16_t mode) : program_(program), mode_(mode) {}

  std::string Text(const std::string& name) { return GetCustomInfoString(program_, mode_, name); }
  int16_t Integer(const std::string& name) { return GetCustomInfoInteger(program_, mode_, name); }

  // A value the writer could not compute comes back not computed rather
  // than as a conversion error.
  void Value(const std::string& name, double& field) {
    const std::string text = Text(name);
    if (text == "N/A") {
      field = kSplineNotComputed;
      return;
    }
    ReadCustomInfoNumber(program_, mode_, name, field);
    Note(field, text, LeastDecimals(name));
  }
  // A length of the pin calculator, as a read length is shown.
  void Pin(const std::string& name, PinCalculatorLength& shown, double& field) {
    const std::string text = Text(name);
    if (text == "N/A") {
      field = kSplineNotComputed;
      shown = {};
      return;
    }
    if (ReadCustomInfoNumber(program_, mode_, name, field))
      shown = PinLength(field, program_.design.units.strNumberFormat);
    Note(field, text, LeastDecimals(name));
  }

  // "first/second" followed by the unit text of both. A text without "/"
  // at the third character or later sets nothing.
  void Range(const std::string& name, double& first, double& second) {
    const std::string s = Text(name);
    if (s == "N/A") {
      first = second = kSplineNotComputed;
      return;
    }
    const auto slash = s.find('/');
    if (slash == std::string::npos || slash < 2 || s.size() < 2) return;
    const std::string unit = s.substr(s.size() - 2);
    const std::string secondText = s.substr(slash + 1);
    Take(secondText, second, LeastDecimals(name));
    const std::string firstText = s.substr(0, slash) + unit;
    Take(firstText, first, LeastDecimals(name));
  }

  // A limit read, with half a step of the last decimal its file wrote, in
  // the page's unit.
  struct ReadLimit {
    double SplineData::*field;
    double halfStep;
  };
  const std::vector<ReadLimit>& Limits() const { return limits_; }

 private:
  void Take(const std::string& text, double& field, int leastDecimals) {
    const NumberEntry entry = ReadNumberEntry(text, program_.design.units, NumberLocale{});
    program_.blnNumberOK = entry.ok;
    if (entry.value) field = *entry.value;
    Note(field, text, leastDecimals);
  }

  // The decimals the page's masks wrote a limit of the name to: three for
  // the minor, form and flat-root major diameters, four for the rest. A
  // value written in full is held to no fewer, so a limit typed to fewer
  // digits is still the designer's.
  static int LeastDecimals(const std::string& name) {
    for (const char* three : {"Minor Diameter", "Form Diameter", "Major Diameter (Max)"})
      if (name.starts_with(three)) return 3;
    return 4;
  }

  void Note(const double& field, const std::string& text, int leastDecimals) {
    SplineData& s = program_.design.spline;
    for (double SplineData::*limit : kSplineLimitFields) {
      if (&(s.*limit) != &field) continue;
      const double written = LeadingNumber(text);
      if (!SplineComputed(field) || written == 0) return;
      const size_t point = text.find('.');
      int decimals = 0;
      while (point != std::string::npos && point + 1 + decimals < text.size() &&
             std::isdigit(static_cast<unsigned char>(text[point + 1 + decimals])))
        ++decimals;
      decimals = std::max(decimals, leastDecimals);
      limits_.push_back({limit, 0.5 * std::pow(10.0, -decimals) * std::abs(field / written)});
      return;
    }
  }

  Program& program_;
  int16_t mode_;
  std::vector<ReadLimit> limits_;
};

// A design of no class carries the limits its designer typed: those that
// are not what the calculation gives (to the decimals written) are kept as
// typed; the others are the calculation's and follow it.
void MarkTypedLimits(Program& program, const Reader& in) {
  SplineData& s = program.design.spline;
  if (s.intSplineClass != 0) return;
  const SplineData computed = SplineAsComputed(program);
  for (const Reader::ReadLimit& read : in.Limits()) {
    const double value = computed.*read.field;
    // Written in full, a limit the calculation gives may still part from
    // it by the last bits of its arithmetic.
    if (!SplineComputed(value) || std::abs(s.*read.field - value) > read.halfStep + kArithmetic * std::abs(value))
      MarkSplineLimitTyped(s, read.field);
  }
}

void ReadMember(Program& program, Reader& in) {
  SplineData& s = program.design.spline;
  const std::string type = in.Text("SplineType");
  // A design file may ask for the pair; the external member's values are
  // the ones it carries.
  const auto members = std::find(kMembers.begin(), kMembers.end(), type);
  if (members != kMembers.end()) {
    s.SplineMembers = static_cast<int16_t>(members - kMembers.begin());
    s.blnSplineExternal = s.SplineMembers != 2;
    s.intSplineInternal = s.SplineMembers == 2 ? 1 : 0;
  } else {
    program.messageBoxes.MsgBox("Could not determine if the spline is internal or external.",
                                forms::msgbox::Information);
  }
}

void ReadFit(Program& program, Reader& in) {
  const std::string fit = in.Text("Type of Fit");
  const std::vector<std::string>& fits = program.labels.SplineFitTypes;
  for (int k = 0; k <= kFlatRootMajorFit && k < static_cast<int>(fits.size()); ++k) {
    if (fit == fits[k]) {
      program.design.spline.intSplineFit = static_cast<int16_t>(k);
      return;
    }
  }
  program.messageBoxes.MsgBox("Could not determine the spline type of fit.", forms::msgbox::Information);
}

void ReadExternal(Program& program, Reader& in) {
  PinCalculator& pins = program.design.pins;
  SplineData& s = program.design.spline;
  in.Pin("Measurement Over Pins (Ref)", pins.Measurement[1], s.SplineOverPinsMax);
  in.Pin("Measurement Over Pins (Min)", pins.Measurement[0], s.SplineOverPinsMin);
  in.Pin("Pin Diameter", pins.PinDiameter[0], s.SplinePinDiameterExt);
  in.Value("-Max Effective", s.SplineToothThicknessEffMax);
  in.Value("-Min Effective", s.SplineToothThicknessEffMin);
  in.Value("-Min Actual", s.SplineToothThicknessActMin);
  in.Value("-Max Actual", s.SplineToothThicknessActMax);
  in.Range("Major Diameter", s.SplineMajorDiaExtMax, s.SplineMajorDiaExtMin);
  in.Value("Minor Diameter (Min)", s.SplineMinorDiaExtMin);
  in.Value("Minor Diameter (Max)", s.SplineMinorDiaExtMax);
  in.Value("Form Diameter", s.SplineFormDiameterExt);
  in.Value("External Spline Length", s.SplineLengthExt);
}

void ReadInternal(Program& program, Reader& in) {
  PinCalculator& pins = program.design.pins;
  SplineData& s = program.design.spline;
  in.Pin("Measurement Between Pins (Ref)", pins.Measurement[3], s.SplineBetweenPinsMin);
  in.Pin("Measurement Between Pins (Max)", pins.Measurement[2], s.SplineBetweenPinsMax);
  in.Pin("Pin Diameter", pins.PinDiameter[1], s.SplinePinDiameterInt);
  in.Value("-Max Effective", s.SplineSpaceWidthEffMax);
  in.Value("-Min Effective", s.SplineSpaceWidthEffMin);
  in.Value("-Max Actual", s.SplineSpaceWidthActMax);
  in.Value("-Min Actual", s.SplineSpaceWidthActMin);
  if (s.intSplineFit == kFlatRootMajorFit)
    in.Value("Major Diameter (Max)", s.SplineMajorDiaIntMax);
  else
    in.Range("Major Diameter", s.SplineMajorDiaIntMax, s.SplineMajorDiaIntMin);
  in.Range("Minor Diameter", s.SplineMinorDiaIntMax, s.SplineMinorDiaIntMin);
  in.Value("Form Diameter", s.SplineFormDiameterInt);
  in.Value("Internal Spline Length", s.SplineLengthInt);
}

}  // namespace

void ReadSplineDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  SplineData& s = program.design.spline;
  Reader in(program, mode);
  // The limits typed for the design in force are not this one's.
  s.SplineTypedLimits = 0;

  // The style chosen gives its angle and the first fit, which the file's
  // own values then replace.
  s.SplinePressureAngleStyle = in.Integer("SplinePressureAngleStyle");
  if (s.SplinePressureAngleStyle >= 0 && s.SplinePressureAngleStyle <= 3) {
    s.SplinePressureAngle = kSplineStyleAngles[static_cast<size_t>(s.SplinePressureAngleStyle % 3)];
    s.intSplineFit = 0;
  }
  // The design takes the pitch in the measure of the standard the file's
  // pitch text names.
  const std::string pitchText = in.Text("Pitch");
  double diametralPitch = SplineDiametralPitch(s.Pitch);
  double stubPitch = SplineStubPitch(s.Pitch);
  double module = SplineModule(s.Pitch);
  in.Value("Diametral Pitch", diametralPitch);
  in.Value("Stub Pitch", stubPitch);
  in.Value("Module", module);
  const bool metric = !IsInchSplinePitch(pitchText);
  s.Pitch = {.metric = metric, .value = metric ? module : diametralPitch};

  ReadMember(program, in);
  ReadFit(program, in);

  PartFeatureNames& names = program.featureNames;
  names.SplineBaseFeatureName = in.Text("BaseFeatureName");
  names.SplineToothSketchName = in.Text("ToothSketchName");
  names.SplineToothExtrusionName = in.Text("ToothExtrusionName");
  names.SplineBaseSketchName = in.Text("SplineBaseSketchName");

  in.Value("Pitch Diameter (Ref)", s.SplinePitchDiameter);
  PutInvolutePrecision(program, in.Text("Involute Precision"));
  in.Value("Base Diameter (Ref)", s.SplineBaseDiameter);
  in.Value("Circular Pitch", s.SplineCircularPitch);
  in.Value("Pressure Angle", s.SplinePressureAngle);
  in.Value("Form Clearance", s.SplineFormClearance);
  in.Value("Actual Tooth Clearance", s.SplineToothClearance);
  in.Value("Spline OD", s.SplineOD);

  s.intSplineTeeth = in.Integer("Number of Teeth");
  if (const std::string quality = in.Text("Quality Class"); !quality.empty()) {
    s.intSplineClass = SplineClassOfText(quality);
    s.SplineSheetLimitsHeld = false;
  }

  // The inspection of the member the design does not carry is no other
  // design's: it is worked out afresh, or shows blank while pins are kept.
  if (s.blnSplineExternal) {
    s.SplinePinDiameterInt = s.SplineBetweenPinsMax = s.SplineBetweenPinsMin = kSplineNotComputed;
    ReadExternal(program, in);
    // The internal member's length, which a pair builds and the clearances
    // follow from; a design without one has the length a fresh page starts
    // with, never the length of a design opened before.
    s.SplineLengthInt = kStartingSplineLengthInches * program.design.units.UnitsPerInch;
    in.Value("Internal Spline Length", s.SplineLengthInt);
  } else {
    s.SplinePinDiameterExt = s.SplineOverPinsMax = s.SplineOverPinsMin = kSplineNotComputed;
    ReadInternal(program, in);
    // The external member's length, whose tooth the clearance is worked out
    // against; a design without one has the length a fresh page starts with.
    s.SplineLengthExt = kStartingSplineLengthInches * program.design.units.UnitsPerInch;
    in.Value("External Spline Length", s.SplineLengthExt);
  }
  MarkTypedLimits(program, in);
  // Every input is read now, the lengths and the angle among them: the
  // spline is the one they give, as Create and the data sheet take it.
  ComputeSplineForBuild(program);
}

}  // namespace rovindel
