// The editing of the spur information window: a committed box recomputes the
// other boxes of its group, and OK or Apply write the group back into the
// design and run the formulas that depend on it.
#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/center_distance_solves.h"
#include "core/checked_arithmetic.h"
#include "core/spur_formulas.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "records/main_window_page.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/dialogs/more_spur_information.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/mesh_preview_controls.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/spur_member_switch.h"
#include "ui/main/spur_page_inputs.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace {

namespace msgbox = forms::msgbox;

// The design holds its angles in degrees: multiplying by k turns them into radians for the
// trigonometric functions, dividing by k turns results back.
constexpr double k = kRadiansPerDegree;
constexpr int kRefusal = msgbox::Exclamation | msgbox::SystemModal;
constexpr const char* kBaseOutsidePitch = "The base diameter must be smaller than the pitch diameter.";

// The window, its open group and its boxes, with the design they edit.
struct Editing {
  // The handlers build a new Editing for each event. Its members refer to the live program, so any
  // assignment through s changes the design at once; only ContactOfModifiedSet gives the whole
  // design back afterwards.
  Program& program;
  MoreSpurInformationControls& f = program.moreSpurInfo;
  // Arrays by member use index 2 for the gear and 1 for the pinion, whereas the boxes put the gear
  // in row 0 and the pinion in row 1.
  SpurDesign& s = program.design.spur;
  const UnitSystem& units = program.design.units;
  const int group = f.intGroup;

  forms::Control& Box(int row) { return f.txtMoreInfo(row); }
  double Read(int row) { return BoxNumber(Box(row)); }
  // A box holds the number the window writes into it, which its text
  // rounds: read back, it gives that number whole.
  void Write(int row, double x, const char* mask = "##0.0000") {
    Box(row).SetNumberText(FormatNumber(x, mask) + units.strUnit, x);
  }
  // For coefficients, pitches and ratios, which have no unit.
  void WritePlain(int row, double x, const char* mask) { Box(row).SetNumberText(FormatNumber(x, mask), x); }
  // Pitches count per inch, so a length is a coefficient divided by the pitch, times this factor.
  // Coefficient 1 at pitch 10 gives 0.1 with a factor of 1 and 2.54 with a factor of 25.4.
  double U() const { return units.UnitsPerInch; }
  bool Helical() const { return s.GearType != 0; }
  // Counts visible boxes from the top and stops at the first hidden one, which relies on
  // LoadValues filling the rows without gaps.
  int Rows() {
    int rows = 0;
    while (rows < MoreSpurInformationControls::kRows && Box(rows).Visible) ++rows;
    return rows;
  }

  // The unit form a box of the group is read and rewritten in: coefficients
  // and pitches without a unit, angles in degrees, thicknesses to five
  // decimals.
  UnitSystem FormOf(int row, bool writeBack) const {
    UnitSystem form = units;
    if (((group == 4 || group == 12) && row >= 2) || group == 6 || group == 16) form.strUnit.clear();
    if (group == 8) form.strUnit = "deg";
    // A committed thickness is shown to five decimals. For the write-back, the first two rows take
    // the design's own number format with one more decimal.
    if (group == 14) {
      if (!writeBack) form.strNumberFormat = "#0.00000";
      else if (row < 2) form.strNumberFormat += "0";
    }
    return form;
  }
  // Reads what was typed and puts the tidied text back into the box, together with its number if
  // there is one. blnNumberOK records the outcome for the rest of the program. The result is empty
  // when the entry is refused or holds no number, and callers must test for that.
  std::optional<double> Parse(int row, bool writeBack) {
    const NumberEntry entry = ReadNumberEntry(Box(row).Text(), FormOf(row, writeBack), NumberLocale{});
    if (entry.text && entry.value) Box(row).SetNumberText(*entry.text, *entry.value);
    else if (entry.text) Box(row).SetText(*entry.text);
    program.blnNumberOK = entry.ok;
    if (!entry.ok || !entry.value) return std::nullopt;
    return *entry.value;
  }
  // A box into its design field; a box without a number leaves the field,
  // and a box as the window opened it gives its value whole.
  void Into(int row, double& field) {
    if (const std::optional<double> shown = Box(row).ShownNumber()) {
      program.blnNumberOK = true;
      field = *shown;
    } else if (const std::optional<double> v = Parse(row, true)) {
      field = *v;
    }
  }

  // The range a box's value must lie in, by group and row: the message of a
  // value outside it, or none.
  std::optional<std::string> RangeMessage(int row, double v) const {
    const MessageTexts& m = program.messages;
    switch (group) {
      case 1:
      case 3:
      case 9:
      case 10:
      case 11:
      case 12:
      case 15:
      case 16:
        if (v <= 0) return m.strMsgGreaterThanZero;
        return std::nullopt;
      case 2:
        if (row < 2 && v <= 0) return m.strMsgGreaterThanZero;
        if (row >= 2 && v < 0) return m.strMsgZeroOrGreater;
        return std::nullopt;
      // Both limits are allowed: 10 and 60 pass, 9.99 does not. The third row is left out, as it
      // shows the working angle, which is not entered.
      case 8:
        if (row < 2 && (v < 10 || v > 60)) return m.strMsgBetween10And60;
        return std::nullopt;
      // The remaining groups have no range, so a modification, for example, may be zero or
      // negative.
      default: return std::nullopt;
    }
  }
  // Without focus, the message is shown but the user is not sent back to the box.
  void Refuse(const std::string& message, int row, bool focus = true) {
    program.messageBoxes.MsgBox(message, kRefusal);
    if (focus) Box(row).SetFocus();
  }

  void Recompute(int row, double v);
  bool CheckBeforeWriteBack();
  bool WriteBack();  // false when the group ended the handler itself

  // The steps the write-backs share.
  void CoefficientUpdate(bool withDedenda);
  void StandardFromCoefficients(double dedendumAllowance);
  // Adds up the depths as they stand, so it belongs after any change to an addendum or dedendum.
  void WholeDepths() {
    for (int m : {2, 1}) s.WholeDepth[m] = s.Addendum[m] + s.Dedendum[m];
  }
  // The page shows one member at a time, so only the active one is written. Groups 2 and 3 do not
  // refresh the page in their write-back, and these boxes keep it current if the window stays
  // open.
  void ShowActiveDepths() {
    const int m = ActiveSpurMember(program.design);
    MainWindowControls& w = program.main;
    w.txtAddendum.SetText(FormatNumber(s.Addendum[m], units.strNumberFormat) + units.strUnit);
    w.txtGearWholeDepth.SetText(FormatNumber(s.WholeDepth[m], units.strNumberFormat) + units.strUnit);
    w.txtDedendum.SetText(FormatNumber(s.Dedendum[m], units.strNumberFormat) + units.strUnit);
  }
  void ShowActiveModification() {
    const int m = ActiveSpurMember(program.design);
    program.main.txtAddModCoef.SetText(FormatNumber(s.AddendumModificationCoef[m], "#0.0000"));
    program.main.txtGearModification.SetText(FormatNumber(s.AddendumModification[m], "#0.0000") + units.strUnit);
  }
  void SetPitchListText() {
    // Any other option leaves the list's text as it is.
    if (s.PitchOption >= 0 && s.PitchOption <= 5)
      program.main.cmbGearDP.SetText(PitchListText(s.DiametralPitch, s.PitchOption));
  }
  // Entry 2 of the pitch list counts only when the design uses coefficients. Where none of the
  // three conditions holds, an entered modification is stored but the addenda and dedenda stay as
  // they are.
  bool ModificationAllowed() {
    return (program.main.cmbDiametralPitch.ListIndex() == 2 && s.blnUseCoefficients) ||
           program.options.cmbAllowModification.ListIndex() == 1 || program.main.chkEnlargedPinion.Value() == 1;
  }
  // Group 7's modifications, stored, put in force: the addenda and dedenda
  // they give where modifications are allowed, and their coefficients.
  void PutModificationsInForce() {
    if (ModificationAllowed()) {
      StandardFromCoefficients(program.design.rack.ProportionDedendumAllowance);
      ComputeShiftedAddendumDedendum(s);
      WholeDepths();
    }
    // The coefficient is the modification measured in units of the normal pitch: 0.05 at pitch 10
    // and one unit per inch gives 0.05 / 0.1 = 0.5. With no standard addendum the old coefficients
    // stay.
    if (s.StandardAddendum != 0) {
      for (int m : {2, 1})
        s.AddendumModificationCoef[m] = s.AddendumModification[m] / (1 / s.NormalDiametralPitch) / U();
      s.SumAddModCoef = s.AddendumModificationCoef[2] + s.AddendumModificationCoef[1];
    }
  }
  struct Contact {
    double approach, recess, ratio;
  };
  Contact ContactOfModifiedSet(double gear, double pinion);
  // ContactOfModifiedSet follows the same sequence on the design alone to preview its result.
  // Change the two together, or the contact values shown before OK will differ from those of the
  // finished set.
  void RecomputeSet() {
    CalcMajorMinorDiameters(program);
    CalcPitchDiameters(program);
    CalcSpurGearSet(program);
    CalcMajorMinorDiameters(program);
    CalcToothThickness(program);
    CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
  }
  void ReapplyToothProportions() {
    MemberProportions(program, 2);
    MemberProportions(program, 1);
  }

  // Sets ended when the caller must do nothing more: either the value was refused or the window
  // has already been closed.
  void WriteBackCenterDistance(bool& ended);
};

// Works backwards from the addenda: what exceeds the standard addendum is the modification. With
// addendum 0.12, coefficient 1, pitch 10 and one unit per inch, the modification is 0.12 - 0.1 =
// 0.02 and its coefficient 0.2.
void Editing::CoefficientUpdate(bool withDedenda) {
  const double Pn = s.NormalDiametralPitch;
  for (int m : {2, 1}) {
    s.AddendumModification[m] = s.Addendum[m] - Divide(s.AddendumCoef[m], Pn) * U();
    s.AddendumModificationCoef[m] = Divide(s.AddendumModification[m] * Pn, U());
  }
  // The dedendum loses what the addendum gained, so the whole depth is kept: with clearance
  // coefficient 0.25 the example gives 0.125 - 0.02 = 0.105, and 0.12 + 0.105 = 0.225. Group 5
  // passes false, because there the dedendum was entered and must not be replaced.
  if (withDedenda)
    for (int m : {2, 1})
      s.Dedendum[m] = Divide(s.AddendumCoef[m] + s.ClearanceCoef[m], Pn) * U() - s.AddendumModification[m];
  s.StandardAddendum = Divide(s.AddendumCoef[2], Pn) * U();
  s.StandardDedendum = Divide(s.AddendumCoef[2] + s.ClearanceCoef[2], Pn) * U();
}

void Editing::StandardFromCoefficients(double dedendumAllowance) {
  const double Pn = s.NormalDiametralPitch;
  s.StandardAddendum = Divide(s.AddendumCoef[2], Pn) * U();
  s.StandardDedendum = Divide(s.AddendumCoef[2] + s.ClearanceCoef[2], Pn) * U() + dedendumAllowance * U();
}

// The preview is of the set the write-back makes, at the centre distance
// the modifications give it: the write-back's steps on the design alone,
// which is then given back whole.
Editing::Contact Editing::ContactOfModifiedSet(double gear, double pinion) {
  // The copy is moved back by the guard on every way out, also when a formula throws. The move
  // assigns into the same object, so the reference s stays valid.
  DesignRecord kept = program.design;
  ScopeGuard giveBack([&] { program.design = std::move(kept); });
  s.AddendumModification[2] = gear;
  s.AddendumModification[1] = pinion;
  PutModificationsInForce();
  const bool held = CenterDistanceHeld(program);
  const bool spurPage = program.main.SSTab1.Tab() == kSpurPage;
  WorkOutMajorMinorDiameters(program.design);
  ComputePitchDiameters(s, U());
  WorkOutSpurGearSet(program.design, held);
  WorkOutMajorMinorDiameters(program.design);
  WorkOutToothThickness(program);
  // On the spur page the centre distance follows the new diameters and the set is worked out again
  // at that distance; the tooth sum must not be zero. On another tab the results of the first pass
  // stand.
  if (spurPage && CheckedAdd16(s.NumberOfTeeth[1], s.NumberOfTeeth[2]) != 0) ComputeCenterDistance(s, U());
  if (spurPage) WorkOutSpurSet(program.design, held);
  // The three results are copied out before the guard restores the design, so they are those of
  // the modified set.
  return {s.ApproachLength, s.RecessLength, s.SpurContactRatio};
}

// Runs when a box is committed and fills in the other boxes of the group; the design itself is
// left unchanged. Many steps read a box that the step before has just written, so their order
// matters.
void Editing::Recompute(int row, double v) {
  const double c = s.CosHelixAngle;
  const auto& N = s.NumberOfTeeth;
  const auto& PD = s.PitchDiameter;
  // Nothing is recomputed from a value out of range. For groups 12 and 15 the message is shown
  // without moving the focus back.
  if (const std::optional<std::string> message = RangeMessage(row, v)) {
    Refuse(*message, row, group != 12 && group != 15);
    return;
  }
  switch (group) {
    // Both members share one pitch, so their diameters are in the ratio of their teeth: with 20
    // and 40 teeth, a gear of 4 gives a pinion of 2. The normal diameters are the transverse ones
    // times the cosine of the helix angle. An edit of a normal diameter first gives its own
    // transverse one, then the mate's, then the mate's normal one.
    case 1:
      if (row == 0) Write(1, Read(0) * N[1] / N[2]);
      if (row == 1) Write(0, Read(1) * N[2] / N[1]);
      if ((row == 0 || row == 1) && Helical()) {
        Write(2, Read(0) * c);
        Write(3, Read(1) * c);
      }
      if (row == 2 && Helical()) {
        Write(0, Read(2) / c);
        Write(1, Read(0) * N[1] / N[2]);
        Write(3, Read(1) * c, "##0.00000");
      }
      if (row == 3 && Helical()) {
        Write(1, Read(3) / c, "##0.00000");
        Write(0, Read(1) * N[2] / N[1]);
        Write(2, Read(0) * c);
      }
      return;
    case 4:
      // The standard addendum is a coefficient of the normal pitch, as the
      // write-back and the formulas take it; the transverse pitch would shift
      // a helical set's addenda.
      if (row == 2)
        for (int m : {2, 1}) Write(m == 2 ? 0 : 1, Read(2) / s.NormalDiametralPitch * U() + s.AddendumModification[m]);
      return;
    // The contact values depend on both modifications, so both boxes are read whichever of them
    // was committed.
    case 7: {
      const Contact contact = ContactOfModifiedSet(Read(0), Read(1));
      Write(2, contact.approach);
      Write(3, contact.recess);
      WritePlain(4, contact.ratio, "##0.00");
      return;
    }
    // The tangent of the normal angle is that of the transverse angle times the cosine of the
    // helix angle. A transverse 20 degrees at a helix of 30 degrees gives about 17.5 degrees
    // normal.
    case 8: {
      const double ch = std::cos(s.HelixAngle * k);
      const auto degrees = [this](int box, double x) {
        Box(box).SetNumberText(FormatNumber(x, "##0.0000") + "deg", x);
      };
      if (row == 0) {
        const double transverse = Read(0);
        degrees(1, std::atan(std::tan(transverse * k) * ch) / k);
        degrees(0, transverse);
      } else if (row == 1) {
        const double normal = Read(1);
        degrees(0, std::atan(std::tan(normal * k) / ch) / k);
        degrees(1, normal);
      }
      // The working angle equals the transverse one only when the centre distance is exactly half
      // the sum of the pitch diameters. At any other distance the box shows "n/a", which is not a
      // number, and the check before the write-back passes over it because the box is locked.
      Box(2).SetText((PD[2] + PD[1]) / 2 == s.CenterDistance ? Box(0).Text() : "n/a");
      return;
    }
    // One pressure angle serves both members, so the base diameters are in the ratio of the pitch
    // diameters: with pitch diameters 4 and 2, a base diameter of 3.76 on the gear gives 1.88 on
    // the pinion.
    case 9:
      if (row == 0) Write(1, v * PD[1] / PD[2]);
      if (row == 1) Write(0, v * PD[2] / PD[1]);
      if ((row == 0 || row == 1) && Helical()) {
        Write(2, Read(0) * c);
        Write(3, Read(1) * c);
      }
      if (row == 2 && Helical()) {
        Write(3, v * PD[1] / PD[2]);
        Write(0, v / c);
        Write(1, Read(0) * PD[1] / PD[2]);
      }
      if (row == 3 && Helical()) {
        Write(1, v / c);
        Write(0, Read(1) * PD[2] / PD[1]);
        Write(2, Read(0) * c);
      }
      return;
    // Meshing members have the same circular pitch, so one entry fills both boxes, and the
    // write-back may then read both into a single field.
    case 11:
      Write(0, v);
      Write(1, v);
      return;
    case 12:
      // A radius of a coefficient of the normal pitch, as the write-back
      // takes it.
      if (row == 0 || row == 1) WritePlain(row + 2, v * s.NormalDiametralPitch / U(), "##0.0000");
      // The reverse of the step above: coefficient 0.3 at pitch 10 gives a radius of 0.03 at one
      // unit per inch.
      if (row == 2 || row == 3) Write(row - 2, v / s.NormalDiametralPitch * U());
      return;
    // Each member's thickness stands alone; an edit changes only the same member's other plane. A
    // transverse thickness of 0.2 at a cosine of 0.9 gives 0.18 in the normal plane.
    case 14:
      if (row == 0) {
        Write(0, Read(0), "##0.00000");
        if (Helical()) Write(2, Read(0) * c, "##0.00000");
      } else if (row == 1) {
        Write(1, Read(1), "##0.00000");
        if (Helical()) Write(3, Read(1) * c, "##0.00000");
      } else if (row == 2) {
        Write(2, Read(2), "##0.00000");
        Write(0, Read(2) / c, "##0.00000");
      } else if (row == 3) {
        Write(3, Read(3), "##0.00000");
        Write(1, Read(3) / c, "##0.00000");
      }
      return;
    // Module and diametral pitch multiply to the millimetres in an inch, in both planes, and the
    // cosine of the helix angle links the planes. Pitch 8 gives module 3.175; with a cosine of 0.8
    // the normal pitch is 10 and the normal module 2.54.
    case 16:
      if (row == 0) {
        WritePlain(0, Read(0), "##0.0000");
        WritePlain(1, kMillimetresPerInch / Read(0), "##0.00000");
        if (Helical()) {
          WritePlain(2, Read(0) / c, "##0.0000");
          WritePlain(3, Read(1) * c, "##0.00000");
        }
      } else if (row == 1) {
        WritePlain(1, Read(1), "##0.00000");
        WritePlain(0, kMillimetresPerInch / Read(1), "##0.0000");
        if (Helical()) {
          WritePlain(3, Read(1) * c, "##0.00000");
          WritePlain(2, Read(0) / c, "##0.0000");
        }
      } else if (row == 2) {
        WritePlain(2, Read(2), "##0.0000");
        WritePlain(3, kMillimetresPerInch / Read(2), "##0.00000");
        WritePlain(0, Read(2) * c, "##0.0000");
        WritePlain(1, Read(3) / c, "##0.00000");
      } else if (row == 3) {
        WritePlain(3, Read(3), "##0.00000");
        WritePlain(1, Read(3) / c, "##0.00000");
        WritePlain(0, kMillimetresPerInch / Read(1), "##0.0000");
        WritePlain(2, Read(0) / c, "##0.0000");
      }
      return;
    case 17:
      // For an internal set, the distance and the extension are not worked out from each other
      // here.
      if (s.Internal != 0) return;
      if (Helical()) {
        Write(0, v);
      } else if (row == 0) {
        // The extension is what the distance adds to half the sum of the pitch diameters: with
        // diameters 4 and 2, a distance of 3.05 gives 0.05, and an extension of 0.05 gives 3.05. A
        // helical set shows the distance alone.
        Write(0, v);
        Write(1, v - (PD[1] + PD[2]) / 2);
      } else if (row == 1) {
        Write(1, v);
        Write(0, (PD[1] + PD[2]) / 2 + v);
      }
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
    // Locked boxes hold results, and one of them may read "n/a", so testing them would block the
    // whole group.
    if (Box(row).Locked) continue;
    const NumberEntry entry = ReadNumberEntry(Box(row).Text(), FormOf(row, true), NumberLocale{});
    if (!entry.ok || !entry.value) {
      program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Information);
      Box(row).SetFocus();
      return false;
    }
    if (const std::optional<std::string> message = RangeMessage(row, *entry.value)) {
      Refuse(*message, row);
      return false;
    }
  }
  // A base diameter is the pitch diameter times the cosine of the pressure angle, so one that is
  // not smaller has no angle. WriteBack uses the angle for this group without testing that there
  // is one, so the refusal has to come first.
  if (group == 9) {
    const NumberEntry gear = ReadNumberEntry(Box(0).Text(), FormOf(0, true), NumberLocale{});
    if (gear.value && !PressureAngleFromBaseDiameter(*gear.value, s.PitchDiameter[2])) {
      Refuse(kBaseOutsidePitch, 0);
      return false;
    }
  }
  return true;
}

// Copies the group's boxes into the design first and then runs the formulas that depend on them,
// in an order that differs by group. CheckBeforeWriteBack must have passed. The result is true
// when the caller should go on to close or refresh the window.
bool Editing::WriteBack() {
  const bool extendedPitch = s.PitchOption >= 2;
  switch (group) {
    case 1:
      Into(0, s.PitchDiameter[2]);
      Into(1, s.PitchDiameter[1]);
      // The pitch has to follow the new diameters before the standard depths are worked out,
      // because those are coefficients divided by that pitch.
      PitchFromDiameter(program);
      if (extendedPitch && s.blnUseCoefficients) {
        StandardFromCoefficients(0);
        ComputeShiftedAddendumDedendum(s);
      }
      CalcMajorMinorDiameters(program);
      CalcSpurGearSet(program);
      SetCircularPitch(program);
      CalcToothThickness(program);
      CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
      if (program.design.active.blnGearActive) SetGearActive(program, true);
      else SetPinionActive(program, true);
      Update_Form(program);
      return true;
    case 2:
    case 3: {
      const bool major = group == 2;
      // With the diameters locked, group 2 is open only for its topping adjustments, and the
      // diameters in the design are left alone.
      if (!major || !Box(0).Locked) {
        Into(0, major ? s.MajorDiameter[2] : s.MinorDiameter[2]);
        Into(1, major ? s.MajorDiameter[1] : s.MinorDiameter[1]);
      }
      if (major) {
        Into(2, s.ToppingAdjustment[2]);
        Into(3, s.ToppingAdjustment[1]);
      }
      if (extendedPitch) {
        const bool internal = s.Internal == 1;
        // Which depth of each member the edited diameter sets: the major
        // diameter is the external tip and the internal gear's root, the
        // minor diameter the external root and the internal gear's tip.
        const bool gearSetsAddendum = major != internal;
        // The references name the depth that follows from the edited diameter and the one that
        // takes the rest, so the formulas below serve both groups and both kinds of gear. The
        // pinion is treated as external in either case.
        double& gearSet = gearSetsAddendum ? s.Addendum[2] : s.Dedendum[2];
        double& gearOther = gearSetsAddendum ? s.Dedendum[2] : s.Addendum[2];
        double& pinionSet = major ? s.Addendum[1] : s.Dedendum[1];
        double& pinionOther = major ? s.Dedendum[1] : s.Addendum[1];
        // Half the difference from the pitch diameter is the depth: a major diameter of 4.2 on a
        // pitch diameter of 4 gives 0.1. An internal gear's minor diameter of 3.8 on the same
        // pitch diameter gives an addendum of 0.1.
        gearSet = major ? (s.MajorDiameter[2] - s.PitchDiameter[2]) / 2 : (s.PitchDiameter[2] - s.MinorDiameter[2]) / 2;
        pinionSet = major ? (s.MajorDiameter[1] - s.PitchDiameter[1]) / 2 : (s.PitchDiameter[1] - s.MinorDiameter[1]) / 2;
        // With coefficients the whole depth is fixed and the other depth takes the rest: 0.225 -
        // 0.1 = 0.125. Without them the other depth stays and the whole depth is added up again.
        if (s.blnUseCoefficients) {
          gearOther = s.WholeDepth[2] - gearSet;
          pinionOther = s.WholeDepth[1] - pinionSet;
          CoefficientUpdate(true);
        } else {
          WholeDepths();
        }
        // A diameter that moves a member's addendum shifts its profile: the
        // thicknesses and the centre distance follow the new modification.
        CalcToothThickness(program);
        CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
      }
      ShowActiveDepths();
      return true;
    }
    case 4:
      Into(0, s.Addendum[2]);
      Into(1, s.Addendum[1]);
      Into(2, s.AddendumCoef[2]);
      Into(3, s.ClearanceCoef[2]);
      CalcMajorMinorDiameters(program);
      if (extendedPitch) {
        if (s.blnUseCoefficients) CoefficientUpdate(true);
        WholeDepths();
      }
      CalcToothThickness(program);
      return true;
    case 5:
      Into(0, s.Dedendum[2]);
      Into(1, s.Dedendum[1]);
      CalcMajorMinorDiameters(program);
      if (extendedPitch) {
        if (s.blnUseCoefficients) {
          // The whole depth is held here too, so a dedendum of 0.12 in a depth of 0.225 leaves an
          // addendum of 0.105, from which the modification follows.
          for (int m : {2, 1}) s.Addendum[m] = s.WholeDepth[m] - s.Dedendum[m];
          CoefficientUpdate(false);
        } else {
          WholeDepths();
        }
      }
      CalcToothThickness(program);
      return true;
    case 6:
      Into(0, s.AddendumModificationCoef[2]);
      Into(1, s.AddendumModificationCoef[1]);
      // Group 6 goes from coefficient to length: 0.2 at pitch 10 is a modification of 0.02 at one
      // unit per inch. Group 7 starts from the length and derives the coefficient.
      if (ModificationAllowed()) {
        StandardFromCoefficients(program.design.rack.ProportionDedendumAllowance);
        for (int m : {2, 1})
          s.AddendumModification[m] = Divide(1, s.NormalDiametralPitch) * U() * s.AddendumModificationCoef[m];
        ComputeShiftedAddendumDedendum(s);
        WholeDepths();
      }
      ShowActiveModification();
      RecomputeSet();
      Update_Form(program);
      return true;
    case 7:
      Into(0, s.AddendumModification[2]);
      Into(1, s.AddendumModification[1]);
      PutModificationsInForce();
      ShowActiveModification();
      RecomputeSet();
      Update_Form(program);
      return true;
    case 8:
      Into(0, s.PressureAngle);
      Into(1, s.NormalPressureAngle);
      program.main.txtGearPressureAngle.SetText(FormatNumber(s.NormalPressureAngle, "#0.000") + "deg");
      CalcSpurGearSet(program);
      return true;
    case 9:
      Into(0, s.BaseDiameter[2]);
      Into(1, s.BaseDiameter[1]);
      s.PressureAngle = *PressureAngleFromBaseDiameter(s.BaseDiameter[2], s.PitchDiameter[2]);
      // The design needs both angles: the one found from the base diameter is transverse, and the
      // normal one, which the page shows, follows from it through the helix angle.
      s.NormalPressureAngle = std::atan(std::tan(s.PressureAngle * k) * std::cos(s.HelixAngle * k)) / k;
      program.main.txtGearPressureAngle.SetText(FormatNumber(s.NormalPressureAngle, "#0.000") + "deg");
      return true;
    case 11:
      Into(0, s.CircularPitch);
      Into(1, s.CircularPitch);
      // A pitch circle's circumference is the pitch times the number of teeth, so a pitch of
      // 0.314159 with 40 teeth gives a diameter of 4. The diametral pitch is then taken from the
      // diameters, as in group 1.
      for (int m : {2, 1}) s.PitchDiameter[m] = s.CircularPitch * s.NumberOfTeeth[m] / kPi;
      PitchFromDiameter(program);
      if (program.main.cmbDiametralPitch.ListIndex() == 2 && s.blnUseCoefficients) {
        StandardFromCoefficients(0);
        ComputeShiftedAddendumDedendum(s);
        for (int m : {2, 1}) s.FilletRadius[m] = Divide(s.FilletCoeff[m], s.NormalDiametralPitch) * U();
      }
      CalcMajorMinorDiameters(program);
      CalcSpurGearSet(program);
      SetCircularPitch(program);
      CalcToothThickness(program);
      CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
      // Each pass switches to the member that is not active, so both are shown in turn and the one
      // active at the start is active again at the end.
      for (int twice = 0; twice < 2; ++twice) {
        if (program.design.active.blnGearActive) SetPinionActive(program, false);
        else SetGearActive(program, false);
      }
      Update_Form(program);
      return true;
    case 12:
      Into(0, s.FilletRadius[2]);
      Into(1, s.FilletRadius[1]);
      Into(2, s.FilletCoeff[2]);
      Into(3, s.FilletCoeff[1]);
      return true;
    case 13:
      Into(0, s.Backlash[2]);
      Into(1, s.Backlash[1]);
      // With these two options the tooth proportions are applied again with the new backlash and
      // the mesh is redrawn; with others the values are only stored.
      if (s.PitchOption == 0 || s.PitchOption == 1) {
        ReapplyToothProportions();
        DrawSpurMesh(program, 0);
      }
      return true;
    case 14:
      Into(0, s.ToothThickness[2]);
      Into(1, s.ToothThickness[1]);
      if (Helical()) {
        Into(2, s.NormalToothThickness[2]);
        Into(3, s.NormalToothThickness[1]);
      }
      // The transverse thickness governs: the normal one is worked out from it even where its box
      // has just been read, so the two planes cannot disagree.
      for (int m : {2, 1}) s.NormalToothThickness[m] = s.CosHelixAngle * s.ToothThickness[m];
      if (extendedPitch && s.blnUseCoefficients) {
        // The backlash is what the tooth lacks of its full thickness at this modification. At
        // pitch 10, one unit per inch, no modification and a cosine of 1, the full thickness is
        // 0.15708, so a tooth of 0.15508 has a backlash of 0.002.
        const double t = std::tan(s.PressureAngle * k);
        // The backlash is the normal plane's, as every formula of the set takes it.
        for (int m : {2, 1})
          s.Backlash[m] = s.CosHelixAngle * (Divide(kPi / 2 * U() + s.DiametralPitch * s.AddendumModification[m] * t * 2,
                                                    s.DiametralPitch) -
                                             s.ToothThickness[m]);
      }
      return true;
    case 15:
      Into(0, s.FaceWidth[2]);
      Into(1, s.FaceWidth[1]);
      return true;
    case 16:
      if (Helical()) {
        Into(2, s.NormalDiametralPitch);
        Into(3, s.NormalModularPitch);
      }
      Into(0, s.DiametralPitch);
      Into(1, s.ModularPitch);
      ShowPitch(program);
      // With entry 1 of the pitch list the page's box shows the normal module, otherwise the
      // normal diametral pitch.
      program.main.txtNormalDiametralPitch.SetText(FormatNumber(
          program.main.cmbDiametralPitch.ListIndex() == 1 ? s.NormalModularPitch : s.NormalDiametralPitch, "##0.0000"));
      SetPitchListText();
      // The coefficients stay and the lengths are scaled to the new pitch: coefficient 0.2 is 0.02
      // at pitch 10 and 0.04 at pitch 5, at one unit per inch. The centre distance extension
      // starts again from zero.
      if (extendedPitch && s.blnUseCoefficients) {
        StandardFromCoefficients(0);
        // A coefficient stands for that many units of the normal pitch, as
        // everywhere else in the set.
        for (int m : {2, 1})
          s.AddendumModification[m] = Divide(s.AddendumModificationCoef[m], s.NormalDiametralPitch) * U();
        ComputeShiftedAddendumDedendum(s);
        for (int m : {2, 1}) s.FilletRadius[m] = Divide(s.FilletCoeff[m], s.NormalDiametralPitch) * U();
        CalcToothThickness(program);
        s.CenterDistanceExtension = 0;
      }
      CalcPitchDiameters(program);
      CalcMajorMinorDiameters(program);
      CalcSpurGearSet(program);
      SetCircularPitch(program);
      CalcToothThickness(program);
      {
        const double pitch = s.NormalDiametralPitch;
        SetToothProportions(program, s.NumberOfTeeth[2], s.NormalPitchDiameter[2], s.intToothProportions, pitch,
                            s.Addendum[2], s.Dedendum[2], s.FilletRadius[2], true);
        SetToothProportions(program, s.NumberOfTeeth[1], s.NormalPitchDiameter[1], s.intToothProportions, pitch,
                            s.Addendum[1], s.Dedendum[1], s.FilletRadius[1], false);
      }
      RecomputeSet();
      Update_Form(program);
      return true;
    case 17: {
      bool ended = false;
      WriteBackCenterDistance(ended);
      // When ended is set, the result is false, and cmdOK_Click leaves at once without closing the
      // window or applying proportions.
      return !ended;
    }
    default: return true;
  }
}

// The entered distance is handled in one of several ways. With an extended pitch option or an
// internal set it is stored and goes on being held. Otherwise a helical set gets a new helix angle
// and an enlarged pinion a new modification to reach it; after that the distance is no longer
// held. Any remaining set just has the page refreshed.
void Editing::WriteBackCenterDistance(bool& ended) {
  MainWindowControls& w = program.main;
  forms::Control& mainBox = w.txtCenterDistance(0);
  // The old distance, marker and flag must be saved before the boxes are read into the design, or
  // a refusal would have nothing to put back.
  const double before = s.CenterDistance;
  const std::string marker = mainBox.Tag;
  const bool heldBefore = s.CenterDistanceHeld;
  const auto showCenterDistance = [&] {
    mainBox.SetText(FormatNumber(s.CenterDistance, "##0.0000") + units.strUnit);
  };
  // A refused centre distance leaves the set as it was: the old value, and
  // the marker that says who governs it.
  const auto refuse = [&](const std::string& message, int style) {
    program.messageBoxes.MsgBox(message, style);
    s.CenterDistance = before;
    mainBox.Tag = marker;
    s.CenterDistanceHeld = heldBefore;
    showCenterDistance();
    Box(0).SetFocus();
    ended = true;
  };
  Into(0, s.CenterDistance);
  if (!Helical()) Into(1, s.CenterDistanceExtension);
  // The marker on the page and the flag in the design say the same thing and are changed together.
  // They are set before any formula runs, so the set is worked out with the entered distance held.
  mainBox.Tag = "1";
  s.CenterDistanceHeld = true;
  const auto& N = s.NumberOfTeeth;
  // Leaves with marker and flag still set, so the entered distance goes on governing the set. The
  // window is closed here whichever button was pressed, and ended keeps the caller from doing more
  // with it.
  if (s.PitchOption >= 2 || w.chkInternal.Value() == 1) {
    s.NormalCenterDistance = s.CenterDistance * std::cos(s.HelixAngle * k);
    showCenterDistance();
    Update_Form(program);
    f.Unload();
    ended = true;
    return;
  }
  if (Helical()) {
    // The least distance is that of the same teeth without a helix, since a helix only increases
    // it. With 20 and 40 teeth at pitch 10 it is 3, and the small allowance lets 2.99995 pass. A
    // distance of 3.2 asks for a cosine of 3 / 3.2 = 0.9375, a helix of about 20.4 degrees.
    const double smallest = U() * ((N[1] + N[2]) / 2.0 / s.NormalDiametralPitch - 0.00005 * U());
    if (s.CenterDistance < smallest) {
      refuse("Please enter a number greater than or equal to " + FormatNumber(smallest, "##0.0000") + units.strUnit,
             kRefusal);
      return;
    }
    // The helix the centre distance asks for is put in force as the helix
    // box puts one: the set at that helix is the one the page, a saved
    // file and a command-line build all work out.
    TakeHelixAngle(program,
                   HelixAngleForCenterDistance(N[1], N[2], s.NormalDiametralPitch, s.CenterDistance / U()));
    // Must follow TakeHelixAngle, so that the cosine is the new helix's.
    s.NormalCenterDistance = s.CenterDistance * s.CosHelixAngle;
  } else if (w.chkEnlargedPinion.Value() == 1) {
    // The gear is left as it is: its thickness with the backlash added back is given to the
    // solver, and only the pinion's modification is sought. A distance the solver finds out of
    // reach is refused with a hint of the direction to go.
    const PinionForCenterDistance pinion =
        SolvePinionForCenterDistance(s.PressureAngle, s.DiametralPitch, N[1], N[2],
                                     s.ToothThickness[2] + TransverseBacklash(s, 2),
                                     s.CenterDistance, U());
    if (pinion.result == PinionForCenterDistance::Result::TooLarge) {
      refuse("Please enter a smaller number.", msgbox::Information);
      return;
    }
    if (pinion.result == PinionForCenterDistance::Result::TooSmall) {
      refuse("Please enter a larger number.", msgbox::Information);
      return;
    }
    // The pinion's modification found, the set is worked out from it as
    // the page works out a set with that modification: its standard's
    // proportions about it, then the diameters, thicknesses and mesh.
    s.AddendumModification[1] = pinion.modification;
    for (int m : {2, 1}) s.AddendumModificationCoef[m] = s.AddendumModification[m] * s.NormalDiametralPitch / U();
    ReapplyToothProportions();
    RecomputeSet();
  }
  // The page is refreshed while the distance still counts as held; only then are marker and flag
  // cleared.
  Update_Form(program);
  mainBox.Tag = "0";
  s.CenterDistanceHeld = false;
}

}  // namespace

// Commits one box when the focus leaves it. An entry that is no number brings a message and the
// focus back, and the other boxes stay as they were. The design waits for cmdOK_Click.
void txtMoreInfo_LostFocus(Program& program, int16_t Index) {
  Editing e{program};
  const std::optional<double> v = e.Parse(Index, false);
  if (!v) {
    program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Information);
    e.Box(Index).SetFocus();
    return;
  }
  // A formula that cannot be worked out with the entered value, as in the preview of group 7, is
  // reported like a refused value at the same box.
  try {
    e.Recompute(Index, *v);
  } catch (const RuntimeError& error) {
    e.Refuse(error.description(), Index);
  }
}

// Index 0 is the button that writes and closes; the other writes and leaves the window open for
// further changes.
void cmdOK_Click(Program& program, int16_t Index) {
  Editing e{program};
  // A locked first box normally means a group that is only shown, so either button just closes it.
  // Groups 2, 6 and 7 are exceptions: their first box can be locked while lower ones are open, for
  // the topping adjustments or the pinion of an enlarged set.
  if (e.Box(0).Locked && e.group != 2 && e.group != 6 && e.group != 7) {
    e.f.Unload();
    return;
  }
  if (!e.CheckBeforeWriteBack()) return;
  try {
    // False means the write-back has already dealt with the window, or has refused the value and
    // left it open.
    if (!e.WriteBack()) return;
  } catch (const RuntimeError& error) {
    // The window stays open after an error, so the entry can be corrected.
    program.messageBoxes.MsgBox(error.description(), kRefusal);
    return;
  }
  if (Index == 0) {
    e.f.Unload();
    return;
  }
  // Reached only when the window stays open. The page is refreshed here because cmdSpur_Click does
  // so only after the window has closed.
  if (program.main.cmbDiametralPitch.ListIndex() == 2) {
    e.ReapplyToothProportions();
    Update_Form(program);
  }
}

}  // namespace rovindel
