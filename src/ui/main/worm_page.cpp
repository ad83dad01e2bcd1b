/*
 * Keeps the worm set consistent when its pitch kind, tooth standard, pitch or gear tooth count
 * changes, and shows a stored worm set on its page. The three list handlers form a chain: the
 * pitch kind leads to the tooth standard or straight to the pitch, and the tooth standard always
 * ends in the pitch handler, which derives diameters, leads and proportions. The small update
 * functions each store one value in the shared worm design and read values that others stored, so
 * callers must keep their order: axial pitch, then lead, then lead angle; centre distance before
 * outside diameter.
 */
#include "ui/main/worm_page.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/tooth_proportion_selection.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "core/worm_set.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "page_formulas/worm_page_text.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/pitch_series.h"
#include "standards/standard_list_pages.h"
#include "standards/standard_lists.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/tab_order.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

// The worm standards in list order: the index the proportions know them by,
// their pressure angle and the pitch series that goes with them.
struct WormStandard {
  // The number kept in intWormToothProportions. It is the row's position plus 3, so the first row
  // is 3 and the last 9.
  int16_t index;
  double pressureAngle;
  void (*loadSeries)(forms::Control&, int16_t);
};
// The tooth standard list is matched to these rows by position, so a row moved here without its
// list entry would give that entry another standard's angle and pitch series.
constexpr WormStandard kWormStandards[] = {
    {3, 20, LoadGeneralPitchSeries}, {4, 20, LoadCoarsePitchSeries}, {5, 25, LoadCoarsePitchSeries},
    {6, 14.5, LoadFinePitchSeries},  {7, 20, LoadFinePitchSeries},   {8, 25, LoadFinePitchSeries},
    {9, 20, LoadDinPitchSeries},
};
// Stops the build when a standard is added or removed on one side only.
static_assert(std::size(kWormStandards) == kWormToothProportionStandards);

void RecomputeWormProportions(Program& program) {
  WormDesign& w = program.design.worm;
  DefaultToothProportions(program, w.WormGearNumberOfTeeth, w.WormGearPitchDiameter, w.intWormToothProportions,
                          w.WormDiametralPitch, w.WormAddendum, w.WormDedendum, w.WormFilletRadius,
                          w.WormPitchOption);
}

}  // namespace

// Each pitch kind has its own flag, so a change of kind can turn the answer to false. Any option
// other than 0 is judged by the module list.
bool WormListsLoaded(const Program& program) {
  const PitchListState& lists = program.design.pitchLists;
  return program.design.worm.WormPitchOption == 0 ? lists.blnWormDPListLoaded : lists.blnWormModuleListLoaded;
}

void UpdateWormCenterDistance(Program& program) {
  WormDesign& w = program.design.worm;
  // Pitch diameters of 2 and 5 give 3.5.
  w.WormCenterDistance = (w.WormPitchDiameter + w.WormGearPitchDiameter) / 2;
  program.main.txtWorm(7).SetText(WormValueText(w, program.design.units, 7));
}

// Reads the stored centre distance, so UpdateWormCenterDistance must have run since either pitch
// diameter last changed.
void UpdateWormDiameters(Program& program) {
  WormDesign& w = program.design.worm;
  w.WormGearOD =
      WormGearOutsideDiameter(w.WormPitchDiameter, w.WormAddendum, w.WormCenterDistance, w.WormGearFaceWidth);
  program.main.txtWorm(3).SetText(WormValueText(w, program.design.units, 3));
}

void UpdateWormLeadAngle(Program& program) {
  WormDesign& w = program.design.worm;
  // With either value at 0 the stored angle stays, which also avoids dividing by a zero diameter.
  if (w.WormPitchDiameter == 0 || w.WormLead == 0) return;
  // A lead of 0.7854 on a diameter of 2 has a tangent of 0.125, an angle of about 7.125 degrees.
  w.WormLeadAngle = std::atan(w.WormLead / (w.WormPitchDiameter * kPi)) / kRadiansPerDegree;
}

void UpdateWormLead(Program& program) {
  WormDesign& w = program.design.worm;
  // Uses the stored axial pitch, so after a pitch change UpdateWormGearLead goes first. Two
  // threads at 0.3927 give 0.7854.
  w.WormLead = w.iGearThread * w.WormGearLead;
}

void UpdateWormGearLead(Program& program) {
  WormDesign& w = program.design.worm;
  w.WormGearLead = Divide(kPi, w.WormDiametralPitch) * program.design.units.UnitsPerInch;
}

void SetWormGearTeeth(Program& program) {
  WormDesign& w = program.design.worm;
  forms::Control& box = program.main.txtWorm(0);
  // Text that is no number puts the stored count back but still runs the recomputation below,
  // unlike a count out of range, which returns early.
  if (!LocaleNumber(box.Text(), NumberLocale{})) {
    box.SetText(std::to_string(w.WormGearNumberOfTeeth));
  } else {
    RecomputeWormProportions(program);
    const double n = ParseDecimal(box.Text());
    if (n < kFewestWormGearTeeth || n > kMostWormGearTeeth) {
      box.SetText(std::to_string(w.WormGearNumberOfTeeth));
      return;
    }
    w.WormGearNumberOfTeeth = ToInt16(*LocaleNumber(box.Text(), NumberLocale{}));
    box.SetText(std::to_string(w.WormGearNumberOfTeeth));
    // The axial pitch is held and the diameter follows the count: 40 teeth at 0.3927 give about 5.
    // While the lead is 0 the diameter stays as it was.
    if (w.WormLead != 0) w.WormGearPitchDiameter = w.WormGearNumberOfTeeth * w.WormGearLead / kPi;
  }
  // Repeated because the call above still used the old tooth count and gear diameter.
  RecomputeWormProportions(program);
  MaxGearTeeth(program, kWormPage, w.WormGearNumberOfTeeth);
  UpdateWormCenterDistance(program);
  UpdateWormDiameters(program);
  Update_Form(program);
}

void ShowWormPage(Program& program) {
  MainWindowControls& m = program.main;
  // A copy and not a reference: the list handlers store into the design while the page is being
  // filled, and this holds the values to show and to put back.
  const WormDesign read = program.design.worm;
  const UnitSystem& units = program.design.units;
  const PitchListState& lists = program.design.pitchLists;
  if (read.WormPitchOption >= 0 && read.WormPitchOption <= 2 &&
      (lists.blnWormDPListLoaded || lists.blnWormModuleListLoaded))
    m.cmbWormDiametralPitch.SetListIndex(read.WormPitchOption);
  // This list has one entry for option 0 and one for the rest, so options 1 and 2 both select
  // entry 1.
  m.cmbDiametralModule.SetListIndex(read.WormPitchOption == 0 ? 0 : 1);
  // The lists of the design's kind are filled before their texts are set,
  // so that bringing the page to the front, which fills them when they are
  // not, keeps the texts shown.
  LoadWormLists(program);
  m.SSTab1.SetTab(kWormPage);
  // Undoes what the handlers stored while the lists were filled and the page came to the front.
  program.design.worm = read;
  m.cmbWormDiametralPitch.SetText(read.WormPitchText);
  m.cmbWormToothProportions.SetText(WormToothProportionsText(read.WormPitchOption, read.intWormToothProportions));
  m.txtWorm(1).SetText(WormValueText(read, units, 1));
  m.txtWorm(0).SetText(std::to_string(read.WormGearNumberOfTeeth));
  m.txtWormThreads.SetText(std::to_string(read.iGearThread));
  // Any other direction value leaves the hand list on the entry it shows.
  if (read.iWormDirection == 1 || read.iWormDirection == -1) m.cmbHand.SetListIndex(read.iWormDirection == 1 ? 0 : 1);
  for (int box = 2; box <= 14; ++box) m.txtWorm(box).SetText(WormValueText(read, units, box));
  m.txtWormDiametralPitch.SetText(FormatNumber(read.WormDiametralPitch, "##0.0000"));
  m.txtWormModularPitch.SetText(WormModularPitchText(read));
  // Put back once more after the lists and boxes are set, so that the refresh below starts from
  // the design as it was read.
  program.design.worm = read;
  ShowToothPatternChoice(program, kWormPage);
  Update_Form(program);
}

void cmbDiametralModule_Click(Program& program) {
  MainWindowControls& m = program.main;
  m.cmbDiametralModule.Locked = true;
  const int16_t kind = static_cast<int16_t>(m.cmbDiametralModule.ListIndex());
  program.design.worm.WormPitchOption = kind;
  SaveSetting(program, "Worm Diametral Pitch", kind == 0 ? "True" : "False");
  // Must be asked after the new pitch kind is stored, since the kind picks the flag, and before
  // LoadStandardLists, after which the lists may count as loaded.
  const bool fills = m.SSTab1.Tab() == kWormPage && !WormListsLoaded(program);
  LoadStandardLists(program);
  for (forms::Control* box : {&m.txtWorm(2), &m.txtWorm(5), &m.txtWorm(6), &m.txtWorm(3), &m.txtWorm(11),
                              &m.txtWorm(1), &m.txtWormDiametralPitch, &m.txtWormModularPitch})
    SetControlEditable(*box, 0, false);
  m.cmbWormDiametralPitch.Enabled = true;
  m.cmbWormToothProportions.Enabled = true;
  // Freshly filled lists need the tooth standard taken as well as the pitch. Both branches end in
  // cmbWormDiametralPitch_Click, which recomputes the set.
  if (fills)
    cmbWormToothProportions_Click(program);
  else
    cmbWormDiametralPitch_Click(program);
}

void cmbWormToothProportions_Click(Program& program) {
  MainWindowControls& m = program.main;
  WormDesign& w = program.design.worm;
  forms::Control& list = m.cmbWormToothProportions;
  list.Locked = true;
  for (int i = 0; i < static_cast<int>(std::size(kWormStandards)) && i < list.ListCount(); ++i) {
    // The first entry with the shown text wins. With no match the stored standard, pressure angle
    // and pitch series all stay.
    if (list.Text() != list.List(i)) continue;
    w.intWormToothProportions = kWormStandards[i].index;
    w.WormPressureAngle = kWormStandards[i].pressureAngle;
    kWormStandards[i].loadSeries(m.cmbWormDiametralPitch, w.WormPitchOption);
    break;
  }
  m.txtWorm(1).SetText(FormatNumber(w.WormPressureAngle, "#0.000"));
  // Has to follow the loop, so that the addendum and dedendum shown next belong to the standard
  // just chosen.
  RecomputeWormProportions(program);
  m.txtWorm(6).SetText(LengthText(w.WormDedendum, program.design.units));
  m.txtWorm(5).SetText(LengthText(w.WormAddendum, program.design.units));
  CalcWormDiametralPitch(program.design);
  cmbWormDiametralPitch_Click(program);
}

void cmbWormDiametralPitch_Click(Program& program) {
  MainWindowControls& m = program.main;
  WormDesign& w = program.design.worm;
  m.cmbWormDiametralPitch.Locked = true;
  w.WormPitchText = m.cmbWormDiametralPitch.Text();
  SetControlEditable(m.txtWorm(5), 0, false);
  SetControlEditable(m.txtWorm(6), 0, false);
  const double v = ParseDecimal(m.cmbWormDiametralPitch.Text());
  // A list without a pitch in it gives no pitch to divide by; the worm set
  // keeps the one it has.
  if (v == 0) return;
  // The pitch the user chose is kept as read and the other one is derived from it: module 2 gives
  // a diametral pitch of 12.7, and diametral pitch 8 gives module 3.175.
  if (w.WormPitchOption == 1) {
    w.WormModularPitch = v;
    w.WormDiametralPitch = kMillimetresPerInch / v;
  } else {
    w.WormDiametralPitch = v;
    w.WormModularPitch = kMillimetresPerInch / v;
  }
  // 40 teeth at a pitch of 8 give 5 inches, or 127 at 25.4 units per inch.
  w.WormGearPitchDiameter = w.WormGearNumberOfTeeth / w.WormDiametralPitch * program.design.units.UnitsPerInch;
  UpdateWormGearLead(program);
  UpdateWormLead(program);
  // The lead angle is the new lead's on the worm's pitch diameter, as after
  // a lead or a thread count typed.
  UpdateWormLeadAngle(program);
  program.design.worm.WormCircularPitch = kPi / w.WormDiametralPitch * program.design.units.UnitsPerInch;
  // 0 is no row of the standards table; 4 is its second row. Only the index is set here, not the
  // pressure angle.
  if (w.intWormToothProportions == 0) w.intWormToothProportions = 4;
  RecomputeWormProportions(program);
  Update_Form(program);
}

std::vector<forms::Control*> WormTabStops(Program& program) {
  MainWindowControls& w = program.main;
  // The stops point to the program's own controls, so the list must not outlive the program. The
  // chosen create option comes between the three lists and the thread count.
  std::vector<forms::Control*> stops{&w.cmbDiametralModule, &w.cmbWormDiametralPitch, &w.cmbWormToothProportions};
  for (forms::Control* option : ChosenOptions(w.optWormCreate)) stops.push_back(option);
  for (forms::Control* box : {&w.txtWormThreads, &w.cmbHand, &w.chkCreateCircularPattern(5), &w.txtTeethToDraw(5),
                              &w.txtWorm(0), &w.txtWorm(4), &w.txtWorm(9), &w.txtWorm(10), &w.txtWorm(12)})
    stops.push_back(box);
  return stops;
}

// The caller has already read the box: the value counts only when numeric is true, and is then
// passed on with the gear's tooth count.
void TakeWormTeethToDraw(Program& program, forms::Control& box, bool numeric, double value) {
  // Text that is no number gives the least count back.
  if (numeric) TakeCountToDraw(program, box, value, program.design.worm.WormGearNumberOfTeeth);
  else box.SetText("2");
}

}  // namespace rovindel
