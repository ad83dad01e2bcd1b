/*
 * Turns a calculated spline record into the rows of its data sheet, each a symbol, a value, a unit
 * and a term. SplineSheetInputsOf first gathers from the program the texts the sheet shows beside
 * the record's numbers, and BuildSplineSheet then lets the pitch text alone pick the inch or the
 * metric layout. Both layouts start with the same pitch rows, go on with the values of the set and
 * end with an internal and an external section, written whichever member is built. Apart from the
 * pitches and the module taken from the size, the numbers come straight from the record, so the
 * calculation has to run first.
 */
#include "reports/spline_data_sheet.h"

#include "core/spline_pitch.h"
#include "page_formulas/spline_calculation.h"
#include "program/program.h"
#include "standards/spline_pitch_texts.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

sheet::CellValue Text(const std::string& s) { return s; }

// A value the calculation left undefined shows as an empty cell, never as a
// number of another design.
sheet::CellValue Length(double value) {
  // The empty braces give the same blank value the heading rows carry. The row itself stays, with
  // its symbol, unit and term, so an undefined value never moves the rows below it.
  if (!SplineComputed(value)) return {};
  return value;
}

// Written with the point whatever the user's language: the shortest
// positional text that reads back as the value, every digit it needs.
std::string PlainNumber(double value) { return CharsOf(value, std::chars_format::fixed); }

// The reference points into in.fitTypes and holds only as long as `in` does; both callers hand it
// to Text at once.
const std::string& FitName(const SplineData& s, const SplineSheetInputs& in) {
  // With three fit names the indexes 0 to 2 pass and 3 throws; an empty list refuses every index.
  // The error leaves BuildSplineSheet before a table is returned, so no caller gets a half-filled
  // one.
  if (s.intSplineFit < 0 || static_cast<size_t>(s.intSplineFit) >= in.fitTypes.size())
    throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  return in.fitTypes[static_cast<size_t>(s.intSplineFit)];
}

// These four rows open both sheets, so a metric sheet shows its pitches per inch too. They are
// worked out from s.Pitch, not read back from in.pitchText, the text that picks the layout.
void AddCommonPitchRows(DataSheetTable& t, const SplineData& s) {
  t.Add({"N", static_cast<double>(s.intSplineTeeth), "", "Number of Teeth"});
  const double P = SplineDiametralPitch(s.Pitch);
  const double Ps = SplineStubPitch(s.Pitch);
  t.Add({"P", P, "1/in", "Diametral Pitch"});
  t.Add({"Ps", Ps, "1/in", "Stub Pitch"});
  // A text cell, not a quotient: pitches of 12 and 24 show as "12/24", not as 0.5.
  t.Add({"P/Ps", Text(SplinePitchText(P, Ps)), "1/in", "Spline Pitch"});
}

// The blank line between sections. It is added like any other row and so counts towards the row
// total.
const SheetRow kEmptyRow{};

// The row constant equals the entries made here, titles, headings and blank rows included: 4
// common, 12 for the set, 1 + 25 internal and 1 + 22 external make 65. Adding or dropping a row
// means changing kInchSplineSheetRows with it.
DataSheetTable InchSheet(const SplineData& s, const std::string& u, const SplineSheetInputs& in) {
  DataSheetTable t;
  t.rowCount = kInchSplineSheetRows;
  AddCommonPitchRows(t, s);
  // The angle is written as the record holds it; only the lengths go through Length and can come
  // out blank.
  t.Add({"phiD", s.SplinePressureAngle, "deg", "Standard Pressure Angle"});
  t.Add({"", Text(FitName(s, in)), "", "Type of Fit"});
  t.Add({"D", Length(s.SplinePitchDiameter), u, "Pitch Diameter"});
  t.Add({"Db", Length(s.SplineBaseDiameter), u, "Base Diameter"});
  t.Add({"cv max", Length(s.SplineMaxEffectiveClearance), u, "Maximum Effective Clearance"});
  t.Add({"cv min", Length(s.SplineMinEffectiveClearance), u, "Minimum Effective Clearance"});
  // A heading row has a term but no value. The terms of the rows under it start with two blanks,
  // which is all that shows they belong to it; "Form Clearance" below has none and so stands
  // outside the group.
  t.Add({"", {}, "", "Theoretical from Measured Teeth:"});
  t.Add({"cx", Length(s.SplineMaxActualClearance), u, "  Maximum Actual Clearance"});
  t.Add({"ci", Length(s.SplineMinActualClearance), u, "  Minimum Actual Clearance"});
  t.Add({"cf", Length(s.SplineFormClearance), u, "Form Clearance"});
  t.Add({"", Text(in.member), "", "Spline Type"});
  t.Add(kEmptyRow);

  // Terms such as "Form Diameter" and "Pin Diameter" come again in the external section, so only
  // the section title above a row tells whose value it is.
  t.AddTitle("INTERNAL SPLINE");
  t.Add({"", Text(s.SplineStandard), "", "Standard"});
  t.Add({"Dri min", Length(s.SplineMajorDiaIntMin), u, "Major Diameter - Min"});
  t.Add({"Dri max", Length(s.SplineMajorDiaIntMax), u, "Major Diameter - Max"});
  t.Add({"DFi", Length(s.SplineFormDiameterInt), u, "Form Diameter"});
  t.Add({"Di min", Length(s.SplineMinorDiaIntMin), u, "Minor Diameter - Min"});
  t.Add({"Di max", Length(s.SplineMinorDiaIntMax), u, "Minor Diameter - Max"});
  t.Add({"OD", Length(s.SplineOD), u, "Outside Diameter"});
  // One class text serves both sections, while the machining tolerance and the variation allowance
  // below it have a field for each member.
  t.Add({"", Text(in.classText), "", "Tolerance Class"});
  t.Add({"m", Length(s.SplineMachiningToleranceInt), u, "Machining Tolerance"});
  t.Add({"Lambda", Length(s.SplineEffVariationInt), u, "Effective Variation Allowance"});
  t.Add({"sv min", Length(s.SplineSpaceWidthEffMin), u, "Effective Space Width - Min"});
  t.Add({"sv max", Length(s.SplineSpaceWidthEffMax), u, "Effective Space Width - Max"});
  t.Add({"s min", Length(s.SplineSpaceWidthActMin), u, "Actual Space Width - Min"});
  t.Add({"s max", Length(s.SplineSpaceWidthActMax), u, "Actual Space Width - Max"});
  t.Add({"", {}, "", "Size Between Pins"});
  t.Add({"di", Length(s.SplinePinDiameterInt), u, "  Pin Diameter"});
  t.Add({"Mi min", Length(s.SplineBetweenPinsMin), u, "  Measurement Between Pins - Min"});
  t.Add({"Mi max", Length(s.SplineBetweenPinsMax), u, "  Measurement Between Pins - Max"});
  t.Add({"", {}, "", "Analytical Inspection"});
  t.Add({"FP", Length(s.SplineTotalIndexVariationInt), u, "  Total Index Variation"});
  // The two profile variations are shared: the external section writes the same fields. The index
  // and lead variations around them are kept for each member.
  t.Add({"ProPI", Length(s.SplineProfileVariationPos), u, "  Profile Variation, Positive"});
  t.Add({"ProNI", Length(s.SplineProfileVariationNeg), u, "  Profile Variation, Negative"});
  t.Add({"G", Length(s.SplineLengthInt), u, "  Spline Length"});
  t.Add({"FB", Length(s.SplineLeadVariationInt), u, "  Lead Variation"});
  t.Add(kEmptyRow);

  t.AddTitle("EXTERNAL SPLINE");
  t.Add({"", Text(s.SplineStandard), "", "Standard"});
  t.Add({"Do max", Length(s.SplineMajorDiaExtMax), u, "Major Diameter - Max"});
  t.Add({"Do min", Length(s.SplineMajorDiaExtMin), u, "Major Diameter - Min"});
  t.Add({"DFe", Length(s.SplineFormDiameterExt), u, "Form Diameter"});
  // The external section gives only the least minor diameter, where the internal one gives both
  // limits. This is one of the reasons it is three rows shorter, along with the missing outside
  // diameter and blank last row.
  t.Add({"Dre min", Length(s.SplineMinorDiaExtMin), u, "Minor Diameter - Min"});
  t.Add({"", Text(in.classText), "", "Tolerance Class"});
  t.Add({"m", Length(s.SplineMachiningToleranceExt), u, "Machining Tolerance"});
  t.Add({"Lambda", Length(s.SplineEffVariationExt), u, "Effective Variation Allowance"});
  t.Add({"tv max", Length(s.SplineToothThicknessEffMax), u, "Effective Tooth Thickness - Max"});
  t.Add({"tv min", Length(s.SplineToothThicknessEffMin), u, "Effective Tooth Thickness - Min"});
  t.Add({"t max", Length(s.SplineToothThicknessActMax), u, "Actual Tooth Thickness - Max"});
  t.Add({"t min", Length(s.SplineToothThicknessActMin), u, "Actual Tooth Thickness - Min"});
  t.Add({"", {}, "", "Size Over Pins"});
  t.Add({"de", Length(s.SplinePinDiameterExt), u, "  Pin Diameter"});
  t.Add({"Me min", Length(s.SplineOverPinsMin), u, "  Measurement Over Pins - Min"});
  t.Add({"Me max", Length(s.SplineOverPinsMax), u, "  Measurement Over Pins - Max"});
  t.Add({"", {}, "", "Analytical Inspection"});
  t.Add({"FP", Length(s.SplineTotalIndexVariationExt), u, "  Total Index Variation"});
  t.Add({"ProPI", Length(s.SplineProfileVariationPos), u, "  Profile Variation, Positive"});
  t.Add({"ProNI", Length(s.SplineProfileVariationNeg), u, "  Profile Variation, Negative"});
  t.Add({"L", Length(s.SplineLengthExt), u, "  External Spline Length"});
  t.Add({"FB", Length(s.SplineLeadVariationExt), u, "  Lead Variation"});
  return t;
}

// Counted as on the inch sheet: 4 common, 9 for the set, 1 + 25 internal and 1 + 22 external make
// the 62 of kMetricSplineSheetRows. The symbols differ from the inch sheet's, and some rows read
// other fields, so a change to one layout does not carry over to the other.
DataSheetTable MetricSheet(const SplineData& s, const std::string& u, const SplineSheetInputs& in) {
  DataSheetTable t;
  t.rowCount = kMetricSplineSheetRows;
  AddCommonPitchRows(t, s);
  // The module is always labelled "mm", whatever unit `u` gives the lengths; the common rows above
  // fix "1/in" in the same way.
  t.Add({"M", SplineModule(s.Pitch), "mm", "Module"});
  t.Add({"phiD", s.SplinePressureAngle, "deg", "Standard Pressure Angle"});
  t.Add({"", Text(FitName(s, in)), "", "Type of Fit"});
  t.Add({"D", Length(s.SplinePitchDiameter), u, "Pitch Diameter"});
  t.Add({"Db", Length(s.SplineBaseDiameter), u, "Base Diameter"});
  // A single effective clearance stands here in place of the inch sheet's maximum and minimum, and
  // the theoretical clearances from measured teeth are left out. With the module row added, that
  // makes the set three rows shorter than on the inch sheet.
  t.Add({"CV", Length(s.SplineEffectiveClearance), u, "Effective Clearance"});
  t.Add({"CF", Length(s.SplineFormClearance), u, "Form Clearance"});
  t.Add({"", Text(in.member), "", "Spline Type"});
  t.Add(kEmptyRow);

  t.AddTitle("INTERNAL SPLINE");
  t.Add({"", Text(s.SplineStandard), "", "Standard"});
  t.Add({"DEI min", Length(s.SplineMajorDiaIntMin), u, "Major Diameter - Min"});
  t.Add({"DEI max", Length(s.SplineMajorDiaIntMax), u, "Major Diameter - Max"});
  t.Add({"DFI", Length(s.SplineFormDiameterInt), u, "Form Diameter"});
  t.Add({"DII min", Length(s.SplineMinorDiaIntMin), u, "Minor Diameter - Min"});
  t.Add({"DII max", Length(s.SplineMinorDiaIntMax), u, "Minor Diameter - Max"});
  t.Add({"OD", Length(s.SplineOD), u, "Outside Diameter"});
  t.Add({"", Text(in.classText), "", "Tolerance Class"});
  t.Add({"T", Length(s.SplineMachiningToleranceInt), u, "Machining Tolerance"});
  t.Add({"Lambda", Length(s.SplineEffVariationInt), u, "Effective Variation Allowance"});
  t.Add({"EV min", Length(s.SplineSpaceWidthEffMin), u, "Effective Space Width - Min"});
  t.Add({"EV max", Length(s.SplineSpaceWidthEffMax), u, "Effective Space Width - Max"});
  t.Add({"E min", Length(s.SplineSpaceWidthActMin), u, "Actual Space Width - Min"});
  t.Add({"E max", Length(s.SplineSpaceWidthActMax), u, "Actual Space Width - Max"});
  t.Add({"", {}, "", "Size Between Pins"});
  t.Add({"DRI", Length(s.SplinePinDiameterInt), u, "  Pin Diameter"});
  t.Add({"MRI min", Length(s.SplineBetweenPinsMin), u, "  Measurement Between Pins - Min"});
  t.Add({"MRI max", Length(s.SplineBetweenPinsMax), u, "  Measurement Between Pins - Max"});
  t.Add({"", {}, "", "Analytical Inspection"});
  // The metric sheet has one index variation for both members, and likewise one total profile
  // variation and one tolerance factor; the external section repeats these fields. Only the lead
  // variation has a metric field for each member.
  t.Add({"FP", Length(s.SplineTotalIndexVariationMetric), u, "  Total Index Variation"});
  t.Add({"FF", Length(s.SplineTotalProfileVariation), u, "  Total Profile Variation"});
  t.Add({"G", Length(s.SplineLengthInt), u, "  Spline Length"});
  t.Add({"PF", Length(s.SplineProfileToleranceFactor), u, "  Tol Factor for Profile Variation"});
  t.Add({"FB", Length(s.SplineLeadVariationIntMetric), u, "  Lead Variation"});
  t.Add(kEmptyRow);

  t.AddTitle("EXTERNAL SPLINE");
  t.Add({"", Text(s.SplineStandard), "", "Standard"});
  t.Add({"DEE max", Length(s.SplineMajorDiaExtMax), u, "Major Diameter - Max"});
  t.Add({"DEE min", Length(s.SplineMajorDiaExtMin), u, "Major Diameter - Min"});
  t.Add({"DFE", Length(s.SplineFormDiameterExt), u, "Form Diameter"});
  t.Add({"DIE min", Length(s.SplineMinorDiaExtMin), u, "Minor Diameter - Min"});
  t.Add({"", Text(in.classText), "", "Tolerance Class"});
  t.Add({"T", Length(s.SplineMachiningToleranceExt), u, "Machining Tolerance"});
  t.Add({"Lambda", Length(s.SplineEffVariationExt), u, "Effective Variation Allowance"});
  t.Add({"SV max", Length(s.SplineToothThicknessEffMax), u, "Effective Tooth Thickness - Max"});
  t.Add({"SV min", Length(s.SplineToothThicknessEffMin), u, "Effective Tooth Thickness - Min"});
  t.Add({"S max", Length(s.SplineToothThicknessActMax), u, "Actual Tooth Thickness - Max"});
  t.Add({"S min", Length(s.SplineToothThicknessActMin), u, "Actual Tooth Thickness - Min"});
  t.Add({"", {}, "", "Size Over Pins"});
  t.Add({"DRE", Length(s.SplinePinDiameterExt), u, "  Pin Diameter"});
  t.Add({"MRE min", Length(s.SplineOverPinsMin), u, "  Measurement Over Pins - Min"});
  t.Add({"MRE max", Length(s.SplineOverPinsMax), u, "  Measurement Over Pins - Max"});
  t.Add({"", {}, "", "Analytical Inspection"});
  t.Add({"FP", Length(s.SplineTotalIndexVariationMetric), u, "  Total Index Variation"});
  t.Add({"FF", Length(s.SplineTotalProfileVariation), u, "  Total Profile Variation"});
  t.Add({"G", Length(s.SplineLengthExt), u, "  External Spline Length"});
  t.Add({"PF", Length(s.SplineProfileToleranceFactor), u, "  Tol Factor for Profile Variation"});
  t.Add({"FB", Length(s.SplineLeadVariationExtMetric), u, "  Lead Variation"});
  return t;
}

}  // namespace

// Everything is copied into the result, fit names included, so the inputs stay as they were even
// if the program's design or labels change before the sheet is built.
SplineSheetInputs SplineSheetInputsOf(const Program& program) {
  SplineSheetInputs in;
  const SplineData& s = program.design.spline;
  // This is the overload that takes the spline size, not the one below that joins two numbers. Its
  // text decides the layout in BuildSplineSheet.
  in.pitchText = SplinePitchText(s.Pitch);
  in.classText = SplineClassText(s);
  // The whole list is taken, not the chosen name; the index is checked only when FitName looks it
  // up during the build.
  in.fitTypes = program.labels.SplineFitTypes;
  in.member = SplineMembersWord(s);
  return in;
}

// "12/24 Pitch" counts as inch, while "12/24", "12/24 pitch" or an empty text does not and so
// leads to the metric sheet. Rewording the size texts would therefore change which sheet is
// written.
bool IsInchSplineSheet(const std::string& pitchText) { return pitchText.ends_with("Pitch"); }

// Fixed notation keeps an exponent out of the text, and a whole number gets no decimal point: 12
// and 24 give "12/24".
std::string SplinePitchText(double diametralPitch, double stubPitch) {
  return PlainNumber(diametralPitch) + "/" + PlainNumber(stubPitch);
}

// The layout does not depend on the unit: an inch size in a design kept in millimetres still gets
// the inch rows, with units.strUnit beside its lengths. No length is converted here, so the record
// must already be in that unit.
DataSheetTable BuildSplineSheet(const SplineData& spline, const UnitSystem& units, const SplineSheetInputs& in) {
  return IsInchSplineSheet(in.pitchText) ? InchSheet(spline, units.strUnit, in)
                                         : MetricSheet(spline, units.strUnit, in);
}

}  // namespace rovindel
