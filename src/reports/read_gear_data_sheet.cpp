#include "reports/read_gear_data_sheet.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/number_entry.h"
#include "core/units.h"
#include "core/spur_formulas.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "platform/forms/message_boxes.h"
#include "page_formulas/page_text.h"
#include "persistence/spur_read_back.h"
#include "persistence/tooth_pattern_read_back.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "reports/spur_data_sheet.h"
#include "standards/standard_list_pages.h"
#include "support/number_format.h"
#include "support/scope_guard.h"
#include "ui/main/spur_page_show.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

// The window holds every row a sheet writes, its header row included.
static_assert(kHelicalSheetRows + 1 <= kSheetWindowRows && kSpurSheetRows + 1 <= kSheetWindowRows);

constexpr const char* kNotForSpur = "The standard information has been changed or missing or the data sheet is not for spur gears.";

// The first standard of the spur page's list that a value cell names.
std::optional<std::string> FindStandard(const SheetWindow& window) {
  for (int r = 1; r <= kSheetWindowRows; ++r)
    for (const std::string_view candidate : kToothProportionStandards)
      if (Matches(window[r][2], candidate)) return std::string(candidate);
  return std::nullopt;
}

int FindTitle(const SheetWindow& window, const std::string& plain, const std::string& marked, bool& isMarked) {
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    if (Matches(window[r][1], plain) || Matches(window[r][1], marked)) {
      isMarked = Matches(window[r][1], marked);
      return r;
    }
  }
  return 0;
}

// The hand of the first "Hand of Helix" row in rows first..last whose value
// is a hand: 1 right, 2 left, 0 none.
int16_t Hand(const SheetWindow& window, int first, int last) {
  for (int r = first; r <= last; ++r) {
    if (!Matches(window[r][4], "Hand of Helix")) continue;
    const std::string hand = Upper(CellText(window[r][2]));
    if (hand == "RIGHT HAND") return 1;
    if (hand == "LEFT HAND") return 2;
  }
  return 0;
}

// The member the sheet was written for, as its heading names it: whether
// it is the gear; none where the heading names none, as an older sheet's.
// A row that names no member (another word, one with a blank beside it, a
// cell emptied) is refused naming its cell: the sheet says it was written
// for a member, and which one cannot be told.
struct MemberRow {
  std::optional<bool> gear;
  std::optional<std::string> refusal;
};
MemberRow MemberBuilt(const SheetWindow& window, int last) {
  for (int r = 1; r <= last; ++r) {
    if (!Matches(window[r][4], kMemberBuiltTerm)) continue;
    if (Matches(window[r][2], "Gear")) return {true, std::nullopt};
    if (Matches(window[r][2], "Pinion")) return {false, std::nullopt};
    const std::string holds = std::holds_alternative<std::monostate>(window[r][2])
                                  ? " is empty"
                                  : " holds \"" + CellText(window[r][2]) + "\"";
    return {std::nullopt, CellOfRow(window, r) + holds + ": the member built is \"Pinion\" or \"Gear\"."};
  }
  return {};
}

// Where the sheet's blocks lie and what its titles and hands say.
struct GearSheetLayout {
  int pinionRow = 0;
  int gearRow = 0;
  bool enlarged = false;
  bool internal = false;
  int16_t pinionHand = 0;
  int16_t gearHand = 0;
  MemberRow memberBuilt;
  // The sheet itself says whether it is helical, whatever the page showed.
  bool Helical() const { return pinionHand != 0 || gearHand != 0; }
};

class SheetReading {
 public:
  SheetReading(const UnitSystem& units, const SheetWindow& window) : units_(units), w_(window) {}

  // Finds `key` in column D of rows first..last and reads its value (see
  // ReadValueCell), a length converted from the unit beside it into the
  // current unit. A key absent is listed when `listed`; one whose value does
  // not read is always listed, and one the page would refuse is kept as the
  // read's refusal.
  void Read(const std::string& key, int first, int last, bool listed, double& target) {
    const std::optional<double> value = Value(key, first, last, listed, true);
    if (value) target = *value;
  }
  // A pitch, an angle or a coefficient, which its unit does not change.
  void ReadNumber(const std::string& key, int first, int last, bool listed, double& target) {
    const std::optional<double> value = Value(key, first, last, listed, false);
    if (value) target = *value;
  }
  void ReadTeeth(const std::string& key, int first, int last, int16_t& target) {
    const std::optional<double> value = Value(key, first, last, true, false);
    if (!value) return;
    const double rounded = std::nearbyint(*value);
    if (rounded != *value) {
      Refuse(CellOfRow(w_, Row(key, first, last)) + " holds " + CharsOf(*value) + ": a tooth count is a whole number.");
      return;
    }
    if (rounded < 1 || rounded > 32767) {
      Refuse(CellOfRow(w_, Row(key, first, last)) + " holds " + CharsOf(*value) +
             ": a tooth count is a whole number from 1 to 32767.");
      return;
    }
    target = static_cast<int16_t>(rounded);
  }
  // The row of `key` in rows first..last, 0 when none.
  int Row(const std::string& key, int first, int last) const {
    for (int r = first; r <= last; ++r)
      if (Matches(w_[r][4], key)) return r;
    return 0;
  }

  void NotDetermined(const std::string& key) { missing_ += key + "\r"; }
  const std::string& Missing() const { return missing_; }
  const std::optional<std::string>& Refusal() const { return refusal_; }

 private:
  void Refuse(const std::string& why) {
    if (!refusal_) refusal_ = why;
  }

  std::optional<double> Value(const std::string& key, int first, int last, bool listed, bool length) {
    const int r = Row(key, first, last);
    if (r == 0) {
      if (listed) NotDetermined(MissingRow(w_, key, first, last));
      return std::nullopt;
    }
    // A value the sheet does not give is no 0, and a length without its
    // unit is in no unit: both are refused, as a design file's would be.
    const ValueCell cell = ReadValueCell(w_, r);
    if (cell.empty) {
      Refuse(CellOfRow(w_, r) + " is empty; the sheet gives no value there.");
      return std::nullopt;
    }
    if (cell.refusal) Refuse(*cell.refusal);
    if (!cell.number) return std::nullopt;
    std::string unit = CellText(w_[r][3]);
    if (length && unit.find_first_not_of(' ') == std::string::npos) {
      Refuse(CellOfRow(w_, r, 'C') + " is empty; a length carries its unit, \"in\" or \"mm\", as the sheet writes it.");
      return std::nullopt;
    }
    if (!length) return cell.number;
    // The unit a length was written in says how to take it.
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    const NumberEntry entry = ReadNumberEntry(CharsOf(*cell.number) + unit, units_, NumberLocale{'.', ','});
    if (!entry.ok || !entry.value) {
      Refuse(CellOfRow(w_, r, 'C') + " holds \"" + unit + "\": a length is in \"in\" or \"mm\", as the sheet writes it.");
      return std::nullopt;
    }
    return entry.value;
  }

  const UnitSystem& units_;
  const SheetWindow& w_;
  std::string missing_;
  std::optional<std::string> refusal_;
};

void ReadHeading(SheetReading& sheet, SpurDesign& s, const GearSheetLayout& layout) {
  const int h = layout.pinionRow;
  const bool helical = layout.Helical();
  if (helical) sheet.ReadNumber("Normal Diametral Pitch", 1, h, true, s.NormalDiametralPitch);
  sheet.ReadNumber("Diametral Pitch", 1, h, true, s.DiametralPitch);
  if (helical) sheet.ReadNumber("Normal Modular Pitch", 1, h, true, s.NormalModularPitch);
  sheet.ReadNumber("Modular Pitch", 1, h, true, s.ModularPitch);
  if (helical) sheet.ReadNumber("Normal Pressure Angle", 1, h, true, s.NormalPressureAngle);
  sheet.ReadNumber("Pressure Angle", 1, h, false, s.PressureAngle);
  sheet.ReadNumber("Helix Angle", 1, h, false, s.HelixAngle);
  if (!helical) {
    // A spur gear's transverse values are its normal ones.
    s.NormalDiametralPitch = s.DiametralPitch;
    s.NormalModularPitch = s.ModularPitch;
    s.NormalPressureAngle = s.PressureAngle;
    s.HelixAngle = 0;
  }
  sheet.Read("Center Distance", 1, h, true, s.CenterDistance);
  // A sheet of an earlier version has no extension; it keeps its value.
  sheet.Read("Center Distance Extension", 1, h, false, s.CenterDistanceExtension);
  sheet.Read("Approach Length", 1, h, true, s.ApproachLength);
  sheet.Read("Recess Length", 1, h, false, s.RecessLength);
}

void ReadMember(SheetReading& sheet, SpurDesign& s, int member, int first, int last, bool internal) {
  const bool helical = s.GearType != 0;
  sheet.ReadTeeth("Number of Teeth", first, last, s.NumberOfTeeth[member]);
  if (member == 2 && internal) sheet.Read("Blank Diameter", first, last, true, s.InternalOD);
  sheet.Read("Pitch Diameter", first, last, true, s.PitchDiameter[member]);
  if (helical) sheet.Read("Pitch Diameter, Normal", first, last, true, s.NormalPitchDiameter[member]);
  sheet.Read("Major Diameter", first, last, true, s.MajorDiameter[member]);
  sheet.Read("Minor Diameter", first, last, true, s.MinorDiameter[member]);
  sheet.Read("Addendum", first, last, true, s.Addendum[member]);
  sheet.Read("Dedendum", first, last, true, s.Dedendum[member]);
  sheet.ReadNumber("Addendum Modification Coefficient", first, last, true, s.AddendumModificationCoef[member]);
  sheet.Read("Addendum Modification", first, last, true, s.AddendumModification[member]);
  sheet.Read("Base Diameter", first, last, true, s.BaseDiameter[member]);
  if (helical) sheet.Read("Base Diameter, Normal", first, last, true, s.NormalBaseDiameter[member]);
  sheet.Read("Whole Depth", first, last, true, s.WholeDepth[member]);
  sheet.Read("Circular Pitch", first, last, true, s.CircularPitch);
  sheet.Read("Fillet Radius", first, last, true, s.FilletRadius[member]);
  sheet.Read("Backlash", first, last, true, s.Backlash[member]);
  sheet.Read("Tooth thickness", first, last, true, s.ToothThickness[member]);
  if (helical) sheet.Read("Tooth thickness, Normal", first, last, true, s.NormalToothThickness[member]);
  sheet.Read("Face Width", first, last, true, s.FaceWidth[member]);
  sheet.Read("  Pin Diameter", first, last, true, s.PinDiameter[member == 1 ? 1 : 0]);
  sheet.Read("  Measurement Over Pins", first, last, false,
             member == 1 ? s.PinionMeasurementOverPins : s.GearMeasurementOverPins);
  if (!helical) {
    // A spur member's normal plane is its transverse plane.
    s.NormalPitchDiameter[member] = s.PitchDiameter[member];
    s.NormalBaseDiameter[member] = s.BaseDiameter[member];
    s.NormalToothThickness[member] = s.ToothThickness[member];
  }
}

// A member's quality class as its section names it, into the option the
// part's set takes it from, as Open puts a design file's there: a helical
// set's classes, or a spur set's. A section without the row leaves the
// class as it is.
void ReadQualityClass(Program& program, const SheetWindow& window, const SheetReading& sheet, int member, int first,
                      int last) {
  const int r = sheet.Row("AGMA Quality Class", first, last);
  if (r == 0) return;
  OptionValues& o = program.optionValues;
  const bool helical = program.design.spur.GearType != 0;
  std::string& quality = helical ? (member == 2 ? o.HelicalClassGear : o.HelicalClassPinion)
                                 : (member == 2 ? o.SpurClassGear : o.SpurClassPinion);
  quality = CellText(window[r][2]);
}

// The sheet's values checked as the page would take them, read into a copy
// of the design so that none reaches the page: every value a field holds,
// then the tooth counts, the pitch, the helix, the standard and each
// member's width as a design file holding them is checked.
std::optional<std::string> RefusedValues(Program& program, const SheetWindow& window, const GearSheetLayout& layout) {
  const UnitSystem& units = program.design.units;
  SpurDesign s = program.design.spur;
  SheetReading sheet(units, window);
  ReadHeading(sheet, s, layout);
  s.GearType = layout.pinionHand;
  ReadMember(sheet, s, 1, layout.pinionRow, layout.gearRow, layout.internal);
  s.GearType = layout.gearHand;
  ReadMember(sheet, s, 2, layout.gearRow, kSheetWindowRows, layout.internal);
  if (sheet.Refusal()) return sheet.Refusal();

  const auto cell = [&](const std::string& key, int first, int last) {
    const int r = sheet.Row(key, first, last);
    return r == 0 ? std::string() : CellOfRow(window, r);
  };
  const int p = layout.pinionRow, g = layout.gearRow, z = kSheetWindowRows;
  std::vector<SheetField> fields = {
      {"ProductType", "Spur/Helical", ""},
      {"Pinion Number of Teeth", std::to_string(s.NumberOfTeeth[1]), cell("Number of Teeth", p, g)},
      {"Gear Number of Teeth", std::to_string(s.NumberOfTeeth[2]), cell("Number of Teeth", g, z)},
      {"Normal Diametral Pitch", CharsOf(s.NormalDiametralPitch),
       cell(layout.Helical() ? "Normal Diametral Pitch" : "Diametral Pitch", 1, p)},
      {"GearType", std::to_string(layout.gearHand), ""},
      {"Helical Angle - Ref", CharsOf(s.HelixAngle), cell("Helix Angle", 1, p)},
      {"Internal", layout.internal ? "Yes" : "No", ""},
  };
  if (const std::optional<std::string> standard = FindStandard(window)) fields.push_back({"ToothProportions", *standard, ""});
  if (layout.internal) fields.push_back({"InternalOD", LengthText(s.InternalOD, units), cell("Blank Diameter", g, z)});
  for (const auto& [member, first, last] : {std::tuple{1, p, g}, std::tuple{2, g, z}}) {
    std::vector<SheetField> withWidth = fields;
    withWidth.push_back({"Type", member == 1 ? "Pinion" : "Gear", ""});
    withWidth.push_back({"GearFaceWidth", LengthText(s.FaceWidth[member], units), cell("Face Width", first, last)});
    if (auto refusal = CheckSheetFields(program, withWidth)) return refusal;
  }
  return std::nullopt;
}

}  // namespace

// A bevel set's sheet gives its shaft angle and cone distance, which no
// spur or helical sheet has.
bool IsBevelSheet(const SheetWindow& window) {
  bool shaft = false, cone = false;
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    shaft = shaft || Matches(window[r][4], "Shaft Angle");
    cone = cone || Matches(window[r][4], "Cone Distance");
  }
  return shaft && cone;
}

namespace {

// The values the sheet gives that the set derives: each must be what the
// tooth counts, pitch and proportions the sheet gives make of it, to the
// fourth decimal the sheet shows, as a derived value of a design file must
// be; none where every one is. `d` is the design read and worked out.
std::optional<std::string> DerivedDisagreement(const DesignRecord& d, const SheetWindow& window,
                                               const GearSheetLayout& layout) {
  const SpurDesign& s = d.spur;
  struct Derived {
    const char* term;
    int first, last;
    double value;
  };
  std::vector<Derived> derived = {{"Center Distance", 1, layout.pinionRow, s.CenterDistance}};
  for (const int m : {1, 2}) {
    const int first = m == 1 ? layout.pinionRow : layout.gearRow;
    const int last = m == 1 ? layout.gearRow : kSheetWindowRows;
    for (const auto& [term, value] :
         {std::pair{"Pitch Diameter", s.PitchDiameter[m]}, std::pair{"Major Diameter", s.MajorDiameter[m]},
          std::pair{"Minor Diameter", s.MinorDiameter[m]}, std::pair{"Base Diameter", s.BaseDiameter[m]},
          std::pair{"Whole Depth", s.WholeDepth[m]}})
      derived.push_back({term, first, last, value});
  }
  for (const Derived& x : derived) {
    int r = x.first;
    while (r <= x.last && !Matches(window[r][4], x.term)) ++r;
    if (r > x.last) continue;
    if (auto refusal = DerivedCellRefusal(window, r, x.value, &d.units, "the tooth counts, pitch and proportions",
                                          "the set"))
      return refusal;
  }
  return std::nullopt;
}

// The enlarged pinion's tick, when the sheet's title changes it, leaves the
// set without modifications: the sheet gives its own below.
void PutEnlargedPinion(SpurDesign& s, bool enlarged) {
  if (s.EnlargedPinion == enlarged) return;
  s.EnlargedPinion = enlarged;
  for (int m = 1; m <= 2; ++m) s.AddendumModification[m] = s.AddendumModificationCoef[m] = 0;
  s.SumAddModCoef = 0;
}

SheetRead ReadSheet(Program& program, const SheetWindow& window, const std::function<void()>& show,
                    const std::function<void()>& create) {
  SpurDesign& s = program.design.spur;
  // What a sheet refused once it is read gives back.
  const DesignRecord designBefore = program.design;
  const OptionValues optionsBefore = program.optionValues;
  if (IsBevelSheet(window))
    return RefuseSheet(program, "This is the data sheet of a bevel gear set. A bevel set's sheet is not read back: "
                                "spur, helical and spline data sheets are.");

  GearSheetLayout layout;
  layout.pinionRow = FindTitle(window, "PINION", "PINION (ENLARGED)", layout.enlarged);
  layout.gearRow = FindTitle(window, "GEAR", "GEAR (INTERNAL)", layout.internal);
  layout.pinionHand = Hand(window, layout.pinionRow, layout.gearRow);
  layout.gearHand = Hand(window, layout.gearRow, kSheetWindowRows);
  layout.memberBuilt = MemberBuilt(window, layout.pinionRow);
  if (layout.memberBuilt.refusal) return RefuseSheet(program, *layout.memberBuilt.refusal);
  // A sheet without its titles is told so below, as far as it gets.
  if (layout.pinionRow > 1 && layout.gearRow > 1) {
    if (const auto refusal = RefusedValues(program, window, layout)) return RefuseSheet(program, *refusal);
  }

  s.blnReadingDataSheet = true;
  ScopeGuard clearFlag([&] { s.blnReadingDataSheet = false; });
  // A sheet being read is a design being read: the page shows it once it
  // is whole.
  s.blnReadingDesign = true;
  ScopeGuard designRead([&] { s.blnReadingDesign = false; });
  // What was read so far is the design, shown as it stands.
  const auto notWhole = [&] {
    s.blnReadingDataSheet = s.blnReadingDesign = false;
    show();
    return SheetRead::NotWhole;
  };
  SheetReading sheet(program.design.units, window);

  // Pitch system.
  int pitchKind = -1;
  for (int r = 1; r <= kSheetWindowRows && pitchKind < 0; ++r) {
    const std::string head = Upper(CellText(window[r][4]).substr(0, 15));
    if (head == "STANDARD-DIAMET") pitchKind = 0;
    else if (head == "STANDARD-MODULE") pitchKind = 1;
    else if (head == "STANDARD-SPECIA") pitchKind = 2;
  }
  if (pitchKind < 0) {
    program.messageBoxes.MsgBox(std::string("Unable to determine the type of pitch in the Excel data sheet.\r") + kNotForSpur,
                                Critical);
    pitchKind = 0;
  }
  s.PitchOption = static_cast<int16_t>(pitchKind);
  PutPitchKindInForce(program);

  // Tooth-proportion standard.
  std::optional<std::string> standard = FindStandard(window);
  if (!standard) {
    program.messageBoxes.MsgBox(std::string("Unable to determine the standard type in the Excel data sheet.\r") + kNotForSpur,
                                Critical);
    standard = std::string(kToothProportionStandards[0]);
  }
  // The sheet's standard is put in force as Open puts a design file's.
  if (const std::optional<int16_t> number = ToothStandardNumber(*standard))
    PutToothStandardRackInForce(program.design, *number);

  if (layout.pinionRow <= 1) {
    program.messageBoxes.MsgBox("Unable to locate the start of the Pinion data in the Excel data sheet.", Critical);
    return notWhole();
  }
  // A plain title is a standard pinion: one enlarged from before is not.
  PutEnlargedPinion(s, layout.enlarged);
  if (layout.gearRow <= 1) {
    program.messageBoxes.MsgBox("Unable to locate the start of the Gear data in the Excel data sheet.", Critical);
    return notWhole();
  }
  const int16_t internal = layout.internal ? 1 : 0;
  if (s.Internal != internal) PutInternalInForce(program, internal);

  ReadHeading(sheet, s, layout);
  // The sheet's design builds the member it was written for.
  if (const std::optional<bool> gear = layout.memberBuilt.gear) {
    program.design.active.blnGearActive = *gear;
    program.design.active.blnPinionActive = !*gear;
  }

  PutGearTypeInForce(program, layout.pinionHand);
  ReadMember(sheet, s, 1, layout.pinionRow, layout.gearRow, layout.internal);
  ReadQualityClass(program, window, sheet, 1, layout.pinionRow, layout.gearRow);
  PutGearTypeInForce(program, layout.gearHand);
  ReadMember(sheet, s, 2, layout.gearRow, kSheetWindowRows, layout.internal);
  ReadQualityClass(program, window, sheet, 2, layout.gearRow, kSheetWindowRows);
  // Each member is of the hand its own section gives, whatever the list's
  // choices made of the other.
  s.SpurPinionGearType = layout.pinionHand;
  s.SpurGearGearType = layout.gearHand;
  // The set's type is the member's it builds.
  if (const std::optional<bool> gear = layout.memberBuilt.gear) s.GearType = *gear ? layout.gearHand : layout.pinionHand;

  // A sheet keeps no tooth-pattern choice, so its design is built with
  // every tooth, as a design file keeping none is.
  ReadToothPatternChoice(program, kSpurPage, "", "", s.NumberOfTeeth[ActiveSpurMember(program.design)]);
  clearFlag.dismiss();
  s.blnReadingDataSheet = false;
  WorkOutSpurSet(program.design, CenterDistanceHeld(program));
  designRead.dismiss();
  s.blnReadingDesign = false;
  // A sheet with items not determined is told so instead: its values are
  // not all the design's.
  if (const std::optional<std::string> refusal =
          sheet.Missing().empty() ? DerivedDisagreement(program.design, window, layout) : std::nullopt) {
    program.design = designBefore;
    program.optionValues = optionsBefore;
    return RefuseSheet(program, *refusal);
  }
  show();

  return EndSheetRead(program, sheet.Missing(), create);
}

}  // namespace

SheetRead ReadGearDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create) {
  return ReadSheet(program, window, [&program] { ShowSpurPage(program); }, create);
}

SheetRead ReadGearDataSheetIntoDesign(Program& program, const SheetWindow& window,
                                      const std::function<void()>& create) {
  return ReadSheet(program, window, [] {}, create);
}

void ReadGearDataSheetFile(Program& program, const std::function<void()>& create) {
  ReadSheetFile(program, ReadGearDataSheet, create);
}

}  // namespace rovindel
