#include "reports/read_gear_data_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "page_formulas/spur_formulas.h"
#include "platform/forms/message_boxes.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

constexpr const char* kNotForSpur = "The standard information has been changed or missing or the data sheet is not for spur gears.";

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The text a cell compares as: a text as it is, a number in its general form.
std::string CellText(const sheet::CellValue& cell) { return sheet::DisplayText(cell, ""); }

bool Matches(const sheet::CellValue& cell, const std::string& literal) { return Upper(CellText(cell)) == Upper(literal); }

struct ToothStandardName {
  const char* name;
  int16_t code;
};
constexpr ToothStandardName kStandards[] = {
    {"Stub Involute 20 deg", 3},         {"Coarse Pitch Involute 20 deg", 4}, {"Coarse Pitch Involute 25 deg", 5},
    {"Fine Pitch Involute 14.5 deg", 6}, {"Fine Pitch Involute 20 deg", 7},   {"Fine Pitch Involute 25 deg", 8},
    {"DIN-867", 9},                      {"PGT-1 Tooth Form", 11},            {"PGT-2 Tooth Form", 12},
    {"PGT-3 Tooth Form", 13},            {"PGT-4 Tooth Form", 14},            {"British Standard Class A1", 15},
    {"British Standard Class A2, B, and C", 16}, {"JIS B 1701 - 1973", 17},
};

class SheetReading {
 public:
  SheetReading(Program& program, const SheetWindow& window) : p_(program), w_(window) {}

  // Finds `key` in column D of rows first..last and reads its value: a
  // number cell as it is, an empty one as 0, a text with "." as the decimal
  // point. A length is converted from the unit beside it into the current
  // unit. A key absent is listed when `listed`; one whose value does not read
  // is always listed.
  void Read(const std::string& key, int first, int last, bool listed, double& target) {
    const std::optional<double> value = Value(key, first, last, listed);
    if (value) target = *value;
  }
  void ReadTeeth(const std::string& key, int first, int last, int16_t& target) {
    const std::optional<double> value = Value(key, first, last, true);
    if (!value) return;
    const double rounded = std::nearbyint(*value);
    if (rounded < 1 || rounded > 32767) {
      NotDetermined(key);
      return;
    }
    target = static_cast<int16_t>(rounded);
  }

  // The hand of the first "Hand of Helix" row in rows first..last whose value
  // is a hand: 1 right, 2 left, 0 none.
  int16_t Hand(int first, int last) const {
    for (int r = first; r <= last; ++r) {
      if (!Matches(w_[r][4], "Hand of Helix")) continue;
      const std::string hand = Upper(CellText(w_[r][2]));
      if (hand == "RIGHT HAND") return 1;
      if (hand == "LEFT HAND") return 2;
    }
    return 0;
  }

  int FindTitle(const std::string& plain, const std::string& marked, bool& isMarked) const {
    for (int r = 1; r <= kSheetWindowRows; ++r) {
      if (Matches(w_[r][1], plain) || Matches(w_[r][1], marked)) {
        isMarked = Matches(w_[r][1], marked);
        return r;
      }
    }
    return 0;
  }

  void NotDetermined(const std::string& key) { missing_ += key + "\r"; }
  const std::string& Missing() const { return missing_; }

 private:
  std::optional<double> Value(const std::string& key, int first, int last, bool listed) {
    for (int r = first; r <= last; ++r) {
      if (!Matches(w_[r][4], key)) continue;
      const std::optional<double> number = Number(w_[r][2]);
      if (!number) {
        NotDetermined(key);
        return std::nullopt;
      }
      const std::string unit = CellText(w_[r][3]);
      if (unit.empty() || unit == "deg") return number;
      // A length: the unit it was written in says how to take it.
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", *number);
      std::string trimmed = unit;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      const NumberEntry entry = ReadNumberEntry(std::string(text) + trimmed, p_.design.units, NumberLocale{'.', ','});
      if (!entry.ok || !entry.value) {
        NotDetermined(key);
        return std::nullopt;
      }
      return entry.value;
    }
    if (listed) NotDetermined(key);
    return std::nullopt;
  }

  static std::optional<double> Number(const sheet::CellValue& cell) {
    if (std::holds_alternative<std::monostate>(cell)) return 0.0;
    if (const double* number = std::get_if<double>(&cell)) return *number;
    if (const std::string* text = std::get_if<std::string>(&cell)) {
      // Texts are read with "." whatever the designer's own decimal sign is.
      const std::optional<double> value = LocaleNumber(*text, NumberLocale{'.', ','});
      if (value && std::isfinite(*value) && std::fabs(*value) <= kLargestEntry) return value;
    }
    return std::nullopt;
  }

  Program& p_;
  const SheetWindow& w_;
  std::string missing_;
};

}  // namespace

SheetWindow ReadSheetWindow(const sheet::Worksheet& sheet) {
  SheetWindow window;
  for (int r = 1; r <= kSheetWindowRows; ++r)
    for (int c = 1; c <= 4; ++c) window[r][c] = sheet.Cell(r, c);
  return window;
}

void ReadGearDataSheet(Program& program, const SheetWindow& window, const std::function<void()>& create) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  s.blnReadingDataSheet = true;
  ScopeGuard clearFlag([&] { s.blnReadingDataSheet = false; });
  SheetReading sheet(program, window);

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
  w.cmbDiametralPitch.SetListIndex(pitchKind);
  s.PitchOption = static_cast<int16_t>(pitchKind);

  // Tooth-proportion standard.
  const ToothStandardName* standard = nullptr;
  for (int r = 1; r <= kSheetWindowRows && standard == nullptr; ++r)
    for (const ToothStandardName& candidate : kStandards)
      if (Matches(window[r][2], candidate.name)) {
        standard = &candidate;
        break;
      }
  if (standard == nullptr) {
    program.messageBoxes.MsgBox(std::string("Unable to determine the standard type in the Excel data sheet.\r") + kNotForSpur,
                                Critical);
    standard = &kStandards[0];
  }
  w.cmbToothProportions.SetText(standard->name);
  s.intToothProportions = standard->code;

  bool enlarged = false;
  const int pinionRow = sheet.FindTitle("PINION", "PINION (ENLARGED)", enlarged);
  if (pinionRow <= 1) {
    program.messageBoxes.MsgBox("Unable to locate the start of the Pinion data in the Excel data sheet.", Critical);
    return;
  }
  // A plain title is a standard pinion: a box ticked from before is cleared.
  w.chkEnlargedPinion.SetValue(enlarged ? forms::kChecked : forms::kUnchecked);
  bool internal = false;
  const int gearRow = sheet.FindTitle("GEAR", "GEAR (INTERNAL)", internal);
  if (gearRow <= 1) {
    program.messageBoxes.MsgBox("Unable to locate the start of the Gear data in the Excel data sheet.", Critical);
    return;
  }
  w.chkInternal.SetValue(internal ? forms::kChecked : forms::kUnchecked);

  // The sheet itself says whether it is helical, whatever the page showed.
  const int16_t pinionHand = sheet.Hand(pinionRow, gearRow);
  const int16_t gearHand = sheet.Hand(gearRow, kSheetWindowRows);
  const bool helicalSheet = pinionHand != 0 || gearHand != 0;

  const int h = pinionRow;
  if (helicalSheet) {
    double normalPitch = s.NormalDiametralPitch;
    sheet.Read("Normal Diametral Pitch", 1, h, true, normalPitch);
    s.NormalDiametralPitch = normalPitch;
    w.txtNormalDiametralPitch.SetText(FormatNumber(normalPitch, "##0.0000"));
  }
  sheet.Read("Diametral Pitch", 1, h, true, s.DiametralPitch);
  if (helicalSheet) sheet.Read("Normal Modular Pitch", 1, h, true, s.NormalModularPitch);
  sheet.Read("Modular Pitch", 1, h, true, s.ModularPitch);
  if (helicalSheet) sheet.Read("Normal Pressure Angle", 1, h, true, s.NormalPressureAngle);
  sheet.Read("Pressure Angle", 1, h, false, s.PressureAngle);
  sheet.Read("Helix Angle", 1, h, false, s.HelixAngle);
  if (!helicalSheet) {
    // A spur gear's transverse values are its normal ones.
    s.NormalDiametralPitch = s.DiametralPitch;
    s.NormalModularPitch = s.ModularPitch;
    s.NormalPressureAngle = s.PressureAngle;
    s.HelixAngle = 0;
    w.txtNormalDiametralPitch.SetText(FormatNumber(s.NormalDiametralPitch, "##0.0000"));
  }
  sheet.Read("Center Distance", 1, h, true, s.CenterDistance);
  sheet.Read("Approach Length", 1, h, true, s.ApproachLength);
  sheet.Read("Recess Length", 1, h, false, s.RecessLength);

  auto readMember = [&](int member, int first, int last) {
    const bool helical = s.GearType != 0;
    sheet.ReadTeeth("Number of Teeth", first, last, s.NumberOfTeeth[member]);
    if (member == 2 && w.chkInternal.Value() == forms::kChecked)
      sheet.Read("Blank Diameter", first, last, true, s.InternalOD);
    sheet.Read("Pitch Diameter", first, last, true, s.PitchDiameter[member]);
    if (helical) sheet.Read("Pitch Diameter, Normal", first, last, true, s.NormalPitchDiameter[member]);
    sheet.Read("Major Diameter", first, last, true, s.MajorDiameter[member]);
    sheet.Read("Minor Diameter", first, last, true, s.MinorDiameter[member]);
    sheet.Read("Addendum", first, last, true, s.Addendum[member]);
    sheet.Read("Dedendum", first, last, true, s.Dedendum[member]);
    sheet.Read("Addendum Modification Coefficient", first, last, true, s.AddendumModificationCoef[member]);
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
  };

  w.cmbGearType.SetListIndex(pinionHand);
  s.GearType = pinionHand;
  readMember(1, pinionRow, gearRow);
  w.cmbGearType.SetListIndex(gearHand);
  s.GearType = gearHand;
  readMember(2, gearRow, kSheetWindowRows);

  // The page's boxes that Create reads again show what was read, as Open
  // shows a design file: the counts, the teeth to draw and the shown
  // member's pitch diameter.
  ShowRatio(program);
  const int shown = ActiveSpurMember(program.design);
  w.txtTeethToDraw(0).SetText(std::to_string(s.NumberOfTeeth[shown]));
  w.txtPitchDiameter(0).SetText(FormatNumber(s.PitchDiameter[shown], "##0.0000") + program.design.units.strUnit);
  clearFlag.dismiss();
  s.blnReadingDataSheet = false;
  Update_Form(program);

  EndSheetRead(program, sheet.Missing(), create);
}

std::optional<SheetWindow> AskForSheetWindow(Program& program) {
  forms::FileDialogRequest request;
  request.title = "Read a Data Sheet";
  request.filter = "Excel workbooks (*.xlsx)|*.xlsx|All files (*.*)|*.*";
  request.defaultExtension = "xlsx";
  const std::optional<std::string> file = program.dialogs.ShowOpen(request);
  if (!file) return std::nullopt;
  try {
    const sheet::Workbook book = sheet::ReadXlsx(*file);
    return ReadSheetWindow(*book.AllWorksheets().front());
  } catch (const RuntimeError& error) {
    program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) + " occured reading Excel file.\r" +
                                error.description());
    return std::nullopt;
  }
}

void EndSheetRead(Program& program, const std::string& missing, const std::function<void()>& create) {
  if (!missing.empty()) {
    program.messageBoxes.MsgBox(kNotDeterminedHeading + missing);
    return;
  }
  if (program.messageBoxes.MsgBox("The Excel sheet has been read successfully.\rWould you like to create the model now?",
                                  YesNo | Question) == Yes)
    create();
}

void ReadGearDataSheetFile(Program& program, const std::function<void()>& create) {
  if (const std::optional<SheetWindow> window = AskForSheetWindow(program)) ReadGearDataSheet(program, *window, create);
}

}  // namespace rovindel
