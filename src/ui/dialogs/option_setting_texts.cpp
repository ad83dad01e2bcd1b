/*
 * Converts stored setting texts to box states, list items and numbers, and back to the texts to
 * store. Readers that return an optional judge by length whether there is a value at all; the
 * others fall back to a default. The precision and method words read back as the item they were
 * written for.
 */
#include "ui/dialogs/option_setting_texts.h"

#include <string_view>

#include "core/number_entry.h"

namespace rovindel {

namespace {

constexpr std::string_view kTrue = "True";

bool HasTrue(const std::string& read) { return read.find(kTrue) != std::string::npos; }

// The text without the NUL of the read.
std::string_view Stored(const std::string& read) {
  // The view borrows from read and must not outlive it.
  std::string_view text = read;
  if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  return text;
}

}  // namespace

bool ContainsTrue(const std::string& read) { return HasTrue(read); }

std::optional<bool> PrefixTrue(const std::string& read) {
  if (read.size() <= 4) return std::nullopt;
  return read.compare(0, 4, kTrue) == 0;
}

std::optional<bool> LongContainsTrue(const std::string& read) {
  if (read.size() <= 4) return std::nullopt;
  return HasTrue(read);
}

const char* BoxWord(int value) { return value != 0 ? "True" : "False"; }

int PrecisionItem(const std::string& read) {
  // "High" is looked for first and wins if both words occur.
  if (read.find("High") != std::string::npos) return 1;
  if (read.find("Low") != std::string::npos) return 2;
  return 0;
}

int16_t PrecisionPoints(int item) { return item == 1 ? 35 : item == 2 ? 8 : 15; }

const char* PrecisionWord(int item) { return item == 1 ? "High" : item == 2 ? "Low" : "Medium"; }

std::optional<int> ToothCreationItem(const std::string& read) {
  if (read.size() <= 3) return std::nullopt;
  // Longer text that does not start with "Spl" counts as item 1, not just "Arcs".
  return read.compare(0, 3, "Spl") == 0 ? 0 : 1;
}

int ManufacturingMethodOf(const std::string& read) {
  // The comparisons below are exact, so "Full Involute" with its NUL, 14 characters, would match
  // neither.
  const std::string_view text = read.size() > 1 ? Stored(read) : std::string_view(read);
  if (text == "Full Involute") return 1;
  if (text == "Hobbing, Full Radius") return 2;
  return 0;
}

const char* ManufacturingMethodWord(int method) {
  return method == 1 ? "Full Involute" : method == 2 ? "Hobbing, Full Radius" : "Hobbing";
}

double StoredNumber(const std::string& read) {
  return LocaleNumber(Stored(read), NumberLocale{}).value_or(0);
}

// The blank stands where a minus sign would: 0 gives " 0", -3 gives "-3".
std::string StoredNumberText(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

}  // namespace rovindel
