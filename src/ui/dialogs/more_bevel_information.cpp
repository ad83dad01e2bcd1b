/*
 * Shows the detailed values behind one group of the bevel page in a modal window. cmdBevel_Click
 * takes the group number, collects the group's rows from the design, picks unit, marker and
 * editing rule, and passes them with the text of GetBevelHelp to LoadValues, which fills the
 * window and holds control until it closes. The group number links the tables, captions, help and
 * row locks, so a new or moved group has to be changed in all of them. The window keeps the open
 * group and its help text, and the main window is refreshed afterwards.
 */
#include "ui/dialogs/more_bevel_information.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "builders/services/keep_on_top.h"
#include "core/spur_formulas.h"
#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "support/number_format.h"
#include "support/scope_guard.h"
#include "ui/dialogs/backlash_window.h"
#include "ui/main/bevel_preview.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"

namespace rovindel {

namespace {

namespace msgbox = forms::msgbox;

// The colour of the main window's box whose group the window shows.
constexpr int32_t kHighlight = 16777152;

// The captions of the bevel page's labels beside the twenty values, as
// designed; a label the page relabels at run time is read from the page.
constexpr std::array<const char*, 21> kGroupLabels = {
    "",
    "Pitch diameter:",
    "Outside dia:",
    "Addendum:",
    "Dedendum:",
    "Add.mod.coef.:",
    "Addendum mod.:",
    "Pressure angle:",
    "Whole depth:",
    "Circular pitch:",
    "Fillet radius:",
    "Backlash:",
    "Tooth thickness:",
    "Face width:",
    "Face angle:",
    "Root angle:",
    "Diametral pitch:",
    "Pitch angles:",
    "Hub surface:",
    "Web thickness:",
    "Pitch apex to crown:"};

// Gives the main window's box that cmdBevel_Click colours while the group is open. It returns a
// reference, so the colour lands on the control itself. Group 20 is served by the default, as an
// unknown number would be; the caller has already limited the range to 1 to 20.
forms::Control& GroupBox(MainWindowControls& w, int group) {
  switch (group) {
    case 1: return w.txtBevelPitchDiameter;
    case 2: return w.txtBevelOutsideDiameter;
    case 3: return w.txtBevelAddendum;
    case 4: return w.txtBevelDedendum;
    case 5: return w.txtBevelAddModCoef;
    case 6: return w.txtBevelGearModification;
    case 7: return w.txtBevelPressureAngle;
    case 8: return w.txtBevelWholeDepth;
    case 9: return w.txtBevelCircularPitch;
    case 10: return w.txtBevelFillet;
    case 11: return w.txtBevelClearance;
    case 12: return w.txtBevelToothThickness;
    case 13: return w.txtBevelFaceWidth;
    case 14: return w.txtBevelFaceAngle;
    case 15: return w.txtBevelRootAngle;
    case 16: return w.txtBevelDiametralPitch;
    case 17: return w.txtPitchAngle;
    case 18: return w.txtMountingDistance;
    case 19: return w.txtWeb;
    default: return w.txtApexData;
  }
}

// Takes the label's current caption where the page has that label, else the designed text, and
// drops the last character, normally the colon: "Web thickness:" becomes "Web thickness". An empty
// caption is left alone because pop_back on an empty string is undefined.
std::string GroupCaption(const MainWindowControls& w, int group) {
  std::string caption = w.lblBevel.Has(group) ? w.lblBevel(group).Caption() : kGroupLabels[group];
  if (!caption.empty()) caption.pop_back();
  return caption;
}

// Where a group's marker stands: nowhere, beside the active member's row,
// beside row 0, or beside the active member's hub surface (rows 0 and 3).
enum class Marker { None, Active, First, Hub };
// What follows the number in a box: Length adds the design's own unit, Degrees adds "deg", None
// adds nothing.
enum class Unit { Length, None, Degrees };
// When a group's boxes open editable.
enum class Edit { NonStandard, NonStandardOrManual, NotNonStandard, Never, Always };

// The fixed behaviour of a group. cmdBevel_Click turns the three choices into a row number, a unit
// text and an edit flag when the group is opened.
struct GroupKind {
  Marker marker;
  Unit unit;
  Edit edit;
};

// Indexed by group number, so entry 0 is a filler and the order must not change. The edit rule
// holds for the group as a whole; RowLocks then settles single rows in groups 2, 17, 18 and 20.
constexpr std::array<GroupKind, 21> kGroups = {{
    {Marker::None, Unit::None, Edit::Never},
    {Marker::Active, Unit::Length, Edit::NonStandard},           // 1 pitch diameters
    {Marker::Active, Unit::Length, Edit::Never},                 // 2 outside diameters
    {Marker::Active, Unit::Length, Edit::NonStandard},           // 3 addenda
    {Marker::Active, Unit::Length, Edit::NonStandard},           // 4 dedenda
    {Marker::Active, Unit::None, Edit::NonStandardOrManual},     // 5 modification coefficients
    {Marker::Active, Unit::Length, Edit::NonStandardOrManual},   // 6 modifications
    {Marker::None, Unit::Degrees, Edit::Always},                 // 7 pressure angle
    {Marker::None, Unit::Length, Edit::Never},                   // 8 whole depth
    {Marker::None, Unit::Length, Edit::Never},                   // 9 circular pitch
    {Marker::None, Unit::Length, Edit::NonStandard},             // 10 fillet radii
    {Marker::Active, Unit::Length, Edit::NotNonStandard},        // 11 backlash
    {Marker::Active, Unit::Length, Edit::Always},                // 12 tooth thickness
    {Marker::Active, Unit::Length, Edit::Always},                // 13 face width
    {Marker::Active, Unit::Degrees, Edit::Never},                // 14 face angles
    {Marker::Active, Unit::Degrees, Edit::Never},                // 15 root angles
    {Marker::None, Unit::None, Edit::Always},                    // 16 pitch
    {Marker::None, Unit::Degrees, Edit::Always},                 // 17 pitch angles
    {Marker::Hub, Unit::Length, Edit::Always},                   // 18 pitch apex to hub surface
    {Marker::First, Unit::Length, Edit::Always},                 // 19 web thickness
    {Marker::None, Unit::Length, Edit::Always},                  // 20 back
}};

using B = const BevelDesign&;

// One line of the window. The value member is a plain function pointer, which a lambda without
// captures converts to, so the table can be constexpr while the number is read from the design at
// the moment of the click.
struct GroupRow {
  int group;
  const char* term;
  const char* symbol;
  double (*value)(B);
};

// The rows of each group, in the order the window shows them: the gear
// before the pinion.
constexpr GroupRow kGroupRows[] = {
    {1, "Pitch Diameter, Gear", "", [](B b) { return b.BevelPitchDiameter[2]; }},
    {1, "Pitch Diameter, Pinion", "", [](B b) { return b.BevelPitchDiameter[1]; }},
    {2, "Outside Diameter, Gear", "", [](B b) { return b.BevelOutsideDiameter[2]; }},
    {2, "Outside Diameter, Pinion", "", [](B b) { return b.BevelOutsideDiameter[1]; }},
    {2, "Pitch Apex to Crown, Gear", "", [](B b) { return b.PitchApexToCrown[2]; }},
    {2, "Pitch Apex to Crown, Pinion", "", [](B b) { return b.PitchApexToCrown[1]; }},
    {3, "Addendum, Gear", "a", [](B b) { return b.BevelAddendum[2]; }},
    {3, "Addendum, Pinion", "a", [](B b) { return b.BevelAddendum[1]; }},
    {3, "Addendum Coefficient", "An", [](B b) { return b.BevelAddendumCoef; }},
    {3, "Clearance Coefficient", "ce", [](B b) { return b.BevelClearanceCoef; }},
    {4, "Dedendum, Gear", "b", [](B b) { return b.BevelDedendum[2]; }},
    {4, "Dedendum, Pinion", "b", [](B b) { return b.BevelDedendum[1]; }},
    {5, "Add Mod Coefficient, Gear", "", [](B b) { return b.BevelAddendumModificationCoef[2]; }},
    {5, "Add Mod Coefficient, Pinion", "", [](B b) { return b.BevelAddendumModificationCoef[1]; }},
    {6, "Addendum Modification, Gear", "", [](B b) { return b.BevelAddendumModification[2]; }},
    {6, "Addendum Modification, Pinion", "", [](B b) { return b.BevelAddendumModification[1]; }},
    // Ø, the character 216 of the Western code page.
    {7, "Pressure Angle", "\xC3\x98", [](B b) { return b.BevelPressureAngle; }},
    {8, "Whole Depth, Gear", "", [](B b) { return b.BevelWholeDepth[2]; }},
    {8, "Whole Depth, Pinion", "", [](B b) { return b.BevelWholeDepth[1]; }},
    {9, "Circular Pitch, Gear", "p", [](B b) { return b.BevelCircularPitch; }},
    {9, "Circular Pitch, Pinion", "p", [](B b) { return b.BevelCircularPitch; }},
    {10, "Fillet Radius, Gear", "", [](B b) { return b.BevelFillet[2]; }},
    {10, "Fillet Radius, Pinion", "", [](B b) { return b.BevelFillet[1]; }},
    {10, "Fillet Radius Coeff., Gear", "", [](B b) { return b.BevelFilletCoeff[2]; }},
    {10, "Fillet Radius Coeff., Pinion", "", [](B b) { return b.BevelFilletCoeff[1]; }},
    {11, "Backlash, Gear", "", [](B b) { return b.BevelBacklash[2]; }},
    {11, "Backlash, Pinion", "", [](B b) { return b.BevelBacklash[1]; }},
    {12, "Tooth Thickness, Gear", "t", [](B b) { return b.BevelToothThickness[2]; }},
    {12, "Tooth Thickness, Pinion", "t", [](B b) { return b.BevelToothThickness[1]; }},
    {13, "Face Width, Gear", "F", [](B b) { return b.BevelFaceWidth[2]; }},
    {13, "Face Width, Pinion", "F", [](B b) { return b.BevelFaceWidth[1]; }},
    {14, "Face Angle, Gear", "", [](B b) { return b.BevelFaceAngle[2]; }},
    {14, "Face Angle, Pinion", "", [](B b) { return b.BevelFaceAngle[1]; }},
    {15, "Root Angle, Gear", "", [](B b) { return b.BevelRootAngle[2]; }},
    {15, "Root Angle, Pinion", "", [](B b) { return b.BevelRootAngle[1]; }},
    {16, "Pitch, Diametral ", "Pd", [](B b) { return b.BevelDiametralPitch; }},
    {16, "Modular", "m", [](B b) { return b.BevelModularPitch; }},
    {17, "Pitch angle, Sum", "", [](B b) { return b.BevelPitchAngle[0]; }},
    {17, "Pitch angle, Pinion", "", [](B b) { return b.BevelPitchAngle[1]; }},
    {17, "Pitch angle, Gear", "", [](B b) { return b.BevelPitchAngle[2]; }},
    {18, "Pitch Apex to Hub Surface, Gear", "", [](B b) { return b.MountingDistance[2]; }},
    {18, "    Minimum, Gear", "", [](B b) { return b.MinHubDist[2]; }},
    {18, "    Maximum, Gear", "", [](B b) { return b.MaxHubDist[2]; }},
    {18, "Pitch Apex to Hub Surface, Pinion", "", [](B b) { return b.MountingDistance[1]; }},
    {18, "    Minimum, Pinion", "", [](B b) { return b.MinHubDist[1]; }},
    {18, "    Maximum, Pinion", "", [](B b) { return b.MaxHubDist[1]; }},
    {19, "Web thickness, gear", "", [](B b) { return b.Web; }},
    {20, "Pitch Apex to Back, Gear", "", [](B b) { return b.PitchApextoBack[2]; }},
    {20, "Pitch Apex to Crown, Gear", "", [](B b) { return b.PitchApexToCrown[2]; }},
    {20, "Crown to Back, Gear", "", [](B b) { return b.CrowntoBack[2]; }},
    {20, "Pitch Apex to Back, Pinion", "", [](B b) { return b.PitchApextoBack[1]; }},
    {20, "Pitch Apex to Crown, Pinion", "", [](B b) { return b.PitchApexToCrown[1]; }},
    {20, "Crown to Back, Pinion", "", [](B b) { return b.CrowntoBack[1]; }},
};

// Joins the lines with a carriage return between them and none at the end, so "a", "b" and "c"
// take two returns.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty()) text += '\r';
    text += line;
  }
  return text;
}

// The boxes a group opens editable or read-only whatever the pitch kind:
// one letter a row, E editable, R read-only, - as the group opens them.
std::string_view RowLocks(int group) {
  // A letter's position is the row's position within the group in kGroupRows, so reordering rows
  // there means reordering letters here. Group 18 reads ERRERR: the distance can be edited, its
  // minimum and maximum cannot, first for the gear and then for the pinion.
  switch (group) {
    case 2: return "--RR";
    // Only the sum of the pitch angles follows the group's rule; the pinion and gear angles are
    // read-only.
    case 17: return "-RR";
    case 18: return "ERRERR";
    case 20: return "EREERE";
    default: return "";
  }
}

// Runs each time LoadValues is called, before the window is loaded, so that Form_Load finds its
// handler. The handlers hold references to program and the window's controls, which must outlive
// them.
void AttachInformationWindow(Program& program) {
  MoreBevelInformationControls& f = program.moreBevelInfo;
  f.Form_Load = [&f] {
    if (f.strHelp.empty()) f.strHelp = kNoBevelHelp;
  };
  // The argument is left untouched, so this handler does not hold up the closing; it only
  // refreshes the main window on the way out.
  f.Form_QueryUnload = [&program](int16_t&) { Update_Form(program); };
  // The row is copied into the handler, because the loop counter no longer exists when the box is
  // left.
  for (int row = 0; row < MoreBevelInformationControls::kRows; ++row)
    BindCommit(f.txtMoreInfo(row),
               [&program, row] { bevel_information::txtMoreInfo_LostFocus(program, static_cast<int16_t>(row)); });
  f.cmdOK(0).Click = [&program] { bevel_information::cmdOK_Click(program, 0); };
  f.cmdOK(1).Click = [&program] { bevel_information::cmdOK_Click(program, 1); };
  f.cmdCancel.Click = [&f] { f.Unload(); };
  f.cmdHelp.Click = [&program] {
    // The text is read when the button is pressed, so it is the help of the group now shown.
    program.messageBoxes.MsgBox(program.moreBevelInfo.strHelp, msgbox::Information);
  };
  f.imgUseValue.Click = [&program] {
    program.messageBoxes.MsgBox(program.messages.strMsgModelValueIcon, msgbox::Information);
  };
}

}  // namespace

// Builds the help text of a group. For groups 1, 3 to 6 and 10 it depends on the settings: boxes
// that are open get a list of the values that follow a change, locked ones get the way to unlock
// them. These conditions repeat the edit rules of kGroups, so the two must change together.
std::string GetBevelHelp(const Program& program, int16_t Index) {
  const bool nonStandard = program.design.bevel.BevelPitchOption == 2;
  const bool manual = program.options.chkBevelModification.Value() == 1;
  constexpr std::string_view W = "Changing these values will also change the following:";
  constexpr std::string_view M = "Changing these values may also change the following:";
  constexpr std::string_view C = "These values can not be changed directly.";
  const std::string E2 =
      Lines({"To enable editing of these values set the Pitch data option to", "'Non-standard pitches'"});
  const std::string E3 = Lines({"To enable editing of these values check the",
                                "'Use manual entry of addendum modification.'",
                                "box in the Options menu (Bevel Gear tab)."});
  constexpr std::string_view T = "t = p/2 + 2tan(pressure angle)modification";
  switch (Index) {
    case 1:
      return nonStandard ? Lines({W, "   Diametral Pitch or Module", "   Outside Diameter", "   Addendum",
                                  "   Dedendum", "   Whole depth", "   Circular Pitch", "   Fillet radius",
                                  "   Tooth Thickness", "   Addendum Modification", "   Minor Diameter"})
                         : E2;
    case 2: return Lines({C, "These values are driven by the outside diameters and addendums."});
    case 3:
      return nonStandard ? Lines({M, "   Dedendum", "   Tooth Thickness", "   Addendum Modification",
                                  "   Outsider Diameter", "   Pitch apex to crown"})
                         : E2;
    case 4:
      return nonStandard ? Lines({M, "   Addendum", "   Tooth Thickness", "   Addendum Modification",
                                  "   Outsider Diameter", "   Pitch apex to crown"})
                         : E2;
    case 5:
      // Either setting opens groups 5 and 6, matching Edit::NonStandardOrManual; with neither, E3
      // names the manual box as the way in.
      return nonStandard || manual
                 ? Lines({M, "   Addendum", "   Dedendum", "   Tooth Thickness", "   Addendum Modification",
                          "   Outsider Diameter", "   Pitch apex to crown", T})
                 : E3;
    case 6:
      return nonStandard || manual
                 ? Lines({M, "   Addendum", "   Dedendum", "   Tooth Thickness",
                          "   Addendum Modification Coefficient", "   Outsider Diameter", "   Pitch apex to crown", T})
                 : E3;
    case 7: return Lines({M, "   Tooth thickness", "   Base Diameter"});
    case 8: return Lines({C, "These values are driven by the addendum and dedendum."});
    case 9: return Lines({C, "These values are driven by the Diametral Pitch or Module."});
    case 10: return nonStandard ? Lines({M, "   Fillet radius", "   Fillet radius coefficient"}) : E2;
    case 11: return Lines({W, "   Tooth thickness"});
    case 12: return Lines({W, "   Backlash"});
    case 13: return Lines({W, "   Face Width"});
    case 14:
    case 15: return std::string(C);
    // An empty text makes LoadValues fall back to the window's default help.
    case 17: return "";
    case 18: return Lines({W, "   Crown to Back"});
    case 19: return "Changing these values will only effect the gear";
    case 20: return Lines({W, "   Hub projection"});
    default:
      return nonStandard ? Lines({"To enable editing of these values set the Pitch data option to",
                                  "'Non-standard pitches' or",
                                  "check the 'Allow manual addendum modification' in the options menu."})
                         : E2;
  }
}

// Fills and shows the window for one group. The three vectors run in parallel, so strTerm and
// strSymbol need an entry for each number, and there may be no more numbers than the window has
// rows. UseValue is the row that gets the marker, negative for none; AllowEdit is -1 for editable
// and 0 for read-only.
void bevel_information::LoadValues(Program& program, const std::vector<double>& dblMoreInfo,
                                   const std::vector<std::string>& strTerm, const std::vector<std::string>& strSymbol,
                                   const std::string& strCaption, int16_t Index, int16_t UseValue,
                                   const std::string& Units, int16_t AllowEdit, const std::string& help) {
  MoreBevelInformationControls& f = program.moreBevelInfo;
  // A group without help of its own shows the window's default text, never
  // the help of the group shown before it.
  f.strHelp = help.empty() ? kNoBevelHelp : help;
  // The boxes' commit handlers are given only a row, so the group number is kept here with the
  // window.
  f.intGroup = Index;
  AttachInformationWindow(program);
  if (!f.IsLoaded()) f.Load();
  if (UseValue < 0) {
    f.imgUseValue.Visible = false;
  } else {
    // The icon keeps its size and moves to the marked row, 62 below the top edge of that row's
    // box.
    f.imgUseValue.Move(3700, f.txtMoreInfo(UseValue).Top + 62, f.imgUseValue.Width, f.imgUseValue.Height);
    f.imgUseValue.Visible = true;
  }
  f.SetCaption(strCaption);
  // The sixth box keeps its design state: only the groups that show it set it.
  for (int row = 0; row < MoreBevelInformationControls::kRows - 1; ++row)
    SetControlEditable(f.txtMoreInfo(row), AllowEdit, AllowEdit == -1);
  const size_t rows = dblMoreInfo.size();
  for (size_t i = 0; i < rows; ++i) {
    const int row = static_cast<int>(i);
    f.txtMoreInfo(row).Visible = true;
    f.lblTerm(row).SetCaption(strTerm[i]);
    // Rows 2 and 3 of the fillet group are coefficients: 0.3 shows as 0.3000 with no unit, while
    // the radii in rows 0 and 1 carry one.
    const bool coefficient = Index == 10 && (row == 2 || row == 3);
    // The box is handed the number itself beside its four-decimal text: 0.123456 is shown as
    // 0.1235, and the unrounded value goes along with it.
    f.txtMoreInfo(row).SetNumberText(FormatNumber(dblMoreInfo[i], "##0.0000") + (coefficient ? "" : Units),
                                     dblMoreInfo[i]);
    f.lblSymbol(row).SetCaption(strSymbol[i]);
  }
  // Has to follow the general pass above, which treats the first five rows alike and would undo
  // these locks. In group 20, EREERE makes the two crown distances read-only, rows 1 and 4.
  const std::string_view locks = RowLocks(Index);
  for (size_t row = 0; row < locks.size(); ++row) {
    if (locks[row] == '-') continue;
    const bool editable = locks[row] == 'E';
    SetControlEditable(f.txtMoreInfo(static_cast<int>(row)), editable ? -1 : 0, editable);
  }
  // The height grows by one row pitch for each row after the first: one row gives 2175, four rows
  // 2175 plus three pitches. The subtraction is unsigned and would wrap at 0, so the caller must
  // pass at least one row.
  f.Height = 2175 + MoreBevelInformationControls::kRowPitch * static_cast<double>(rows - 1);
  // Measured back from the height, so that the buttons move down with the last row; a single row
  // puts them at 1175.
  const double buttons = f.Height - 1000;
  for (forms::Control* button : {&f.cmdCancel, &f.cmdOK(0), &f.cmdOK(1), &f.cmdHelp})
    button->Move(button->Left, buttons, button->Width, button->Height);
  // A main window kept on top could cover the modal one, so it is lowered while the window shows.
  // The guard raises it again when this function ends, by an exception too, but only where
  // blnKeepOnTop asks for it.
  SetWindowOnTop(program.main, kNotOnTop);
  ScopeGuard onTop([&program] {
    if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
  });
  // The focus starts on the first stop of the tab order: an editable box, or Help.
  forms::Control* first = &f.cmdHelp;
  // Goes from the last row up, so the final assignment is the uppermost unlocked box: in group 18
  // rows 3 and 0 are open and row 0 wins. With all rows locked, as in group 8, Help keeps the
  // focus.
  for (int row = static_cast<int>(rows) - 1; row >= 0; --row)
    if (!f.txtMoreInfo(row).Locked) first = &f.txtMoreInfo(row);
  first->SetFocus();
  // Waits here until the window is closed; only then does the guard run and the caller go on.
  f.Show(forms::ShowMode::Modal);
}

// Opens the window for a group of the bevel page. A number outside 1 to 20 only refreshes the main
// window, which also keeps the table lookups below within bounds.
void cmdBevel_Click(Program& program, int16_t Index) {
  if (Index < 1 || Index > 20) {
    Update_Form(program);
    return;
  }
  MainWindowControls& w = program.main;
  UpdateBevelPicture(program, Index);
  // A reference to the design, not a copy, so the test after the window has closed sees the values
  // as they are then.
  const BevelDesign& b = program.design.bevel;
  const bool nonStandard = b.BevelPitchOption == 2;
  const bool manual = program.options.chkBevelModification.Value() == 1;
  // The tables list the gear first, so member 1, the pinion, is row 1 and any other member is row
  // 0.
  const int16_t activeRow = b.BevelMemberIndex == 1 ? 1 : 0;
  const std::string caption = GroupCaption(w, Index);
  const std::string help = GetBevelHelp(program, Index);
  const GroupKind& kind = kGroups[Index];

  std::vector<double> values;
  std::vector<std::string> terms, symbols;
  // Rows are picked in table order, which fixes the row numbers that the marker, RowLocks and the
  // fillet coefficients rely on. Group 18 yields six rows, group 19 one.
  for (const GroupRow& r : kGroupRows) {
    if (r.group != Index) continue;
    values.push_back(r.value(b));
    terms.emplace_back(r.term);
    symbols.emplace_back(r.symbol);
  }
  // A marker of -1 tells LoadValues to hide the icon.
  int16_t marker = -1;
  switch (kind.marker) {
    case Marker::None: break;
    case Marker::Active: marker = activeRow; break;
    case Marker::First: marker = 0; break;
    // Each member has three rows here, the distance, its minimum and its maximum, so the pinion's
    // distance is row 3.
    case Marker::Hub: marker = activeRow == 1 ? 3 : 0; break;
  }
  std::string units;
  if (kind.unit == Unit::Length) units = program.design.units.strUnit;
  if (kind.unit == Unit::Degrees) units = "deg";
  bool editable = false;
  switch (kind.edit) {
    case Edit::NonStandard: editable = nonStandard; break;
    case Edit::NonStandardOrManual: editable = nonStandard || manual; break;
    // Backlash is the reverse case: its boxes open unless the non-standard pitch option is chosen.
    case Edit::NotNonStandard: editable = !nonStandard; break;
    case Edit::Never: editable = false; break;
    case Edit::Always: editable = true; break;
  }

  forms::Control& box = GroupBox(w, Index);
  // Read before the highlight overwrites it, so that the guard can put it back.
  const int32_t colour = box.BackColor;
  box.BackColor = kHighlight;
  {
    // The inner block ends the highlight as soon as the window closes, or when an exception leaves
    // it, and so before the refresh below.
    ScopeGuard restore([&box, colour] { box.BackColor = colour; });
    // With its button enabled, backlash goes to its own command and the values gathered above are
    // not used; otherwise it is shown like the other groups.
    if (Index == 11 && w.cmdBevelBacklash.Enabled)
      cmdBevelBacklash_Click(program);
    else
      bevel_information::LoadValues(program, values, terms, symbols, caption, Index, marker, units,
                                    editable ? -1 : 0, help);
  }
  // After the pitch group, the pitch list takes the value the design now holds. Its text is left
  // alone when option 1 goes with a diametral pitch of 0.
  if (Index == 16 && !(b.BevelPitchOption == 1 && b.BevelDiametralPitch == 0))
    w.cmbBevelDiametralPitch.SetText(PitchListText(b.BevelDiametralPitch, b.BevelPitchOption));
  Update_Form(program);
}

}  // namespace rovindel
