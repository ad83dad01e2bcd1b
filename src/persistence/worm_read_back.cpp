#include "persistence/worm_read_back.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "core/worm_set.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "persistence/tooth_pattern_read_back.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "standards/standard_list_pages.h"
#include "support/number_format.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/teeth_to_draw.h"
#include "ui/main/worm_page.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;
constexpr int16_t kRightHand = 1;
constexpr int16_t kLeftHand = -1;
constexpr int kRightHandItem = 0;
constexpr int kLeftHandItem = 1;

// The hand: the number when it is one, else the written word. A set that
// gives neither keeps the hand the page has.
std::optional<int16_t> StoredHand(Program& program, int16_t mode) {
  const int16_t number = GetCustomInfoInteger(program, mode, "iWormDirection");
  if (number == kRightHand || number == kLeftHand) return number;
  const auto word = WordPosition(GetCustomInfoString(program, mode, "Direction"), {"RIGHT HAND", "LEFT HAND"});
  if (!word) return std::nullopt;
  return *word == 0 ? kRightHand : kLeftHand;
}

}  // namespace

void ReadWormDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  MainWindowControls& m = program.main;
  WormDesign& w = program.design.worm;
  PartFeatureNames& names = program.featureNames;
  auto text = [&](const std::string& name) { return GetCustomInfoString(program, mode, name); };
  auto length = [&](const std::string& name, forms::Control& box, double& value) {
    LoadCustomInfoValue(program, mode, name, box, value, program.design.units.strUnit);
  };

  names.WormBaseFeatureName = text("BaseFeatureName");
  names.ToothSketchName = text("ToothSketchName");
  names.WormToothExtrusionName = text("ToothExtrusionName");
  names.WormBaseSketchName = text("GearBaseSketchName");

  w.WormPitchOption = GetCustomInfoInteger(program, mode, "PitchOption");
  // The pitch list's choice by the stored kind, as the set was written;
  // a list too short for it keeps its choice rather than end the read.
  if (w.WormPitchOption >= 0 && w.WormPitchOption < program.shown.worm.PitchListLength)
    m.cmbWormDiametralPitch.SetListIndex(w.WormPitchOption);
  m.cmbDiametralModule.SetListIndex(w.WormPitchOption == 0 ? 0 : 1);
  // The lists of the stored kind are filled before their texts are set, so
  // that showing the worm page, which fills them when they are not, keeps
  // the texts read: the parts are named after the pitch list's text.
  LoadWormLists(program);
  m.cmbWormDiametralPitch.SetText(text("PitchData"));
  m.cmbWormToothProportions.SetText(text("ToothProportions"));
  // The proportions follow the standard the set names, not the one the
  // page had.
  if (const int16_t standard = WormToothStandardOf(program.shown.worm.ToothProportions))
    w.intWormToothProportions = standard;

  // The pressure angle goes back into the set as well as the box: the
  // builders read the set, and a page showing one angle while the set kept
  // another would build a part the page does not show.
  const std::string angle = text("Pressure Angle");
  m.txtWorm(1).SetText(angle);
  if (const std::optional<double> degrees = LocaleNumber(angle, NumberLocale{});
      degrees && WormPressureAngleAccepted(*degrees)) {
    w.WormPressureAngle = *degrees;
    m.txtWorm(1).SetText(FormatNumber(*degrees, "###0.0000"));
  }

  w.WormGearNumberOfTeeth = GetCustomInfoInteger(program, mode, "Gear Number of Teeth");
  m.txtWorm(0).SetText(std::to_string(w.WormGearNumberOfTeeth));
  w.iGearThread = GetCustomInfoInteger(program, mode, "iGearThread");
  m.txtWormThreads.SetText(std::to_string(w.iGearThread));
  names.ToothPattern = text("ToothPattern");
  // The hand likewise: the list shows it and its choice sets the set's.
  if (const std::optional<int16_t> hand = StoredHand(program, mode)) {
    w.iWormDirection = *hand;
    m.cmbHand.SetListIndex(*hand == kRightHand ? kRightHandItem : kLeftHandItem);
  }

  const std::pair<const char*, std::pair<int, double*>> lengths[] = {
      {"Gear face width", {4, &w.WormGearFaceWidth}},
      {"Worm Length", {10, &w.WormLength}},
      {"Worm Gear Pitch Diameter", {2, &w.WormGearPitchDiameter}},
      {"Worm Pitch Diameter", {9, &w.WormPitchDiameter}},
      {"Addendum", {5, &w.WormAddendum}},
      {"Dedendum", {6, &w.WormDedendum}},
      {"Worm lead angle", {12, &w.WormLeadAngle}},
      {"Worm lead", {13, &w.WormLead}},
      {"Worm gear lead", {14, &w.WormGearLead}},
      {"Gear OD", {3, &w.WormGearOD}},
      // The roots' fillets of both members, which the builders draw.
      {"Fillet radius", {8, &w.WormFilletRadius}},
  };
  for (const auto& [name, at] : lengths) length(name, m.txtWorm(at.first), *at.second);

  m.SSTab1.SetTab(kWormPage);

  PutInvolutePrecision(program, text("Involute Precision"));

  LoadCustomInfoValue(program, mode, "Diametral Pitch", m.txtWormDiametralPitch, w.WormDiametralPitch, "");
  LoadCustomInfoValue(program, mode, "Modular Pitch", m.txtWormModularPitch, w.WormModularPitch, "");
  // A module set is built to its module, as the page built it, not to the
  // diametral pitch rounded into the file.
  if (const double pitch =
          ModuleSetPitch(w.WormPitchOption, program.shown.worm.PitchData, text("Diametral Pitch"), w.WormDiametralPitch);
      pitch != w.WormDiametralPitch) {
    w.WormDiametralPitch = pitch;
    w.WormModularPitch = kMillimetresPerInch / pitch;
  }
  if (w.WormDiametralPitch != 0)
    w.WormCircularPitch = kPi / w.WormDiametralPitch * program.design.units.UnitsPerInch;
  // What the set derives is computed from its inputs rather than taken as
  // written, to the few decimals the file keeps; the check has made sure
  // the two agree.
  if (const std::optional<WormDerivedValues> derived =
          DeriveWormSet({.teeth = w.WormGearNumberOfTeeth,
                         .threads = w.iGearThread,
                         .diametralPitch = w.WormDiametralPitch,
                         .standard = w.intWormToothProportions,
                         .wormPitchDiameter = w.WormPitchDiameter,
                         .faceWidth = w.WormGearFaceWidth},
                        program.design.units.UnitsPerInch))
    ApplyWormDerived(w, *derived);
  Update_Form(program);
  ReadToothPatternChoice(program, kWormPage, text("CreateToothPattern"), text("TeethToDraw"),
                         w.WormGearNumberOfTeeth);
  ShowToothPatternChoice(program, kWormPage);

  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating worm gears is not available under this version of Rovindel.",
                                forms::msgbox::Information);
}

}  // namespace rovindel
