#include "persistence/spur_design_check.h"

#include <algorithm>
#include <cmath>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spur_limits.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_value_check.h"
#include "platform/cad/solid.h"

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
  if (pinion && std::nearbyint(*pinion) < kFewestPinionTeeth)
    in.Refuse(*pinionField, invalid + "The pinion takes 2 teeth or more, no more than the gear.");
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

}  // namespace

void CheckSpurDesign(DesignValueCheck& in) {
  std::optional<double> gear, pinion;
  CheckToothCounts(in, gear, pinion);
  const auto pitch = CheckPitch(in);
  const double helix = CheckHelixAngle(in);
  in.PartLength("GearFaceWidth", "face width");
  if (const auto internal = in.Find("Internal"); internal && internal->value == "Yes")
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
