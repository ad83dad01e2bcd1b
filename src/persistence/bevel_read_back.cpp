#include "persistence/bevel_read_back.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/bevel_set.h"
#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "persistence/spur_read_back.h"
#include "persistence/tooth_pattern_read_back.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "ui/main/bevel_member_switch.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

constexpr int16_t kEditable = -1;
constexpr int16_t kReadOnly = 0;
constexpr int16_t kRightHand = -1;
constexpr int16_t kLeftHand = 1;
constexpr int16_t kMissingTeeth = 99;

class Reader {
 public:
  Reader(Program& program, int16_t mode) : program_(program), mode_(mode) {}

  std::string Text(const std::string& name) { return GetCustomInfoString(program_, mode_, name); }
  int16_t Integer(const std::string& name) { return GetCustomInfoInteger(program_, mode_, name); }
  void Check(const std::string& name, forms::Control& box) { LoadCustomInfoCheck(program_, mode_, name, box); }
  void Value(const std::string& name, forms::Control& box, double& number, const std::string& unit) {
    LoadCustomInfoValue(program_, mode_, name, box, number, unit);
  }
  void Length(const std::string& name, forms::Control& box, double& number) {
    Value(name, box, number, program_.design.units.strUnit);
  }
  void Length(const std::string& name, double& number) { Length(name, program_.main.txtTemp, number); }

 private:
  Program& program_;
  int16_t mode_;
};

void ReadActiveMember(Program& program, Reader& in) {
  program.main.SSTab1.SetTab(kBevelPage);
  if (WordPosition(in.Text("GearType"), {"Pinion Active", "Gear Active"}) == 1)
    SetBevelGearActive(program);
  else
    SetBevelPinionActive(program);
  const BevelDesign& b = program.design.bevel;
  MaxGearTeeth(program, kBevelPage, b.BevelNumberOfTeeth[b.BevelMemberIndex]);
}

void ReadPitchAndNames(Program& program, Reader& in) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  PartFeatureNames& names = program.featureNames;
  b.BevelPitchOption = in.Integer("PitchOption");
  w.cmbBevelDiametralModule.SetListIndex(b.BevelPitchOption);
  names.BaseFeatureName = in.Text("BaseFeatureName");
  names.ToothSketchName = in.Text("ToothSketchName");
  // The bevel part update selects the tooth cut by this name.
  names.BevelToothExtrusionName = in.Text("ToothExtrusionName");
  names.BevelBaseSketchName = in.Text("BevelBaseSketchName");
  w.cmbBevelDiametralPitch.SetText(in.Text("PitchData"));
  // The box ends showing the pitch of the set's own kind.
  if (b.BevelPitchOption == 1) {
    in.Value("Diametral Pitch", w.txtBevelDiametralPitch, b.BevelDiametralPitch, "");
    in.Value("Modular Pitch", w.txtBevelDiametralPitch, b.BevelModularPitch, "");
  } else {
    in.Value("Modular Pitch", w.txtBevelDiametralPitch, b.BevelModularPitch, "");
    in.Value("Diametral Pitch", w.txtBevelDiametralPitch, b.BevelDiametralPitch, "");
  }
  // A module set is built to its module, as the page built it, not to the
  // diametral pitch rounded into the file.
  b.BevelDiametralPitch =
      ModuleSetPitch(b.BevelPitchOption, in.Text("PitchData"), in.Text("Diametral Pitch"), b.BevelDiametralPitch);
}

void ReadTeeth(Program& program, Reader& in) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  auto count = [&](const std::string& name, int16_t& teeth, forms::Control& box) {
    IgnoreErrors([&] { teeth = in.Integer(name); });
    if (teeth == 0) teeth = kMissingTeeth;
    box.SetText(std::to_string(teeth));
  };
  count("Pinion Number of Teeth", b.BevelNumberOfTeeth[1], w.txtBevelPinionNumberofTeeth);
  count("Gear Number of Teeth", b.BevelNumberOfTeeth[2], w.txtBevelNumberofTeeth);
  b.BevelTeethToDraw[1] = b.BevelNumberOfTeeth[1];
  b.BevelTeethToDraw[2] = b.BevelNumberOfTeeth[2];
}

void ReadActiveValues(Program& program, Reader& in, int a) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  in.Length("Face Angle", w.txtBevelFaceAngle, b.BevelFaceAngle[a]);
  in.Length("Root Angle", w.txtBevelRootAngle, b.BevelRootAngle[a]);
  in.Length("MinHubDist", b.MinHubDist[a]);
  in.Length("MaxHubDist", b.MaxHubDist[a]);
  in.Length("PitchApexToCrown", b.PitchApexToCrown[a]);
  in.Length("PitchApextoBack", b.PitchApextoBack[a]);
  in.Length("CrowntoBack", b.CrowntoBack[a]);
  program.featureNames.ToothPattern = in.Text("ToothPattern");

  in.Length("Pitch Diameter", w.txtBevelPitchDiameter, b.BevelPitchDiameter[a]);
  w.txtBevelOutsideDiameter.SetText(in.Text("OutsideDiameter"));
  in.Length("Addendum", w.txtBevelAddendum, b.BevelAddendum[a]);
  in.Length("Dedendum", w.txtBevelDedendum, b.BevelDedendum[a]);
  // The set stores the active member's modification; a set that carries
  // the mating values gives the mating member its own later.
  for (const int member : {1, 2}) {
    in.Length("Addendum Modification Coefficient", w.txtBevelAddModCoef, b.BevelAddendumModificationCoef[member]);
    in.Length("Addendum Modification", w.txtBevelGearModification, b.BevelAddendumModification[member]);
  }
  in.Length("Pressure Angle", w.txtBevelWholeDepth, b.BevelPressureAngle);
  in.Length("Whole Depth", w.txtBevelWholeDepth, b.BevelWholeDepth[a]);
  in.Length("Bevel Fillet", w.txtBevelFillet, b.BevelFillet[a]);
  in.Length("Back Lash", w.txtBevelClearance, b.BevelBacklash[a]);
  in.Length("Tooth Thickness", w.txtBevelToothThickness, b.BevelToothThickness[a]);
  in.Length("BevelFaceWidth", w.txtBevelFaceWidth, b.BevelFaceWidth[a]);

  in.Value("Pitch Angle Pinion", w.txtPitchAngle, b.BevelPitchAngle[1], "deg");
  in.Value("Pitch Angle Gear", w.txtPitchAngle, b.BevelPitchAngle[2], "deg");
  in.Value("Pitch Angle Sum", w.txtPitchAngle, b.BevelPitchAngle[0], "deg");
  in.Length("MountingDistancePinion", w.txtMountingDistance, b.MountingDistance[1]);
  in.Length("MountingDistanceGear", w.txtMountingDistance, b.MountingDistance[2]);
  in.Length("Web", w.txtWeb, b.Web);
}

void ReadSpiral(Program& program, Reader& in) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  in.Check("Spiral", w.chkSpiral);
  // A straight set's part carries an empty spiral angle where the box was
  // never filled: nothing to read, and nothing wrong with the part.
  // The box shows the angle as the page's own entry does, so the spiral
  // cut's name, which carries it, is the same after a design is opened.
  if (!in.Text("Spiral Angle").empty()) {
    in.Value("Spiral Angle", w.txtSpiral, b.SpiralAngle, "deg");
    w.txtSpiral.SetText(SpiralAngleText(b.SpiralAngle));
  }
  in.Value("K Factor", w.txtKFactor, b.KFactor, "");
  const int16_t editable = program.shown.bevel.Spiral == forms::kChecked ? kEditable : kReadOnly;
  const bool tabStop = editable == kEditable;
  SetControlEditable(w.txtSpiral, editable, tabStop);
  SetControlEditable(w.txtKFactor, editable, tabStop);
  SetControlEditable(w.cmbSpiralDirection, editable, tabStop);
  // A hand in either case shows as the list's own text, which the list's
  // handler accepts; any other text is shown as read.
  const std::string hand = in.Text("Spiral Direction");
  const std::optional<bool> right = SpiralHandOf(hand);
  w.cmbSpiralDirection.SetText(right ? SpiralHandText(*right) : hand);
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
  for (const auto& [name, field] : rows) in.Length(name, *field);
  in.Length("Cone Distance", b.ConeDistance);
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
  // The active member's back face stands its first hub side's projection
  // off the apex-to-back length; the mounting tail reads the same value into
  // the same place after this section.
  const NumberEntry projection = ReadNumberEntry(in.Text("HubProjection1"), units, NumberLocale{});
  if (projection.ok && projection.value)
    (a == 2 ? hubs.BevelGearHubProjection : hubs.BevelPinionHubProjection)[1] = *projection.value;
  const bool spiral = program.shown.bevel.Spiral == forms::kChecked;
  const bool givesModification = !in.Text("Addendum Modification").empty() || !in.Text("Tooth Thickness").empty();
  ComputeBevelSet(b, BevelSystemOfFile(HeldBevelSystem(b, spiral, units.UnitsPerInch), givesModification),
                  units.UnitsPerInch, hubs.BevelPinionHubProjection[1], hubs.BevelGearHubProjection[1]);
  program.main.txtKFactor.SetText(FormatNumber(b.KFactor, "0.000"));
  Update_Form(program);
  SetBevelBaseStyle(program);
}

void ReadStoredMountings(Program& program, Reader& in) {
  MountingSlots& slots = program.design.mountingSlots;
  CurrentMounting& hubs = program.design.mounting;
  slots.BevelPinion.mountingStyle = in.Integer("BevelPinionMountingStyle");
  slots.BevelPinion.setScrew = in.Integer("BevelPinionSetScrew");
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
    in.Length(mate + "HubDiameter" + s, diameter[side]);
    in.Length(mate + "HubProjection" + s, projection[side]);
    in.Length(mate + "Fillet" + s, fillet[side]);
  }
  in.Length(gearActive ? "Bore" : "mgBore", slots.BevelGear.bore);
  in.Length(gearActive ? "mgBore" : "Bore", slots.BevelPinion.bore);
}

}  // namespace

void ReadBevelDesign(Program& program, int16_t mode, const std::string& build) {
  Reader in(program, mode);
  ReadActiveMember(program, in);
  ReadPitchAndNames(program, in);
  ReadTeeth(program, in);
  const int a = program.design.bevel.BevelMemberIndex, m = a == 2 ? 1 : 2;
  ReadActiveValues(program, in, a);
  const StoredProportions stored = StoredOf(program.design.bevel, a);
  program.main.mnuUpdate.Enabled = true;
  Update_Form(program);
  // The blank the builder draws follows the design read, not the one the
  // page showed before: a gear past 45 degrees takes the web.
  SetBevelBaseStyle(program);
  ReadSpiral(program, in);
  Restore(program.design.bevel, a, stored);
  PutInvolutePrecision(program, in.Text("Involute Precision"));
  if (CarriesMatingValues(build)) {
    ReadMatingValues(program, in, m);
    ReadStoredMountings(program, in);
  }
  ComputeSetAsRead(program, in, a);
  ReadToothPatternChoice(program, kBevelPage, in.Text("CreateToothPattern"), in.Text("TeethToDraw"),
                         program.design.bevel.BevelNumberOfTeeth[a]);
  ShowToothPatternChoice(program, kBevelPage);
}

}  // namespace rovindel
