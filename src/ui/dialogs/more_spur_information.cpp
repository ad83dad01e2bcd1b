/*
 * Shows one of seventeen groups of spur gear values in a modal window and works out what the user
 * may change there. A click filters a table of rows, each with a function that reads its value
 * from the design, and decides the units, the marked row and whether the boxes are open for
 * editing. The window is then laid out, its handlers are attached and it is shown; control returns
 * once it has closed, and the page is refreshed. The window object in Program is shared state: its
 * group number and box rows tell the commit and OK handlers which rules apply, so the order of the
 * table rows is part of their contract.
 */
#include "ui/dialogs/more_spur_information.h"

#include <array>
#include <initializer_list>

#include "builders/services/keep_on_top.h"
#include "page_formulas/number_entry.h"
#include "support/number_format.h"
#include "support/scope_guard.h"
#include "ui/dialogs/backlash_window.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

namespace msgbox = forms::msgbox;

// The captions of the main window's labels beside the seventeen values, as
// designed; a label the page relabels at run time is read from the page.
constexpr std::array<const char*, 18> kGroupLabels = {
    "",          "Pitch diameter:",   "Major diameter:", "Minor diameter:", "Addendum:",     "Dedendum:",
    "Add. mod. coef.:", "Addendum mod.:", "Pressure angle:", "Base diameter:", "Whole depth:", "Circular pitch:",
    "Fillet radius:",   "Backlash:",      "Tooth thickness", "Face width:",    "Diametral pitch:",
    "Center distance:"};

// Which sets show a row: the helical rows follow the design's gear type,
// except those of groups 1 and 3, which follow the page's gear-type list.
enum class Shown { Always, Helical, Spur, ListHelical, ListSpur };

// The value functions capture nothing, so they convert to plain function pointers and the table
// can be constexpr. A row has no box number of its own: it gets one by counting the rows of its
// group that pass the Shown test. Recompute and WriteBack address boxes by that number, so
// inserting or reordering a row here means changing their cases too.
struct GroupRow {
  int group;
  Shown when;
  const char* term;
  const char* symbol;
  double (*value)(const SpurDesign&, bool internal);
  const char* internalTerm = nullptr;  // the term an internal set shows instead
};

using S = const SpurDesign&;

// The rows of each group, in the order the window shows them.
constexpr GroupRow kGroupRows[] = {
    {1, Shown::Always, "Pitch Diameter, Gear", "Dg", [](S s, bool) { return s.PitchDiameter[2]; }},
    {1, Shown::Always, "Pitch Diameter, Pinion", "Dp", [](S s, bool) { return s.PitchDiameter[1]; }},
    {1, Shown::ListHelical, "NormalPitch Diameter, Gear", "Dgn", [](S s, bool) { return s.NormalPitchDiameter[2]; }},
    {1, Shown::ListHelical, "Normal Pitch Diameter, Pinion", "Dpn",
     [](S s, bool) { return s.NormalPitchDiameter[1]; }},
    {2, Shown::Always, "Major Diameter, Gear", "Do", [](S s, bool) { return s.MajorDiameter[2]; }},
    {2, Shown::Always, "Major Diameter, Pinion", "do", [](S s, bool) { return s.MajorDiameter[1]; }},
    {2, Shown::Always, "Topping Adjustment, Gear", "", [](S s, bool) { return s.ToppingAdjustment[2]; }},
    {2, Shown::Always, "Topping Adjustment, Pinion", "", [](S s, bool) { return s.ToppingAdjustment[1]; }},
    {3, Shown::Always, "Minor Diameter, Gear", "Dr", [](S s, bool) { return s.MinorDiameter[2]; },
     "Internal Diameter, Gear"},
    {3, Shown::Always, "Minor Diameter, Pinion", "dr", [](S s, bool) { return s.MinorDiameter[1]; }},
    // An internal gear has no form diameter of its own.
    {3, Shown::ListSpur, "True Involute Form Dia., Gear", "DTIF",
     [](S s, bool internal) { return internal ? 0.0 : s.SpurFormDiameter[2]; }},
    {3, Shown::ListSpur, "True Involute Form Dia., Pinion", "dTIF", [](S s, bool) { return s.SpurFormDiameter[1]; }},
    {4, Shown::Always, "Addendum, Gear", "a", [](S s, bool) { return s.Addendum[2]; }},
    {4, Shown::Always, "Addendum, Pinion", "a", [](S s, bool) { return s.Addendum[1]; }},
    {4, Shown::Always, "Addendum Coefficient", "An", [](S s, bool) { return s.AddendumCoef[2]; }},
    {4, Shown::Always, "Clearance Coefficient", "ce", [](S s, bool) { return s.ClearanceCoef[2]; }},
    {5, Shown::Always, "Dedendum, Gear", "b", [](S s, bool) { return s.Dedendum[2]; }},
    {5, Shown::Always, "Dedendum, Pinion", "b", [](S s, bool) { return s.Dedendum[1]; }},
    {6, Shown::Always, "Add Mod Coefficient, Gear", "", [](S s, bool) { return s.AddendumModificationCoef[2]; }},
    {6, Shown::Always, "Add Mod Coefficient, Pinion", "", [](S s, bool) { return s.AddendumModificationCoef[1]; }},
    {7, Shown::Always, "Addendum Modification, Gear", "", [](S s, bool) { return s.AddendumModification[2]; }},
    {7, Shown::Always, "Addendum Modification, Pinion", "", [](S s, bool) { return s.AddendumModification[1]; }},
    {7, Shown::Spur, "Approach Length", "MA", [](S s, bool) { return s.ApproachLength; }},
    {7, Shown::Spur, "Recess Length", "MR", [](S s, bool) { return s.RecessLength; }},
    {7, Shown::Spur, "Contact Ratio", "mp", [](S s, bool) { return s.SpurContactRatio; }},
    // Ø, the character 216 of the Western code page.
    {8, Shown::Always, "Pressure Angle, Transverse", "\xC3\x98", [](S s, bool) { return s.PressureAngle; }},
    {8, Shown::Always, "Pressure Angle, Normal", "\xC3\x98n", [](S s, bool) { return s.NormalPressureAngle; }},
    {8, Shown::Always, "Pressure Angle, Working", "", [](S s, bool) { return s.OperatingPressureAngle; }},
    {9, Shown::Always, "Base Diameter, Gear", "Db", [](S s, bool) { return s.BaseDiameter[2]; }},
    {9, Shown::Always, "Base Diameter, Pinion", "db", [](S s, bool) { return s.BaseDiameter[1]; }},
    {9, Shown::Helical, "Normal Base Diameter, Gear", "Dbn", [](S s, bool) { return s.NormalBaseDiameter[2]; }},
    {9, Shown::Helical, "Normal Base Diameter, Pinion", "dbn", [](S s, bool) { return s.NormalBaseDiameter[1]; }},
    {10, Shown::Always, "Whole Depth, Gear", "ht", [](S s, bool) { return s.WholeDepth[2]; }},
    {10, Shown::Always, "Whole Depth, Pinion", "ht", [](S s, bool) { return s.WholeDepth[1]; }},
    {11, Shown::Always, "Circular Pitch, Gear", "p", [](S s, bool) { return s.CircularPitch; }},
    {11, Shown::Always, "Circular Pitch, Pinion", "p", [](S s, bool) { return s.CircularPitch; }},
    {11, Shown::Helical, "Normal Circular Pitch, Gear", "pn",
     [](S s, bool) { return s.CircularPitch * s.CosHelixAngle; }},
    {11, Shown::Helical, "Normal Circular Pitch, Pinion", "pn",
     [](S s, bool) { return s.CircularPitch * s.CosHelixAngle; }},
    {12, Shown::Always, "Fillet Radius, Gear", "", [](S s, bool) { return s.FilletRadius[2]; }},
    {12, Shown::Always, "Fillet Radius, Pinion", "", [](S s, bool) { return s.FilletRadius[1]; }},
    {12, Shown::Always, "Fillet Radius Coeff., Gear", "", [](S s, bool) { return s.FilletCoeff[2]; }},
    {12, Shown::Always, "Fillet Radius Coeff., Pinion", "", [](S s, bool) { return s.FilletCoeff[1]; }},
    {13, Shown::Always, "Backlash, Gear", "B", [](S s, bool) { return s.Backlash[2]; }},
    {13, Shown::Always, "Backlash, Pinion", "B", [](S s, bool) { return s.Backlash[1]; }},
    {14, Shown::Always, "Tooth Thickness, Gear", "t", [](S s, bool) { return s.ToothThickness[2]; }},
    {14, Shown::Always, "Tooth Thickness, Pinion", "t", [](S s, bool) { return s.ToothThickness[1]; }},
    {14, Shown::Helical, "Normal Tooth Thickness, Gear", "tn", [](S s, bool) { return s.NormalToothThickness[2]; }},
    {14, Shown::Helical, "Normal Tooth Thickness, Pinion", "tn",
     [](S s, bool) { return s.NormalToothThickness[1]; }},
    {15, Shown::Always, "Face Width, Gear", "F", [](S s, bool) { return s.FaceWidth[2]; }},
    {15, Shown::Always, "Face Width, Pinion", "F", [](S s, bool) { return s.FaceWidth[1]; }},
    {16, Shown::Always, "Pitch, Diametral ", "Pd", [](S s, bool) { return s.DiametralPitch; }},
    {16, Shown::Always, "Modular", "m", [](S s, bool) { return s.ModularPitch; }},
    {16, Shown::Helical, "Pitch, Normal Diametral", "Pdn", [](S s, bool) { return s.NormalDiametralPitch; }},
    {16, Shown::Helical, "Modular, Normal", "mn", [](S s, bool) { return s.NormalModularPitch; }},
    {17, Shown::Always, "Center Distance", "", [](S s, bool) { return s.CenterDistance; }},
    {17, Shown::Spur, "Center Distance Extension", "", [](S s, bool) { return s.CenterDistanceExtension; }},
};

// Gives the page's box for a group, which cmdSpur_Click highlights while the window is open. Any
// number outside 1 to 16 falls to the centre distance; the caller has already limited it to 1 to
// 17.
forms::Control& GroupBox(MainWindowControls& w, int group) {
  switch (group) {
    case 1: return w.txtPitchDiameter(0);
    case 2: return w.txtSpurMajorDiameter;
    case 3: return w.txtSpurMinorDiameter;
    case 4: return w.txtAddendum;
    case 5: return w.txtDedendum;
    case 6: return w.txtAddModCoef;
    case 7: return w.txtGearModification;
    case 8: return w.txtGearPressureAngle;
    case 9: return w.txtBaseCircle;
    case 10: return w.txtGearWholeDepth;
    case 11: return w.txtGearCircularPitch;
    case 12: return w.txtGearFillet;
    case 13: return w.txtBacklash;
    case 14: return w.txtGearToothThickness;
    case 15: return w.txtGearFaceWidth;
    case 16: return w.txtNormalDiametralPitch;
    default: return w.txtCenterDistance(0);
  }
}

// Takes the page's own label where one exists for the group, since its text may have changed at
// run time, and the table's otherwise. One closing colon is dropped, so "Face width:" becomes
// "Face width", while "Tooth thickness" stays as it is. The group must be 0 to 17, as the table is
// indexed without a check.
std::string GroupCaption(const MainWindowControls& w, int group) {
  std::string caption = w.Label1.Has(group) ? w.Label1(group).Caption() : kGroupLabels[group];
  if (!caption.empty() && caption.back() == ':') caption.pop_back();
  return caption;
}

std::string ValueText(double value, int16_t index, size_t row, const std::string& units) {
  // Rows 2 and 3 of groups 4 and 12 are coefficients and carry no unit. Group 5 has only two rows,
  // so both of its values keep theirs.
  if (index == 4 || index == 5 || index == 12)
    return FormatNumber(value, "##0.0000") + (row < 2 ? units : std::string());
  if (index == 8) return FormatNumber(value, "##0.0000") + units;
  if (index == 14) return row < 4 ? FormatNumber(value, "##0.00000") + units : FormatNumber(value, "##0.000");
  return row < 4 ? FormatNumber(value, "##0.0000") + units : FormatNumber(value, "##0.00");
}

// Joins the lines with carriage returns for a message box. The separator depends on text already
// being there, so an empty first line would leave no blank line behind.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty()) text += '\r';
    text += line;
  }
  return text;
}

// Runs at every opening and assigns the handlers anew. They hold references to the program and to
// the window inside it, so both must outlive the window's use.
void AttachInformationWindow(Program& program) {
  MoreSpurInformationControls& f = program.moreSpurInfo;
  // A help text that is already set stays: LoadValues fills strHelp before it loads the window,
  // and this default must not replace it.
  f.Form_Load = [&f] {
    if (f.strHelp.empty()) f.strHelp = kDefaultInformationHelp;
  };
  // The row is captured by value, so each box reports its own number and not the loop's last one.
  for (int row = 0; row < MoreSpurInformationControls::kRows; ++row)
    BindCommit(f.txtMoreInfo(row), [&program, row] { txtMoreInfo_LostFocus(program, static_cast<int16_t>(row)); });
  // The index tells the two buttons apart in cmdOK_Click: 0 writes the group back and closes, 1
  // writes it back and normally leaves the window open.
  f.cmdOK(0).Click = [&program] { cmdOK_Click(program, 0); };
  f.cmdOK(1).Click = [&program] { cmdOK_Click(program, 1); };
  // Closes without writing anything back. What an earlier press of the second OK button wrote
  // stays in the design.
  f.cmdCancel.Click = [&f] { f.Unload(); };
  f.cmdHelp.Click = [&program] {
    program.messageBoxes.MsgBox(program.moreSpurInfo.strHelp, msgbox::Information);
  };
  f.imgUseValue.Click = [&program] {
    program.messageBoxes.MsgBox(program.messages.strMsgModelValueIcon, msgbox::Information);
  };
}

}  // namespace

// Expects at least one value, and a term and a symbol for each, because strTerm[0] is read and the
// height uses the row count less one. There may be no more values than the window has rows. The
// call blocks until the window has closed.
void LoadValues(Program& program, const std::vector<double>& dblMoreInfo, const std::vector<std::string>& strTerm,
                const std::vector<std::string>& strSymbol, const std::string& strCaption, int16_t Index,
                int16_t UseValue, const std::string& Units, int16_t AllowEdit, const std::string& help) {
  MoreSpurInformationControls& f = program.moreSpurInfo;
  // A group without help of its own shows the default text, never the help
  // of the group shown before it.
  f.strHelp = help.empty() ? kDefaultInformationHelp : help;
  // The commit and OK handlers read this number to choose their rules, so it must be set before
  // the window is shown.
  f.intGroup = Index;
  AttachInformationWindow(program);
  if (!f.IsLoaded()) f.Load();
  // UseValue is the row of the marked value, so the icon is placed against the top of that row's
  // box.
  if (UseValue < 0) {
    f.imgUseValue.Visible = false;
  } else {
    f.imgUseValue.Move(3700, f.txtMoreInfo(UseValue).Top + 62, f.imgUseValue.Width, f.imgUseValue.Height);
    f.imgUseValue.Visible = true;
  }
  f.SetCaption(strCaption);
  // Every row gets the group's general setting first, including rows this group does not use, so
  // nothing remains from the group shown before. The exceptions below must follow this loop or
  // they would be overwritten.
  for (int row = 0; row < MoreSpurInformationControls::kRows; ++row)
    SetControlEditable(f.txtMoreInfo(row), AllowEdit, AllowEdit == -1);
  const size_t rows = dblMoreInfo.size();
  for (size_t i = 0; i < rows; ++i) {
    forms::Control& box = f.txtMoreInfo(static_cast<int>(i));
    box.Visible = true;
    f.lblTerm(static_cast<int>(i)).SetCaption(strTerm[i]);
    // The third pressure angle is a result of the set and is not written back, so it stays closed
    // even when the other two can be edited.
    if (Index == 8 && i == 2) SetControlEditable(box, 0, false);
    // The box gets the unrounded value along with its text. A diameter of 2.123456 shows as
    // 2.1235, yet an untouched box gives 2.123456 back to the design.
    box.SetNumberText(ValueText(dblMoreInfo[i], Index, i, Units), dblMoreInfo[i]);
    f.lblSymbol(static_cast<int>(i)).SetCaption(strSymbol[i]);
  }
  // The first term identifies the groups with special rows. For groups 6 and 7, an enlarged pinion
  // closes the gear's box and leaves only the pinion's modification to change. Rows 2 to 4 of
  // group 7 are the approach, recess and contact ratio, which Recompute works out.
  const std::string& first = strTerm[0];
  if (first == "Add Mod Coefficient, Gear" || first == "Addendum Modification, Gear") {
    if (program.main.chkEnlargedPinion.Value() == 1) SetControlEditable(f.txtMoreInfo(0), 0, false);
    for (int row : {2, 3, 4}) SetControlEditable(f.txtMoreInfo(row), 0, false);
  } else if (first == "Major Diameter, Gear" && rows > 2 && strTerm[2] == "Topping Adjustment, Gear") {
    // The topping adjustments can be edited even where the major diameters above them cannot.
    // cmdOK_Click therefore lets group 2 past a locked first box, and WriteBack then skips the two
    // diameters.
    for (int row : {2, 3}) SetControlEditable(f.txtMoreInfo(row), -1, true);
  } else if (first == "Minor Diameter, Gear" && program.design.spur.PitchOption == 2) {
    // PitchOption 2 opens the whole group, but rows 2 and 3 hold form diameters, which are
    // results: WriteBack takes only rows 0 and 1 of this group.
    for (int row : {2, 3}) SetControlEditable(f.txtMoreInfo(row), 0, false);
  }
  // One row gives a height of 2175 and each further row adds one row pitch. The count is unsigned,
  // so zero rows would wrap round to a huge number here. The buttons sit 1000 above the bottom, at
  // 1175 for a single row.
  f.Height = 2175 + MoreSpurInformationControls::kRowPitch * static_cast<double>(rows - 1);
  const double buttons = f.Height - 1000;
  for (forms::Control* button : {&f.cmdCancel, &f.cmdOK(0), &f.cmdOK(1), &f.cmdHelp})
    button->Move(button->Left, buttons, button->Width, button->Height);
  // A main window kept on top could cover the dialog, so it gives up that place while the dialog
  // is open. The guard puts it back on every way out, an exception included, and reads
  // blnKeepOnTop only then.
  SetWindowOnTop(program.main, kNotOnTop);
  ScopeGuard onTop([&program] {
    if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
  });
  // The focus has to be set before Show, which returns only when the window has closed.
  f.cmdOK(0).SetFocus();
  f.Show(forms::ShowMode::Modal);
}

// Chooses the text by the group and by the page's pitch list. With entry 2 of the list each group
// has its own text; with other entries only groups 6, 7, 14, 15 and 17 do, and the rest get the
// general hint. It only describes editing: cmdSpur_Click decides what can be edited.
std::string GetSpurHelp(const Program& program, int16_t Index) {
  const MainWindowControls& w = program.main;
  const std::string hint = kDefaultInformationHelp;
  const std::string enlargedHint =
      "To enable editing of these values set the Pitch data option to 'Non-standard pitches' or 'Enlarged "
      "Pinion-standard gear'.";
  const std::string modificationHint = Lines({"To enable editing of these values set the Pitch data option to",
                                              "'Non-standard pitches', 'Enlarged Pinion-standard gear' or",
                                              "select the Addendum Modification option 'Manual only' in the Options menu."});
  // The varying line names the related quantity. Outside entry 2 of the pitch list, group 6 passes
  // the modification and group 7 its coefficient.
  const auto modificationList = [](std::string_view item) {
    return Lines({"Changing these values may also change the following:", "   Addendum", "   Dedendum",
                  "   Tooth Thickness", item, "   Major Diameter", "   Minor Diameter", "   Center Distance"});
  };
  const auto will = [](std::initializer_list<std::string_view> items) {
    std::string text = "Changing these values will also change the following:";
    for (std::string_view item : items) text += "\r" + std::string(item);
    return text;
  };
  const bool modification =
      w.chkEnlargedPinion.Value() == 1 || program.options.cmbAllowModification.ListIndex() == 1;
  if (Index < 1 || Index > 17) return hint;
  if (w.cmbDiametralPitch.ListIndex() == 2) {
    switch (Index) {
      case 1:
        return will({"   Diametral Pitch or Module", "   Circular Pitch", "   Addendum", "   Dedendum",
                     "   Tooth Thickness", "   Addendum Modification", "   Major Diameter", "   Minor Diameter",
                     "   Base Diameter"});
      case 2:
        return will({"   Addendum", "   Dedendum", "   Tooth Thickness", "   Addendum Modification",
                     "   Minor Diameter"});
      case 3:
        return will({"   Addendum", "   Dedendum", "   Tooth Thickness", "   Addendum Modification",
                     "   Major Diameter"});
      case 4:
        return will({"   Addendum", "   Dedendum", "   Tooth Thickness", "   Addendum Modification",
                     "   Major Diameter", "   Minor Diameter"});
      case 5:
        return will({"   Addendum", "   Tooth Thickness", "   Addendum Modification", "   Major Diameter",
                     "   Minor Diameter"});
      case 6:
      case 7: return modification ? modificationList("   Addendum Modification") : modificationHint;
      case 8:
        return Lines({"Changing these values may also change the following:", "   Addendum", "   Dedendum",
                      "   Base Diameter"});
      case 9: return will({"   Pressure Angle", "   Addendum", "   Dedendum", "   Tooth Thickness"});
      case 10:
        return Lines({"This value can not be changed directly.  Changing one of the following values will effect "
                      "these values:",
                      "   Addendum", "   Dedendum", "   Addendum Coefficient", "   Dedendum Coefficient"});
      case 11:
        return will({"   Diametral Pitch and Module", "   Addendum", "   Dedendum", "   Tooth Thickness",
                     "   Addendum Modification", "   Major Diameter", "   Minor Diameter", "   Base Diameter"});
      case 12: return will({"   Fillet Radius", "   Fillet Radius Coefficient"});
      case 13: return will({"   Tooth thickness"});
      case 14: return will({"   Backlash"});
      case 15: return will({"   Face Width"});
      case 16: return will({"   Pitch Diamter", "   Major Diameter", "   Minor Diameter", "   Base Diameter"});
      default: return will({"   Tooth Thickness"});
    }
  }
  switch (Index) {
    case 6: return modification ? modificationList("   Addendum Modification") : modificationHint;
    case 7: return modification ? modificationList("   Addendum Modification Coeff.") : modificationHint;
    case 14: return will({"   Backlash"});
    case 15: return will({"   Face Width"});
    case 17: return enlargedHint;
    default: return hint;
  }
}

// An index outside 1 to 17 opens no window and only refreshes the page.
void cmdSpur_Click(Program& program, int16_t Index) {
  MainWindowControls& w = program.main;
  if (Index < 1 || Index > 17) {
    Update_Form(program);
    return;
  }
  const SpurDesign& s = program.design.spur;
  const std::string& unit = program.design.units.strUnit;
  const bool helical = s.GearType != 0;
  const bool listHelical = w.cmbGearType.ListIndex() != 0;
  const bool enlarged = w.chkEnlargedPinion.Value() == 1;
  const bool internal = w.chkInternal.Value() == 1;
  // The marker is a row number: the table lists the gear before the pinion, so the active gear is
  // row 0 and the active pinion row 1. Groups 8 to 12 and group 16 show no marker.
  int16_t marker = program.design.active.blnGearActive ? 0 : 1;
  if ((Index >= 8 && Index <= 12) || Index == 16) marker = -1;
  // -1 opens the group for editing and 0 closes it. PitchOption 2 opens it in general, and the
  // lines below make exceptions by group, so they must come after this one.
  int16_t edit = s.PitchOption == 2 ? -1 : 0;
  const bool modifiable =
      program.options.cmbAllowModification.ListIndex() == 1 || enlarged || w.cmbDiametralPitch.ListIndex() == 2;
  if (Index == 6 || Index == 7) edit = modifiable ? -1 : 0;
  // The whole depth is the sum of addendum and dedendum, so it is changed through those groups and
  // WriteBack has no case for it.
  if (Index == 10) edit = 0;
  if (Index == 13 || Index == 15 || Index == 16) edit = -1;
  // A plain external spur set with pitch list entry 0 or 1 keeps the general setting. A helical,
  // internal or enlarged-pinion set, or a later list entry, opens the centre distance.
  if (Index == 17 && (helical || enlarged || internal || w.cmbDiametralPitch.ListIndex() > 2)) edit = -1;
  // A copy, so that clearing it for the coefficients and pitches leaves the design's own unit
  // alone.
  std::string units = unit;
  if (Index == 6 || Index == 16) units.clear();
  if (Index == 8) units = "deg";

  std::vector<double> v;
  std::vector<std::string> term, symbol;
  // The three vectors grow together, so one position describes one row, and the rows that pass are
  // numbered without gaps. Group 9 has four rows for a helical design and two for a spur one, the
  // normal diameters being left out.
  for (const GroupRow& r : kGroupRows) {
    if (r.group != Index) continue;
    if ((r.when == Shown::Helical && !helical) || (r.when == Shown::Spur && helical) ||
        (r.when == Shown::ListHelical && !listHelical) || (r.when == Shown::ListSpur && listHelical))
      continue;
    v.push_back(r.value(s, internal));
    term.emplace_back(internal && r.internalTerm != nullptr ? r.internalTerm : r.term);
    symbol.emplace_back(r.symbol);
  }
  forms::Control& box = GroupBox(w, Index);
  // The old colour is kept and the guard gives it back when the block ends, even if the window
  // throws, and before the page is refreshed.
  const int32_t colour = box.BackColor;
  box.BackColor = kInformationHighlight;
  {
    ScopeGuard restore([&box, colour] { box.BackColor = colour; });
    // Backlash has a window of its own, used whenever its button is enabled; otherwise the group
    // opens here like the others.
    if (Index == 13 && w.cmdGearBacklash.Enabled)
      cmdGearBacklash_Click(program);
    else
      LoadValues(program, v, term, symbol, GroupCaption(w, Index), Index, marker, units, edit,
                 GetSpurHelp(program, Index));
  }
  // Needed even after Cancel, because a write-back that left the window open may already have
  // changed the design.
  Update_Form(program);
}

}  // namespace rovindel
