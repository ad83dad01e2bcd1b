#include "persistence/timing_belt_property_fields.h"

#include <optional>

#include "core/gear_belt_choice.h"
#include "core/part_kinds.h"
#include "core/timing_belt_catalogue.h"
#include "core/timing_tooth_space.h"
#include "page_formulas/page_text.h"
#include "page_formulas/timing_belt_catalogue.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "program/program.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;

// A length of the set as the page showed it is the pulley's own value: the
// record keeps it whole rather than taking the rounded text back.
void ReadLength(Program& program, int16_t mode, const std::string& name, double& number) {
  if (ShowsLength(GetCustomInfoString(program, mode, name), number, program.design.units)) return;
  ReadCustomInfoNumber(program, mode, name, number);
}

}  // namespace

void WriteTimingBeltPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  const GearBeltPulley& g = program.design.gearBelt;
  const UnitSystem& units = program.design.units;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  put("ProductType", kTypeText, std::string(product_type::kTimingPulley));
  put("Belt Pitch", kTypeText, g.Belt);
  put("Belt Width", kTypeText, g.BeltWidth);
  put("Number of Teeth", kTypeNumber, static_cast<int>(g.GearBeltNumberOfTeeth));
  // The pitch diameter follows the belt and the count; the flanges and
  // widths are the pulley's own, as the design holds them.
  const auto held = [&units](double length) { return HeldLengthText(length, units.strUnit); };
  put("Pitch Diameter", kTypeText, LengthText(g.GearBeltPitchDiameter, units));
  put("Flange Thickness", kTypeText, held(g.GearBeltFlangeThickness));
  put("Flange OD", kTypeText, held(g.GearBeltPitchDiameter + g.GearBeltFlangeOD));
  put("Flange ID", kTypeText, held(g.GearBeltPitchDiameter - g.GearBeltFlangeID));
  put("Tooth Width", kTypeText, held(g.GearBeltToothWidth));
  // A cast-flanged pulley is built to its flanges and teeth, narrower than
  // the record may say: the set carries the width the part has.
  put("Pulley Width", kTypeText, held(AsBuilt(g).GearBeltPulleyWidth));
  const int flange = g.FlangeType >= 0 && g.FlangeType < static_cast<int>(kFlangeWords.size()) ? g.FlangeType : 0;
  put("Flanged", kTypeText, std::string(kFlangeWords[flange]));
  put("CreateToothPattern", kTypeYesNo, YesNoWord(g.CreateToothPattern ? forms::kChecked : forms::kUnchecked));
  // The mounting read back asks for the bore.
  put("Bore", kTypeText, held(program.design.mountingSlots.GearBelt.bore));
}

void ReadTimingBeltDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  GearBeltPulley& g = program.design.gearBelt;

  const std::string belt = GetCustomInfoString(program, mode, "Belt Pitch");
  if (!belt.empty()) g.Belt = belt;
  // The flange thickness is the belt's until the set gives another, whatever
  // the pulley shown before was given.
  g.blnFlangeThicknessEntered = false;
  ChooseGearBelt(g);
  PutGearBeltPitchDiameter(program);
  const std::string width = GetCustomInfoString(program, mode, "Belt Width");
  if (!width.empty()) g.BeltWidth = width;
  if (const int16_t teeth = GetCustomInfoInteger(program, mode, "Number of Teeth"); teeth > 0)
    g.GearBeltNumberOfTeeth = teeth;
  if (const std::optional<int> word = WordPosition(GetCustomInfoString(program, mode, "Flanged"), kFlangeWords))
    g.FlangeType = static_cast<int16_t>(*word);
  // The belt, width and flange bring their catalogue values; the set's own
  // lengths follow over them.
  CheckGearBeltType(program);
  PutGearBeltPitchDiameter(program);
  SetGearBeltPulleyWidth(program);
  ReadLength(program, mode, "Pitch Diameter", g.GearBeltPitchDiameter);
  double thickness = g.GearBeltFlangeThickness;
  ReadLength(program, mode, "Flange Thickness", thickness);
  const bool thicknessTyped = thickness != g.GearBeltFlangeThickness;
  if (thicknessTyped) {
    g.GearBeltFlangeThickness = thickness;
    g.blnFlangeThicknessEntered = true;
  }
  // The set holds the flange's diameters; the record keeps them as their
  // distances from the pitch diameter.
  double flangeOD = g.GearBeltPitchDiameter + g.GearBeltFlangeOD;
  ReadLength(program, mode, "Flange OD", flangeOD);
  g.GearBeltFlangeOD = flangeOD - g.GearBeltPitchDiameter;
  double flangeID = g.GearBeltPitchDiameter - g.GearBeltFlangeID;
  ReadLength(program, mode, "Flange ID", flangeID);
  g.GearBeltFlangeID = g.GearBeltPitchDiameter - flangeID;
  const double toothWidth = g.GearBeltToothWidth, pulleyWidth = g.GearBeltPulleyWidth;
  ReadLength(program, mode, "Tooth Width", g.GearBeltToothWidth);
  ReadLength(program, mode, "Pulley Width", g.GearBeltPulleyWidth);
  // A thickness or widths the designer typed set the shoulder, as they do
  // on the page.
  if (thicknessTyped || g.GearBeltToothWidth != toothWidth || g.GearBeltPulleyWidth != pulleyWidth)
    g.GearBeltShoulderWidth = ShoulderBesideTeeth(g);
  // The pitch diameter follows the belt and the count, as the page's does,
  // whatever the set gives; the flange's diameters keep their distances from
  // it.
  PutGearBeltPitchDiameter(program);
  // A design that keeps no choice is built with every tooth, as every other
  // kind's is, whatever the pulley before it was.
  g.CreateToothPattern = YesNoValue(GetCustomInfoString(program, mode, "CreateToothPattern")).value_or(true);
  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating gear belt pulleys is not available with this release of Rovindel.");
}

}  // namespace rovindel
