#include "persistence/bevel_design_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/bevel_gear_set.h"
#include "core/bevel_limits.h"
#include "core/number_entry.h"
#include "core/spiral_guide_curve.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "platform/cad/solid.h"
#include "standards/list_fill.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;
constexpr int kNonStandardPitch = 2;

// A number with or without the page's unit text ("deg" for an angle).
std::optional<double> Value(DesignValueCheck& in, const std::optional<DesignField>& field) {
  if (!field) return std::nullopt;
  return in.Inches(*field);
}

// An angle that must lie strictly between 0 and `most` degrees.
std::optional<double> OpenAngle(DesignValueCheck& in, const char* name, double most, const std::string& what) {
  const auto field = in.Find(name);
  const auto angle = Value(in, field);
  if (angle && !(*angle > 0 && *angle < most)) {
    in.Refuse(*field, "The " + what + " must be greater than 0 and less than " + ShortNumber(most) + " degrees.");
    return std::nullopt;
  }
  return angle;
}

// The counts as the page's commits hold them: the pinion no fewer than the
// least of its pitch kind and no more than the gear, the gear at most 500.
void CheckToothCounts(DesignValueCheck& in, int pitchOption, std::optional<double>& pinion,
                      std::optional<double>& gear) {
  const auto pinionField = in.Find("Pinion Number of Teeth");
  const auto gearField = in.Find("Gear Number of Teeth");
  if (pinionField) pinion = in.Number(*pinionField);
  if (gearField) gear = in.Number(*gearField);
  if (in.Failed()) return;
  const std::string invalid = in.Messages().strMsgInvalidTeeth + " ";
  if (gear && (std::nearbyint(*gear) > kMostBevelTeeth || std::nearbyint(*gear) < kNonStandardLeastBevelTeeth)) {
    in.Refuse(*gearField, invalid + "The gear takes " + ShortNumber(kNonStandardLeastBevelTeeth) + " to " +
                              ShortNumber(kMostBevelTeeth) + " teeth.");
    return;
  }
  const int least = pitchOption == kNonStandardPitch ? kNonStandardLeastBevelTeeth : kStraightLeastBevelPinionTeeth;
  if (pinion && (std::nearbyint(*pinion) < least || (gear && std::nearbyint(*pinion) > std::nearbyint(*gear))))
    in.Refuse(*pinionField, invalid + "The pinion takes " + ShortNumber(least) +
                                " teeth or more at this pitch, no more than the gear.");
}

// A value shown to four decimals at least agrees to one part in ten thousand.
bool Agrees(double value, double expected) {
  return std::abs(value - expected) <= std::max(0.5e-4, 1e-4 * std::abs(expected));
}

std::string Quoted(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

// The diametral pitch drives the set; the module and the pitch list's text
// are what the page shows of it and must say the same, since the teeth of a
// standard pitch are cut to the list's pitch.
void CheckPitchesAgree(DesignValueCheck& in, const DesignField& driver, double pitch, bool module) {
  const std::string drives = ", which disagrees with " + Quoted(driver) + ", the pitch the set is built to";
  const auto agree = [&](const DesignField& field, double expected, const char* shows) {
    if (!Agrees(LeadingNumber(field.value), expected))
      in.Refuse(field, std::string("This pitch is ") + shows + drives + " (" + ShortNumber(expected) + " here).");
  };
  if (const auto field = in.Find("Modular Pitch")) agree(*field, kMillimetresPerInch / pitch, "the module");
  const auto list = in.Find("PitchData");
  if (!list || in.Failed()) return;
  if (!list->value.ends_with(module ? kModuleSuffix : kDiametralPitchSuffix)) {
    in.Refuse(*list, std::string("The pitch list shows a") + (module ? " module" : " diametral pitch") +
                         " for this pitch kind.");
    return;
  }
  agree(*list, module ? kMillimetresPerInch / pitch : pitch, module ? "the module" : "the diametral pitch");
}

// The pitch kind and the diametral pitch it drives, within the pitch lists.
std::optional<double> CheckPitch(DesignValueCheck& in, int& pitchOption) {
  pitchOption = 0;
  if (const auto option = in.Find("PitchOption")) {
    const auto kind = in.Number(*option);
    if (!kind) return std::nullopt;
    if (*kind != 0 && *kind != 1 && *kind != kNonStandardPitch) {
      in.Refuse(*option, "The pitch kind is 0 (diametral pitch), 1 (module) or 2 (non-standard).");
      return std::nullopt;
    }
    pitchOption = static_cast<int>(*kind);
  }
  const auto field = in.Find("Diametral Pitch");
  if (!field) return std::nullopt;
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
  if (const auto module = in.Find("Modular Pitch")) {
    const auto value = in.Number(*module);
    if (value && !(*value > 0)) in.Refuse(*module, in.Messages().strMsgGreaterThanZero);
  }
  if (pitchOption != kNonStandardPitch && !in.Failed()) CheckPitchesAgree(in, *field, *pitch, pitchOption == 1);
  if (in.Failed()) return std::nullopt;
  return pitch;
}

// A spiral set's angle lies strictly between 0 and 90 degrees, and its
// guide curves, reaching c face widths inward from the heel, must end short
// of the cone's apex.
void CheckSpiral(DesignValueCheck& in, bool gearActive, double pitchDiameter, double pitchAngle) {
  const auto spiral = in.Find("Spiral");
  if (!spiral || YesNoValue(spiral->value) != true) return;
  const auto angle = OpenAngle(in, "Spiral Angle", 90, "spiral angle");
  const auto faceField = in.Find("BevelFaceWidth");
  if (!angle || !faceField) return;
  const auto face = in.Inches(*faceField);
  if (!face) return;
  const double coneDistance = pitchDiameter / 2 / std::sin(pitchAngle * kRadiansPerDegree);
  const double c = SpiralReachFactor(gearActive);
  if (CheckSpiralGuide(*angle, coneDistance, c * *face) == SpiralGuideFault::NoInnerEnd)
    in.Refuse(*faceField, "A spiral tooth's guide curve reaches " + ShortNumber(c) + " face widths (" +
                              LengthsText(c * *face) + ") inward from the heel, which must be less than the cone "
                              "distance, " + LengthsText(coneDistance) + ".");
}

}  // namespace

void CheckBevelDesign(DesignValueCheck& in) {
  int pitchOption = 0;
  const auto pitch = CheckPitch(in, pitchOption);
  std::optional<double> pinion, gear;
  CheckToothCounts(in, pitchOption, pinion, gear);
  OpenAngle(in, "Pressure Angle", 90, "pressure angle");
  const auto shaft = OpenAngle(in, "Pitch Angle Sum", 180, "shaft angle (the sum of the pitch angles)");
  in.PartLength("BevelFaceWidth", "face width");
  in.PartLength("MountingDistancePinion", "pinion's mounting distance");
  in.PartLength("MountingDistanceGear", "gear's mounting distance");
  in.PartLength("Web", "web");
  const auto gearType = in.Find("GearType");
  in.Word("GearType", {"Pinion Active", "Gear Active"}, "The member built is \"Gear Active\" or \"Pinion Active\".");
  if (in.Failed() || !pitch || !pinion || !gear || !shaft) return;

  // The teeth are developed on the back cone, which a flat or hollow pitch
  // cone does not have.
  const auto n1 = static_cast<int16_t>(std::nearbyint(*pinion));
  const auto n2 = static_cast<int16_t>(std::nearbyint(*gear));
  double delta[3] = {*shaft, 0, 0};
  IgnoreErrors([&] { delta[1] = BevelPinionPitchAngle(*shaft, n1, n2); });
  delta[2] = *shaft - delta[1];
  const DesignField shaftField = *in.Find("Pitch Angle Sum");
  for (const int m : {1, 2}) {
    if (delta[m] > 0 && delta[m] < 90) continue;
    in.Refuse(shaftField, std::string("The ") + (m == 1 ? "pinion" : "gear") + "'s pitch angle comes to " +
                              ShortNumber(delta[m]) +
                              " degrees, which leaves no back cone to develop its teeth on: a bevel member needs a "
                              "pitch angle between 0 and 90 degrees.");
    return;
  }

  // The outside diameter the page will derive: the pitch diameter and two
  // addenda of one over the pitch, leaned by the pitch angle; and the
  // mounting distance of the member the file builds.
  const bool gearActive = gearType && WordPosition(gearType->value, {"Pinion Active", "Gear Active"}) == 1;
  const int a = gearActive ? 2 : 1;
  const double teeth = gearActive ? *gear : *pinion;
  const double outside = teeth / *pitch + 2 / *pitch * std::cos(delta[a] * kRadiansPerDegree);
  if (outside * kMetresPerInch > cad::kLargestPartExtent) {
    const DesignField count = *in.Find(gearActive ? "Gear Number of Teeth" : "Pinion Number of Teeth");
    in.Refuse(count, "With " + ShortNumber(teeth) + " teeth at " + ShortNumber(*pitch) +
                         " diametral pitch the outside diameter is " + LengthsText(outside) + "; " +
                         LargestPartText());
    return;
  }
  CheckSpiral(in, gearActive, teeth / *pitch, delta[a]);
}

}  // namespace rovindel
