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
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "platform/cad/solid.h"
#include "records/spur_design.h"
#include "ui/main/spur_tooth_standard.h"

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
  const std::vector<std::string_view> known = SpurToothStandardTexts();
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

}  // namespace

void CheckSpurDesign(DesignValueCheck& in) {
  std::optional<double> gear, pinion;
  CheckToothCounts(in, gear, pinion);
  // The member the set holds is bored inside its root circle and takes its
  // counterbores within its face width; an internal set and a rack are
  // bored by neither member.
  const auto member = in.Find("Type");
  const auto internal = in.Find("Internal");
  const bool gearActive = member && member->value == "Gear";
  const bool rack = gearActive && gear && std::nearbyint(*gear) == kRackTeeth;
  MountingLimits& mounting = in.Mounting();
  mounting.mounted = !(internal && internal->value == "Yes") && !rack;
  mounting.root = in.Find("Minor Diameter");
  mounting.width = in.Find("GearFaceWidth");
  const auto pitch = CheckPitch(in);
  const double helix = CheckHelixAngle(in);
  if (pitch && !in.Failed() && in.Find("Normal Diametral Pitch")) CheckPitchesAgree(in, *pitch, helix);
  CheckToothStandard(in);
  in.PartLength("GearFaceWidth", "face width");
  if (internal && internal->value == "Yes")
    in.PartLength("InternalOD", "outside diameter");
  if (in.Failed() || !pitch) return;
  // The outside diameter the page will derive: the larger member's pitch
  // diameter in the transverse plane and two addenda.
  const double teeth = std::max(gear.value_or(0), pinion.value_or(0));
  const double outside = teeth / (*pitch * std::cos(helix * kRadiansPerDegree)) + 2 / *pitch;
  if (outside * kMetresPerInch > cad::kLargestPartExtent) {
    const DesignField count = *in.Find(gear ? "Gear Number of Teeth" : "Pinion Number of Teeth");
    in.Refuse(count, "With " + ShortNumber(teeth) + " teeth at " + ShortNumber(*pitch) +
                         " diametral pitch the outside diameter is " + LengthsText(outside) + "; " +
                         LargestPartText());
  }
}

}  // namespace rovindel
