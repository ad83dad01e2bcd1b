#include "reports/read_spline_data_sheet.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spline_inch_dimensions.h"
#include "core/spline_metric_dimensions.h"
#include "core/spline_limits.h"
#include "core/spline_pitch.h"
#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spline_calculation.h"
#include "persistence/design_check.h"
#include "persistence/design_file.h"
#include "persistence/property_set.h"
#include "persistence/retrieve_gear_data.h"
#include "persistence/write_custom_info.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "standards/spline_pitch_texts.h"
#include "support/number_format.h"
#include "ui/main/design_page.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

constexpr const char* kNotForSplines =
    "The standard information has been changed or missing or the data sheet is not for splines.";

enum class Kind { None, Inch, Metric };

// The design reader's mode that reads the loaded pairs, as Open does.
constexpr int16_t kFromDesignFile = -1;

int FindTitle(const SheetWindow& w, const std::string& title, int from) {
  for (int r = from; r <= kSheetWindowRows; ++r)
    if (Matches(w[r][1], title)) return r;
  return 0;
}

class SplineSheetReading {
 public:
  SplineSheetReading(const UnitSystem& units, const SheetWindow& window) : units_(units), w_(window) {}

  // The row of `key` in column D of rows first..last, 0 when none.
  int Row(const std::string& key, int first, int last) const {
    for (int r = first; r <= last; ++r)
      if (Matches(w_[r][4], key)) return r;
    return 0;
  }

  // The key's number, unconverted: a teeth count, a pitch or an angle,
  // which every spline has. Absent: listed when `listed`; an empty cell or
  // one that holds no number is refused naming it.
  std::optional<double> Plain(const std::string& key, int first, int last, bool listed) {
    const int r = Row(key, first, last);
    if (r == 0) {
      if (listed) NotDetermined(MissingRow(w_, key, first, last));
      return std::nullopt;
    }
    const ValueCell cell = Number(r);
    if (cell.empty) {
      Refuse(CellOfRow(w_, r) + " is empty; the sheet gives no value there.");
      return std::nullopt;
    }
    return cell.number;
  }

  // A length, taken from the unit written beside it into the current unit.
  // An empty cell is a value the spline does not define, as the sheet
  // writes one: never 0.
  void Length(const std::string& key, int first, int last, bool listed, double& target) {
    const int r = Row(key, first, last);
    if (r == 0) {
      if (listed) NotDetermined(MissingRow(w_, key, first, last));
      return;
    }
    const ValueCell cell = Number(r);
    if (cell.empty) {
      target = kSplineNotComputed;
      return;
    }
    if (!cell.number) return;
    std::string unit = CellText(w_[r][3]);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    const NumberEntry entry = ReadNumberEntry(CharsOf(*cell.number) + unit, units_, NumberLocale{'.', ','});
    if (!entry.ok || !entry.value) {
      Refuse(CellOfRow(w_, r, 'C') + " holds \"" + unit + "\": a length is in \"in\" or \"mm\", as the sheet writes it.");
      return;
    }
    target = *entry.value;
  }

  void NotDetermined(const std::string& key) { missing_ += key + "\r"; }
  void Refuse(const std::string& why) {
    if (!refusal_) refusal_ = why;
  }
  const std::string& Missing() const { return missing_; }
  const std::optional<std::string>& Refusal() const { return refusal_; }

 private:
  ValueCell Number(int row) {
    const ValueCell cell = ReadValueCell(w_, row);
    if (cell.refusal) Refuse(*cell.refusal);
    return cell;
  }

  const UnitSystem& units_;
  const SheetWindow& w_;
  std::string missing_;
  std::optional<std::string> refusal_;
};

// A length row of a section and the field it fills; a row some kinds only
// read names the kind, and a row whose field differs by kind names both.
struct LengthKey {
  const char* term;
  double SplineData::*field;
  double SplineData::*metricField = nullptr;
  enum class Only { Any, Inch, NotInch } only = Only::Any;
};

using Only = LengthKey::Only;

constexpr LengthKey kHeadingLengths[] = {
    {"Pitch Diameter", &SplineData::SplinePitchDiameter},
    {"Base Diameter", &SplineData::SplineBaseDiameter},
    {"Maximum Effective Clearance", &SplineData::SplineMaxEffectiveClearance},
    {"Minimum Effective Clearance", &SplineData::SplineMinEffectiveClearance},
    {"  Maximum Actual Clearance", &SplineData::SplineMaxActualClearance},
    {"  Minimum Actual Clearance", &SplineData::SplineMinActualClearance},
    {"Form Clearance", &SplineData::SplineFormClearance},
};

// The metric sheet's variations are the metric standard's own fields.
constexpr LengthKey kInternalLengths[] = {
    {"Major Diameter - Min", &SplineData::SplineMajorDiaIntMin},
    {"Major Diameter - Max", &SplineData::SplineMajorDiaIntMax},
    {"Form Diameter", &SplineData::SplineFormDiameterInt},
    {"Minor Diameter - Min", &SplineData::SplineMinorDiaIntMin},
    {"Minor Diameter - Max", &SplineData::SplineMinorDiaIntMax},
    {"Outside Diameter", &SplineData::SplineOD},
    {"Machining Tolerance", &SplineData::SplineMachiningToleranceInt},
    {"Effective Variation Allowance", &SplineData::SplineEffVariationInt},
    {"Effective Space Width - Min", &SplineData::SplineSpaceWidthEffMin},
    {"Effective Space Width - Max", &SplineData::SplineSpaceWidthEffMax},
    {"Actual Space Width - Min", &SplineData::SplineSpaceWidthActMin},
    {"Actual Space Width - Max", &SplineData::SplineSpaceWidthActMax},
    {"  Pin Diameter", &SplineData::SplinePinDiameterInt},
    {"  Measurement Between Pins - Min", &SplineData::SplineBetweenPinsMin},
    {"  Measurement Between Pins - Max", &SplineData::SplineBetweenPinsMax},
    {"  Total Index Variation", &SplineData::SplineTotalIndexVariationInt, &SplineData::SplineTotalIndexVariationMetric},
    {"  Profile Variation, Positive", &SplineData::SplineProfileVariationPos, nullptr, Only::Inch},
    {"  Profile Variation, Negative", &SplineData::SplineProfileVariationNeg, nullptr, Only::Inch},
    {"  Total Profile Variation", &SplineData::SplineTotalProfileVariation, nullptr, Only::NotInch},
    {"  Tol Factor for Profile Variation", &SplineData::SplineProfileToleranceFactor, nullptr, Only::NotInch},
    {"  Spline Length", &SplineData::SplineLengthInt},
    {"  Lead Variation", &SplineData::SplineLeadVariationInt, &SplineData::SplineLeadVariationIntMetric},
};

// The external section up to its smallest minor diameter, after which the
// values the sheet lacks are worked out, and the rest.
constexpr LengthKey kExternalDiameters[] = {
    {"Major Diameter - Max", &SplineData::SplineMajorDiaExtMax},
    {"Major Diameter - Min", &SplineData::SplineMajorDiaExtMin},
    {"Form Diameter", &SplineData::SplineFormDiameterExt},
    {"Minor Diameter - Min", &SplineData::SplineMinorDiaExtMin},
};
constexpr LengthKey kExternalLengths[] = {
    {"Machining Tolerance", &SplineData::SplineMachiningToleranceExt},
    {"Effective Variation Allowance", &SplineData::SplineEffVariationExt},
    {"Effective Tooth Thickness - Min", &SplineData::SplineToothThicknessEffMin},
    {"Effective Tooth Thickness - Max", &SplineData::SplineToothThicknessEffMax},
    {"Actual Tooth Thickness - Min", &SplineData::SplineToothThicknessActMin},
    {"Actual Tooth Thickness - Max", &SplineData::SplineToothThicknessActMax},
    {"  Pin Diameter", &SplineData::SplinePinDiameterExt},
    {"  Measurement Over Pins - Min", &SplineData::SplineOverPinsMin},
    {"  Measurement Over Pins - Max", &SplineData::SplineOverPinsMax},
    {"  Total Index Variation", &SplineData::SplineTotalIndexVariationExt, &SplineData::SplineTotalIndexVariationMetric},
    {"  Profile Variation, Positive", &SplineData::SplineProfileVariationPos, nullptr, Only::Inch},
    {"  Profile Variation, Negative", &SplineData::SplineProfileVariationNeg, nullptr, Only::Inch},
    {"  Total Profile Variation", &SplineData::SplineTotalProfileVariation, nullptr, Only::NotInch},
    {"  Tol Factor for Profile Variation", &SplineData::SplineProfileToleranceFactor, nullptr, Only::NotInch},
    {"  External Spline Length", &SplineData::SplineLengthExt},
    {"  Lead Variation", &SplineData::SplineLeadVariationExt, &SplineData::SplineLeadVariationExtMetric},
};

template <size_t N>
void ReadLengths(SplineSheetReading& sheet, SplineData& s, const LengthKey (&keys)[N], Kind kind, int first, int last,
                 bool listed) {
  for (const LengthKey& key : keys) {
    if ((key.only == Only::Inch && kind != Kind::Inch) || (key.only == Only::NotInch && kind == Kind::Inch)) continue;
    double SplineData::*field = kind == Kind::Metric && key.metricField != nullptr ? key.metricField : key.field;
    sheet.Length(key.term, first, last, listed, s.*field);
  }
}

// A minimum and a maximum of one block, by their terms.
enum class Block { Internal, External };
struct LimitPair {
  const char* minimum;
  const char* maximum;
  Block block;
};
constexpr LimitPair kLimitPairs[] = {
    {"Major Diameter - Min", "Major Diameter - Max", Block::Internal},
    {"Minor Diameter - Min", "Minor Diameter - Max", Block::Internal},
    {"  Measurement Between Pins - Min", "  Measurement Between Pins - Max", Block::Internal},
    {"Major Diameter - Min", "Major Diameter - Max", Block::External},
    {"  Measurement Over Pins - Min", "  Measurement Over Pins - Max", Block::External},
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

// The fit a "Type of Fit" text names: 0 to 2, or none.
std::optional<int16_t> FitOf(const sheet::CellValue& cell) {
  const auto fit =
      WordPosition(CellText(cell), {"FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT", "FLAT ROOT MAJOR DIAMETER FIT"});
  if (!fit) return std::nullopt;
  return static_cast<int16_t>(*fit);
}

// The members a "Spline Type" text names, as a design file names them: the
// page's member button, 0 both, 1 the external, 2 the internal; none for
// another text.
std::optional<int> MembersOf(const sheet::CellValue& cell) {
  return WordPosition(CellText(cell), {"Both", "External", "Internal"});
}

// The member button's internal spline alone.
constexpr int kInternalOnly = 2;

// The members built, as Open takes them from a design file: a pair carries
// its external member's values.
void TakeMembers(SplineData& s, int button) {
  s.SplineMembers = static_cast<int16_t>(button);
  s.blnSplineExternal = button != kInternalOnly;
  s.intSplineInternal = button == kInternalOnly ? 1 : 0;
}

// Whether the calculation of the class gives every length the sheet holds,
// as the sheet holds it: the sheet of a design of that class, not one edited
// or of another calculation. The pins, which a shop chooses to measure over,
// are not weighed.
bool ClassGivesTheSheet(Program& program, const SheetWindow& window, Kind kind, int internal, int external,
                        int16_t quality, int16_t style) {
  SplineData& s = program.design.spline;
  const SplineData read = s;
  s.intSplineClass = quality;
  s.SplinePressureAngleStyle = style;
  const SplineData classed = SplineAsComputed(program);
  s = read;
  const SplineSheetReading sheet(program.design.units, window);
  const double slack = 1e-9 * program.design.units.UnitsPerInch;
  const auto agree = [&](const auto& keys, int first, int last) {
    for (const LengthKey& key : keys) {
      if ((key.only == Only::Inch && kind != Kind::Inch) || (key.only == Only::NotInch && kind == Kind::Inch)) continue;
      const std::string_view term = key.term;
      if (term.starts_with("  Pin") || term.starts_with("  Measurement") || sheet.Row(key.term, first, last) == 0)
        continue;
      double SplineData::*field = kind == Kind::Metric && key.metricField != nullptr ? key.metricField : key.field;
      // The class's value where its standard's calculation puts it: a sheet
      // naming no standard is read into the first field of a pair, and a
      // metric spline's calculation gives the second.
      double SplineData::*given = classed.Pitch.metric && key.metricField != nullptr ? key.metricField : key.field;
      const double computed = classed.*given;
      // An empty cell is a value the class does not define.
      const double onSheet = read.*field;
      if (!SplineComputed(computed) ? SplineComputed(onSheet)
                                    : !SplineComputed(onSheet) ||
                                          std::abs(onSheet - computed) > slack * (1 + std::abs(computed)))
        return false;
    }
    return true;
  };
  return agree(kHeadingLengths, 1, internal) && agree(kInternalLengths, internal, external) &&
         agree(kExternalDiameters, external, kSheetWindowRows) && agree(kExternalLengths, external, kSheetWindowRows);
}

// The design a sheet of a tolerance class was written from, opened as Open
// opens a design file: the spline of that class, its pitch as the pitch
// list offers it, the sheet's members, lengths and outside diameter; only
// when the class gives every length of the sheet and the design passes the
// check a design file gets. False, and nothing changed, otherwise.
bool OpenAsClassed(Program& program, const SheetWindow& window, Kind kind, int internal, int external,
                   const std::string& classText) {
  const SplineData& s = program.design.spline;
  const double angle = s.SplinePressureAngle;
  const int16_t style = angle == 30 ? 0 : angle == 37.5 ? 1 : angle == 45 ? 2 : 3;
  if (!ClassGivesTheSheet(program, window, kind, internal, external, SplineClassOfText(classText), style))
    return false;
  DesignTemplateFile design;
  ReadDesignPairs(DesignFileText(program), design);
  const std::pair<const char*, std::string> classed[] = {
      {"Quality Class", classText},
      {"SplinePressureAngleStyle", std::to_string(style)},
      {"Pressure Angle", FormatNumber(angle, "#0.000")},
      {"Pitch", SplinePitchText(s.Pitch)},
  };
  for (const auto& [name, value] : classed)
    for (size_t k = 1; k < design.TemplateNames.size(); ++k)
      if (design.TemplateNames[k] == name) design.TemplateValues[k] = value;
  if (CheckDesignFile(program, design)) return false;
  program.templateFile.TemplateNames = design.TemplateNames;
  program.templateFile.TemplateValues = design.TemplateValues;
  // The read computes the class's values whole, not to the decimals of the
  // file; the lengths and the outside diameter are the sheet's, whole too.
  const SplineData sheet = s;
  RetrieveGearData(program, kFromDesignFile);
  SplineData& opened = program.design.spline;
  opened.SplineLengthInt = sheet.SplineLengthInt;
  opened.SplineLengthExt = sheet.SplineLengthExt;
  opened.SplineOD = sheet.SplineOD;
  return true;
}

// The values of the heading a spline derives from its teeth, pitch and
// pressure angle, whatever its class: its pitch diameter N / P (N m of a
// module), its base diameter D cos(phi), its stub pitch 2 P and, on a
// metric sheet, the diametral pitch 25.4 / m. Each must agree with them as
// a spur sheet's derived values must, so that a sheet whose teeth were
// edited alone is not read with the diameters of other teeth. None where
// every one agrees.
std::optional<std::string> DerivedDisagreement(const SheetWindow& window, Kind kind, int internal,
                                               std::optional<double> teeth, const UnitSystem& units) {
  SplineSheetReading sheet(units, window);
  const bool inch = kind == Kind::Inch;
  const std::optional<double> given = sheet.Plain(inch ? "Diametral Pitch" : "Module", 1, internal, false);
  const std::optional<double> angle = sheet.Plain("Standard Pressure Angle", 1, internal, false);
  if (!given || !(*given > 0) || sheet.Refusal()) return std::nullopt;
  const SplinePitch pitch{.metric = !inch, .value = *given};
  const double P = SplineDiametralPitch(pitch);
  const std::string byPitch = inch ? "the diametral pitch" : "the module";
  struct Derived {
    const char* term;
    std::optional<double> value;
    bool length;
    std::string givenBy;
  };
  std::vector<Derived> derived = {{"Stub Pitch", SplineStubPitch(pitch), false, byPitch}};
  if (!inch) derived.push_back({"Diametral Pitch", P, false, byPitch});
  if (teeth) {
    const double D = *teeth / P * units.UnitsPerInch;
    derived.push_back({"Pitch Diameter", D, true, "the teeth and " + byPitch});
    if (angle)
      derived.push_back({"Base Diameter", D * std::cos(*angle * kRadiansPerDegree), true,
                         "the teeth, " + byPitch + " and the pressure angle"});
  }
  for (const Derived& x : derived)
    if (const int r = sheet.Row(x.term, 1, internal))
      if (auto refusal = DerivedCellRefusal(window, r, *x.value, x.length ? &units : nullptr, x.givenBy, "the spline"))
        return refusal;
  return std::nullopt;
}

// The sheet's values checked as the page would take them, read into a copy
// of the design so that none reaches the page: every value a field holds,
// each minimum against its maximum, the words of the heading, the teeth,
// pitch, angle, fit and lengths as a design file holding them is checked,
// and the values the heading derives.
std::optional<std::string> RefusedValues(Program& program, const SheetWindow& window, Kind kind, int internal,
                                         int external) {
  const UnitSystem& units = program.design.units;
  SplineData s = program.design.spline;
  SplineSheetReading sheet(units, window);
  const auto teeth = sheet.Plain("Number of Teeth", 1, internal, false);
  for (const char* number : {"Diametral Pitch", "Stub Pitch", "Module"}) sheet.Plain(number, 1, internal, false);
  const auto angle = sheet.Plain("Standard Pressure Angle", 1, internal, false);
  ReadLengths(sheet, s, kHeadingLengths, kind, 1, internal, false);
  ReadLengths(sheet, s, kInternalLengths, kind, internal, external, false);
  ReadLengths(sheet, s, kExternalDiameters, kind, external, kSheetWindowRows, true);
  ReadLengths(sheet, s, kExternalLengths, kind, external, kSheetWindowRows, true);
  if (sheet.Refusal()) return sheet.Refusal();

  // A limit the calculation could not give is written empty: nothing to hold.
  for (const LimitPair& pair : kLimitPairs) {
    const int first = pair.block == Block::Internal ? internal : external;
    const int last = pair.block == Block::Internal ? external : kSheetWindowRows;
    const int low = sheet.Row(pair.minimum, first, last);
    const int high = sheet.Row(pair.maximum, first, last);
    if (low == 0 || high == 0 || std::holds_alternative<std::monostate>(window[low][2]) ||
        std::holds_alternative<std::monostate>(window[high][2]))
      continue;
    double minimum = 0, maximum = 0;
    sheet.Length(pair.minimum, low, low, false, minimum);
    sheet.Length(pair.maximum, high, high, false, maximum);
    if (auto refusal = LimitPairRefusal(window, low, high, minimum, maximum, units.strUnit)) return refusal;
  }

  const auto cell = [&](const std::string& key, int first, int last) {
    const int r = sheet.Row(key, first, last);
    return r == 0 ? std::string() : CellOfRow(window, r);
  };
  // The lengths the designer gives every spline, which none derives.
  for (const auto& [term, first, last] : {std::tuple{"  Spline Length", internal, external},
                                          std::tuple{"Outside Diameter", internal, external},
                                          std::tuple{"  External Spline Length", external, kSheetWindowRows}})
    if (const int r = sheet.Row(term, first, last); r != 0 && std::holds_alternative<std::monostate>(window[r][2]))
      return CellOfRow(window, r) + " is empty; the sheet gives no value there.";
  // The words of the heading, each one of its list's.
  if (const int r = sheet.Row("Type of Fit", 1, internal); r != 0 && !FitOf(window[r][2]))
    return CellOfRow(window, r) + " holds \"" + CellText(window[r][2]) +
           "\": the fit is \"FILLET ROOT SIDE FIT\", \"FLAT ROOT SIDE FIT\" or \"FLAT ROOT MAJOR DIAMETER FIT\".";
  if (const int r = sheet.Row("Spline Type", 1, internal); r != 0 && !MembersOf(window[r][2]))
    return CellOfRow(window, r) + " holds \"" + CellText(window[r][2]) +
           "\": the members built are \"Both\", \"External\" or \"Internal\".";
  std::vector<SheetField> fields = {
      {"ProductType", "Spline", ""},
      // The read leaves the spline of no class, whose angle may be typed.
      {"Quality Class", "No Class", ""},
      {"SplinePressureAngleStyle", std::to_string(s.SplinePressureAngleStyle), ""},
      {"Internal Spline Length", LengthText(s.SplineLengthInt, units), cell("  Spline Length", internal, external)},
      {"External Spline Length", LengthText(s.SplineLengthExt, units),
       cell("  External Spline Length", external, kSheetWindowRows)},
  };
  // The pitch is held to what a field holds only: a sheet may give a pitch
  // the list lacks, which the page shows as it is.
  if (teeth) fields.push_back({"Number of Teeth", CharsOf(*teeth), cell("Number of Teeth", 1, internal)});
  if (angle) fields.push_back({"Pressure Angle", CharsOf(*angle), cell("Standard Pressure Angle", 1, internal)});
  if (const int r = sheet.Row("Type of Fit", 1, internal)) {
    if (const auto fit = FitOf(window[r][2])) fields.push_back({"Type of Fit", Upper(CellText(window[r][2])), ""});
  }
  if (const int r = sheet.Row("Outside Diameter", internal, external))
    fields.push_back({"Spline OD", LengthText(s.SplineOD, units), CellOfRow(window, r)});
  if (auto refusal = CheckSheetFields(program, fields)) return refusal;
  return DerivedDisagreement(window, kind, internal, teeth, units);
}

// The sheet's cell a field of the design file comes from, as CellOfRow
// names it; empty for a field no one cell gives. The member's limits are the
// external spline's, or the internal one's when it is built alone.
std::string CellOfField(const SheetWindow& window, const std::string& field, bool inch, bool internalOnly, int internal,
                        int external) {
  struct Source {
    const char* field;
    const char* term;
    int section;  // 0 the heading, 1 the internal spline, 2 the external one
  };
  static constexpr Source kCommon[] = {
      {"Number of Teeth", "Number of Teeth", 0}, {"Pressure Angle", "Standard Pressure Angle", 0},
      {"Pitch Diameter (Ref)", "Pitch Diameter", 0}, {"Base Diameter (Ref)", "Base Diameter", 0},
      {"Form Clearance", "Form Clearance", 0}, {"Diametral Pitch", "Diametral Pitch", 0},
      {"Stub Pitch", "Stub Pitch", 0}, {"Module", "Module", 0}, {"Type of Fit", "Type of Fit", 0},
      {"SplineType", "Spline Type", 0}, {"Spline OD", "Outside Diameter", 1},
      {"Internal Spline Length", "  Spline Length", 1}};
  static constexpr Source kInternal[] = {
      {"-Max Actual", "Actual Space Width - Max", 1}, {"-Min Effective", "Effective Space Width - Min", 1},
      {"-Min Actual", "Actual Space Width - Min", 1}, {"-Max Effective", "Effective Space Width - Max", 1},
      {"Major Diameter", "Major Diameter - Max", 1}, {"Major Diameter (Max)", "Major Diameter - Max", 1},
      {"Minor Diameter", "Minor Diameter - Max", 1}, {"Form Diameter", "Form Diameter", 1}};
  static constexpr Source kExternal[] = {
      {"-Min Actual", "Actual Tooth Thickness - Min", 2}, {"-Max Effective", "Effective Tooth Thickness - Max", 2},
      {"-Max Actual", "Actual Tooth Thickness - Max", 2}, {"-Min Effective", "Effective Tooth Thickness - Min", 2},
      {"Major Diameter", "Major Diameter - Max", 2}, {"Minor Diameter (Min)", "Minor Diameter - Min", 2},
      {"Form Diameter", "Form Diameter", 2}, {"External Spline Length", "  External Spline Length", 2}};
  const int first[] = {1, internal, external}, last[] = {internal, external, kSheetWindowRows};
  const auto find = [&](const auto& sources) -> std::string {
    for (const Source& source : sources) {
      if (field != source.field) continue;
      for (int r = first[source.section]; r <= last[source.section]; ++r)
        if (Matches(window[r][4], source.term)) return CellOfRow(window, r);
    }
    return {};
  };
  // The pitch the spline is built to, as its list offers it.
  if (field == "PitchOption" || field == "Pitch")
    for (int r = 1; r <= internal; ++r)
      if (Matches(window[r][4], inch ? "Diametral Pitch" : "Module")) return CellOfRow(window, r);
  const std::string common = find(kCommon);
  if (!common.empty()) return common;
  return internalOnly ? find(kInternal) : find(kExternal);
}

// The sheet read into the design alone; `show` then shows the design read,
// before the list of what was not determined or the question to build.
SheetRead ReadSheet(Program& program, const SheetWindow& window, const std::function<void()>& show,
                    const std::function<void()>& create) {
  SplineData& s = program.design.spline;
  // What a sheet refused once it is read gives back.
  const DesignRecord designBefore = program.design;
  const OptionValues optionsBefore = program.optionValues;
  SplineSheetReading sheet(program.design.units, window);

  Kind kind = Kind::None;
  const int standardRow = sheet.Row("Standard", 1, kSheetWindowRows);
  std::string standard;
  if (standardRow != 0) {
    standard = CellText(window[standardRow][2]);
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
      return SheetRead::NotWhole;
    }
  }
  const int internal = FindTitle(window, "INTERNAL SPLINE", 1);
  const int external = internal <= 1 ? 0 : FindTitle(window, "EXTERNAL SPLINE", internal);
  if (internal > 1 && external != 0) {
    if (const auto refusal = RefusedValues(program, window, kind, internal, external))
      return RefuseSheet(program, *refusal);
  }
  if (standardRow != 0) s.SplineStandard = standard;
  if (internal <= 1) {
    program.messageBoxes.MsgBox(
        std::string("Unable to locate the start of the internal data in the Excel data sheet.\r") + kNotForSplines,
        Critical);
    return SheetRead::NotWhole;
  }
  if (external == 0) {
    program.messageBoxes.MsgBox(
        std::string("Unable to locate the start of the external data in the Excel data sheet.\r") + kNotForSplines,
        Critical);
    return SheetRead::NotWhole;
  }

  // Every later step divides by the diametral pitch: a sheet without one
  // stops here, before the page is changed or locked.
  {
    SplineSheetReading check(program.design.units, window);
    const std::optional<double> pitch = check.Plain("Diametral Pitch", 1, internal, true);
    if (!pitch || *pitch <= 0) {
      program.messageBoxes.MsgBox(std::string(kNotDeterminedHeading) + "Diametral Pitch\r");
      return SheetRead::NotWhole;
    }
  }

  // The sheet's limits stand, with no class, until a class is chosen.
  s.intSplineClass = 0;
  s.SplineSheetLimitsHeld = true;

  // Heading.
  if (const auto teeth = sheet.Plain("Number of Teeth", 1, internal, false)) {
    const double n = std::nearbyint(*teeth);
    if (n >= 1 && n <= 32767) {
      s.intSplineTeeth = static_cast<int16_t>(n);
    } else {
      sheet.NotDetermined("Number of Teeth");
    }
  }
  // The design takes the pitch in the measure of the sheet's standard; the
  // stub pitch, twice the diametral pitch by the standard, is only checked.
  double diametralPitch = SplineDiametralPitch(s.Pitch);
  double module = SplineModule(s.Pitch);
  if (const auto pitch = sheet.Plain("Diametral Pitch", 1, internal, false)) diametralPitch = *pitch;
  sheet.Plain("Stub Pitch", 1, internal, false);
  if (const auto given = sheet.Plain("Module", 1, internal, false)) module = *given;
  const bool inch = kind == Kind::Inch;
  s.Pitch = {.metric = !inch, .value = inch ? diametralPitch : module};
  if (const auto angle = sheet.Plain("Standard Pressure Angle", 1, internal, false)) s.SplinePressureAngle = *angle;
  if (const int r = sheet.Row("Type of Fit", 1, internal)) {
    const std::optional<int16_t> fit = FitOf(window[r][2]);
    if (!fit) sheet.NotDetermined("Type of Fit");
    s.intSplineFit = fit.value_or(0);
  }
  // The spline the heading gives; the sheet's own values then replace what
  // it holds of them.
  ComputeSpline(program);
  // A sheet of an earlier version names no members and leaves them as they are.
  if (const int r = sheet.Row("Spline Type", 1, internal)) {
    if (const std::optional<int> members = MembersOf(window[r][2]))
      TakeMembers(s, *members);
    else
      sheet.NotDetermined("Spline Type");
  }
  ReadLengths(sheet, s, kHeadingLengths, kind, 1, internal, false);
  ReadLengths(sheet, s, kInternalLengths, kind, internal, external, false);
  ReadLengths(sheet, s, kExternalDiameters, kind, external, kSheetWindowRows, true);
  FillWhatTheSheetLacks(s, kind == Kind::Inch, program.design.units);
  ReadLengths(sheet, s, kExternalLengths, kind, external, kSheetWindowRows, true);

  // Finish: the model widths the options choose.
  const bool minSpaceMaxTooth = program.optionValues.SplineSpaceAndTooth == forms::kChecked;
  s.SplineModelSpaceWidth = minSpaceMaxTooth ? s.SplineSpaceWidthActMin : s.SplineSpaceWidthActMax;
  s.SplineModelToothThickness = minSpaceMaxTooth ? s.SplineToothThicknessActMax : s.SplineToothThicknessActMin;
  s.SplineToothClearance = s.SplineModelSpaceWidth - s.SplineModelToothThickness;
  s.SplineCircularPitch = kPi / SplineDiametralPitch(s.Pitch) * program.design.units.UnitsPerInch;

  // A sheet of a class gives back the design it was written from; one whose
  // limits are not that class's (edited by hand, or of another calculation)
  // stays of no class, built to the sheet's own limits.
  if (sheet.Missing().empty())
    if (const int r = sheet.Row("Tolerance Class", internal, external))
      if (const std::string classText = CellText(window[r][2]); SplineClassOfText(classText) != 0)
        OpenAsClassed(program, window, kind, internal, external, classText);

  // The design read is one a design file could hold: each value the check
  // of a design file refuses is named with the cell it came from.
  if (sheet.Missing().empty())
    if (const std::optional<std::string> fault = CheckDesignInForce(program)) {
      const size_t end = fault->find("\" = ");
      const std::string field = fault->starts_with("\"") && end != std::string::npos ? fault->substr(1, end - 1) : "";
      const std::string cell = CellOfField(window, field, kind == Kind::Inch, s.SplineMembers == kInternalOnly, internal, external);
      program.design = designBefore;
      program.optionValues = optionsBefore;
      return RefuseSheet(program, (cell.empty() ? "The design the sheet gives" : cell) + ": " + *fault);
    }

  show();
  return EndSheetRead(program, sheet.Missing(), create);
}

}  // namespace

bool IsSplineSheet(const SheetWindow& window) { return FindTitle(window, "INTERNAL SPLINE", 1) > 1; }

SheetRead ReadSplineDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create) {
  return ReadSheet(program, window, [&program] { ShowDesignPage(program); }, create);
}

SheetRead ReadSplineDataSheetIntoDesign(Program& program, const SheetWindow& window,
                                        const std::function<void()>& create) {
  return ReadSheet(program, window, [] {}, create);
}

void ReadSplineDataSheetFile(Program& program, const std::function<void()>& create) {
  ReadSheetFile(program, ReadSplineDataSheet, create);
}

}  // namespace rovindel
