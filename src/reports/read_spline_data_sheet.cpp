#include "reports/read_spline_data_sheet.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spline_inch_dimensions.h"
#include "core/spline_metric_dimensions.h"
#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "platform/forms/message_boxes.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "support/runtime_error.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

constexpr const char* kNotForSplines =
    "The standard information has been changed or missing or the data sheet is not for splines.";

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string CellText(const sheet::CellValue& cell) { return sheet::DisplayText(cell, ""); }

bool Matches(const sheet::CellValue& cell, const std::string& literal) { return Upper(CellText(cell)) == Upper(literal); }

int FindTitle(const SheetWindow& w, const std::string& title, int from) {
  for (int r = from; r <= kSheetWindowRows; ++r)
    if (Matches(w[r][1], title)) return r;
  return 0;
}

// A number cell as it is, an empty one as 0, a text read with "." whatever
// the designer's own decimal sign is.
std::optional<double> Number(const sheet::CellValue& cell) {
  if (std::holds_alternative<std::monostate>(cell)) return 0.0;
  if (const double* number = std::get_if<double>(&cell)) return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
  if (const std::string* text = std::get_if<std::string>(&cell)) {
    const std::optional<double> value = LocaleNumber(*text, NumberLocale{'.', ','});
    if (value && std::isfinite(*value) && std::fabs(*value) <= kLargestEntry) return value;
  }
  return std::nullopt;
}

// "##0.000" and back: three decimals, no trailing zeros, with a point.
std::string ThreeDecimals(double value) {
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, std::round(value * 1000) / 1000, std::chars_format::fixed, 3).ptr;
  std::string s(text, end);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

class SplineSheetReading {
 public:
  SplineSheetReading(Program& program, const SheetWindow& window) : p_(program), w_(window) {}

  // The row of `key` in column D of rows first..last, 0 when none.
  int Row(const std::string& key, int first, int last) const {
    for (int r = first; r <= last; ++r)
      if (Matches(w_[r][4], key)) return r;
    return 0;
  }

  // The key's number, unconverted. Absent: listed when `listed`; present
  // but no number: always listed.
  std::optional<double> Plain(const std::string& key, int first, int last, bool listed) {
    const int r = Row(key, first, last);
    if (r == 0) {
      if (listed) NotDetermined(key);
      return std::nullopt;
    }
    const std::optional<double> value = Number(w_[r][2]);
    if (!value) NotDetermined(key);
    return value;
  }

  // A length, taken from the unit written beside it into the current unit.
  void Length(const std::string& key, int first, int last, bool listed, double& target) {
    const int r = Row(key, first, last);
    if (r == 0) {
      if (listed) NotDetermined(key);
      return;
    }
    const std::optional<double> value = Number(w_[r][2]);
    if (!value) {
      NotDetermined(key);
      return;
    }
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, *value).ptr;
    std::string unit = CellText(w_[r][3]);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    const NumberEntry entry =
        ReadNumberEntry(std::string(text, end) + unit, p_.design.units, NumberLocale{'.', ','});
    if (!entry.ok || !entry.value) {
      NotDetermined(key);
      return;
    }
    target = *entry.value;
  }

  void NotDetermined(const std::string& key) { missing_ += key + "\r"; }
  const std::string& Missing() const { return missing_; }

 private:
  Program& p_;
  const SheetWindow& w_;
  std::string missing_;
};

// The part needs two values the sheet has no row for, the external root
// circle (the largest external minor diameter) and the root fillet, which a
// spline of no class leaves undefined. Both follow from the sheet's teeth,
// pitch, angle and fit by the standard at any class: the inch standard gives
// the largest minor diameter outright, the metric one a class-free tolerance
// above the smallest, which the sheet carries. The metric standard's
// tolerances are formulas in millimetres, so its spline is worked there.
void FillWhatTheSheetLacks(SplineData& s, bool inch, const UnitSystem& units) {
  constexpr int16_t kAnyClass = 5;
  constexpr int32_t kMillimetresIndex = 0;
  const UnitSystem worked = inch ? units : UnitSystemForIndex(kMillimetresIndex);
  const double scale = units.UnitsPerInch / worked.UnitsPerInch;
  SplineData classed = s;
  classed.intSplineClass = kAnyClass;
  const SplineOutcome outcome = inch ? CalculateInchSpline(classed, s.intSplineFit, worked, false)
                                     : CalculateMetricSpline(classed, s.intSplineFit, worked, false);
  if (outcome != SplineOutcome::kComputed) return;
  s.SplineMinorDiaExtMax =
      inch ? classed.SplineMinorDiaExtMax
           : s.SplineMinorDiaExtMin + (classed.SplineMinorDiaExtMax - classed.SplineMinorDiaExtMin) * scale;
  s.SplineFilletRadius = classed.SplineFilletRadius * scale;
}

void Lock(MainWindowControls& w) {
  w.cmbSplineDP.Enabled = false;
  SetControlEditable(w.txtSplineNumberofTeeth, 0, false);
  w.udSpline.Enabled = false;
  SetControlEditable(w.txtNonStandardPA, 0, false);
}

}  // namespace

bool IsSplineSheet(const SheetWindow& window) { return FindTitle(window, "INTERNAL SPLINE", 1) > 1; }

void ReadSplineDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create) {
  MainWindowControls& w = program.main;
  SplineData& s = program.design.spline;
  SplineSheetReading sheet(program, window);

  enum class Kind { None, Inch, Metric } kind = Kind::None;
  const int standardRow = sheet.Row("Standard", 1, kSheetWindowRows);
  if (standardRow != 0) {
    const std::string standard = CellText(window[standardRow][2]);
    const std::string head = Upper(standard.substr(0, 11));
    if (head == "ANSI B92.1-") {
      kind = Kind::Inch;
    } else if (head == "ANSI B92.2M") {
      kind = Kind::Metric;
    } else {
      program.messageBoxes.MsgBox(
          "Unable to determine the type of spline in the Excel data sheet.\rThe standard information has been changed "
          "or is missing.",
          Critical);
      return;
    }
    s.SplineStandard = standard;
  }
  const int internal = FindTitle(window, "INTERNAL SPLINE", 1);
  if (internal <= 1) {
    program.messageBoxes.MsgBox(
        std::string("Unable to locate the start of the internal data in the Excel data sheet.\r") + kNotForSplines,
        Critical);
    return;
  }
  const int external = FindTitle(window, "EXTERNAL SPLINE", internal);
  if (external == 0) {
    program.messageBoxes.MsgBox(
        std::string("Unable to locate the start of the external data in the Excel data sheet.\r") + kNotForSplines,
        Critical);
    return;
  }

  // Every later step divides by the diametral pitch: a sheet without one
  // stops here, before the page is changed or locked.
  {
    SplineSheetReading check(program, window);
    const std::optional<double> pitch = check.Plain("Diametral Pitch", 1, internal, true);
    if (!pitch || *pitch <= 0) {
      program.messageBoxes.MsgBox(std::string(kNotDeterminedHeading) + "Diametral Pitch\r");
      return;
    }
  }

  // Reset and lock.
  s.intSplineClass = 0;
  w.cmbClassFit.SetText("No Class");
  Lock(w);

  // Heading.
  if (const auto teeth = sheet.Plain("Number of Teeth", 1, internal, false)) {
    const double n = std::nearbyint(*teeth);
    if (n >= 1 && n <= 32767) {
      s.intSplineTeeth = static_cast<int16_t>(n);
      w.txtSplineNumberofTeeth.SetText(std::to_string(s.intSplineTeeth));
    } else {
      sheet.NotDetermined("Number of Teeth");
    }
  }
  if (const auto pitch = sheet.Plain("Diametral Pitch", 1, internal, false)) s.SplineDiametralPitch = *pitch;
  if (const auto stub = sheet.Plain("Stub Pitch", 1, internal, false)) s.SplineStubPitch = *stub;
  if (const auto module = sheet.Plain("Module", 1, internal, false)) s.SplineModule = *module;
  w.cmbSplineDP.SetText(kind == Kind::Inch ? ThreeDecimals(s.SplineDiametralPitch) + "/" +
                                                 ThreeDecimals(s.SplineStubPitch) + " Diametral Pitch"
                                           : ThreeDecimals(s.SplineModule) + " Module");
  if (const auto angle = sheet.Plain("Standard Pressure Angle", 1, internal, false)) s.SplinePressureAngle = *angle;
  if (const int r = sheet.Row("Type of Fit", 1, internal)) {
    const std::string fit = Upper(CellText(window[r][2]));
    int16_t index = 0;
    if (fit == "FLAT ROOT SIDE FIT") {
      index = 1;
    } else if (fit == "FLAT ROOT MAJOR DIAMETER FIT") {
      index = 2;
    } else if (fit != "FILLET ROOT SIDE FIT") {
      sheet.NotDetermined("Type of Fit");
    }
    s.intSplineFit = index;
    // The fit list's own handling computes the spline from what was just read.
    if (index < w.cmbFit.ListCount()) w.cmbFit.SetListIndex(index);
  }
  sheet.Length("Pitch Diameter", 1, internal, false, s.SplinePitchDiameter);
  sheet.Length("Base Diameter", 1, internal, false, s.SplineBaseDiameter);
  sheet.Length("Maximum Effective Clearance", 1, internal, false, s.SplineMaxEffectiveClearance);
  sheet.Length("Minimum Effective Clearance", 1, internal, false, s.SplineMinEffectiveClearance);
  sheet.Length("  Maximum Actual Clearance", 1, internal, false, s.SplineMaxActualClearance);
  sheet.Length("  Minimum Actual Clearance", 1, internal, false, s.SplineMinActualClearance);
  sheet.Length("Form Clearance", 1, internal, false, s.SplineFormClearance);

  // The metric sheet's variations are the metric standard's own fields.
  const bool inch = kind == Kind::Inch;
  const bool metric = kind == Kind::Metric;
  const int a = internal;
  const int b = external;
  sheet.Length("Major Diameter - Min", a, b, false, s.SplineMajorDiaIntMin);
  sheet.Length("Major Diameter - Max", a, b, false, s.SplineMajorDiaIntMax);
  sheet.Length("Form Diameter", a, b, false, s.SplineFormDiameterInt);
  sheet.Length("Minor Diameter - Min", a, b, false, s.SplineMinorDiaIntMin);
  sheet.Length("Minor Diameter - Max", a, b, false, s.SplineMinorDiaIntMax);
  sheet.Length("Machining Tolerance", a, b, false, s.SplineMachiningToleranceInt);
  sheet.Length("Effective Variation Allowance", a, b, false, s.SplineEffVariationInt);
  sheet.Length("Effective Space Width - Min", a, b, false, s.SplineSpaceWidthEffMin);
  sheet.Length("Effective Space Width - Max", a, b, false, s.SplineSpaceWidthEffMax);
  sheet.Length("Actual Space Width - Min", a, b, false, s.SplineSpaceWidthActMin);
  sheet.Length("Actual Space Width - Max", a, b, false, s.SplineSpaceWidthActMax);
  sheet.Length("  Pin Diameter", a, b, false, s.SplinePinDiameterInt);
  sheet.Length("  Measurement Between Pins - Min", a, b, false, s.SplineBetweenPinsMin);
  sheet.Length("  Measurement Between Pins - Max", a, b, false, s.SplineBetweenPinsMax);
  sheet.Length("  Total Index Variation", a, b, false,
               metric ? s.SplineTotalIndexVariationMetric : s.SplineTotalIndexVariationInt);
  if (inch) {
    sheet.Length("  Profile Variation, Positive", a, b, false, s.SplineProfileVariationPos);
    sheet.Length("  Profile Variation, Negative", a, b, false, s.SplineProfileVariationNeg);
  } else {
    sheet.Length("  Total Profile Variation", a, b, false, s.SplineTotalProfileVariation);
    sheet.Length("  Tol Factor for Profile Variation", a, b, false, s.SplineProfileToleranceFactor);
  }
  sheet.Length("  Spline Length", a, b, false, s.SplineLengthInt);
  sheet.Length("  Lead Variation", a, b, false, metric ? s.SplineLeadVariationIntMetric : s.SplineLeadVariationInt);

  const int e = external;
  const int z = kSheetWindowRows;
  sheet.Length("Major Diameter - Max", e, z, true, s.SplineMajorDiaExtMax);
  sheet.Length("Major Diameter - Min", e, z, true, s.SplineMajorDiaExtMin);
  sheet.Length("Form Diameter", e, z, true, s.SplineFormDiameterExt);
  sheet.Length("Minor Diameter - Min", e, z, true, s.SplineMinorDiaExtMin);
  FillWhatTheSheetLacks(s, inch, program.design.units);
  sheet.Length("Machining Tolerance", e, z, true, s.SplineMachiningToleranceExt);
  sheet.Length("Effective Variation Allowance", e, z, true, s.SplineEffVariationExt);
  sheet.Length("Effective Tooth Thickness - Min", e, z, true, s.SplineToothThicknessEffMin);
  sheet.Length("Effective Tooth Thickness - Max", e, z, true, s.SplineToothThicknessEffMax);
  sheet.Length("Actual Tooth Thickness - Min", e, z, true, s.SplineToothThicknessActMin);
  sheet.Length("Actual Tooth Thickness - Max", e, z, true, s.SplineToothThicknessActMax);
  sheet.Length("  Pin Diameter", e, z, true, s.SplinePinDiameterExt);
  sheet.Length("  Measurement Over Pins - Min", e, z, true, s.SplineOverPinsMin);
  sheet.Length("  Measurement Over Pins - Max", e, z, true, s.SplineOverPinsMax);
  sheet.Length("  Total Index Variation", e, z, true,
               metric ? s.SplineTotalIndexVariationMetric : s.SplineTotalIndexVariationExt);
  if (inch) {
    sheet.Length("  Profile Variation, Positive", e, z, true, s.SplineProfileVariationPos);
    sheet.Length("  Profile Variation, Negative", e, z, true, s.SplineProfileVariationNeg);
  } else {
    sheet.Length("  Total Profile Variation", e, z, true, s.SplineTotalProfileVariation);
    sheet.Length("  Tol Factor for Profile Variation", e, z, true, s.SplineProfileToleranceFactor);
  }
  sheet.Length("  External Spline Length", e, z, true, s.SplineLengthExt);
  sheet.Length("  Lead Variation", e, z, true, metric ? s.SplineLeadVariationExtMetric : s.SplineLeadVariationExt);

  // Finish: the model widths the options choose, shown with their tips.
  const UnitSystem& units = program.design.units;
  if (program.options.chkSplineSpaceAndTooth.Value() == 1) {
    s.SplineModelSpaceWidth = s.SplineSpaceWidthActMin;
    s.SplineModelToothThickness = s.SplineToothThicknessActMax;
    w.txtSpaceWidthInternal.ToolTipText = "Minimum actual space width.";
    w.txtToothThicknessExternal.ToolTipText = "Maximum actual tooth thickness.";
  } else {
    s.SplineModelSpaceWidth = s.SplineSpaceWidthActMax;
    s.SplineModelToothThickness = s.SplineToothThicknessActMin;
    w.txtSpaceWidthInternal.ToolTipText = "Maximum actual space width.";
    w.txtToothThicknessExternal.ToolTipText = "Minimum actual tooth thickness.";
  }
  s.SplineToothClearance = s.SplineModelSpaceWidth - s.SplineModelToothThickness;
  w.txtSpaceWidthInternal.SetText(LengthText(s.SplineModelSpaceWidth, units));
  w.txtToothThicknessExternal.SetText(LengthText(s.SplineModelToothThickness, units));
  s.SplineCircularPitch = kPi / s.SplineDiametralPitch * units.UnitsPerInch;
  Update_Form(program);

  EndSheetRead(program, sheet.Missing(), create);
}

void ReadSplineDataSheetFile(Program& program, const std::function<void()>& create) {
  if (const std::optional<SheetWindow> window = AskForSheetWindow(program))
    ReadSplineDataSheet(program, *window, create);
}

}  // namespace rovindel
