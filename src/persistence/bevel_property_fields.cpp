/*
 * Writes a bevel set's design into the program's custom properties: the active part, its mate, the
 * values they share and the mounting choices. Values come from two sources, the design's own
 * numbers and the texts built for the bevel page, and small local writers choose between them so
 * that inputs keep their held form while derived figures take their shown form. One flag, whether
 * the gear is active, decides which part fills the plain names and which the names starting with
 * "mg". Every write ends in a property setter that receives the caller's mode unchanged.
 */
#include "persistence/bevel_property_fields.h"

#include <array>

#include "core/bevel_set.h"
#include "core/part_kinds.h"
#include "persistence/member_mounting.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "support/number_format.h"

namespace rovindel {

void WriteBevelPropertyFields(Program& program, const std::string& prefix, const std::string& mode) {
  // The page texts are a copy built once here, while the names below are references into the
  // program that is also handed to each write. A change to the design during this call would
  // therefore reach the numbers but not the texts.
  const BevelPageTexts page = BevelPageTextsOf(program.design);
  const BevelDesign& b = program.design.bevel;
  const PartFeatureNames& names = program.featureNames;
  const NameCounters& counters = program.counters;
  const MountingSlots& slots = program.design.mountingSlots;
  const CurrentMounting& hubs = program.design.mounting;
  const std::string& unit = program.design.units.strUnit;
  // Names passed through this writer go out without the caller's prefix. Only the product type,
  // the gear type and the three counts add it, by calling the setter directly.
  auto put = [&](const std::string& name, const std::string& type, const PropertyValue& value) {
    SetCustomInfo(program, name, type, value, mode);
  };
  auto text = [&](const std::string& name, const std::string& value) { put(name, kTypeText, value); };
  auto length = [&](const std::string& name, double value) { text(name, FormatNumber(value, "##0.000000") + unit); };
  // Unlike a length, an angle written here carries no unit suffix, so a reader must take it as a
  // bare number.
  auto angle = [&](const std::string& name, double value) { text(name, FormatNumber(value, "##0.000000")); };
  // An input as the design holds it. The set derives the rest again when it
  // is opened; those are written as the page shows them. The modifications
  // and thicknesses tell which system the set's proportions follow and the
  // rest follows from them: they are inputs, lest a unit's few decimals make
  // a straight set a manual one. The proportions are inputs of a set of
  // non-standard pitch alone.
  auto held = [&](const std::string& name, double value) { text(name, HeldLengthText(value, unit)); };
  // Decided once for the whole set, so the active part and its mate switch together between held
  // and shown proportions. The spiral flag and the units per inch both enter into the decision.
  const bool givenProportions =
      HeldBevelSystem(b, b.BevelSpiral, program.design.units.UnitsPerInch) == BevelProportionSystem::NonStandard;
  auto proportion = [&](const std::string& name, double value, const std::string& shown) {
    text(name, givenProportions ? HeldLengthText(value, unit) : shown);
  };
  // The mate has no page text to fall back on here, so outside a non-standard set its proportion
  // is formatted from the design's number to six decimals.
  auto mateProportion = [&](const std::string& name, double value) {
    if (givenProportions)
      held(name, value);
    else
      length(name, value);
  };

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
  text("Diametral Pitch", HeldNumberText(b.BevelDiametralPitch));
  text("Modular Pitch", HeldNumberText(b.BevelModularPitch));
  text("Pitch Diameter", page.pitchDiameter);
  text("OutsideDiameter", page.outsideDiameter);
  // In the two-part arrays index 1 is the pinion and 2 is the gear. With the gear active a is 2
  // and m is 1, so "Addendum" comes from element 2 and "mgBevelAddendum" from element 1; swapping
  // them would exchange the parts in the file.
  const int a = gearActive ? 2 : 1, m = gearActive ? 1 : 2;
  proportion("Addendum", b.BevelAddendum[a], page.addendum);
  proportion("Dedendum", b.BevelDedendum[a], page.dedendum);
  held("Addendum Modification", b.BevelAddendumModification[a]);
  text("Addendum Modification Coefficient", HeldNumberText(b.BevelAddendumModificationCoef[a]));
  text("Pressure Angle", HeldLengthText(b.BevelPressureAngle, "deg"));
  proportion("Whole Depth", b.BevelWholeDepth[a], page.wholeDepth);
  text("Circular Pitch", page.circularPitch);
  proportion("Bevel Fillet", b.BevelFillet[a], page.fillet);
  held("Back Lash", b.BevelBacklash[a]);
  held("Tooth Thickness", b.BevelToothThickness[a]);
  held("BevelFaceWidth", b.BevelFaceWidth[a]);
  text("Face Angle", page.faceAngle);
  text("Root Angle", page.rootAngle);
  // The option is stored as its integer value, so changing the numbers behind the options changes
  // what files already written mean.
  put("PitchOption", kTypeNumber, static_cast<int>(b.BevelPitchOption));
  text("ToothPattern", names.ToothPattern);
  put("CreateToothPattern", kTypeYesNo, YesNoWord(b.BevelToothPattern.Create ? forms::kChecked : forms::kUnchecked));
  text("TeethToDraw", b.BevelToothPattern.TeethToDraw);
  // Element 0 is the angle for the pair and is written in held form with "deg"; the pinion's and
  // gear's own angles follow to three decimals with no suffix.
  text("Pitch Angle Sum", HeldLengthText(b.BevelPitchAngle[0], "deg"));
  text("Pitch Angle Pinion", FormatNumber(b.BevelPitchAngle[1], "##0.000"));
  text("Pitch Angle Gear", FormatNumber(b.BevelPitchAngle[2], "##0.000"));
  text("MountingDistancePinion", page.mountingDistance[1]);
  text("MountingDistanceGear", page.mountingDistance[2]);
  held("Web", b.Web);
  SetCustomInfo(program, prefix + "LineCount", kTypeNumber, static_cast<int>(counters.LineCount), mode);
  SetCustomInfo(program, prefix + "ArcCount", kTypeNumber, static_cast<int>(counters.ArcCount), mode);
  SetCustomInfo(program, prefix + "SplineCount", kTypeNumber, static_cast<int>(counters.SplineCount), mode);
  put("Spiral", kTypeYesNo, YesNoWord(b.BevelSpiral ? forms::kChecked : forms::kUnchecked));
  // The angle counts as the designer's only on a spiral set; a straight set writes the page's text
  // instead.
  text("Spiral Angle", b.BevelSpiral ? HeldLengthText(b.SpiralAngle, "deg") : page.spiralAngle);
  // A spiral set's thickness factor is the designer's; a straight set's
  // follows from its thickness.
  text("K Factor", b.BevelSpiral ? HeldNumberText(b.KFactor) : page.kFactor);
  text("Spiral Direction", page.spiralHand);
  // An empty word means this call writes no precision property at all, rather than a blank one.
  if (const std::string precision = InvolutePrecisionWord(program.optionValues.InvolutePrecision); !precision.empty())
    text("Involute Precision", precision);
  length("Cone Distance", b.ConeDistance);

  length("MinHubDist", b.MinHubDist[a]);
  length("MaxHubDist", b.MaxHubDist[a]);
  length("PitchApexToCrown", b.PitchApexToCrown[a]);
  length("PitchApextoBack", b.PitchApextoBack[a]);
  // Held, unlike the four blank dimensions before it, which are written to six decimals. The
  // mate's crown to back below is treated the same way, and the two should stay alike.
  held("CrowntoBack", b.CrowntoBack[a]);

  held("mgBevelFaceWidth", b.BevelFaceWidth[m]);
  length("mgMountingDistance", b.MountingDistance[m]);
  length("mgBevelPitchDiameter", b.BevelPitchDiameter[m]);
  length("mgBevelOutsideDiameter", b.BevelOutsideDiameter[m]);
  mateProportion("mgBevelAddendum", b.BevelAddendum[m]);
  mateProportion("mgBevelDedendum", b.BevelDedendum[m]);
  length("mgBevelAddendumCircle", b.BevelAddendumCircle[m]);
  length("mgBevelDedendumCircle", b.BevelDedendumCircle[m]);
  held("mgBevelModification", b.BevelAddendumModification[m]);
  mateProportion("mgBevelWholeDepth", b.BevelWholeDepth[m]);
  mateProportion("mgBevelFillet", b.BevelFillet[m]);
  held("mgBevelBacklash", b.BevelBacklash[m]);
  held("mgBevelToothThickness", b.BevelToothThickness[m]);
  angle("mgBevelFaceAngle", b.BevelFaceAngle[m]);
  angle("mgBevelRootAngle", b.BevelRootAngle[m]);
  angle("mgBevelDedendumAngle", b.BevelDedendumAngle[m]);
  angle("mgBevelFaceAngleofBlank", b.BevelFaceAngleOfBlank[m]);
  length("mgPitchApexToCrown", b.PitchApexToCrown[m]);
  length("mgPitchApextoBack", b.PitchApextoBack[m]);
  held("mgCrowntoBack", b.CrowntoBack[m]);
  length("mgMinHubDist", b.MinHubDist[m]);
  length("mgMaxHubDist", b.MaxHubDist[m]);

  WriteMateMountingChoices(program, "BevelPinion", slots.BevelPinion, "BevelGear", slots.BevelGear, gearActive, mode);
  // The hub choices of both parts are written under fixed pinion and gear names, whichever part is
  // active.
  text("BevelPinionHub1", std::to_string(slots.BevelPinion.hub[1]));
  text("BevelPinionHub2", std::to_string(slots.BevelPinion.hub[2]));
  text("BevelGearHub1", std::to_string(slots.BevelGear.hub[1]));
  text("BevelGearHub2", std::to_string(slots.BevelGear.hub[2]));
  // Hub sizes are written for the mate alone, and the name says which part that is. With the gear
  // active, side 1 gives "mgBevelPinionHubDiameter1", "mgBevelPinionHubProjection1" and
  // "mgBevelPinionFillet1"; the fillet's name has no "Hub" in it.
  const std::string mate = gearActive ? "mgBevelPinion" : "mgBevelGear";
  const auto& diameter = gearActive ? hubs.BevelPinionHubDiameter : hubs.BevelGearHubDiameter;
  const auto& projection = gearActive ? hubs.BevelPinionHubProjection : hubs.BevelGearHubProjection;
  const auto& fillet = gearActive ? hubs.BevelPinionHubFillet : hubs.BevelGearHubFillet;
  for (const int side : {1, 2}) {
    const std::string s = std::to_string(side);
    held(mate + "HubDiameter" + s, diameter[side]);
    held(mate + "HubProjection" + s, projection[side]);
    held(mate + "Fillet" + s, fillet[side]);
  }
  // "Bore" belongs to the active part and "mgBore" to the mate, so the same name holds the gear's
  // bore in one file and the pinion's in another. A reader needs the gear type to tell which.
  if (gearActive) {
    held("Bore", slots.BevelGear.bore);
    held("mgBore", slots.BevelPinion.bore);
  } else {
    held("mgBore", slots.BevelGear.bore);
    held("Bore", slots.BevelPinion.bore);
  }
}

}  // namespace rovindel
