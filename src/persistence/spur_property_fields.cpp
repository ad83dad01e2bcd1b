#include "persistence/spur_property_fields.h"

#include <array>
#include <cmath>
#include <string>

#include "core/agma_tolerance.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/part_kinds.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/spur_formulas.h"
#include "persistence/member_mounting.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "standards/spur_page_texts.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kMateMask = "##0.000000";

// Writes the rows of the section in order, with the set prefix on the names
// that carry it.
class SectionWriter {
 public:
  SectionWriter(Program& program, const std::string& prefix, const std::string& mode)
      : program_(program), prefix_(prefix), mode_(mode) {}

  void Text(const std::string& name, const PropertyValue& value) { Put(prefix_ + name, kTypeText, value); }
  void Number(const std::string& name, const PropertyValue& value) { Put(prefix_ + name, kTypeNumber, value); }
  void YesNo(const std::string& name, int checkValue) { Put(prefix_ + name, kTypeYesNo, YesNoWord(checkValue)); }
  // The stored mounting of the spur page belongs to the part, not to a set.
  void Unprefixed(const std::string& name, const std::string& typeCode, const PropertyValue& value) {
    Put(name, typeCode, value);
  }
  const std::string& Mode() const { return mode_; }

 private:
  void Put(const std::string& name, const std::string& typeCode, const PropertyValue& value) {
    SetCustomInfo(program_, name, typeCode, value, mode_);
  }

  Program& program_;
  const std::string& prefix_;
  const std::string& mode_;
};

struct ToleranceInputs {
  int16_t quality = 0;
  float teeth = 0;
  double pitch = 0;
};

ToleranceInputs ToleranceInputsOf(Program& program) {
  const SpurDesign& s = program.design.spur;
  const bool gear = program.design.active.blnGearActive;
  const OptionValues& options = program.optionValues;
  const std::string& qualityClass = s.GearType == 0 ? (gear ? options.SpurClassGear : options.SpurClassPinion)
                                                    : (gear ? options.HelicalClassGear : options.HelicalClassPinion);
  ToleranceInputs in;
  in.quality = QualityNumberOf(qualityClass);
  in.pitch = s.NormalDiametralPitch;
  const int16_t teeth = s.NumberOfTeeth[gear ? 2 : 1];
  in.teeth = s.GearType == 0 ? static_cast<float>(teeth)
                             : static_cast<float>(teeth / std::cos(s.HelixAngle * kRadiansPerDegree));
  return in;
}

// What a length of the set is to the design opened again: an input it is
// built from, kept as it stands; a proportion or a thickness, kept where a
// non-standard pitch or a company standard holds the designer's own and
// else worked out again; or a value Open always works out again. Open
// takes a non-standard set's thicknesses as stored whether or not the page
// based them on coefficients.
enum class Kept { kInput, kProportion, kDerived };

// Whether Open keeps a length of the kind: it is then written as the design
// holds it, else as the page shows it.
bool KeptAsHeld(const SpurDesign& s, Kept kept) {
  switch (kept) {
    case Kept::kInput:
      return true;
    case Kept::kProportion:
      return s.PitchOption > 1;
    case Kept::kDerived:
      break;
  }
  return false;
}

// The names of the mating member's values, gear active (the pinion's) and
// pinion active (the gear's), with whether the unit text follows.
struct MateRow {
  const char* pinionName;
  const char* gearName;
  std::array<double, 3> SpurDesign::*field;
  bool withUnit;
  Kept kept;
};
constexpr MateRow kMateRows[] = {
    {"mgPinionPitchDiameter", "mgGearPitchDiameter", &SpurDesign::PitchDiameter, true, Kept::kDerived},
    {"mgNormalPinionPitchDiameter", "mgNormalGearPitchDiameter", &SpurDesign::NormalPitchDiameter, true,
     Kept::kDerived},
    {"mgPinionFilletCoeff", "mgGearFilletCoeff", &SpurDesign::FilletCoeff, false, Kept::kInput},
    {"mgPinionMajorDiameter", "mgGearMajorDiameter", &SpurDesign::MajorDiameter, true, Kept::kDerived},
    {"mgPinionToppingAdjustment", "mgGearToppingAdjustment", &SpurDesign::ToppingAdjustment, true, Kept::kInput},
    {"mgPinionMinorDiameter", "mgGearMinorDiameter", &SpurDesign::MinorDiameter, true, Kept::kDerived},
    {"mgNormalPinionMinorDiameter", "mgNormalGearMinorDiameter", &SpurDesign::NormalMinorDiameter, true,
     Kept::kDerived},
    {"mgSpurPinionAddendum", "mgSpurGearAddendum", &SpurDesign::Addendum, true, Kept::kProportion},
    {"mgSpurPinionDedendum", "mgSpurGearDedendum", &SpurDesign::Dedendum, true, Kept::kProportion},
    {"mgAddendum Modification", "mgAddendum Modification", &SpurDesign::AddendumModification, true, Kept::kInput},
    // Older readers expect the unit text here too, though the coefficient has none.
    {"mgAddendum Modification Coefficient", "mgAddendum Modification Coefficient",
     &SpurDesign::AddendumModificationCoef, true, Kept::kInput},
    {"mgPinionBaseDiameter", "mgGearBaseDiameter", &SpurDesign::BaseDiameter, true, Kept::kDerived},
    {"mgNormalPinionBaseDiameter", "mgNormalGearBaseDiameter", &SpurDesign::NormalBaseDiameter, true,
     Kept::kDerived},
    {"mgPinionWholeDepth", "mgGearWholeDepth", &SpurDesign::WholeDepth, true, Kept::kProportion},
    {"mgPinionFillet", "mgGearFillet", &SpurDesign::FilletRadius, true, Kept::kProportion},
    {"mgPinionBacklash", "mgGearBacklash", &SpurDesign::Backlash, true, Kept::kInput},
    {"mgPinionToothThickness", "mgGearToothThickness", &SpurDesign::ToothThickness, true, Kept::kProportion},
    {"mgNormalPinionToothThickness", "mgNormalGearToothThickness", &SpurDesign::NormalToothThickness, true,
     Kept::kProportion},
    // The information window gives each member a face width of its own.
    {"mgPinionFaceWidth", "mgGearFaceWidth", &SpurDesign::FaceWidth, true, Kept::kInput},
};

void WriteTableA(Program& program, SectionWriter& out, const ToleranceInputs& tol) {
  const SpurDesign& s = program.design.spur;
  const PartFeatureNames& names = program.featureNames;
  const SpurPageTexts shown = SpurPageTextsOf(program.design, program.strCompanyStandards);
  const UnitSystem& units = program.design.units;
  const bool gear = program.design.active.blnGearActive;
  const int a = gear ? 2 : 1;
  const auto held = [&units](double length) { return HeldLengthText(length, units.strUnit); };
  const auto kept = [&](Kept kind, double length, const std::string& page) {
    return KeptAsHeld(s, kind) ? held(length) : page;
  };

  out.Text("ProductType", std::string(product_type::kSpurHelical));
  out.Text("Type", gear ? "Gear" : "Pinion");
  out.Text("BaseFeatureName", names.BaseFeatureName);
  out.Text("ToothSketchName", names.ToothSketchName);
  out.Text("ToothExtrusionName", names.SpurToothExtrusionName);
  out.Text("GearBaseSketchName", names.GearBaseSketchName);
  out.Number("PitchOption", s.PitchOption);
  out.Text("PitchData", shown.pitchData);
  out.Text("ToothProportions", shown.toothProportions);
  if (s.PitchOption >= kFirstCompanyPitchOption) out.Text(kCompanyStandardName, shown.pitchKind);
  out.Number("GearType", s.GearType);
  out.Number("ToothCreation", s.ToothCreation);
  out.Number("ManufacturingMethod", s.ManufacturingMethod);
  out.Text("ToothPattern", names.ToothPattern);
  out.YesNo("CreateToothPattern", s.SpurToothPattern.Create ? forms::kChecked : forms::kUnchecked);
  out.Text("TeethToDraw", s.SpurToothPattern.TeethToDraw);
  out.Text("GearFaceWidth", held(s.FaceWidth[a]));
  out.YesNo("Internal", s.Internal);
  // An external set keeps the ring's outside diameter too: ticked internal
  // again, it is built from it.
  out.Text("InternalOD", held(s.InternalOD));
  out.Number("LineCount", program.counters.LineCount);
  out.Number("ArcCount", program.counters.ArcCount);
  out.Number("SplineCount", program.counters.SplineCount);
  out.Number("Gear Number of Teeth", s.NumberOfTeeth[2]);
  out.Number("Pinion Number of Teeth", s.NumberOfTeeth[1]);
  out.Number("Diametral Pitch", s.DiametralPitch);
  out.Number("Normal Diametral Pitch", s.NormalDiametralPitch);
  out.Text("Modular Pitch", FormatNumber(s.ModularPitch, "0.0####"));
  out.Text("Normal Modular Pitch", shown.normalModularPitch);
  out.Number("Pressure Angle", s.PressureAngle);
  out.Number("Normal Pressure Angle", s.NormalPressureAngle);
  out.Text("Minor Diameter", shown.minorDiameter);
  out.Text("Fillet Radius", kept(Kept::kProportion, s.FilletRadius[a], shown.fillet));

  // Each tolerance is already in the display unit; 0 outside its range.
  const auto tolerance = [&](const char* name, double value) { out.Text(name, NumberText(value) + units.strUnit); };
  tolerance("Max Runout", MaxRunoutTolerance(units, tol.quality, tol.teeth, tol.pitch));
  tolerance("Pitch Variation", PitchVariationTolerance(units, tol.quality, tol.teeth, tol.pitch));
  tolerance("Profile Tolerance", ProfileTolerance(units, tol.quality, tol.teeth, tol.pitch));
  tolerance("Tooth Alignment Tolerance",
            ToothAlignmentTolerance(units, tol.quality, tol.teeth, tol.pitch, s.FaceWidth[a] / units.UnitsPerInch));
  tolerance("Total Index Tolerance", TotalIndexTolerance(units, tol.quality, tol.teeth, tol.pitch));
  tolerance("Total Composite Tolerance", TotalCompositeTolerance(units, tol.quality, tol.teeth, tol.pitch));
  tolerance("Tooth Thickness Tolerance",
            ToothThicknessTolerance(units, tol.quality, tol.teeth, tol.pitch,
                                    program.backlash.designation));

  out.Text("Form Diameter", FormatNumber(s.SpurFormDiameter[a], "##0.000") + units.strUnit);
  const std::string precision = InvolutePrecisionWord(program.optionValues.InvolutePrecision);
  if (!precision.empty()) out.Text("Involute Precision", precision);
  out.Number("Topping Adjustment - Gear", s.ToppingAdjustment[2]);
  out.Number("Topping Adjustment - Pinion", s.ToppingAdjustment[1]);
  out.Text("Addendum", kept(Kept::kProportion, s.Addendum[a], shown.addendum));
  out.Text("Dedendum", kept(Kept::kProportion, s.Dedendum[a], shown.dedendum));
  out.Text("Whole Depth", kept(Kept::kProportion, s.WholeDepth[a], shown.wholeDepth));
  out.Text("Circular Pitch", shown.circularPitch);
  out.Text("Addendum Modification", held(s.AddendumModification[a]));
  out.Text("Addendum Modification Coefficient", HeldNumberText(s.AddendumModificationCoef[a]));
  out.Text("Major Diameter", shown.majorDiameter);
  out.Text("Back Lash", held(s.Backlash[a]));
  out.Text("Center distance", shown.centerDistance);
  out.Text("Gear Ratio", shown.gearRatio);
}

void WriteSpurTable(Program& program, SectionWriter& out) {
  const PinCalculator& pins = program.design.pins;
  const UnitSystem& units = program.design.units;
  const OptionValues& options = program.optionValues;
  const bool gear = program.design.active.blnGearActive;
  const SpurDesign& s = program.design.spur;
  const SpurPageTexts shown = SpurPageTextsOf(program.design, program.strCompanyStandards);
  const int a = gear ? 2 : 1;
  out.Text("Pitch Diameter", shown.pitchDiameter);
  out.Text("Base Diameter", shown.baseDiameter);
  // Open takes the transverse thickness, the one the teeth are built to.
  out.Text("Tooth Thickness", KeptAsHeld(s, Kept::kProportion) ? HeldLengthText(s.ToothThickness[a], units.strUnit)
                                                                : shown.toothThickness);
  if (program.design.spur.Internal == 1 && gear)
    out.Text("Measurement Between Pins", PinCalculatorText(pins.Measurement[0], units));
  else
    out.Text("Measurement Over Pins", PinCalculatorText(pins.Measurement[gear ? 0 : 2], units));
  out.Text("Pin Diameter", PinCalculatorText(pins.PinDiameter[gear ? 0 : 1], units));
  out.Text("AGMA Quality Class", gear ? options.SpurClassGear : options.SpurClassPinion);
}

void WriteHelicalTable(Program& program, SectionWriter& out) {
  const SpurDesign& s = program.design.spur;
  const PinCalculator& pins = program.design.pins;
  const UnitSystem& units = program.design.units;
  const OptionValues& options = program.optionValues;
  const bool gear = program.design.active.blnGearActive;
  const int a = gear ? 2 : 1;
  const SpurPageTexts shown = SpurPageTextsOf(program.design, program.strCompanyStandards);
  out.Text("Axial Tooth Thickness", KeptAsHeld(s, Kept::kProportion)
                                        ? HeldLengthText(s.ToothThickness[a], units.strUnit)
                                        : shown.toothThickness);
  out.Number("Helical Angle - Ref", s.HelixAngle);
  out.Text("Hand of Helix", s.GearType == 1 ? "Right Hand" : "Left Hand");
  // The lead: the pitch circumference times the cotangent of the helix angle.
  out.Text("Lead", FormatNumber(Cot(s.HelixAngle * kRadiansPerDegree) * s.PitchDiameter[a] * kPi, kMateMask));
  out.Text("Pitch Diameter - Ref", shown.pitchDiameter);
  out.Text("Base Diameter - Ref", shown.baseDiameter);
  out.Text("Actl Circ Tooth THK - Norm at Pitch Dia",
           FormatNumber(s.NormalCircularThickness, "##0.0000") + units.strUnit);
  // The calculator shows the gear's measurement in box 0, between the balls
  // of an internal gear too; box 1 only ever reads "n/a".
  if (gear && s.Internal == 1)
    out.Text("Measurement Between Balls", PinCalculatorText(pins.Measurement[0], units));
  else
    out.Text("Measurement Over Balls", PinCalculatorText(pins.Measurement[gear ? 0 : 2], units));
  out.Text("Ball Diameter", PinCalculatorText(pins.PinDiameter[gear ? 0 : 1], units));
  out.Text("AGMA Quality Class", gear ? options.HelicalClassGear : options.HelicalClassPinion);
}

void WriteTableD(Program& program, SectionWriter& out) {
  const SpurDesign& s = program.design.spur;
  const std::string& unit = program.design.units.strUnit;
  // The gear's coefficients, whichever member is active.
  out.Text("mgAddendumCoef", FormatNumber(s.AddendumCoef[2], kMateMask));
  out.Text("mgClearanceCoef", FormatNumber(s.ClearanceCoef[2], kMateMask));
  out.Number("intToothProportions", s.intToothProportions);
  out.Text("Normal center distance", FormatNumber(s.NormalCenterDistance, kMateMask) + unit);
  // A non-standard or company pitch takes the extension as an input.
  out.Text("Center distance extension", KeptAsHeld(s, Kept::kProportion)
                                            ? HeldLengthText(s.CenterDistanceExtension, unit)
                                            : FormatNumber(s.CenterDistanceExtension, kMateMask) + unit);
}

void WriteMateValues(Program& program, SectionWriter& out) {
  const SpurDesign& s = program.design.spur;
  const std::string& unit = program.design.units.strUnit;
  const bool gear = program.design.active.blnGearActive;
  const int mate = gear ? 1 : 2;
  for (const MateRow& row : kMateRows)
    out.Text(gear ? row.pinionName : row.gearName,
             (KeptAsHeld(s, row.kept) ? HeldNumberText((s.*row.field)[mate])
                                      : FormatNumber((s.*row.field)[mate], kMateMask)) +
                 (row.withUnit ? unit : ""));
}

void WriteStoredMounting(Program& program, SectionWriter& out) {
  const MountingSlots& m = program.design.mountingSlots;
  const std::string& unit = program.design.units.strUnit;
  const bool gear = program.design.active.blnGearActive;
  WriteMateMountingChoices(program, "SpurPinion", m.SpurPinion, "SpurGear", m.SpurGear, gear, out.Mode());
  out.Unprefixed("SpurPinionHub1", kTypeText, m.SpurPinion.hub[1]);
  out.Unprefixed("SpurPinionHub2", kTypeText, m.SpurPinion.hub[2]);
  out.Unprefixed("SpurGearHub1", kTypeText, m.SpurGear.hub[1]);
  out.Unprefixed("SpurGearHub2", kTypeText, m.SpurGear.hub[2]);

  const std::string mate = gear ? "mgSpurPinion" : "mgSpurGear";
  const auto& diameter = gear ? m.SpurPinion.hubDiameter : m.SpurGear.hubDiameter;
  const auto& projection = gear ? m.SpurPinion.hubProjection : m.SpurGear.hubProjection;
  const auto& fillet = gear ? m.SpurPinion.hubFillet : m.SpurGear.hubFillet;
  const auto length = [&](double value) { return HeldLengthText(value, unit); };
  for (int side = 1; side <= 2; ++side) {
    const std::string n = std::to_string(side);
    out.Unprefixed(mate + "HubDiameter" + n, kTypeText, length(diameter[side]));
    out.Unprefixed(mate + "HubProjection" + n, kTypeText, length(projection[side]));
    out.Unprefixed(mate + "Fillet" + n, kTypeText, length(fillet[side]));
  }
  const double own = gear ? m.SpurGear.bore : m.SpurPinion.bore;
  const double other = gear ? m.SpurPinion.bore : m.SpurGear.bore;
  if (gear) {
    out.Unprefixed("Bore", kTypeText, length(own));
    out.Unprefixed("mgBore", kTypeText, length(other));
  } else {
    out.Unprefixed("mgBore", kTypeText, length(other));
    out.Unprefixed("Bore", kTypeText, length(own));
  }
}

}  // namespace

int16_t QualityNumberOf(const std::string& classText) {
  if (classText.size() < 2) return 0;
  const auto number = LocaleNumber(classText.substr(classText.size() - 2), NumberLocale{});
  if (!number) return 0;
  return ToInt16(*number);
}

void WriteSpurPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  SectionWriter out(program, prefix, mode);
  WriteTableA(program, out, ToleranceInputsOf(program));
  if (program.optionValues.KeepPinValues != forms::kChecked) CalcPinDiameters(program);
  switch (program.design.spur.GearType) {
    case 0:
      WriteSpurTable(program, out);
      break;
    case 1:
    case 2:
      WriteHelicalTable(program, out);
      break;
    default:
      break;
  }
  WriteTableD(program, out);
  WriteMateValues(program, out);
  WriteStoredMounting(program, out);
}

}  // namespace rovindel
