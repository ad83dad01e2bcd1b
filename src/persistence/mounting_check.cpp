#include "persistence/mounting_check.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/bore_key_table.h"
#include "core/taper_bushing_table.h"
#include "core/units.h"
#include "persistence/design_value_check.h"
#include "persistence/property_set.h"
#include "platform/cad/solid.h"
#include "platform/forms/control.h"

namespace rovindel {

namespace {

constexpr const char* kBoreRule = "Please enter a number equal to or greater than 0.";
constexpr const char* kStyleRule =
    "The mounting style is 0 (none), 1 to 3 (a keyway of the three standards) or 4 (split tapered bushing).";
constexpr const char* kProjectionRule = "Please enter a number not equal to 0.";
constexpr const char* kBoreAboveHub =
    "The bore with key is larger than the hub diameter. Set the bore size in the Mounting tab.";

std::string Quoted(const DesignField& field) { return "\"" + field.name + "\" = \"" + field.value + "\""; }

// The mounting page's caption of a value of the tail, and the side a hub's
// value is of, as Create's refusals name them.
std::string Caption(const std::string& name) {
  static constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
      {"MountingStyle", "Mounting style"}, {"Bore", "Bore"},           {"SetScrew", "Standard set screw"},
      {"TaperBushing", "Taper bushing"},  {"HubSide", "Hub / c'bore"}, {"HubDiameter", "Hub diameter"},
      {"HubProjection", "Hub projection / c'bore"}, {"Fillet", "Fillet / chamfer"}};
  for (const auto& [file, page] : kCaptions) {
    if (!name.starts_with(file)) continue;
    const std::string_view side = std::string_view(name).substr(file.size());
    return "Mounting page: " + std::string(page) +
           (side == "1" ? ", 1st side" : side == "2" ? ", 2nd side" : "");
  }
  return "";
}

// The value under the name, with the caption the page shows it under.
std::optional<DesignField> Find(DesignValueCheck& in, const std::string& name) {
  std::optional<DesignField> field = in.Find(name);
  if (field) field->caption = Caption(name);
  return field;
}

// A "Yes" or "No" of a check box; none when absent or refused.
std::optional<bool> YesNo(DesignValueCheck& in, const char* name) {
  const auto field = Find(in, name);
  if (!field) return std::nullopt;
  const std::optional<bool> ticked = YesNoValue(field->value);
  if (!ticked) in.Refuse(*field, kYesOrNo);
  return ticked;
}

// A length of the tail in inches; none when absent, refused as no number or
// refused as larger than any part, `what` naming it.
std::optional<double> Length(DesignValueCheck& in, const std::string& name, const std::string& what,
                             std::optional<DesignField>& field) {
  field = Find(in, name);
  if (!field) return std::nullopt;
  const std::optional<double> inches = in.Inches(*field, what);
  if (inches && !WithinLargestPart(std::abs(*inches))) {
    in.RefuseToBuild(*field, PastLargestPartText(what, *field));
    return std::nullopt;
  }
  return inches;
}

void CheckSide(DesignValueCheck& in, int side, std::optional<double> bore, const std::optional<DesignField>& boreField) {
  const std::string n = std::to_string(side);
  const std::optional<bool> ticked = YesNo(in, ("HubSide" + n).c_str());
  std::optional<DesignField> diameterField, projectionField, filletField;
  const auto diameter = Length(in, "HubDiameter" + n, "hub diameter", diameterField);
  const auto projection = Length(in, "HubProjection" + n, "hub projection", projectionField);
  const auto fillet = Length(in, "Fillet" + n, "fillet", filletField);
  if (in.Failed() || !ticked.value_or(false)) return;
  // A side ticked before its hub is sized is the page's, to be sized before
  // Create.
  if (diameter && *diameter <= 0) in.RefuseToBuild(*diameterField, in.Messages().strMsgGreaterThanZero);
  if (projection && *projection == 0) in.RefuseToBuild(*projectionField, kProjectionRule);
  if (fillet && *fillet < 0) in.Refuse(*filletField, in.Messages().strMsgZeroOrGreater);
  if (in.Failed() || !in.Mounting().mounted) return;
  if (diameter && bore && *bore > 0 && *diameter <= *bore)
    in.RefuseToBuild(*diameterField, std::string(kBoreAboveHub) + " (" + Quoted(*boreField) + ")");
  // A counterbore as deep as the part is wide cuts the part through.
  const std::optional<DesignField>& width = in.Mounting().width;
  if (projection && *projection < 0 && width)
    if (const auto across = in.Inches(*width); across && -*projection >= *across)
      in.RefuseToBuild(*projectionField,
                       "A counterbore must be shallower than the part is wide (" + Quoted(*width) + ").");
}

}  // namespace

void CheckMountingValues(DesignValueCheck& in) {
  if (in.Failed()) return;
  std::optional<int> style;
  if (const auto field = Find(in, "MountingStyle")) {
    const auto number = in.Number(*field);
    if (!number) return;
    if (*number != std::nearbyint(*number) || *number < mounting_style::kNone ||
        *number > mounting_style::kSplitTaperBushing) {
      in.Refuse(*field, kStyleRule);
      return;
    }
    style = static_cast<int>(*number);
  }
  std::optional<DesignField> boreField;
  const auto bore = Length(in, "Bore", "bore", boreField);
  if (in.Failed()) return;
  if (bore && *bore < 0) {
    in.Refuse(*boreField, kBoreRule);
    return;
  }
  const MountingLimits& limits = in.Mounting();
  if (bore && *bore > 0 && limits.mounted && limits.root)
    if (const auto root = in.Inches(*limits.root); root && *bore >= *root)
      in.RefuseToBuild(*boreField,
                "The bore must be smaller than the " + limits.rootWords + " (" + Quoted(*limits.root) + ").");
  YesNo(in, "SetScrew");
  for (int side = 1; side <= 2 && !in.Failed(); ++side) CheckSide(in, side, bore, boreField);
  if (in.Failed() || style != mounting_style::kSplitTaperBushing || !limits.mounted) return;
  // The builder bores for the bushing whose key the text begins with.
  const auto bushing = Find(in, "TaperBushing");
  BushingData data;
  if (bushing && !LookUpBushing(data, bushing->value, 1)) {
    std::string known;
    for (const char* text : TaperBushingTexts()) known += (known.empty() ? "" : ", ") + std::string(text).substr(0, 6);
    in.Refuse(*bushing, "Invalid Bushing Type. The bushings are " + known + ".");
  }
}

void CheckMemberMountingChoices(DesignValueCheck& in, const std::string& slotName) {
  in.WholeNumber(slotName + "MountingStyle", mounting_style::kNone, mounting_style::kSplitTaperBushing, kStyleRule);
  in.WholeNumber(slotName + "SetScrew", forms::kUnchecked, forms::kChecked, "A set screw is asked for (1) or not (0).");
}

}  // namespace rovindel
