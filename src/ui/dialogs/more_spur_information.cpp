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

std::string GroupCaption(const MainWindowControls& w, int group) {
  std::string caption = w.Label1.Has(group) ? w.Label1(group).Caption() : kGroupLabels[group];
  if (!caption.empty() && caption.back() == ':') caption.pop_back();
  return caption;
}

std::string ValueText(double value, int16_t index, size_t row, const std::string& units) {
  if (index == 4 || index == 5 || index == 12)
    return FormatNumber(value, "##0.0000") + (row < 2 ? units : std::string());
  if (index == 8) return FormatNumber(value, "##0.0000") + units;
  if (index == 14) return row < 4 ? FormatNumber(value, "##0.00000") + units : FormatNumber(value, "##0.000");
  return row < 4 ? FormatNumber(value, "##0.0000") + units : FormatNumber(value, "##0.00");
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty()) text += '\r';
    text += line;
  }
  return text;
}

void AttachInformationWindow(Program& program) {
  MoreSpurInformationControls& f = program.moreSpurInfo;
  f.Form_Load = [&f] {
    if (f.strHelp.empty()) f.strHelp = kDefaultInformationHelp;
  };
  for (int row = 0; row < MoreSpurInformationControls::kRows; ++row)
    BindCommit(f.txtMoreInfo(row), [&program, row] { txtMoreInfo_LostFocus(program, static_cast<int16_t>(row)); });
  f.cmdOK(0).Click = [&program] { cmdOK_Click(program, 0); };
  f.cmdOK(1).Click = [&program] { cmdOK_Click(program, 1); };
  f.cmdCancel.Click = [&f] { f.Unload(); };
  f.cmdHelp.Click = [&program] {
    program.messageBoxes.MsgBox(program.moreSpurInfo.strHelp, msgbox::Information);
  };
  f.imgUseValue.Click = [&program] {
    program.messageBoxes.MsgBox(program.messages.strMsgModelValueIcon, msgbox::Information);
  };
}

}  // namespace

void LoadValues(Program& program, const std::vector<double>& dblMoreInfo, const std::vector<std::string>& strTerm,
                const std::vector<std::string>& strSymbol, const std::string& strCaption, int16_t Index,
                int16_t UseValue, const std::string& Units, int16_t AllowEdit, const std::string& help) {
  MoreSpurInformationControls& f = program.moreSpurInfo;
  // A group without help of its own shows the default text, never the help
  // of the group shown before it.
  f.strHelp = help.empty() ? kDefaultInformationHelp : help;
  f.intGroup = Index;
  AttachInformationWindow(program);
  if (!f.IsLoaded()) f.Load();
  if (UseValue < 0) {
    f.imgUseValue.Visible = false;
  } else {
    f.imgUseValue.Move(3700, f.txtMoreInfo(UseValue).Top + 62, f.imgUseValue.Width, f.imgUseValue.Height);
    f.imgUseValue.Visible = true;
  }
  f.SetCaption(strCaption);
  for (int row = 0; row < MoreSpurInformationControls::kRows; ++row)
    SetControlEditable(f.txtMoreInfo(row), AllowEdit, AllowEdit == -1);
  const size_t rows = dblMoreInfo.size();
  for (size_t i = 0; i < rows; ++i) {
    forms::Control& box = f.txtMoreInfo(static_cast<int>(i));
    box.Visible = true;
    f.lblTerm(static_cast<int>(i)).SetCaption(strTerm[i]);
    if (Index == 8 && i == 2) SetControlEditable(box, 0, false);
    box.SetText(ValueText(dblMoreInfo[i], Index, i, Units));
    f.lblSymbol(static_cast<int>(i)).SetCaption(strSymbol[i]);
  }
  const std::string& first = strTerm[0];
  if (first == "Add Mod Coefficient, Gear" || first == "Addendum Modification, Gear") {
    if (program.main.chkEnlargedPinion.Value() == 1) SetControlEditable(f.txtMoreInfo(0), 0, false);
    for (int row : {2, 3, 4}) SetControlEditable(f.txtMoreInfo(row), 0, false);
  } else if (first == "Major Diameter, Gear" && rows > 2 && strTerm[2] == "Topping Adjustment, Gear") {
    for (int row : {2, 3}) SetControlEditable(f.txtMoreInfo(row), -1, true);
  } else if (first == "Minor Diameter, Gear" && program.design.spur.PitchOption == 2) {
    for (int row : {2, 3}) SetControlEditable(f.txtMoreInfo(row), 0, false);
  }
  f.Height = 2175 + MoreSpurInformationControls::kRowPitch * static_cast<double>(rows - 1);
  const double buttons = f.Height - 1000;
  for (forms::Control* button : {&f.cmdCancel, &f.cmdOK(0), &f.cmdOK(1), &f.cmdHelp})
    button->Move(button->Left, buttons, button->Width, button->Height);
  SetWindowOnTop(program.main, kNotOnTop);
  ScopeGuard onTop([&program] {
    if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
  });
  f.cmdOK(0).SetFocus();
  f.Show(forms::ShowMode::Modal);
}

std::string GetSpurHelp(const Program& program, int16_t Index) {
  const MainWindowControls& w = program.main;
  const std::string hint = kDefaultInformationHelp;
  const std::string enlargedHint =
      "To enable editing of these values set the Pitch data option to 'Non-standard pitches' or 'Enlarged "
      "Pinion-standard gear'.";
  const std::string modificationHint = Lines({"To enable editing of these values set the Pitch data option to",
                                              "'Non-standard pitches', 'Enlarged Pinion-standard gear' or",
                                              "select the Addendum Modification option 'Manual only' in the Options menu."});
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
  int16_t marker = program.design.active.blnGearActive ? 0 : 1;
  if ((Index >= 8 && Index <= 12) || Index == 16) marker = -1;
  int16_t edit = s.PitchOption == 2 ? -1 : 0;
  const bool modifiable =
      program.options.cmbAllowModification.ListIndex() == 1 || enlarged || w.cmbDiametralPitch.ListIndex() == 2;
  if (Index == 6 || Index == 7) edit = modifiable ? -1 : 0;
  if (Index == 10) edit = 0;
  if (Index == 13 || Index == 15 || Index == 16) edit = -1;
  if (Index == 17 && (helical || enlarged || internal || w.cmbDiametralPitch.ListIndex() > 2)) edit = -1;
  std::string units = unit;
  if (Index == 6 || Index == 16) units.clear();
  if (Index == 8) units = "deg";

  std::vector<double> v;
  std::vector<std::string> term, symbol;
  const auto row = [&](double value, std::string t, std::string sym) {
    v.push_back(value);
    term.push_back(std::move(t));
    symbol.push_back(std::move(sym));
  };
  switch (Index) {
    case 1:
      row(s.PitchDiameter[2], "Pitch Diameter, Gear", "Dg");
      row(s.PitchDiameter[1], "Pitch Diameter, Pinion", "Dp");
      if (listHelical) {
        row(s.NormalPitchDiameter[2], "NormalPitch Diameter, Gear", "Dgn");
        row(s.NormalPitchDiameter[1], "Normal Pitch Diameter, Pinion", "Dpn");
      }
      break;
    case 2:
      row(s.MajorDiameter[2], "Major Diameter, Gear", "Do");
      row(s.MajorDiameter[1], "Major Diameter, Pinion", "do");
      row(s.ToppingAdjustment[2], "Topping Adjustment, Gear", "");
      row(s.ToppingAdjustment[1], "Topping Adjustment, Pinion", "");
      break;
    case 3:
      row(s.MinorDiameter[2], internal ? "Internal Diameter, Gear" : "Minor Diameter, Gear", "Dr");
      row(s.MinorDiameter[1], "Minor Diameter, Pinion", "dr");
      if (!listHelical) {
        row(internal ? 0.0 : s.SpurFormDiameter[2], "True Involute Form Dia., Gear", "DTIF");
        row(s.SpurFormDiameter[1], "True Involute Form Dia., Pinion", "dTIF");
      }
      break;
    case 4:
      row(s.Addendum[2], "Addendum, Gear", "a");
      row(s.Addendum[1], "Addendum, Pinion", "a");
      row(s.AddendumCoef[2], "Addendum Coefficient", "An");
      row(s.ClearanceCoef[2], "Clearance Coefficient", "ce");
      break;
    case 5:
      row(s.Dedendum[2], "Dedendum, Gear", "b");
      row(s.Dedendum[1], "Dedendum, Pinion", "b");
      break;
    case 6:
      row(s.AddendumModificationCoef[2], "Add Mod Coefficient, Gear", "");
      row(s.AddendumModificationCoef[1], "Add Mod Coefficient, Pinion", "");
      break;
    case 7:
      row(s.AddendumModification[2], "Addendum Modification, Gear", "");
      row(s.AddendumModification[1], "Addendum Modification, Pinion", "");
      if (!helical) {
        row(s.ApproachLength, "Approach Length", "MA");
        row(s.RecessLength, "Recess Length", "MR");
        row(s.SpurContactRatio, "Contact Ratio", "mp");
      }
      break;
    case 8:
      // Ø, the character 216 of the Western code page.
      row(s.PressureAngle, "Pressure Angle, Transverse", "\xC3\x98");
      row(s.NormalPressureAngle, "Pressure Angle, Normal", "\xC3\x98n");
      row(s.OperatingPressureAngle, "Pressure Angle, Working", "");
      break;
    case 9:
      row(s.BaseDiameter[2], "Base Diameter, Gear", "Db");
      row(s.BaseDiameter[1], "Base Diameter, Pinion", "db");
      if (helical) {
        row(s.NormalBaseDiameter[2], "Normal Base Diameter, Gear", "Dbn");
        row(s.NormalBaseDiameter[1], "Normal Base Diameter, Pinion", "dbn");
      }
      break;
    case 10:
      row(s.WholeDepth[2], "Whole Depth, Gear", "ht");
      row(s.WholeDepth[1], "Whole Depth, Pinion", "ht");
      break;
    case 11:
      row(s.CircularPitch, "Circular Pitch, Gear", "p");
      row(s.CircularPitch, "Circular Pitch, Pinion", "p");
      if (helical) {
        row(s.CircularPitch * s.CosHelixAngle, "Normal Circular Pitch, Gear", "pn");
        row(s.CircularPitch * s.CosHelixAngle, "Normal Circular Pitch, Pinion", "pn");
      }
      break;
    case 12:
      row(s.FilletRadius[2], "Fillet Radius, Gear", "");
      row(s.FilletRadius[1], "Fillet Radius, Pinion", "");
      row(s.FilletCoeff[2], "Fillet Radius Coeff., Gear", "");
      row(s.FilletCoeff[1], "Fillet Radius Coeff., Pinion", "");
      break;
    case 13:
      row(s.Backlash[2], "Backlash, Gear", "B");
      row(s.Backlash[1], "Backlash, Pinion", "B");
      break;
    case 14:
      row(s.ToothThickness[2], "Tooth Thickness, Gear", "t");
      row(s.ToothThickness[1], "Tooth Thickness, Pinion", "t");
      if (helical) {
        row(s.NormalToothThickness[2], "Normal Tooth Thickness, Gear", "tn");
        row(s.NormalToothThickness[1], "Normal Tooth Thickness, Pinion", "tn");
      }
      break;
    case 15:
      row(s.FaceWidth[2], "Face Width, Gear", "F");
      row(s.FaceWidth[1], "Face Width, Pinion", "F");
      break;
    case 16:
      row(s.DiametralPitch, "Pitch, Diametral ", "Pd");
      row(s.ModularPitch, "Modular", "m");
      if (helical) {
        row(s.NormalDiametralPitch, "Pitch, Normal Diametral", "Pdn");
        row(s.NormalModularPitch, "Modular, Normal", "mn");
      }
      break;
    default:
      row(s.CenterDistance, "Center Distance", "");
      if (!helical) row(s.CenterDistanceExtension, "Center Distance Extension", "");
      break;
  }
  forms::Control& box = GroupBox(w, Index);
  const int32_t colour = box.BackColor;
  box.BackColor = kInformationHighlight;
  {
    ScopeGuard restore([&box, colour] { box.BackColor = colour; });
    if (Index == 13 && w.cmdGearBacklash.Enabled)
      cmdGearBacklash_Click(program);
    else
      LoadValues(program, v, term, symbol, GroupCaption(w, Index), Index, marker, units, edit,
                 GetSpurHelp(program, Index));
  }
  Update_Form(program);
}

}  // namespace rovindel
