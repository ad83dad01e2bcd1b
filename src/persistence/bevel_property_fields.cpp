#include "persistence/bevel_property_fields.h"

#include <array>

#include "core/part_kinds.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "support/number_format.h"

namespace rovindel {

void WriteBevelPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  const BevelPageTexts page = BevelPageTextsOf(program.design);
  const BevelDesign& b = program.design.bevel;
  const PartFeatureNames& names = program.featureNames;
  const NameCounters& counters = program.counters;
  const MountingSlots& slots = program.design.mountingSlots;
  const CurrentMounting& hubs = program.design.mounting;
  const std::string& unit = program.design.units.strUnit;
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, name, type, value, mode);
  };
  auto text = [&](const std::string& name, const std::string& value) { put(name, kTypeText, value); };
  auto length = [&](const std::string& name, double value) { text(name, FormatNumber(value, "##0.000000") + unit); };
  auto angle = [&](const std::string& name, double value) { text(name, FormatNumber(value, "##0.000000")); };

  const bool gearActive = program.design.active.blnBevelGearActive;
  SetCustomInfo(program, prefix + "ProductType", kTypeText, std::string(product_type::kBevel), mode);
  SetCustomInfo(program, prefix + "GearType", kTypeText, std::string(gearActive ? "Gear Active" : "Pinion Active"),
                mode);
  text("Gear Number of Teeth", page.gearTeeth);
  text("Pinion Number of Teeth", page.pinionTeeth);
  text("BaseFeatureName", names.BaseFeatureName);
  text("ToothSketchName", names.ToothSketchName);
  text("ToothExtrusionName", names.BevelToothExtrusionName);
  text("BevelBaseSketchName", names.BevelBaseSketchName);
  text("PitchData", page.pitch);
  text("Diametral Pitch", FormatNumber(b.BevelDiametralPitch, "##0.00000"));
  text("Modular Pitch", FormatNumber(b.BevelModularPitch, "##0.00000"));
  text("Pitch Diameter", page.pitchDiameter);
  text("OutsideDiameter", page.outsideDiameter);
  text("Addendum", page.addendum);
  text("Dedendum", page.dedendum);
  text("Addendum Modification", page.modification);
  text("Addendum Modification Coefficient", page.modificationCoefficient);
  text("Pressure Angle", page.pressureAngle);
  text("Whole Depth", page.wholeDepth);
  text("Circular Pitch", page.circularPitch);
  text("Bevel Fillet", page.fillet);
  text("Back Lash", page.backlash);
  text("Tooth Thickness", page.toothThickness);
  text("BevelFaceWidth", page.faceWidth);
  text("Face Angle", page.faceAngle);
  text("Root Angle", page.rootAngle);
  put("PitchOption", kTypeNumber, static_cast<int>(b.BevelPitchOption));
  text("ToothPattern", names.ToothPattern);
  put("CreateToothPattern", kTypeYesNo, YesNoWord(b.BevelToothPattern.Create ? forms::kChecked : forms::kUnchecked));
  text("TeethToDraw", b.BevelToothPattern.TeethToDraw);
  text("Pitch Angle Sum", page.shaftAngle);
  text("Pitch Angle Pinion", FormatNumber(b.BevelPitchAngle[1], "##0.000"));
  text("Pitch Angle Gear", FormatNumber(b.BevelPitchAngle[2], "##0.000"));
  text("MountingDistancePinion", page.mountingDistance[1]);
  text("MountingDistanceGear", page.mountingDistance[2]);
  text("Web", page.web);
  SetCustomInfo(program, prefix + "LineCount", kTypeNumber, static_cast<int>(counters.LineCount), mode);
  SetCustomInfo(program, prefix + "ArcCount", kTypeNumber, static_cast<int>(counters.ArcCount), mode);
  SetCustomInfo(program, prefix + "SplineCount", kTypeNumber, static_cast<int>(counters.SplineCount), mode);
  put("Spiral", kTypeYesNo, YesNoWord(b.BevelSpiral ? forms::kChecked : forms::kUnchecked));
  text("Spiral Angle", page.spiralAngle);
  text("K Factor", page.kFactor);
  text("Spiral Direction", page.spiralHand);
  if (const std::string precision = InvolutePrecisionWord(program.optionValues.InvolutePrecision); !precision.empty())
    text("Involute Precision", precision);
  length("Cone Distance", b.ConeDistance);

  const int a = gearActive ? 2 : 1, m = gearActive ? 1 : 2;
  length("MinHubDist", b.MinHubDist[a]);
  length("MaxHubDist", b.MaxHubDist[a]);
  length("PitchApexToCrown", b.PitchApexToCrown[a]);
  length("PitchApextoBack", b.PitchApextoBack[a]);
  length("CrowntoBack", b.CrowntoBack[a]);

  length("mgBevelFaceWidth", b.BevelFaceWidth[m]);
  length("mgMountingDistance", b.MountingDistance[m]);
  length("mgBevelPitchDiameter", b.BevelPitchDiameter[m]);
  length("mgBevelOutsideDiameter", b.BevelOutsideDiameter[m]);
  length("mgBevelAddendum", b.BevelAddendum[m]);
  length("mgBevelDedendum", b.BevelDedendum[m]);
  length("mgBevelAddendumCircle", b.BevelAddendumCircle[m]);
  length("mgBevelDedendumCircle", b.BevelDedendumCircle[m]);
  length("mgBevelModification", b.BevelAddendumModification[m]);
  length("mgBevelWholeDepth", b.BevelWholeDepth[m]);
  length("mgBevelFillet", b.BevelFillet[m]);
  length("mgBevelBacklash", b.BevelBacklash[m]);
  length("mgBevelToothThickness", b.BevelToothThickness[m]);
  angle("mgBevelFaceAngle", b.BevelFaceAngle[m]);
  angle("mgBevelRootAngle", b.BevelRootAngle[m]);
  angle("mgBevelDedendumAngle", b.BevelDedendumAngle[m]);
  angle("mgBevelFaceAngleofBlank", b.BevelFaceAngleOfBlank[m]);
  length("mgPitchApexToCrown", b.PitchApexToCrown[m]);
  length("mgPitchApextoBack", b.PitchApextoBack[m]);
  length("mgCrowntoBack", b.CrowntoBack[m]);
  length("mgMinHubDist", b.MinHubDist[m]);
  length("mgMaxHubDist", b.MaxHubDist[m]);

  put("BevelPinionMountingStyle", kTypeNumber, static_cast<int>(slots.BevelPinion.mountingStyle));
  put("BevelPinionSetScrew", kTypeNumber, static_cast<int>(slots.BevelPinion.setScrew));
  text("BevelPinionHub1", std::to_string(slots.BevelPinion.hub[1]));
  text("BevelPinionHub2", std::to_string(slots.BevelPinion.hub[2]));
  text("BevelGearHub1", std::to_string(slots.BevelGear.hub[1]));
  text("BevelGearHub2", std::to_string(slots.BevelGear.hub[2]));
  const std::string mate = gearActive ? "mgBevelPinion" : "mgBevelGear";
  const auto& diameter = gearActive ? hubs.BevelPinionHubDiameter : hubs.BevelGearHubDiameter;
  const auto& projection = gearActive ? hubs.BevelPinionHubProjection : hubs.BevelGearHubProjection;
  const auto& fillet = gearActive ? hubs.BevelPinionHubFillet : hubs.BevelGearHubFillet;
  for (const int side : {1, 2}) {
    const std::string s = std::to_string(side);
    length(mate + "HubDiameter" + s, diameter[side]);
    length(mate + "HubProjection" + s, projection[side]);
    length(mate + "Fillet" + s, fillet[side]);
  }
  if (gearActive) {
    length("Bore", slots.BevelGear.bore);
    length("mgBore", slots.BevelPinion.bore);
  } else {
    length("mgBore", slots.BevelGear.bore);
    length("Bore", slots.BevelPinion.bore);
  }
}

}  // namespace rovindel
