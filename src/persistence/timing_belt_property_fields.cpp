#include "persistence/timing_belt_property_fields.h"

#include "core/part_kinds.h"
#include "core/timing_tooth_space.h"
#include "page_formulas/page_text.h"
#include "page_formulas/timing_belt_catalogue.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "ui/main/gear_belt_widths.h"
#include "ui/main/timing_belt_page_inputs.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;

// A length of the set as the page showed it is the page's own value: the
// record keeps it whole rather than taking the rounded text back.
void LoadLength(Program& program, int16_t mode, const std::string& name, forms::Control& box, double& number) {
  if (ShowsLength(GetCustomInfoString(program, mode, name), number, program.design.units)) return;
  LoadCustomInfoValue(program, mode, name, box, number, program.design.units.strUnit);
}

}  // namespace

void WriteTimingBeltPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  const TimingBeltPageValues& shown = program.shown.timingBelt;
  const GearBeltPulley& g = program.design.gearBelt;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, prefix + name, type, value, mode);
  };
  put("ProductType", kTypeText, std::string(product_type::kTimingPulley));
  put("Belt Pitch", kTypeText, shown.BeltPitch);
  put("Belt Width", kTypeText, shown.BeltWidth);
  put("Number of Teeth", kTypeNumber, static_cast<int>(g.GearBeltNumberOfTeeth));
  put("Pitch Diameter", kTypeText, shown.Values[0]);
  put("Flange Thickness", kTypeText, shown.Values[1]);
  put("Flange OD", kTypeText, shown.Values[2]);
  put("Flange ID", kTypeText, shown.Values[3]);
  put("Tooth Width", kTypeText, shown.Values[4]);
  // A cast-flanged pulley is built to its flanges and teeth, narrower than
  // the box may say: the set carries the width the part has.
  const double width = AsBuilt(g).GearBeltPulleyWidth;
  put("Pulley Width", kTypeText,
      ShowsLength(shown.Values[5], width, program.design.units) ? shown.Values[5]
                                                                 : LengthText(width, program.design.units));
  const int flange = g.FlangeType >= 0 && g.FlangeType < static_cast<int>(kFlangeWords.size()) ? g.FlangeType : 0;
  put("Flanged", kTypeText, std::string(kFlangeWords[flange]));
  put("CreateToothPattern", kTypeYesNo, YesNoWord(shown.ToothPattern));
  // The mounting read back asks for the bore.
  put("Bore", kTypeText,
      FormatNumber(program.design.mountingSlots.GearBelt.bore, "#0.000000") + program.design.units.strUnit);
}

void ReadTimingBeltDesign(Program& program, int16_t mode, const std::string& /*build*/) {
  MainWindowControls& w = program.main;
  GearBeltPulley& g = program.design.gearBelt;

  const std::string belt = GetCustomInfoString(program, mode, "Belt Pitch");
  if (!belt.empty()) w.cmbGearBeltLetter.SetText(belt);
  cmbGearBeltLetter_lostfocus(program);
  LoadGearBeltWidths(program);
  const std::string width = GetCustomInfoString(program, mode, "Belt Width");
  if (!width.empty()) w.cmbGearBeltWidth.SetText(width);
  if (const int16_t teeth = GetCustomInfoInteger(program, mode, "Number of Teeth"); teeth > 0)
    g.GearBeltNumberOfTeeth = teeth;
  w.txtGearBeltNumberOfTeeth.SetText(std::to_string(g.GearBeltNumberOfTeeth));
  const std::string flanged = GetCustomInfoString(program, mode, "Flanged");
  if (const std::optional<int> word = WordPosition(flanged, kFlangeWords)) {
    const auto i = static_cast<std::size_t>(*word);
    // A cast flange the belt's list does not offer is still the design's.
    if (static_cast<int>(i) >= program.shown.timingBelt.FlangeListLength) {
      w.cmbFlange.Clear();
      for (const char* kind : {"No flange", "Draw flange", "Cast flange", "Single cast flange"})
        w.cmbFlange.AddItem(kind);
    }
    w.cmbFlange.SetListIndex(static_cast<int>(i));
    g.FlangeType = static_cast<int16_t>(i);
  }
  // The belt, width and flange bring their catalogue values; the set's own
  // lengths follow over them.
  CheckGearBeltType(program);
  Update_GearBelt_Pitch_Diameter(program);
  SetGearBeltPulleyWidth(program);
  LoadLength(program, mode, "Pitch Diameter", w.txtGearBelt(0), g.GearBeltPitchDiameter);
  double thickness = g.GearBeltFlangeThickness;
  LoadLength(program, mode, "Flange Thickness", w.txtGearBelt(1), thickness);
  if (thickness != g.GearBeltFlangeThickness) {
    g.GearBeltFlangeThickness = thickness;
    g.blnFlangeThicknessEntered = true;
  }
  // The set holds the flange's diameters; the record keeps them as their
  // distances from the pitch diameter.
  double flangeOD = g.GearBeltPitchDiameter + g.GearBeltFlangeOD;
  LoadLength(program, mode, "Flange OD", w.txtGearBelt(2), flangeOD);
  g.GearBeltFlangeOD = flangeOD - g.GearBeltPitchDiameter;
  double flangeID = g.GearBeltPitchDiameter - g.GearBeltFlangeID;
  LoadLength(program, mode, "Flange ID", w.txtGearBelt(3), flangeID);
  g.GearBeltFlangeID = g.GearBeltPitchDiameter - flangeID;
  const double toothWidth = g.GearBeltToothWidth, pulleyWidth = g.GearBeltPulleyWidth;
  LoadLength(program, mode, "Tooth Width", w.txtGearBelt(4), g.GearBeltToothWidth);
  LoadLength(program, mode, "Pulley Width", w.txtGearBelt(5), g.GearBeltPulleyWidth);
  // Widths the designer typed set the shoulder, as they do on the page.
  if (g.GearBeltToothWidth != toothWidth || g.GearBeltPulleyWidth != pulleyWidth)
    g.GearBeltShoulderWidth = (g.GearBeltPulleyWidth - g.GearBeltToothWidth) / 2 - g.GearBeltFlangeThickness;
  LoadCustomInfoCheck(program, mode, "CreateToothPattern", w.chkCreateGearBeltCircularPattern);
  w.SSTab1.SetTab(kTimingBeltPage);
  if (mode == kLinkMode)
    program.messageBoxes.MsgBox("Sorry, updating gear belt pulleys is not available with this release of Rovindel.");
}

}  // namespace rovindel
