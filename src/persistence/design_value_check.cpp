#include "persistence/design_value_check.h"

#include <cmath>
#include <sstream>

#include "core/number_entry.h"
#include "core/units.h"
#include "persistence/custom_info_readers.h"
#include "platform/cad/solid.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kInchUnits = 3;

}  // namespace

std::string ShortNumber(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string DesignRefusal(const DesignField& field, const std::string& why) {
  return "\"" + field.name + "\" = \"" + field.value + "\": " + why;
}

std::string LengthsText(double inches) { return ShortNumber(inches * kMetresPerInch) + " m (" + ShortNumber(inches) + " in)"; }

std::string LargestPartText() {
  return "the largest part Rovindel models is " + LengthsText(cad::kLargestPartExtent / kMetresPerInch) + ".";
}

std::optional<DesignField> DesignValueCheck::Find(const std::string& name) const {
  const auto value = DesignFileValue(file_, name);
  if (!value) return std::nullopt;
  return DesignField{name, *value};
}

std::optional<double> DesignValueCheck::Number(const DesignField& field) {
  const auto number = LocaleNumber(field.value, NumberLocale{});
  if (!number || !std::isfinite(*number)) Refuse(field, messages_.strMsgEnterNumber);
  return number;
}

std::optional<double> DesignValueCheck::Inches(const DesignField& field) {
  const NumberEntry entry = ReadNumberEntry(field.value, UnitSystemForIndex(kInchUnits), NumberLocale{});
  if (!entry.ok || !entry.value) Refuse(field, messages_.strMsgEnterNumber);
  return entry.ok ? entry.value : std::nullopt;
}

void DesignValueCheck::PartLength(const std::string& name, const std::string& what) {
  const auto field = Find(name);
  if (!field) return;
  const auto inches = Inches(*field);
  if (!inches) return;
  if (*inches <= 0)
    Refuse(*field, messages_.strMsgGreaterThanZero);
  else if (*inches * kMetresPerInch > cad::kLargestPartExtent)
    Refuse(*field, "The " + what + " is " + LengthsText(*inches) + "; " + LargestPartText());
}

void DesignValueCheck::Refuse(const DesignField& field, const std::string& why) {
  if (!fault_) fault_ = DesignRefusal(field, why);
}

}  // namespace rovindel
