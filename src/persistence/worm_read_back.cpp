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

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;
constexpr int16_t kRightHand = 1;
constexpr int16_t kLeftHand = -1;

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
  WormDesign& w = program.design.worm;
  PartFeatureNames& names = program.featureNames;
  auto text = [&](const std::string& name) { return GetCustomInfoString(program, mode, name); };

  names.WormBaseFeatureName = text("BaseFeatureName");
  names.ToothSketchName = text("ToothSketchName");
  names.WormToothExtrusionName = text("ToothExtrusionName");
  names.WormBaseSketchName = text("GearBaseSketchName");

  w.WormPitchOption = GetCustomInfoInteger(program, mode, "PitchOption");
  // The parts are named after the pitch as the file's list showed it.
  w.WormPitchText = text("PitchData");
  // The proportions follow the standard the set names, not the one the
  // page had.
  if (const int16_t standard = WormToothStandardOf(text("ToothProportions"))) w.intWormToothProportions = standard;

  // A pressure angle the worm set does not take leaves the one in force.
  if (const std::optional<double> degrees = LocaleNumber(text("Pressure Angle"), NumberLocale{});
      degrees && WormPressureAngleAccepted(*degrees))
    w.WormPressureAngle = *degrees;

  w.WormGearNumberOfTeeth = GetCustomInfoInteger(program, mode, "Gear Number of Teeth");
  w.iGearThread = GetCustomInfoInteger(program, mode, "iGearThread");
  names.ToothPattern = text("ToothPattern");
  if (const std::optional<int16_t> hand = StoredHand(program, mode)) w.iWormDirection = *hand;

  const std::pair<const char*, double*> lengths[] = {
      {"Gear face width", &w.WormGearFaceWidth},
      {"Worm Length", &w.WormLength},
      {"Worm Gear Pitch Diameter", &w.WormGearPitchDiameter},
      {"Worm Pitch Diameter", &w.WormPitchDiameter},
      {"Addendum", &w.WormAddendum},
      {"Dedendum", &w.WormDedendum},
      {"Worm lead angle", &w.WormLeadAngle},
      {"Worm lead", &w.WormLead},
      {"Worm gear lead", &w.WormGearLead},
      {"Gear OD", &w.WormGearOD},
      // The roots' fillets of both members, which the builders draw.
      {"Fillet radius", &w.WormFilletRadius},
  };
  for (const auto& [name, value] : lengths) ReadCustomInfoNumber(program, mode, name, *value);

  PutInvolutePrecision(program, text("Involute Precision"));

  ReadCustomInfoNumber(program, mode, "Diametral Pitch", w.WormDiametralPitch);
  ReadCustomInfoNumber(program, mode, "Modular Pitch", w.WormModularPitch);
  // A module set is built to its module, as the page built it, not to the
  // diametral pitch rounded into the file.
  if (const double pitch = ModuleSetPitch(w.WormPitchOption, w.WormPitchText, text("Diametral Pitch"), w.WormDiametralPitch);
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
  ReadToothPatternChoice(program, kWormPage, text("CreateToothPattern"), text("TeethToDraw"),
                         w.WormGearNumberOfTeeth);
  // The worm's own bore; a set without one has a solid worm.
  ReadCustomInfoNumber(program, mode, "Worm Bore", program.design.mountingSlots.Worm.bore);

  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating worm gears is not available under this version of Rovindel.",
                                forms::msgbox::Information);
}

}  // namespace rovindel
