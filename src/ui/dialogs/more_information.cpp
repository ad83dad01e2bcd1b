/*
 * Shows the spline page's derived values in a modal window, one group per information button, and
 * takes edited values back into the design. A button's index selects a group, and one table of
 * rows supplies its terms, symbols and record fields, both for filling the boxes and for storing
 * typed limits. Committing a pitch box converts the other two forms; committing a box of another
 * group only tidies its text. OK stores the pitch, the pitch diameter, or a set of limits that
 * must pass the spline rules together. The handlers rely on the group and last row that LoadValues
 * stores in the window, and the spline is recalculated once the window has closed.
 */
#include "ui/dialogs/more_information.h"

#include <initializer_list>
#include <optional>

#include "builders/services/keep_on_top.h"
#include "core/number_entry.h"
#include "core/spline_limit_rules.h"
#include "core/spline_model.h"
#include "core/spline_pitch.h"
#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spline_calculation.h"
#include "support/number_format.h"
#include "support/scope_guard.h"
#include "ui/main/field_commit.h"

namespace rovindel {

namespace {

namespace msgbox = forms::msgbox;

constexpr int32_t kHighlight = 16777152;
constexpr const char* kSplineHelp = "To enable editing of these values set the Class of fit to none.";

// The group an information button opens; none for the base diameter, the
// circular pitch and the form clearance.
enum class Group { None, Pitch, PitchDiameter, SpaceWidth, MajorInt, MajorExt, MinorInt, MinorExt, FormInt, FormExt,
                   Clearances, ToothThickness };

// Several buttons can share a group, as 0, 1 and 2 do for the pitch. An index without a case gives
// None, which has no rows, and so no window opens for it.
Group GroupOf(int index) {
  switch (index) {
    case 0:
    case 1:
    case 2: return Group::Pitch;
    case 3: return Group::PitchDiameter;
    case 6:
    case 15: return Group::SpaceWidth;
    case 7: return Group::MajorInt;
    case 8: return Group::MajorExt;
    case 9: return Group::MinorInt;
    case 10: return Group::MinorExt;
    case 11: return Group::FormInt;
    case 12: return Group::FormExt;
    case 14: return Group::Clearances;
    case 16: return Group::ToothThickness;
    default: return Group::None;
  }
}

struct Row {
  // The symbol differs by standard, so each row carries one for inch and one for metric splines.
  const char* term;
  const char* inch;
  const char* metric;
  // A pointer to member rather than a value, so the same row can read the design's record and
  // write into the edited copy in WriteLimits.
  double SplineData::*value;
  // A form of the pitch, which the record holds once (value then null).
  double (*pitchForm)(const SplinePitch&) = nullptr;
};

// A number as the shortest text that reads back the same, no trailing zeros.
std::string Shortest(double value, const char* mask) {
  // Rounds to the mask first, then drops the zeros: 2.500 becomes 2.5. A whole number comes out of
  // the second mask as "8.", so a point left at the end is removed.
  std::string text = FormatNumber(ParseDecimal(FormatNumber(value, mask)), "0.##########");
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void SetPitchListText(Program& program) {
  // An inch pitch shows as a pair, such as "10/20 Diametral Pitch", a metric one as "2.5 Module".
  const SplineData& s = program.design.spline;
  forms::Control& list = program.main.cmbSplineDP;
  if (!s.Pitch.metric)
    list.SetText(Shortest(SplineDiametralPitch(s.Pitch), "##0.000") + "/" +
                 Shortest(SplineStubPitch(s.Pitch), "##0.000") + " Diametral Pitch");
  else
    list.SetText(Shortest(SplineModule(s.Pitch), "##0.0000") + " Module");
}

void AttachInformationWindow(Program& program) {
  MoreInformationControls& f = program.moreInfo;
  // The row is captured by value, because the handler runs long after the loop variable has gone.
  for (int row = 0; row < MoreInformationControls::kRows; ++row)
    BindCommit(f.txtMoreInfo(row),
               [&program, row] { spline_information::txtMoreInfo_LostFocus(program, static_cast<int16_t>(row)); });
  f.cmdOK.Click = [&program] { spline_information::cmdOK_Click(program); };
  // Cancel needs no undo: committing a box changes only the window, and the design is written by
  // OK alone.
  f.cmdCancel.Click = [&f] { f.Unload(); };
  f.cmdHelp.Click = [&program] { program.messageBoxes.MsgBox(kSplineHelp, msgbox::Information); };
  f.imgUseValue.Click = [&program] {
    program.messageBoxes.MsgBox(program.messages.strMsgModelValueIcon, msgbox::Information);
  };
}

// The rows of a group, in row order; the clearances differ by kind.
std::vector<Row> RowsOf(Group group, bool inch) {
  // A row's position is also its box number. WriteLimits finds the field by it, the pitch handlers
  // expect diametral pitch, module and stub pitch in rows 0, 1 and 2, and the marker in
  // cmdSpline_Click is a row number, so reordering rows means changing those too.
  switch (group) {
    case Group::Pitch:
      return {{"Diametral pitch", "P", "P", nullptr, SplineDiametralPitch},
              {"Modular pitch", "M", "M", nullptr, SplineModule},
              {"Diametral pitch (Stub)", "Ps", "Ps", nullptr, SplineStubPitch}};
    case Group::PitchDiameter: return {{"Pitch diameter", "D", "D", &SplineData::SplinePitchDiameter}};
    case Group::SpaceWidth:
      return {{"Effective space width (Min)", "sv min", "EV min", &SplineData::SplineSpaceWidthEffMin},
              {"Effective space width (Max)", "sv max", "EV max", &SplineData::SplineSpaceWidthEffMax},
              {"Actual space width (Min)", "s min", "E min", &SplineData::SplineSpaceWidthActMin},
              {"Actual space width (Max)", "s max", "E max", &SplineData::SplineSpaceWidthActMax}};
    case Group::MajorInt:
      return {{"Major diameter internal (Min)", "Dri min", "DEI min", &SplineData::SplineMajorDiaIntMin},
              {"Major diameter internal (Max)", "Dri max", "DEI max", &SplineData::SplineMajorDiaIntMax}};
    case Group::MajorExt:
      // The maximum comes first here, unlike the other diameter groups, so the default marker on
      // row 0 points at the maximum.
      return {{"Major diameter external (Max)", "Do max", "DEE max", &SplineData::SplineMajorDiaExtMax},
              {"Major diameter external (Min)", "Do min", "DEE min", &SplineData::SplineMajorDiaExtMin}};
    case Group::MinorInt:
      return {{"Minor diameter internal (Min)", "Di min", "DII min", &SplineData::SplineMinorDiaIntMin},
              {"Minor diameter internal (Max)", "Di max", "DII max", &SplineData::SplineMinorDiaIntMax}};
    case Group::MinorExt:
      return {{"Minor diameter external (Min)", "Dre min", "DIE min", &SplineData::SplineMinorDiaExtMin},
              {"Minor diameter external (Max)", "Dre max", "DIE max", &SplineData::SplineMinorDiaExtMax}};
    case Group::FormInt:
      return {{"Form diameter internal", "Dfi", "DFI", &SplineData::SplineFormDiameterInt},
              {"Fillet radius", "", "", &SplineData::SplineFilletRadius}};
    case Group::FormExt:
      return {{"Form diameter external", "Dfe", "DFE", &SplineData::SplineFormDiameterExt},
              {"Fillet radius", "", "", &SplineData::SplineFilletRadius}};
    case Group::Clearances:
      // This is the one group where the inch flag changes the rows themselves: five clearances for
      // inch, two for metric.
      if (inch)
        return {{"Maximum Actual Clearance", "cx", "cx", &SplineData::SplineMaxActualClearance},
                {"Minimum Actual Clearance", "ci", "ci", &SplineData::SplineMinActualClearance},
                {"Maximum Effective Clearance", "cv max", "cv max", &SplineData::SplineMaxEffectiveClearance},
                {"Minimum Effective Clearance", "cv min", "cv min", &SplineData::SplineMinEffectiveClearance},
                {"Form Clearance", "cf", "cf", &SplineData::SplineFormClearance}};
      return {{"Effective Clearance", "CV", "CV", &SplineData::SplineEffectiveClearance},
              {"Form Clearance", "CF", "CF", &SplineData::SplineFormClearance}};
    case Group::ToothThickness:
      return {{"Actual tooth thickness (Min)", "t min", "S min", &SplineData::SplineToothThicknessActMin},
              {"Actual tooth thickness (Max)", "t max", "S max", &SplineData::SplineToothThicknessActMax},
              {"Effective tooth thickness (Min)", "tv min", "SV min", &SplineData::SplineToothThicknessEffMin},
              {"Effective tooth thickness (Max)", "tv max", "SV max", &SplineData::SplineToothThicknessEffMax}};
    case Group::None: break;
  }
  return {};
}

// The term a limit is shown under, to name it in a refusal.
std::string TermOf(double SplineData::*field) {
  // Searches the groups in this order and takes the first match. The fillet radius stands in both
  // form groups under the same term, so either match reads the same. A field outside these groups
  // gives an empty name.
  for (Group group : {Group::SpaceWidth, Group::MajorInt, Group::MajorExt, Group::MinorInt, Group::MinorExt,
                      Group::FormInt, Group::FormExt, Group::ToothThickness})
    for (const Row& row : RowsOf(group, true))
      if (row.value == field) return row.term;
  return {};
}

// The limits of an editable group as the boxes give them, held to the rules
// the part is built by together with the spline's other limits. False, after
// telling the designer which box breaks which rule, when one does; the
// spline is then as it was.
bool WriteLimits(Program& program, Group group) {
  MoreInformationControls& f = program.moreInfo;
  SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  // The rules compare limits with one another, so the typed values are tried in a full copy beside
  // the limits that were not edited.
  SplineData edited = s;
  // Remembers which fields took a number, so that only those are copied back and marked as typed.
  std::vector<double SplineData::*> written;
  // The inch flag matters only to the clearances, and cmdOK_Click does not send that group here.
  const std::vector<Row> rows = RowsOf(group, true);
  for (int row = 0; row <= f.intLastRow && row < static_cast<int>(rows.size()); ++row) {
    // A box as the window opened it gives its limit whole.
    NumberEntry entry = ReadNumberEntry(f.txtMoreInfo(row).Text(), units, NumberLocale{});
    if (const std::optional<double> shown = f.txtMoreInfo(row).ShownNumber()) entry = {true, shown, std::nullopt};
    program.blnNumberOK = entry.ok;
    // A box without a readable number is passed over, and its limit keeps the former value.
    if (!entry.ok || !entry.value) continue;
    edited.*rows[static_cast<size_t>(row)].value = *entry.value;
    written.push_back(rows[static_cast<size_t>(row)].value);
  }
  if (const auto fault = CheckSplineLimits(edited)) {
    const auto named = [&](double SplineData::*field) {
      return TermOf(field) + " " + FormatNumber(edited.*field, "##0.0000") + units.strUnit;
    };
    // A fault that names no second limit gets the circular pitch as the figure for its message.
    const std::string other = fault->other != nullptr
                                  ? named(fault->other)
                                  : FormatNumber(edited.SplineCircularPitch, "##0.0000") + units.strUnit;
    program.messageBoxes.MsgBox(
        named(fault->field) + ": " + SplineLimitRuleText(*fault, other, program.messages.strMsgGreaterThanZero),
        msgbox::Exclamation | msgbox::SystemModal);
    return false;
  }
  // Reached only when the whole set has passed, so the design never takes part of a group that
  // breaks a rule.
  for (double SplineData::*field : written) {
    s.*field = edited.*field;
    MarkSplineLimitTyped(s, field);
  }
  return true;
}

}  // namespace

void spline_information::LoadValues(Program& program, const std::vector<double>& dblMoreInfo,
                                    const std::vector<std::string>& strTerm,
                                    const std::vector<std::string>& strSymbol, const std::string& strCaption,
                                    int16_t Index, int16_t UseValue, const std::string& Units, int16_t AllowEdit) {
  MoreInformationControls& f = program.moreInfo;
  // Holds the button's index, not the Group. The handlers test it against 2 or pass it through
  // GroupOf.
  f.intGroup = Index;
  // The number of the last row, one less than the count: three values give 2. The list must hold
  // at least one value.
  f.intLastRow = static_cast<int16_t>(dblMoreInfo.size() - 1);
  AttachInformationWindow(program);
  if (!f.IsLoaded()) f.Load();
  if (UseValue < 0) {
    f.imgUseValue.Visible = false;
  } else {
    // The marker is placed level with the box of the row it points at, so UseValue must be a row
    // number or negative.
    f.imgUseValue.Move(3700, f.txtMoreInfo(UseValue).Top + 62, f.imgUseValue.Width, f.imgUseValue.Height);
    f.imgUseValue.Visible = true;
  }
  f.SetCaption(strCaption);
  // Every row is reset first, so no box keeps the editable state of the group shown before.
  for (int row = 0; row < MoreInformationControls::kRows; ++row) SetControlEditable(f.txtMoreInfo(row), 0, false);
  // The three pitch buttons can be edited under any class of fit; other groups only when the class
  // is 0.
  const bool editable = Index < 3 || program.design.spline.intSplineClass == 0;
  // strTerm and strSymbol are indexed along with the values and must be at least as long.
  for (size_t i = 0; i < dblMoreInfo.size(); ++i) {
    forms::Control& box = f.txtMoreInfo(static_cast<int>(i));
    box.Visible = true;
    f.lblTerm(static_cast<int>(i)).SetCaption(strTerm[i]);
    // A limit the calculation leaves undefined shows blank, as on the page.
    if (SplineComputed(dblMoreInfo[i]))
      box.SetNumberText(FormatNumber(dblMoreInfo[i], "##0.0000") + Units, dblMoreInfo[i]);
    else
      box.SetText("");
    f.lblSymbol(static_cast<int>(i)).SetCaption(strSymbol[i]);
    if (editable) SetControlEditable(box, AllowEdit, AllowEdit == -1);
  }
  // The base height serves one row and each further row adds one row pitch, so three rows add two.
  // The buttons are then placed from the new bottom edge, which is why the height is set first.
  f.Height = 2175 + MoreInformationControls::kRowPitch * static_cast<double>(dblMoreInfo.size() - 1);
  for (forms::Control* button : {&f.cmdCancel, &f.cmdOK, &f.cmdHelp})
    button->Move(button->Left, f.Height - 1000, button->Width, button->Height);
  // The main window gives up its topmost place so that it cannot cover this one. The guard gives
  // it back when Show returns, or if it throws, provided the designer still has that option on.
  SetWindowOnTop(program.main, kNotOnTop);
  ScopeGuard onTop([&program] {
    if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
  });
  f.cmdOK.SetFocus();
  f.Show(forms::ShowMode::Modal);
}

void spline_information::txtMoreInfo_LostFocus(Program& program, int16_t Index) {
  MoreInformationControls& f = program.moreInfo;
  forms::Control& box = f.txtMoreInfo(Index);
  // Outside the pitch group no box depends on another, so the entry is only rewritten in its tidy
  // form. The rules are checked together when OK is pressed.
  if (f.intGroup > 2) {
    const NumberEntry entry = ReadNumberEntry(box.Text(), program.design.units, NumberLocale{});
    if (entry.ok && entry.text && entry.value) box.SetNumberText(*entry.text, *entry.value);
    return;
  }
  if (!LocaleNumber(box.Text(), NumberLocale{})) {
    program.messageBoxes.MsgBox(program.messages.strMsgEnterNumber, msgbox::Information);
    box.SetFocus();
    return;
  }
  const auto read = [&f](int row) { return BoxNumber(f.txtMoreInfo(row)); };
  const auto write = [&f](int row, double x) { f.txtMoreInfo(row).SetNumberText(FormatNumber(x, "##0.0000"), x); };
  switch (Index) {
    case 0:
      write(0, read(0));
      // A pitch of 0 would divide by zero, so the module box then keeps its last value. Otherwise
      // 10 gives a module of 2.54 and a stub pitch of 20.
      if (read(0) > 0) write(1, kMillimetresPerInch / read(0));
      write(2, 2 * read(0));
      return;
    case 1:
      write(1, read(1));
      // Row 0 has to be filled before row 2, which doubles it: a module of 2.54 gives 10, then 20.
      if (read(1) > 0) write(0, kMillimetresPerInch / read(1));
      write(2, 2 * read(0));
      return;
    default:
      // The stub pitch is halved first and the module follows from the half: 20 gives 10, then
      // 2.54.
      if (read(2) <= 0) return;
      write(2, read(2));
      write(0, read(2) / 2);
      if (read(0) > 0) write(1, kMillimetresPerInch / read(0));
      return;
  }
}

void spline_information::cmdOK_Click(Program& program) {
  MoreInformationControls& f = program.moreInfo;
  SplineData& s = program.design.spline;
  const UnitSystem& units = program.design.units;
  // With a class of fit set, every group but the pitch is read-only, so OK just closes the window.
  if (s.intSplineClass != 0 && f.intGroup > 2) {
    f.Unload();
    return;
  }
  // A zero in any editable box stops OK before anything is written, and the window stays open.
  // Locked boxes are not tested, so a clearance of 0 does no harm.
  for (int row = 0; row <= f.intLastRow; ++row) {
    if (!f.txtMoreInfo(row).Locked && ParseDecimal(f.txtMoreInfo(row).Text()) == 0) {
      program.messageBoxes.MsgBox("SOMETHING = 0", msgbox::OkOnly);
      return;
    }
  }
  const auto read = [&f](int row) { return BoxNumber(f.txtMoreInfo(row)); };
  const Group group = GroupOf(f.intGroup);
  const bool ticked = program.options.chkSplineSpaceAndTooth.Value() == 1;
  MainWindowControls& w = program.main;
  switch (group) {
    case Group::Pitch:
      // The boxes keep the three forms in step as they are typed; the pitch
      // is the one of its own standard.
      s.Pitch.value = s.Pitch.metric ? read(1) : read(0);
      SetPitchListText(program);
      break;
    case Group::PitchDiameter:
      // The diameter is stored first because the pitch is worked out from it, in inches: 20 teeth
      // on 50.8 mm are 20 / 2 = 10.
      s.SplinePitchDiameter = read(0);
      s.Pitch = SplinePitchOfDiametralPitch(s.Pitch.metric,
                                            s.intSplineTeeth / (s.SplinePitchDiameter / units.UnitsPerInch));
      SetPitchListText(program);
      break;
    // The clearances are shown read-only, so there is nothing to store.
    case Group::Clearances:
    case Group::None: break;
    default:
      // On a broken rule the window stays open with the typed values still in their boxes.
      if (!WriteLimits(program, group)) return;
      // Runs before the page's box is filled, since the text below is taken from the model's space
      // width or tooth thickness.
      ApplySplineModel(s, ticked, s.SplineBasicSpaceWidth);
      if (group == Group::SpaceWidth)
        w.txtSpaceWidthInternal.SetText(FormatNumber(s.SplineModelSpaceWidth, units.strNumberFormat) + units.strUnit);
      if (group == Group::ToothThickness)
        w.txtToothThicknessExternal.SetText(FormatNumber(s.SplineModelToothThickness, units.strNumberFormat) +
                                            units.strUnit);
      break;
  }
  // Unloading ends the modal Show, and control returns to cmdSpline_Click, which recalculates the
  // spline.
  f.Unload();
}

void cmdSpline_Click(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  const SplineData& s = program.design.spline;
  const Group group = GroupOf(Index);
  const bool inch = !s.Pitch.metric;
  const bool ticked = program.options.chkSplineSpaceAndTooth.Value() == 1;
  const std::string& unit = program.design.units.strUnit;

  std::vector<forms::Control*> highlighted;
  // Not every button has a page box with its number, so the index is tested before the box is
  // fetched.
  if (w.txtSpline.Has(Index)) highlighted.push_back(&w.txtSpline(Index));
  if (group == Group::SpaceWidth) {
    highlighted.push_back(&w.txtSpaceWidthInternal);
    // Button 15 opens the same group as button 6, so that button's box is lit as well. With index
    // 6 it is already in the list.
    if (Index == 15) highlighted.push_back(&w.txtSpline(6));
  }
  if (group == Group::ToothThickness) highlighted.push_back(&w.txtToothThicknessExternal);
  std::vector<int32_t> colours;
  for (forms::Control* box : highlighted) {
    colours.push_back(box->BackColor);
    box->BackColor = kHighlight;
  }

  const std::vector<Row> rows = RowsOf(group, inch);
  // Row 0 carries the marker unless a group says otherwise; -1 hides it where no single row is the
  // one the model uses.
  int16_t marker = 0;
  std::string units = unit;
  int16_t edit = -1;
  switch (group) {
    case Group::Pitch:
      marker = -1;
      units.clear();
      break;
    // Row 2 is the smallest actual space width, row 3 the largest; the option decides which one is
    // marked.
    case Group::SpaceWidth: marker = ticked ? 2 : 3; break;
    // The minimum comes first in this group, so row 1 is the maximum diameter.
    case Group::MinorExt: marker = 1; break;
    case Group::Clearances:
      marker = -1;
      edit = 0;
      break;
    // The option works the other way round from the space width: ticked marks row 1, the thickest
    // actual tooth, otherwise row 0, the thinnest.
    case Group::ToothThickness: marker = ticked ? 1 : 0; break;
    default: break;
  }
  if (!rows.empty()) {
    // Puts the colours back even if filling or showing the window throws.
    ScopeGuard restore([&] {
      for (size_t i = highlighted.size(); i-- > 0;) highlighted[i]->BackColor = colours[i];
    });
    std::vector<double> values;
    std::vector<std::string> terms, symbols;
    for (const Row& r : rows) {
      // The pitch rows have a null value pointer and must go through their conversion function;
      // the others read their field directly.
      values.push_back(r.pitchForm != nullptr ? r.pitchForm(s.Pitch) : s.*r.value);
      terms.emplace_back(r.term);
      symbols.emplace_back(inch ? r.inch : r.metric);
    }
    spline_information::LoadValues(program, values, terms, symbols, s.SplineStandard + " - " + w.cmbClassFit.Text(),
                                   Index, marker, units, edit);
  }
  // A group without rows never creates the guard above, so its boxes get their colours back here.
  // The recalculation follows for every button, after any edit has been stored.
  for (size_t i = highlighted.size(); i-- > 0;) highlighted[i]->BackColor = colours[i];
  CalculateSpline(program);
}

}  // namespace rovindel
