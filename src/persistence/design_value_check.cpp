#include "persistence/design_value_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/number_entry.h"
#include "core/units.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "platform/cad/solid.h"

namespace rovindel {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kInchUnits = 3;

// Whether the text begins with a number, in digits, past any a field holds
// ("1e300mm", "1e999").
bool PastAnyField(const std::string& text) {
  const size_t first = text.find_first_not_of(" +-");
  if (first == std::string::npos || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
    return false;
  char* end = nullptr;
  const double x = std::strtod(text.c_str(), &end);
  return end != text.c_str() && (!std::isfinite(x) || std::abs(x) > kLargestEntry);
}

}  // namespace

std::string ShortNumber(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

double ModuleSetPitch(int pitchOption, std::string_view listText, std::string_view writtenText, double written) {
  constexpr int kModulePitch = 1;
  const double module = ParseDecimal(listText);
  if (pitchOption != kModulePitch || !(module > 0)) return written;
  const double listed = kMillimetresPerInch / module;
  // Half a step of the written pitch's last decimal; a whole number is as
  // the program writes one, exact.
  const size_t point = writtenText.find_first_of(".,");
  size_t decimals = 0;
  if (point != std::string_view::npos)
    while (point + 1 + decimals < writtenText.size() &&
           std::isdigit(static_cast<unsigned char>(writtenText[point + 1 + decimals])))
      ++decimals;
  const double halfStep = point == std::string_view::npos ? 0 : 0.5 * std::pow(10.0, -static_cast<double>(decimals));
  return std::abs(listed - written) <= halfStep * (1 + 1e-9) + 1e-12 * written ? listed : written;
}

std::string DesignRefusal(const DesignField& field, const std::string& why) {
  return "\"" + field.name + "\" = \"" + field.value + "\"" +
         (field.inForce ? " (in force: the file lacks the name)" : "") + ": " + why;
}

std::string LengthsText(double inches) { return ShortNumber(inches * kMetresPerInch) + " m (" + ShortNumber(inches) + " in)"; }

std::string LargestPartText() {
  return "the largest part Rovindel models is " + LengthsText(cad::kLargestPartExtent / kMetresPerInch) + ".";
}

DesignValueCheck::DesignValueCheck(const DesignTemplateFile& file, const MessageTexts& messages, int bareLengthUnit,
                                   size_t inForceFrom)
    : file_(file), messages_(messages), bareLengthUnit_(bareLengthUnit), inForceFrom_(inForceFrom) {
  const size_t pairs = std::min(file_.TemplateNames.size(), file_.TemplateValues.size());
  for (size_t k = 1; k < pairs; ++k) first_.emplace(file_.TemplateNames[k], k);
}

std::optional<DesignField> DesignValueCheck::Find(const std::string& name) const {
  const auto found = first_.find(name);
  if (found == first_.end()) return std::nullopt;
  const size_t k = found->second;
  return DesignField{name, file_.TemplateValues[k], k >= inForceFrom_};
}

std::optional<DesignField> DesignValueCheck::FindInFile(const std::string& name) const {
  auto field = Find(name);
  if (field && field->inForce) return std::nullopt;
  return field;
}

std::optional<double> DesignValueCheck::Number(const DesignField& field) {
  const auto number = LocaleNumber(field.value, NumberLocale{});
  if (number && std::isfinite(*number)) return number;
  Refuse(field, PastAnyField(field.value) ? TooLarge() : messages_.strMsgEnterNumber);
  return std::nullopt;
}

std::optional<double> DesignValueCheck::Degrees(const DesignField& field) {
  std::string_view text = field.value;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.ends_with("deg")) text.remove_suffix(3);
  const auto number = LocaleNumber(text, NumberLocale{});
  if (number && std::isfinite(*number)) return number;
  Refuse(field, PastAnyField(field.value) ? TooLarge() : messages_.strMsgEnterNumber);
  return std::nullopt;
}

std::optional<double> DesignValueCheck::Inches(const DesignField& field, const std::string& what) {
  // A length without its unit is read as the design file's reader takes it.
  const std::string value =
      IsBareNumber(field.value) ? field.value + UnitSystemForIndex(bareLengthUnit_).strUnit : field.value;
  const NumberEntry entry = ReadNumberEntry(value, UnitSystemForIndex(kInchUnits), NumberLocale{});
  if (entry.ok && entry.value) return entry.value;
  // A number past what a field holds is a number still: say it is too large.
  if (PastAnyField(field.value))
    Refuse(field, what.empty() ? TooLarge() : "The " + what + " is too large; " + LargestPartText());
  else
    Refuse(field, messages_.strMsgEnterNumber);
  return std::nullopt;
}

std::string DesignValueCheck::TooLarge() {
  return "The number is too large; a field holds at most " + ShortNumber(kLargestEntry) + " in its unit.";
}

void DesignValueCheck::PartLength(const std::string& name, const std::string& what) {
  const auto field = Find(name);
  if (!field) return;
  const auto inches = Inches(*field, what);
  if (!inches) return;
  if (*inches <= 0)
    Refuse(*field, messages_.strMsgGreaterThanZero);
  else if (*inches * kMetresPerInch > cad::kLargestPartExtent)
    Refuse(*field, "The " + what + " is " + LengthsText(*inches) + "; " + LargestPartText());
}

std::optional<int> DesignValueCheck::Word(const std::string& name, std::initializer_list<std::string_view> words,
                                          const std::string& rule) {
  const auto field = Find(name);
  if (!field) return std::nullopt;
  const auto position = WordPosition(field->value, words);
  if (!position) Refuse(*field, rule);
  return position;
}

std::optional<int> DesignValueCheck::WholeNumber(const std::string& name, int least, int most,
                                                 const std::string& rule) {
  const auto field = Find(name);
  if (!field) return std::nullopt;
  const auto number = Number(*field);
  if (!number) return std::nullopt;
  if (*number != std::nearbyint(*number) || *number < least || *number > most) {
    Refuse(*field, rule);
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

void DesignValueCheck::Refuse(const DesignField& field, const std::string& why) {
  if (!fault_) fault_ = DesignRefusal(field, why);
}

void CheckTeethToDraw(DesignValueCheck& in, double teeth, const std::string& what) {
  const auto pattern = in.Find("CreateToothPattern");
  if (!pattern) return;
  const std::optional<bool> ticked = YesNoValue(pattern->value);
  if (!ticked) {
    in.Refuse(*pattern, kYesOrNo);
    return;
  }
  const auto field = in.Find("TeethToDraw");
  if (!*ticked || !field) return;
  const auto count = in.Number(*field);
  if (count && (*count != std::nearbyint(*count) || *count < 2 || *count > teeth))
    in.Refuse(*field, "The pattern draws a whole number of 2 to the " + what + " " + ShortNumber(teeth) + " teeth.");
}

}  // namespace rovindel
