/*
 * Turns a spur or helical gear set into the rows of its data sheet, each a symbol, a value, a unit
 * and a term. SpurSheetInputsOf collects the page texts and options the sheet needs beside the
 * design, and BuildSpurSheet writes the set, the pinion and the gear in that order. Each member's
 * section ends with its tolerances, worked out from what MemberToleranceInputs derives from its
 * quality class, teeth and face width. Which rows appear depends on the gear type, the hand of
 * each member and whether the gear is internal.
 */
#include "reports/spur_data_sheet.h"

#include <cmath>

#include "core/agma_tolerance.h"
#include "core/angle_functions.h"
#include "program/program.h"
#include "standards/spur_page_texts.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

sheet::CellValue Text(const std::string& s) { return s; }

// Adds seven rows at the end of a member's section. Of these only the tooth alignment uses the
// face width, and only the tooth thickness the backlash designation.
void AddToleranceRows(DataSheetTable& t, const UnitSystem& units, const ToleranceInputs& x,
                      const std::string& designation) {
  const std::string& u = units.strUnit;
  t.Add({"", MaxRunoutTolerance(units, x.Q, x.N, x.P), u, "Max Runout"});
  t.Add({"", PitchVariationTolerance(units, x.Q, x.N, x.P), u, "Pitch Variation"});
  t.Add({"", ProfileTolerance(units, x.Q, x.N, x.P), u, "Profile Tolerance"});
  t.Add({"", ToothAlignmentTolerance(units, x.Q, x.N, x.P, x.faceWidthInches), u, "Tooth Alignment Tolerance"});
  t.Add({"", TotalIndexTolerance(units, x.Q, x.N, x.P), u, "Total Index Tolerance"});
  t.Add({"", TotalCompositeTolerance(units, x.Q, x.N, x.P), u, "Total Composite Tolerance"});
  t.Add({"", ToothThicknessTolerance(units, x.Q, x.N, x.P, designation), u, "Tooth Thickness Tolerance"});
}

// Any value but 1 reads as left hand, so callers test for 1 or 2 first and write no hand row for
// other types.
std::string Hand(int16_t gearType) { return gearType == 1 ? "Right Hand" : "Left Hand"; }

}  // namespace

SpurSheetInputs SpurSheetInputsOf(const Program& program) {
  const SpurDesign& s = program.design.spur;
  const SpurPageTexts texts = SpurPageTextsOf(program.design, program.strCompanyStandards);
  SpurSheetInputs in;
  in.toothProportions = texts.toothProportions;
  in.pitchList = texts.pitchKind;
  // Taken from the same GearType that BuildSpurSheet tests directly for the chordal rows and the
  // quality class. Inputs filled in another way must agree with the design, or helical rows would
  // mix with spur ones.
  in.helicalList = s.GearType != 0;
  in.enlarged = s.EnlargedPinion;
  in.internalBox = s.Internal;
  const OptionValues& o = program.optionValues;
  // Element 0 stays empty so that the index is the member number, 1 for the pinion and 2 for the
  // gear, as in the design's tooth count and face width arrays.
  in.spurClass[1] = o.SpurClassPinion;
  in.spurClass[2] = o.SpurClassGear;
  in.helicalClass[1] = o.HelicalClassPinion;
  in.helicalClass[2] = o.HelicalClassGear;
  in.backlashDesignation = program.backlash.designation;
  in.gearBuilt = program.design.active.blnGearActive;
  return in;
}

ToleranceInputs MemberToleranceInputs(const SpurDesign& spur, const UnitSystem& units, int member,
                                      const std::string& classText) {
  ToleranceInputs x;
  x.P = spur.NormalDiametralPitch;
  // The number is taken from the class text itself, so the tolerances follow the very text shown
  // in the quality class row.
  x.Q = static_cast<int16_t>(QualityNumber(classText));
  const double teeth = spur.NumberOfTeeth[member];
  // A helical count is divided by the cosine of the helix angle because P is the normal pitch: N /
  // P then still gives the pitch diameter in inches. 20 teeth at 30 degrees count as about 23.09,
  // which at a normal pitch of 10 makes about 2.309 in.
  x.N = static_cast<float>(spur.GearType == 0 ? teeth : teeth / std::cos(spur.HelixAngle * kRadiansPerDegree));
  // Stops before the division below, which turns the face width into inches: 50.8 at 25.4 units
  // per inch gives 2.
  if (units.UnitsPerInch == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  x.faceWidthInches = spur.FaceWidth[member] / units.UnitsPerInch;
  return x;
}

DataSheetTable BuildSpurSheet(const SpurDesign& s, const UnitSystem& units, const SpurSheetInputs& in) {
  DataSheetTable t;
  // The helical count is the largest case: 15 rows for the set, 32 for the pinion and 33 for an
  // internal gear, with both hand rows, make 80. An external spur set without hand rows makes 11 +
  // 30 + 30 = 71. Other mixes may fill fewer, but a new row must fit the fullest one.
  t.rowCount = in.helicalList ? kHelicalSheetRows : kSpurSheetRows;
  const std::string& u = units.strUnit;
  const bool helical = in.helicalList;
  const std::string angle = kAngleSymbol;

  // The term of the first row is not fixed: options 0 to 2 have their own wording, and any other
  // shows the pitch list's text. Code looking for this row cannot rely on one term.
  std::string pitchTerm;
  switch (s.PitchOption) {
    case 0: pitchTerm = "Standard-Diametral Pitches"; break;
    case 1: pitchTerm = "Standard-Module"; break;
    case 2: pitchTerm = "Standard-Special"; break;
    default: pitchTerm = in.pitchList; break;
  }
  t.Add({kToothStandardSymbol, Text(in.toothProportions), "", pitchTerm});
  if (helical) t.Add({"Pdn", s.NormalDiametralPitch, "1/in", "Normal Diametral Pitch"});
  t.Add({"Pd", s.DiametralPitch, "1/in", "Diametral Pitch"});
  if (helical) t.Add({"", s.NormalModularPitch, "mm", "Normal Modular Pitch"});
  t.Add({"m", s.ModularPitch, "mm", "Modular Pitch"});
  if (helical) t.Add({angle + "n", s.NormalPressureAngle, "deg", "Normal Pressure Angle"});
  t.Add({angle, s.PressureAngle, "deg", "Pressure Angle"});
  if (helical) t.Add({"", s.HelixAngle, "deg", "Helix Angle"});
  // Checked before the ratio is formed, and the error leaves with no table returned. Both counts
  // are made double first, so 20 and 50 teeth give 2.5 and not 2.
  if (s.NumberOfTeeth[1] == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  t.Add({"mg", static_cast<double>(s.NumberOfTeeth[2]) / static_cast<double>(s.NumberOfTeeth[1]), "", "Ratio, 1:x"});
  t.Add({"C", s.CenterDistance, u, "Center Distance"});
  t.Add({"", s.CenterDistanceExtension, u, "Center Distance Extension"});
  t.Add({"MA", s.ApproachLength, u, "Approach Length"});
  t.Add({"MR", s.RecessLength, u, "Recess Length"});
  t.Add({"mp", s.SpurContactRatio, "", "Contact Ratio"});
  t.Add({"", Text(in.gearBuilt ? "Gear" : "Pinion"), "", kMemberBuiltTerm});

  // Pinion.
  t.AddTitle(in.enlarged ? "PINION (ENLARGED)" : "PINION");
  // The hand row depends on the member's own type, not on `helical`, so each section decides for
  // itself whether it has one.
  if (s.SpurPinionGearType == 1 || s.SpurPinionGearType == 2)
    t.Add({"", Hand(s.SpurPinionGearType), "", "Hand of Helix"});
  t.Add({"Np", static_cast<double>(s.NumberOfTeeth[1]), "", "Number of Teeth"});
  t.Add({"Dp", s.PitchDiameter[1], u, "Pitch Diameter"});
  if (helical) t.Add({"Dpn", s.NormalPitchDiameter[1], u, "Pitch Diameter, Normal"});
  t.Add({"do", s.MajorDiameter[1], u, "Major Diameter"});
  t.Add({"dr", s.MinorDiameter[1], u, "Minor Diameter"});
  t.Add({"a", s.Addendum[1], u, "Addendum"});
  t.Add({"b", s.Dedendum[1], u, "Dedendum"});
  t.Add({"", s.AddendumModificationCoef[1], "", "Addendum Modification Coefficient"});
  t.Add({"", s.AddendumModification[1], u, "Addendum Modification"});
  t.Add({"db", s.BaseDiameter[1], u, "Base Diameter"});
  if (helical) t.Add({"dbn", s.NormalBaseDiameter[1], u, "Base Diameter, Normal"});
  t.Add({"ht", s.WholeDepth[1], u, "Whole Depth"});
  t.Add({"p", s.CircularPitch, u, "Circular Pitch"});
  // The normal pitch is worked out here from the cosine the record keeps, so CosHelixAngle must be
  // up to date with HelixAngle: a circular pitch of 10 at a cosine of 0.866 gives 8.66. The gear's
  // section repeats the same product.
  if (helical) t.Add({"pn", s.CircularPitch * s.CosHelixAngle, u, "Circular Pitch, Normal"});
  t.Add({"", s.FilletRadius[1], u, "Fillet Radius"});
  t.Add({"B", s.Backlash[1], u, "Backlash"});
  t.Add({"t", s.ToothThickness[1], u, "Tooth Thickness"});
  if (helical) t.Add({"tn", s.NormalToothThickness[1], u, "Tooth Thickness, Normal"});
  t.Add({"F", s.FaceWidth[1], u, "Face Width"});
  t.Add({"", {}, "", "Size Between Pins"});
  t.Add({"dw", s.PinDiameter[1], u, "  Pin Diameter"});
  t.Add({"M", s.PinionMeasurementOverPins, u, "  Measurement Over Pins"});
  // The span over several teeth is given for spur gears only, which takes three rows, heading
  // included, off each helical section.
  if (s.GearType == 0) {
    t.Add({"", {}, "", "Chordal Over Teeth"});
    t.Add({"", static_cast<double>(s.PinionTeethBetween), "", "  Number of Teeth to Gage Over"});
    t.Add({"", s.PinionMeasurementBetweenTeeth, u, "  Chordal Measurement"});
  }
  // The gear type chooses between the two class lists, and the chosen text serves both the class
  // row and the tolerances, so the two cannot disagree.
  const std::string& pinionClass = s.GearType != 0 ? in.helicalClass[1] : in.spurClass[1];
  t.Add({"", Text(pinionClass), "", "AGMA Quality Class"});
  AddToleranceRows(t, units, MemberToleranceInputs(s, units, 1, pinionClass), in.backlashDesignation);

  // Gear.
  t.AddTitle(in.internalBox == 0 ? "GEAR" : "GEAR (INTERNAL)");
  if (s.SpurGearGearType == 1 || s.SpurGearGearType == 2) t.Add({"", Hand(s.SpurGearGearType), "", "Hand of Helix"});
  // A value of 1 adds the blank diameter row and has the pins measured between instead of over.
  const bool internal = in.internalBox == 1;
  t.Add({"Ng", static_cast<double>(s.NumberOfTeeth[2]), "", "Number of Teeth"});
  t.Add({"Dg", s.PitchDiameter[2], u, "Pitch Diameter"});
  if (internal) t.Add({"", s.InternalOD, u, "Blank Diameter"});
  if (helical) t.Add({"Dpn", s.NormalPitchDiameter[2], u, "Pitch Diameter, Normal"});
  t.Add({"Do", s.MajorDiameter[2], u, "Major Diameter"});
  t.Add({"Dr", s.MinorDiameter[2], u, "Minor Diameter"});
  t.Add({"a", s.Addendum[2], u, "Addendum"});
  t.Add({"b", s.Dedendum[2], u, "Dedendum"});
  t.Add({"", s.AddendumModificationCoef[2], "", "Addendum Modification Coefficient"});
  t.Add({"", s.AddendumModification[2], u, "Addendum Modification"});
  t.Add({"Db", s.BaseDiameter[2], u, "Base Diameter"});
  if (helical) t.Add({"dbn", s.NormalBaseDiameter[2], u, "Base Diameter, Normal"});
  t.Add({"ht", s.WholeDepth[2], u, "Whole Depth"});
  // The same field as in the pinion's section, since two gears in mesh share one circular pitch.
  t.Add({"p", s.CircularPitch, u, "Circular Pitch"});
  if (helical) t.Add({"pn", s.CircularPitch * s.CosHelixAngle, u, "Circular Pitch, Normal"});
  t.Add({"", s.FilletRadius[2], u, "Fillet Radius"});
  t.Add({"B", s.Backlash[2], u, "Backlash"});
  t.Add({"t", s.ToothThickness[2], u, "Tooth Thickness"});
  if (helical) t.Add({"tn", s.NormalToothThickness[2], u, "Tooth Thickness, Normal"});
  t.Add({"F", s.FaceWidth[2], u, "Face Width"});
  t.Add({"", {}, "", "Size Between Pins"});
  t.Add({"dw", s.PinDiameter[0], u, "  Pin Diameter"});
  if (internal)
    t.Add({"M", s.GearMeasurementBetweenPins, u, "  Measurement Between Pins"});
  else
    t.Add({"M", s.GearMeasurementOverPins, u, "  Measurement Over Pins"});
  // Needs an external gear as well as a spur type, so an internal spur gear goes from its pin
  // measurement straight to its quality class.
  if (in.internalBox == 0 && s.GearType == 0) {
    t.Add({"", {}, "", "Chordal Over Teeth"});
    t.Add({"", static_cast<double>(s.GearTeethBetween), "", "  Number of Teeth to Gage Over"});
    t.Add({"", s.GearMeasurementBetweenTeeth, u, "  Chordal Measurement"});
  }
  const std::string& gearClass = s.GearType != 0 ? in.helicalClass[2] : in.spurClass[2];
  t.Add({"", Text(gearClass), "", "AGMA Quality Class"});
  // Member 2 brings in the gear's own teeth, face width and class; the backlash designation is the
  // one the pinion's rows used.
  AddToleranceRows(t, units, MemberToleranceInputs(s, units, 2, gearClass), in.backlashDesignation);
  return t;
}

}  // namespace rovindel
