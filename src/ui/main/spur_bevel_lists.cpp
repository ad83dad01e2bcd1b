/*
 * Carries a chosen pitch or a typed tooth count into the spur or bevel design and recomputes what
 * depends on it. An accepted entry is stored in program.design, passes through formula steps whose
 * order matters, and reaches the page through Update_Form; a refused one leaves the design as it
 * was. The spur pitch handler finishes through the tooth-count commit of the active member, and
 * the bevel pitch-kind handler runs the bevel pitch handler before and after the lists are filled
 * again. Index 1 is the pinion and index 2 the gear throughout.
 */
#include "ui/main/spur_bevel_lists.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/bevel_gear_set.h"
#include "core/bevel_tooth_proportions.h"
#include "core/helix_angle.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/spur_limits.h"
#include "core/tooth_proportion_selection.h"
#include "core/units.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/bevel_tooth_proportions.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/list_fill.h"
#include "standards/standard_lists.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/company_standards.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/teeth_to_draw.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace {

constexpr const char* kDefaultSpurPitch = "10 Diametral Pitch";

// Sets addendum, dedendum and fillet radius of both members from the pitch diameters and the
// diametral pitch already in the design, so CalcPitchDiameters has to run first. The last argument
// is true for the gear and false for the pinion.
void SpurProportions(Program& program) {
  SpurDesign& s = program.design.spur;
  SetToothProportions(program, s.NumberOfTeeth[2], s.PitchDiameter[2], s.intToothProportions, s.DiametralPitch,
                      s.Addendum[2], s.Dedendum[2], s.FilletRadius[2], true);
  SetToothProportions(program, s.NumberOfTeeth[1], s.PitchDiameter[1], s.intToothProportions, s.DiametralPitch,
                      s.Addendum[1], s.Dedendum[1], s.FilletRadius[1], false);
}

// Kinds 0 and 1, diametral pitch and module, take their pitch from a list. For kind 2,
// non-standard, the handlers keep the stored pitch or derive it from the diameters.
bool StandardPitch(int16_t pitchOption) { return pitchOption == 0 || pitchOption == 1; }

// The bevel diametral pitch a list text gives: the number before the first
// blank, as a diametral pitch or (pitch kind 1) as a module; 0 for none.
double BevelPitchFromList(const std::string& text, int16_t bevelPitchOption) {
  const double number = ParseDecimal(text);
  // A text without a number gives 0 before the division below is reached, and the caller then uses
  // its default. For a module, a text that begins with 2 gives 25.4 / 2 = 12.7.
  if (number == 0) return 0;
  return bevelPitchOption == 1 ? kMillimetresPerInch / number : number;
}

// Whether a pitch list's text is a pitch of the kind: a list not yet filled
// again for a kind just chosen still shows a pitch of the kind before.
bool PitchOfKind(std::string_view text, int16_t pitchOption) {
  // Each test looks for the suffix of the other kind, so a text with neither suffix passes for
  // both. A non-standard set has no suffix to match and accepts what is shown.
  switch (pitchOption) {
    case 0: return !text.ends_with(kModuleSuffix);
    case 1: return !text.ends_with(kDiametralPitchSuffix);
    default: return true;
  }
}

}  // namespace

void BevelProportions(Program& program) {
  SetBevelToothProportions(program, false);
  SetBevelToothProportions(program, true);
}

namespace {

// Half the last shown decimal of a pitch in the list, and a little for the
// binary fractions.
constexpr double kShownPitchRounding = 0.5e-4 * (1 + 1e-9);

}  // namespace

// Works from the pitch text to the whole spur set: the pitch, then the circular pitch and pitch
// diameters, then the tooth proportions, then the sizes built on them. Kinds other than 0 and 1
// store the text but leave both pitches alone at this step.
void cmbGearDP_Click(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  const UnitSystem& units = program.design.units;
  w.cmbGearDP.Locked = true;
  if (w.cmbGearDP.Text().empty()) w.cmbGearDP.SetText(kDefaultSpurPitch);
  const std::string text = w.cmbGearDP.Text();
  const double listed = ParseDecimal(text);
  // The pitch is a divisor below, so a text that gives 0 stops here. The design is still
  // untouched, and the list is unlocked again.
  if (text.empty() || listed == 0) {
    w.cmbGearDP.Locked = false;
    return;
  }
  // The list shows a pitch the set computed (a helical set's transverse
  // pitch) to four decimals: the pitch the set already has, shown again,
  // keeps all its digits rather than become the rounded one.
  const double current = s.PitchOption == 0 ? s.DiametralPitch : s.ModularPitch;
  // A normal pitch of 10 at a 16 degree helix has a transverse pitch of 9.612617, listed as
  // 9.6126. The difference of 0.000017 is within 0.00005, so the stored 9.612617 is kept. A listed
  // 10 is far outside and is taken as it reads.
  const double v = std::abs(listed - current) <= kShownPitchRounding ? current : listed;
  s.SpurPitchText = text;
  // The two pitches are tied through 25.4 millimetres to the inch: a diametral pitch of 10 gives a
  // module of 2.54, and the other way round.
  if (s.PitchOption == 0) {
    s.DiametralPitch = v;
    s.ModularPitch = kMillimetresPerInch / v;
  } else if (s.PitchOption == 1) {
    s.ModularPitch = v;
    s.DiametralPitch = kMillimetresPerInch / v;
  }
  // SpurProportions reads the pitch diameters, and the fillet and whole depths written further
  // down come from its results, so these calls cannot change places.
  SetCircularPitch(program);
  CalcPitchDiameters(program);
  SpurProportions(program);
  CalcMajorMinorDiameters(program);
  CalcCenterDistance(program, 0);
  w.txtGearFillet.SetText(LengthText(s.FilletRadius[2], "##0.0000", units));
  s.WholeDepth[2] = s.Addendum[2] + s.Dedendum[2];
  s.WholeDepth[1] = s.Dedendum[1] + s.Addendum[1];
  w.txtGearCircularPitch.SetText(LengthText(s.CircularPitch, "##0.0000", units));
  w.txtGearWholeDepth.SetText(LengthText(s.WholeDepth[2], "##0.0000", units));
  PitchFromDiameter(program);
  w.txtGearToothThickness.SetText(
      LengthText(s.NormalToothThickness[ActiveSpurMember(program.design)], "##0.00000", units));
  ShowPitch(program);
  SetHelixAngle(s);
  SetPressureAngle(program);
  // The commit reads the tooth-count box of the active member again and recomputes the set with
  // the new pitch. It can leave early when it refuses the text, so the page is refreshed
  // afterwards in either case.
  if (program.design.active.blnGearActive) txtGearNumberofTeeth_LostFocus(program);
  else txtPinionNumberofTeeth_LostFocus(program);
  Update_Form(program);
}

// Changes the kind of bevel pitch: 0 diametral pitch, 1 module, 2 non-standard. An index outside
// that range saves no setting and leaves the caption alone.
void cmbBevelDiametralModule_Click(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  PitchListState& flags = program.design.pitchLists;
  w.cmbBevelDiametralModule.Locked = true;
  // The spur page's lists keep the spur design's standard and pitch: only
  // the bevel lists are filled again.
  flags.blnBevelDPListLoaded = flags.blnBevelModuleListLoaded = false;
  b.BevelPitchOption = static_cast<int16_t>(w.cmbBevelDiametralModule.ListIndex());
  switch (b.BevelPitchOption) {
    case 0: SaveSetting(program, "Bevel Diametral Pitch", "Diametral"); break;
    case 1: SaveSetting(program, "Bevel Diametral Pitch", "Module"); break;
    case 2: SaveSetting(program, "Bevel Diametral Pitch", "Non-standard"); break;
    default: break;
  }
  // The list still shows a text of the old kind here. Going from module to diametral pitch, it
  // ends in kModuleSuffix, PitchOfKind refuses it, and nothing is scaled yet.
  cmbBevelDiametralPitch_Click(program);
  LoadStandardLists(program);
  switch (b.BevelPitchOption) {
    case 0: w.lblBevel(16).SetCaption("Diametral pitch:"); break;
    case 1: w.lblBevel(16).SetCaption("Module:"); break;
    case 2:
      // The gear becomes the member shown as the member switch makes it so:
      // its own mounting and its own blank, a web past 45 degrees.
      if (program.design.active.blnBevelGearActive) SetBevelGearActive(program);
      else cmdBevelGearActive_Click(program);
      w.lblBevel(16).SetCaption("Diametral pitch:");
      CalcBevelToothThickness(program);
      b.KFactor = 0;
      w.txtKFactor.SetText(FormatNumber(b.KFactor, "#0.000"));
      break;
    default: break;
  }
  ColorBevelButtons(program);
  // With the lists filled again, this second call can take a pitch of the new kind. For kind 2 the
  // stored pitch is not read from the list.
  cmbBevelDiametralPitch_Click(program);
}

// Takes the pitch shown in the bevel list, recomputes the teeth of both members and resizes the
// blank by the ratio of the old pitch to the new. The previous pitch is a reference into the
// window's state, so its value outlives the call.
void cmbBevelDiametralPitch_Click(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  const UnitSystem& units = program.design.units;
  double& previousPitch = MainState(program).PreviousBevelPitch;
  const std::string text = w.cmbBevelDiametralPitch.Text();
  if (text.empty() || text.starts_with("Non")) return;
  // The old kind's pitch read as one of the new kind would scale the blank
  // by the ratio of two unrelated numbers: the set keeps its pitch and its
  // blank until the list offers the kind's own pitches.
  if (!PitchOfKind(text, b.BevelPitchOption)) return;
  w.cmbBevelDiametralPitch.Locked = true;
  // A stored pitch of 0 would spoil the ratio below, so 5 replaces it. The same default serves a
  // text that gives no pitch.
  if (b.BevelDiametralPitch == 0) b.BevelDiametralPitch = 5;
  // This has to come before the new pitch is stored; afterwards the ratio would be 1 and the blank
  // would not follow the teeth.
  previousPitch = b.BevelDiametralPitch;
  if (StandardPitch(b.BevelPitchOption)) {
    const double pitch = BevelPitchFromList(text, b.BevelPitchOption);
    b.BevelDiametralPitch = pitch == 0 ? 5 : pitch;
  }
  SetBevelCirclePitch(program);
  // A non-standard set keeps the addendum and dedendum it has. The whole depths are summed for
  // both members, although the box shows just the active one.
  if (b.BevelPitchOption != 2) BevelProportions(program);
  for (int k = 1; k <= 2; ++k) b.BevelWholeDepth[k] = b.BevelAddendum[k] + b.BevelDedendum[k];
  const int m = program.design.active.blnBevelGearActive ? 2 : 1;
  w.txtBevelWholeDepth.SetText(LengthText(b.BevelWholeDepth[m], units));
  for (int k = 1; k <= 2; ++k) {
    b.BevelDedendumCircle[k] = b.BevelPitchDiameter[k] - 2 * b.BevelDedendum[k];
    b.BevelAddendumCircle[k] = 2 * b.BevelAddendum[k] + b.BevelPitchDiameter[k];
  }
  w.txtBevelCircularPitch.SetText(LengthText(b.BevelCircularPitch, units));
  CalcBevelPitchAngles(program);
  if (b.BevelDiametralPitch == 0) return;
  if (previousPitch == 0) previousPitch = 5;
  // The blank grows or shrinks with the teeth.
  const double q = previousPitch / b.BevelDiametralPitch;
  previousPitch = b.BevelDiametralPitch;
  ScaleBevelBlank(b, program.design.mounting, q);
  CalcBevelPitchAngles(program);
  Update_Form(program);
}

// Accepts a gear count no smaller than the pinion's. A text that is not a number brings back the
// stored count and the focus; a smaller number brings back the count alone: with 20 pinion teeth
// and 40 stored, an entry of 15 shows 40 again. Other handlers call this to recompute the set, so
// it also has to work on a box nobody has edited.
void txtGearNumberofTeeth_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  forms::Control& box = w.txtGearNumberofTeeth;
  if (!LocaleNumber(box.Text(), NumberLocale{})) {
    box.SetText(std::to_string(s.NumberOfTeeth[2]));
    box.SetFocus();
    ShowRatio(program);
    return;
  }
  const double v = ParseDecimal(box.Text());
  if (StandardPitch(s.PitchOption)) SetColor(box, !(v < s.NumberOfTeeth[1] && v < s.MinGearTeeth));
  if (v < s.NumberOfTeeth[1]) {
    box.SetText(std::to_string(s.NumberOfTeeth[2]));
    return;
  }
  // If the conversion raises an error the old count stays, and the next line writes the stored
  // count back so that box and design agree.
  IgnoreErrors([&] { s.NumberOfTeeth[2] = ToInt16(v); });
  box.SetText(std::to_string(s.NumberOfTeeth[2]));
  MemberProportions(program, 2);
  MemberProportions(program, 1);
  CalcPitchDiameters(program);
  PitchFromDiameter(program);
  CalcSpurGearSet(program);
  CalcCenterDistance(program, static_cast<int16_t>(w.SSTab1.Tab()));
  // With a listed pitch the diameters follow from the pitch and the tooth count. Otherwise the
  // pitch follows from the diameters, and the circular pitch and whole depth boxes are written
  // again.
  if (StandardPitch(s.PitchOption)) {
    CalcPitchDiameters(program);
  } else {
    PitchFromDiameter(program);
    s.WholeDepth[2] = s.Addendum[2] + s.Dedendum[2];
    w.txtGearCircularPitch.SetText(LengthText(s.CircularPitch, "##0.0000", program.design.units));
    w.txtGearWholeDepth.SetText(LengthText(s.WholeDepth[2], "##0.0000", program.design.units));
  }
  CalcSpurGearSet(program);
  w.txtPitchDiameter(0).Refresh();
  box.Refresh();
  // The teeth-to-draw limit belongs to the active member, which need not be the gear whose count
  // was just taken.
  MaxGearTeeth(program, kSpurPage, s.NumberOfTeeth[program.design.active.blnGearActive ? 2 : 1]);
  Update_Form(program);
}

// Accepts a count from kFewestPinionTeeth up to the gear's count. To raise both members the gear
// goes first: in a set of 20 and 40 teeth, 50 typed for the pinion is refused until the gear has
// at least 50.
void txtPinionNumberofTeeth_LostFocus(Program& program) {
  MainWindowControls& w = program.main;
  SpurDesign& s = program.design.spur;
  forms::Control& box = w.txtPinionNumberofTeeth;
  if (!LocaleNumber(box.Text(), NumberLocale{})) {
    box.SetText(std::to_string(s.NumberOfTeeth[1]));
    box.SetFocus();
    ShowRatio(program);
    return;
  }
  const double v = ParseDecimal(box.Text());
  if (v > s.NumberOfTeeth[2] || v < kFewestPinionTeeth) {
    box.SetText(std::to_string(s.NumberOfTeeth[1]));
    return;
  }
  // The range check holds the value at or below the gear's own 16-bit count, so the conversion
  // needs no IgnoreErrors here.
  s.NumberOfTeeth[1] = ToInt16(v);
  box.SetText(std::to_string(s.NumberOfTeeth[1]));
  const int16_t tab = static_cast<int16_t>(w.SSTab1.Tab());
  CalcPitchDiameters(program);
  if (StandardPitch(s.PitchOption)) {
    MemberProportions(program, 2);
    MemberProportions(program, 1);
  }
  CalcPitchDiameters(program);
  PitchFromDiameter(program);
  CalcSpurGearSet(program);
  CalcCenterDistance(program, tab);
  if (w.cmbGearDP.Text().starts_with("Non-stan")) {
    PitchFromDiameter(program);
    s.WholeDepth[2] = s.Addendum[1] + s.Dedendum[1];
    w.txtGearCircularPitch.SetText(LengthText(s.CircularPitch, "##0.0000", program.design.units));
    w.txtGearWholeDepth.SetText(LengthText(s.WholeDepth[2], "##0.0000", program.design.units));
  } else {
    CalcPitchDiameters(program);
  }
  w.txtPitchDiameter(0).Refresh();
  box.Refresh();
  // With the gear active the limit is the gear's count, which a new pinion count does not change.
  if (program.design.active.blnPinionActive) MaxGearTeeth(program, kSpurPage, s.NumberOfTeeth[1]);
  Update_Form(program);
  CalcCenterDistance(program, tab);
  ShowRatio(program);
}

}  // namespace rovindel
