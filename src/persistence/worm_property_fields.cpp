#include "persistence/worm_property_fields.h"

#include "core/part_kinds.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

void WriteWormPropertyFields(Program& program, const std::string& /*prefix*/, const std::string& mode) {
  const MainWindowControls& m = program.main;
  const WormDesign& w = program.design.worm;
  const PartFeatureNames& names = program.featureNames;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, name, type, value, mode);
  };
  auto text = [&](const std::string& name, const std::string& value) { put(name, kTypeText, value); };
  const std::string threads = std::to_string(w.iGearThread);

  text("ProductType", std::string(FindPartKind(BuiltInPartKinds(), PartKind::kWorm)->productType));
  text("BaseFeatureName", names.WormBaseFeatureName);
  text("ToothSketchName", names.ToothSketchName);
  text("ToothExtrusionName", names.WormToothExtrusionName);
  text("GearBaseSketchName", names.WormBaseSketchName);
  put("PitchOption", kTypeNumber, static_cast<int>(w.WormPitchOption));
  text("PitchData", m.cmbWormDiametralPitch.Text());
  text("Circular pitch", FormatNumber(w.WormCircularPitch, "#0.0000") + program.design.units.strUnit);
  text("ToothProportions", m.cmbWormToothProportions.Text());
  put("Diametral Pitch", kTypeNumber, w.WormDiametralPitch);
  text("Modular Pitch", m.txtWormModularPitch.Text());
  put("Pressure Angle", kTypeNumber, w.WormPressureAngle);
  put("Gear Number of Teeth", kTypeNumber, static_cast<int>(w.WormGearNumberOfTeeth));
  text("TeethToDraw", m.txtTeethToDraw(5).Text());
  put("iWormDirection", kTypeNumber, static_cast<int>(w.iWormDirection));
  put("iGearThread", kTypeNumber, static_cast<int>(w.iGearThread));
  text("Gear Thread", threads);
  text("Number of worm threads", threads);
  text("ToothPattern", names.ToothPattern);
  text("Gear face width", m.txtWorm(4).Text());
  text("Worm Length", m.txtWorm(10).Text());
  text("Worm Gear Pitch Diameter", m.txtWorm(2).Text());
  text("Worm Pitch Diameter", m.txtWorm(9).Text());
  text("Addendum", m.txtWorm(5).Text());
  text("Dedendum", m.txtWorm(6).Text());
  text("Center distance", m.txtWorm(7).Text());
  text("Fillet radius", m.txtWorm(8).Text());
  text("Worm Length", m.txtWorm(10).Text());
  text("Worm OD", m.txtWorm(11).Text());
  text("Worm lead angle", m.txtWorm(12).Text());
  text("Worm lead", m.txtWorm(13).Text());
  text("Worm gear lead", m.txtWorm(14).Text());
  text("Gear OD", m.txtWorm(3).Text());
  text("Direction", w.iWormDirection == 1 ? "RIGHT HAND" : "LEFT HAND");
  if (const std::string precision = InvolutePrecisionWord(program.options.cmbPrecision.ListIndex()); !precision.empty())
    text("Involute Precision", precision);
  // The mounting read back asks for the bore, the worm gear's, which the
  // worm page's mounting holds; without it a part's set would read as a
  // conversion error.
  text("Bore", FormatNumber(program.design.mountingSlots.WormGear.bore, "#0.000000") + program.design.units.strUnit);
}

}  // namespace rovindel
