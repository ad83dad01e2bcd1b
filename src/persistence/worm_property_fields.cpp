/*
 * Stores a worm set as custom properties: the feature names, the inputs and the values derived
 * from them. The worm record supplies most of the values and the mounting slots the two bores, and
 * every write passes through one lambda to SetCustomInfo with the caller's mode. CheckWormDesign
 * looks up many of the same names and compares derived values with inputs, so a name changed here
 * has to change there too.
 */
#include "persistence/worm_property_fields.h"

#include "core/part_kinds.h"
#include "page_formulas/worm_page_text.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "standards/standard_list_pages.h"
#include "support/number_format.h"

namespace rovindel {

// The prefix is ignored: the names go in bare, where the V-belt writer puts its prefix before
// them.
void WriteWormPropertyFields(Program& program, const std::string& /*prefix*/, const std::string& mode) {
  const WormDesign& w = program.design.worm;
  const UnitSystem& units = program.design.units;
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
  text("PitchData", w.WormPitchText);
  text("Circular pitch", FormatNumber(w.WormCircularPitch, "#0.0000") + program.design.units.strUnit);
  text("ToothProportions", std::string(WormToothProportionsText(w.WormPitchOption, w.intWormToothProportions)));
  put("Diametral Pitch", kTypeNumber, w.WormDiametralPitch);
  // The check wants the module times the diametral pitch within one part in a thousand of 25.4, as
  // 3.175 times 8 gives.
  text("Modular Pitch", HeldNumberText(w.WormModularPitch));
  put("Pressure Angle", kTypeNumber, w.WormPressureAngle);
  put("Gear Number of Teeth", kTypeNumber, static_cast<int>(w.WormGearNumberOfTeeth));
  text("TeethToDraw", w.WormGearToothPattern.TeethToDraw);
  put("CreateToothPattern", kTypeYesNo, YesNoWord(w.WormGearToothPattern.Create ? forms::kChecked : forms::kUnchecked));
  // The hand is stored twice, here as a number and further down in words; 1 pairs with RIGHT HAND
  // and -1 with LEFT HAND, and the check refuses a pair that disagrees.
  put("iWormDirection", kTypeNumber, static_cast<int>(w.iWormDirection));
  put("iGearThread", kTypeNumber, static_cast<int>(w.iGearThread));
  text("Gear Thread", threads);
  text("Number of worm threads", threads);
  text("ToothPattern", names.ToothPattern);
  // The inputs as the design holds them; what the worm set derives from
  // them, which Open derives again, as the page shows it.
  const auto held = [&units](double length) { return HeldLengthText(length, units.strUnit); };
  text("Gear face width", held(w.WormGearFaceWidth));
  text("Worm Length", held(w.WormLength));
  text("Worm Gear Pitch Diameter", WormValueText(w, units, 2));
  text("Worm Pitch Diameter", held(w.WormPitchDiameter));
  text("Addendum", WormValueText(w, units, 5));
  text("Dedendum", WormValueText(w, units, 6));
  text("Center distance", WormValueText(w, units, 7));
  text("Fillet radius", WormValueText(w, units, 8));
  text("Worm Length", held(w.WormLength));
  text("Worm OD", WormValueText(w, units, 11));
  text("Worm lead angle", WormValueText(w, units, 12));
  text("Worm lead", WormValueText(w, units, 13));
  // The check holds this to the axial pitch, pi over the diametral pitch, and the worm lead to
  // that times the threads: 0.3927 and 0.7854 inches for two threads at pitch 8.
  text("Worm gear lead", WormValueText(w, units, 14));
  text("Gear OD", WormValueText(w, units, 3));
  text("Direction", w.iWormDirection == 1 ? "RIGHT HAND" : "LEFT HAND");
  // An empty word writes no property at all, rather than a blank one.
  if (const std::string precision = InvolutePrecisionWord(program.optionValues.InvolutePrecision); !precision.empty())
    text("Involute Precision", precision);
  // The mounting read back asks for the bore, the worm gear's, which the
  // worm page's mounting holds; without it a part's set would read as a
  // conversion error. The worm keeps a bore of its own.
  text("Bore", held(program.design.mountingSlots.WormGear.bore));
  // The check keeps this bore below the worm's root diameter, its pitch diameter less two dedenda.
  text("Worm Bore", held(program.design.mountingSlots.Worm.bore));
}

}  // namespace rovindel
