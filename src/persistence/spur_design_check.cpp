#include "persistence/spur_design_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "page_formulas/spur_formulas.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "persistence/mounting_check.h"
#include "persistence/property_set.h"
#include "persistence/written_length.h"
#include "platform/cad/solid.h"
#include "records/company_standards.h"
#include "records/spur_design.h"
#include "standards/standard_list_pages.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = 0.0254;

// The two counts as the page's commits hold them: the pinion from 2 up to
// the gear, the gear up to the largest count the record keeps.
void CheckToothCounts(DesignValueCheck& in, std::optional<double>& gear, std::optional<double>& pinion) {
  const auto gearField = in.Find("Gear Number of Teeth");
  const auto pinionField = in.Find("Pinion Number of Teeth");
  if (gearField) gear = in.Number(*gearField);
  if (pinionField) pinion = in.Number(*pinionField);
  if (in.Failed()) return;
  const std::string invalid = in.Messages().strMsgInvalidTeeth + " ";
  for (const auto& [field, count] : {std::pair{gearField, gear}, std::pair{pinionField, pinion}})
    if (count && *count != std::nearbyint(*count)) {
      in.Refuse(*field, invalid + "A count of teeth is a whole number.");
      return;
    }
  const double fewestGearTeeth =
      pinion ? std::max<double>(kFewestPinionTeeth, std::nearbyint(*pinion)) : kFewestPinionTeeth;
  if (gear && (std::nearbyint(*gear) < fewestGearTeeth || std::nearbyint(*gear) > kMostSpurTeeth)) {
    in.Refuse(*gearField, invalid + "The gear takes " + ShortNumber(fewestGearTeeth) +
                              " to 32767 teeth, no fewer than the pinion.");
    return;
  }
  if (pinion && std::nearbyint(*pinion) < kFewestPinionTeeth) {
    in.Refuse(*pinionField, invalid + "The pinion takes 2 teeth or more, no more than the gear.");
    return;
  }
  // The page adds the two counts as it works out the centre distance.
  if (gear && pinion && std::nearbyint(*gear) + std::nearbyint(*pinion) > kMostSpurTeeth)
    in.Refuse(*gearField, invalid + "The pinion and the gear have 32767 teeth together at most.");
}

// The pitch kind's number: positive, and within the page's lists.
std::optional<double> CheckPitch(DesignValueCheck& in) {
  std::optional<double> normal;
  for (const char* name : {"Normal Diametral Pitch", "Diametral Pitch"}) {
    const auto field = in.Find(name);
    if (!field) continue;
    const auto pitch = in.Number(*field);
    if (!pitch) return std::nullopt;
    if (*pitch <= 0) {
      in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
      return std::nullopt;
    }
    if (*pitch < kCoarsestDiametralPitch || *pitch > kFinestDiametralPitch) {
      in.Refuse(*field,
                "The diametral pitch must be between 0.3142 and 254 (module 80.85 mm to 0.1 mm), the span of the "
                "pitch lists.");
      return std::nullopt;
    }
    if (!normal) normal = pitch;
  }
  return normal;
}

// The helix of a helical set, as the page's field takes it.
double CheckHelixAngle(DesignValueCheck& in) {
  const auto type = in.Find("GearType");
  if (!type || LeadingNumber(type->value) == 0) return 0;
  const auto field = in.Find("Helical Angle - Ref");
  if (!field) return 0;
  const auto angle = in.Number(*field);
  if (!angle) return 0;
  if (*angle < 0 || *angle > kMaxHelixAngle) {
    in.Refuse(*field, kHelixRangeMessage);
    return 0;
  }
  return *angle;
}

// The tooth standard names a row of the page's list, or none.
void CheckToothStandard(DesignValueCheck& in) {
  const auto field = in.Find("ToothProportions");
  if (!field || field->value.empty() || field->value == "Non-standard") return;
  const auto& known = kToothProportionStandards;
  if (std::find(known.begin(), known.end(), field->value) != known.end()) return;
  std::string list;
  for (std::string_view text : known) list += (list.empty() ? "\"" : ", \"") + std::string(text) + "\"";
  in.Refuse(*field, "Tooth proportions for " + field->value + " not found. The standards are " + list + ".");
}

// Whether a pitch the file shows is `expected`: the page shows pitches to
// four decimals at least, and to one part in ten thousand.
bool Agrees(double value, double expected) {
  return std::abs(value - expected) <= std::max(0.5e-4, 1e-4 * std::abs(expected));
}

std::string Quoted(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

// The normal diametral pitch drives the set; every other pitch the file
// gives is what the page shows of it, and must say the same.
void CheckPitchesAgree(DesignValueCheck& in, double normal, double helix) {
  const DesignField driver = *in.Find("Normal Diametral Pitch");
  const double transverse = normal * std::cos(helix * kRadiansPerDegree);
  const std::string drives = ", which disagrees with " + Quoted(driver) + ", the pitch the set is built to";
  const auto agree = [&](const char* name, double expected, const std::string& shows) {
    const auto field = in.Find(name);
    if (!field || in.Failed()) return;
    const double value = LeadingNumber(field->value);
    if (!Agrees(value, expected))
      in.Refuse(*field, std::string("This pitch is ") + shows + drives + " (" + ShortNumber(expected) + " here).");
  };
  agree("Diametral Pitch", transverse, "the transverse diametral pitch");
  agree("Modular Pitch", kMillimetresPerInch / transverse, "the transverse module");
  agree("Normal Modular Pitch", kMillimetresPerInch / normal, "the normal module");
  const auto list = in.Find("PitchData");
  const auto option = in.Find("PitchOption");
  if (!list || !option || in.Failed()) return;
  const double kind = LeadingNumber(option->value);
  if (kind == 0 || kind == 1) {
    const bool module = kind == 1;
    const char* word = module ? " Module" : " Diametral Pitch";
    if (!list->value.ends_with(word)) {
      in.Refuse(*list, std::string("The pitch list shows a") + (module ? " module" : " diametral pitch") + " for " +
                           Quoted(*option) + ".");
      return;
    }
    agree("PitchData", module ? kMillimetresPerInch / transverse : transverse,
          module ? "the transverse module" : "the transverse diametral pitch");
  }
}

// What the page holds a stored length of the set to, as its information
// window and its backlash window take one.
enum class LengthRule {
  kNumber,     // any length
  kPositive,   // greater than 0
  kNotNegative,
};
struct StoredLength {
  const char* name;
  LengthRule rule;
};
// Every length the spur reader takes from a file, the mating member's and the
// stored mountings' with them. The mounting tail, the face width and the
// internal gear's blank are checked apart. The pin and ball measurements are
// the options window's, and "n/a" where it has none.
constexpr StoredLength kStoredLengths[] = {
    {"Back Lash", LengthRule::kNotNegative},
    {"Major Diameter", LengthRule::kPositive},
    {"Minor Diameter", LengthRule::kPositive},
    {"Addendum", LengthRule::kNotNegative},
    {"Dedendum", LengthRule::kNumber},
    {"Fillet Radius", LengthRule::kNotNegative},
    {"Addendum Modification", LengthRule::kNumber},
    {"Whole Depth", LengthRule::kPositive},
    {"Circular Pitch", LengthRule::kPositive},
    {"Topping Adjustment - Gear", LengthRule::kNotNegative},
    {"Topping Adjustment - Pinion", LengthRule::kNotNegative},
    {"Pitch Diameter", LengthRule::kPositive},
    {"Pitch Diameter - Ref", LengthRule::kPositive},
    {"Base Diameter", LengthRule::kPositive},
    {"Base Diameter - Ref", LengthRule::kPositive},
    {"Tooth Thickness", LengthRule::kPositive},
    {"Axial Tooth Thickness", LengthRule::kPositive},
    {"Center distance", LengthRule::kNumber},
    {"Normal center distance", LengthRule::kNumber},
    {"Center distance extension", LengthRule::kNumber},
    {"mgPinionPitchDiameter", LengthRule::kPositive},
    {"mgGearPitchDiameter", LengthRule::kPositive},
    {"mgNormalPinionPitchDiameter", LengthRule::kPositive},
    {"mgNormalGearPitchDiameter", LengthRule::kPositive},
    {"mgPinionMajorDiameter", LengthRule::kPositive},
    {"mgGearMajorDiameter", LengthRule::kPositive},
    {"mgPinionToppingAdjustment", LengthRule::kNotNegative},
    {"mgGearToppingAdjustment", LengthRule::kNotNegative},
    {"mgPinionMinorDiameter", LengthRule::kPositive},
    {"mgGearMinorDiameter", LengthRule::kPositive},
    {"mgNormalPinionMinorDiameter", LengthRule::kPositive},
    {"mgNormalGearMinorDiameter", LengthRule::kPositive},
    {"mgSpurPinionAddendum", LengthRule::kNotNegative},
    {"mgSpurGearAddendum", LengthRule::kNotNegative},
    {"mgSpurPinionDedendum", LengthRule::kNumber},
    {"mgSpurGearDedendum", LengthRule::kNumber},
    {"mgAddendum Modification", LengthRule::kNumber},
    {"mgPinionBaseDiameter", LengthRule::kPositive},
    {"mgGearBaseDiameter", LengthRule::kPositive},
    {"mgNormalPinionBaseDiameter", LengthRule::kPositive},
    {"mgNormalGearBaseDiameter", LengthRule::kPositive},
    {"mgPinionWholeDepth", LengthRule::kPositive},
    {"mgGearWholeDepth", LengthRule::kPositive},
    {"mgPinionFillet", LengthRule::kNotNegative},
    {"mgGearFillet", LengthRule::kNotNegative},
    {"mgPinionBacklash", LengthRule::kNotNegative},
    {"mgGearBacklash", LengthRule::kNotNegative},
    {"mgPinionToothThickness", LengthRule::kPositive},
    {"mgGearToothThickness", LengthRule::kPositive},
    {"mgNormalPinionToothThickness", LengthRule::kPositive},
    {"mgNormalGearToothThickness", LengthRule::kPositive},
};

void CheckStoredLengths(DesignValueCheck& in) {
  for (const StoredLength& length : kStoredLengths) {
    const auto field = in.Find(length.name);
    if (!field) continue;
    const auto inches = in.Inches(*field);
    if (!inches) return;
    if (length.rule == LengthRule::kPositive && *inches <= 0) in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
    if (length.rule == LengthRule::kNotNegative && *inches < 0) in.Refuse(*field, in.Messages().strMsgZeroOrGreater);
    if (in.Failed()) return;
  }
}

// The pressure angles as the information window takes them, and the plain
// numbers the reader takes with them.
void CheckAnglesAndCoefficients(DesignValueCheck& in) {
  for (const char* name : {"Pressure Angle", "Normal Pressure Angle"}) {
    const auto field = in.Find(name);
    if (!field) continue;
    const auto angle = in.Number(*field);
    if (angle && (*angle < 10 || *angle > 60)) in.Refuse(*field, in.Messages().strMsgBetween10And60);
  }
  for (const char* name : {"Addendum Modification Coefficient", "mgPinionFilletCoeff", "mgGearFilletCoeff"})
    if (const auto field = in.Find(name); field && !in.Failed()) in.Number(*field);
  // A company standard's set reads its coefficients too.
  const auto kind = in.Find("PitchOption");
  if (!kind || LeadingNumber(kind->value) < kFirstCompanyPitchOption) return;
  for (const char* name : {"mgAddendumCoef", "mgClearanceCoef"})
    if (const auto field = in.Find(name); field && !in.Failed()) in.Number(*field);
}

// A backlash takes its width from the tooth: as wide as half the circular
// pitch at the pitch circle, it would leave none.
void CheckBacklashLeavesATooth(DesignValueCheck& in, double normalPitch, double helix) {
  const double halfPitch = kPi / (2 * normalPitch * std::cos(helix * kRadiansPerDegree));
  for (const char* name : {"Back Lash", "mgPinionBacklash", "mgGearBacklash"}) {
    const auto field = in.Find(name);
    if (!field || in.Failed()) continue;
    if (const auto backlash = in.Inches(*field); backlash && *backlash >= halfPitch)
      in.RefuseToBuild(*field, "The backlash must be less than half the circular pitch, " + ShortNumber(halfPitch) +
                            " in, or it leaves no tooth.");
  }
}

// An internal gear is cut into its blank: the blank's outside diameter must
// be greater than the gear's root diameter, which lies a dedendum outside
// its pitch circle. The root is the one the gear's teeth, pitch and
// dedendum give, not a "Major Diameter" the file carries for reference.
void CheckInternalBlank(DesignValueCheck& in, bool gearActive, std::optional<double> gearTeeth, double normalPitch,
                        double helix) {
  const auto blank = in.Find("InternalOD");
  const auto dedendumField = in.Find("Dedendum");
  if (!gearActive || !blank || !dedendumField || !gearTeeth || in.Failed()) return;
  const auto outside = in.Inches(*blank);
  const auto dedendum = in.Inches(*dedendumField);
  if (!outside || !dedendum) return;
  const double root = *gearTeeth / (normalPitch * std::cos(helix * kRadiansPerDegree)) + 2 * *dedendum;
  if (*outside <= root)
    in.RefuseToBuild(*blank, "The outside diameter of an internal gear must be greater than its root diameter, " +
                          ShortNumber(root) + " in (the gear's pitch diameter and two of " + Quoted(*dedendumField) +
                          ").");
}

// The member the set holds is bored inside the root its teeth, pitch and
// dedendum give, not inside a "Minor Diameter" the file carries for
// reference, which a changed tooth count leaves behind.
void SetMemberRoot(DesignValueCheck& in, bool gearActive, std::optional<double> teeth, double normalPitch,
                   double helix) {
  const auto dedendumField = in.Find("Dedendum");
  if (!teeth || !dedendumField) return;
  const auto dedendum = in.Inches(*dedendumField);
  if (!dedendum) return;
  const double root = *teeth / (normalPitch * std::cos(helix * kRadiansPerDegree)) - 2 * *dedendum;
  in.Mounting().root = DesignField{gearActive ? "Gear root diameter" : "Pinion root diameter",
                                   LengthLike(root, in.Find("Bore").value_or(*dedendumField))};
}

// The member, the kind of gear, the words and the list positions of the set,
// as the page's lists and the options window take them. A helical set's
// hand is given twice, by its gear type and in words, and both must agree.
void CheckSelectors(DesignValueCheck& in) {
  in.Word("Type", {"Pinion", "Gear"}, "The member built is \"Gear\" or \"Pinion\".");
  const auto type = in.WholeNumber("GearType", 0, 2,
                                   "The gear type is 0 (spur), 1 (helical, right hand) or 2 (helical, left hand).");
  in.WholeNumber("PitchOption", 0, 2 + kCompanyStandardCount,
                 "The pitch kind is 0 (diametral pitch), 1 (module), 2 (non-standard) or 3 to 5 (a company "
                 "standard).");
  in.WholeNumber("ToothCreation", 0, 1, "The tooth is drawn with 0 (splines) or 1 (arcs).");
  in.WholeNumber("ManufacturingMethod", 0, 2,
                 "The manufacturing method is 0 (hobbing), 1 (full involute) or 2 (full fillet radius, hobbing).");
  in.Word("Internal", {"No", "Yes"}, kYesOrNo);
  in.Word("Involute Precision", {"Medium", "High", "Low"}, kInvolutePrecisionRule);
  for (const char* hub : {"SpurPinionHub1", "SpurPinionHub2", "SpurGearHub1", "SpurGearHub2"})
    in.WholeNumber(hub, 0, 1, "A side has a hub (1) or none (0).");
  for (const char* member : {"SpurPinion", "SpurGear"}) CheckMemberMountingChoices(in, member);
  if (in.Failed() || type.value_or(0) == 0) return;
  const auto hand = in.Word("Hand of Helix", {"Right Hand", "Left Hand", "Helical, R.H.", "Helical, L.H."},
                            "The hand of helix is \"Right Hand\" or \"Left Hand\".");
  const auto typeField = in.FindInFile("GearType");
  if (const auto handField = in.FindInFile("Hand of Helix"); hand && typeField && handField && *hand % 2 + 1 != *type)
    in.Refuse(*handField, "The hand disagrees with " + Quoted(*typeField) + ", the " +
                              (*type == 1 ? "right" : "left") + " hand.");
}

}  // namespace

void CheckSpurDesign(DesignValueCheck& in) {
  CheckSelectors(in);
  if (in.Failed()) return;
  std::optional<double> gear, pinion;
  CheckToothCounts(in, gear, pinion);
  // The member the set holds is bored inside its root circle and takes its
  // counterbores within its face width; an internal set and a rack are
  // bored by neither member.
  const auto member = in.Find("Type");
  const auto internal = in.Find("Internal");
  const bool gearActive = member && WordPosition(member->value, {"Pinion", "Gear"}) == 1;
  const bool rack = gearActive && gear && std::nearbyint(*gear) == kRackTeeth;
  if (const std::optional<double> teeth = gearActive ? gear : pinion)
    CheckTeethToDraw(in, std::nearbyint(*teeth), gearActive ? "gear's" : "pinion's");
  MountingLimits& mounting = in.Mounting();
  const bool internalSet = internal && YesNoValue(internal->value) == true;
  mounting.mounted = !internalSet && !rack;
  mounting.width = in.Find("GearFaceWidth");
  const auto pitch = CheckPitch(in);
  const double helix = CheckHelixAngle(in);
  if (pitch && !in.Failed() && in.Find("Normal Diametral Pitch")) CheckPitchesAgree(in, *pitch, helix);
  CheckToothStandard(in);
  in.PartLength("GearFaceWidth", "face width");
  in.PartLength("mgPinionFaceWidth", "pinion's face width");
  in.PartLength("mgGearFaceWidth", "gear's face width");
  if (internalSet) in.PartLength("InternalOD", "outside diameter");
  CheckStoredLengths(in);
  CheckAnglesAndCoefficients(in);
  if (in.Failed() || !pitch) return;
  if (internalSet) CheckInternalBlank(in, gearActive, gear, *pitch, helix);
  if (in.Failed()) return;
  if (mounting.mounted) SetMemberRoot(in, gearActive, gearActive ? gear : pinion, *pitch, helix);
  if (in.Failed()) return;
  CheckBacklashLeavesATooth(in, *pitch, helix);
  if (in.Failed()) return;
  // The outside diameter the page will derive: the larger member's pitch
  // diameter in the transverse plane and two addenda.
  const double teeth = std::max(gear.value_or(0), pinion.value_or(0));
  const double outside = teeth / (*pitch * std::cos(helix * kRadiansPerDegree)) + 2 / *pitch;
  if (outside * kMetresPerInch > cad::kLargestPartExtent) {
    const DesignField count = *in.Find(gear ? "Gear Number of Teeth" : "Pinion Number of Teeth");
    in.RefuseToBuild(count, "With " + ShortNumber(teeth) + " teeth at " + ShortNumber(*pitch) +
                         " diametral pitch the outside diameter is " + LengthsText(outside, cad::kLargestPartExtent / kMetresPerInch) + "; " +
                         LargestPartText());
  }
}

}  // namespace rovindel
