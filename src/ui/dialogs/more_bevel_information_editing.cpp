// The editing of the bevel information window: a committed box recomputes
// the other boxes of its group, and OK or Apply write the group back into
// the design and run the bevel formulas that depend on it.
#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/bevel_gear_set.h"
#include "ui/main/bevel_limits.h"
#include "core/checked_arithmetic.h"
#include "core/number_entry.h"
#include "core/spiral_guide_curve.h"
#include "core/spur_formulas.h"
#include "core/units.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/bevel_tooth_proportions.h"
#include "page_formulas/number_entry.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/dialogs/more_bevel_information.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/value_display_setters.h"

namespace rovindel::bevel_information {

namespace {

namespace msgbox = forms::msgbox;

// The design holds its angles in degrees while std::cos and std::tan take radians, so each angle
// is multiplied by this factor first.
constexpr double k = kRadiansPerDegree;
// Style of the messages that refuse a value. The advisory ones in Recompute use
// msgbox::Information instead, and the value then stays accepted.
constexpr int kRefusal = msgbox::Exclamation | msgbox::SystemModal;
// Beyond a straight angle the pitch cones no longer meet.
constexpr double kLargestShaftAngle = 180;
constexpr const char* kShaftAngleRange = "Please enter a shaft angle greater than 0 and less than 180 degrees.";

// The window, its open group and its boxes, with the design they edit.
struct Editing {
  // Must stay the first member: the references below are bound from it, in order of declaration,
  // when a handler writes Editing e{program}.
  Program& program;
  MoreBevelInformationControls& f = program.moreBevelInfo;
  BevelDesign& b = program.design.bevel;
  CurrentMounting& mounting = program.design.mounting;
  const UnitSystem& units = program.design.units;
  // A copy taken when the handler starts, so Close can still name the group after it has unloaded
  // the window.
  const int group = f.intGroup;

  forms::Control& Box(int row) { return f.txtMoreInfo(row); }
  double Read(int row) { return BoxNumber(Box(row)); }
  // A box holds the number the window writes into it, which its text
  // rounds: read back, it gives that number whole.
  void Length(int row, double x) { Box(row).SetNumberText(FormatNumber(x, "##0.0000") + units.strUnit, x); }
  // For values without a unit. The mask only sets what is displayed; the unrounded x goes into the
  // box beside it.
  void Plain(int row, double x, const char* mask = "##0.0000") { Box(row).SetNumberText(FormatNumber(x, mask), x); }
  void Degrees(int row, double x, const char* mask = "##0.0000") {
    Box(row).SetNumberText(FormatNumber(x, mask) + "deg", x);
  }
  double U() const { return units.UnitsPerInch; }
  double P() const { return b.BevelDiametralPitch; }
  bool NonStandard() const { return b.BevelPitchOption == 2; }
  bool Manual() const { return program.options.chkBevelModification.Value() == 1; }
  // Counts up to the first hidden box, so the visible rows must run without a gap from row 0.
  int Rows() {
    int rows = 0;
    while (rows < MoreBevelInformationControls::kRows && Box(rows).Visible) ++rows;
    return rows;
  }

  // The unit form a box is read in: coefficients and pitches without a
  // unit, angles in degrees, everything else a length.
  UnitSystem FormOf(int row) const {
    // Works on a copy, so clearing or replacing the unit affects this one reading and not the
    // design's units.
    UnitSystem form = units;
    // In group 10 the first two rows are fillet lengths and keep the length unit; rows 2 and 3 are
    // their coefficients.
    if (group == 5 || group == 16 || (group == 10 && row >= 2)) form.strUnit.clear();
    if (group == 7 || group == 14 || group == 15 || group == 17) form.strUnit = "deg";
    return form;
  }
  NumberEntry Entry(int row) { return ReadNumberEntry(Box(row).Text(), FormOf(row), NumberLocale{}); }
  // A box into its design field. A read-only box is not read: it holds the
  // field's own value, rounded for the display; a box as the window opened
  // it gives that value whole.
  void Into(int row, double& field) {
    if (Box(row).Locked || !Box(row).Visible) return;
    if (const std::optional<double> shown = Box(row).ShownNumber()) {
      program.blnNumberOK = true;
      field = *shown;
      return;
    }
    const NumberEntry entry = Entry(row);
    program.blnNumberOK = entry.ok;
    // Text that gives no number leaves the field at its former value, with blnNumberOK telling
    // whether the entry was readable.
    if (entry.ok && entry.value) field = *entry.value;
  }

  // The range a box's value must lie in: the message of a value outside
  // it, or none.
  std::optional<std::string> RangeMessage(int row, double v) const {
    const MessageTexts& m = program.messages;
    // Shared by the commit of one box and by the check before the write-back, so a rule added here
    // holds at both points.
    switch (group) {
      case 4:
        if (v < 0) return m.strMsgZeroOrGreater;
        return std::nullopt;
      case 13: {
        if (v < 0) return m.strMsgZeroOrGreater;
        // A spiral tooth's guide curve runs c face widths inward from the
        // heel and must end short of the apex.
        const double c = SpiralReachFactor(row == 0);
        // Written as a negated less-than so that equality is refused as well. With c = 2 and a
        // cone distance of 4, a face width of 1.9 passes and 2 does not. Straight teeth skip this
        // test.
        if (b.BevelSpiral && !(c * v < b.ConeDistance))
          return "The face width of a spiral bevel gear must be less than the cone distance (" +
                 FormatNumber(b.ConeDistance, "##0.000") + units.strUnit + ") divided by " + FormatNumber(c, "0.0") +
                 ".";
        return std::nullopt;
      }
      // Any number is accepted here, since an addendum modification may be negative: it then
      // shortens the addendum and deepens the dedendum.
      case 5:
      case 6:
      case 8: return std::nullopt;
      case 17:
        // Only row 0, the shaft angle, is an entry. Rows 1 and 2 are the pitch angles that
        // Recompute derives from it.
        if (row != 0) return std::nullopt;
        if (v <= 0) return m.strMsgGreaterThanZero;
        if (v >= kLargestShaftAngle) return std::string(kShaftAngleRange);
        return std::nullopt;
      case 12:
        if (v <= 0) return m.strMsgGreaterThanZero;
        // A tooth and a space share every circular pitch.
        if (v >= b.BevelCircularPitch)
          return "The tooth thickness must be less than the circular pitch (" +
                 FormatNumber(b.BevelCircularPitch, "##0.0000") + units.strUnit + ").";
        return std::nullopt;
      case 20:
        if (v < 0) return m.strMsgGreaterThanZero;
        return std::nullopt;
      // Zero is refused along with negative values, because some of these groups divide by the
      // entry: group 1 by the gear's pitch diameter, group 16 by the pitch or the module.
      default:
        if (v <= 0) return m.strMsgGreaterThanZero;
        return std::nullopt;
    }
  }
  // The groups whose commit leaves the focus where the designer moved it.
  bool FocusBackOnCommit() const { return group != 12 && group != 13 && group != 14 && group != 15 && group != 18; }
  // The focus argument is false for the commits that FocusBackOnCommit exempts; the check before
  // the write-back passes true, so OK leads back to the refused box in every group.
  void Refuse(const std::string& message, int row, bool focus) {
    program.messageBoxes.MsgBox(message, kRefusal);
    if (focus) Box(row).SetFocus();
  }

  void Recompute(int row, double v);
  bool CheckBeforeWriteBack();
  bool WriteBack();  // false when the group ends the handler itself
  void Close(int16_t button);

  // The derivations the write-backs share.
  void StandardProportions() {
    // A coefficient over the diametral pitch gives inches, and U() turns them into the design's
    // unit. With coefficients 1 and 0.25 and a pitch of 10, the addendum is 0.1 in and the
    // dedendum 0.125 in, or 2.54 and 3.175 in millimetres.
    b.BevelStandardAddendum = Divide(b.BevelAddendumCoef, P()) * U();
    b.BevelStandardDedendum = Divide(b.BevelClearanceCoef + b.BevelAddendumCoef, P()) * U();
  }
  void NonStandardWholeDepth() {
    // Equals the standard addendum plus the standard dedendum: (2 * 1 + 0.25) / 10 = 0.225 in.
    // Gear and pinion get the same depth, whatever their modifications.
    b.BevelWholeDepth[2] = Divide(2 * b.BevelAddendumCoef + b.BevelClearanceCoef, P()) * U();
    b.BevelWholeDepth[1] = b.BevelWholeDepth[2];
  }
  void AddendaFromCoefficients() {
    // Needs current standard proportions, so StandardProportions goes first when the pitch or a
    // coefficient has changed. What the addendum gains the dedendum loses: a coefficient of 0.2 on
    // an addendum of 0.1 gives 0.12 and, from 0.125, 0.105, and the depth stays 0.225.
    for (int m : {2, 1}) b.BevelAddendumModification[m] = b.BevelStandardAddendum * b.BevelAddendumModificationCoef[m];
    for (int m : {2, 1}) b.BevelAddendum[m] = b.BevelStandardAddendum + b.BevelAddendumModification[m];
    for (int m : {2, 1}) b.BevelDedendum[m] = b.BevelStandardDedendum - b.BevelAddendumModification[m];
  }
  // The crown distances as the page's own formula gives them, so the window
  // and the page agree at every shaft angle.
  void OutsideDiametersAndCrowns() {
    for (int m : {2, 1}) {
      // The addendum stands square to the pitch cone, so only its cosine part adds to the
      // diameter: 4 + 2 * 0.1 * cos 60 = 4.1. Call this after the addenda are set, since both
      // results are built from them.
      b.BevelOutsideDiameter[m] = b.BevelPitchDiameter[m] + 2 * b.BevelAddendum[m] * std::cos(b.BevelPitchAngle[m] * k);
      b.PitchApexToCrown[m] = BevelPitchApexToCrown(b.BevelPitchDiameter[m], b.BevelPitchAngle[m], b.BevelAddendum[m]);
    }
  }
  void ModificationsFromAddenda() {
    // The reverse of AddendaFromCoefficients, for when the addendum was typed: 0.12 against a
    // standard 0.1 gives a modification of 0.02 and a coefficient of 0.2. The standard is worked
    // out here, so the stored one need not be current.
    const double standard = Divide(b.BevelAddendumCoef, P()) * U();
    for (int m : {2, 1}) b.BevelAddendumModification[m] = b.BevelAddendum[m] - standard;
    for (int m : {2, 1}) b.BevelAddendumModificationCoef[m] = Divide(b.BevelAddendumModification[m], standard);
  }
  void FilletsFromCoefficients() {
    for (int m : {2, 1}) b.BevelFillet[m] = Divide(b.BevelFilletCoeff[m], P()) * U();
  }
  double HubProjection(int m) const {
    // Member 2 is the gear and 1 the pinion, as in the design's arrays, but the mounting keeps
    // each one's projection in a field of its own.
    return m == 2 ? mounting.BevelGearHubProjection[1] : mounting.BevelPinionHubProjection[1];
  }
};

void Editing::Recompute(int row, double v) {
  // Only boxes are written from here on; the design stays as it is until WriteBack. In the
  // two-member groups row 0 is the gear, index 2, and row 1 the pinion, index 1.
  const auto& N = b.BevelNumberOfTeeth;
  switch (group) {
    case 1:
      // Pitch diameters stand in the ratio of the tooth counts. With 20 and 40 teeth, a gear of 4
      // gives a pinion of 2, and the second line works the same ratio backwards.
      if (row == 0) Length(1, Divide(N[1] * Read(0), N[2]));
      if (row == 1) Length(0, Divide(N[2] * Read(1), N[1]));
      return;
    case 3:
      // Row 2 is the addendum coefficient. Both addenda follow it, each keeping its own
      // modification: 1 / 10 + 0.02 = 0.12.
      if (row == 2 && (Manual() || NonStandard())) {
        Length(0, Divide(Read(2), P()) * U() + b.BevelAddendumModification[2]);
        Length(1, Divide(Read(2), P()) * U() + b.BevelAddendumModification[1]);
      }
      return;
    case 5: Plain(row, v); return;
    case 6: Length(row, v); return;
    case 7: Degrees(0, Read(0), "##0.000"); return;
    case 10:
      if (!NonStandard()) return;
      // A fillet length and its coefficient sit two rows apart, so the partner is row + 2 or row -
      // 2. At pitch 10 in inches a fillet of 0.03 fills in 0.3, and 0.3 typed below gives 0.03
      // back.
      if (row == 0 || row == 1) Plain(row + 2, v * P() / U());
      if (row == 2 || row == 3) {
        Length(row - 2, Divide(v, P()) * U());
        Plain(row, v);
      }
      return;
    case 13: {
      const double limit = BevelFaceWidthLimit(b.ConeDistance, U(), P());
      // Advice only: the face width stays in the box and OK will still take it. The limits that
      // block it are those in RangeMessage.
      if (v > limit)
        program.messageBoxes.MsgBox("The value entered for the Face Width should not exceed " +
                                        FormatNumber(limit, "##0.000") + units.strUnit,
                                    msgbox::Information);
      return;
    }
    case 14:
    case 15: Degrees(row, Read(row)); return;
    case 16:
      // Pitch and module are reciprocal through the millimetres in an inch: a pitch of 10 shows a
      // module of 2.54, and the reverse. The module gets a fifth decimal.
      if (row == 0) {
        Plain(0, Read(0));
        Plain(1, Divide(kMillimetresPerInch, Read(0)), "##0.00000");
      } else if (row == 1) {
        Plain(1, Read(1), "##0.00000");
        Plain(0, Divide(kMillimetresPerInch, Read(1)));
      }
      return;
    case 17: {
      if (row != 0) return;
      const double shaft = Read(0);
      // The page's own pitch-angle formula, so the preview and the set agree.
      double pinion = 0, gear = 0;
      // Without both tooth counts there is no ratio to split the angle by, so both pitch angles
      // show 0. Otherwise the gear takes what the pinion leaves: 90 less 30 is 60.
      if (N[1] != 0 && N[2] != 0) {
        pinion = BevelPinionPitchAngle(shaft, N[1], N[2]);
        gear = shaft - pinion;
      }
      Degrees(0, shaft);
      Degrees(1, pinion);
      Degrees(2, gear);
      return;
    }
    case 18: {
      // Rows 0 and 3 are the ones WriteBack takes as mounting distances, of the gear and of the
      // pinion.
      if (row != 0 && row != 3) return;
      const int m = row == 0 ? 2 : 1;
      const char* member = m == 2 ? "gear" : "pinion";
      const std::string between = std::string("\rThe value should be between ") +
                                  FormatNumber(b.MinHubDist[m], "##0.000") + units.strUnit + " & " +
                                  FormatNumber(b.MaxHubDist[m], "##0.000") + units.strUnit;
      // Both range messages only inform. A distance outside MinHubDist to MaxHubDist stays in the
      // box and can be written back.
      if (v < b.MinHubDist[m])
        program.messageBoxes.MsgBox(std::string("The hub surface, ") + member + " value entered is to small." + between,
                                    msgbox::Information);
      if (v > b.MaxHubDist[m])
        program.messageBoxes.MsgBox(std::string("The hub surface, ") + member + " value entered is to large." + between,
                                    msgbox::Information);
      return;
    }
    case 20:
      // Each member has three rows tied by one sum: apex to back less apex to crown is crown to
      // back. With 3.25 and 0.5 in rows 0 and 1, row 2 becomes 2.75; typing 2.75 in row 2 gives
      // 3.25 back.
      if (row == 0) Length(2, Read(0) - Read(1));
      if (row == 2) Length(0, Read(2) + Read(1));
      if (row == 3) Length(5, Read(3) - Read(4));
      if (row == 5) Length(3, Read(5) + Read(4));
      return;
    default: return;
  }
}

// The commit's tests once more over every box the designer could edit: a
// box left with a value the commit refused, or never left, must not reach
// the design.
bool Editing::CheckBeforeWriteBack() {
  const int rows = Rows();
  for (int row = 0; row < rows; ++row) {
    // Into skips locked boxes too, so their text never reaches the design and needs no test.
    if (Box(row).Locked) continue;
    const NumberEntry entry = Entry(row);
    if (!entry.ok || !entry.value) {
      program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Information);
      // Stops at the first bad box. The check ends before WriteBack begins, so a refusal leaves
      // the whole group unwritten.
      Box(row).SetFocus();
      return false;
    }
    if (const std::optional<std::string> message = RangeMessage(row, *entry.value)) {
      Refuse(*message, row, true);
      return false;
    }
  }
  return true;
}

bool Editing::WriteBack() {
  // Each case takes the boxes in first, then derives what hangs on them, because the helpers read
  // the design and not the window.
  switch (group) {
    case 1:
      Into(0, b.BevelPitchDiameter[2]);
      Into(1, b.BevelPitchDiameter[1]);
      // Teeth over the diameter in inches: 40 teeth on 4 in, or on 101.6 mm with 25.4 units to the
      // inch, give 10. It must be set before the helpers below, which all divide by P().
      b.BevelDiametralPitch = Divide(b.BevelNumberOfTeeth[2] * U(), b.BevelPitchDiameter[2]);
      ShowBevelPitch(program);
      if (NonStandard()) {
        NonStandardWholeDepth();
        SetBevelCirclePitch(program);
        StandardProportions();
        AddendaFromCoefficients();
        FilletsFromCoefficients();
      }
      Update_Form(program);
      return true;
    case 2:
      Into(0, b.BevelOutsideDiameter[2]);
      Into(1, b.BevelOutsideDiameter[1]);
      // Solves the outside diameter formula for the addendum: (4.1 - 4) / 2 / cos 60 = 0.1. The
      // dedendum is kept, so the whole depth changes by as much as the addendum does.
      for (int m : {1, 2})
        b.BevelAddendum[m] = Divide((b.BevelOutsideDiameter[m] - b.BevelPitchDiameter[m]) / 2,
                                    std::cos(b.BevelPitchAngle[m] * k));
      for (int m : {1, 2}) b.BevelWholeDepth[m] = b.BevelDedendum[m] + b.BevelAddendum[m];
      Update_Form(program);
      return true;
    case 3:
      Into(0, b.BevelAddendum[2]);
      Into(1, b.BevelAddendum[1]);
      Into(2, b.BevelAddendumCoef);
      Into(3, b.BevelClearanceCoef);
      if (NonStandard()) {
        // The typed addendum leads and the depth stays standard, so the dedendum takes the rest:
        // 0.225 - 0.12 = 0.105. Modifications come last, read off the finished addenda.
        StandardProportions();
        NonStandardWholeDepth();
        for (int m : {2, 1}) b.BevelDedendum[m] = b.BevelWholeDepth[m] - b.BevelAddendum[m];
        OutsideDiametersAndCrowns();
        ModificationsFromAddenda();
      }
      Update_Form(program);
      return true;
    case 4:
      Into(0, b.BevelDedendum[2]);
      Into(1, b.BevelDedendum[1]);
      if (NonStandard()) {
        // The mirror of group 3: here the typed dedendum leads and the addendum takes the rest of
        // the depth, 0.225 - 0.105 = 0.12.
        NonStandardWholeDepth();
        for (int m : {2, 1}) b.BevelAddendum[m] = b.BevelWholeDepth[m] - b.BevelDedendum[m];
        OutsideDiametersAndCrowns();
        ModificationsFromAddenda();
      }
      Update_Form(program);
      return true;
    case 5:
      Into(0, b.BevelAddendumModificationCoef[2]);
      Into(1, b.BevelAddendumModificationCoef[1]);
      // Addenda before diameters and crowns, which are computed from them. The form is not
      // refreshed here; Close does that for either button.
      AddendaFromCoefficients();
      OutsideDiametersAndCrowns();
      CalcBevelToothThickness(program);
      return true;
    case 6:
      Into(0, b.BevelAddendumModification[2]);
      Into(1, b.BevelAddendumModification[1]);
      for (int m : {2, 1}) {
        b.BevelAddendum[m] = b.BevelStandardAddendum + b.BevelAddendumModification[m];
        b.BevelDedendum[m] = b.BevelStandardDedendum - b.BevelAddendumModification[m];
        // Here the lengths lead and the coefficients follow: 0.02 over a standard addendum of 0.1
        // gives 0.2.
        b.BevelAddendumModificationCoef[m] = Divide(b.BevelAddendumModification[m], b.BevelStandardAddendum);
      }
      OutsideDiametersAndCrowns();
      CalcBevelToothThickness(program);
      Update_Form(program);
      return true;
    case 7:
      Into(0, b.BevelPressureAngle);
      CalcBevelToothThickness(program);
      Update_Form(program);
      return true;
    case 10:
      Into(0, b.BevelFillet[2]);
      Into(1, b.BevelFillet[1]);
      // Lengths and coefficients are both taken from the boxes, where Recompute has kept each pair
      // in step as it was typed.
      Into(2, b.BevelFilletCoeff[2]);
      Into(3, b.BevelFilletCoeff[1]);
      Update_Form(program);
      return true;
    case 11:
      Into(0, b.BevelBacklash[2]);
      Into(1, b.BevelBacklash[1]);
      Update_Form(program);
      return true;
    case 12: {
      // Kept before Into overwrites the fields; the last branch needs the difference between old
      // and new thickness.
      const double oldGear = b.BevelToothThickness[2], oldPinion = b.BevelToothThickness[1];
      Into(0, b.BevelToothThickness[2]);
      Into(1, b.BevelToothThickness[1]);
      if (NonStandard()) {
        // Backlash is what the tooth leaves of its share of the pitch, half the circular pitch
        // widened by the modification. At 20 degrees, with a modification of 0.02, a pitch of
        // 0.314 and a tooth of 0.165: 0.0146 + 0.157 - 0.165 = 0.0066.
        const double t = std::tan(b.BevelPressureAngle * k);
        for (int m : {2, 1})
          b.BevelBacklash[m] =
              2 * t * b.BevelAddendumModification[m] + b.BevelCircularPitch / 2 - b.BevelToothThickness[m];
      } else {
        // A thinner tooth leaves that much more backlash.
        b.BevelBacklash[2] += oldGear - b.BevelToothThickness[2];
        b.BevelBacklash[1] += oldPinion - b.BevelToothThickness[1];
      }
      Update_Form(program);
      return true;
    }
    case 13:
      Into(0, b.BevelFaceWidth[2]);
      Into(1, b.BevelFaceWidth[1]);
      Update_Form(program);
      return true;
    case 16: {
      // The former pitch is saved because P() returns the new one once Into has run. The blank is
      // scaled by old over new: going from 10 to 5 doubles its lengths. A former pitch of 0 is
      // replaced by 5, which keeps the factor from being 0.
      const double old = b.BevelDiametralPitch;
      Into(0, b.BevelDiametralPitch);
      Into(1, b.BevelModularPitch);
      MainWindowControls& w = program.main;
      if (NonStandard()) {
        CalcBevelPitchDiameters(program);
        CalcBevelOutsideDiameters(program);
        // Half the difference of the two circles is the tooth depth: (4.2 - 3.75) / 2 = 0.225.
        b.BevelWholeDepth[2] = (b.BevelAddendumCircle[2] - b.BevelDedendumCircle[2]) / 2;
        b.BevelWholeDepth[1] = b.BevelWholeDepth[2];
        SetBevelCirclePitch(program);
        w.txtBevelCircularPitch.SetText(FormatNumber(b.BevelCircularPitch, units.strNumberFormat) + units.strUnit);
        w.txtBevelWholeDepth.SetText(FormatNumber(b.BevelWholeDepth[BevelActiveIndex(b)], units.strNumberFormat) +
                                     units.strUnit);
        // The order counts: the addenda are built on the standard proportions, and those on the
        // new pitch.
        StandardProportions();
        AddendaFromCoefficients();
        FilletsFromCoefficients();
      }
      w.cmbBevelDiametralPitch.SetText(PitchListText(P(), b.BevelPitchOption));
      Update_Form(program);
      // The blank keeps its shape at the new pitch: every length of it
      // scales with the module.
      ScaleBevelBlank(b, mounting, (old == 0 ? 5 : old) / P());
      CalcBevelPitchAngles(program);
      return true;
    }
    case 17:
      // Index 0 of the pitch angles is the shaft angle; 1 and 2 are the pinion and the gear.
      Into(0, b.BevelPitchAngle[0]);
      program.main.txtPitchAngle.SetText(FormatNumber(b.BevelPitchAngle[0], units.strNumberFormat) + "deg");
      CalcBevelPitchAngles(program);
      Update_Form(program);
      return true;
    case 18:
      Into(0, b.MountingDistance[2]);
      Into(3, b.MountingDistance[1]);
      // The hub projection is added to the mounting distance, then the crown distance taken off: 3
      // + 0.25 = 3.25, and 3.25 - 0.5 = 2.75. The second loop needs the first one's result.
      for (int m : {2, 1}) b.PitchApextoBack[m] = b.MountingDistance[m] + HubProjection(m);
      for (int m : {2, 1}) b.CrowntoBack[m] = b.PitchApextoBack[m] - b.PitchApexToCrown[m];
      CalcBevelPitchAngles(program);
      Update_Form(program);
      return true;
    case 19:
      Into(0, b.Web);
      Update_Form(program);
      return true;
    case 20:
      Into(0, b.PitchApextoBack[2]);
      Into(1, b.PitchApexToCrown[2]);
      Into(2, b.CrowntoBack[2]);
      Into(3, b.PitchApextoBack[1]);
      Into(4, b.PitchApexToCrown[1]);
      Into(5, b.CrowntoBack[1]);
      // Group 18 the other way round: the distance to the back leads, and the mounting distance is
      // what remains without the hub, 3.25 - 0.25 = 3.
      for (int m : {2, 1}) b.MountingDistance[m] = b.PitchApextoBack[m] - HubProjection(m);
      CalcBevelPitchAngles(program);
      Update_Form(program);
      return true;
    default: return true;
  }
}

void Editing::Close(int16_t button) {
  // Button 0 is OK and unloads the window; any other button applies the values and leaves it open.
  if (button == 0) {
    Update_Form(program);
    f.Unload();
  } else {
    // Pitch option 2 is left out, because its proportions were derived in WriteBack from what was
    // typed.
    if (!NonStandard()) {
      SetBevelToothProportions(program, false);
      SetBevelToothProportions(program, true);
    }
    Update_Form(program);
  }
  // Common to both buttons. The picture comes last, after the recalculations, and is told which
  // group was edited.
  CalcBevelToothThickness(program);
  CalcBevelPitchAngles(program);
  SetBevelBaseStyle(program);
  UpdateBevelPicture(program, static_cast<int16_t>(group));
}

}  // namespace

void txtMoreInfo_LostFocus(Program& program, int16_t Index) {
  Editing e{program};
  forms::Control& box = e.Box(Index);
  // These two groups always rewrite the box with four decimals and no unit, so a locked box must
  // be left before that happens.
  const bool plainFirst = e.group == 6 || e.group == 16;
  if (plainFirst && box.Locked) return;
  const NumberEntry entry = e.Entry(Index);
  if (!entry.ok || !entry.value) {
    // A read-only box may hold text that is no number; the designer cannot correct it, so there is
    // no message.
    if (box.Locked) return;
    program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Information);
    box.SetFocus();
    return;
  }
  const double v = *entry.value;
  if (plainFirst) box.SetNumberText(FormatNumber(v, "##0.0000"), v);
  else if (entry.text) box.SetNumberText(*entry.text, v);
  // A refused value stays in its box for correction. CheckBeforeWriteBack meets it again if OK or
  // Apply is pressed first.
  if (const std::optional<std::string> message = e.RangeMessage(Index, v)) {
    e.Refuse(*message, Index, e.FocusBackOnCommit());
    return;
  }
  // A RuntimeError from the formulas ends as a message on the box, and here the focus returns in
  // every group.
  try {
    e.Recompute(Index, v);
  } catch (const RuntimeError& error) {
    e.Refuse(error.description(), Index, true);
  }
}

void cmdOK_Click(Program& program, int16_t Index) {
  Editing e{program};
  if (!e.CheckBeforeWriteBack()) return;
  // An error raised in WriteBack skips Close, so the window stays open behind the message.
  try {
    if (!e.WriteBack()) return;
    e.Close(Index);
  } catch (const RuntimeError& error) {
    program.messageBoxes.MsgBox(error.description(), kRefusal);
  }
}

}  // namespace rovindel::bevel_information
