#include "persistence/worm_property_fields.h"

#include "core/part_kinds.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

void WriteWormPropertyFields(Program& program, const std::string& /*prefix*/, const std::string& mode) {
  const WormPageValues& shown = program.shown.worm;
  const WormDesign& w = program.design.worm;
  const PartFeatureNames& names = program.featureNames;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, name, type, value, mode);
  };
  auto text = [&](const std::string& name, const std::string& value) { put(name, kTypeText, value); };
  const std::string threads = std::to_string(w.iGearThread);

  text("ProductType", std::string(product_type::kWorm));
  text("BaseFeatureName", names.WormBaseFeatureName);
  text("ToothSketchName", names.ToothSketchName);
  text("ToothExtrusionName", names.WormToothExtrusionName);
  text("GearBaseSketchName", names.WormBaseSketchName);
  put("PitchOption", kTypeNumber, static_cast<int>(w.WormPitchOption));
  text("PitchData", shown.PitchData);
  text("Circular pitch", FormatNumber(w.WormCircularPitch, "#0.0000") + program.design.units.strUnit);
  text("ToothProportions", shown.ToothProportions);
  put("Diametral Pitch", kTypeNumber, w.WormDiametralPitch);
  text("Modular Pitch", shown.ModularPitch);
  put("Pressure Angle", kTypeNumber, w.WormPressureAngle);
  put("Gear Number of Teeth", kTypeNumber, static_cast<int>(w.WormGearNumberOfTeeth));
  text("TeethToDraw", shown.TeethToDraw);
  put("CreateToothPattern", kTypeYesNo, YesNoWord(w.WormGearToothPattern.Create ? forms::kChecked : forms::kUnchecked));
  put("iWormDirection", kTypeNumber, static_cast<int>(w.iWormDirection));
  put("iGearThread", kTypeNumber, static_cast<int>(w.iGearThread));
  text("Gear Thread", threads);
  text("Number of worm threads", threads);
  text("ToothPattern", names.ToothPattern);
  text("Gear face width", shown.Values[4]);
  text("Worm Length", shown.Values[10]);
  text("Worm Gear Pitch Diameter", shown.Values[2]);
  text("Worm Pitch Diameter", shown.Values[9]);
  text("Addendum", shown.Values[5]);
  text("Dedendum", shown.Values[6]);
  text("Center distance", shown.Values[7]);
  text("Fillet radius", shown.Values[8]);
  text("Worm Length", shown.Values[10]);
  text("Worm OD", shown.Values[11]);
  text("Worm lead angle", shown.Values[12]);
  text("Worm lead", shown.Values[13]);
  text("Worm gear lead", shown.Values[14]);
  text("Gear OD", shown.Values[3]);
  text("Direction", w.iWormDirection == 1 ? "RIGHT HAND" : "LEFT HAND");
  if (const std::string precision = InvolutePrecisionWord(program.optionValues.InvolutePrecision); !precision.empty())
    text("Involute Precision", precision);
  // The mounting read back asks for the bore, the worm gear's, which the
  // worm page's mounting holds; without it a part's set would read as a
  // conversion error.
  text("Bore", FormatNumber(program.design.mountingSlots.WormGear.bore, "#0.000000") + program.design.units.strUnit);
}

}  // namespace rovindel
