#include "ui/main/spur_tooth_standard.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "controls/options_window_controls.h"
#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_selection.h"
#include "core/tooth_proportion_standards.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/pitch_series.h"
#include "standards/spur_page_texts.h"
#include "standards/standard_list_pages.h"
#include "standards/standard_lists.h"
#include "support/number_format.h"
#include "ui/main/company_standards.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace msgbox = forms::msgbox;

namespace {

enum class BoxRule { Kept, ClearEnabled, ClearDisabled, Enabled };

// The tooth standards of the spur set (AGMA, DIN 867, BS 436, JIS B 1701
// and the planetary PGT forms): the pitch series and what each standard
// allows of the enlarged pinion, the backlash table and internal sets.
struct ToothStandard {
  int16_t number;
  void (*series)(forms::Control&, int16_t);
  BoxRule enlargedPinion;
  bool backlash;
  BoxRule internal;
};

constexpr std::array<ToothStandard, 14> kToothStandards{{
    {tooth_standard::StubInvolute20, LoadGeneralPitchSeries, BoxRule::Kept, false, BoxRule::Enabled},
    {tooth_standard::CoarsePitch20, LoadCoarsePitchSeries, BoxRule::Kept, true, BoxRule::Enabled},
    {tooth_standard::CoarsePitch25, LoadCoarsePitchSeries, BoxRule::Kept, true, BoxRule::Enabled},
    {tooth_standard::FinePitch145, LoadFinePitchSeries, BoxRule::Kept, true, BoxRule::Kept},
    {tooth_standard::FinePitch20, LoadFinePitchSeries, BoxRule::Kept, true, BoxRule::Enabled},
    {tooth_standard::FinePitch25, LoadFinePitchSeries, BoxRule::Kept, true, BoxRule::Kept},
    {tooth_standard::Din867, LoadDinPitchSeries, BoxRule::ClearEnabled, false, BoxRule::Enabled},
    {tooth_standard::Pgt1, LoadGeneralPitchSeries, BoxRule::ClearDisabled, false, BoxRule::ClearDisabled},
    {tooth_standard::Pgt2, LoadGeneralPitchSeries, BoxRule::ClearDisabled, false, BoxRule::ClearDisabled},
    {tooth_standard::Pgt3, LoadGeneralPitchSeries, BoxRule::ClearDisabled, false, BoxRule::ClearDisabled},
    {tooth_standard::Pgt4, LoadGeneralPitchSeries, BoxRule::ClearDisabled, false, BoxRule::ClearDisabled},
    {tooth_standard::BritishA1, LoadBritishPitchSeries, BoxRule::ClearEnabled, false, BoxRule::Enabled},
    {tooth_standard::BritishA2, LoadBritishPitchSeries, BoxRule::ClearEnabled, false, BoxRule::Enabled},
    {tooth_standard::Jis, LoadJisPitchSeries, BoxRule::ClearEnabled, false, BoxRule::Enabled},
}};

const ToothStandard* FindToothStandard(std::string_view text) {
  for (const ToothStandard& row : kToothStandards)
    if (ToothStandardText(row.number) == text) return &row;
  return nullptr;
}

const ToothStandard* ToothStandardOf(int16_t number) {
  for (const ToothStandard& row : kToothStandards)
    if (row.number == number) return &row;
  return nullptr;
}

// A box the design's standard clears is cleared by its handler, as the
// designer's choice of standard clears it, or quietly where the design is in
// force already.
void ApplyBoxRule(forms::Control& box, BoxRule rule, bool quietly) {
  if (rule == BoxRule::Kept) return;
  if (rule != BoxRule::Enabled) {
    if (quietly) SetBoxFromCode(box, forms::kUnchecked);
    else box.SetValue(forms::kUnchecked);
  }
  box.Enabled = rule != BoxRule::ClearDisabled;
}

void ShowToothStandardControls(Program& program, const ToothStandard& row, bool quietly);

void ApplyToothStandard(Program& program, const ToothStandard& row) {
  PutToothStandardRackInForce(program.design, row.number);
  ShowToothStandardControls(program, row, false);
}

void SpurPageProportions(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  const UnitSystem& units = program.design.units;
  MemberProportions(program, 2);
  MemberProportions(program, 1);
  const int active = ActiveSpurMember(program.design);
  w.txtDedendum.SetText(LengthText(s.Dedendum[active], units));
  w.txtAddendum.SetText(LengthText(s.Addendum[active], units));
  w.txtGearFillet.SetText(LengthText(s.FilletRadius[2], "##0.0000", units));
  PitchFromDiameter(program);
  s.WholeDepth[2] = s.Addendum[2] + s.Dedendum[2];
  s.WholeDepth[1] = s.Addendum[1] + s.Dedendum[1];
  w.txtGearCircularPitch.SetText(LengthText(s.CircularPitch, "##0.0000", units));
  w.txtGearWholeDepth.SetText(LengthText(s.WholeDepth[2], "##0.0000", units));
  CalcMajorMinorDiameters(program);
  w.txtBaseCircle.SetText(
      LengthText(s.PitchDiameter[2] * std::cos(s.PressureAngle * kRadiansPerDegree), "##0.0000", units));
  cmbGearDP_Click(program);
}

// What a pitch kind allows: module labels or diametral ones, the standard
// lists (and with them the backlash table, the enlarged pinion) or a fixed
// tooth system; a module set leaves the internal box as it is.
struct PitchKindControls {
  bool module;
  bool standard;
  bool internalEnabled;
};

void SetPitchKindControls(MainWindowControls& w, PitchKindControls kind) {
  w.Label1(16).SetCaption(kind.module ? "Module, normal:" : "Diametral (Pdn):");
  const char* normal = kind.module ? "Module, normal (mn)" : "Normal diametral pitch (Pdn)";
  w.Label1(16).ToolTipText = normal;
  w.txtNormalDiametralPitch.ToolTipText = normal;
  w.cmbGearDP.ToolTipText = kind.module ? "Module, transverse (m)" : "Transverse diametral pitch (Pd)";
  w.cmdGearBacklash.Enabled = !kind.module;
  for (forms::Control* list : {&w.cmbGearDP, &w.cmbToothProportions}) {
    SetControlEditable(*list, kind.standard ? -1 : 0, kind.standard);
    list->Enabled = kind.standard;
  }
  w.chkEnlargedPinion.Enabled = kind.standard;
  if (kind.internalEnabled) w.chkInternal.Enabled = true;
}

PitchKindControls PitchKindControlsOf(int16_t pitchOption) {
  switch (pitchOption) {
    case 0: return {.module = false, .standard = true, .internalEnabled = true};
    case 1: return {.module = true, .standard = true, .internalEnabled = false};
    default: return {.module = false, .standard = false, .internalEnabled = true};
  }
}

// The standard's own controls: its pitch series, what it allows of the
// enlarged pinion, the backlash table, internal sets and the centre distance.
void ShowToothStandardControls(Program& program, const ToothStandard& row, bool quietly) {
  MainWindowControls& w = program.main;
  row.series(w.cmbGearDP, program.design.spur.PitchOption);
  ApplyBoxRule(w.chkEnlargedPinion, row.enlargedPinion, quietly);
  if (!row.backlash) w.cmdGearBacklash.Enabled = false;
  ApplyBoxRule(w.chkInternal, row.internal, quietly);
  // The planetary form fixes the centre distance; every other standard gives
  // it back to the designer, unless an internal set keeps it fixed.
  if (row.number == tooth_standard::Pgt3) SetControlEditable(w.txtCenterDistance(0), 0, false);
  else if (program.design.spur.Internal != 1) SetControlEditable(w.txtCenterDistance(0), -1, true);
}

void AskCoefficientBasis(Program& program) {
  SpurDesign& s = program.design.spur;
  Update_Form(program);
  const std::string prompt = "Settings for the following coefficients are:\r  Addendum:  " +
                             FormatNumber(s.AddendumCoef[2], "#0.0000") + "\r  Clearance: " +
                             FormatNumber(s.ClearanceCoef[2], "#0.0000") + "\r  Fillet:    " +
                             FormatNumber(s.FilletCoeff[2], "#0.0000") +
                             "\r\rWould you like to use coefficients as the basis of the gears?";
  if (program.messageBoxes.MsgBox(prompt, msgbox::YesNo | msgbox::Question) == msgbox::Yes) {
    s.blnUseCoefficients = true;
  } else {
    // The set is its given lengths now: its addenda, dedenda and
    // thicknesses stand as shown, and no modification is kept beside them,
    // neither its lengths nor its coefficients.
    s.blnUseCoefficients = false;
    for (int m : {1, 2}) s.AddendumModification[m] = s.AddendumModificationCoef[m] = 0;
    s.SumAddModCoef = 0;
  }
}

}  // namespace

void PutToothStandardInForce(Program& program, int16_t number) {
  if (const ToothStandard* row = ToothStandardOf(number)) ApplyToothStandard(program, *row);
}

void ShowToothStandardInForce(Program& program, const std::string& text) {
  program.main.cmbToothProportions.SetText(text);
  if (const std::optional<int16_t> number = ToothStandardNumber(text)) PutToothStandardInForce(program, *number);
}

void cmbToothProportions_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  SetControlEditable(w.cmbToothProportions, -1, true);
  // A list takes no typing once its choice is made: a text typed after it
  // would show a standard the design does not hold.
  w.cmbToothProportions.Locked = true;
  w.cmbToothProportions.Enabled = true;
  program.design.rack.ProportionDedendumAllowance = 0;
  w.cmdGearBacklash.Enabled = true;
  w.chkEnlargedPinion.Enabled = true;
  for (int m = 1; m <= 2; ++m) s.AddendumModification[m] = s.AddendumModificationCoef[m] = 0;
  w.txtAddModCoef.SetText("0.0000");
  w.txtGearModification.SetText("0.0000");

  const std::string text = w.cmbToothProportions.Text();
  if (const ToothStandard* row = FindToothStandard(text)) {
    ApplyToothStandard(program, *row);
  } else if (!text.empty() && text != "Non-standard") {
    program.messageBoxes.MsgBox("Tooth proportions for " + text + " not found", msgbox::Critical);
  }
  SetPressureAngle(program);

  switch (w.SSTab1.Tab()) {
    case kSpurPage: SpurPageProportions(program); break;
    case kBevelPage: BevelProportions(program); break;
    default: break;
  }
  ColorSpurButtons(program);
}

void cmbDiametralPitch_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  w.cmbDiametralPitch.Locked = true;
  s.PitchOption = static_cast<int16_t>(w.cmbDiametralPitch.ListIndex());
  switch (s.PitchOption) {
    case 1: SaveSetting(program, "Spur Diametral Pitch", "Module"); break;
    case 2: SaveSetting(program, "Spur Diametral Pitch", "Non-standard"); break;
    case 0:
    case 3:
    case 4:
    case 5: SaveSetting(program, "Spur Diametral Pitch", "Diametral"); break;
    default: break;
  }
  s.MeshRotation = 0;
  LoadStandardLists(program);

  switch (s.PitchOption) {
    case 0:
      cmbToothProportions_Click(program);
      SetPitchKindControls(w, PitchKindControlsOf(s.PitchOption));
      s.CenterDistanceExtension = 0;
      break;
    case 1:
      SetPitchKindControls(w, PitchKindControlsOf(s.PitchOption));
      s.CenterDistanceExtension = 0;
      break;
    case 2:
      program.design.pitchLists.blnSpurDPListLoaded = false;
      w.chkEnlargedPinion.SetValue(forms::kUnchecked);
      SetPitchKindControls(w, PitchKindControlsOf(s.PitchOption));
      s.MinGearTeeth = s.MinPinionTeeth = 3;
      AskCoefficientBasis(program);
      // The pitch list shows no pitch now: the set's circular pitch is its
      // own diametral pitch's, as the set opened again works it out, not
      // the one the list of the kind before showed.
      SetCircularPitch(program);
      break;
    case 3:
    case 4:
    case 5:
      w.chkEnlargedPinion.SetValue(forms::kUnchecked);
      SetPitchKindControls(w, PitchKindControlsOf(s.PitchOption));
      s.MinGearTeeth = s.MinPinionTeeth = 3;
      ApplyCompanyStandard(program, s.PitchOption - kFirstCompanyPitchOption + 1);
      break;
    default: break;
  }
  ColorSpurButtons(program);
  cmbGearDP_Click(program);
}

void ShowSpurToothSystem(Program& program) {
  MainWindowControls& w = program.main;
  const SpurDesign& s = program.design.spur;
  const SpurPageTexts texts = SpurPageTextsOf(program.design, program.strCompanyStandards);
  auto click = std::exchange(w.cmbDiametralPitch.Click, nullptr);
  w.cmbDiametralPitch.SetListIndex(s.PitchOption);
  w.cmbDiametralPitch.Click = std::move(click);
  w.cmbDiametralPitch.Locked = true;
  if (s.PitchOption >= 2) SetBoxFromCode(w.chkEnlargedPinion, forms::kUnchecked);
  SetPitchKindControls(w, PitchKindControlsOf(s.PitchOption));
  LoadSpurStandardLists(program);
  w.cmbToothProportions.SetText(texts.toothProportions);
  if (const ToothStandard* row = ToothStandardOf(s.intToothProportions); row != nullptr && s.PitchOption < 2)
    ShowToothStandardControls(program, *row, true);
  w.cmbGearDP.SetText(texts.pitchData);
  w.cmbGearDP.Locked = true;
}

void ColorSpurButtons(Program& program) {
  MainWindowControls& w = program.main;
  const SpurDesign& s = program.design.spur;
  const bool enlarged = w.chkEnlargedPinion.Value() == forms::kChecked;
  const bool manualModification = enlarged || program.options.cmbAllowModification.ListIndex() == 1;
  for (int i = 1; i <= 17; ++i) {
    bool editable;
    if (w.cmbDiametralPitch.ListIndex() == 2) editable = i != 10;
    else editable = i == 13 || i == 15 || ((i == 6 || i == 7) && manualModification);
    w.cmdSpur(i).BackColor = editable ? kEditableGroupColor : kShownGroupColor;
  }
  w.cmdSpur(16).BackColor = kEditableGroupColor;
  const bool modifiable = s.GearType != 0 || s.PitchOption >= 2 || enlarged;
  const bool internal = w.chkInternal.Value() == forms::kChecked;
  w.cmdSpur(17).BackColor = modifiable && !internal ? kEditableGroupColor : kShownGroupColor;
}

void lblPicMFG_DblClick(Program& program) {
  SpurDesign& s = program.design.spur;
  static constexpr std::array<std::string_view, 3> kMethodNames{"Hobbing", "Full Involute", "Hobbing, Full Radius"};
  if (s.ManufacturingMethod < 0 || s.ManufacturingMethod >= static_cast<int16_t>(kMethodNames.size())) return;
  s.ManufacturingMethod = static_cast<int16_t>((s.ManufacturingMethod + 1) % kMethodNames.size());
  SaveSetting(program, "Manufacturing Method", std::string(kMethodNames[s.ManufacturingMethod]), "Manufacturing");
  MemberProportions(program, 2);
  MemberProportions(program, 1);
  Update_Form(program);
}

}  // namespace rovindel
