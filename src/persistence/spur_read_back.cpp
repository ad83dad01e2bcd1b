#include "persistence/spur_read_back.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/angle_functions.h"
#include "core/checked_arithmetic.h"
#include "core/helix_angle.h"
#include "core/internal_gear_proportions.h"
#include "core/number_entry.h"
#include "core/spur_formulas.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/spur_formulas.h"
#include "page_formulas/spur_set.h"
#include "page_formulas/tooth_proportion_selection.h"
#include "persistence/custom_info_readers.h"
#include "persistence/member_mounting.h"
#include "persistence/property_set.h"
#include "persistence/spur_property_fields.h"
#include "persistence/tooth_pattern_read_back.h"
#include "page_formulas/gear_measurements.h"
#include "page_formulas/internal_gear_proportions.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/standard_list_pages.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

constexpr int16_t kLinkMode = 0;
// Only the information dialog holds a set's centre distance, never a read.
constexpr bool kNotHeld = false;

// The reads of one run of the branch, from the part or from the file.
class Reader {
 public:
  Reader(Program& program, int16_t mode) : program_(program), mode_(mode) {}

  std::string Text(const std::string& name) { return GetCustomInfoString(program_, mode_, name); }
  int16_t Integer(const std::string& name) { return GetCustomInfoInteger(program_, mode_, name); }
  // A number the page shows from the design once it is read, or never;
  // whether the set gave one.
  bool Value(const std::string& name, double& number) { return ReadCustomInfoNumber(program_, mode_, name, number); }
  // A length of the pin calculator, as a read length is shown.
  void Pin(const std::string& name, PinCalculatorLength& shown, double& number) {
    if (!ReadCustomInfoNumber(program_, mode_, name, number)) return;
    shown = PinLength(number, program_.design.units.strNumberFormat);
    storedPins_.push_back({&shown, shown, &number, number});
  }
  // The calculator's pins and measurements worked out for the set as it
  // stands, but for those the set stores.
  void CalculatePins() {
    CalcPinDiameters(program_);
    for (const StoredPin& pin : storedPins_) {
      *pin.shown = pin.shownValue;
      *pin.number = pin.numberValue;
    }
  }
  void Coefficient(const std::string& name, double& number) {
    ReadCustomInfoCoefficient(program_, mode_, name, number);
  }
  bool FromPart() const { return mode_ == kLinkMode; }
  void CurveCounts() { ReadCurveCounts(program_, mode_); }
  void MemberChoices(const std::string& slotName, MountingSlot& slot) {
    ReadMemberMountingChoices(program_, mode_, slotName, slot);
  }

 private:
  struct StoredPin {
    PinCalculatorLength* shown;
    PinCalculatorLength shownValue;
    double* number;
    double numberValue;
  };
  Program& program_;
  int16_t mode_;
  std::vector<StoredPin> storedPins_;
};

// A name the set writes whose value the design takes from elsewhere: an
// internal gear's measurement over its pins or balls, which the calculator
// gives again between them; the helix angle to the page's digits, beside
// its reference value; the pitch as its list showed it, which the page shows
// from the design.
void NameNeverRead(Reader& in, const std::string& name) { in.Text(name); }

// A set keeps one member's type, that of the member it names: its mate is
// of the hand that meshes with it (a spur for a spur set), never of the hand
// a design read before left it.
void PutSetGearTypes(DesignRecord& d, int16_t type) {
  d.spur.SpurGearGearType = d.spur.SpurPinionGearType = 0;
  PutMemberGearTypes(d, type);
}

// The member the set names is active, with its gear type and the helix the
// type gives: a spur's none, a helical set's its own. Only a helical set
// that gives no helix, read over a spur, starts with the page's default; a
// helix of 0 the set gives is the designer's, as the page's box takes it.
void PutMemberAndType(DesignRecord& d, bool gear, int16_t type, bool helixGiven) {
  SpurDesign& s = d.spur;
  d.active.blnGearActive = gear;
  d.active.blnPinionActive = !gear;
  s.GearType = type;
  if (type == 0) {
    s.HelixAngle = 0;
  } else if (s.HelixAngle == 0 && !helixGiven) {
    s.HelixAngle = kDefaultHelixAngle;
  }
  s.CosHelixAngle = type == 0 ? 1.0 : std::cos(s.HelixAngle * kRadiansPerDegree);
}

}  // namespace

// An internal set is worked out again as the page works a set out when it
// is ticked internal: the fewest teeth an internal set allows and both
// members' proportions at the set's normal pitch.
void PutInternalInForce(Program& program, int16_t internal) {
  DesignRecord& d = program.design;
  SpurDesign& s = d.spur;
  s.Internal = internal;
  // A ring's pinion shares its hand; an external mate takes the other.
  PutMemberGearTypes(d, s.GearType);
  if (internal != 1) return;
  if (CenterDistanceFollowsSet(s, kNotHeld)) ComputeCenterDistance(s, d.units.UnitsPerInch);
  s.MinGearTeeth = kInternalSmallestGear;
  s.MinPinionTeeth = kInternalSmallestPinion;
  for (int m = 2; m >= 1; --m) IgnoreErrors([&] { MemberProportions(program, m); });
  WorkOutSpurSet(d, kNotHeld);
}

namespace {

// The gear's tooth count taken again, as the page takes it when the count
// is committed: the tooth proportions at the set's normal pitch and
// the set that follows.
void TakeGearTeeth(Program& program) {
  DesignRecord& d = program.design;
  SpurDesign& s = d.spur;
  const double upi = d.units.UnitsPerInch;
  if (s.NumberOfTeeth[2] < s.NumberOfTeeth[1]) return;
  MemberProportions(program, 2);
  MemberProportions(program, 1);
  ComputePitchDiameters(s, upi);
  WorkOutPitchFromDiameter(d);
  WorkOutSpurGearSet(d, kNotHeld);
  if (CenterDistanceFollowsSet(s, kNotHeld)) ComputeCenterDistance(s, upi);
  if (s.PitchOption == 0 || s.PitchOption == 1) {
    ComputePitchDiameters(s, upi);
  } else {
    WorkOutPitchFromDiameter(d);
    s.WholeDepth[2] = s.Addendum[2] + s.Dedendum[2];
  }
  WorkOutSpurGearSet(d, kNotHeld);
  WorkOutSpurSet(d, kNotHeld);
}

}  // namespace

// The set worked out for its gear type, as the page works it out when the
// type is chosen: the transverse pitch from the normal one and the helix,
// the standard's pressure angles, the proportions at the set's tooth counts
// and the tooth thicknesses.
void PutGearTypeInForce(Program& program, int16_t type) {
  DesignRecord& d = program.design;
  SpurDesign& s = d.spur;
  const double upi = d.units.UnitsPerInch;
  PutSetGearTypes(d, type);
  // The helix in the record is the one read.
  PutMemberAndType(d, d.active.blnGearActive, type, true);
  s.DiametralPitch = s.NormalDiametralPitch * s.CosHelixAngle;
  ComputePressureAngles(s);
  WorkOutNormalPitches(s);
  SetHelixAngle(s);
  ComputePitchDiameters(s, upi);
  WorkOutSpurGearSet(d, kNotHeld);
  TakeGearTeeth(program);
  ComputePitchDiameters(s, upi);
  WorkOutMajorMinorDiameters(d);
  WorkOutSpurGearSet(d, kNotHeld);
  if (CenterDistanceFollowsSet(s, kNotHeld)) ComputeCenterDistance(s, upi);
  ComputeCircularPitch(s, upi);
  WorkOutMajorMinorDiameters(d);
  WorkOutToothThickness(program);
  WorkOutSpurSet(d, kNotHeld);
}

// What the pitch kind brings with it: the preview's mesh where it starts, a
// standard kind's centre distance without extension, the fewest teeth the
// other kinds allow, and a company standard's coefficients. A non-standard
// set takes the thicknesses and modifications it stores, not its
// coefficients.
void PutPitchKindInForce(Program& program) {
  SpurDesign& s = program.design.spur;
  s.MeshRotation = 0;
  if (s.PitchOption == 0 || s.PitchOption == 1) {
    s.CenterDistanceExtension = 0;
    return;
  }
  s.MinGearTeeth = s.MinPinionTeeth = 3;
  s.blnUseCoefficients = false;
  if (s.PitchOption >= kFirstCompanyPitchOption && s.PitchOption < kFirstCompanyPitchOption + 3)
    PutCompanyStandardInForce(program, s.PitchOption - kFirstCompanyPitchOption + 1);
}

namespace {

void ReadSelectors(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  PartFeatureNames& names = program.featureNames;
  const int16_t type = in.Integer("GearType");
  const bool helixGiven = type != 0 && in.Value("Helical Angle - Ref", s.HelixAngle);
  PutMemberAndType(program.design, WordPosition(in.Text("Type"), {"Pinion", "Gear"}) == 1, type, helixGiven);
  PutSetGearTypes(program.design, type);
  s.PitchOption = in.Integer("PitchOption");
  names.BaseFeatureName = in.Text("BaseFeatureName");
  names.ToothSketchName = in.Text("ToothSketchName");
  names.GearBaseSketchName = in.Text("GearBaseSketchName");
  // The set's modifications are the ones it stores, read below.
  s.AddendumModification = s.AddendumModificationCoef = {};
  if (const std::optional<int16_t> standard = ToothStandardNumber(in.Text("ToothProportions")))
    PutToothStandardRackInForce(program.design, *standard);
  NameNeverRead(in, "PitchData");
  s.ToothExtrusionName = in.Text("ToothExtrusionName");
  names.SpurToothExtrusionName = s.ToothExtrusionName;
  in.CurveCounts();
}

// A company standard is the set's own: the title and coefficients the set
// keeps, at its normal pressure angle, whatever the settings hold under its
// number. A set of an earlier version keeps no title and takes the
// settings'; its coefficients are those of its members.
void ReadCompanyStandard(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  if (s.PitchOption < kFirstCompanyPitchOption) return;
  CompanyStandardValues own{.title = s.CompanyStandardTitle,
                            .addendum = s.AddendumCoef[2],
                            .clearance = s.ClearanceCoef[2],
                            .fillet = s.FilletCoeff[2],
                            .pressureAngle = s.NormalPressureAngle};
  if (std::string title = in.Text(kCompanyStandardName); !title.empty()) own.title = std::move(title);
  in.Coefficient("mgAddendumCoef", own.addendum);
  in.Coefficient("mgClearanceCoef", own.clearance);
  in.Coefficient(program.design.active.blnGearActive ? "mgPinionFilletCoeff" : "mgGearFilletCoeff", own.fillet);
  PutCompanyStandardValues(program, own);
}

void ReadPitches(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  in.Value("Diametral Pitch", s.DiametralPitch);
  in.Value("Normal Diametral Pitch", s.NormalDiametralPitch);
  s.NormalModularPitch = Divide(kMillimetresPerInch, s.NormalDiametralPitch);
  s.ModularPitch = Divide(kMillimetresPerInch, s.DiametralPitch);
  // A company standard's coefficients are worked out at the set's pitch and
  // give way to the angles the set stores.
  PutPitchKindInForce(program);
  in.Value("Pressure Angle", s.PressureAngle);
  in.Value("Normal Pressure Angle", s.NormalPressureAngle);
  ReadCompanyStandard(program, in);
}

void ReadTeeth(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  s.NumberOfTeeth[2] = in.Integer("Gear Number of Teeth");
  s.NumberOfTeeth[1] = in.Integer("Pinion Number of Teeth");
  program.featureNames.ToothPattern = in.Text("ToothPattern");
}

void ReadBlank(Program& program, Reader& in, int a) {
  SpurDesign& s = program.design.spur;
  in.Value("Back Lash", s.Backlash[a]);
  s.ToothCreation = in.Integer("ToothCreation");
  PutSpurCurves(program, s.ToothCreation);
  IgnoreErrors([&] { s.ManufacturingMethod = in.Integer("ManufacturingMethod"); });
  in.Value("GearFaceWidth", s.FaceWidth[a]);
  // The set keeps the face width of the member it holds; the mate's is the
  // same, never what the window held before.
  s.FaceWidth[a == 2 ? 1 : 2] = s.FaceWidth[a];
  if (const std::optional<bool> internal = YesNoValue(in.Text("Internal")))
    PutInternalInForce(program, *internal ? 1 : 0);
  in.Value("InternalOD", s.InternalOD);
}

// A dimension of the linked part, in the current unit; a deleted one is
// reported and leaves the value read from the set.
void ReadPartDimension(Program& program, const std::string& owner, double& value) {
  const bool read = IgnoreErrors([&] {
    const cad::Dimension* dimension = program.session.SWDoc ? program.session.SWDoc->Parameter("D1@" + owner) : nullptr;
    if (dimension == nullptr) throw RuntimeError(91, "Object variable or With block variable not set");
    value = dimension->SystemValue() * program.design.units.UnitsPerMeter;
  });
  if (!read)
    program.messageBoxes.MsgBox("Dimension D1@" + owner + " has been deleted.  Part may not update properly.",
                                forms::msgbox::Critical);
}

// Only a linked part has dimensions to read: a design file keeps what it
// stored, whatever document the session still holds. A rack's base sketch
// is a bar with no diameter to read.
void ReadPartDimensions(Program& program, Reader& in, int a) {
  SpurDesign& s = program.design.spur;
  if (!in.FromPart() || (a == 2 && s.NumberOfTeeth[2] == kRackTeeth)) return;
  ReadPartDimension(program, program.featureNames.GearBaseSketchName, s.InternalOD);
  ReadPartDimension(program, program.featureNames.BaseFeatureName, s.FaceWidth[a]);
}

void ReadDiameters(Program& program, Reader& in, int a) {
  SpurDesign& s = program.design.spur;
  in.Value("Major Diameter", s.MajorDiameter[a]);
  in.Value("Minor Diameter", s.MinorDiameter[a]);
  in.Value("Addendum", s.Addendum[a]);
  in.Value("Dedendum", s.Dedendum[a]);
  in.Value("Fillet Radius", s.FilletRadius[a]);
}

// Builds up to revision 368 stored the gear's addendum modification with
// the wrong sign.
void ReadAddendumModification(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  if (!program.design.active.blnGearActive) {
    in.Value("Addendum Modification", s.AddendumModification[1]);
    return;
  }
  const int16_t revision = BuildRevisionOf(in.Text("Rovindel Build"));
  in.Value("Addendum Modification", s.AddendumModification[2]);
  if (revision <= 368) s.AddendumModification[2] = -s.AddendumModification[2];
}

void ReadDepthAndPrecision(Program& program, Reader& in, int a) {
  SpurDesign& s = program.design.spur;
  in.Value("Whole Depth", s.WholeDepth[a]);
  in.Value("Circular Pitch", s.CircularPitch);
  PutInvolutePrecision(program, in.Text("Involute Precision"));
  in.Value("Topping Adjustment - Gear", s.ToppingAdjustment[2]);
  in.Value("Topping Adjustment - Pinion", s.ToppingAdjustment[1]);
}

void ReadSpurValues(Program& program, Reader& in, int a) {
  SpurDesign& s = program.design.spur;
  OptionValues& options = program.optionValues;
  PinCalculator& pins = program.design.pins;
  const bool gear = program.design.active.blnGearActive;
  in.Value("Pitch Diameter", s.PitchDiameter[a]);
  in.Value("Tooth Thickness", s.ToothThickness[a]);
  in.Value("Base Diameter", s.BaseDiameter[a]);
  if (s.Internal == 1 && gear) {
    in.Pin("Measurement Between Pins", pins.Measurement[0], s.GearMeasurementBetweenPins);
    NameNeverRead(in, "Measurement Over Pins");
  } else
    in.Pin("Measurement Over Pins", pins.Measurement[gear ? 0 : 2],
           gear ? s.GearMeasurementOverPins : s.PinionMeasurementOverPins);
  in.Pin("Pin Diameter", pins.PinDiameter[gear ? 0 : 1], s.PinDiameter[gear ? 0 : 1]);
  (gear ? options.SpurClassGear : options.SpurClassPinion) = in.Text("AGMA Quality Class");
  PutGearTypeInForce(program, 0);
}

void ReadHelicalValues(Program& program, Reader& in, int a) {
  SpurDesign& s = program.design.spur;
  OptionValues& options = program.optionValues;
  PinCalculator& pins = program.design.pins;
  const bool gear = program.design.active.blnGearActive;
  in.Value("Axial Tooth Thickness", s.ToothThickness[a]);
  in.Value("Helical Angle - Ref", s.HelixAngle);
  s.CosHelixAngle = std::cos(s.HelixAngle * kRadiansPerDegree);
  if (const auto hand =
          WordPosition(in.Text("Hand of Helix"), {"Right Hand", "Left Hand", "Helical, R.H.", "Helical, L.H."}))
    PutGearTypeInForce(program, static_cast<int16_t>(*hand % 2 + 1));
  in.Value("Pitch Diameter - Ref", s.PitchDiameter[a]);
  in.Value("Base Diameter - Ref", s.BaseDiameter[a]);
  in.Pin("Ball Diameter", pins.PinDiameter[gear ? 0 : 1], s.PinDiameter[gear ? 0 : 1]);
  const bool internal = s.Internal == 1;
  if (!gear)
    in.Pin("Measurement Over Balls", pins.Measurement[2], s.PinionMeasurementOverPins);
  else if (!internal)
    in.Pin("Measurement Over Balls", pins.Measurement[0], s.GearMeasurementOverPins);
  if (gear && internal) {
    in.Pin("Measurement Between Balls", pins.Measurement[0], s.GearMeasurementBetweenPins);
    NameNeverRead(in, "Measurement Over Balls");
  }
  (gear ? options.HelicalClassGear : options.HelicalClassPinion) = in.Text("AGMA Quality Class");
}

// The gear-type choice of the branches above derives the pressure angles
// from the tooth standard in force, which is still the one before the
// design was read: the stored normal angle holds, and the transverse angle
// follows from it and the helix.
void ReadPressureAngles(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  in.Value("Normal Pressure Angle", s.NormalPressureAngle);
  s.PressureAngle = TransversePressureAngle(s.NormalPressureAngle, s.HelixAngle);
}

// The names of the mating member's values, gear active (the pinion's) and
// pinion active (the gear's).
struct MateRead {
  const char* pinionName;
  const char* gearName;
  std::array<double, 3> SpurDesign::*field;
};
constexpr MateRead kMateReadsBeforeCoefficients[] = {
    {"mgPinionPitchDiameter", "mgGearPitchDiameter", &SpurDesign::PitchDiameter},
    {"mgNormalPinionPitchDiameter", "mgNormalGearPitchDiameter", &SpurDesign::NormalPitchDiameter},
    {"mgPinionFilletCoeff", "mgGearFilletCoeff", &SpurDesign::FilletCoeff},
    {"mgPinionMajorDiameter", "mgGearMajorDiameter", &SpurDesign::MajorDiameter},
    {"mgPinionToppingAdjustment", "mgGearToppingAdjustment", &SpurDesign::ToppingAdjustment},
    {"mgPinionMinorDiameter", "mgGearMinorDiameter", &SpurDesign::MinorDiameter},
    {"mgNormalPinionMinorDiameter", "mgNormalGearMinorDiameter", &SpurDesign::NormalMinorDiameter},
    {"mgSpurPinionAddendum", "mgSpurGearAddendum", &SpurDesign::Addendum},
    {"mgSpurPinionDedendum", "mgSpurGearDedendum", &SpurDesign::Dedendum},
    {"mgAddendum Modification", "mgAddendum Modification", &SpurDesign::AddendumModification},
};
constexpr MateRead kMateReadsAfterCoefficients[] = {
    {"mgPinionBaseDiameter", "mgGearBaseDiameter", &SpurDesign::BaseDiameter},
    {"mgNormalPinionBaseDiameter", "mgNormalGearBaseDiameter", &SpurDesign::NormalBaseDiameter},
    {"mgPinionWholeDepth", "mgGearWholeDepth", &SpurDesign::WholeDepth},
    {"mgPinionFillet", "mgGearFillet", &SpurDesign::FilletRadius},
    {"mgPinionBacklash", "mgGearBacklash", &SpurDesign::Backlash},
    {"mgPinionToothThickness", "mgGearToothThickness", &SpurDesign::ToothThickness},
    {"mgNormalPinionToothThickness", "mgNormalGearToothThickness", &SpurDesign::NormalToothThickness},
    // A set written without it has one face width for both members.
    {"mgPinionFaceWidth", "mgGearFaceWidth", &SpurDesign::FaceWidth},
};

template <size_t N>
void ReadMates(Program& program, Reader& in, const MateRead (&rows)[N]) {
  SpurDesign& s = program.design.spur;
  const bool gear = program.design.active.blnGearActive;
  const int mate = gear ? 1 : 2;
  for (const MateRead& row : rows) {
    const std::string name = gear ? row.pinionName : row.gearName;
    in.Value(name, (s.*row.field)[mate]);
  }
}

void ReadMatingValues(Program& program, Reader& in) {
  SpurDesign& s = program.design.spur;
  const int a = program.design.active.blnGearActive ? 2 : 1;
  const int mate = 3 - a;
  // A standard the list names is in force already; a non-standard set
  // keeps the rack of the standard it was made from.
  if (!ToothStandardNumber(in.Text("ToothProportions")))
    PutToothStandardRackInForce(program.design, in.Integer("intToothProportions"));
  in.Value("Normal center distance", s.NormalCenterDistance);
  in.Value("Center distance extension", s.CenterDistanceExtension);
  ReadMates(program, in, kMateReadsBeforeCoefficients);
  in.Value("Addendum Modification Coefficient", s.AddendumModificationCoef[a]);
  // Stored with a length unit after it, but a coefficient all the same: no
  // change of unit may rescale it.
  in.Coefficient("mgAddendum Modification Coefficient", s.AddendumModificationCoef[mate]);
  // The file keeps each member's coefficient, not their sum, which the
  // modification window starts from.
  s.SumAddModCoef = s.AddendumModificationCoef[1] + s.AddendumModificationCoef[2];
  ReadMates(program, in, kMateReadsAfterCoefficients);
}

void ReadStoredHubs(Program& program, Reader& in) {
  MountingSlots& m = program.design.mountingSlots;
  in.MemberChoices("SpurPinion", m.SpurPinion);
  in.MemberChoices("SpurGear", m.SpurGear);
  m.SpurPinion.hub[1] = in.Integer("SpurPinionHub1");
  m.SpurPinion.hub[2] = in.Integer("SpurPinionHub2");
  m.SpurGear.hub[1] = in.Integer("SpurGearHub1");
  m.SpurGear.hub[2] = in.Integer("SpurGearHub2");
  const bool gear = program.design.active.blnGearActive;
  const std::string mate = gear ? "mgSpurPinion" : "mgSpurGear";
  auto& diameter = gear ? m.SpurPinion.hubDiameter : m.SpurGear.hubDiameter;
  auto& projection = gear ? m.SpurPinion.hubProjection : m.SpurGear.hubProjection;
  auto& fillet = gear ? m.SpurPinion.hubFillet : m.SpurGear.hubFillet;
  for (int side = 1; side <= 2; ++side) {
    const std::string n = std::to_string(side);
    in.Value(mate + "HubDiameter" + n, diameter[side]);
    in.Value(mate + "HubProjection" + n, projection[side]);
    in.Value(mate + "Fillet" + n, fillet[side]);
  }
  in.Value(gear ? "Bore" : "mgBore", m.SpurGear.bore);
  in.Value(gear ? "mgBore" : "Bore", m.SpurPinion.bore);
}

// The set worked out again from what was read, as the spur page works it
// out whichever page is in front.
void Recompute(Program& program) {
  DesignRecord& d = program.design;
  SpurDesign& s = d.spur;
  for (int m = 2; m >= 1; --m) IgnoreErrors([&] { MemberProportions(program, m); });
  ComputeCircularPitch(s, d.units.UnitsPerInch);
  ComputePitchDiameters(s, d.units.UnitsPerInch);
  WorkOutPitchFromDiameter(d);
  WorkOutSpurGearSet(d, kNotHeld);
  if (CenterDistanceFollowsSet(s, kNotHeld)) ComputeCenterDistance(s, d.units.UnitsPerInch);
  WorkOutSpurSet(d, kNotHeld);
}

}  // namespace

int16_t BuildRevisionOf(const std::string& build) {
  if (build.size() <= 3) return 0;
  const auto number = LocaleNumber(build.substr(build.size() - 3), NumberLocale{});
  if (!number) return 0;
  return ToInt16(*number);
}

bool CarriesMatingValues(const std::string& build) { return build.substr(0, 4) >= "2004"; }

void ReadSpurDesign(Program& program, int16_t mode, const std::string& build) {
  Reader in(program, mode);
  bool& reading = program.design.spur.blnReadingDesign;
  reading = true;
  ScopeGuard done([&reading] { reading = false; });
  // A file keeps no enlarged pinion: the set read is the one it stores.
  program.design.spur.EnlargedPinion = false;
  // Nor a centre distance the information window held for the set before.
  program.design.spur.CenterDistanceHeld = false;
  ReadSelectors(program, in);
  // The member the set names is active from here on.
  const int a = program.design.active.blnGearActive ? 2 : 1;
  ReadPitches(program, in);
  ReadTeeth(program, in);
  NameNeverRead(in, "Helical Angle");
  ReadBlank(program, in, a);
  ReadPartDimensions(program, in, a);
  ReadDiameters(program, in, a);
  ReadAddendumModification(program, in);
  ReadDepthAndPrecision(program, in, a);
  switch (program.design.spur.GearType) {
    case 0:
      ReadSpurValues(program, in, a);
      break;
    case 1:
    case 2:
      ReadHelicalValues(program, in, a);
      break;
    default:
      break;
  }
  ReadPressureAngles(program, in);
  in.Value("Center distance", program.design.spur.CenterDistance);
  if (CarriesMatingValues(build)) ReadMatingValues(program, in);
  ReadStoredHubs(program, in);
  Recompute(program);
  if (program.design.spur.GearType == 0 && program.optionValues.KeepPinValues != forms::kChecked) in.CalculatePins();
  ReadToothPatternChoice(program, kSpurPage, in.Text("CreateToothPattern"), in.Text("TeethToDraw"),
                         program.design.spur.NumberOfTeeth[a]);
}

}  // namespace rovindel
