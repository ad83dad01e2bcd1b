#include "persistence/spline_read_back.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/number_entry.h"
#include "core/spline_model.h"
#include "core/spline_pitch.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/spline_calculation.h"
#include "persistence/custom_info_readers.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "records/spline_data.h"
#include "support/number_format.h"
#include "ui/main/spline_page_inputs.h"

namespace rovindel {

namespace {

constexpr int kFlatRootMajorFit = 2;

class Reader {
 public:
  Reader(Program& program, int16_t mode) : program_(program), mode_(mode) {}

  std::string Text(const std::string& name) { return GetCustomInfoString(program_, mode_, name); }
  int16_t Integer(const std::string& name) { return GetCustomInfoInteger(program_, mode_, name); }

  // A value the writer could not compute comes back not computed, with its
  // box blank, rather than as a conversion error.
  void Value(const std::string& name, forms::Control& box, double& field, const std::string& unitText) {
    const std::string text = Text(name);
    if (text == "N/A") {
      field = kSplineNotComputed;
      box.SetText("");
      return;
    }
    LoadCustomInfoValue(program_, mode_, name, box, field, unitText);
    Note(field, text);
  }
  void Length(const std::string& name, forms::Control& box, double& field) {
    Value(name, box, field, program_.design.units.strUnit);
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
    Note(field, text);
  }

  // "first/second" followed by the unit text of both; the box ends showing
  // the first. A text without "/" at the third character or later sets
  // nothing.
  void Range(const std::string& name, forms::Control& box, double& first, double& second) {
    const std::string s = Text(name);
    if (s == "N/A") {
      first = second = kSplineNotComputed;
      box.SetText("");
      return;
    }
    const auto slash = s.find('/');
    if (slash == std::string::npos || slash < 2 || s.size() < 2) return;
    const std::string unit = s.substr(s.size() - 2);
    const std::string secondText = s.substr(slash + 1);
    box.SetText(secondText);
    TakeNumberEntry(program_, box, secondText, second);
    Note(second, secondText);
    const std::string firstText = s.substr(0, slash) + unit;
    box.SetText(firstText);
    TakeNumberEntry(program_, box, firstText, first);
    Note(first, firstText);
  }

  // A limit read, with half a step of the last decimal its file wrote, in
  // the page's unit.
  struct ReadLimit {
    double SplineData::*field;
    double halfStep;
  };
  const std::vector<ReadLimit>& Limits() const { return limits_; }

 private:
  void Note(const double& field, const std::string& text) {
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
    if (!SplineComputed(value) || std::abs(s.*read.field - value) > read.halfStep)
      MarkSplineLimitTyped(s, read.field);
  }
}

void ReadMember(Program& program, Reader& in) {
  MainWindowControls& w = program.main;
  SplineData& s = program.design.spline;
  const std::string type = in.Text("SplineType");
  if (type == "External") {
    s.SplineMembers = 1;
    w.optSplineInternal(1).SetValue(1);
    s.blnSplineExternal = true;
    s.intSplineInternal = 0;
  } else if (type == "Internal") {
    s.SplineMembers = 2;
    w.optSplineInternal(2).SetValue(1);
    s.blnSplineExternal = false;
    s.intSplineInternal = 1;
  } else if (type == "Both") {
    // A design file may ask for the pair; the external member's values are
    // the ones it carries.
    s.SplineMembers = 0;
    w.optSplineInternal(0).SetValue(1);
    s.blnSplineExternal = true;
    s.intSplineInternal = 0;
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
      program.main.cmbFit.SetListIndex(k);
      program.design.spline.intSplineFit = static_cast<int16_t>(k);
      return;
    }
  }
  program.messageBoxes.MsgBox("Could not determine the spline type of fit.", forms::msgbox::Information);
}

void ReadExternal(Program& program, Reader& in) {
  MainWindowControls& w = program.main;
  PinCalculator& pins = program.design.pins;
  SplineData& s = program.design.spline;
  in.Pin("Measurement Over Pins (Ref)", pins.Measurement[1], s.SplineOverPinsMax);
  in.Pin("Measurement Over Pins (Min)", pins.Measurement[0], s.SplineOverPinsMin);
  in.Pin("Pin Diameter", pins.PinDiameter[0], program.design.spur.PinDiameter[0]);
  forms::Control& box = w.txtToothThicknessExternal;
  in.Length("-Max Effective", box, s.SplineToothThicknessEffMax);
  in.Length("-Min Effective", box, s.SplineToothThicknessEffMin);
  // The box ends showing the actual thickness the model is built to.
  if (program.optionValues.SplineSpaceAndTooth == forms::kChecked) {
    in.Length("-Min Actual", box, s.SplineToothThicknessActMin);
    in.Length("-Max Actual", box, s.SplineToothThicknessActMax);
  } else {
    in.Length("-Max Actual", box, s.SplineToothThicknessActMax);
    in.Length("-Min Actual", box, s.SplineToothThicknessActMin);
  }
  in.Range("Major Diameter", w.txtSpline(8), s.SplineMajorDiaExtMax, s.SplineMajorDiaExtMin);
  in.Length("Minor Diameter (Min)", w.txtSpline(10), s.SplineMinorDiaExtMin);
  in.Length("Minor Diameter (Max)", w.txtSpline(10), s.SplineMinorDiaExtMax);
  in.Length("Form Diameter", w.txtSpline(12), s.SplineFormDiameterExt);
  in.Length("External Spline Length", w.txtSplineExtLength, s.SplineLengthExt);
}

void ReadInternal(Program& program, Reader& in) {
  MainWindowControls& w = program.main;
  PinCalculator& pins = program.design.pins;
  SplineData& s = program.design.spline;
  in.Pin("Measurement Between Pins (Ref)", pins.Measurement[3], s.SplineBetweenPinsMin);
  in.Pin("Measurement Between Pins (Max)", pins.Measurement[2], s.SplineBetweenPinsMax);
  in.Pin("Pin Diameter", pins.PinDiameter[1], program.design.spur.PinDiameter[1]);
  forms::Control& box = w.txtSpaceWidthInternal;
  in.Length("-Max Effective", box, s.SplineSpaceWidthEffMax);
  in.Length("-Min Effective", box, s.SplineSpaceWidthEffMin);
  if (program.optionValues.SplineSpaceAndTooth == forms::kChecked) {
    in.Length("-Max Actual", box, s.SplineSpaceWidthActMax);
    in.Length("-Min Actual", box, s.SplineSpaceWidthActMin);
  } else {
    in.Length("-Min Actual", box, s.SplineSpaceWidthActMin);
    in.Length("-Max Actual", box, s.SplineSpaceWidthActMax);
  }
  if (s.intSplineFit == kFlatRootMajorFit)
    in.Length("Major Diameter (Max)", w.txtSpline(7), s.SplineMajorDiaIntMax);
  else
    in.Range("Major Diameter", w.txtSpline(7), s.SplineMajorDiaIntMax, s.SplineMajorDiaIntMin);
  in.Range("Minor Diameter", w.txtSpline(9), s.SplineMinorDiaIntMax, s.SplineMinorDiaIntMin);
  in.Length("Form Diameter", w.txtSpline(11), s.SplineFormDiameterInt);
  in.Length("Internal Spline Length", w.txtSplineIntLength, s.SplineLengthInt);
}

}  // namespace

void ReadSplineDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  MainWindowControls& w = program.main;
  SplineData& s = program.design.spline;
  Reader in(program, mode);
  // The limits typed for the design in force are not this one's.
  s.SplineTypedLimits = 0;
  w.SSTab1.SetTab(kSplinePage);

  s.SplinePressureAngleStyle = in.Integer("SplinePressureAngleStyle");
  w.cmbPressureAngle.SetListIndex(s.SplinePressureAngleStyle);
  const std::string pitchText = in.Text("Pitch");
  w.cmbSplineDP.SetText(pitchText);
  // Each form shows as the file wrote it; the design takes the pitch in the
  // measure of the standard its text names.
  double diametralPitch = SplineDiametralPitch(s.Pitch);
  double stubPitch = SplineStubPitch(s.Pitch);
  double module = SplineModule(s.Pitch);
  in.Value("Diametral Pitch", w.txtSpline(0), diametralPitch, "");
  in.Value("Stub Pitch", w.txtSpline(2), stubPitch, "");
  in.Value("Module", w.txtSpline(1), module, "");
  const bool metric = !IsInchSplinePitch(pitchText);
  s.Pitch = {.metric = metric, .value = metric ? module : diametralPitch};

  ReadMember(program, in);
  ReadFit(program, in);

  PartFeatureNames& names = program.featureNames;
  names.SplineBaseFeatureName = in.Text("BaseFeatureName");
  names.SplineToothSketchName = in.Text("ToothSketchName");
  names.SplineToothExtrusionName = in.Text("ToothExtrusionName");
  names.SplineBaseSketchName = in.Text("SplineBaseSketchName");

  in.Length("Pitch Diameter (Ref)", w.txtSpline(3), s.SplinePitchDiameter);

  PutInvolutePrecision(program, in.Text("Involute Precision"));

  in.Length("Base Diameter (Ref)", w.txtSpline(4), s.SplineBaseDiameter);
  in.Length("Circular Pitch", w.txtSpline(5), s.SplineCircularPitch);
  in.Value("Pressure Angle", w.txtNonStandardPA, s.SplinePressureAngle, "deg");
  // Shown as the pressure angle list shows it, so that a design saved again
  // writes the angle as it was written.
  w.txtNonStandardPA.SetText(FormatNumber(s.SplinePressureAngle, "#0.000"));
  in.Length("Form Clearance", w.txtSpline(13), s.SplineFormClearance);
  in.Length("Actual Tooth Clearance", w.txtSpline(14), s.SplineToothClearance);
  in.Length("Spline OD", w.txtSplineOD, s.SplineOD);

  s.intSplineTeeth = in.Integer("Number of Teeth");
  w.txtSplineNumberofTeeth.SetText(std::to_string(s.intSplineTeeth));
  if (const std::string quality = in.Text("Quality Class"); !quality.empty()) ShowSplineClass(program, quality);

  if (s.blnSplineExternal)
    ReadExternal(program, in);
  else
    ReadInternal(program, in);
  MarkTypedLimits(program, in);
  // Every input is read now, the lengths and the angle among them: the
  // spline is the one they give, as Create and the data sheet take it.
  CalculateSplineForBuild(program);
}

}  // namespace rovindel
