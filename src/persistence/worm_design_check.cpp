#include "persistence/worm_design_check.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "core/worm_limits.h"
#include "core/worm_set.h"
#include "persistence/design_value_check.h"
#include "platform/cad/solid.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = kMillimetresPerInch / 1000;
constexpr int kModulePitch = 1;
// A pitch list's text and the pitch it states agree to the list's four
// decimals; a wider gap is another pitch.
constexpr double kPitchAgreement = 1e-3;

std::optional<double> Count(DesignValueCheck& in, const char* name, double fewest, double most,
                            const std::string& why) {
  const auto field = in.Find(name);
  if (!field) return std::nullopt;
  const auto count = in.Number(*field);
  if (!count) return std::nullopt;
  if (std::nearbyint(*count) < fewest || std::nearbyint(*count) > most) {
    in.Refuse(*field, why);
    return std::nullopt;
  }
  return std::nearbyint(*count);
}

// The pitch kind and the diametral pitch, within the span of the worm pitch
// lists; the list's text must state the same pitch.
std::optional<double> CheckPitch(DesignValueCheck& in) {
  int option = 0;
  if (const auto field = in.Find("PitchOption")) {
    const auto kind = in.Number(*field);
    if (!kind) return std::nullopt;
    if (*kind != 0 && *kind != kModulePitch) {
      in.Refuse(*field, "The pitch kind is 0 (diametral pitch) or 1 (module).");
      return std::nullopt;
    }
    option = static_cast<int>(*kind);
  }
  const auto field = in.Find("Diametral Pitch");
  if (!field) return std::nullopt;
  const auto pitch = in.Number(*field);
  if (!pitch) return std::nullopt;
  if (*pitch < kCoarsestDiametralPitch || *pitch > kFinestDiametralPitch) {
    in.Refuse(*field,
              "The diametral pitch must be between 0.3142 and 254 (module 80.85 mm to 0.1 mm), the span of the "
              "pitch lists.");
    return std::nullopt;
  }
  if (const auto module = in.Find("Modular Pitch")) {
    const auto value = in.Number(*module);
    if (!value) return std::nullopt;
    if (std::abs(*value * *pitch / kMillimetresPerInch - 1) > kPitchAgreement) {
      in.Refuse(*module, "The module must be 25.4 over the \"Diametral Pitch\", " + ShortNumber(*pitch) + ".");
      return std::nullopt;
    }
  }
  if (const auto listed = in.Find("PitchData")) {
    const double number = ParseDecimal(listed->value);
    const double stated = option == kModulePitch && number > 0 ? kMillimetresPerInch / number : number;
    if (!(std::abs(stated / *pitch - 1) <= kPitchAgreement)) {
      in.Refuse(*listed, std::string("The pitch list must show the set's ") +
                             (option == kModulePitch ? "module" : "diametral pitch") + ", that of \"Diametral "
                             "Pitch\", " + ShortNumber(*pitch) + ".");
      return std::nullopt;
    }
  }
  return pitch;
}

std::optional<double> Length(DesignValueCheck& in, const char* name) {
  const auto field = in.Find(name);
  if (!field) return std::nullopt;
  return in.Inches(*field);
}

std::optional<double> PressureAngle(DesignValueCheck& in) {
  const auto field = in.Find("Pressure Angle");
  if (!field) return std::nullopt;
  const auto angle = in.Number(*field);
  if (!angle || WormPressureAngleAccepted(*angle)) return angle;
  in.Refuse(*field, kWormPressureAngleMessage);
  return std::nullopt;
}

}  // namespace

void CheckWormDesign(DesignValueCheck& in) {
  const std::string invalid = in.Messages().strMsgInvalidTeeth + " ";
  const auto teeth = Count(in, "Gear Number of Teeth", kFewestWormGearTeeth, kMostWormGearTeeth,
                           invalid + "A worm gear takes " + ShortNumber(kFewestWormGearTeeth) + " to " +
                               ShortNumber(kMostWormGearTeeth) + " teeth.");
  const auto threads = Count(in, "iGearThread", kFewestWormThreads, kWormThreadsLimit - 1,
                             "A worm takes " + ShortNumber(kFewestWormThreads) + " to " +
                                 ShortNumber(kWormThreadsLimit - 1) + " threads.");
  const auto pitch = CheckPitch(in);
  const auto pressureAngle = PressureAngle(in);
  in.PartLength("Gear face width", "gear face width");
  in.PartLength("Worm Length", "worm length");
  in.PartLength("Worm Pitch Diameter", "worm pitch diameter");
  in.PartLength("Worm OD", "worm outside diameter");
  in.PartLength("Gear OD", "gear outside diameter");
  in.PartLength("Worm lead", "worm lead");
  if (const auto field = in.Find("iWormDirection")) {
    const auto hand = in.Number(*field);
    if (hand && *hand != 1 && *hand != -1) in.Refuse(*field, "The hand is 1 (right hand) or -1 (left hand).");
  }
  if (in.Failed() || !teeth || !pitch) return;

  // The gear the page derives from the count and the pitch: its outside
  // diameter is at least the pitch diameter and one addendum each side.
  const double gearPitchDiameter = *teeth / *pitch;
  const double gearOutside = gearPitchDiameter + 2 / *pitch;
  if (gearOutside * kMetresPerInch > cad::kLargestPartExtent) {
    in.Refuse(*in.Find("Gear Number of Teeth"), "With " + ShortNumber(*teeth) + " teeth at " + ShortNumber(*pitch) +
                                                    " diametral pitch the gear's outside diameter is " +
                                                    LengthsText(gearOutside) + "; " + LargestPartText());
    return;
  }

  const auto dedendum = Length(in, "Dedendum");
  const auto lead = Length(in, "Worm lead");
  const auto wormPitchDiameter = Length(in, "Worm Pitch Diameter");
  if (in.Failed() || !threads || !pressureAngle || !dedendum || !lead || !wormPitchDiameter) return;
  WormDesign w;
  w.iGearThread = static_cast<int16_t>(*threads);
  w.WormLead = *lead;
  w.WormPressureAngle = *pressureAngle;
  w.WormDedendum = *dedendum;
  w.WormPitchDiameter = *wormPitchDiameter;
  // The lead angle as the page derives it from the lead and the worm's
  // pitch diameter.
  if (*wormPitchDiameter > 0) w.WormLeadAngle = std::atan(*lead / (kPi * *wormPitchDiameter)) / kRadiansPerDegree;
  if (const auto fault = WormThreadFault(w)) in.Refuse(*in.Find("Dedendum"), *fault);

  MountingLimits& mounting = in.Mounting();
  mounting.root = DesignField{"Gear root diameter",
                              FormatNumber(gearPitchDiameter - 2 * *dedendum, "#0.0000") + "in"};
  mounting.width = in.Find("Gear face width");
}

}  // namespace rovindel
