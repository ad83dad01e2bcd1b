#include "persistence/bevel_read_back.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/number_entry.h"
#include "page_formulas/bevel_gear_set.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "persistence/member_mounting.h"
#include "persistence/property_set.h"
#include "persistence/spur_read_back.h"
#include "persistence/tooth_pattern_read_back.h"
#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr int16_t kRightHand = -1;
constexpr int16_t kLeftHand = 1;
constexpr int16_t kMissingTeeth = 99;

class Reader {
 public:
  Reader(Program& program, int16_t mode) : program_(program), mode_(mode) {}

  std::string Text(const std::string& name) { return GetCustomInfoString(program_, mode_, name); }
  int16_t Integer(const std::string& name) { return GetCustomInfoInteger(program_, mode_, name); }
  // A number of the set, a length converted into the current unit.
  void Value(const std::string& name, double& number) { ReadCustomInfoNumber(program_, mode_, name, number); }
  void CurveCounts() { ReadCurveCounts(program_, mode_); }
  void MemberChoices(const std::string& slotName, MountingSlot& slot) {
    ReadMemberMountingChoices(program_, mode_, slotName, slot);
  }

 private:
  Program& program_;
  int16_t mode_;
};

// What the page derives from the set whenever it shows it, and the blank
// the builder draws: a gear past 45 degrees takes the web.
void PutPageValuesInForce(DesignRecord& design) {
  ComputeBevelPageValues(design);
  design.bevel.BevelBaseStyle = BevelBaseStyleOf(design);
}

void ReadActiveMember(Program& program, Reader& in) {
  const bool gear = WordPosition(in.Text("GearType"), {"Pinion Active", "Gear Active"}) == 1;
  program.design.active.blnBevelGearActive = gear;
  program.design.bevel.BevelMemberIndex = gear ? 2 : 1;
}

void ReadPitchAndNames(Program& program, Reader& in) {
  BevelDesign& b = program.design.bevel;
  PartFeatureNames& names = program.featureNames;
  b.BevelPitchOption = in.Integer("PitchOption");
  names.BaseFeatureName = in.Text("BaseFeatureName");
  names.ToothSketchName = in.Text("ToothSketchName");
  // The bevel part update selects the tooth cut by this name.
  names.BevelToothExtrusionName = in.Text("ToothExtrusionName");
  names.BevelBaseSketchName = in.Text("BevelBaseSketchName");
  in.CurveCounts();
  in.Value("Modular Pitch", b.BevelModularPitch);
  in.Value("Diametral Pitch", b.BevelDiametralPitch);
  // A module set is built to its module, as the page built it, not to the
  // diametral pitch rounded into the file.
  b.BevelDiametralPitch =
      ModuleSetPitch(b.BevelPitchOption, in.Text("PitchData"), in.Text("Diametral Pitch"), b.BevelDiametralPitch);
}

void ReadTeeth(Reader& in, BevelDesign& b) {
  auto count = [&](const std::string& name, int16_t& teeth) {
    IgnoreErrors([&] { teeth = in.Integer(name); });
    if (teeth == 0) teeth = kMissingTeeth;
  };
  count("Pinion Number of Teeth", b.BevelNumberOfTeeth[1]);
  count("Gear Number of Teeth", b.BevelNumberOfTeeth[2]);
  b.BevelTeethToDraw[1] = b.BevelNumberOfTeeth[1];
  b.BevelTeethToDraw[2] = b.BevelNumberOfTeeth[2];
}

void ReadActiveValues(Program& program, Reader& in, int a) {
  BevelDesign& b = program.design.bevel;
  const std::pair<const char*, double*> rows[] = {
      {"Face Angle", &b.BevelFaceAngle[a]},
      {"Root Angle", &b.BevelRootAngle[a]},
      {"MinHubDist", &b.MinHubDist[a]},
      {"MaxHubDist", &b.MaxHubDist[a]},
      {"PitchApexToCrown", &b.PitchApexToCrown[a]},
      {"PitchApextoBack", &b.PitchApextoBack[a]},
      {"CrowntoBack", &b.CrowntoBack[a]},
      {"Pitch Diameter", &b.BevelPitchDiameter[a]},
      {"Addendum", &b.BevelAddendum[a]},
      {"Dedendum", &b.BevelDedendum[a]},
  };
  for (const auto& [name, field] : rows) in.Value(name, *field);
  program.featureNames.ToothPattern = in.Text("ToothPattern");
  // The set stores the active member's modification; a set that carries
  // the mating values gives the mating member its own later.
  for (const int member : {1, 2}) {
    in.Value("Addendum Modification Coefficient", b.BevelAddendumModificationCoef[member]);
    in.Value("Addendum Modification", b.BevelAddendumModification[member]);
  }
  const std::pair<const char*, double*> more[] = {
      {"Pressure Angle", &b.BevelPressureAngle},
      {"Whole Depth", &b.BevelWholeDepth[a]},
      {"Bevel Fillet", &b.BevelFillet[a]},
      {"Back Lash", &b.BevelBacklash[a]},
      {"Tooth Thickness", &b.BevelToothThickness[a]},
      {"BevelFaceWidth", &b.BevelFaceWidth[a]},
      {"Pitch Angle Pinion", &b.BevelPitchAngle[1]},
      {"Pitch Angle Gear", &b.BevelPitchAngle[2]},
      {"Pitch Angle Sum", &b.BevelPitchAngle[0]},
      {"MountingDistancePinion", &b.MountingDistance[1]},
      {"MountingDistanceGear", &b.MountingDistance[2]},
      {"Web", &b.Web},
  };
  for (const auto& [name, field] : more) in.Value(name, *field);
}

void ReadSpiral(Program& program, Reader& in) {
  BevelDesign& b = program.design.bevel;
  // Another system than the one in force starts from no thickness factor,
  // as the spiral box does.
  if (const std::optional<bool> spiral = YesNoValue(in.Text("Spiral")); spiral && *spiral != b.BevelSpiral) {
    b.BevelSpiral = *spiral;
    b.KFactor = 0;
  }
  // A straight set's part carries an empty spiral angle where the box was
  // never filled: nothing to read, and nothing wrong with the part.
  if (!in.Text("Spiral Angle").empty()) in.Value("Spiral Angle", b.SpiralAngle);
  in.Value("K Factor", b.KFactor);
  // A hand in either case is the list's own; any other text names the right
  // hand when it starts as its word does.
  const std::string hand = in.Text("Spiral Direction");
  const std::optional<bool> right = SpiralHandOf(hand);
  const bool rightHand = right ? *right : !hand.empty() && hand.front() == 'R';
  const int16_t active = rightHand ? kRightHand : kLeftHand;
  const int a = b.BevelMemberIndex, m = a == 2 ? 1 : 2;
  b.BevelSpiralHand[a] = active;
  b.BevelSpiralHand[m] = static_cast<int16_t>(-active);
}

void ReadMatingValues(Program& program, Reader& in, int m) {
  BevelDesign& b = program.design.bevel;
  const std::pair<const char*, double*> rows[] = {
      {"mgBevelFaceWidth", &b.BevelFaceWidth[m]},
      {"mgMountingDistance", &b.MountingDistance[m]},
      {"mgBevelPitchDiameter", &b.BevelPitchDiameter[m]},
      {"mgBevelOutsideDiameter", &b.BevelOutsideDiameter[m]},
      {"mgBevelAddendum", &b.BevelAddendum[m]},
      {"mgBevelDedendum", &b.BevelDedendum[m]},
      {"mgBevelAddendumCircle", &b.BevelAddendumCircle[m]},
      {"mgBevelDedendumCircle", &b.BevelDedendumCircle[m]},
      {"mgBevelModification", &b.BevelAddendumModification[m]},
      {"mgBevelWholeDepth", &b.BevelWholeDepth[m]},
      {"mgBevelFillet", &b.BevelFillet[m]},
      {"mgBevelBacklash", &b.BevelBacklash[m]},
      {"mgBevelToothThickness", &b.BevelToothThickness[m]},
      {"mgBevelFaceAngle", &b.BevelFaceAngle[m]},
      {"mgBevelRootAngle", &b.BevelRootAngle[m]},
      {"mgBevelDedendumAngle", &b.BevelDedendumAngle[m]},
      {"mgBevelFaceAngleofBlank", &b.BevelFaceAngleOfBlank[m]},
      {"mgPitchApexToCrown", &b.PitchApexToCrown[m]},
      {"mgPitchApextoBack", &b.PitchApextoBack[m]},
      {"mgCrowntoBack", &b.CrowntoBack[m]},
      {"mgMinHubDist", &b.MinHubDist[m]},
      {"mgMaxHubDist", &b.MaxHubDist[m]},
  };
  for (const auto& [name, field] : rows) in.Value(name, *field);
  in.Value("Cone Distance", b.ConeDistance);
}

// The active member's proportions as the design stores them, which the
// spiral box's own handler recomputes by the page's system when it is read.
struct StoredProportions {
  double addendum, dedendum, wholeDepth, modification, coefficient, fillet, thickness;
};
StoredProportions StoredOf(const BevelDesign& b, int a) {
  return {b.BevelAddendum[a],
          b.BevelDedendum[a],
          b.BevelWholeDepth[a],
          b.BevelAddendumModification[a],
          b.BevelAddendumModificationCoef[a],
          b.BevelFillet[a],
          b.BevelToothThickness[a]};
}
void Restore(BevelDesign& b, int a, const StoredProportions& s) {
  b.BevelAddendum[a] = s.addendum;
  b.BevelDedendum[a] = s.dedendum;
  b.BevelWholeDepth[a] = s.wholeDepth;
  b.BevelAddendumModification[a] = s.modification;
  b.BevelAddendumModificationCoef[a] = s.coefficient;
  b.BevelFillet[a] = s.fillet;
  b.BevelToothThickness[a] = s.thickness;
}

// The set the design read describes, computed as the page computes it by the
// proportion system its values follow: what is shown, printed and built
// comes from one calculation of both members, never from a stored value.
void ComputeSetAsRead(Program& program, Reader& in, int a) {
  BevelDesign& b = program.design.bevel;
  CurrentMounting& hubs = program.design.mounting;
  const UnitSystem& units = program.design.units;
  const int m = a == 2 ? 1 : 2;
  // The file has no row for the mate's coefficient: it is its modification
  // over the same length as the active member's.
  if (b.BevelAddendumModification[a] != 0)
    b.BevelAddendumModificationCoef[m] =
        b.BevelAddendumModification[m] * b.BevelAddendumModificationCoef[a] / b.BevelAddendumModification[a];
  // The active member's first hub side and bore, which the mounting tail
  // reads into the same places after this section: the back face stands the
  // hub's projection off the apex-to-back length, and the largest mounting
  // distance ends at the wider of the hub and the bore.
  const auto take = [&](const char* name, double& field) {
    const NumberEntry entry = ReadNumberEntry(in.Text(name), units, NumberLocale{});
    if (entry.ok && entry.value) field = *entry.value;
  };
  take("HubProjection1", (a == 2 ? hubs.BevelGearHubProjection : hubs.BevelPinionHubProjection)[1]);
  take("HubDiameter1", (a == 2 ? hubs.BevelGearHubDiameter : hubs.BevelPinionHubDiameter)[1]);
  MountingSlots& slots = program.design.mountingSlots;
  take("Bore", (a == 2 ? slots.BevelGear : slots.BevelPinion).bore);
  const bool givesModification = !in.Text("Addendum Modification").empty() || !in.Text("Tooth Thickness").empty();
  if (!ComputeHeldBevelSet(program.design, givesModification)) PutPageValuesInForce(program.design);
}

void ReadStoredMountings(Program& program, Reader& in) {
  MountingSlots& slots = program.design.mountingSlots;
  CurrentMounting& hubs = program.design.mounting;
  in.MemberChoices("BevelPinion", slots.BevelPinion);
  in.MemberChoices("BevelGear", slots.BevelGear);
  slots.BevelPinion.hub[1] = in.Integer("BevelPinionHub1");
  slots.BevelPinion.hub[2] = in.Integer("BevelPinionHub2");
  slots.BevelGear.hub[1] = in.Integer("BevelGearHub1");
  slots.BevelGear.hub[2] = in.Integer("BevelGearHub2");
  const bool gearActive = program.design.active.blnBevelGearActive;
  const std::string mate = gearActive ? "mgBevelPinion" : "mgBevelGear";
  auto& diameter = gearActive ? hubs.BevelPinionHubDiameter : hubs.BevelGearHubDiameter;
  auto& projection = gearActive ? hubs.BevelPinionHubProjection : hubs.BevelGearHubProjection;
  auto& fillet = gearActive ? hubs.BevelPinionHubFillet : hubs.BevelGearHubFillet;
  for (const int side : {1, 2}) {
    const std::string s = std::to_string(side);
    in.Value(mate + "HubDiameter" + s, diameter[side]);
    in.Value(mate + "HubProjection" + s, projection[side]);
    in.Value(mate + "Fillet" + s, fillet[side]);
  }
  in.Value(gearActive ? "Bore" : "mgBore", slots.BevelGear.bore);
  in.Value(gearActive ? "mgBore" : "Bore", slots.BevelPinion.bore);
}

}  // namespace

void ReadBevelDesign(Program& program, int16_t mode, const std::string& build) {
  Reader in(program, mode);
  BevelDesign& b = program.design.bevel;
  ReadActiveMember(program, in);
  ReadPitchAndNames(program, in);
  ReadTeeth(in, b);
  const int a = b.BevelMemberIndex, m = a == 2 ? 1 : 2;
  ReadActiveValues(program, in, a);
  const StoredProportions stored = StoredOf(b, a);
  PutPageValuesInForce(program.design);
  ReadSpiral(program, in);
  Restore(b, a, stored);
  PutInvolutePrecision(program, in.Text("Involute Precision"));
  if (CarriesMatingValues(build)) {
    ReadMatingValues(program, in, m);
    ReadStoredMountings(program, in);
  }
  ComputeSetAsRead(program, in, a);
  ReadToothPatternChoice(program, kBevelPage, in.Text("CreateToothPattern"), in.Text("TeethToDraw"),
                         b.BevelNumberOfTeeth[a]);
}

}  // namespace rovindel
