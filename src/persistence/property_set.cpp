#include "persistence/property_set.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "builders/services/session_objects.h"
#include "core/number_entry.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/program_version.h"
#include "support/runtime_error.h"
#include "support/text_case.h"

namespace rovindel {

namespace {

constexpr int kBadFileNumber = 52;

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

// A number's print form in a file: the sign position, the digits, a blank.
std::string PrintForm(const PropertyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<int>(&value)) return NumberText(static_cast<double>(*whole)) + " ";
  return NumberTextInFull(std::get<double>(value)) + " ";
}

bool GoesUnquoted(const std::string& typeCode) {
  if (Upper(typeCode) == "NUM") return true;
  const auto number = LocaleNumber(typeCode, NumberLocale{});
  return number && *number == 3;
}

int16_t TypeCodeNumber(const std::string& typeCode) {
  const auto number = LocaleNumber(typeCode, NumberLocale{});
  if (!number) throw RuntimeError(err::TypeMismatch, "Type mismatch");
  return ToInt16(*number);
}

PropertyForm FormOf(const std::string& typeCode, const PropertyValue& value) {
  if (typeCode == kTypeYesNo) return PropertyForm::kYesNo;
  if (std::holds_alternative<int>(value)) return PropertyForm::kWholeNumber;
  if (std::holds_alternative<double>(value)) return PropertyForm::kNumber;
  return PropertyForm::kText;
}

// The value as a design file's reader takes the line back: an unquoted value
// without the blanks around it.
std::string ReadBack(const std::string& typeCode, const PropertyValue& value) {
  std::string text = PrintForm(value);
  if (!GoesUnquoted(typeCode)) return text;
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void PutLine(Program& program, const std::string& name, const std::string& typeCode, const PropertyValue& value) {
  DesignTemplateFile& file = program.templateFile;
  if (file.TemplateFileNumber == 0) throw RuntimeError(kBadFileNumber, "Bad file name or number");
  file.TemplateText += DesignFileLine(name, typeCode, value);
  file.TemplateText += "\r\n";
  file.TemplateWritten.push_back({name, ReadBack(typeCode, value), FormOf(typeCode, value)});
}

}  // namespace

std::string PropertyText(const PropertyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  return PlainNumberTextInFull(std::get<double>(value));
}

std::string HeldNumberText(double value) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : CharsOf(value);
  return CharsOf(value, std::chars_format::fixed);
}

std::string HeldLengthText(double value, const std::string& unit) { return HeldNumberText(value) + unit; }

std::string DesignFileLine(const std::string& name, const std::string& typeCode, const PropertyValue& value) {
  const std::string head = "\"" + name + "\",";
  if (GoesUnquoted(typeCode)) return head + PrintForm(value);
  return head + "\"" + PrintForm(value) + "\"";
}

bool ModeIs(const std::string& mode, std::string_view upper) { return Upper(mode) == upper; }

void SetCustomInfo(Program& program, const std::string& name, const std::string& typeCode, const PropertyValue& value,
                   const std::string& mode) {
  if (ModeIs(mode, "UPDATE")) {
    SessionDoc(program).SetCustomInfo(name, PropertyText(value));
  } else if (ModeIs(mode, "SAVE")) {
    PutLine(program, name, typeCode, value);
  } else {
    // The host answers whether it took the property; a name the part holds
    // already keeps its value, which the writer leaves to the host.
    SessionDoc(program).AddCustomInfo2(name, TypeCodeNumber(typeCode), PropertyText(value));
  }
}

void NormalisePrefix(std::string& prefix) {
  if (!prefix.empty() && prefix.back() != '.') prefix += '.';
}

std::string NewDesignIdentifier(DesignIdentity& identity) {
  // A single-precision draw, as the identifiers of older parts were made.
  std::uniform_int_distribution<uint32_t> draw(0, (1u << 24) - 1);
  const float r = static_cast<float>(draw(identity.Rnd)) / 16777216.0f;
  return NumberText(static_cast<double>(r) * 1000000 + 1000000);
}

std::string RovindelBuild() { return VersionText(ThisProgramVersion()); }

std::string YesNoWord(int checkValue) { return checkValue == 1 ? "Yes" : "No"; }

std::optional<int> WordPosition(std::string_view value, std::initializer_list<std::string_view> words) {
  return WordPosition(value, std::span<const std::string_view>(words.begin(), words.size()));
}

std::optional<int> WordPosition(std::string_view value, std::span<const std::string_view> words) {
  int position = 0;
  for (std::string_view word : words) {
    if (EqualIgnoringCase(value, word)) return position;
    ++position;
  }
  return std::nullopt;
}

std::optional<bool> YesNoValue(std::string_view value) {
  const auto position = WordPosition(value, {"No", "Yes"});
  if (!position) return std::nullopt;
  return *position == 1;
}

std::string InvolutePrecisionWord(int listIndex) {
  switch (listIndex) {
    case 0:
      return "Medium";
    case 1:
      return "High";
    case 2:
      return "Low";
    default:
      return {};
  }
}

int InvolutePrecisionIndex(std::string_view word) {
  return WordPosition(word, {"Medium", "High", "Low"}).value_or(0);
}

int16_t InvolutePrecisionPoints(int listIndex) {
  constexpr int16_t kPoints[] = {15, 35, 8};
  return listIndex >= 0 && listIndex < 3 ? kPoints[listIndex] : kPoints[0];
}

}  // namespace rovindel
