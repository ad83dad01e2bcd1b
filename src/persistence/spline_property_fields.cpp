#include "persistence/spline_property_fields.h"

#include <string_view>

#include "core/part_kinds.h"
#include "core/spline_inch_tables.h"
#include "core/spline_limits.h"
#include "core/spline_model.h"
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
  // A limit or length the design may hold as the designer typed it, as it
  // holds it; "N/A" when not computed.
  void Held(const std::string& name, double value) {
    Text(name, SplineComputed(value) ? HeldLengthText(value, program_.design.units.strUnit) : "N/A");
  }
  // Two limits joined by "/", the unit after the second.
  void Range(const std::string& name, double first, double second) {
    if (!SplineComputed(first) || !SplineComputed(second)) {
      Text(name, "N/A");
      return;
    }
    Text(name, HeldNumberText(first) + "/" + HeldLengthText(second, program_.design.units.strUnit));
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
  out.Text("Pressure Angle", HeldNumberText(s.SplinePressureAngle));
  out.Held("Form Clearance", s.SplineFormClearance);
  out.Held("Actual Tooth Clearance", s.SplineToothClearance);
  // The part's outside diameter as built, so that the set opened again
  // builds the same part.
  out.Held("Spline OD", BuiltSplineOutsideDiameter(s, units.UnitsPerInch));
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
  out.Held("-Min Actual", s.SplineToothThicknessActMin);
  out.Held("-Max Effective", s.SplineToothThicknessEffMax);
  out.Held("-Max Actual", s.SplineToothThicknessActMax);
  out.Held("-Min Effective", s.SplineToothThicknessEffMin);
  out.Range("Major Diameter", s.SplineMajorDiaExtMax, s.SplineMajorDiaExtMin);
  out.Held("Minor Diameter (Min)", s.SplineMinorDiaExtMin);
  out.Held("Minor Diameter (Max)", s.SplineMinorDiaExtMax);
  out.Held("Form Diameter", s.SplineFormDiameterExt);
  out.Held("External Spline Length", s.SplineLengthExt);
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
  out.Held("-Max Actual", s.SplineSpaceWidthActMax);
  out.Held("-Min Effective", s.SplineSpaceWidthEffMin);
  out.Held("-Min Actual", s.SplineSpaceWidthActMin);
  out.Held("-Max Effective", s.SplineSpaceWidthEffMax);
  if (fit == kFlatRootMajorFit)
    out.Held("Major Diameter (Max)", s.SplineMajorDiaIntMax);
  else
    // The limits as the record holds them, greatest first, so that both
    // come back on opening.
    out.Range("Major Diameter", s.SplineMajorDiaIntMax, s.SplineMajorDiaIntMin);
  out.Range("Minor Diameter", s.SplineMinorDiaIntMax, s.SplineMinorDiaIntMin);
  out.Held("Form Diameter", s.SplineFormDiameterInt);
  out.Held("Internal Spline Length", s.SplineLengthInt);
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
  // Each member's set carries the other member's length too: a pair builds
  // it, and the clearances of either member follow from it.
  if (members != "Internal") out.Held("Internal Spline Length", program.design.spline.SplineLengthInt);
  else out.Held("External Spline Length", program.design.spline.SplineLengthExt);
  // The external spline's bore; the mounting tail that follows gives its
  // hubs. The mounting read back asks for it.
  out.Text("Bore", HeldLengthText(program.design.mountingSlots.Spline.bore, program.design.units.strUnit));
}

}  // namespace rovindel
