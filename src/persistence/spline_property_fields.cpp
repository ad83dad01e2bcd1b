#include "persistence/spline_property_fields.h"

#include <string_view>

#include "core/part_kinds.h"
#include "core/spline_inch_tables.h"
#include "core/spline_limits.h"
#include "core/spline_pitch.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/spline_calculation.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "standards/spline_pitch_texts.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kFlatRootMajorFit = 2;
constexpr double kMinFilletAngle = 30;

class SectionWriter {
 public:
  SectionWriter(Program& program, const std::string& prefix, const std::string& mode)
      : program_(program), prefix_(prefix), mode_(mode) {}

  void Text(const std::string& name, const PropertyValue& value) {
    SetCustomInfo(program_, prefix_ + name, kTypeText, value, mode_);
  }
  void Number(const std::string& name, const PropertyValue& value) {
    SetCustomInfo(program_, prefix_ + name, kTypeNumber, value, mode_);
  }
  // A length in the mask followed by the unit; "N/A" when not computed.
  void Length(const std::string& name, double value, std::string_view mask) {
    Text(name, SplineComputed(value) ? FormatNumber(value, mask) + program_.design.units.strUnit : "N/A");
  }
  // Two lengths joined by "/", the unit after the second.
  void Range(const std::string& name, double first, double second, std::string_view mask) {
    if (!SplineComputed(first) || !SplineComputed(second)) {
      Text(name, "N/A");
      return;
    }
    Text(name, FormatNumber(first, mask) + "/" + FormatNumber(second, mask) + program_.design.units.strUnit);
  }

 private:
  Program& program_;
  const std::string& prefix_;
  const std::string& mode_;
};

std::string_view PitchDiameterMask(double d) {
  return d >= 1000 ? "#000.000" : d >= 100 ? "#00.0000" : d >= 10 ? "#0.00000" : "#0.000000";
}

std::string_view BaseDiameterMask(double d) { return d >= 100 ? "#00.0000" : d >= 10 ? "#0.00000" : "#0.000000"; }

void WriteCommon(Program& program, SectionWriter& out, int fit, const std::string& members) {
  const SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  const PartFeatureNames& names = program.featureNames;
  out.Text("ProductType", std::string(product_type::kSpline));
  out.Text("SplineType", members);
  const std::vector<std::string>& fits = program.labels.SplineFitTypes;
  if (fit >= 0 && fit < static_cast<int>(fits.size()) && fit <= kFlatRootMajorFit) out.Text("Type of Fit", fits[fit]);
  out.Text("BaseFeatureName", names.SplineBaseFeatureName);
  out.Text("ToothSketchName", names.SplineToothSketchName);
  out.Text("ToothExtrusionName", names.SplineToothExtrusionName);
  out.Text("SplineBaseSketchName", names.SplineBaseSketchName);
  // The code of the pitch the spline is computed to, 0 for a pitch the lists
  // do not hold (one the information window wrote or a data sheet gave).
  out.Number("PitchOption", static_cast<int>(SplinePitchCodeOf(s.Pitch)));
  out.Text("Pitch", SplinePitchText(s.Pitch));
  out.Number("Diametral Pitch", SplineDiametralPitch(s.Pitch));
  out.Number("Stub Pitch", SplineStubPitch(s.Pitch));
  out.Number("Module", SplineModule(s.Pitch));
  out.Length("Pitch Diameter (Ref)", s.SplinePitchDiameter, PitchDiameterMask(s.SplinePitchDiameter));
  out.Length("Base Diameter (Ref)", s.SplineBaseDiameter, BaseDiameterMask(s.SplineBaseDiameter));
  out.Text("Circular Pitch", SplineLengthText(s.SplineCircularPitch, units));
  out.Text("Pressure Angle", FormatNumber(s.SplinePressureAngle, "#0.000"));
  out.Text("Form Clearance", SplineLengthText(s.SplineFormClearance, units));
  out.Text("Actual Tooth Clearance", SplineLengthText(s.SplineToothClearance, units));
  out.Text("Spline OD", SplineLengthText(s.SplineOD, units));
  out.Number("SplinePressureAngleStyle", static_cast<int>(s.SplinePressureAngleStyle));
  out.Number("Number of Teeth", static_cast<int>(s.intSplineTeeth));
  out.Number("Spline Fillet", s.SplineFilletRadius);
  out.Text("Quality Class", SplineClassText(s));
  const std::string precision = InvolutePrecisionWord(program.optionValues.InvolutePrecision);
  if (!precision.empty()) out.Text("Involute Precision", precision);
}

void WriteExternal(Program& program, SectionWriter& out, int fit) {
  const SplineData& s = program.design.spline;
  const double U = program.design.units.UnitsPerInch;
  const double P = SplineDiametralPitch(s.Pitch);
  const int N = s.intSplineTeeth;
  out.Length("Measurement Over Pins (Ref)", s.SplineOverPinsMax, "#0.00000");
  out.Length("Measurement Over Pins (Min)", s.SplineOverPinsMin, "#0.00000");
  out.Text("Pin Diameter", PinCalculatorText(program.design.pins.PinDiameter[0], program.design.units));
  out.Length("-Min Actual", s.SplineToothThicknessActMin, "#0.0000");
  out.Length("-Max Effective", s.SplineToothThicknessEffMax, "#0.0000");
  out.Length("-Max Actual", s.SplineToothThicknessActMax, "#0.0000");
  out.Length("-Min Effective", s.SplineToothThicknessEffMin, "#0.0000");
  out.Range("Major Diameter", s.SplineMajorDiaExtMax, s.SplineMajorDiaExtMin, "#0.0000");
  out.Length("Minor Diameter (Min)", s.SplineMinorDiaExtMin, "#0.000");
  out.Length("Minor Diameter (Max)", s.SplineMinorDiaExtMax, "#0.000");
  out.Length("Form Diameter", s.SplineFormDiameterExt, P > 48 ? "#0.0000" : "#0.000");
  out.Text("External Spline Length", SplineLengthText(s.SplineLengthExt, program.design.units));
  out.Text("Chamfer Height", fit == kFlatRootMajorFit ? FormatNumber(GetChamferHeightMax(P, U), "#0.000") + "/" +
                                                            FormatNumber(GetChamferHeightMin(P, U), "#0.000")
                                                      : std::string("N/A"));
  out.Text("Fillet Radius (Min)", s.SplinePressureAngle == kMinFilletAngle && fit == 0
                                      ? FormatNumber(GetMinFilletRadiusExternal(P, N, U), "0.000")
                                      : std::string("N/A"));
}

void WriteInternal(Program& program, SectionWriter& out, int fit) {
  const SplineData& s = program.design.spline;
  const double U = program.design.units.UnitsPerInch;
  const double P = SplineDiametralPitch(s.Pitch);
  const int N = s.intSplineTeeth;
  out.Length("Measurement Between Pins (Ref)", s.SplineBetweenPinsMin, "#0.00000");
  out.Length("Measurement Between Pins (Max)", s.SplineBetweenPinsMax, "#0.00000");
  out.Text("Pin Diameter", PinCalculatorText(program.design.pins.PinDiameter[1], program.design.units));
  out.Length("-Max Actual", s.SplineSpaceWidthActMax, "#0.0000");
  out.Length("-Min Effective", s.SplineSpaceWidthEffMin, "#0.0000");
  out.Length("-Min Actual", s.SplineSpaceWidthActMin, "#0.0000");
  out.Length("-Max Effective", s.SplineSpaceWidthEffMax, "#0.0000");
  if (fit == kFlatRootMajorFit)
    out.Length("Major Diameter (Max)", s.SplineMajorDiaIntMax, "#0.000");
  else
    // The limits as the record holds them, greatest first, so that both
    // come back on opening.
    out.Range("Major Diameter", s.SplineMajorDiaIntMax, s.SplineMajorDiaIntMin, "#0.0000");
  out.Range("Minor Diameter", s.SplineMinorDiaIntMax, s.SplineMinorDiaIntMin, "#0.000");
  out.Length("Form Diameter", s.SplineFormDiameterInt, P > 48 ? "#0.0000" : "#0.000");
  out.Text("Internal Spline Length", SplineLengthText(s.SplineLengthInt, program.design.units));
  out.Text("Corner Clearance", fit == kFlatRootMajorFit ? FormatNumber(GetCornerClearanceMin(P, U), "#0.000") + "/" +
                                                              FormatNumber(GetCornerClearanceMax(P, U), "#0.000")
                                                        : std::string("N/A"));
  out.Text("Fillet Radius (Min)", s.SplinePressureAngle == kMinFilletAngle && fit == 0
                                      ? FormatNumber(GetMinFilletRadiusInternal(P, N, U), "0.000") +
                                            program.design.units.strUnit
                                      : std::string("N/A"));
}

}  // namespace

void WriteSplinePropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  ComputeSplineForBuild(program);
  SectionWriter out(program, prefix, mode);
  const int fit = program.design.spline.intSplineFit;
  // A design file keeps the members the page builds, a pair with its
  // external member's values; a part's set names the member it is.
  const std::string members = ModeIs(mode, "SAVE") ? SplineMembersWord(program.design.spline)
                              : program.design.spline.blnSplineExternal ? "External"
                                                                        : "Internal";
  WriteCommon(program, out, fit, members);
  if (program.optionValues.KeepPinValues == forms::kUnchecked) CalcPinDiameters(program);
  if (members != "Internal")
    WriteExternal(program, out, fit);
  else
    WriteInternal(program, out, fit);
}

}  // namespace rovindel
