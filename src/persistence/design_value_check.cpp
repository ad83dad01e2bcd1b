/*
 * Checks single values of a design file and words the refusal of the first that fails. A
 * DesignValueCheck indexes the file's pairs by name, its readers turn a field's text into a
 * number, an angle, a length in inches or the position of a word, and a reader that cannot do so
 * records the refusal itself and returns nothing. Callers therefore need only stop on an empty
 * result. The free functions supply the wording and the limits, and CheckTeethToDraw shows a rule
 * that spans two fields built from these readers.
 */
#include "persistence/design_value_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/number_entry.h"
#include "core/table_bound.h"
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
  // Requiring a digit or point after the signs keeps out words such as "inf" and "nan", which
  // strtod would also take for numbers and which would then be called too large.
  const size_t first = text.find_first_not_of(" +-");
  if (first == std::string::npos || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
    return false;
  char* end = nullptr;
  const double x = std::strtod(text.c_str(), &end);
  // "1e999" overflows to infinity, while "1e300mm" stays finite and is caught by the comparison
  // with the largest entry; strtod stops at the unit, so a unit does not matter here.
  return end != text.c_str() && (!std::isfinite(x) || std::abs(x) > kLargestEntry);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The length of the number that begins the text: a sign, digits with one
// decimal point or comma among them, an exponent; 0 where no digit begins it.
size_t LeadingNumberLength(std::string_view text) {
  size_t at = 0, digits = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (std::isdigit(static_cast<unsigned char>(text[at]))) ++digits;
    else if ((text[at] == '.' || text[at] == ',') && !point) point = true;
    else break;
  }
  if (digits == 0) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    // The exponent counts only when a digit follows it: "2.5e3mm" gives 5 characters, but "12em"
    // gives 2 and leaves "em" to be judged as the unit.
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
      at = exponent;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    }
  }
  return at;
}

}  // namespace

// A stream's default precision rounds to six significant digits, so 1234567 reads 1.23457e+06. The
// result is for messages, not for comparing or storing values.
std::string ShortNumber(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Call this only for text a reader has already refused: it looks for the likeliest cause and
// always returns a reason. The order matters, since the second decimal point must be caught before
// the rest is taken for a unit: "1..5in" splits into "1." and ".5in".
std::string NoValueReason(std::string_view text, const UnitSystem& units, const MessageTexts& messages) {
  const std::string_view value = Trimmed(text);
  const size_t length = LeadingNumberLength(value);
  if (length == 0) return messages.strMsgEnterNumber;
  std::string number(value.substr(0, length));
  std::replace(number.begin(), number.end(), ',', '.');
  const std::string_view rest = value.substr(length);
  // "1..5in" and "2.5.0mm" are no numbers: read up to their second point
  // they would be another.
  if (!rest.empty() && (rest.front() == '.' || rest.front() == ','))
    return "A number has one decimal point or comma, and \"" + std::string(value) + "\" has more.";
  const std::string_view unit = Trimmed(rest);
  const std::string limit = "a field holds at most " + ShortNumber(kLargestEntry);
  const double magnitude = std::abs(std::strtod(number.c_str(), nullptr));
  if (unit.empty() || unit == "deg") return "The number is too large; " + limit + " in its unit.";
  if (const std::optional<int> index = LengthUnitOf(number + std::string(unit))) {
    // The length in the unit it is read into.
    const double across = magnitude / UnitSystemForIndex(*index).UnitsPerInch * units.UnitsPerInch;
    std::string in = units.strUnit;
    while (!in.empty() && in.back() == ' ') in.pop_back();
    // Written as a negated comparison so that a NaN is refused along with an infinity; the
    // converted figure is left out of the message when it is not finite.
    if (!(across <= kLargestEntry))
      return "The number is too large: " + std::string(value) +
             (std::isfinite(across) ? " is " + ShortNumber(across) + " " + in : std::string()) + ", and " + limit +
             " " + in + ".";
    // A length the reader refuses for its blanks alone.
    if (text.find(' ') != std::string_view::npos)
      return "Write the number first and its unit right after it, with no blank before or between them: \"" +
             number + std::string(unit) + "\".";
    return messages.strMsgEnterNumber;
  }
  return "The unit \"" + std::string(unit) +
         "\" is none a value is written in: a length is in mm, cm, m, in or ft, an angle in deg.";
}

// Recovers the exact pitch behind a rounded one. Module 3 gives 25.4 / 3 = 8.46667; a written
// "8.4667" has four decimals, so half a step is 0.00005, the difference of about 0.00003 falls
// within it, and the unrounded pitch is returned. A written "8.4" is about 0.067 away, beyond its
// half step of 0.05, and is kept as written.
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
  // The small factor and the term relative to the pitch absorb floating-point error; for a pitch
  // written without a point, half a step is 0 and that last term is the whole tolerance.
  return std::abs(listed - written) <= halfStep * (1 + 1e-9) + 1e-12 * written ? listed : written;
}

std::string DesignRefusal(const DesignField& field, const std::string& why) {
  return "\"" + field.name + "\" = \"" + field.value + "\"" +
         (field.inForce ? " (in force: the file lacks the name)" : "") +
         (field.caption.empty() ? "" : " (" + field.caption + ")") + ": " + why;
}

std::string LengthsText(double inches) { return ShortNumber(inches * kMetresPerInch) + " m (" + ShortNumber(inches) + " in)"; }

// Adds digits until the length no longer reads the same as its limit. Against a limit of 10 m, a
// length of 10.00001 m shows as 10 at six digits, so it is written with seven. Seventeen digits
// end the search when the two are equal.
std::string LengthsText(double inches, double limitInches) {
  const auto digits = [](double value, int significant) {
    std::ostringstream text;
    text.precision(significant);
    text << value;
    return text.str();
  };
  constexpr int kShown = 6, kEvery = 17;
  int significant = kShown;
  while (significant < kEvery && digits(inches * kMetresPerInch, significant) ==
                                     digits(limitInches * kMetresPerInch, kShown))
    ++significant;
  return digits(inches * kMetresPerInch, significant) + " m (" + digits(inches, significant) + " in)";
}

// The limit is held in metres, so the inches are converted before the comparison.
bool WithinLargestPart(double inches) { return AtMostBound(inches * kMetresPerInch, cad::kLargestPartExtent); }

std::string PastLargestPartText(const std::string& what, const DesignField& field) {
  return "The " + what + ", " + std::string(Trimmed(field.value)) + ", is larger than the largest part Rovindel models, " +
         LengthsText(cad::kLargestPartExtent / kMetresPerInch) + ".";
}

std::string LargestPartText() {
  return "the largest part Rovindel models is " + LengthsText(cad::kLargestPartExtent / kMetresPerInch) + ".";
}

DesignValueCheck::DesignValueCheck(const DesignTemplateFile& file, const MessageTexts& messages, int bareLengthUnit,
                                   size_t inForceFrom, DesignCheckFor checkFor)
    : file_(file), messages_(messages), bareLengthUnit_(bareLengthUnit), inForceFrom_(inForceFrom),
      checkFor_(checkFor) {
  const size_t pairs = std::min(file_.TemplateNames.size(), file_.TemplateValues.size());
  // Element 0 is the empty placeholder and is skipped. emplace leaves an existing entry alone, so
  // a name given twice is looked up by its first value.
  for (size_t k = 1; k < pairs; ++k) first_.emplace(file_.TemplateNames[k], k);
}

std::optional<DesignField> DesignValueCheck::Find(const std::string& name) const {
  const auto found = first_.find(name);
  if (found == first_.end()) return std::nullopt;
  const size_t k = found->second;
  // Pairs from inForceFrom_ onward count as held by the design rather than given by the file, and
  // a refusal of one says so.
  return DesignField{name, file_.TemplateValues[k], k >= inForceFrom_};
}

std::optional<DesignField> DesignValueCheck::FindInFile(const std::string& name) const {
  auto field = Find(name);
  if (field && field->inForce) return std::nullopt;
  return field;
}

std::optional<double> DesignValueCheck::Number(const DesignField& field) {
  const auto number = WrittenNumber(field.value);
  if (number && std::isfinite(*number)) return number;
  Refuse(field, PastAnyField(field.value) ? TooLarge() : messages_.strMsgEnterNumber);
  return std::nullopt;
}

// Takes an angle with or without its unit: "14.5deg" and "14.5" both give 14.5.
std::optional<double> DesignValueCheck::Degrees(const DesignField& field) {
  std::string_view text = field.value;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.ends_with("deg")) text.remove_suffix(3);
  const auto number = WrittenNumber(text);
  if (number && std::isfinite(*number)) return number;
  Refuse(field, PastAnyField(field.value) ? TooLarge()
                                          : NoValueReason(field.value, UnitSystemForIndex(kInchUnits), messages_));
  return std::nullopt;
}

// The result is in inches whatever unit the text carries. With millimetres as the bare unit,
// "50.8" is read as 50.8 mm and gives 2. An entry that reads well but holds no value is refused
// too.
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
    Refuse(field, NoValueReason(value, UnitSystemForIndex(kInchUnits), messages_));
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
  // Zero or less is refused for both checks, whereas a length past the largest part is refused
  // only when the file is to be built.
  if (*inches <= 0)
    Refuse(*field, messages_.strMsgGreaterThanZero);
  else if (!WithinLargestPart(*inches))
    RefuseToBuild(*field, PastLargestPartText(what, *field));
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
  // The whole-number and range tests come before the cast, so the converted value lies between two
  // ints: 3.0 passes as 3, while 3.5 is refused.
  if (*number != std::nearbyint(*number) || *number < least || *number > most) {
    Refuse(*field, rule);
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

void DesignValueCheck::Refuse(const DesignField& field, const std::string& why) {
  // Only the first fault is kept, so the order in which a kind's checks run decides which message
  // is shown.
  if (!fault_) fault_ = DesignRefusal(field, why);
}

void DesignValueCheck::RefuseToBuild(const DesignField& field, const std::string& why) {
  // Under Open's check this records nothing, and the caller carries on as if the value had passed.
  if (checkFor_ == DesignCheckFor::kCreate) Refuse(field, why);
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
  if (!field) return;
  // Beside a cleared choice the count is kept for the box, locked; it is
  // none, or one the box could show.
  if (!*ticked && field->value.find_first_not_of(' ') == std::string::npos) return;
  const auto count = in.Number(*field);
  // For 20 teeth, a ticked pattern takes 2 to 20, and a cleared one takes 1 to 20 or a blank
  // count.
  const int least = *ticked ? 2 : 1;
  if (count && (*count != std::nearbyint(*count) || *count < least || *count > teeth))
    in.Refuse(*field, std::string(*ticked ? "The pattern draws" : "Beside a cleared \"CreateToothPattern\" the count kept is") +
                          " a whole number of " + std::to_string(least) + " to the " + what + " " +
                          ShortNumber(teeth) + " teeth.");
}

}  // namespace rovindel
