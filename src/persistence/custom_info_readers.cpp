/*
 * Fetches single named values of a gear property set, either from the loaded design file or from
 * the open part, and turns them into text, 16-bit integers or numbers in the current unit. The
 * text and integer readers go straight to the source, while both number readers share one path
 * that fetches the text, may drop a unit, parses it, then stores and reports the result. File
 * lookups leave a trace in the file's set of asked names, and number reads leave their outcome in
 * the program's blnNumberOK. The last functions build on these readers or put a choice into the
 * options and the design together.
 */
#include "persistence/custom_info_readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/number_entry.h"
#include "core/units.h"
#include "persistence/property_set.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

bool FromFile(int16_t mode) { return mode != 0; }

// The part's value, or none when the host cannot be asked for it.
std::optional<std::string> PartValue(const Program& program, const std::string& name) {
  if (program.session.SWDoc == nullptr) return std::nullopt;
  std::string value;
  // A failing host call ends as no value, so one unreadable property does not stop the reading of
  // the rest.
  if (!IgnoreErrors([&] { value = program.session.SWDoc->CustomInfo(name); })) return std::nullopt;
  return value;
}

int16_t RoundedOrZero(double value) {
  // Stays 0 when the conversion throws, as for a value beyond 16 bits.
  int16_t result = 0;
  IgnoreErrors([&] { result = ToInt16(value); });
  return result;
}

std::string WithoutUnitText(std::string text) {
  // The first match wins, so the bare "m" must come last: tried first, it would cut "0.25 mm" to
  // "0.25 m" instead of "0.25 ".
  static constexpr std::array<std::string_view, 6> kUnitTexts = {"mm", "cm", "m ", "in", "ft", "m"};
  for (std::string_view unit : kUnitTexts) {
    // The strict size test leaves a text that is nothing but a unit as it stands.
    if (text.size() > unit.size() && text.ends_with(unit)) {
      text.resize(text.size() - unit.size());
      break;
    }
  }
  return text;
}

// The stored text of `name`: from the file none when absent, from the part
// "" when absent or when the host cannot be asked.
std::optional<std::string> StoredValue(Program& program, int16_t mode, const std::string& name, bool dimensionless) {
  std::optional<std::string> value =
      FromFile(mode) ? DesignFileValue(program.templateFile, name)
                     : std::optional<std::string>(PartValue(program, name).value_or(""));
  if (value && dimensionless) value = WithoutUnitText(*value);
  return value;
}

void ReportUnread(Program& program, int16_t mode, const std::string& name) {
  // Relies on blnNumberOK having just been set for this name. File reads stay silent here.
  if (!program.blnNumberOK && !FromFile(mode))
    program.messageBoxes.MsgBox("An error occurred converting " + name + ".",
                                forms::msgbox::Critical | forms::msgbox::OkCancel);
}

}  // namespace

std::optional<std::string> DesignFileValue(const DesignTemplateFile& file, const std::string& name) {
  // Noted even when the file lacks the name: the design check counts asked names as known when it
  // looks for mistyped ones.
  file.TemplateAsked.insert(name);
  // Pair 0 is a placeholder, and the shorter of the two lists ends the search.
  for (size_t k = 1; k < file.TemplateNames.size() && k < file.TemplateValues.size(); ++k)
    if (file.TemplateNames[k] == name) return file.TemplateValues[k];
  return std::nullopt;
}

std::string GetCustomInfoString(Program& program, int16_t mode, const std::string& name) {
  if (FromFile(mode)) return DesignFileValue(program.templateFile, name).value_or("");
  return PartValue(program, name).value_or("");
}

int16_t GetCustomInfoInteger(Program& program, int16_t mode, const std::string& name) {
  if (FromFile(mode)) {
    const auto value = DesignFileValue(program.templateFile, name);
    return value ? RoundedOrZero(LeadingNumber(*value)) : 0;
  }
  const auto number = LocaleNumber(PartValue(program, name).value_or(""), NumberLocale{});
  // Callers cannot tell a stored 0 from a missing or unreadable value; the bevel reader turns such
  // a tooth count into 99.
  return number ? RoundedOrZero(*number) : 0;
}

namespace {

bool ReadNumber(Program& program, int16_t mode, const std::string& name, double& number, bool dimensionless) {
  const std::optional<std::string> value = StoredValue(program, mode, name, dimensionless);
  // An absent file name returns before blnNumberOK is touched, so the flag still tells of an
  // earlier read. A part never takes this exit, since its missing value arrives as "".
  if (!value) return false;
  const NumberEntry entry = ReadNumberEntry(*value, program.design.units, NumberLocale{});
  program.blnNumberOK = entry.ok;
  // Without a parsed value the caller's number keeps what it held.
  if (entry.value) number = *entry.value;
  ReportUnread(program, mode, name);
  return entry.ok;
}

}  // namespace

bool ReadCustomInfoNumber(Program& program, int16_t mode, const std::string& name, double& number) {
  return ReadNumber(program, mode, name, number, false);
}

bool ShowsLength(const std::string& text, double value, const UnitSystem& units) {
  const NumberEntry entry = ReadNumberEntry(text, units, NumberLocale{});
  if (!entry.ok || !entry.value) return false;
  const UnitSystem shown = LengthUnitOf(text) ? UnitSystemForIndex(*LengthUnitOf(text)) : units;
  const size_t point = text.find_first_of(".,");
  // The page wrote four decimals; a value written in full to fewer is that
  // value, not one the page rounded to it.
  constexpr size_t kPageDecimals = 4;
  const size_t digits = std::max(
      kPageDecimals, point == std::string::npos ? 0 : text.find_first_not_of("0123456789", point + 1) - point - 1);
  // Half the last digit given, in the text's unit, and a little over for the
  // conversion's own rounding.
  const double halfDigit = 0.5 * std::pow(10.0, -static_cast<double>(digits)) * (1 + 1e-9);
  // Both lengths go through metres into the text's unit, because the rounding happened there: 1
  // inch in force against "25.4 mm" compares 25.4 with 25.4.
  const double inShown = value / units.UnitsPerMeter * shown.UnitsPerMeter;
  const double given = *entry.value / units.UnitsPerMeter * shown.UnitsPerMeter;
  return std::abs(inShown - given) <= halfDigit;
}

bool ReadCustomInfoCoefficient(Program& program, int16_t mode, const std::string& name, double& number) {
  return ReadNumber(program, mode, name, number, true);
}

void ReadCurveCounts(Program& program, int16_t mode) {
  NameCounters& counters = program.counters;
  counters.LineCount = GetCustomInfoInteger(program, mode, "LineCount");
  counters.ArcCount = GetCustomInfoInteger(program, mode, "ArcCount");
  counters.SplineCount = GetCustomInfoInteger(program, mode, "SplineCount");
}

void PutInvolutePrecision(Program& program, std::string_view word) {
  const int index = InvolutePrecisionIndex(word);
  program.optionValues.InvolutePrecision = static_cast<int16_t>(index);
  // The options keep the list index and the design the point count, both from one index so that
  // they agree.
  program.design.arrays.intInvolutePrecision = InvolutePrecisionPoints(index);
}

void PutSpurCurves(Program& program, int16_t curves) {
  if (curves != 0 && curves != 1) return;
  constexpr int16_t kArcs = 2;
  program.optionValues.SpurCurves = curves;
  // The design's mode is not the option's number: 0 stays 0, but 1 becomes 2.
  program.design.spur.SpurToothCreation = curves == 0 ? 0 : kArcs;
}

}  // namespace rovindel
