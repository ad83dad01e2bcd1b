#include "persistence/design_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "core/spur_limits.h"
#include "core/units.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "persistence/sprocket_design_check.h"
#include "platform/cad/solid.h"
#include "records/main_window_page.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kInchUnits = 3;
constexpr int kLastPartPage = kSplinePage;

// One value of the file, under its name.
struct Field {
  std::string name;
  std::string value;
};

std::string Quoted(const Field& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

std::string Refusal(const Field& field, const std::string& why) { return Quoted(field) + ": " + why; }

// Six significant digits, with no trailing zeros.
std::string Short(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string LengthsText(double inches) { return Short(inches * kMetresPerInch) + " m (" + Short(inches) + " in)"; }

std::string LargestPart() {
  return "the largest part Rovindel models is " + LengthsText(cad::kLargestPartExtent / kMetresPerInch) + ".";
}

class Checker {
 public:
  Checker(const DesignTemplateFile& file, const MessageTexts& messages) : file_(file), messages_(messages) {}

  std::optional<Field> Find(const std::string& name) const {
    const auto value = DesignFileValue(file_, name);
    if (!value) return std::nullopt;
    return Field{name, *value};
  }

  // A plain number as the page reads one; the page's own words when it is
  // none.
  std::optional<double> Number(const Field& field) {
    const auto number = LocaleNumber(field.value, NumberLocale{});
    if (!number || !std::isfinite(*number)) Refuse(field, messages_.strMsgEnterNumber);
    return number;
  }

  // A length with the unit it carries, in inches.
  std::optional<double> Inches(const Field& field) {
    const NumberEntry entry = ReadNumberEntry(field.value, UnitSystemForIndex(kInchUnits), NumberLocale{});
    if (!entry.ok || !entry.value) Refuse(field, messages_.strMsgEnterNumber);
    return entry.ok ? entry.value : std::nullopt;
  }

  void Refuse(const Field& field, const std::string& why) {
    if (!fault_) fault_ = Refusal(field, why);
  }
  bool Failed() const { return fault_.has_value(); }
  const std::optional<std::string>& Fault() const { return fault_; }
  const MessageTexts& Messages() const { return messages_; }

 private:
  const DesignTemplateFile& file_;
  const MessageTexts& messages_;
  std::optional<std::string> fault_;
};

// The two counts as the page's commits hold them: the pinion from 2 up to
// the gear, the gear up to the largest count the record keeps.
void CheckToothCounts(Checker& in, std::optional<double>& gear, std::optional<double>& pinion) {
  const auto gearField = in.Find("Gear Number of Teeth");
  const auto pinionField = in.Find("Pinion Number of Teeth");
  if (gearField) gear = in.Number(*gearField);
  if (pinionField) pinion = in.Number(*pinionField);
  if (in.Failed()) return;
  const std::string invalid = in.Messages().strMsgInvalidTeeth + " ";
  const double fewestGearTeeth =
      pinion ? std::max<double>(kFewestPinionTeeth, std::nearbyint(*pinion)) : kFewestPinionTeeth;
  if (gear && (std::nearbyint(*gear) < fewestGearTeeth || std::nearbyint(*gear) > kMostSpurTeeth)) {
    in.Refuse(*gearField,
              invalid + "The gear takes " + Short(fewestGearTeeth) + " to 32767 teeth, no fewer than the pinion.");
    return;
  }
  if (pinion && std::nearbyint(*pinion) < kFewestPinionTeeth)
    in.Refuse(*pinionField, invalid + "The pinion takes 2 teeth or more, no more than the gear.");
}

// The pitch kind's number: positive, and within the page's lists.
std::optional<double> CheckPitch(Checker& in) {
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
double CheckHelixAngle(Checker& in) {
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

// A length the part is built to: greater than 0, and no larger than a part
// can be.
void CheckPartLength(Checker& in, const char* name, const char* what) {
  const auto field = in.Find(name);
  if (!field) return;
  const auto inches = in.Inches(*field);
  if (!inches) return;
  if (*inches <= 0)
    in.Refuse(*field, in.Messages().strMsgGreaterThanZero);
  else if (*inches * kMetresPerInch > cad::kLargestPartExtent)
    in.Refuse(*field, std::string("The ") + what + " is " + LengthsText(*inches) + "; " + LargestPart());
}

void CheckSpurSet(Checker& in) {
  std::optional<double> gear, pinion;
  CheckToothCounts(in, gear, pinion);
  const auto pitch = CheckPitch(in);
  const double helix = CheckHelixAngle(in);
  CheckPartLength(in, "GearFaceWidth", "face width");
  if (const auto internal = in.Find("Internal"); internal && internal->value == "Yes")
    CheckPartLength(in, "InternalOD", "outside diameter");
  if (in.Failed() || !pitch) return;
  // The outside diameter the page will derive: the larger member's pitch
  // diameter in the transverse plane and two addenda.
  const double teeth = std::max(gear.value_or(0), pinion.value_or(0));
  const double outside = teeth / (*pitch * std::cos(helix * kRadiansPerDegree)) + 2 / *pitch;
  if (outside * kMetresPerInch > cad::kLargestPartExtent) {
    const Field count = *in.Find(gear ? "Gear Number of Teeth" : "Pinion Number of Teeth");
    in.Refuse(count, "With " + Short(teeth) + " teeth at " + Short(*pitch) +
                         " diametral pitch the outside diameter is " + LengthsText(outside) + "; " + LargestPart());
  }
}

}  // namespace

std::optional<std::string> CheckDesignValues(const DesignTemplateFile& file, const MessageTexts& messages) {
  Checker in(file, messages);
  const auto kind = in.Find("ProductType");
  if (kind && !kind->value.empty()) {
    int page = 0;
    while (page <= kLastPartPage && ProductTypeOfPage(page) != kind->value) ++page;
    if (page > kLastPartPage) return Refusal(*kind, "An error occurred locating Product Type.");
    if (page == kSpurPage) CheckSpurSet(in);
    if (page == kSprocketPage) return CheckSprocketValues(file, messages);
  }
  return in.Fault();
}

}  // namespace rovindel
